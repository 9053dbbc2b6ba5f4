#ifndef YVMTRSHIPCONFIGLIST_H
#define YVMTRSHIPCONFIGLIST_H

#include "YVQRecordListPane.h"

// The stock of the ship chosen in the window, of the materials of the node chosen in the tree (and
// of the nodes below it; the root: every material), one row per material and warehouse, page by
// page. "EditApplySheet" has the server draw up an application sheet for the ship from its
// material settings (a line per material below its minimum) and opens the sheet's editor with its
// lines; asking again while that sheet is still new brings the same editor forward.
class YVMtrShipConfigList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVMtrShipConfigList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The current row's material; empty when the list has no row.
    void selectItemSignal(QString materialInfoNo);

public slots:
    // A node of the tree with the ship it was given and its root.
    void changeByKey(QString stdNo, QString shipNo, QString stdRootNo);
    // A warehouse instead of a node: no window offers it, and the warehouse's own window lists its
    // stock, so the list only forgets the node and empties.
    void changeByWhsID(QString whsNo, QString whsName);
    void editApplySheetRequest();
    void editApplySheet(QString apsNo);
    void openSelfPrintDlg();

    void reply(QString requestId, YVQReply *reply) override;

protected:
    void sendRequest(QString requestId, QMap<QString, QString> params) override;
    void otherReply(const QString &requestId, YVQReply *reply) override;

private:
    QString m_rootNo;
    // The request that reads the list now: by node, or the whole tree's by ship.
    QString m_listedBy;
};

#endif

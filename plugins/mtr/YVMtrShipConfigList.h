#ifndef YVMTRSHIPCONFIGLIST_H
#define YVMTRSHIPCONFIGLIST_H

#include "YVQShipStockList.h"

// The stock of the ship chosen in the window, of the materials of the node chosen in the tree (and
// of the nodes below it; the root: every material), one row per material and warehouse
// (YVQShipStockList: "EditApplySheet" opens YVMtrApplySheetEdit on the sheet drawn up).
class YVMtrShipConfigList : public YVQShipStockList
{
    Q_OBJECT
public:
    YVMtrShipConfigList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // A node of the tree with the ship it was given and its root.
    void changeByKey(QString stdNo, QString shipNo, QString stdRootNo);
    void reply(QString requestId, YVQReply *reply) override;

protected:
    void sendRequest(QString requestId, QMap<QString, QString> params) override;

private:
    QString m_rootNo;
    // The request that reads the list now: by node, or the whole tree's by ship.
    QString m_listedBy;
};

#endif

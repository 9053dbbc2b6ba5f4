#ifndef YVPRTSHIPPARTLIST_H
#define YVPRTSHIPPARTLIST_H

#include "YVQRecordListPane.h"

// The stock of the ship chosen in the window, of the parts of the type chosen in the tree (and of
// the types below it), one row per part and warehouse, page by page. "PrtApplySheet" has the
// server draw up an application sheet for the ship from its part settings (a line per part below
// its minimum) and opens the sheet's editor with its lines; asking again while that sheet is
// still new brings the same editor forward.
class YVPrtShipPartList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPrtShipPartList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The current row's part; empty when the list has no row.
    void selectItemSignal(QString prtNo);

public slots:
    // A type node of the tree: its number (the other values are not needed).
    void changeByStdID(QString stdNo, QString flag, QString stdCode, QString stdRootNo);
    void changeByShip(QString shipNo);
    // A warehouse instead of a part type: no window offers it, and the warehouse's own window
    // lists its stock, so the list only forgets the type and empties.
    void changeByWhsID(QString whsNo, QString whsName);
    void editApplySheet(QString apsNo);
    void editApplySheetRequest();
    void openSelfPrintDlg();

protected:
    void otherReply(const QString &requestId, YVQReply *reply) override;
};

#endif

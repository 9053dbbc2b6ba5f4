#ifndef YVPRTSHIPPARTLIST_H
#define YVPRTSHIPPARTLIST_H

#include "YVQShipStockList.h"

// The stock of the ship chosen in the window, of the parts of the type chosen in the tree (and of
// the types below it), one row per part and warehouse (YVQShipStockList: "PrtApplySheet" opens
// YVPrtApplySheetEdit on the sheet drawn up).
class YVPrtShipPartList : public YVQShipStockList
{
    Q_OBJECT
public:
    YVPrtShipPartList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // A type node of the tree: its number (the other values are not needed).
    void changeByStdID(QString stdNo, QString flag, QString stdCode, QString stdRootNo);
    void changeByShip(QString shipNo);
};

#endif

#ifndef YVPRTSHIPPARTLIST_H
#define YVPRTSHIPPARTLIST_H

#include "YVQShipStockList.h"
#include "prt_names.h"

// The stock of the ship chosen in the window, of the parts of the type chosen in the tree (and of
// the types below it), one row per part and warehouse (YVQShipStockList: "PrtApplySheet" opens
// YVPrtApplySheetEdit on the sheet drawn up).
class YVPrtShipPartList : public YVQShipStockList
{
    Q_OBJECT
    YV_NAMES(YVPrtShipPartList)
public:
    YVPrtShipPartList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

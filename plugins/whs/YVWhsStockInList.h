#ifndef YVWHSSTOCKINLIST_H
#define YVWHSSTOCKINLIST_H

#include "YVWhsStockSheetList.h"
#include "whs_names.h"

// The stock-in sheets of the chosen warehouse, in the stock in/out window.
class YVWhsStockInList : public YVWhsStockSheetList
{
    Q_OBJECT
    YV_NAMES(YVWhsStockInList)
public:
    YVWhsStockInList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

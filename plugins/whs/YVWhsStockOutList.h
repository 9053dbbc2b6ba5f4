#ifndef YVWHSSTOCKOUTLIST_H
#define YVWHSSTOCKOUTLIST_H

#include "YVWhsStockSheetList.h"
#include "whs_names.h"

// The stock-out sheets of the chosen warehouse, in the stock in/out window.
class YVWhsStockOutList : public YVWhsStockSheetList
{
    Q_OBJECT
    YV_NAMES(YVWhsStockOutList)
public:
    YVWhsStockOutList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

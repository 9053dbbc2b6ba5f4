#ifndef YVWHSSTOCKOUTLIST_H
#define YVWHSSTOCKOUTLIST_H

#include "YVWhsStockSheetList.h"

// The stock-out sheets of the chosen warehouse, in the stock in/out window.
class YVWhsStockOutList : public YVWhsStockSheetList
{
    Q_OBJECT
public:
    YVWhsStockOutList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void submitStockSheetOut();
    void openOutOFWhsWin();
    void openEditSsoWin();
};

#endif

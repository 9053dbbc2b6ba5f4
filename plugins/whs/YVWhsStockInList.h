#ifndef YVWHSSTOCKINLIST_H
#define YVWHSSTOCKINLIST_H

#include "YVWhsStockSheetList.h"

// The stock-in sheets of the chosen warehouse, in the stock in/out window.
class YVWhsStockInList : public YVWhsStockSheetList
{
    Q_OBJECT
public:
    YVWhsStockInList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void submitStockSheetIn();
    void openEnterWhsWin();
    void openEditSsiWin();
};

#endif

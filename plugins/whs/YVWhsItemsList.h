#ifndef YVWHSITEMSLIST_H
#define YVWHSITEMSLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// What the warehouse chosen on the left holds, page by page: a new stock-in or stock-out sheet of
// that warehouse, the keep place of a row, refresh and print. Also lent as "YVWHS_NewStockList".
class YVWhsItemsList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsItemsList)
public:
    YVWhsItemsList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openPrintWin() override;

private:
    void openSheet(bool in);
};

#endif

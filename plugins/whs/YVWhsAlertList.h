#ifndef YVWHSALERTLIST_H
#define YVWHSALERTLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// The alarm rules of the warehouse chosen on the left, page by page, with add, edit, delete,
// refresh and print. A new rule starts with that warehouse.
class YVWhsAlertList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsAlertList)
public:
    YVWhsAlertList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openPrintWin() override;
};

#endif

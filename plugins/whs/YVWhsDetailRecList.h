#ifndef YVWHSDETAILRECLIST_H
#define YVWHSDETAILRECLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// The difference lines of the stock check chosen on the left, page by page, read only.
class YVWhsDetailRecList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsDetailRecList)
public:
    YVWhsDetailRecList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void selectItemSignal(QString key);

public slots:
    void openPrintWin() override;
};

#endif

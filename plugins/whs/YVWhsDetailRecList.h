#ifndef YVWHSDETAILRECLIST_H
#define YVWHSDETAILRECLIST_H

#include "YVQRecordListPane.h"

// The difference lines of the stock check chosen on the left, page by page, read only.
class YVWhsDetailRecList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWhsDetailRecList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void selectItemSignal(QString key);

public slots:
    void openPrintWin() override;    // The lines of that stock check.
    void changeByKey(QString wscNo);

};

#endif

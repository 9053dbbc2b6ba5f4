#ifndef YVWHSIODETAIL_H
#define YVWHSIODETAIL_H

#include "YVQRecordListPane.h"

// The lines of the sheet chosen in the tab in front, read only.
class YVWhsIODetail : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWhsIODetail(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // The lines of that sheet.
    void changeByKey(QString wssIoNo);
};

#endif

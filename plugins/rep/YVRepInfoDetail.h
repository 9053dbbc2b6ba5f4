#ifndef YVREPINFODETAIL_H
#define YVREPINFODETAIL_H

#include "YVQRecordDetailPane.h"

// The chosen repair order read only, in two boxes: the order, then its finish.
class YVRepInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVRepInfoDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif

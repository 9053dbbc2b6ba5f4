#ifndef YVREPSCHEDULEDPRTLIST_H
#define YVREPSCHEDULEDPRTLIST_H

#include "YVRepPartList.h"

// The parts scheduled for a repair order.
class YVRepScheduledPrtList : public YVRepPartList
{
    Q_OBJECT
public:
    YVRepScheduledPrtList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

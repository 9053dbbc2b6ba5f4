#ifndef YVREPSCHEDULEDPRTLIST_H
#define YVREPSCHEDULEDPRTLIST_H

#include "YVRepPartList.h"
#include "rep_names.h"

// The parts scheduled for a repair order.
class YVRepScheduledPrtList : public YVRepPartList
{
    Q_OBJECT
    YV_NAMES(YVRepScheduledPrtList)
public:
    YVRepScheduledPrtList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

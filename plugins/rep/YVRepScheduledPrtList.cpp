#include "YVRepScheduledPrtList.h"

YVRepScheduledPrtList::YVRepScheduledPrtList(YVQAppWinBase *owner, QWidget *parent)
    : YVRepPartList(owner, parent, YVRepPartVariant::scheduled())
{}

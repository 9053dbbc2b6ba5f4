#include "YVRepPrtConsumptionList.h"

YVRepPrtConsumptionList::YVRepPrtConsumptionList(YVQAppWinBase *owner, QWidget *parent)
    : YVRepPartList(owner, parent, YVRepPartVariant::consumed())
{}

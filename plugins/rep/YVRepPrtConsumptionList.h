#ifndef YVREPPRTCONSUMPTIONLIST_H
#define YVREPPRTCONSUMPTIONLIST_H

#include "YVRepPartList.h"

// The parts a repair order consumed.
class YVRepPrtConsumptionList : public YVRepPartList
{
    Q_OBJECT
public:
    YVRepPrtConsumptionList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

/*
 * Declares a list that takes its behaviour from the shared part list and adds little more than a
 * constructor.
 */
#ifndef YVREPPRTCONSUMPTIONLIST_H
#define YVREPPRTCONSUMPTIONLIST_H

#include "YVRepPartList.h"
#include "rep_names.h"

// The parts a repair order consumed.
class YVRepPrtConsumptionList : public YVRepPartList
{
    Q_OBJECT
    YV_NAMES(YVRepPrtConsumptionList)
public:
    YVRepPrtConsumptionList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

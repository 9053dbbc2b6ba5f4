/*
 * Binds the shared part list to the consumed variant.
 */
#include "YVRepPrtConsumptionList.h"

YVRepPrtConsumptionList::YVRepPrtConsumptionList(YVQAppWinBase *owner, QWidget *parent)
    : YVRepPartList(staticMetaObject, owner, parent, YVRepPartVariant::consumed())
{}

/*
 * Binds the shared part list to the scheduled variant.
 */
#include "YVRepScheduledPrtList.h"

YVRepScheduledPrtList::YVRepScheduledPrtList(YVQAppWinBase *owner, QWidget *parent)
    : YVRepPartList(staticMetaObject, owner, parent, YVRepPartVariant::scheduled())
{}

#include "YVRepPrtConsumptionList.h"

YVRepPrtConsumptionList::YVRepPrtConsumptionList(YVQAppWinBase *owner, QWidget *parent)
    : YVRepPartList(owner, parent, YVRepPartVariant::consumed())
{}

void YVRepPrtConsumptionList::openPrtCmpAddWin()
{
    openAddWin();
}

void YVRepPrtConsumptionList::openPrtCmpEditWin()
{
    openEditWin();
}

void YVRepPrtConsumptionList::deletePartCmp()
{
    deleteBaseList();
}

#include "YVRepScheduledPrtList.h"

YVRepScheduledPrtList::YVRepScheduledPrtList(YVQAppWinBase *owner, QWidget *parent)
    : YVRepPartList(owner, parent, YVRepPartVariant::scheduled())
{}

void YVRepScheduledPrtList::openShdPrtAddWin()
{
    openAddWin();
}

void YVRepScheduledPrtList::openShdPrtEditWin()
{
    openEditWin();
}

void YVRepScheduledPrtList::deleteShdPart()
{
    deleteBaseList();
}

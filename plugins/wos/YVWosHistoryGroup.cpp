/*
 * Adds a relay for the chosen work order to the equipment group's relays.
 */
#include "YVWosHistoryGroup.h"

YVWosHistoryGroup::YVWosHistoryGroup(YVQAppWinBase *owner, QWidget *parent)
    : YVWosEquGroup(owner, parent)
{
    setObjectName(QStringLiteral("wosHistoryGroup"));
}

void YVWosHistoryGroup::getWosID(QString woNo)
{
    emit sendWosID(woNo);
}

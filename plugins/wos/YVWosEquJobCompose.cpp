/*
 * Adds a relay for the chosen job to the equipment group's own relays.
 */
#include "YVWosEquJobCompose.h"

YVWosEquJobCompose::YVWosEquJobCompose(YVQAppWinBase *owner, QWidget *parent)
    : YVWosEquGroup(owner, parent)
{
    setObjectName(QStringLiteral("wosEquJobCompose"));
}

void YVWosEquJobCompose::getJobID(QString jobNo)
{
    emit sendJobID(jobNo);
}

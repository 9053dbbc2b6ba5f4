/*
 * Relays the code, ship and equipment choices between panes by turning each slot call into a
 * signal with unchanged values.
 */
#include "YVWosEquGroup.h"

YVWosEquGroup::YVWosEquGroup(YVQAppWinBase *owner, QWidget *parent)
    : YVQPaneGroup(parent, Qt::Horizontal, owner)
{}

void YVWosEquGroup::changeByStdID(QString stdNo, QString includeFlag, QString stdCode)
{
    emit sendParamInfo(stdNo, includeFlag, stdCode);
}

void YVWosEquGroup::getShipID(QString shipNo)
{
    emit sendShipID(shipNo);
}

void YVWosEquGroup::getEquID(QString compNo)
{
    emit sendEquID(compNo);
}

#include "YVWosHistoryGroup.h"

YVWosHistoryGroup::YVWosHistoryGroup(YVQAppWinBase *owner, QWidget *parent)
    : YVQPaneGroup(parent, Qt::Horizontal, owner)
{
    setObjectName(QStringLiteral("wosHistoryGroup"));
}

void YVWosHistoryGroup::changeByStdID(QString stdNo, QString includeFlag, QString stdCode)
{
    emit sendParamInfo(stdNo, includeFlag, stdCode);
}

void YVWosHistoryGroup::getShipID(QString shipNo)
{
    emit sendShipID(shipNo);
}

void YVWosHistoryGroup::getWosID(QString woNo)
{
    emit sendWosID(woNo);
}

void YVWosHistoryGroup::getEquID(QString compNo)
{
    emit sendEquID(compNo);
}

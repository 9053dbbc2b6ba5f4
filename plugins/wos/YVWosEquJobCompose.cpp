#include "YVWosEquJobCompose.h"

YVWosEquJobCompose::YVWosEquJobCompose(YVQAppWinBase *owner, QWidget *parent)
    : YVQPaneGroup(parent, Qt::Horizontal, owner)
{
    setObjectName(QStringLiteral("wosEquJobCompose"));
}

void YVWosEquJobCompose::changeByStdID(QString stdNo, QString includeFlag, QString stdCode)
{
    emit sendParamInfo(stdNo, includeFlag, stdCode);
}

void YVWosEquJobCompose::getShipID(QString shipNo)
{
    emit sendShipID(shipNo);
}

void YVWosEquJobCompose::getJobID(QString jobNo)
{
    emit sendJobID(jobNo);
}

void YVWosEquJobCompose::getEquID(QString compNo)
{
    emit sendEquID(compNo);
}

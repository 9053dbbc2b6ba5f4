/*
 * Passes the project choice from its slot on to its signal, reducing every choice without a number
 * to one form.
 */
#include "YVRepWorkComposeList.h"

YVRepWorkComposeList::YVRepWorkComposeList(YVQAppWinBase *owner, QWidget *parent)
    : YVQPaneGroup(parent, Qt::Horizontal, owner)
{
    setObjectName(QStringLiteral("repWorkComposeList"));
}

void YVRepWorkComposeList::getProjectID(QString projectNo, QString projectStatCd, QString shipNo)
{
    // No number but ship "S1" still goes out as three empty texts, so no leftover status or ship
    // reaches a listener.
    if (projectNo.isEmpty())
        emit sendProjectID(QString(), QString(), QString());
    else
        emit sendProjectID(projectNo, projectStatCd, shipNo);
}

/*
 * Fills a YVQToolBar with four system actions in the order listed here.
 */
#include "YVQTreeToolBar.h"

YVQTreeToolBar::YVQTreeToolBar(QWidget *parent)
    : YVQToolBar(parent)
{
    addSysActions({QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                   QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("YVQSYSACTION_REFRESH")});
}

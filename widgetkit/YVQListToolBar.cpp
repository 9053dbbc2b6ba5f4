/*
 * Passes five action names to addSysActions during construction, giving neither labels nor icons
 * for them here.
 */
#include "YVQListToolBar.h"

YVQListToolBar::YVQListToolBar(QWidget *parent)
    : YVQToolBar(parent)
{
    addSysActions({QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                   QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("YVQSYSACTION_REFRESH"),
                   QStringLiteral("YVQSYSACTION_PRINT")});
}

/*
 * Adds three system actions by name, then ties the close action to the parent's close() slot;
 * without a parent it stays unconnected here.
 */
#include "YVQEditToolBar.h"

YVQEditToolBar::YVQEditToolBar(QWidget *parent)
    : YVQToolBar(parent)
{
    addSysActions({QStringLiteral("YVQSYSACTION_SAVE"), QStringLiteral("YVQSYSACTION_RESET"),
                   QStringLiteral("YVQSYSACTION_CLOSE")});
    if (parent)
        connectActionByName(QStringLiteral("YVQSYSACTION_CLOSE"), SIGNAL(triggered()), parent, SLOT(close()));
}

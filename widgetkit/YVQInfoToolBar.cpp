/*
 * Adds a print action with its label and icon during construction.
 */
#include "YVQInfoToolBar.h"

YVQInfoToolBar::YVQInfoToolBar(QWidget *parent)
    : YVQToolBar(parent)
{
    addActionByName(QStringLiteral("YVQSYSACTION_PRINT"), tr("Print"),
                    QStringLiteral("print.png"));
}

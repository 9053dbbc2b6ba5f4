/*
 * Gives panes a refreshTree() that does nothing until overridden.
 */
#include "YVQWidget.h"

YVQWidget::YVQWidget(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
{}

void YVQWidget::refreshTree() {}

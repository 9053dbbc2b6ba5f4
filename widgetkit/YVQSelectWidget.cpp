/*
 * Hands its parent to YVQWidget and adds nothing of its own.
 */
#include "YVQSelectWidget.h"

YVQSelectWidget::YVQSelectWidget(QWidget *parent)
    : YVQWidget(parent)
{}

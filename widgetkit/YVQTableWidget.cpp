/*
 * Adds nothing of its own to QTableWidget but the class.
 */
#include "YVQTableWidget.h"

YVQTableWidget::YVQTableWidget(QWidget *parent)
    : QTableWidget(parent)
{}

/*
 * Switches the visibility of the bar that QTabWidget itself owns.
 */
#include "YVQTabWidget.h"

#include <QTabBar>

YVQTabWidget::YVQTabWidget(QWidget *parent)
    : QTabWidget(parent)
{}

void YVQTabWidget::hideTabBar()
{
    tabBar()->hide();
}

void YVQTabWidget::showTabBar()
{
    tabBar()->show();
}

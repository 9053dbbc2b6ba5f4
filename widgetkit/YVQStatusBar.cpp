/*
 * Passes the parent on to QStatusBar and sets up nothing else.
 */
#include "YVQStatusBar.h"

YVQStatusBar::YVQStatusBar(QWidget *parent)
    : QStatusBar(parent)
{}

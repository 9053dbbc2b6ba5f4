/*
 * Passes the parent to QFrame, which ties their lifetimes together.
 */
#include "YVQFrame.h"

YVQFrame::YVQFrame(QWidget *parent)
    : QFrame(parent)
{}

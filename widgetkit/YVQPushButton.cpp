/*
 * Passes the parent on to QPushButton and sets up nothing else.
 */
#include "YVQPushButton.h"

YVQPushButton::YVQPushButton(QWidget *parent)
    : QPushButton(parent)
{}

/*
 * Hands its parent to YVQWidget and adds nothing of its own.
 */
#include "YVQIDInput.h"

YVQIDInput::YVQIDInput(QWidget *parent)
    : YVQWidget(parent)
{}

/*
 * Keeps a modified flag that pressedSlot() sets and nothing clears.
 */
#include "YVQToolButton.h"

YVQToolButton::YVQToolButton(QWidget *parent)
    : QToolButton(parent)
{}

bool YVQToolButton::isModify() const
{
    return m_modify == 1;
}

void YVQToolButton::pressedSlot()
{
    m_modify = 1;
}

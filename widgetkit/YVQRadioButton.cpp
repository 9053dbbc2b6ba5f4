/*
 * Records in a flag that toggledSlot has run; nothing here clears it.
 */
#include "YVQRadioButton.h"

YVQRadioButton::YVQRadioButton(QWidget *parent)
    : QRadioButton(parent)
{}

bool YVQRadioButton::isModify() const
{
    return m_modify == 1;
}

void YVQRadioButton::toggledSlot(bool)
{
    m_modify = 1;
}

/*
 * Keeps a flag that stateChangedSlot() sets and nothing here clears.
 */
#include "YVQCheckBox.h"

YVQCheckBox::YVQCheckBox(QWidget *parent)
    : QCheckBox(parent)
{}

bool YVQCheckBox::isModify() const
{
    return m_modify == 1;
}

void YVQCheckBox::stateChangedSlot(int)
{
    m_modify = 1;
}

#include "YVQDateTimeEdit.h"

YVQDateTimeEdit::YVQDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-M-d H:mm"));
}

bool YVQDateTimeEdit::isModify() const
{
    return m_modify == 1;
}

void YVQDateTimeEdit::dateTimeChangedSlot(QDateTime)
{
    m_modify = 1;
}

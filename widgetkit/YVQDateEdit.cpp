#include "YVQDateEdit.h"

YVQDateEdit::YVQDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

bool YVQDateEdit::isModify() const
{
    return m_modify == 1;
}

void YVQDateEdit::dateChangedSlot(QDate)
{
    m_modify = 1;
}

bool YVQDateEdit::focusNextPrevChild(bool next)
{
    if (!specialValueText().isEmpty() && date() == minimumDate())
        return QWidget::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}

/*
 * Sends key presses through a section helper, which calls back into QDateEdit's own handling for
 * the keys it does not take itself.
 */
#include "YVQDateEdit.h"

#include "YVQDateSections_p.h"

#include <QKeyEvent>
#include <QLineEdit>

YVQDateEdit::YVQDateEdit(QWidget *parent)
    : QDateEdit(parent)
    , m_sections(new YVQDateSections(this, lineEdit(), false))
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
    // QWidget's version moves the focus on at once; a minimum date without special text still
    // walks its sections.
    if (!specialValueText().isEmpty() && date() == minimumDate())
        return QWidget::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}

void YVQDateEdit::keyPressEvent(QKeyEvent *event)
{
    m_sections->type(event, [this](QKeyEvent *key) { QDateEdit::keyPressEvent(key); });
}

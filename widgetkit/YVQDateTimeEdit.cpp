/*
 * Hands key presses to a section helper created with time enabled; its callback names
 * QDateTimeEdit explicitly, since a plain call would come back into this override.
 */
#include "YVQDateTimeEdit.h"

#include "YVQDateSections_p.h"

#include <QLineEdit>

YVQDateTimeEdit::YVQDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
    , m_sections(new YVQDateSections(this, lineEdit(), true))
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

void YVQDateTimeEdit::keyPressEvent(QKeyEvent *event)
{
    m_sections->type(event, [this](QKeyEvent *key) { QDateTimeEdit::keyPressEvent(key); });
}

#include "YVQDateEdit.h"

#include "YVQDateSections_p.h"
#include "YVQWidgetClock.h"

#include <QKeyEvent>
#include <QLineEdit>

YVQDateEdit::YVQDateEdit(QWidget *parent)
    : QDateEdit(parent)
    , m_sections(new YVQDateSections(this, lineEdit()))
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

void YVQDateEdit::keyPressEvent(QKeyEvent *event)
{
    const bool blank = !specialValueText().isEmpty() && date() == minimumDate();
    if (blank && !isReadOnly() && event->text().size() == 1 && event->text().at(0).isDigit()) {
        // The blank text takes no digit: a date to type over is put in first.
        setDate(YVQWidgetClock::now().date());
        setSelectedSection(QDateTimeEdit::YearSection);
    }
    m_sections->type(event, [this](QKeyEvent *key) { QDateEdit::keyPressEvent(key); });
}

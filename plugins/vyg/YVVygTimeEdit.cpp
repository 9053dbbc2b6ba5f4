/*
 * Builds a date-time input under the given parent and returns it in its cleared starting state.
 */
#include "YVVygTimeEdit.h"

#include "YVQFieldBinding.h"

#include "YVQDateTimeEdit.h"

YVQDateTimeEdit *YVVygTimeEdit::make(QWidget *parent)
{
    auto *edit = new YVQDateTimeEdit(parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-M-d H:mm:ss"));
    edit->setCalendarPopup(true);
    edit->setCurrentSection(QDateTimeEdit::YearSection);
    YVQFieldBinding::clear(edit);
    return edit;
}

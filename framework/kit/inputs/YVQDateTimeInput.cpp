/*
 * Builds a date-time edit in the field's display format, with the year section current, and
 * empties it before handing it out.
 */
#include "YVQDateTimeInput.h"

#include "YVQFieldBinding.h"
#include "YVQInputForm.h"

#include "YVQDateTimeEdit.h"

QWidget *YVQDateTimeInput::make(YVQInputForm &form)
{
    auto *edit = new YVQDateTimeEdit(form.formWidget());
    edit->setDisplayFormat(field().displayFormat);
    edit->setCalendarPopup(true);
    edit->setCurrentSection(QDateTimeEdit::YearSection);
    YVQFieldBinding::clear(edit);
    return edit;
}

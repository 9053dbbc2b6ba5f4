#include "YVQDateInput.h"

#include "YVQFieldBinding.h"
#include "YVQInputForm.h"

#include "YVQDateEdit.h"

QWidget *YVQDateInput::make(YVQInputForm &form)
{
    auto *date = new YVQDateEdit(form.formWidget());
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // No date until one is chosen or given: the minimum stands for it and shows blank, so an empty
    // date is never sent as a date nobody picked.
    date->setSpecialValueText(QStringLiteral(" "));
    date->setDate(date->minimumDate());
    YVQFieldBinding::openCalendarAtToday(date);
    return date;
}

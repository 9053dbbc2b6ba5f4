/*
 * Builds the field's check box with its own text, either for a form or for plain display, where
 * the field's editable flag enables it.
 */
#include "YVQCheckInput.h"

#include "YVQFieldBinding.h"
#include "YVQInputForm.h"

#include "YVQCheckBox.h"

QWidget *YVQCheckInput::make(YVQInputForm &form)
{
    auto *box = new YVQCheckBox(form.formWidget());
    box->setText(form.text(field().boxText));
    return box;
}

QWidget *YVQCheckInput::makeShown(QWidget *parent, const Texts &text) const
{
    auto *box = new YVQCheckBox(parent);
    box->setText(text(field().boxText));
    box->setEnabled(field().editable);
    return box;
}

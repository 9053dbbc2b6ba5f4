#include "YVQCheckInput.h"

#include "YVQFieldBinding.h"
#include "YVQInputForm.h"

#include "YVQCheckBox.h"

QWidget *YVQCheckInput::make(YVQInputForm &form)
{
    auto *box = new YVQCheckBox(form.formWidget());
    YVQFieldBinding::setBoxText(box, form.text(field().boxText), field().boxText);
    return box;
}

QWidget *YVQCheckInput::makeShown(QWidget *parent, const Texts &text) const
{
    auto *box = new YVQCheckBox(parent);
    YVQFieldBinding::setBoxText(box, text(field().boxText), field().boxText);
    box->setEnabled(field().editable);
    return box;
}

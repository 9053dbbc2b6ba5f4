/*
 * Builds a line edit from the field spec, with a byte limit, a pattern and hidden typing where
 * declared, and widens it when its default is a document number.
 */
#include "YVQLineInput.h"

#include "YVQInputForm.h"

#include "YVQLineEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

QWidget *YVQLineInput::make(YVQInputForm &form)
{
    const YVQFieldSpec &spec = field();
    QWidget *parent = form.formWidget();
    YVQLineEdit *edit =
        spec.byteLimit > 0 ? new YVQLineEdit(parent, spec.byteLimit) : new YVQLineEdit(parent);
    // The edit owns its validator; an empty pattern leaves typing unrestricted.
    if (!spec.pattern.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(spec.pattern), edit));
    if (spec.unseen)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void YVQLineInput::applyDefault(YVQInputForm &form)
{
    // The base sets the text first, because the width below is measured from it.
    YVQInput::applyDefault(form);
    auto *edit = qobject_cast<YVQLineEdit *>(widget());
    if (!edit || field().defaultValue.source != YVQValueSpec::DocumentNumber)
        return;
    // The proposed number is shown whole.
    edit->setMinimumWidth(edit->widthShowing(edit->text()));
}

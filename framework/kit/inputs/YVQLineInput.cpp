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
    if (!spec.pattern.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(spec.pattern), edit));
    if (spec.unseen)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

/*
 * Makes an amount input in two steps: make() gives a line limited to the amount pattern, and
 * formBuilt() adds the count beside it once the currency input exists.
 */
#include "YVQMoneyInput.h"

#include "YVQAmountDelegate.h"
#include "YVQInputForm.h"
#include "YVQMoneyEdit.h"

#include "YVQLineEdit.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

QWidget *YVQMoneyInput::make(YVQInputForm &form)
{
    auto *amount = new YVQLineEdit(form.formWidget());
    amount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(YVQMoneyEdit::amountPattern()), amount));
    return amount;
}

void YVQMoneyInput::formBuilt(YVQInputForm &form)
{
    const YVQFieldSpec &spec = field();
    // Without a currency combo the cast gives null, and the unit uses the declared currency name.
    QLineEdit *count = YVQMoneyEdit::countBeside(qobject_cast<QLineEdit *>(widget()),
                                                 qobject_cast<QComboBox *>(form.input(spec.currencyInput)),
                                                 form.text(spec.currencyName));
    if (!count)
        return;
    if (!spec.countName.isEmpty())
        count->setObjectName(spec.countName);
    count->setReadOnly(spec.countReadOnly);
    // The count's parent is the cell holding the whole row, which now stands for the input in the
    // grid.
    setCell(count->parentWidget());
}

QString YVQMoneyInput::shownText(const QVariant &value) const
{
    if (field().fixedDecimals < 0)
        return YVQAmountDelegate::shown(value);
    return YVQInput::shownText(value);
}

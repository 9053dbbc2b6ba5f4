#include "YVQMoneyInput.h"

#include "YVQAmountDelegate.h"
#include "YVQInputForm.h"
#include "YVQMoneyEdit.h"

#include "YVQLineEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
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
    QLineEdit *count = YVQMoneyEdit::countBeside(qobject_cast<QLineEdit *>(widget()),
                                                 qobject_cast<QComboBox *>(form.input(spec.currencyInput)),
                                                 form.text(spec.currencyName));
    if (!count)
        return;
    if (!spec.countName.isEmpty())
        count->setObjectName(spec.countName);
    count->setReadOnly(spec.countReadOnly);
    setCell(count->parentWidget());
}

void YVQMoneyInput::retranslate(YVQInputForm &form)
{
    // A currency the field names is a text of the form's; one a combo shows speaks for itself.
    const YVQFieldSpec &spec = field();
    if (spec.currencyName.isEmpty() || form.input(spec.currencyInput))
        return;
    if (auto *unit = form.formWidget()->findChild<QLabel *>(spec.property + QStringLiteral("CountUnit")))
        unit->setText(QCoreApplication::translate("YVQMoneyEdit", "Wan %1")
                          .arg(form.text(spec.currencyName))
                          .trimmed());
}

QString YVQMoneyInput::shownText(const QVariant &value) const
{
    if (field().fixedDecimals < 0)
        return YVQAmountDelegate::shown(value);
    return YVQInput::shownText(value);
}

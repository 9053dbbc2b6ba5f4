/*
 * Makes a money field that stays hidden and lends its parts to a form's grid. make() comes first;
 * place() then spreads caption, count and unit over four columns.
 */
#include "YVRepBudget.h"

#include "YVQMoneyEdit.h"
#include "YVQRecordDialog.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>

YVQMoneyEdit *YVRepBudget::make(YVQRecordDialog *dialog)
{
    // The field only keeps its parts in step; the form places them.
    auto *money = new YVQMoneyEdit(dialog->owningWindow(), nullptr, true, QString());
    money->setParent(dialog);
    // Only the field itself stays hidden, since the grid takes its parts over.
    money->hide();
    return money;
}

void YVRepBudget::place(YVQMoneyEdit *money, QGridLayout *grid, int row, int column, QComboBox *currency)
{
    if (!money || !grid)
        return;
    money->getMoneyCountEdit()->setObjectName(QStringLiteral("budgetWan"));
    grid->addWidget(money->getCount(), row, column);
    grid->addWidget(money->getMoneyCountEdit(), row, column + 1, 1, 2);
    grid->addWidget(money->getCountUnit(), row, column + 3);
    if (!currency)
        return;
    // The currency's whole name, not its first letters.
    currency->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const auto unit = [money](const QString &name) {
        money->getCountUnit()->setText(QCoreApplication::translate("YVQMoneyEdit", "Wan") + name);
    };
    QObject::connect(currency, &QComboBox::currentTextChanged, money, unit);
    // currentTextChanged reports later changes only, so the unit is set once for the currency
    // already chosen; CNY gives the translated "Wan" followed by CNY.
    unit(currency->currentText());
}

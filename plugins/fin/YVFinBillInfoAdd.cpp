#include "YVFinBillInfoAdd.h"

#include "YVFinBillWorkflow.h"

#include "YVQMoneyEdit.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>

YVFinBillInfoAdd::YVFinBillInfoAdd(YVQAppWinBase *owner, int mode, const QString &key, const QString &window)
    : YVQRecordDialog(owner, owner, mode, key, YVFinBillWorkflow::dialogFamily(window), Deferred)
{
    setUp();
    if (m_money) {
        // The count in wan yuan stands after the currency, on the amount's row.
        const int row = 3;
        m_money->getMoneyCountEdit()->setObjectName(QStringLiteral("accountCostWan"));
        grid()->addWidget(m_money->getCount(), row, 4);
        grid()->addWidget(m_money->getMoneyCountEdit(), row, 5);
        grid()->addWidget(m_money->getCountUnit(), row, 6);
        // The count's unit names the bill's currency ("Wan" and the currency).
        if (auto *currency = qobject_cast<QComboBox *>(input(QStringLiteral("unitNo")))) {
            const auto unit = [this](const QString &name) {
                m_money->getCountUnit()->setText(QCoreApplication::translate("YVQMoneyEdit", "Wan") + name);
            };
            connect(currency, &QComboBox::currentTextChanged, this, unit);
            unit(currency->currentText());
        }
    }
}

QWidget *YVFinBillInfoAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("accountCost"))
        return YVQRecordDialog::createInput(field);
    // The money field's parts go into this form's grid; the field itself only keeps them in step.
    m_money = new YVQMoneyEdit(owningWindow(), nullptr, true, QString());
    m_money->setParent(this);
    m_money->hide();
    m_money->getMoneyLineEdit()->setObjectName(QStringLiteral("accountCost"));
    return m_money->getMoneyLineEdit();
}

void YVFinBillInfoAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // An amount the program sets moves nothing by itself: count it once it is shown.
    if (!toRecord && m_money)
        m_money->setMoneyText(m_money->getMoneyText());
}

#include "YVFinBillInfoAdd.h"

#include "YVFinBillWorkflow.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQMoneyEdit.h"
#include "YVQWorkbench.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QStringList kPayment = {QStringLiteral("payee"), QStringLiteral("paymentPsn"),
                              QStringLiteral("paymentDate")};

// The code a new bill is proposed under, "BILL-<ship>-<yyyyMMddhhmmss>", made once per dialog so
// that a reset brings the same code back.
QMap<QString, QString> billContext(YVQAppWinBase *owner, int mode)
{
    if (mode != YVQRecordDialog::AddMode)
        return {};
    QString ship;
    if (auto *window = qobject_cast<YVQAppMainWin *>(owner))
        ship = window->getShipNo();
    if (ship.isEmpty() && YVQWorkbench::instance())
        ship = YVQWorkbench::instance()->getShipNo();
    const QString code =
        YVQClock::documentNumber(YVFinBillInfoAdd::tr("BILL-") + ship + YVFinBillInfoAdd::tr("-"));
    return {{QStringLiteral("billCode"), code}};
}
} // namespace

YVFinBillInfoAdd::YVFinBillInfoAdd(YVQAppWinBase *owner, int mode, const QString &key, const QString &window)
    : YVQRecordDialog(owner, owner, mode, key, YVFinBillWorkflow::dialogFamily(window), Deferred,
                      billContext(owner, mode))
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
    if (mode == AddMode) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("paymentSwitch"));
        auto *buttons = new QHBoxLayout(row);
        buttons->setContentsMargins(0, 0, 0, 0);
        m_unpaid = new QRadioButton(tr("Not Payment"), row);
        m_unpaid->setObjectName(QStringLiteral("notPaid"));
        m_paid = new QRadioButton(tr("Already Payment"), row);
        m_paid->setObjectName(QStringLiteral("alreadyPaid"));
        m_unpaid->setChecked(true);
        buttons->addWidget(m_unpaid);
        buttons->addWidget(m_paid);
        buttons->addStretch(1);
        if (auto *main = qobject_cast<QVBoxLayout *>(toolBarRow()->parent()))
            main->insertWidget(1, row);
        connect(m_paid, &QRadioButton::toggled, this, &YVFinBillInfoAdd::showPayment);
    }
    showPayment(false);
}

void YVFinBillInfoAdd::showPayment(bool shown)
{
    for (const YVQFieldSpec &field : family().inputs) {
        if (!kPayment.contains(field.property))
            continue;
        if (QWidget *in = input(field.property))
            in->setVisible(shown);
        if (QLayoutItem *caption = grid()->itemAtPosition(field.row, field.column)) {
            if (caption->widget())
                caption->widget()->setVisible(shown);
        }
    }
}

void YVFinBillInfoAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    if (m_unpaid)
        m_unpaid->setChecked(true);
}

QMap<QString, QString> YVFinBillInfoAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    const bool paid = m_paid && m_paid->isChecked();
    if (!paid) {
        for (const QString &field : kPayment) {
            params.remove(field);
            params.remove(QStringLiteral("TDto.") + field);
        }
    }
    if (mode() == AddMode)
        params.insert(QStringLiteral("optType"), paid ? QStringLiteral("paid") : QStringLiteral("unpaid"));
    return params;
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

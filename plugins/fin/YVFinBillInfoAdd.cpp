/*
 * Builds the bill dialog on the kit's record dialog and, in add mode, puts an unpaid/paid switch
 * into it. The switch has two effects that must agree: showPayment shows or hides the payment
 * fields, and saveParams leaves them out unless paid is checked. Both go by kPayment, so a further
 * payment field has to be listed there.
 */
#include "YVFinBillInfoAdd.h"

#include "YVFinBillWorkflow.h"
#include "YVQRecordFamily.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQSession.h"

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
    // The owner window's ship comes first, the session's is the fallback. With neither, the prefix
    // is just "BILL--".
    QString ship;
    if (auto *window = qobject_cast<YVQAppMainWin *>(owner))
        ship = window->getShipNo();
    if (ship.isEmpty() && YVQSession::instance())
        ship = YVQSession::instance()->getShipNo();
    const QString code =
        YVQClock::documentNumber(YVFinBillInfoAdd::tr("BILL-") + ship + YVFinBillInfoAdd::tr("-"));
    return {{QStringLiteral("billCode"), code}};
}
} // namespace

YVFinBillInfoAdd::YVFinBillInfoAdd(YVQAppWinBase *owner, int mode, const QString &key, const QString &window)
    : YVQRecordDialog(staticMetaObject, owner, owner, mode, key, YVFinBillWorkflow::dialogFamily(window),
                      billContext(owner, mode))
{
    relaySaves(&YVFinBillInfoAdd::billInfoUpdateSignal);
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
        // A nested layout's parent is the layout around it, here the dialog's column; index 1 puts
        // the switch right after the first item.
        if (auto *main = qobject_cast<QVBoxLayout *>(toolBarRow()->parent()))
            main->insertWidget(1, row);
        connect(m_paid, &QRadioButton::toggled, this, &YVFinBillInfoAdd::showPayment);
    }
    // Needed in both modes: the paid button starts unchecked and so sends no toggled signal, and
    // an edit has no button at all.
    showPayment(false);
}

void YVFinBillInfoAdd::showPayment(bool shown)
{
    for (const YVQFieldSpec &field : family().inputs) {
        if (!kPayment.contains(field.property))
            continue;
        if (QWidget *in = input(field.property))
            in->setVisible(shown);
        // The caption stands at the field's declared cell; it goes with its input, or it would be
        // left alone in the grid.
        if (QLayoutItem *caption = grid()->itemAtPosition(field.row, field.column)) {
            if (caption->widget())
                caption->widget()->setVisible(shown);
        }
    }
}

void YVFinBillInfoAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    // Checking this button unchecks the paid one, whose toggled signal then hides the payment
    // fields. Null in edit mode.
    if (m_unpaid)
        m_unpaid->setChecked(true);
}

QMap<QString, QString> YVFinBillInfoAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    const bool paid = m_paid && m_paid->isChecked();
    // Hiding an input does not empty it: a payee typed before switching back to unpaid is still
    // there. Each field is removed under its plain name and under its "TDto." name. An edit has no
    // paid button, so it always comes through here.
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

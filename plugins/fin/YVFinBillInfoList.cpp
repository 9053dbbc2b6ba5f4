#include "YVFinBillInfoList.h"

#include "YVFinBillWorkflow.h"

#include "YVQFamilyRegistry.h"

#include "YVQClock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace {
const QString kWindow = QStringLiteral("FIN_BILLBASIC");
const QString kGet = QStringLiteral("YVFinBillInfoList_GetInfoList");

YVQRecordFamily billsFamily()
{
    YVQRecordFamily f =
        YVFinBillWorkflow::listFamily(kWindow, {kGet, QStringLiteral("finAccountInfoDetailList")});
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),          QStringLiteral("YVQSYSACTION_EDIT"),
                 QLatin1String(YVQRecordListPane::Separator), QStringLiteral("YVQSYSACTION_DEL"),
                 QLatin1String(YVQRecordListPane::Separator), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QLatin1String(YVQRecordListPane::Separator), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listDelete = {QStringLiteral("YVFinBillInfoList_DelBillInfo")};
    f.selectToEdit = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill to edit."));
    f.selectToDelete = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill to delete."));
    f.deleteQuestion =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Are you sure to delete a bill information?"));
    f.deleted =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "A bill payment has been deleted successfully."));
    f.dialog = YVFinBillWorkflow::dialogFamily(kWindow).dialog;
    // Edit and delete only while the bill is new or back from a failed check; each other status
    // says why not.
    const auto locked = [](const char *action, const char *applied, const char *approved, const char *paid,
                           const char *filed) {
        YVQLock lock = YVQLock::on(QLatin1String(action))
                           .refusedIn({QStringLiteral("020001")}, QLatin1String(applied))
                           .refusedIn({QStringLiteral("030001")}, QLatin1String(approved))
                           .refusedIn({QStringLiteral("050001")}, QLatin1String(paid))
                           .refusedIn({QStringLiteral("060001")}, QLatin1String(filed));
        lock.textContext = "YVFinBillInfoList";
        return lock;
    };
    f.locks = {locked("YVQSYSACTION_EDIT", QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has apply to pay the monye.you can not edit."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has pass approve.you can not edit."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already pay the monye.you can not edit."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already file on.you can not edit."))
                   .guarding({QStringLiteral("YVFinBillInfoAdd_EditBill")}),
               locked("YVQSYSACTION_DEL", QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has apply to pay the monye.you can not delete."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has pass approve.you can not delete."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already pay the monye.you can not delete."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already file on.you can not delete."))};
    return f;
}
} // namespace

YVFinBillInfoList::YVFinBillInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("bills"), owner, parent, billsFamily(),
                      YVFinBillWorkflow::workflow(kWindow, {QStringLiteral("APPLYPAYMENT")}))
{
    setObjectName(QStringLiteral("finBillInfoList"));
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_kind = new QComboBox(bar);
    m_kind->setObjectName(QStringLiteral("dateKind"));
    const QList<QPair<const char *, const char *>> kinds = {{"businessDate", QT_TR_NOOP("Business Date")},
                                                            {"invoiceDate", QT_TR_NOOP("Invoice Date")},
                                                            {"accountDate", QT_TR_NOOP("Account Date")},
                                                            {"paymentDate", QT_TR_NOOP("Payment Date")}};
    for (const auto &kind : kinds)
        m_kind->addItem(tr(kind.second), QLatin1String(kind.first));
    const QDate today = YVQClock::today();
    m_start = new QDateEdit(QDate(today.year(), 1, 1), bar);
    m_end = new QDateEdit(today, bar);
    for (QDateEdit *edit : {m_start, m_end}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    m_start->setObjectName(QStringLiteral("startDate"));
    m_end->setObjectName(QStringLiteral("endDate"));
    row->addWidget(m_kind);
    row->addWidget(new QLabel(tr("From"), bar));
    row->addWidget(m_start);
    row->addWidget(new QLabel(tr("To"), bar));
    row->addWidget(m_end);
    putBeforeToolBar(bar);
    // The dates are chosen, then Refresh reads the list by them.
}

QMap<QString, QString> YVFinBillInfoList::listParams() const
{
    QMap<QString, QString> params = YVQWorkflowList::listParams();
    const QString kind = m_kind ? m_kind->currentData().toString() : QString();
    if (!kind.isEmpty()) {
        params.insert(kind + QStringLiteral("Ast"), m_start->date().toString(QStringLiteral("yyyy-MM-dd")));
        params.insert(kind + QStringLiteral("Aed"), m_end->date().toString(QStringLiteral("yyyy-MM-dd")));
    }
    return params;
}

void YVFinBillInfoList::sendRequest(QString requestId, QMap<QString, QString> params)
{
    if (requestId == kGet && m_start && m_start->date() > m_end->date()) {
        warn(tr("The start date can not be after the end date."),
             tr("Please choose a start date before the end date."));
        return;
    }
    YVQWorkflowList::sendRequest(requestId, params);
}

namespace {
const YVQWorkflowJoin<YVFinBillInfoList> joinBills(&billsFamily, [] {
    return YVFinBillWorkflow::workflow(kWindow, {QStringLiteral("APPLYPAYMENT")});
});
} // namespace

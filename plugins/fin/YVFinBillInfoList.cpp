#include "YVFinBillInfoList.h"

#include "YVFinBillWorkflow.h"

#include "YVQClock.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
const QString kWindow = QStringLiteral("FIN_BILLBASIC");
const QString kGet = QStringLiteral("YVFinBillInfoList_GetInfoList");
// The date kinds by their buttons' ids.
const char *const kKinds[] = {"businessDate", "invoiceDate", "accountDate", "paymentDate"};

YVQRecordFamily billsFamily()
{
    YVQRecordFamily f = YVFinBillWorkflow::listFamily(kWindow, {kGet, QStringLiteral("finAccountInfoDetailList")},
                                                      YVFinBillWorkflow::decisionColumns(195));
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),          QStringLiteral("YVQSYSACTION_EDIT"),
                 QLatin1String(YVQRecordListPane::Separator), QStringLiteral("YVQSYSACTION_DEL"),
                 QLatin1String(YVQRecordListPane::Separator), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QLatin1String(YVQRecordListPane::Separator), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listDelete = {QStringLiteral("YVFinBillInfoList_DelBillInfo")};
    f.selectToEdit = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to edit."));
    f.selectToEditDetail =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to edit,or you won't edit"));
    f.selectToDelete = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to delete."));
    f.deleteQuestion =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Are you sure to delete a bill information?"));
    f.deleted =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "A bill payment has been deleted successfully."));
    f.dialog = YVFinBillWorkflow::dialogFamily(kWindow).dialog;
    return f;
}
} // namespace

YVFinBillInfoList::YVFinBillInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("bills"), owner, parent, billsFamily(),
                      YVFinBillWorkflow::workflow(kWindow, {QStringLiteral("APPLYPAYMENT")}))
{
    setObjectName(QStringLiteral("finBillInfoList"));
    // The filter bar above the toolbar: the date kind, then the range.
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("billFilter"));
    auto *row = new QHBoxLayout(bar);
    row->setSpacing(0);
    row->setContentsMargins(5, 3, 5, 3);
    m_kind = new QButtonGroup(bar);
    const char *const captions[] = {QT_TR_NOOP("Business Date"), QT_TR_NOOP("Receipt Date"), QT_TR_NOOP("Bill Date"),
                                    QT_TR_NOOP("Payment Date")};
    for (int id = 0; id < 4; ++id) {
        auto *button = new QRadioButton(tr(captions[id]), bar);
        button->setObjectName(QLatin1String(kKinds[id]));
        m_kind->addButton(button, id);
        row->addWidget(button);
    }
    m_kind->button(0)->setChecked(true);
    auto *gap = new QLabel(bar);
    gap->setFixedSize(30, 15);
    row->addWidget(gap);
    const QDate today = YVQClock::today();
    m_start = new QDateEdit(QDate(today.year(), 1, 1), bar);
    m_end = new QDateEdit(today, bar);
    for (QDateEdit *edit : {m_start, m_end}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCurrentSection(QDateTimeEdit::YearSection);
    }
    m_start->setObjectName(QStringLiteral("startDate"));
    m_end->setObjectName(QStringLiteral("endDate"));
    row->addWidget(m_start);
    row->addWidget(new QLabel(QStringLiteral(" -- "), bar));
    row->addWidget(m_end);
    row->addStretch(1);
    putAboveToolBar(bar);
    // Another kind or date reads the list again (the values above were set before, so they send
    // nothing of their own).
    connect(m_kind, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            refreshList();
    });
    for (QDateEdit *edit : {m_start, m_end})
        connect(edit, &QDateEdit::dateChanged, this, [this] { refreshList(); });
}

QMap<QString, QString> YVFinBillInfoList::listParams() const
{
    QMap<QString, QString> params = YVQWorkflowList::listParams();
    const int id = m_kind ? m_kind->checkedId() : -1;
    const QString kind = id >= 0 ? QLatin1String(kKinds[id]) : QString();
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

QString YVFinBillInfoList::lockedBecause(bool edit)
{
    const QString status = getCurrentRowData().value(QStringLiteral("accountStatusCd")).toString();
    if (currentKey().isEmpty())
        return QString();
    if (status == QLatin1String("020001"))
        return edit ? tr("This bill has apply to pay the monye.you can not edit.")
                    : tr("This bill has apply to pay the monye.you can not delete.");
    if (status == QLatin1String("030001"))
        return edit ? tr("This bill has pass approve.you can not edit.")
                    : tr("This bill has pass approve.you can not delete.");
    if (status == QLatin1String("050001"))
        return edit ? tr("This bill has already pay the monye.you can not edit.")
                    : tr("This bill has already pay the monye.you can not delete.");
    if (status == QLatin1String("060001"))
        return edit ? tr("This bill has already file on.you can not edit.")
                    : tr("This bill has already file on.you can not delete.");
    return QString();
}

void YVFinBillInfoList::openEditWin()
{
    const QString refusal = lockedBecause(true);
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    YVQWorkflowList::openEditWin();
}

void YVFinBillInfoList::deleteBaseList()
{
    const QString refusal = lockedBecause(false);
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    YVQWorkflowList::deleteBaseList();
}

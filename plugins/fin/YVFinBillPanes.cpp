/*
 * Defines the panes the bill windows are put together from: the detail of one bill, its approval
 * history and three workflow lists. Each list gets its request and columns from a family function
 * and its commands from a workflow. The static joins at the end name the same family functions but
 * repeat the command lists, so a command added to a pane has to be added to its join as well. The
 * detail adds unit labels in its constructor, and its fill and clear steps find the amount's label
 * again by object name.
 */
#include "YVFinBillPanes.h"

#include "YVFinBillWorkflow.h"
#include "YVQRecordFamily.h"

#include "YVQFamilyRegistry.h"

#include "YVQFieldBinding.h"

#include "YVQLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <YVQDtoObject.h>

namespace {
// The unitNo of a bill in yuan; for it the pane's own translated caption is shown, not the
// record's unitName.
const QString kBillYuan = QStringLiteral("100801");

QString separator()
{
    return QLatin1String(YVQRecordListPane::Separator);
}
} // namespace

YVFinBillInfoDetail::YVFinBillInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVFinBillWorkflow::detailFamily())
{
    setObjectName(QStringLiteral("finBillInfoDetail"));
    // Each amount with its unit beside it.
    const QList<QPair<const char *, QString>> units = {{"accountCost", tr("Yuan")}, {"accountCostWan", tr("Wan Yuan")}};
    for (const auto &unit : units) {
        QWidget *value = field(QLatin1String(unit.first));
        // A field the pane does not have, or one that does not lie directly in the grid, stays as
        // it is, without a unit.
        const int index = value ? grid()->indexOf(value) : -1;
        if (index < 0)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        // The position has to be read before takeAt, which removes the item and shifts the indexes
        // of those after it.
        grid()->getItemPosition(index, &row, &column, &rows, &columns);
        // takeAt hands over the layout item only, and deleting it leaves the widget alive. The
        // widget then moves into a new cell with its unit, and the cell takes over the old place
        // and span.
        delete grid()->takeAt(index);
        auto *cell = new QWidget(this);
        auto *line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(value, 1);
        auto *label = new YVQLabel(unit.second, cell);
        // Gives "accountCostUnit" and "accountCostWanUnit". The first name is what clearDetail and
        // fillFields search for; the second label is never changed, as that amount is always in
        // yuan.
        label->setObjectName(QLatin1String(unit.first) + QStringLiteral("Unit"));
        line->addWidget(label);
        grid()->addWidget(cell, row, column, rows, columns);
    }
}

void YVFinBillInfoDetail::clearDetail(bool warn)
{
    if (auto *unit = findChild<QLabel *>(QStringLiteral("accountCostUnit")))
        unit->setText(tr("Yuan"));
    YVQRecordDetailPane::clearDetail(warn);
}

void YVFinBillInfoDetail::fillFields(const YVQDtoObject &record)
{
    // The base fills the declared fields first; the wan amount is worked out after it, so that its
    // value is the one that stays.
    YVQRecordDetailPane::fillFields(record);
    const QString unitNo = record.getPropertyValue(QStringLiteral("unitNo")).toString();
    const QString unitName = record.getPropertyValue(QStringLiteral("unitName")).toString();
    // Yuan is also the fallback: it is shown for an empty unitNo, for the yuan's own number, and
    // for another currency that comes without a name. Only a different number with a name shows
    // that name.
    if (auto *unit = findChild<QLabel *>(QStringLiteral("accountCostUnit")))
        unit->setText(unitNo.isEmpty() || unitNo == kBillYuan || unitName.isEmpty() ? tr("Yuan") : unitName);
    // Counted in yuan: an amount in another currency at its exchange, as the settlements count it.
    const QString inYuan = record.getPropertyValue(QStringLiteral("accountCostYuan")).toString();
    // An amount of 20000 in another currency with an accountCostYuan of 145000 counts as 145000,
    // which gives 14.5 wan. Without accountCostYuan the amount itself is taken as yuan. Text that
    // is not a number counts as 0.
    const double cost = inYuan.isEmpty() ? record.getPropertyValue(QStringLiteral("accountCost")).toDouble()
                                         : inYuan.toDouble();
    // Six significant digits, without trailing zeros: 20000 shows as "2", and 123456.78 as
    // "12.3457". The figure is rounded for reading; the exact amount is in the field beside it.
    YVQFieldBinding::setValue(field(QStringLiteral("accountCostWan")),
                              QString::number(cost / 10000.0, 'g', 6));
}

// The history is tied to the bill by accountNo and uses the bill window's family in whichever
// window it stands.
YVFinBillApprovalHisList::YVFinBillApprovalHisList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowHistory(staticMetaObject, QStringLiteral("accountNo"), owner, parent,
                         YVFinBillWorkflow::historyFamily(QStringLiteral("FIN_BILLBASIC")))
{
    setObjectName(QStringLiteral("finBillApprovalHisList"));
}

namespace {
YVQRecordFamily approvalFamily()
{
    // The window key is matched as spelt: the family here, the pane's workflow and the join must
    // all carry the same string.
    const QString window = QStringLiteral("FIN_BILLAPPORVE");
    YVQRecordFamily f = YVFinBillWorkflow::listFamily(
        window,
        {QStringLiteral("YVFinBillApprovalList_GetApprovedList"), QStringLiteral("finAccountApproveList")},
        YVFinBillWorkflow::decisionColumns(120), true);
    // Neither add nor delete: from the inbox a bill can be edited, but not created or removed.
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), separator(), QStringLiteral("YVQSYSACTION_REFRESH"),
                 separator(), QStringLiteral("YVQSYSACTION_PRINT")};
    f.selectToEdit = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to edit."));
    f.selectToEditDetail =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to edit,or you won't edit"));
    f.dialog = YVFinBillWorkflow::dialogFamily(window).dialog;
    return f;
}
} // namespace

YVFinBillApprovalList::YVFinBillApprovalList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("inbox"), owner, parent, approvalFamily(),
                      YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLAPPORVE"),
                                                  {QStringLiteral("APPROVE"), QStringLiteral("REJECT")}))
{
    setObjectName(QStringLiteral("finBillApprovalList"));
}

namespace {
// The paid bills' lists, as their panes and the family registry see them.
YVQRecordFamily paymentsFamily()
{
    // Payments and checks read their rows from the same property, finAccountInfoDetailList; they
    // differ in request, columns and the status their panes ask for.
    return YVFinBillWorkflow::listFamily(QStringLiteral("FIN_BILLPAY"),
                                         {QStringLiteral("YVFinBillPaymentInfoList_GetFinBillPaymentInfoList"),
                                          QStringLiteral("finAccountInfoDetailList")},
                                         YVFinBillWorkflow::paidColumns(195, false));
}

YVQRecordFamily checksFamily()
{
    return YVFinBillWorkflow::listFamily(QStringLiteral("FIN_BILLCHECK"),
                                         {QStringLiteral("YVFinBillCheckList_GetFinBillCheckList"),
                                          QStringLiteral("finAccountInfoDetailList")},
                                         YVFinBillWorkflow::paidColumns(100, true));
}
} // namespace

YVFinBillPaymentInfoList::YVFinBillPaymentInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(
          staticMetaObject, QStringLiteral("payments"), owner, parent, paymentsFamily(),
          YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLPAY"), {QStringLiteral("SUREPAYMENT")}))
{
    setObjectName(QStringLiteral("finBillPaymentInfoList"));
    // The status the bill list's locks call approved. It is fixed for this pane, so a bill that
    // has moved on to another status no longer matches at the next read.
    setListParam(QStringLiteral("accountStatusCd"), QStringLiteral("030001"));
}

YVFinBillCheckList::YVFinBillCheckList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("checks"), owner, parent, checksFamily(),
                      YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLCHECK"),
                                                  {QStringLiteral("CHECKCORRECT"),
                                                   QStringLiteral("CHECKERROR"), QStringLiteral("FILED")}))
{
    setObjectName(QStringLiteral("finBillCheckList"));
    // The paid status, "050001" in the bill list's locks; bills already filed, "060001", are not
    // asked for.
    setListParam(QStringLiteral("accountStatusCd"), QStringLiteral("050001"));
}

namespace {
// These joins are constructed at load, before any pane exists, and so take functions instead of
// finished families and workflows. Window key and commands must stay equal to those in the
// matching constructor.
const YVQWorkflowJoin<YVFinBillApprovalList> joinInbox(&approvalFamily, [] {
    return YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLAPPORVE"),
                                       {QStringLiteral("APPROVE"), QStringLiteral("REJECT")});
});
const YVQWorkflowJoin<YVFinBillPaymentInfoList> joinPayments(
    &paymentsFamily,
    [] { return YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLPAY"), {QStringLiteral("SUREPAYMENT")}); });
const YVQWorkflowJoin<YVFinBillCheckList> joinChecks(
    &checksFamily,
    [] {
        return YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLCHECK"), {QStringLiteral("CHECKCORRECT"),
                                                                            QStringLiteral("CHECKERROR"),
                                                                            QStringLiteral("FILED")});
    });
} // namespace

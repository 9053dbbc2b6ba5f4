#include "YVFinBillPanes.h"

#include "YVFinBillWorkflow.h"

#include "YVQFamilyRegistry.h"

#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

namespace {
QString separator()
{
    return QLatin1String(YVQRecordListPane::Separator);
}
} // namespace

YVFinBillInfoDetail::YVFinBillInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVFinBillWorkflow::detailFamily())
{
    setObjectName(QStringLiteral("finBillInfoDetail"));
}

void YVFinBillInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    const double cost = record.getPropertyValue(QStringLiteral("accountCost")).toDouble();
    YVQFieldBinding::setValue(field(QStringLiteral("accountCost")), QString::number(cost, 'g', 15));
    YVQFieldBinding::setValue(field(QStringLiteral("accountCostWan")),
                              QString::number(cost / 10000.0, 'g', 6));
}

YVFinBillApprovalHisList::YVFinBillApprovalHisList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowHistory(QStringLiteral("accountNo"), owner, parent,
                         YVFinBillWorkflow::historyFamily(QStringLiteral("FIN_BILLBASIC")))
{
    setObjectName(QStringLiteral("finBillApprovalHisList"));
}

namespace {
YVQRecordFamily approvalFamily()
{
    const QString window = QStringLiteral("FIN_BILLAPPORVE");
    YVQRecordFamily f = YVFinBillWorkflow::listFamily(
        window,
        {QStringLiteral("YVFinBillApprovalList_GetApprovedList"), QStringLiteral("finAccountApproveList")},
        true);
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), separator(), QStringLiteral("YVQSYSACTION_REFRESH"),
                 separator(), QStringLiteral("YVQSYSACTION_PRINT")};
    f.selectToEdit = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill to edit."));
    f.dialog = YVFinBillWorkflow::dialogFamily(window).dialog;
    return f;
}
} // namespace

YVFinBillApprovalList::YVFinBillApprovalList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("inbox"), owner, parent, approvalFamily(),
                      YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLAPPORVE"),
                                                  {QStringLiteral("APPROVE"), QStringLiteral("REJECT")}))
{
    setObjectName(QStringLiteral("finBillApprovalList"));
}

YVFinBillPaymentInfoList::YVFinBillPaymentInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(
          QStringLiteral("payments"), owner, parent,
          YVFinBillWorkflow::listFamily(QStringLiteral("FIN_BILLPAY"),
                                        {QStringLiteral("YVFinBillPaymentInfoList_GetFinBillPaymentInfoList"),
                                         QStringLiteral("finAccountInfoDetailList")}),
          YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLPAY"), {QStringLiteral("SUREPAYMENT")}))
{
    setObjectName(QStringLiteral("finBillPaymentInfoList"));
    setListParam(QStringLiteral("accountStatusCd"), QStringLiteral("030001"));
}

YVFinBillCheckList::YVFinBillCheckList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("checks"), owner, parent,
                      YVFinBillWorkflow::listFamily(QStringLiteral("FIN_BILLCHECK"),
                                                    {QStringLiteral("YVFinBillCheckList_GetFinBillCheckList"),
                                                     QStringLiteral("finAccountInfoDetailList")}),
                      YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLCHECK"),
                                                  {QStringLiteral("CHECKCORRECT"),
                                                   QStringLiteral("CHECKERROR"), QStringLiteral("FILED")}))
{
    setObjectName(QStringLiteral("finBillCheckList"));
    setListParam(QStringLiteral("accountStatusCd"), QStringLiteral("050001"));
}

namespace {
const YVQWorkflowJoin<YVFinBillApprovalList> joinInbox(&approvalFamily, [] {
    return YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLAPPORVE"),
                                       {QStringLiteral("APPROVE"), QStringLiteral("REJECT")});
});
const YVQWorkflowJoin<YVFinBillPaymentInfoList> joinPayments(
    [] {
        return YVFinBillWorkflow::listFamily(QStringLiteral("FIN_BILLPAY"),
                                             {QStringLiteral("YVFinBillPaymentInfoList_GetFinBillPaymentInfoList"),
                                              QStringLiteral("finAccountInfoDetailList")});
    },
    [] { return YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLPAY"), {QStringLiteral("SUREPAYMENT")}); });
const YVQWorkflowJoin<YVFinBillCheckList> joinChecks(
    [] {
        return YVFinBillWorkflow::listFamily(
            QStringLiteral("FIN_BILLCHECK"),
            {QStringLiteral("YVFinBillCheckList_GetFinBillCheckList"), QStringLiteral("finAccountInfoDetailList")});
    },
    [] {
        return YVFinBillWorkflow::workflow(QStringLiteral("FIN_BILLCHECK"), {QStringLiteral("CHECKCORRECT"),
                                                                            QStringLiteral("CHECKERROR"),
                                                                            QStringLiteral("FILED")});
    });
} // namespace

#include "YVPrtApproveList.h"
#include "YVQFamilyRegistry.h"
#include "YVQWorkflowCommands.h"

#include "YVPrtApplyFamily.h"

YVPrtApproveList::YVPrtApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("inbox"), owner, parent, YVPrtApplyFamily::approveList(),
                      YVPrtApplyFamily::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")}))
{
    setObjectName(QStringLiteral("prtApproveList"));
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("apsNo")).toString(),
                                       row.value(QStringLiteral("apsStatCd")).toString());
    });
}

void YVPrtApproveList::changeByKey(QString stdNo, QString, QString, QString)
{
    follow({{QStringLiteral("stdNo"), stdNo}});
}

void YVPrtApproveList::openApproveWin()
{
    commands()->start(QStringLiteral("APPROVE"));
}

void YVPrtApproveList::openRejectWin()
{
    commands()->start(QStringLiteral("REJECT"));
}

void YVPrtApproveList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQWorkflowJoin<YVPrtApproveList> joinApprovals(&YVPrtApplyFamily::approveList, [] {
    return YVPrtApplyFamily::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")});
});

} // namespace

#include "YVPsnApproveList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVPsnApplyFamily.h"

YVPsnApproveList::YVPsnApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("inbox"), owner, parent, YVPsnApplyFamily::approveList(),
                      YVPsnApplyFamily::workflow({QStringLiteral("Approved"), QStringLiteral("Rejected")}))
{
    setObjectName(QStringLiteral("psnApproveList"));
}

void YVPsnApproveList::changeByKey(QString stdNo, QString, QString, QString)
{
    follow({{QStringLiteral("stdNo"), stdNo}});
}

void YVPsnApproveList::refresh()
{
    refreshList();
}

void YVPsnApproveList::approveApply()
{
    commands()->trigger(QStringLiteral("Approved"));
}

void YVPsnApproveList::rejectApply()
{
    commands()->trigger(QStringLiteral("Rejected"));
}

void YVPsnApproveList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQWorkflowJoin<YVPsnApproveList> joinApprovals(&YVPsnApplyFamily::approveList, [] {
    return YVPsnApplyFamily::workflow({QStringLiteral("Approved"), QStringLiteral("Rejected")});
});

} // namespace

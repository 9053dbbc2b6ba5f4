/*
 * Sets up a workflow list from a shared family and a workflow asked for by two transition names,
 * and joins the same pair at namespace scope.
 */
#include "YVPsnApproveList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVPsnApplyFamily.h"

YVPsnApproveList::YVPsnApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("inbox"), owner, parent,
                      YVPsnApplyFamily::approveList(),
                      YVPsnApplyFamily::workflow({QStringLiteral("Approved"), QStringLiteral("Rejected")}))
{
    setObjectName(QStringLiteral("psnApproveList"));
}

namespace {

// These two names repeat the constructor's; change both places together, or the joined workflow
// and the live list differ.
const YVQWorkflowJoin<YVPsnApproveList> joinApprovals(&YVPsnApplyFamily::approveList, [] {
    return YVPsnApplyFamily::workflow({QStringLiteral("Approved"), QStringLiteral("Rejected")});
});

} // namespace

/*
 * Sets up the shared workflow history for part applications. history() makes the family for a
 * window code: the constructor calls it with the code it is given, and two joins register it,
 * unnamed for PRT_APPLY and as "approval" for PRT_APPROVE.
 */
#include "YVPrtApplyApproveHis.h"

#include "BpmBizApplyHistDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

namespace {

YVQRecordFamily history(const QString &window)
{
    YVQRecordFamily f = YVQWorkflowHistory::family(
        QStringLiteral("prt"),
        {QStringLiteral("YVPrtApplyApproveHis_GetApproveHisList"),
         QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, window, QStringLiteral("APPROVEHISTORY"));
    // The steps of the sheet chosen; once one was shown, a list of sheets emptied only clears them.
    f.upstreamParams = {QStringLiteral("apsNo")};
    // Added with |= so that options already set by YVQWorkflowHistory::family() are kept.
    f.options |= YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

const YVQFamilyJoin<YVPrtApplyApproveHis> joinApplyHistory([] {
    return history(QStringLiteral("PRT_APPLY"));
});
// The extra name tells this join from the unnamed one of the same class.
const YVQFamilyJoin<YVPrtApplyApproveHis>
    joinApproveHistory([] { return history(QStringLiteral("PRT_APPROVE")); }, QStringLiteral("approval"));

} // namespace

YVPrtApplyApproveHis::YVPrtApplyApproveHis(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQWorkflowHistory(staticMetaObject, QStringLiteral("apsNo"), owner, parent, history(window))
{
    setObjectName(QStringLiteral("prtApplyApproveHis"));
}

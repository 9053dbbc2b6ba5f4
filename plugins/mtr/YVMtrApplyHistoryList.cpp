/*
 * Shows a sheet's approval steps from the family's history() for one window code, and joins the
 * application and approval variants to the registry, the latter under "approval".
 */
#include "YVMtrApplyHistoryList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

// "apsNo" must equal the name in the family's upstreamParams, since both stand for the chosen
// sheet.
YVMtrApplyHistoryList::YVMtrApplyHistoryList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQWorkflowHistory(staticMetaObject, QStringLiteral("apsNo"), owner, parent,
                         YVMtrApplyFamily::history(window))
{
    setObjectName(QStringLiteral("mtrApplyHistoryList"));
}

namespace {

const YVQFamilyJoin<YVMtrApplyHistoryList> joinApplyHistory([] {
    return YVMtrApplyFamily::history(QStringLiteral("MTR_APPLY"));
});
const YVQFamilyJoin<YVMtrApplyHistoryList>
    joinApproveHistory([] { return YVMtrApplyFamily::history(QStringLiteral("MTR_APPROVE")); },
                       QStringLiteral("approval"));

} // namespace

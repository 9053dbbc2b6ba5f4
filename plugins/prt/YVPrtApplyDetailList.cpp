/*
 * Shows a sheet's lines with the family that lineList() makes for the window code passed in. Two
 * joins register the class, unnamed for PRT_APPLY and as "approval" for PRT_APPROVE.
 */
#include "YVPrtApplyDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtApplyDetailList::YVPrtApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQApplyLineList(staticMetaObject, owner, parent, YVPrtApplyFamily::lineList(window))
{
    setObjectName(QStringLiteral("prtApplyDetailList"));
}

namespace {

const YVQFamilyJoin<YVPrtApplyDetailList> joinApplyLines([] {
    return YVPrtApplyFamily::lineList(QStringLiteral("PRT_APPLY"));
});
const YVQFamilyJoin<YVPrtApplyDetailList>
    joinApproveLines([] { return YVPrtApplyFamily::lineList(QStringLiteral("PRT_APPROVE")); },
                     QStringLiteral("approval"));

} // namespace

/*
 * Shows a sheet's lines using the family made for the given window code. That code decides which
 * variant is built, so both variants are joined to the registry.
 */
#include "YVMtrApplyDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

YVMtrApplyDetailList::YVMtrApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQApplyLineList(staticMetaObject, owner, parent, YVMtrApplyFamily::lineList(window))
{
    setObjectName(QStringLiteral("mtrApplyDetailList"));
}

namespace {

const YVQFamilyJoin<YVMtrApplyDetailList> joinApplyLines([] {
    return YVMtrApplyFamily::lineList(QStringLiteral("MTR_APPLY"));
});
// The same class is joined twice; "approval" tells this variant from the one above.
const YVQFamilyJoin<YVMtrApplyDetailList>
    joinApproveLines([] { return YVMtrApplyFamily::lineList(QStringLiteral("MTR_APPROVE")); },
                     QStringLiteral("approval"));

} // namespace

/*
 * Ties the generic detail pane to the plan family's description; the join at the end offers the
 * same description under this class.
 */
#include "YVRepAnnualPlanDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepPlanFamily.h"

YVRepAnnualPlanDetail::YVRepAnnualPlanDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVRepPlanFamily::planDetail())
{
    setObjectName(QStringLiteral("repAnnualPlanDetail"));
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanDetail> joinPlanDetail(&YVRepPlanFamily::planDetail);

} // namespace

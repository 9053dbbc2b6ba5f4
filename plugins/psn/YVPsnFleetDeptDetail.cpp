/*
 * Builds the read-only fleet pane from the shared fleet description and joins that same
 * description to the family registry.
 */
#include "YVPsnFleetDeptDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnFleetDeptDetail::YVPsnFleetDeptDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPsnOrgFamilies::fleetDetail())
{
    setObjectName(QStringLiteral("fleetDetail"));
}

namespace {

const YVQFamilyJoin<YVPsnFleetDeptDetail> joinFleetDetail(&YVPsnOrgFamilies::fleetDetail);

} // namespace

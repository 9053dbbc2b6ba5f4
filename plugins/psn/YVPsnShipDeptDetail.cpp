/*
 * Sets up the ship department's detail pane from the shared organisation family; the same family
 * function is given to the join object at the end.
 */
#include "YVPsnShipDeptDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipDeptDetail::YVPsnShipDeptDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPsnOrgFamilies::shipDeptDetail())
{
    setObjectName(QStringLiteral("shipDeptDetail"));
}

namespace {

const YVQFamilyJoin<YVPsnShipDeptDetail> joinShipDeptDetail(&YVPsnOrgFamilies::shipDeptDetail);

} // namespace

/*
 * Sets up the ship's detail pane from the shared organisation family; the same family function is
 * given to the join object at the end.
 */
#include "YVPsnShipDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQFormGroups.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipDetail::YVPsnShipDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPsnOrgFamilies::shipDetail())
{
    setObjectName(QStringLiteral("shipDetail"));
}

namespace {

const YVQFamilyJoin<YVPsnShipDetail> joinShipDetail(&YVPsnOrgFamilies::shipDetail);

} // namespace

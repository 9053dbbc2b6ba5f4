#include "YVPsnShipDetail.h"
#include "YVQFormGroups.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipDetail::YVPsnShipDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPsnOrgFamilies::shipDetail())
{
    setObjectName(QStringLiteral("shipDetail"));
}

void YVPsnShipDetail::changeText(bool on)
{
    YVQFormGroups::unfoldIn(this, on);
}

namespace {

const YVQFamilyJoin<YVPsnShipDetail> joinShipDetail(&YVPsnOrgFamilies::shipDetail);

} // namespace

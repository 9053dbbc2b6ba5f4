#include "YVPsnFleetDeptDetail.h"

#include "YVPsnOrgFamilies.h"

YVPsnFleetDeptDetail::YVPsnFleetDeptDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPsnOrgFamilies::fleetDetail())
{
    setObjectName(QStringLiteral("fleetDetail"));
}

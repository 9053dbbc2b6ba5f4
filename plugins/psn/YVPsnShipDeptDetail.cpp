#include "YVPsnShipDeptDetail.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipDeptDetail::YVPsnShipDeptDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPsnOrgFamilies::shipDeptDetail())
{
    setObjectName(QStringLiteral("shipDeptDetail"));
}

#include "YVPsnShipDetail.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipDetail::YVPsnShipDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPsnOrgFamilies::shipDetail())
{
    setObjectName(QStringLiteral("shipDetail"));
}

/*
 * Binds the detail pane to YVPrtShipStockFamily::settingDetail(). The constructor and the registry
 * join name the same function, so they must be changed together.
 */
#include "YVPrtShipSettingDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtShipStockFamily.h"

YVPrtShipSettingDetail::YVPrtShipSettingDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPrtShipStockFamily::settingDetail())
{
    setObjectName(QStringLiteral("prtShipSettingDetail"));
}

namespace {

const YVQFamilyJoin<YVPrtShipSettingDetail> joinSettingDetail(&YVPrtShipStockFamily::settingDetail);

} // namespace

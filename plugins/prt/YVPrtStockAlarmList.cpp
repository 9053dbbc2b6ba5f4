/*
 * Sets up the shared stock alarm list for parts. The constructor and the registration both use
 * YVPrtShipStockFamily::alarms(), so one description serves both.
 */
#include "YVPrtStockAlarmList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtShipStockFamily.h"

YVPrtStockAlarmList::YVPrtStockAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVQStockAlarmList(staticMetaObject, owner, parent, YVPrtShipStockFamily::alarms())
{
    setObjectName(QStringLiteral("prtStockAlarmList"));
}

namespace {

const YVQFamilyJoin<YVPrtStockAlarmList> joinAlarms(&YVPrtShipStockFamily::alarms);

} // namespace

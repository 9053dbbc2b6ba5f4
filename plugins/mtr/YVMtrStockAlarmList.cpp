/*
 * Ties the shared stock-alarm pane to the ship's shortages; the constructor and the join take the
 * same alarms(), so both describe one list.
 */
#include "YVMtrStockAlarmList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrShipStockFamily.h"

YVMtrStockAlarmList::YVMtrStockAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVQStockAlarmList(staticMetaObject, owner, parent, YVMtrShipStockFamily::alarms())
{
    setObjectName(QStringLiteral("mtrStockAlarmList"));
}

namespace {

const YVQFamilyJoin<YVMtrStockAlarmList> joinAlarms(&YVMtrShipStockFamily::alarms);

} // namespace

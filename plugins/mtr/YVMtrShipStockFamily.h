#ifndef YVMTRSHIPSTOCKFAMILY_H
#define YVMTRSHIPSTOCKFAMILY_H

struct YVQRecordFamily;

// A ship's own materials: the stock its warehouses hold (YVMtrShipConfigList), what it is to
// retain of each material and its minimum (YVMtrShipSettingList, YVMtrShipSettingAdd), and the
// materials whose stock on board the server finds below the minimum (YVMtrStockAlarmList).
namespace YVMtrShipStockFamily {

// The ship's stock of the materials of the chosen node (MtrShipMtrStock).
YVQRecordFamily stock();
// The ship's shortages (MtrShipMtrAlarm).
YVQRecordFamily alarms();
// The ship's settings of the materials of the chosen node (MtrShipMtrConfigDetail).
YVQRecordFamily settings();
// The dialog of one setting: the material from the material picker, the two amounts and a remark.
YVQRecordFamily settingForm();

} // namespace YVMtrShipStockFamily

#endif

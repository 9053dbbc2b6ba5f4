#ifndef YVPRTSHIPSTOCKFAMILY_H
#define YVPRTSHIPSTOCKFAMILY_H

struct YVQRecordFamily;

// A ship's own spare parts: the stock its warehouses hold (YVPrtShipPartList), what it is to
// retain of each part and its minimum (YVPrtShipSettingList, YVPrtShipSettingAdd), and the parts
// whose stock on board the server finds below the minimum (YVPrtStockAlarmList).
namespace YVPrtShipStockFamily {

// The ship's stock of the parts of the chosen type (PrtFindPrtListByShip).
YVQRecordFamily stock();
// The ship's shortages (PrtShipPartAlarm).
YVQRecordFamily alarms();
// The ship's settings of the parts of the chosen type (PrtShipPartConfigDetail).
YVQRecordFamily settings();
// The dialog of one setting: the part from the part picker, the two amounts and a remark.
YVQRecordFamily settingForm();
// A setting's part as the material catalogue describes it; no window shows it.
YVQRecordFamily settingDetail();

} // namespace YVPrtShipStockFamily

#endif

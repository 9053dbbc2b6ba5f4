#ifndef YVWHSFAMILIES_H
#define YVWHSFAMILIES_H

struct YVQRecordFamily;

// The descriptions of the warehouse plug-in's record panes. Lists and their dialogs share one
// description each; where the dialog works on another record class than the list's rows, the
// dialog takes its own variant.
namespace YVWhsFamilies {

// "Warehouse Info": a department's warehouses (WhsWarehouseInfo) and the warehouse dialog
// (WhsWarehouse).
YVQRecordFamily warehouses();
YVQRecordFamily warehouseDialog();
// "Warehouse Type": the company's warehouse types and their dialog.
YVQRecordFamily warehouseTypes();
// The unpaged list of every warehouse that three windows show on their left and other plug-ins
// borrow.
YVQRecordFamily warehouseList();
// "Warehouse Alarm": the chosen warehouse's alarm rules (WhsAlarmEntityInfo) and the rule dialog
// (WhsAlarm).
YVQRecordFamily alarms();
YVQRecordFamily alarmDialog();

} // namespace YVWhsFamilies

#endif

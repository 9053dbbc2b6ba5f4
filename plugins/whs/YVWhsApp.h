#ifndef YVWHSAPP_H
#define YVWHSAPP_H

#include "YVQModuleApp.h"
#include "whs_names.h"

// The warehouse module's application object. Its menu "Warehouse Management" opens "Warehouse
// Info" ("WHS_BasicInfo"), "Warehouse Type" ("WHS_Type"), "Warehouse Alarm" ("WHS_Alarm"), the
// stock in/out window "Whs.IO" ("WHS_StockIn", "WHS_StockOut"), the stock window "Whs."
// ("WHS_StockInfo", "WHS_StockAlarm") and "Stock Check" ("WHS_StockCheck"). The tabbed windows
// open on the tab "param" names or, without one, on the key's own tab (stock-out and alarm: 1).
// "YVWHS_OpenIOWin" opens "Whs.IO" on its stock-in tab.
//
// Lent to other plug-ins ("parentWin" or "pParentAppWin" and "parent" as QObject* values):
// - "YVWHS_NewWarehouseList" / "YVWHS_DelWarehouseList": the warehouse list (YVWhsList).
class YVWhsApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVWhsApp)
public:
    YVWhsApp(QObject *parent, YVQWorkbench *workbench);

protected:
    QVariant defaultResult(const QString &command, const QVariant &arg) override;
};

#endif

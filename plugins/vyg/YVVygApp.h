#ifndef YVVYGAPP_H
#define YVVYGAPP_H

#include "YVQModuleApp.h"
#include "vyg_names.h"

// The voyage module's application object. Its windows, by function key: "VYG_ShippingLine" the
// company's shipping lines "Vyg. LineManagement", "VYG_PassagePlan" the voyage plans "Vyg.
// PlanManagement", "VYG_PassageTrace" the started voyages "Vyg. TraceManagement", and
// "VYG_ItemImplement" and "VYG_ItemAlarm" alike the voyage items "Vyg. ItemManagement", on the tab
// "param" names (0 the planned items, 1 the alarms). Its own menu is "Vyg. Management".
class YVVygApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVVygApp)
public:
    YVVygApp(QObject *parent, YVQWorkbench *workbench);
};

#endif

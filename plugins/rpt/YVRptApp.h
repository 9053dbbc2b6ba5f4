#ifndef YVRPTAPP_H
#define YVRPTAPP_H

#include "YVQModuleApp.h"
#include "rpt_names.h"

// The report viewer application: the menu "Rpt. Management" and the one window "Report system",
// opened by the function key "RPT_System" (from the server's menu, or by the work-order plug-in to
// print a work order).
class YVRptApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVRptApp)
public:
    YVRptApp(QObject *parent, YVQWorkbench *workbench);
};

#endif

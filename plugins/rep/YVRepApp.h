#ifndef YVREPAPP_H
#define YVREPAPP_H

#include "YVQModuleApp.h"
#include "rep_names.h"

// The repair module's application object. It opens the module's windows by function key:
// "REP_PlanManagementInfo" ("Annual Plan Management"), "REP_YearPlanApprove" ("Annual Plan
// Approve"), "REP_ArrangeInfo" ("Annual Plan Arrange") and "REP_ProjectInfo" ("Repair Project
// Management"). Its menu's "Repair Finance Management" hands over to the finance plug-in's ship
// budgets, where repair costs are planned.
class YVRepApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVRepApp)
public:
    YVRepApp(QObject *parent, YVQWorkbench *workbench);
};

#endif

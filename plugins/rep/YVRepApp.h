#ifndef YVREPAPP_H
#define YVREPAPP_H

#include "YVQModuleApp.h"

// The repair module's application object. It opens the module's windows by function key:
// "REP_PlanManagementInfo" ("Annual Plan Management"), "REP_YearPlanApprove" ("Annual Plan
// Approve"), "REP_ArrangeInfo" ("Annual Plan Arrange") and "REP_ProjectInfo" ("Repair Project
// Management"). Its menu's "Repair Finance Management" hands over to the finance plug-in's ship
// budgets, where repair costs are planned.
class YVRepApp : public YVQModuleApp
{
    Q_OBJECT
public:
    YVRepApp(QObject *parent, YVQWorkbench *workbench);
public slots:
    void openRepProjectWin();
    void openArrangeWin();
    void openManagemetnWin();
    void openRepFinWin();
    void openAnnualPlanApproveWin();
};

#endif

#ifndef YVVYGPLANMANAGEMENTWIN_H
#define YVVYGPLANMANAGEMENTWIN_H

#include "YVQPaneWindow.h"

// "Vyg. PlanManagement" (window code "VYG_PLAN"): the voyages of a ship above, where voyages are
// planned, manned, edited, started and deleted; below, the chosen voyage's detail, preparation
// items, planned anchorages, item plans and assigned crew.
class YVVygPlanManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVVygPlanManagementWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif

#ifndef YVVYGITEMMANAGEMENTWIN_H
#define YVVYGITEMMANAGEMENTWIN_H

#include "YVQPaneWindow.h"
#include "vyg_names.h"

// "Vyg. ItemManagement" (window code "VYG_ITME"): the voyages of the window's ship on the left,
// the chosen voyage's planned items ("Plan Item List", finished there) and the items the server
// alarms of ("Alarm Item List") as two tabs above (bringing one to the front reads it again), and
// the execution records of the item chosen in the tab in front below.
class YVVygItemManagementWin : public YVQPaneWindow
{
    Q_OBJECT
    YV_NAMES(YVVygItemManagementWin)
public:
    explicit YVVygItemManagementWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif

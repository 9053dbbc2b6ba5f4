#ifndef YVVYGTRACEMANAGEMENTWIN_H
#define YVVYGTRACEMANAGEMENTWIN_H

#include "YVQPaneWindow.h"

// "Vyg. TraceManagement" (window code "VYG_TRACE"): the voyages of a ship above, where finished
// voyages are filed, and the chosen voyage's detail below.
class YVVygTraceManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVVygTraceManagementWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif

#ifndef YVVYGTRACEMANAGEMENTWIN_H
#define YVVYGTRACEMANAGEMENTWIN_H

#include "YVQPaneWindow.h"

// "Vyg. TraceManagement" (window code "VYG_TRACE"): the voyages of a ship above, where started
// voyages are finished and finished ones filed; below, the chosen voyage's detail, actual anchorages, item plans
// (finished there) and the crew on board.
class YVVygTraceManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVVygTraceManagementWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif

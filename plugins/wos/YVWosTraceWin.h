#ifndef YVWOSTRACEWIN_H
#define YVWOSTRACEWIN_H

#include "YVQPaneWindow.h"

// "Wos. Trace" (window code "WOS_WOSREPORT"): a ship's closed work orders (executed, cancelled or
// left out) with the follow-up commands (arrange again, defect append, filing, a repair project);
// below, the detail, both part lists and the lent equipment detail.
class YVWosTraceWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVWosTraceWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif

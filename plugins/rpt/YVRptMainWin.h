#ifndef YVRPTMAINWIN_H
#define YVRPTMAINWIN_H

#include "YVQPaneWindow.h"
#include "rpt_names.h"

class YVQReply;

// "Report system" (window code "RPT_SYSTEM"): the tree of the user's reports on the left, under
// the ship picker, and the picked report's page on the right. The report follows the tree's pick
// and the ship.
class YVRptMainWin : public YVQPaneWindow
{
    Q_OBJECT
    YV_NAMES(YVRptMainWin)
public:
    explicit YVRptMainWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif

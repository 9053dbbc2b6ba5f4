#ifndef YVAUTHREPORTCONFIGWIN_H
#define YVAUTHREPORTCONFIGWIN_H

#include "YVQPaneWindow.h"

// "Role Report Win" (window code "SYS_REPORTCONFIG"): the roles on the left, the current role's
// resources of one tree below on the right.
class YVAuthReportConfigWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVAuthReportConfigWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif

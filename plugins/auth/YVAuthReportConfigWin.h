#ifndef YVAUTHREPORTCONFIGWIN_H
#define YVAUTHREPORTCONFIGWIN_H

#include "YVQAppMainWin.h"

// "Role Report Win" (window code "SYS_REPORTCONFIG"): the roles on the left, the current role's resources
// of one tree below on the right.
class YVAuthReportConfigWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVAuthReportConfigWin(QWidget *parent = nullptr);
};

#endif

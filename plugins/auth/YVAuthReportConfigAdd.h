#ifndef YVAUTHREPORTCONFIGADD_H
#define YVAUTHREPORTCONFIGADD_H

#include "YVAuthAssignEditor.h"

// The reports of one role, as a check tree under the report root.
class YVAuthReportConfigAdd : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVAuthReportConfigAdd(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVAuthAssignSpec spec();

signals:
    void authReportConfigSignal();
};

#endif

#ifndef YVAUTHREPORTCONFIGADD_H
#define YVAUTHREPORTCONFIGADD_H

#include "YVQLinkEditor.h"

// The reports of one role, as a check tree under the report root.
class YVAuthReportConfigAdd : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVAuthReportConfigAdd(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVQLinkEditorSpec spec();

signals:
    void authReportConfigSignal();
};

#endif

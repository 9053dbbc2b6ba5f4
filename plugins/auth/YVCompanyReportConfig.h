#ifndef YVCOMPANYREPORTCONFIG_H
#define YVCOMPANYREPORTCONFIG_H

#include "YVAuthAssignEditor.h"

// The reports one company may use, as a check tree under the reports root.
class YVCompanyReportConfig : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVCompanyReportConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo, const QString &companyName);
    static YVAuthAssignSpec spec();

signals:
    void comReportUpdatedSignal();
};

#endif

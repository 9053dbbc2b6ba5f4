#ifndef YVCOMPANYREPORTCONFIG_H
#define YVCOMPANYREPORTCONFIG_H

#include "YVQLinkEditor.h"

// The reports one company may use, as a check tree under the reports root.
class YVCompanyReportConfig : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVCompanyReportConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo, const QString &companyName);
    static YVQLinkEditorSpec spec();

signals:
    void comReportUpdatedSignal();
};

#endif

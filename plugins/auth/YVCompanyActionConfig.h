#ifndef YVCOMPANYACTIONCONFIG_H
#define YVCOMPANYACTIONCONFIG_H

#include "YVAuthAssignEditor.h"

// The actions one company may use, as a check tree under the actions root.
class YVCompanyActionConfig : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVCompanyActionConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo, const QString &companyName);
    static YVAuthAssignSpec spec();

signals:
    void comActionUpdatedSignal();
};

#endif

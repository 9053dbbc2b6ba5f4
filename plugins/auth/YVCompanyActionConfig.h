#ifndef YVCOMPANYACTIONCONFIG_H
#define YVCOMPANYACTIONCONFIG_H

#include "YVQLinkEditor.h"

// The actions one company may use, as a check tree under the actions root.
class YVCompanyActionConfig : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVCompanyActionConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo, const QString &companyName);
    static YVQLinkEditorSpec spec();

signals:
    void comActionUpdatedSignal();
};

#endif

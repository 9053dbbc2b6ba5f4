#ifndef YVCOMPANYMENUCONFIG_H
#define YVCOMPANYMENUCONFIG_H

#include "YVAuthAssignEditor.h"

// The menus one company may use, as a check tree under the menus root.
class YVCompanyMenuConfig : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVCompanyMenuConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo, const QString &companyName);
    static YVAuthAssignSpec spec();

signals:
    void comMenuUpdatedSignal();
};

#endif

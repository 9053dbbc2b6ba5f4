#ifndef YVCOMPANYMENUCONFIG_H
#define YVCOMPANYMENUCONFIG_H

#include "YVQLinkEditor.h"

// The menus one company may use, as a check tree under the menus root.
class YVCompanyMenuConfig : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVCompanyMenuConfig(YVQAppWinBase *owner, QWidget *parent, const QString &companyNo, const QString &companyName);
    static YVQLinkEditorSpec spec();

signals:
    void comMenuUpdatedSignal();
};

#endif

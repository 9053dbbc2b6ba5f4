#ifndef YVAUTHAPP_H
#define YVAUTHAPP_H

#include "YVQModuleApp.h"
#include "auth_names.h"

// The users-and-rights application: the "Auth Management" menu and the module's windows, opened
// by menu or by function key ("AUTH_UserInfo" ...).
class YVAuthApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVAuthApp)
public:
    YVAuthApp(QObject *parent, YVQWorkbench *workbench);
};

#endif

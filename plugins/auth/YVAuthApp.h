#ifndef YVAUTHAPP_H
#define YVAUTHAPP_H

#include "YVQModuleApp.h"

// The users-and-rights application: the "Auth Management" menu and the module's windows, opened
// by menu or by function key ("AUTH_UserInfo" ...).
class YVAuthApp : public YVQModuleApp
{
    Q_OBJECT
public:
    YVAuthApp(QObject *parent, YVQWorkbench *workbench);

public slots:
    // Each opens its window as its function key does (or brings the open one forward).
    void openInfoWin();
    void openRoleWin();
    void openUserWin();
    void openConfigWin();
    void openRoleMenuWin();
    void openReportInfoWin();
    void openCompanyResource();
};

#endif

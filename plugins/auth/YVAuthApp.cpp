#include "YVAuthApp.h"

#include "YVAuthRoleWin.h"
#include "YVAuthUserWin.h"

#include <QCoreApplication>

YVAuthApp::YVAuthApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QT_TRANSLATE_NOOP("YVAuthApp", "Auth Management"))
{
    addWindowKind(QStringLiteral("AUTH_RoleInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "Role Management"),
                  [] { return new YVAuthRoleWin; });
    addWindowKind(QStringLiteral("AUTH_UserInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "User Management"),
                  [] { return new YVAuthUserWin; });
}

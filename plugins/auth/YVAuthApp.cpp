#include "YVAuthApp.h"

#include "YVAuthUserWin.h"

#include <QCoreApplication>

YVAuthApp::YVAuthApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QT_TRANSLATE_NOOP("YVAuthApp", "Auth Management"))
{
    addWindowKind(QStringLiteral("AUTH_UserInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "User Management"),
                  [] { return new YVAuthUserWin; });
}

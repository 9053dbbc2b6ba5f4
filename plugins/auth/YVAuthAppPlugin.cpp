/*
 * Gives the host a new, parentless application object on each createApp() call, along with a fixed
 * key and version.
 */
#include "YVAuthAppPlugin.h"

#include "YVAuthApp.h"

YVQApp *YVAuthAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVAuthApp(nullptr, workbench);
}

QString YVAuthAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Auth");
}

QString YVAuthAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

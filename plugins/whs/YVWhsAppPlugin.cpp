/*
 * Hands the workbench a new, parentless application object and reports the plug-in's key and
 * version.
 */
#include "YVWhsAppPlugin.h"

#include "YVWhsApp.h"

YVQApp *YVWhsAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVWhsApp(nullptr, workbench);
}

QString YVWhsAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Whs");
}

QString YVWhsAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

/*
 * Makes a new, parentless YVPsnApp on each createApp call and names the module's key and version.
 */
#include "YVPsnAppPlugin.h"

#include "YVPsnApp.h"

YVQApp *YVPsnAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVPsnApp(nullptr, workbench);
}

QString YVPsnAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Psn");
}

QString YVPsnAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

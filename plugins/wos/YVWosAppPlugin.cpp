/*
 * Creates the work-order application without a parent and reports the plug-in's key and version.
 */
#include "YVWosAppPlugin.h"

#include "YVWosApp.h"

YVQApp *YVWosAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVWosApp(nullptr, workbench);
}

QString YVWosAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Wos");
}

QString YVWosAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

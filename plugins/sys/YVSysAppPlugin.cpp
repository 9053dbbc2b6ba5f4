/*
 * Creates the module's application object without a parent and reports the plugin's key and
 * version.
 */
#include "YVSysAppPlugin.h"

#include "YVSysApp.h"

YVQApp *YVSysAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVSysApp(nullptr, workbench);
}

QString YVSysAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Sys");
}

QString YVSysAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

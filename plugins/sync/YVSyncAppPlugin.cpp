/*
 * Creates the sync application for a workbench, without a parent, and names the plug-in's key and
 * version.
 */
#include "YVSyncAppPlugin.h"

#include "YVSyncApp.h"

YVQApp *YVSyncAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVSyncApp(nullptr, workbench);
}

QString YVSyncAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Sync");
}

QString YVSyncAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

/*
 * Creates a parentless YVFinApp on each call and reports a fixed key and version.
 */
#include "YVFinAppPlugin.h"

#include "YVFinApp.h"

YVQApp *YVFinAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVFinApp(nullptr, workbench);
}

QString YVFinAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Fin");
}

QString YVFinAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

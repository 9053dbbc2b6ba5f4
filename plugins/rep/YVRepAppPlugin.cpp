/*
 * Names the repair plug-in and makes its application object, which has no Qt parent to delete it.
 */
#include "YVRepAppPlugin.h"

#include "YVRepApp.h"

YVQApp *YVRepAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVRepApp(nullptr, workbench);
}

QString YVRepAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Rep");
}

QString YVRepAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

/*
 * Gives the plug-in loader a key, a version and a factory for the voyage application object.
 */
#include "YVVygAppPlugin.h"

#include "YVVygApp.h"

YVQApp *YVVygAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVVygApp(nullptr, workbench);
}

QString YVVygAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Vyg");
}

QString YVVygAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

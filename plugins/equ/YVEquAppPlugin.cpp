/*
 * Plug-in entry that creates the equipment application without a QObject parent and reports its
 * key and version.
 */
#include "YVEquAppPlugin.h"

#include "YVEquApp.h"

YVQApp *YVEquAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVEquApp(nullptr, workbench);
}

QString YVEquAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Equ");
}

QString YVEquAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

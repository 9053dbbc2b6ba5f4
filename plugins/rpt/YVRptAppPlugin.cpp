/*
 * Makes a new application object for the given workbench and reports a fixed key and version.
 */
#include "YVRptAppPlugin.h"

#include "YVRptApp.h"

YVQApp *YVRptAppPlugin::createApp(YVQWorkbench *workbench)
{
    // The application gets no QObject parent here, so nothing in this method ties its lifetime to
    // another object.
    return new YVRptApp(nullptr, workbench);
}

QString YVRptAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Rpt");
}

QString YVRptAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

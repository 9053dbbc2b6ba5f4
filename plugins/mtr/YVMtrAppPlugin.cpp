/*
 * Creates the materials application for a workbench, without a parent object, and reports the
 * plug-in's key and version.
 */
#include "YVMtrAppPlugin.h"

#include "YVMtrApp.h"

YVQApp *YVMtrAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVMtrApp(nullptr, workbench);
}

QString YVMtrAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Mtr");
}

QString YVMtrAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

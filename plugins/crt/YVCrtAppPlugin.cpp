/*
 * Plug-in entry that creates the certificates application object and reports its key and version.
 */
#include "YVCrtAppPlugin.h"

#include "YVCrtApp.h"

YVQApp *YVCrtAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVCrtApp(nullptr, workbench);
}

QString YVCrtAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Crt");
}

QString YVCrtAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

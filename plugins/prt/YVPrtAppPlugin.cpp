/*
 * Creates the part module's application object without a parent and states its key and version.
 */
#include "YVPrtAppPlugin.h"

#include "YVPrtApp.h"

YVQApp *YVPrtAppPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVPrtApp(nullptr, workbench);
}

QString YVPrtAppPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Prt");
}

QString YVPrtAppPlugin::version()
{
    return QStringLiteral("1.0.0");
}

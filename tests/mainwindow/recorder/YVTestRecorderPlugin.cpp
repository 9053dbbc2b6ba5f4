/*
 * Creates an application that carries out no command: externalCall appends each to a list, in call
 * order, and nothing here empties it.
 */
#include "YVTestRecorderPlugin.h"

YVTestRecorderApp::YVTestRecorderApp(QObject *parent, YVQWorkbench *workbench)
    : YVQApp(parent, workbench)
{}

QVariant YVTestRecorderApp::externalCall(const QString &command, const QVariant &arg)
{
    m_calls.append(QVariantMap{{QStringLiteral("command"), command}, {QStringLiteral("arg"), arg}});
    // A valid int variant, unlike an empty QVariant.
    return 0;
}

YVQApp *YVTestRecorderPlugin::createApp(YVQWorkbench *workbench)
{
    // The plugin keeps no pointer to it.
    return new YVTestRecorderApp(nullptr, workbench);
}

QString YVTestRecorderPlugin::key()
{
    return QStringLiteral("Yorvan.TivApp.Wos");
}

QString YVTestRecorderPlugin::version()
{
    return QStringLiteral("1.0.0");
}

/*
 * Answers each external command with false after noting the command and its argument in call
 * order, for a test to read back.
 */
#include "YVPrtTestPeer.h"

YVPrtTestPeerApp::YVPrtTestPeerApp(QObject *parent, YVQWorkbench *workbench)
    : YVQApp(parent, workbench)
{}

QVariant YVPrtTestPeerApp::externalCall(const QString &command, const QVariant &arg)
{
    m_calls.append(QVariant(QVariantList{command, arg}));
    return QVariant(false);
}

YVQApp *YVPrtTestPeerPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVPrtTestPeerApp(nullptr, workbench);
}

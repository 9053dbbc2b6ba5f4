#ifndef YVPRTTESTPEER_H
#define YVPRTTESTPEER_H

#include "YVQApp.h"
#include "YVQAppPlugin.h"

#include <QVariantList>

// A test-only stand-in for a plug-in the spare-parts module hands over to (warehouse or finance,
// by the key it is built with): it records every command it is called with.
class YVPrtTestPeerApp : public YVQApp
{
    Q_OBJECT
    // Each call as a list [command, argument].
    Q_PROPERTY(QVariantList calls READ calls)
public:
    YVPrtTestPeerApp(QObject *parent, YVQWorkbench *workbench);
    QVariant externalCall(const QString &command, const QVariant &arg) override;
    QVariantList calls() const { return m_calls; }

private:
    QVariantList m_calls;
};

class YVPrtTestPeerPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override { return QStringLiteral(YV_PRT_PEER_KEY); }
    QString version() override { return QStringLiteral("1.0.0"); }
};

#endif

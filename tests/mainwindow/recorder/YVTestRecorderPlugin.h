#ifndef YVTESTRECORDERPLUGIN_H
#define YVTESTRECORDERPLUGIN_H

#include "YVQApp.h"
#include "YVQAppPlugin.h"

#include <QObject>
#include <QVariantList>

// A module application that only records the commands it is sent, each as a map
// {"command": ..., "arg": ...}; tests read them through the property "calls".
class YVTestRecorderApp : public YVQApp
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls)
public:
    YVTestRecorderApp(QObject *parent, YVQWorkbench *workbench);
    QVariant externalCall(const QString &command, const QVariant &arg) override;
    QVariantList calls() const { return m_calls; }

private:
    QVariantList m_calls;
};

// Poses as the work-order module (its key is that module's), so that the framework's own windows
// can be seen asking it to open its windows.
class YVTestRecorderPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif

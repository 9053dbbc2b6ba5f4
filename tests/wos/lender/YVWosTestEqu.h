#ifndef YVWOSTESTEQU_H
#define YVWOSTESTEQU_H

#include "YVQAppPlugin.h"
#include "YVQModuleApp.h"
#include "YVQWidget.h"

// A test-only lender under the equipment plug-in's key: it lends panes under the equipment
// plug-in's command names that only record what they were handed.
class WosTestEquPane : public YVQWidget
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key)
public:
    explicit WosTestEquPane(QWidget *parent)
        : YVQWidget(parent)
    {}
    QString key() const { return m_key; }

public slots:
    void changeByKey(QString key) { m_key = key; }

private:
    QString m_key;
};

class WosTestEquApp : public YVQModuleApp
{
    Q_OBJECT
public:
    WosTestEquApp(QObject *parent, YVQWorkbench *workbench);
};

class WosTestEquPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override { return QStringLiteral("Yorvan.TivApp.Equ"); }
    QString version() override { return QStringLiteral("0.0.1"); }
};

#endif

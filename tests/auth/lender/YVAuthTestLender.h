#ifndef YVAUTHTESTLENDER_H
#define YVAUTHTESTLENDER_H

#include "YVQAppPlugin.h"
#include "YVQModuleApp.h"
#include "YVQWidget.h"

// A test-only stand-in for the spare-parts plug-in's department tree: it lends, under the same key
// and commands, a pane that announces the department a test chooses, as the real tree does.
class AuthTestOrgTree : public YVQWidget
{
    Q_OBJECT
public:
    AuthTestOrgTree(QWidget *parent, const QString &caption);
    Q_INVOKABLE QString caption() const { return m_caption; }
    // Announces the department (number, "1" with sub-departments).
    Q_INVOKABLE void choose(const QString &deptNo, const QString &withChildren);

signals:
    void selectedItemChangedSignalAddName(QString deptNo, QString withChildren, QString name, QString rootNo);

private:
    QString m_caption;
};

class AuthTestLenderApp : public YVQModuleApp
{
    Q_OBJECT
public:
    AuthTestLenderApp(QObject *parent, YVQWorkbench *workbench);
};

class AuthTestLenderPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override { return QStringLiteral("Yorvan.TivApp.Prt"); }
    QString version() override { return QStringLiteral("1.0.0"); }
};

#endif

#ifndef YVTESTSAMPLEPLUGIN_H
#define YVTESTSAMPLEPLUGIN_H

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppPlugin.h"

#include <QObject>

class YVQToolBar;

// A module main window with a toolbar of named actions and one unnamed action; it asks for the
// rights of "TEST_SAMPLE" once its actions exist.
class YVTestSampleWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVTestSampleWin(QWidget *parent = nullptr);
    YVQToolBar *toolBar() const { return m_toolBar; }

private:
    YVQToolBar *m_toolBar = nullptr;
};

class YVTestSampleApp : public YVQApp
{
    Q_OBJECT
public:
    YVTestSampleApp(QObject *parent, YVQWorkbench *workbench);
    // "YVQCORE_OpenAppWin" with {"function": "TEST_SAMPLE"} opens the sample window, or brings the
    // open one forward, and answers it; any other command answers 0.
    QVariant externalCall(const QString &command, const QVariant &arg) override;
};

class YVTestSamplePlugin : public QObject, public YVQAppPlugin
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

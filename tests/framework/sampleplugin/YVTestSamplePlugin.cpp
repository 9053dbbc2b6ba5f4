/*
 * Provides a small working module for the framework tests. The plug-in creates the app, the app
 * answers externalCall by finding or building its window, and the window fills its toolbar before
 * it names itself.
 */
#include "YVTestSamplePlugin.h"

#include "YVQAction.h"
#include "YVQToolBar.h"
#include "YVQWorkbench.h"

#include <QVBoxLayout>

#ifndef YV_SAMPLE_VERSION
// The build may define this to make the same source report another version; it must be a string
// literal, since version() wraps it in QStringLiteral.
#define YV_SAMPLE_VERSION "1.0.0"
#endif

YVTestSampleWin::YVTestSampleWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    YVQWidget *pane = new YVQWidget(this);
    QVBoxLayout *layout = new QVBoxLayout(pane);
    m_toolBar = new YVQToolBar(pane);
    layout->addWidget(m_toolBar);
    m_toolBar->addActionByName(QStringLiteral("add"),
                               YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_ADD"), m_toolBar),
                               QStringLiteral("TEST_SAMPLE_LIST_ADD"));
    m_toolBar->addActionByName(QStringLiteral("del"),
                               YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_DEL"), m_toolBar),
                               QStringLiteral("TEST_SAMPLE_LIST_DEL"));
    m_toolBar->addActionByName(QStringLiteral("refresh"),
                               YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_REFRESH"), m_toolBar),
                               QStringLiteral("TEST_SAMPLE_LIST_REFRESH"));
    m_toolBar->addAction(new YVQAction(QStringLiteral("unnamed"), m_toolBar));
    addAppWidget(tr("Sample List"), YVQAppMainWinLeft, pane);
    // Comes last, because the name starts the rights check and the toolbar must be in place by
    // then.
    setMainWinName(QStringLiteral("TEST_SAMPLE"));
}

YVTestSampleApp::YVTestSampleApp(QObject *parent, YVQWorkbench *workbench)
    : YVQApp(parent, workbench)
{}

QVariant YVTestSampleApp::externalCall(const QString &command, const QVariant &arg)
{
    if (command != QLatin1String("YVQCORE_OpenAppWin"))
        return 0;
    // An argument that is no map converts to an empty one, so it ends here with 0 as well.
    if (arg.toMap().value(QStringLiteral("function")).toString() != QLatin1String("TEST_SAMPLE"))
        return 0;
    const QString title = tr("Sample Window");
    // The title is the search key: without setName(title) below, a second call would not find the
    // window and would open another.
    YVQAppWinBase *win = workbench() ? workbench()->findAppWinByName(title) : findWindowByName(title);
    if (!win) {
        YVTestSampleWin *sample = new YVTestSampleWin;
        sample->setName(title);
        addWindow(sample);
        win = sample;
    }
    win->show();
    win->raise();
    return QVariant::fromValue<QObject *>(win);
}

YVQApp *YVTestSamplePlugin::createApp(YVQWorkbench *workbench)
{
    return new YVTestSampleApp(nullptr, workbench);
}

QString YVTestSamplePlugin::key()
{
    return QStringLiteral("Yorvan.TivTest.Sample");
}

QString YVTestSamplePlugin::version()
{
    return QStringLiteral(YV_SAMPLE_VERSION);
}

/*
 * Adds the module's menu and opens its windows, either from a menu entry or from an outside
 * command that names a function. Both routes end in the same slots, which first look for a window
 * that is already open and bring it forward, and build a new one only when there is none. The two
 * main windows are found again by their translated title, the wizard through a guarded pointer.
 */
#include "YVSysApp.h"

#include "YVSysInitCompany.h"
#include "YVSysMainWin.h"
#include "YVSysNavigationMonitorWin.h"

#include "YVQWorkbench.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

YVSysApp::YVSysApp(QObject *parent)
    : YVQApp(parent)
{}

YVSysApp::YVSysApp(QObject *parent, YVQWorkbench *workbench)
    : YVQApp(parent, workbench)
{}

YVSysApp::~YVSysApp() = default;

bool YVSysApp::createMenus(QMenuBar *menuBar)
{
    if (!menuBar)
        return false;
    QMenu *menu = menuBar->addMenu(tr("Sys. Management"));
    m_settingsAction = new QAction(tr("System Settings"), this);
    m_monitorAction = new QAction(tr("Navigation Monitor"), this);
    menu->addAction(m_settingsAction);
    menu->addAction(m_monitorAction);
    connect(m_settingsAction, &QAction::triggered, this, &YVSysApp::openManageWin);
    // The entry opens the same window as the function key "SYS_NavigateMonitor".
    connect(m_monitorAction, &QAction::triggered, this, &YVSysApp::openNavigationMonitorWin);
    return true;
}

QVariant YVSysApp::externalCall(const QString &command, const QVariant &arg)
{
    if (command == QLatin1String("YVQCORE_OpenAppWin")) {
        // An argument that is not a map, or has no "function" entry, gives an empty string, which
        // matches none of the names below.
        const QString function = arg.toMap().value(QStringLiteral("function")).toString();
        if (function == QLatin1String("SYS_Settings"))
            openManageWin();
        else if (function == QLatin1String("SYS_NavigateMonitor"))
            openNavigationMonitorWin();
        else if (function == QLatin1String("SYS_InitCompany"))
            openInitCompanyWin();
    }
    return QVariant(false);
}

YVQAppWinBase *YVSysApp::findOpenWin(const QString &title) const
{
    // Without a workbench the search falls back on the application's own lookup.
    return workbench() ? workbench()->findAppWinByName(title) : findWindowByName(title);
}

void YVSysApp::bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus();
}

void YVSysApp::openManageWin()
{
    const QString title = tr("System Settings");
    if (YVQAppWinBase *open = findOpenWin(title)) {
        bringForward(open);
        return;
    }
    YVSysMainWin *win = new YVSysMainWin(nullptr);
    // The name must be the title searched for above, or the next call would open a second window.
    win->setName(title);
    addWindow(win);
    win->show();
}

void YVSysApp::openNavigationMonitorWin()
{
    const QString title = tr("Navigation Monitor");
    if (YVQAppWinBase *open = findOpenWin(title)) {
        bringForward(open);
        return;
    }
    YVSysNavigationMonitorWin *win = new YVSysNavigationMonitorWin(nullptr);
    win->setName(title);
    addWindow(win);
    win->show();
}

void YVSysApp::openInitCompanyWin()
{
    if (m_initCompany) {
        bringForward(m_initCompany);
        return;
    }
    m_initCompany = new YVSysInitCompany(nullptr);
    m_initCompany->setName(tr("Init Company"));
    m_initCompany->setApp(this);
    // Closing deletes the wizard, which clears m_initCompany, so the next call builds a new one.
    m_initCompany->setAttribute(Qt::WA_DeleteOnClose);
    if (workbench() && workbench()->mainWin())
        YVQWorkbench::showDialogWin(m_initCompany);
    else
        m_initCompany->show(); // no framework main window to be modal over
}

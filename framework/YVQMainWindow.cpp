/*
 * Builds the application's frame: a tabbed area for module windows, the menus, a status bar and an
 * optional tray icon. Windows are sorted by type on arrival, main ones becoming tabs and others
 * modal dialogs. Locking and changing user are only passed on as signals, while exit runs through
 * close() and so through closeEvent(), where an open tab can stop it.
 */
#include "YVQMainWindow.h"

#include "YVQAppWinBase.h"
#include "YVQWorkbench.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QSystemTrayIcon>

YVQMainWindow::YVQMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    m_workspace = new QMdiArea(this);
    m_workspace->setViewMode(QMdiArea::TabbedView);
    m_workspace->setTabsClosable(true);
    setCentralWidget(m_workspace);

    m_systemMenu = menuBar()->addMenu(tr("&System"));
    QAction *lock = m_systemMenu->addAction(tr("Lock System"));
    QAction *change = m_systemMenu->addAction(tr("Change User"));
    m_systemMenu->addSeparator();
    QAction *exit = m_systemMenu->addAction(tr("E&xit"));
    connect(lock, &QAction::triggered, this, &YVQMainWindow::lockSystemSignal);
    // Exit goes to close() rather than quitting directly, so closeEvent() gets its say.
    connect(change, &QAction::triggered, this, &YVQMainWindow::changeUserSignal);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    m_windowsMenu = menuBar()->addMenu(tr("&Windows"));
    m_windowGroup = new QActionGroup(this);
    // Of the checkable actions in the group, one at a time can be checked.
    m_windowGroup->setExclusive(true);

    m_readyLabel = new QLabel(tr("Ready"), this);
    m_userLabel = new QLabel(this);
    statusBar()->addWidget(m_readyLabel, 1);
    // A permanent widget stays visible while a temporary status message covers the ready label.
    statusBar()->addPermanentWidget(m_userLabel);
}

YVQMainWindow::~YVQMainWindow() = default;

QMdiArea *YVQMainWindow::getWorkspace() const
{
    return m_workspace;
}

// Neither path shows the window; that is left to the caller.
void YVQMainWindow::addWindow(YVQAppWinBase *window)
{
    if (!window)
        return;
    if (window->type() == YVQAppWinBase::MainWinType) {
        QMdiSubWindow *sub = m_workspace->addSubWindow(window);
        // Closing the tab deletes the sub-window together with the module window inside it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        return;
    }
    QWidget *over = window->parentWin() ? static_cast<QWidget *>(window->parentWin()) : this;
    // The flags must be passed along: setParent() without them would turn the window into an
    // embedded child. A dialog without a parent window of its own is placed over this one.
    window->setParent(over, window->windowFlags() | Qt::Dialog);
    window->setWindowModality(Qt::WindowModal);
}

// Applies to tabbed windows only. The sub-window is hidden and not closed, so the module window is
// not asked whether it agrees.
void YVQMainWindow::removeWindow(YVQAppWinBase *window)
{
    if (!window || window->type() != YVQAppWinBase::MainWinType)
        return;
    const QList<QMdiSubWindow *> subs = m_workspace->subWindowList();
    for (QMdiSubWindow *sub : subs) {
        if (sub->widget() == window) {
            sub->hide();
            // Deferred deletion lets the window being removed be the one whose code is still
            // running.
            sub->deleteLater();
            return;
        }
    }
}

void YVQMainWindow::addWindowAction(QAction *action)
{
    if (!action)
        return;
    m_windowGroup->addAction(action);
    m_windowsMenu->addAction(action);
}

// Takes the action out of group and menu without deleting it; it stays with its owner.
void YVQMainWindow::delWindowAction(QAction *action)
{
    if (!action)
        return;
    m_windowGroup->removeAction(action);
    m_windowsMenu->removeAction(action);
}

void YVQMainWindow::showTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // Created on the first call, with the icon and title of that moment; later calls just show it
    // again.
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(windowIcon(), this);
        m_tray->setToolTip(windowTitle());
    }
    m_tray->show();
}

void YVQMainWindow::createHelpMenu(QAction *helpAction)
{
    // Repeated calls extend the same menu, and a null action still creates it.
    if (!m_helpMenu)
        m_helpMenu = menuBar()->addMenu(tr("&Help"));
    if (helpAction)
        m_helpMenu->addAction(helpAction);
}

QString YVQMainWindow::language() const
{
    return m_language;
}

void YVQMainWindow::setUserInfoStatusBar()
{
    const YVQWorkbench *wb = YVQWorkbench::instance();
    if (!wb)
        return;
    // All four values go into one arg() call, so a name containing "%1" is not itself replaced.
    // The text is a snapshot and changes only when this is called again.
    m_userLabel->setText(tr("User: %1  Company: %2  Department: %3  Login time: %4")
                             .arg(wb->getAppSession(QStringLiteral("EMPLOYEE_NAME")).toString(),
                                  wb->getAppSession(QStringLiteral("COMPANY_NAME")).toString(),
                                  wb->getAppSession(QStringLiteral("DEPART_NAME")).toString(),
                                  wb->getAppSession(QStringLiteral("LOGIN_TIME")).toString()));
}

void YVQMainWindow::setLanguage(const QString &language)
{
    m_language = language;
}

void YVQMainWindow::closeEvent(QCloseEvent *event)
{
    // A module window with open dialogs or unsaved changes may refuse; that cancels the exit.
    m_workspace->closeAllSubWindows();
    // A closed sub-window may still be listed while its deletion is pending, so visibility tells
    // which ones refused. Those that agreed stay closed even when the exit is cancelled.
    for (QMdiSubWindow *sub : m_workspace->subWindowList()) {
        if (sub->isVisible()) {
            event->ignore();
            return;
        }
    }
    if (m_tray)
        m_tray->hide();
    event->accept();
}

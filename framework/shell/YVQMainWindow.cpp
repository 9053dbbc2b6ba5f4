/*
 * Runs the main window: menus, tool bar, status bar, tray icon, tabbed work area and work station
 * dock.
 */
#include "YVQMainWindow.h"

#include "YVChangePwdWin.h"
#include "YVQAboutBox.h"
#include "YVQAppMainWinBase.h"
#include "YVQAppWinBase.h"
#include "YVQHelpWindow.h"
#include "YVQMainActionManager.h"
#include "YVQMainMenu.h"
#include "YVQMainMenuTree.h"
#include "YVQOnlineSupport.h"
#include "YVQReply.h"
#include "YVQSkin.h"
#include "YVQStartupTrace.h"
#include "YVQWorkStation.h"
#include "YVQWorkbench.h"
#include "YVQWrapMenuBar.h"
#include "YVQWebModule.h"

#include "ConfigStringInfo.h"

#include "YVQDataEngine.h"
#include "YVQDtoRtn.h"
#include "YVQInstallRoot.h"
#include "YVQMessageBox.h"
#include "YVQSignalObject.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Serves as the request's key as well as its service name; menuReply recognises the answer by it.
const char *const kMenuRequest = "YVQMainMenu_GetMenu";
const char *const kLogoutRequest = "YVTIVlogout_Logout";
const char *const kUpdaterProgram = "YorvanUpdate";

// One wait time in milliseconds for the whole program, returned by reference so that the getter
// and the setter below share it.
int &logoutWait()
{
    static int ms = 3000;
    return ms;
}

QIcon image(const char *name)
{
    return QIcon(YVQInstallRoot::filePath(QStringLiteral("res/images/") + QLatin1String(name)));
}

// A window that is not maximised lies where tiling or cascading put it, maybe beyond the visible
// part of the work area (tiled windows keep their smallest size and need more room than there
// is): the area scrolls to it, and what no scrolling reaches, the window's own move does.
void bringIntoView(QMdiArea *area, QMdiSubWindow *window)
{
    if (!window || window->isMaximized() || window->isMinimized() || !window->isVisible())
        return;
    // Gives the new near edge of a span that should fit the view. The far edge is corrected first
    // and the near edge last, so a window larger than the view shows its top left corner. With a
    // view of 0 to 799, a window at 700 to 1099 moves to 400; one at 100 to 1099 would go to -200
    // and is held at 0.
    const auto shift = [](int low, int high, int viewLow, int viewHigh) {
        if (high > viewHigh)
            low -= high - viewHigh;
        return low < viewLow ? viewLow : low;
    };
    const QRect view = area->viewport()->rect();
    QRect frame = window->geometry();
    QScrollBar *horizontal = area->horizontalScrollBar();
    QScrollBar *vertical = area->verticalScrollBar();
    // Raising a scroll bar's value moves the windows the other way, so the wanted shift is added
    // to it: from left edge 700 to 400 the value grows by 300.
    horizontal->setValue(horizontal->value() + frame.left() -
                         shift(frame.left(), frame.right(), view.left(), view.right()));
    vertical->setValue(vertical->value() + frame.top() - shift(frame.top(), frame.bottom(), view.top(), view.bottom()));
    // The scroll bars stop at the ends of their ranges, so the position is read again and only the
    // remainder is made up by moving the window.
    frame = window->geometry();
    const QPoint at(shift(frame.left(), frame.right(), view.left(), view.right()),
                    shift(frame.top(), frame.bottom(), view.top(), view.bottom()));
    if (at != frame.topLeft())
        window->move(at);
}

} // namespace

class YVQMainWindow::Private
{
public:
    // The menu text last received, empty after a failed or unsent request. The menus, the tree and
    // the work station are all filled from it.
    QString menuText;
    QString language;
    // Shown after a log-in once already in this run.
    bool placed = false;
    QLabel *readyLabel = nullptr;
    QLabel *userLabel = nullptr;
    YVQWrapMenuBar *menuBar = nullptr;
    // The three bar menus are null until a menu load has made them, and are deleted and made anew
    // at each load.
    QMenu *systemMenu = nullptr;
    QMenu *windowsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QToolBar *toolBar = nullptr;
    QMdiArea *workspace = nullptr;

    QAction *workStationAct = nullptr;
    QAction *lockAct = nullptr;
    QAction *changeUserAct = nullptr;
    QAction *passwordAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *tileAct = nullptr;
    QAction *cascadeAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *closeAllAct = nullptr;
    QAction *separatorAct = nullptr;
    QAction *helpContentsAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *updateAct = nullptr;
    QAction *onlineSupportAct = nullptr;
    QAction *instanceAct = nullptr;
    QAction *skinDefaultAct = nullptr;
    QAction *skinVistaAct = nullptr;
    QAction *skinBlackAct = nullptr;
    QAction *tbWorkStationAct = nullptr;
    QAction *tbLockAct = nullptr;
    QAction *tbChangeUserAct = nullptr;
    QAction *tbPasswordAct = nullptr;
    QAction *tbExitAct = nullptr;
    QAction *tbIndexAct = nullptr;
    // Holds the entries of the open module windows. It outlives the Windows menu, which is
    // refilled from it after each menu load.
    QActionGroup *windowGroup = nullptr;

    YVQMainWindowWidget *central = nullptr;
    QDockWidget *dock = nullptr;
    YVQWorkStation *workStation = nullptr;
    // A guarded pointer: it turns null when the help window is destroyed, and indexHelp then makes
    // a new one.
    QPointer<YVQHelpWindow> help;
    // The help key file, read at the first use of the help index.
    QMap<QString, QString> helpIndex;
    bool helpIndexRead = false;
    YVQMainMenu *serverMenu = nullptr;
    YVQMainActionManager *actions = nullptr;
    bool actionsRead = false;
    // True only while exitApp runs its close, so that closeEvent leaves out the question.
    bool exitDecided = false;
    // Sends the framework's own requests of the main window through the window base.
    YVQAppWinBase *requests = nullptr;

    // Null where the desktop has no system tray and again after the window has closed, so each use
    // tests it.
    QSystemTrayIcon *tray = nullptr;
    QAction *trayOpenAct = nullptr;
    QAction *trayRefreshAct = nullptr;
    QMenu *trayMenu = nullptr;
};

YVQMainWindow::YVQMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(new Private)
{
    // The tray set-up connects to the work station and reuses menu actions, both of which initUI
    // makes.
    initUI();
    initTray();
}

YVQMainWindow::~YVQMainWindow()
{
    // The children that talk to this window go while its state still exists.
    delete d->central;
    delete d->dock;
    delete d->requests;
    delete d->help.data();
    // The tray icon and the action manager are made without an owner that would delete them, so
    // they must be deleted here.
    delete d->tray;
    delete d->actions;
    delete d;
}

int YVQMainWindow::logoutWaitMs()
{
    return logoutWait();
}

void YVQMainWindow::setLogoutWaitMs(int ms)
{
    // Negative values become 0, with which the log-out gives up waiting as soon as its event loop
    // handles timers.
    logoutWait() = qMax(0, ms);
}

void YVQMainWindow::initUI()
{
    d->menuBar = new YVQWrapMenuBar(this);
    setMenuBar(d->menuBar);
    d->central = new YVQMainWindowWidget(this);
    // Must be set before createActions, which connects the tile, cascade and close actions
    // directly to the work area.
    d->workspace = d->central->mdiArea();
    setCentralWidget(d->central);
    connect(d->workspace, &QMdiArea::subWindowActivated, this, &YVQMainWindow::updateMenus);

    d->dock = new QDockWidget(this);
    d->dock->setObjectName(QStringLiteral("workStationDock"));
    d->dock->setWindowTitle(tr("Work Station"));
    d->dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    d->workStation = new YVQWorkStation(this);
    d->dock->setWidget(d->workStation);
    addDockWidget(Qt::RightDockWidgetArea, d->dock);

    // A window base that is never shown; it lends the main window its request handling, and its
    // replies come back to menuReply.
    d->requests = new YVQAppWinBase(this);
    d->requests->setObjectName(QStringLiteral("YVQMainMenu"));
    d->requests->hide();
    connect(d->requests, &YVQAppWinBase::requestEnd, this, &YVQMainWindow::menuReply);

    createActions();
    createToolBars();
    createStatusBar();
    setWindowTitle(tr("Yorvan Tivora"));
    setWindowIcon(image("sys_icon.png"));
}

void YVQMainWindow::initTray()
{
    // Queued, so that the window is hidden only after the state change event that emits the signal
    // has been dealt with.
    connect(this, &YVQMainWindow::minimizeSignal, this, &QWidget::hide, Qt::QueuedConnection);
    connect(d->workStation, &YVQWorkStation::trayMessageSignal, this, &YVQMainWindow::workStationMessage);
    // Only where the desktop has a system tray; elsewhere notices go to the status bar.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        d->tray = new QSystemTrayIcon(image("sys_icon.png"));
        d->tray->setToolTip(tr("Yorvan Tivora"));
        connect(d->tray, &QSystemTrayIcon::activated, this, &YVQMainWindow::iconIsActived);
    }
    createTrayMenus();
}

void YVQMainWindow::createActions()
{
    auto make = [](const QString &text, const char *icon, const QString &tip, QObject *parent) {
        QAction *a = new QAction(text, parent);
        if (icon)
            a->setIcon(image(icon));
        a->setStatusTip(tip);
        return a;
    };
    // These actions belong to the window rather than to a menu, so they survive when
    // createNewMenus deletes the menus that show them.
    d->workStationAct = make(tr("Work Station"), "workstation.png", tr("work station"), this);
    connect(d->workStationAct, &QAction::triggered, this, &YVQMainWindow::showWorkStation);
    d->lockAct = make(tr("Lock System"), "lock.png", tr("lock system"), this);
    connect(d->lockAct, &QAction::triggered, this, &YVQMainWindow::lockSystem);
    d->changeUserAct = make(tr("Change User"), "change_user.png", tr("change user"), this);
    connect(d->changeUserAct, &QAction::triggered, this, &YVQMainWindow::changeUser);
    d->passwordAct = make(tr("&Password"), "password.png", tr("change password"), this);
    connect(d->passwordAct, &QAction::triggered, this, &YVQMainWindow::editUserInfo);
    d->exitAct = make(tr("E&xit"), "exit.png", tr("Exit the application"), this);
    connect(d->exitAct, &QAction::triggered, this, &QWidget::close);

    d->tileAct = make(tr("Tile Windows"), nullptr, tr("Tile all the windows"), this);
    connect(d->tileAct, &QAction::triggered, d->workspace, &QMdiArea::tileSubWindows);
    d->cascadeAct = make(tr("Cascade Windows"), nullptr, tr("Cascade all the windows"), this);
    connect(d->cascadeAct, &QAction::triggered, d->workspace, &QMdiArea::cascadeSubWindows);
    d->closeAct = make(tr("Cl&ose"), nullptr, tr("Close the active window"), this);
    connect(d->closeAct, &QAction::triggered, d->workspace, &QMdiArea::closeActiveSubWindow);
    d->closeAllAct = make(tr("Close &All"), nullptr, tr("Close all the windows"), this);
    connect(d->closeAllAct, &QAction::triggered, d->workspace, &QMdiArea::closeAllSubWindows);
    // Without a module window there is nothing to arrange or close; updateMenus enables them once
    // one is active.
    for (QAction *a : {d->tileAct, d->cascadeAct, d->closeAct, d->closeAllAct})
        a->setEnabled(false);
    d->separatorAct = new QAction(this);
    d->separatorAct->setSeparator(true);
    d->separatorAct->setVisible(false);

    d->skinDefaultAct = make(tr("Default"), nullptr, tr("Default"), this);
    d->skinDefaultAct->setObjectName(QStringLiteral("skinDefault"));
    connect(d->skinDefaultAct, &QAction::triggered, this, &YVQMainWindow::changeSkin1);
    d->skinVistaAct = make(tr("Vista"), nullptr, tr("Vista"), this);
    d->skinVistaAct->setObjectName(QStringLiteral("skinVista"));
    connect(d->skinVistaAct, &QAction::triggered, this, &YVQMainWindow::changeSkin2);
    d->skinBlackAct = make(tr("Black"), nullptr, tr("Black"), this);
    d->skinBlackAct->setObjectName(QStringLiteral("skinBlack"));
    connect(d->skinBlackAct, &QAction::triggered, this, &YVQMainWindow::changeSkin3);
    for (QAction *a : {d->skinDefaultAct, d->skinVistaAct, d->skinBlackAct})
        a->setEnabled(true);

    d->helpContentsAct =
        make(tr("&Help Contents"), "index.png", tr("Show the application's help info"), this);
    d->helpContentsAct->setObjectName(QStringLiteral("helpContents"));
    d->helpContentsAct->setShortcut(QKeySequence::HelpContents);
    connect(d->helpContentsAct, &QAction::triggered, this, &YVQMainWindow::indexHelp);
    // In no menu, but its key (F1) works anywhere in the window.
    addAction(d->helpContentsAct);
    d->aboutAct = make(tr("&About"), nullptr, tr("Show the application's About box"), this);
    connect(d->aboutAct, &QAction::triggered, this, &YVQMainWindow::about);
    d->instanceAct = make(tr("&Instance"), nullptr, tr("Show the application's instance information"), this);
    connect(d->instanceAct, &QAction::triggered, this, &YVQMainWindow::openInstanceWin);
    d->updateAct = make(tr("&Update"), nullptr, tr("Show the application's update process"), this);
    connect(d->updateAct, &QAction::triggered, this, &YVQMainWindow::update);
    d->onlineSupportAct =
        make(tr("Online &Support"), nullptr, tr("Show the application's online support"), this);
    connect(d->onlineSupportAct, &QAction::triggered, this, &YVQMainWindow::onlineSupport);

    d->windowGroup = new QActionGroup(this);
    // Exclusive, so checking the entry of the active window clears the mark of the one before.
    d->windowGroup->setExclusive(true);
}

void YVQMainWindow::createToolBars()
{
    d->toolBar = new QToolBar(tr("System"), this);
    d->toolBar->setObjectName(QStringLiteral("systemToolBar"));
    d->toolBar->setFloatable(true);
    addToolBar(d->toolBar);
    auto make = [](const QString &text, const char *icon, const QString &tip, QObject *parent) {
        QAction *a = new QAction(image(icon), text, parent);
        a->setStatusTip(tip);
        return a;
    };
    // The tool bar has actions of its own beside those of the menus, and the shortcuts are set
    // here only. The same key on both would be ambiguous to Qt, and neither action would be
    // triggered by it.
    d->tbWorkStationAct = make(tr("Work Station"), "workstation.png", tr("work station"), this);
    d->tbWorkStationAct->setShortcut(QKeySequence(tr("Ctrl+F2")));
    connect(d->tbWorkStationAct, &QAction::triggered, this, &YVQMainWindow::showWorkStation);
    d->tbLockAct = make(tr("Lock System"), "lock.png", tr("lock system"), d->toolBar);
    connect(d->tbLockAct, &QAction::triggered, this, &YVQMainWindow::lockSystem);
    d->tbChangeUserAct = make(tr("Change User"), "change_user.png", tr("change user"), d->toolBar);
    connect(d->tbChangeUserAct, &QAction::triggered, this, &YVQMainWindow::changeUser);
    d->tbPasswordAct = make(tr("&Password"), "password.png", tr("change password"), d->toolBar);
    d->tbPasswordAct->setShortcut(QKeySequence(tr("Ctrl+N")));
    connect(d->tbPasswordAct, &QAction::triggered, this, &YVQMainWindow::editUserInfo);
    d->tbExitAct = make(tr("E&xit"), "exit.png", tr("Exit the application"), d->toolBar);
    d->tbExitAct->setShortcut(QKeySequence(tr("Ctrl+Q")));
    connect(d->tbExitAct, &QAction::triggered, this, &QWidget::close);
    d->tbIndexAct = make(tr("&Index"), "index.png", tr("Show the application's help info"), d->toolBar);
    connect(d->tbIndexAct, &QAction::triggered, this, &YVQMainWindow::indexHelp);

    d->toolBar->addAction(d->tbWorkStationAct);
    d->toolBar->addAction(d->tbLockAct);
    d->toolBar->addAction(d->tbChangeUserAct);
    d->toolBar->addAction(d->tbPasswordAct);
    d->toolBar->addSeparator();
    d->toolBar->addAction(d->tbExitAct);
}

void YVQMainWindow::createStatusBar()
{
    d->readyLabel = new QLabel(tr(" Ready"), this);
    d->userLabel = new QLabel(this);
    d->userLabel->setObjectName(QStringLiteral("userLabel"));
    d->userLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With stretch factors of 100 to 1 the ready text takes nearly all the spare width and the
    // user details stay at the right.
    statusBar()->addWidget(d->readyLabel, 100);
    statusBar()->addWidget(d->userLabel, 1);
}

void YVQMainWindow::createTrayMenus()
{
    // The menu and its actions are made even without a tray icon, because retranslateUi sets the
    // texts of the two tray actions without a test.
    d->trayMenu = new QMenu(this);
    d->trayOpenAct = new QAction(tr("Open Window"), this);
    connect(d->trayOpenAct, &QAction::triggered, this, &YVQMainWindow::showNormal);
    d->trayRefreshAct = new QAction(image("refresh.png"), tr("Refresh Work Station"), this);
    connect(d->trayRefreshAct, &QAction::triggered, d->workStation, &YVQWorkStation::refresh);
    d->trayMenu->addAction(d->workStationAct);
    d->trayMenu->addAction(d->trayRefreshAct);
    d->trayMenu->addAction(d->lockAct);
    d->trayMenu->addAction(d->changeUserAct);
    d->trayMenu->addSeparator();
    d->trayMenu->addAction(d->passwordAct);
    d->trayMenu->addSeparator();
    d->trayMenu->addAction(d->trayOpenAct);
    // The icon does not take over the menu, which remains a child of the window.
    if (d->tray)
        d->tray->setContextMenu(d->trayMenu);
}

void YVQMainWindow::createMenus()
{
    d->systemMenu = menuBar()->addMenu(tr("&System"));
    d->systemMenu->setObjectName(QStringLiteral("systemMenu"));
    d->systemMenu->addAction(d->workStationAct);
    d->systemMenu->addAction(d->lockAct);
    d->systemMenu->addAction(d->changeUserAct);
    d->systemMenu->addSeparator();
    d->systemMenu->addAction(d->passwordAct);
    d->systemMenu->addSeparator();
    d->systemMenu->addAction(d->exitAct);
}

void YVQMainWindow::createNewMenus()
{
    // clear() takes the entries off the bar but does not delete the menus behind them, hence the
    // deletions that follow.
    menuBar()->clear();
    // The menus of the last load go with the bar's entries; the actions stay.
    delete d->systemMenu;
    d->systemMenu = nullptr;
    if (d->windowsMenu) {
        // The window entries are only taken out here; the group keeps them, and createHelpMenu
        // puts them into the new menu.
        for (QAction *a : d->windowGroup->actions())
            d->windowsMenu->removeAction(a);
    }
    delete d->windowsMenu;
    d->windowsMenu = nullptr;
    delete d->helpMenu;
    d->helpMenu = nullptr;
    createMenus();
}

// Appends the Windows and Help menus to the bar, so called after the server's menus are installed
// they stand to the right of them. createNewMenus must run before each further call, since the two
// pointers are overwritten here and the old menus are deleted only there. A null helpAction leaves
// out that entry and its separator.
void YVQMainWindow::createHelpMenu(QAction *helpAction)
{
    // A letter of its own, the same for every user and language: the bar gives the server's
    // menus none that a title holds already.
    d->windowsMenu = menuBar()->addMenu(tr("Win&dows"));
    d->windowsMenu->setObjectName(QStringLiteral("windowsMenu"));
    d->windowsMenu->addAction(d->tileAct);
    d->windowsMenu->addAction(d->cascadeAct);
    d->windowsMenu->addSeparator();
    d->windowsMenu->addAction(d->closeAct);
    d->windowsMenu->addAction(d->closeAllAct);
    d->windowsMenu->addAction(d->separatorAct);
    d->windowsMenu->addSeparator();
    // The windows open now keep their entries across a new menu load.
    for (QAction *a : d->windowGroup->actions())
        d->windowsMenu->addAction(a);

    d->helpMenu = menuBar()->addMenu(tr("&Help"));
    d->helpMenu->setObjectName(QStringLiteral("helpMenu"));
    if (helpAction) {
        d->helpMenu->addAction(helpAction);
        d->helpMenu->addSeparator();
    }
    d->helpMenu->addAction(d->onlineSupportAct);
    d->helpMenu->addAction(d->instanceAct);
    d->helpMenu->addSeparator();
    d->helpMenu->addAction(d->updateAct);
    d->helpMenu->addSeparator();
    d->helpMenu->addAction(d->aboutAct);
}

QString YVQMainWindow::geometryFilePath()
{
    return YVQInstallRoot::filePath(QStringLiteral("data/mainwindow.ini"));
}

void YVQMainWindow::showAfterLogin()
{
    if (d->placed) {
        show();
        return;
    }
    // Also allows closeEvent to save the geometry; a window closed before it was ever placed must
    // not overwrite the stored one.
    d->placed = true;
    const QByteArray geometry =
        QSettings(geometryFilePath(), QSettings::IniFormat).value(QStringLiteral("geometry")).toByteArray();
    // Nothing stored, or bytes that Qt cannot restore, lead on to the maximised window below.
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        show();
        return;
    }
    // The whole screen also where no window manager carries out the maximised state.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void YVQMainWindow::showTray()
{
    if (d->tray)
        d->tray->show();
}

void YVQMainWindow::addWindow(YVQAppWinBase *window)
{
    if (!window)
        return;
    if (window->type() == YVQAppWinBase::MainWinType) {
        QMdiSubWindow *sub = d->workspace->addSubWindow(window);
        // Closing the tab deletes the sub-window and with it the module window it contains.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        return;
    }
    QWidget *over = window->parentWin() ? static_cast<QWidget *>(window->parentWin()) : this;
    // setParent hides the widget even if it was visible, so the window has to be shown after this
    // call. The dialog flag keeps it a window of its own instead of a part of its parent.
    window->setParent(over, window->windowFlags() | Qt::Dialog);
    window->setWindowModality(Qt::WindowModal);
}

void YVQMainWindow::removeWindow(YVQAppWinBase *window)
{
    // A module window that has accepted its close leaves its tab at once.
    if (!window || window->type() != YVQAppWinBase::MainWinType)
        return;
    const QList<QMdiSubWindow *> subs = d->workspace->subWindowList();
    for (QMdiSubWindow *sub : subs) {
        if (sub->widget() != window)
            continue;
        sub->hide();
        // Deletion is left to the event loop, so a window still busy with its own close is not
        // destroyed under the running code.
        sub->deleteLater();
        // The tab used before takes the work area whole again; hidden alone, the closed window
        // would leave the others as small frames.
        const QList<QMdiSubWindow *> history = d->workspace->subWindowList(QMdiArea::ActivationHistoryOrder);
        // The history lists the window activated last at the end, so it is walked backwards. The
        // closing window and hidden ones are passed over.
        for (auto it = history.crbegin(); it != history.crend(); ++it) {
            if (*it != sub && (*it)->isVisible()) {
                d->workspace->setActiveSubWindow(*it);
                (*it)->showMaximized();
                break;
            }
        }
        return;
    }
}

void YVQMainWindow::addWindowAction(QAction *action)
{
    if (!action)
        return;
    if (d->windowsMenu)
        d->windowsMenu->addAction(action);
    // Before the first menu load the group alone records the entry; createHelpMenu adds it to the
    // menu later.
    d->windowGroup->addAction(action);
    action->setCheckable(true);
    // Checked only after it has joined the exclusive group, which then unchecks the window marked
    // before.
    action->setChecked(true);
}

void YVQMainWindow::delWindowAction(QAction *action)
{
    if (!action)
        return;
    if (d->windowsMenu)
        d->windowsMenu->removeAction(action);
    d->windowGroup->removeAction(action);
}

QMdiArea *YVQMainWindow::getWorkspace() const
{
    return d->workspace;
}

void YVQMainWindow::setStatusText(const QString &text)
{
    d->readyLabel->setText(text);
}

QString YVQMainWindow::language() const
{
    return d->language;
}

QString YVQMainWindow::menuText() const
{
    return d->menuText;
}

void YVQMainWindow::setUserInfoStatusBar()
{
    const YVQWorkbench *wb = YVQWorkbench::instance();
    if (!wb)
        return;
    auto value = [wb](const char *key) {
        return wb->getAppSession(QLatin1String(key)).toString();
    };
    const QString login = value("LOGIN_NAME");
    const qsizetype dash = login.indexOf(QLatin1Char('-'));
    // Everything up to the first dash is cut off: "01-lee" has its dash at 2 and gives "lee",
    // "a-b-c" gives "b-c", and a name without a dash stays whole.
    const QString user = dash < 0 ? login : login.mid(dash + 1);
    const QString gap = QStringLiteral("   ");
    d->userLabel->setText(tr("User") + QStringLiteral(": ") + user + gap + tr("Name") + QStringLiteral(": ") +
                          value("EMPLOYEE_NAME") + gap + tr("Company") + QStringLiteral(": ") +
                          value("COMPANY_NAME") + gap + tr("Department") + QStringLiteral(": ") +
                          value("DEPART_NAME") + gap + tr("Login Time") + QStringLiteral(": ") +
                          value("LOGIN_TIME") + gap + tr("Login IP") + QStringLiteral(": ") +
                          value("LOGIN_IP"));
}

void YVQMainWindow::setLanguage(const QString &language)
{
    // The old menus go before the request is sent, so until the answer comes the bar holds the
    // System menu alone. The language is stored because showMenus needs it when the answer
    // arrives.
    createNewMenus();
    d->language = language;
    requestMenu(language);
}

void YVQMainWindow::requestMenu(const QString &language)
{
    const QString key = QLatin1String(kMenuRequest);
    // The server answers with the menu captions of the interface language.
    const QMap<QString, QString> params = {{QStringLiteral("language"), language}};
    if (d->requests->request(key, QStringLiteral("auth"), key, QStringLiteral("menu"), params))
        return;
    if (d->requests->isPending(key))
        return; // the answer to the request still pending builds the menus
    // An installation that maps no menu service: the menus of the framework alone.
    qWarning("YVQMainWindow: %s request could not be sent.", kMenuRequest);
    // The text of an earlier load must go, or showMenus would build the old menus again.
    d->menuText.clear();
    showMenus();
}

void YVQMainWindow::menuReply(const QString &key, YVQReply *reply)
{
    // The answers to all requests sent through the window base arrive here, so other keys are
    // ignored.
    if (key != QLatin1String(kMenuRequest) || !reply)
        return;
    YVQStartupTrace::mark("menu answered");
    // Stays empty on each failing path. After the message the menus are still built, and the user
    // keeps those of the framework.
    QString text;
    if (reply->rtnStatus() == YVQReplySuccess) {
        ConfigStringInfo info;
        if (info.parse(reply->bodyData()))
            text = info.getConfigString();
        else
            YVQMessageBox::warning(this, tr("Yorvan Tivora"), tr("Load menu failed."), QMessageBox::Ok);
    } else {
        qWarning("YVQMainWindow: %s rtnStatus is not successful.", kMenuRequest);
        // The server's own message is preferred; the general one appears only when the reply
        // brings no text.
        if (reply->rtn() && !reply->rtnMessage().isEmpty())
            YVQMessageBox::show(this, reply->rtn());
        else
            YVQMessageBox::warning(this, tr("Yorvan Tivora"), tr("Load menu failed."), QMessageBox::Ok);
    }
    d->menuText = text;
    showMenus();
    YVQStartupTrace::mark("menus built");
}

void YVQMainWindow::showMenus()
{
    // loadMenu emits loadMenuFinished before it returns, so menus that a directly connected
    // listener adds are on the bar when it is wrapped below.
    loadMenu(d->language);
    // The bar takes its rows for all the new menus at once, and the window is laid out with them,
    // before the work station refills: its dock keeps the height it has now.
    d->menuBar->wrap();
    if (isVisible())
        layout()->activate();
    d->workStation->showGroups(d->menuText);
    // Comes last, so that the menus made during the load get their titles in the current
    // translation too.
    retranslateUi();
}

void YVQMainWindow::loadMenu(const QString &language)
{
    // Only "chn" selects the Chinese folder; every other language value, an empty one included,
    // uses the English one.
    const QString folder = language == QLatin1String("chn") ? QStringLiteral("config/menu/chn/")
                                                            : QStringLiteral("config/menu/eng/");
    // The action file is read once, at the first load whose menu names any action.
    if (!d->actions)
        d->actions = new YVQMainActionManager(this);
    if (!d->actionsRead && !YVQMainMenu::actionNames(d->menuText).isEmpty()) {
        // Set before the read, so that a file that cannot be read brings up its warning once and
        // not at each menu load.
        d->actionsRead = true;
        d->actions->readActionFile(YVQInstallRoot::filePath(folder + QStringLiteral("action.xml")));
    }
    // The old menu takes its submenus, and so their bar entries, with it. The shared actions are
    // children of the main window and stay for the next menu.
    delete d->serverMenu;
    d->serverMenu = new YVQMainMenu(d->actions, this);
    d->serverMenu->loadMenu(d->menuText);
    d->serverMenu->installToMenuBar(menuBar());

    // The tree is made at the first load and emptied at later ones. A new tree already has its
    // root item from the constructor, so it needs no reset.
    YVQMainMenuTree *tree = qobject_cast<YVQMainMenuTree *>(d->workStation->navigationWidget());
    if (!tree)
        tree = new YVQMainMenuTree(d->actions, this);
    else
        tree->resetTree();
    tree->loadMenu(d->menuText);
    d->workStation->setNavigationWidget(tree);
    // Put off to the event loop so that the menus come first. For a hidden window showEvent does
    // it instead, and createAds itself acts only once.
    if (isVisible())
        QTimer::singleShot(0, d->central, &YVQMainWindowWidget::createAds);
    emit loadMenuFinished();
}

// Sets each text again through tr(), so that the translation installed now takes effect. The
// window entries and the server's menus are not touched, as their texts do not come from here.
void YVQMainWindow::retranslateUi()
{
    setWindowTitle(tr("Yorvan Tivora"));
    d->dock->setWindowTitle(tr("Work Station"));
    d->readyLabel->setText(tr("Ready"));
    auto set = [](QAction *a, const QString &text, const QString &tip) {
        a->setText(text);
        a->setStatusTip(tip);
    };
    set(d->workStationAct, tr("Work Station"), tr("work station"));
    set(d->lockAct, tr("Lock System"), tr("lock system"));
    set(d->changeUserAct, tr("Change User"), tr("change user"));
    set(d->passwordAct, tr("&Password"), tr("change password"));
    set(d->exitAct, tr("E&xit"), tr("Exit the application"));
    set(d->tileAct, tr("Tile Windows"), tr("Tile all the windows"));
    set(d->cascadeAct, tr("Cascade Windows"), tr("Cascade all the windows"));
    set(d->closeAct, tr("Cl&ose"), tr("Close the active window"));
    set(d->closeAllAct, tr("Close &All"), tr("Close all the windows"));
    set(d->skinDefaultAct, tr("Default"), tr("Default"));
    set(d->skinVistaAct, tr("Vista"), tr("Vista"));
    set(d->skinBlackAct, tr("Black"), tr("Black"));
    set(d->helpContentsAct, tr("&Help Contents"), tr("Show the application's help info"));
    set(d->aboutAct, tr("&About"), tr("Show the application's About box"));
    set(d->updateAct, tr("&Update"), tr("Show the application's update process"));
    set(d->instanceAct, tr("&Instance"), tr("Show the application's instance information"));
    set(d->onlineSupportAct, tr("OnLine &Support"), tr("Show the application's online support"));
    // The menus may not exist yet when no menu load has run.
    if (d->systemMenu)
        d->systemMenu->setTitle(tr("&System"));
    if (d->windowsMenu)
        d->windowsMenu->setTitle(tr("Win&dows"));
    if (d->helpMenu)
        d->helpMenu->setTitle(tr("&Help"));
    d->toolBar->setWindowTitle(tr("System"));
    set(d->tbWorkStationAct, tr("Work Station"), tr("work station"));
    set(d->tbLockAct, tr("Lock System"), tr("lock system"));
    set(d->tbChangeUserAct, tr("Change User"), tr("change user"));
    set(d->tbPasswordAct, tr("&Password"), tr("change password"));
    set(d->tbExitAct, tr("E&xit"), tr("Exit the application"));
    set(d->tbIndexAct, tr("&Index"), tr("Show the application's help info"));
    if (d->tray)
        d->tray->setToolTip(tr("Yorvan Tivora"));
    d->trayOpenAct->setText(tr("Open Window"));
    d->trayRefreshAct->setText(tr("Refresh Work Station"));
}

void YVQMainWindow::updateMenus(QMdiSubWindow *subWindow)
{
    // The work area reports null when no sub-window is active any more; the window actions are
    // then disabled again.
    YVQAppWinBase *window = subWindow ? qobject_cast<YVQAppWinBase *>(subWindow->widget()) : nullptr;
    const bool has = window != nullptr;
    for (QAction *a : {d->tileAct, d->cascadeAct, d->closeAct, d->closeAllAct})
        a->setEnabled(has);
    d->separatorAct->setVisible(has);
    if (window && window->type() == YVQAppWinBase::MainWinType) {
        if (YVQAppMainWinBase *main = qobject_cast<YVQAppMainWinBase *>(window))
            main->winAction()->setChecked(true);
    }
}

void YVQMainWindow::showWorkStation()
{
    // isHidden() rather than isVisible(): while the main window itself is hidden, the dock is not
    // visible although nobody has closed it.
    if (!d->dock->isHidden()) {
        removeDockWidget(d->dock);
    } else {
        addDockWidget(Qt::RightDockWidgetArea, d->dock);
        // Removing the dock has hidden it, and adding it back to the layout does not show it
        // again.
        d->dock->show();
    }
}

void YVQMainWindow::editUserInfo()
{
    YVChangePwdWin *win = new YVChangePwdWin;
    win->setName(tr("Change User Password"));
    win->showCentered();
}

void YVQMainWindow::lockSystem()
{
    // The window only announces the wish, as it does for changing the user and for the time-out;
    // the work is done by whoever is connected to the signal.
    emit lockSystemSignal();
}

void YVQMainWindow::changeUser()
{
    emit changeUserSignal();
}

void YVQMainWindow::timedOut()
{
    emit timedOutSignal();
}

void YVQMainWindow::openInstanceWin()
{
    // Asked for by the user: an installation without the program says so rather than nothing.
    if (!QFileInfo(YVQWorkbench::instanceProgram()).isExecutable())
        YVQMessageBox::information(this, tr("Instance"),
                                   tr("The instance program is not installed, so there is nothing to show."),
                                   QMessageBox::Ok);
    emit instanceOpenSignal();
}

void YVQMainWindow::workStationMessage(const QString &title, const QString &message)
{
    // The tray icon must exist and be shown for a notice to appear there. Either way the message
    // stands for 10000 ms, that is ten seconds.
    if (d->tray && d->tray->isVisible())
        d->tray->showMessage(title, message, QSystemTrayIcon::Information, 10000);
    else
        statusBar()->showMessage(title + QStringLiteral(": ") + message, 10000);
}

void YVQMainWindow::changeEvent(QEvent *event)
{
    // Minimised, the window goes to the tray; without a tray it stays an ordinary minimised
    // window, which the desktop can bring back.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && d->tray && d->tray->isVisible()) {
        // The connection made in initTray is queued, so the hiding follows once this event is
        // finished.
        emit minimizeSignal();
        event->ignore();
        return;
    }
    QMainWindow::changeEvent(event);
}

void YVQMainWindow::showEvent(QShowEvent *event)
{
    // The advertisement strip starts the web engine, which holds the program for most of a second:
    // it comes after the menus, so that a log-in shows a usable window first.
    if (d->serverMenu)
        d->central->createAds();
    QMainWindow::showEvent(event);
}

void YVQMainWindow::iconIsActived(QSystemTrayIcon::ActivationReason reason)
{
    // Other reasons are left alone; the request for the context menu, for one, is served by the
    // menu set on the icon.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void YVQMainWindow::showNormal()
{
    // Out of the tray the window is hidden and still minimised: shown as it was, it would map
    // minimised again. It comes back maximised, in front and active (a window shown again is not
    // given the focus by every desktop).
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
    QApplication::setActiveWindow(this);
}

bool YVQMainWindow::createIndexMap()
{
    return YVQHelpWindow::readIndex(
        QDir(YVQHelpWindow::documentationFolder()).filePath(QStringLiteral("yvtiv_key.xml")), &d->helpIndex);
}

void YVQMainWindow::indexHelp()
{
    if (!d->helpIndexRead) {
        // Set before the read, so a missing key file is not looked for at each press of F1; every
        // key then leads to index.html.
        d->helpIndexRead = true;
        createIndexMap();
    }
    // The help page follows the current module window's name. With no window open the key is
    // "index", and a key the file does not list falls back to index.html.
    QString key = QStringLiteral("index");
    if (QMdiSubWindow *sub = d->workspace->currentSubWindow()) {
        if (YVQAppWinBase *window = qobject_cast<YVQAppWinBase *>(sub->widget()))
            key = window->name();
    }
    const QString page = d->helpIndex.value(key, QStringLiteral("index.html"));
    if (!d->help)
        d->help = new YVQHelpWindow(this);
    d->help->showPage(page);
}

void YVQMainWindow::about()
{
    YVQAboutBox::showAbout(nullptr);
}

void YVQMainWindow::changeSkin1()
{
    changeSkin(QStringLiteral("default"));
}

void YVQMainWindow::changeSkin2()
{
    changeSkin(QStringLiteral("Vista"));
}

void YVQMainWindow::changeSkin3()
{
    changeSkin(QStringLiteral("black"));
}

void YVQMainWindow::changeSkin(const QString &name)
{
    YVQSkin::apply(name);
}

void YVQMainWindow::refreshWorkStation(const QString &appKey, const QString &key)
{
    d->workStation->refreshOf(appKey, key);
}

void YVQMainWindow::onlineSupport()
{
    if (YVQOnlineSupport::open(this) == YVQOnlineSupport::NoFile)
        YVQMessageBox::information(this, tr("Online Support"),
                                   tr("No online support is set up for this installation."), QMessageBox::Ok);
}

void YVQMainWindow::update()
{
    // Within this class a plain update() call means this question and not QWidget's repaint.
    const int answer = YVQMessageBox::question(
        this, tr("Confirm"), tr("Please close the program before updating, are you sure to exit now?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    // close() passes through closeEvent with its own question and the check of the module windows.
    // If any of them refuses, the program stays open and the updater must not start.
    if (!close())
        return;
    const QString program = QDir(YVQWorkbench::programFolder()).filePath(QLatin1String(kUpdaterProgram));
    // Started detached, so that the updater lives on when this program ends.
    if (!QProcess::startDetached(program, QStringList()))
        qWarning("YVQMainWindow: the updater %s could not be started.", qUtf8Printable(program));
}

bool YVQMainWindow::exitApp()
{
    d->exitDecided = true;
    const bool closed = close();
    // Reset because a module window may have refused: the main window is then still open, and the
    // next close by the user has to ask again.
    d->exitDecided = false;
    return closed;
}

bool YVQMainWindow::closeAllWindows()
{
    // Every module window is asked in turn, shown or not: behind the lock screen the main window
    // and all its windows are hidden, yet may hold unsaved input. A window with open dialogs or
    // unsaved changes may refuse; the first refusal stops here and the rest stay open.
    const QList<QMdiSubWindow *> subs = d->workspace->subWindowList();
    for (QMdiSubWindow *sub : subs) {
        if (!sub->close())
            return false;
    }
    return true;
}

void YVQMainWindow::closeEvent(QCloseEvent *event)
{
    if (!d->exitDecided) {
        const int answer = YVQMessageBox::warning(this, tr("Yorvan Tivora"), tr("Do you want to exit?"),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    if (!closeAllWindows()) {
        event->ignore();
        return;
    }
    // Reached only when no window has refused, so a cancelled exit writes nothing.
    if (d->placed) {
        QSettings settings(geometryFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("geometry"), saveGeometry());
    }
    emit mainWinClosed(this);
    event->accept();
    // Comes after the window has accepted its close, because this call may hold the exit in a
    // local event loop for up to the log-out wait.
    sendLogout();
    delete d->tray;
    // The destructor deletes the pointer again, which does no harm once it is null.
    d->tray = nullptr;
}

void YVQMainWindow::logOut()
{
    // Requests still pending for this user are released and the lists emptied before the session
    // is ended, as the window itself stays for the next log-in.
    d->requests->releasePending();
    d->workStation->clearLists();
    sendLogout();
}

void YVQMainWindow::sendLogout()
{
    const YVQWorkbench *wb = YVQWorkbench::instance();
    const QString url =
        wb ? wb->getRequestUrl(QStringLiteral("auth"), QLatin1String(kLogoutRequest)) : QString();
    // Without a workbench or an address for the log-out service there is nothing to send and no
    // wait.
    if (url.isEmpty())
        return;
    // The server ends the session when the log-out arrives; the exit waits for it a little while,
    // so that the request is not cut off with the program, but never longer than that.
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    QEventLoop loop;
    // Connected before the request goes out, so that the loop is ready for the reply. Whichever
    // comes first, the reply or the timer below, ends the wait.
    connect(object, &YVQSignalObject::notify, &loop, &QEventLoop::quit);
    if (engine->send(object, url, QString(), QMap<QString, QString>())) {
        QTimer::singleShot(logoutWait(), &loop, &QEventLoop::quit);
        // Clicks and keys are held back during the wait, so the user cannot start anything in a
        // window that is about to go.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        qDebug("YVQMainWindow: %s request %s.", kLogoutRequest,
               object->getReplyStatus() == YVQSignalObject::StatusSuccess ? "got reply"
                                                                          : "ended without reply");
    }
    // Reached whether or not the request could be sent, so the object is given back on both paths.
    engine->releaseSignalObject(object);
}

// --- central widget ---------------------------------------------------------------------------

YVQMainWindowWidget::YVQMainWindowWidget(QWidget *parent)
    : YVQWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_mdiArea = new QMdiArea(this);
    m_layout->addWidget(m_mdiArea);
    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    m_mdiArea->setTabPosition(QTabWidget::North);
    m_mdiArea->setTabShape(QTabWidget::Triangular);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setTabsClosable(true);
    // A window chosen (from the tabs, the Windows menu) after the windows were arranged comes
    // into view once the area has made it active.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        // The pointer is guarded because the window may be gone when the timer fires, and it is
        // compared again because another window may have become active by then.
        QTimer::singleShot(0, this, [this, chosen = QPointer<QMdiSubWindow>(window)] {
            if (chosen && chosen == m_mdiArea->activeSubWindow())
                bringIntoView(m_mdiArea, chosen);
        });
    });
    // Qt makes the tab bar as a child of the area when it switches to the tabbed view, so the
    // search must follow setViewMode. Later uses allow for its being null.
    m_tabBar = m_mdiArea->findChild<QTabBar *>();
    if (m_tabBar) {
        m_tabBar->setTabsClosable(true);
        m_tabBar->installEventFilter(this);
        // The work area closes the tab's window itself; the filter only adds the double-click.
    }
    // Every window the area takes comes as a child of its viewport.
    m_mdiArea->viewport()->installEventFilter(this);
    // Queued, so that the tabs are corrected after the area has finished its own handling of the
    // activation.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &YVQMainWindowWidget::showTitlesWhole,
            Qt::QueuedConnection);
}

void YVQMainWindowWidget::showTitlesWhole()
{
    if (!m_tabBar)
        return;
    // The tab as the area wrote it (an "&" taken for a mnemonic) is written again with the "&"
    // doubled: a title is no mnemonic.
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList()) {
        // Told of its title's changes (installing again keeps one filter).
        sub->installEventFilter(this);
        // Rebuilds the text the area has put into the tab, in which "[*]" becomes a star for a
        // modified window and vanishes otherwise. For a modified "R&D[*]" that is "R&D*", which is
        // replaced by "R&&D*".
        QString written = sub->windowTitle();
        written.replace(QStringLiteral("[*]"), sub->isWindowModified() ? QStringLiteral("*") : QString());
        if (!written.contains(QLatin1Char('&')))
            continue;
        const QString whole = QString(written).replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (int i = 0; i < m_tabBar->count(); ++i) {
            // A tab already corrected no longer equals the plain text, so repeated calls do not
            // double the "&" again.
            if (m_tabBar->tabText(i) == written)
                m_tabBar->setTabText(i, whole);
        }
    }
}

QMdiArea *YVQMainWindowWidget::mdiArea() const
{
    return m_mdiArea;
}

void YVQMainWindowWidget::createAds()
{
    if (m_adsTried)
        return;
    // Marks the attempt, not its success: with no strip available the later show events do not try
    // again.
    m_adsTried = true;
    m_ads = YVQWebModule::createAds(this);
    // Position 0 puts the strip above the work area, which the constructor added first.
    if (m_ads)
        m_layout->insertWidget(0, m_ads);
}

QWidget *YVQMainWindowWidget::ads() const
{
    return m_ads;
}

void YVQMainWindowWidget::closeIndexSubWindow(int index)
{
    if (index < 0 || !m_tabBar)
        return;
    // Choosing the tab makes its window the active one, which is the window the next call closes.
    m_tabBar->setCurrentIndex(index);
    m_mdiArea->closeActiveSubWindow();
}

bool YVQMainWindowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabBar && event->type() == QEvent::MouseButtonDblClick) {
        // The first click of the double-click has already chosen the tab, so the active window is
        // the one meant.
        m_mdiArea->closeActiveSubWindow();
        return true;
    }
    // The area writes a window's title into its tab as it comes and at each change, taking an "&"
    // for a mnemonic; the tab is written again after it.
    const QEvent::Type type = event->type();
    // A window comes as a child still being made: it is looked at from the event loop.
    if (watched == m_mdiArea->viewport() && type == QEvent::ChildAdded) {
        QMetaObject::invokeMethod(this, &YVQMainWindowWidget::showTitlesWhole, Qt::QueuedConnection);
    } else if ((type == QEvent::WindowTitleChange || type == QEvent::ModifiedChange) &&
               qobject_cast<QMdiSubWindow *>(watched)) {
        QMetaObject::invokeMethod(this, &YVQMainWindowWidget::showTitlesWhole, Qt::QueuedConnection);
    }
    // Apart from the double-click the events are only watched and go on to their receivers as the
    // base class decides.
    return YVQWidget::eventFilter(watched, event);
}

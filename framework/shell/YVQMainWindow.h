#ifndef YVQMAINWINDOW_H
#define YVQMAINWINDOW_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QToolBar;
class QVBoxLayout;
class YVQAppWinBase;
class YVQHelpWindow;
class YVQMainActionManager;
class YVQMainMenu;
class YVQReply;
class YVQWorkStation;

// The one top-level window after login. Module main windows open as tabs of its work area,
// dialogs as window-modal windows over their parent window; the work station is docked beside
// the work area; the menu bar holds "&System", the menus the server grants the user, "Win&dows"
// and "&Help". It owns the exit (confirmation, module windows closed, log-out) and the update.
//
// The user's menu is asked for after every login in the normal mode (setLanguage); the request
// goes through a window base, so an expired session leads to the re-login prompt and a failure
// is reported like any other.
class YVQTCORE_EXPORT YVQMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit YVQMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQMainWindow() override;

    void showTray();
    // Shows the window after a log-in: maximised on the installation's first start, else where
    // and as large as it was when the program last ended; later log-ins of the same run leave it
    // as the user left it.
    void showAfterLogin();
    // Where the window's last geometry is kept: <root>/data/mainwindow.ini.
    static QString geometryFilePath();
    // A module main window (type 0) becomes a tab of the work area; a sub-window becomes a
    // window-modal dialog over its parent window.
    void addWindow(YVQAppWinBase *window);
    void removeWindow(YVQAppWinBase *window);
    void addWindowAction(QAction *action);
    void delWindowAction(QAction *action);
    // Appends "Win&dows" and "&Help" to the menu bar (the help action first, when there is one).
    void createHelpMenu(QAction *helpAction);
    QMdiArea *getWorkspace() const;
    void setStatusText(const QString &text);
    // Closes like the exit, without asking again: the user has already chosen to leave (declined
    // to log in again, or closed the lock screen). Module windows may still refuse.
    bool exitApp();
    // Asks every module window, whether shown or not, to close; false at the first refusal.
    bool closeAllWindows();
    QString language() const;
    // The work station's lists of the application asked for again: whole, or the record of the key
    // alone where a list reads one record.
    void refreshWorkStation(const QString &appKey, const QString &key = QString());
    // Ends the user's session before another logs in: what was asked for him and not answered yet
    // goes nowhere, the work station empties its lists, and the server is sent the log-out (waited
    // for as at the exit).
    void logOut();
    // The user's menu text of the last menu answer.
    QString menuText() const;

    // How long the log-out request may hold up the exit.
    static int logoutWaitMs();
    static void setLogoutWaitMs(int ms);

public slots:
    void setUserInfoStatusBar();
    void setLanguage(const QString &language);

signals:
    void mainWinClosed(QWidget *window);
    void lockSystemSignal();
    void changeUserSignal();
    void timedOutSignal();
    void loadMenuFinished();
    void instanceOpenSignal();
    void minimizeSignal();

private slots:
    void editUserInfo();
    void indexHelp();
    void about();
    void update();
    void onlineSupport();
    void openInstanceWin();
    void updateMenus(QMdiSubWindow *subWindow);
    void lockSystem();
    void changeUser();
    void timedOut();
    void showWorkStation();
    void changeSkin1();
    void changeSkin2();
    void changeSkin3();
    void menuReply(const QString &key, YVQReply *reply);
    void createNewMenus();
    void iconIsActived(QSystemTrayIcon::ActivationReason reason);
    void showNormal();
    void workStationMessage(const QString &title, const QString &message);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initUI();
    void initTray();
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createTrayMenus();
    void loadMenu(const QString &language);
    // A menu answer (or none to wait for): the menus, the work station's groups, the texts.
    void showMenus();
    void requestMenu(const QString &language);
    void retranslateUi();
    void changeSkin(const QString &name);
    bool createIndexMap();
    void sendLogout();

    class Private;
    Private *d;
};

// The central widget of the main window: the advertisement strip above the work area, whose
// module windows show as closable tabs; a double-click on the tab bar closes the active one.
class YVQMainWindowWidget : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQMainWindowWidget(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const;
    // Made when the window is first shown, so that a window never shown starts no web view.
    void createAds();
    // The advertisement strip (a YVTIVAds of the web library), null before createAds() or when the
    // web library could not be loaded.
    QWidget *ads() const;

public slots:
    void closeIndexSubWindow(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTitlesWhole();

    QMdiArea *m_mdiArea = nullptr;
    QTabBar *m_tabBar = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_ads = nullptr;
    bool m_adsTried = false;
};

#endif

#ifndef YVQWORKBENCH_H
#define YVQWORKBENCH_H

#include "YVQSession.h"
#include "yvqtcore_global.h"
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class QAction;
class YVQApp;
class YVQAppWinBase;
class YVQMainWindow;
class YVQSignalObject;
class YVLoginWin;

// The one object that holds the running client together: start-up, the loaded module
// applications, the request mapping, the application session, the ship of the installation, and
// the switching between login window and main window on login, lock, change of user, session
// time-out and exit.
class YVQTCORE_EXPORT YVQWorkbench : public YVQSession
{
    Q_OBJECT
public:
    // Full start-up: splash, request mapping, main window, plug-ins, login window (shown after the
    // start-up pause). Returns when the login window is on screen. Called once per process.
    static YVQWorkbench *init(QObject *parent, QAction *helpAction);
    // Reduced start-up: only the workbench and a login window (no mapping, main window or plug-ins).
    static YVQWorkbench *init(QObject *parent);
    static YVQWorkbench *instance();
    // Deleted with its parent (the application object); the main window and the applications go with
    // it. Delete it before the application object's own destructor runs, while widgets may still go.
    ~YVQWorkbench() override;

    static void showDialogWin(YVQAppWinBase *window);

    // The folder of the programs: <installation root>/bin.
    static QString programFolder();
    // Where the instance program is looked for.
    static QString instanceProgram();

    YVLoginWin *loginWin() const;
    // The applications in load order.
    QList<YVQApp *> apps() const;

public slots:
    void notifyAppStarted(YVQApp *app) override;
    void notifyAppClosed(YVQApp *app) override;
    void notifyAppWinOpened(YVQAppWinBase *window) override;
    void notifyAppWinClosed(YVQAppWinBase *window) override;
    void notifyLocked();
    void notifyLogin();
    void notifyChangeUser();
    void notifyUnlocked();
    void notifyExitApp();
    // A plug-in changed records its work-station lists show (work orders, applications ...): the
    // lists of that application are asked for again.
    void notifyRecordsChanged(const QString &appKey) override;
    void notifyRecordChanged(const QString &appKey, const QString &key) override;
    // A request met an expired server session: it is marked for re-sending and, unless a
    // re-login is already under way, the user is asked to log in again.
    void timedOut(YVQSignalObject *object) override;
    // Something that reaches the server outside the windows' requests (a web page) met an
    // expired session: unless a re-login is already under way, the user is asked to log in again.
    void sessionExpired() override;
    void setLanguage(const QString &language);
    void createHelpMenu();
    // Starts the instance program when it is installed and not already running.
    void instanceOpen();

    YVQMainWindow *mainWin() const;
    YVQApp *findAppByKey(const QString &key) const override;
    YVQAppWinBase *findAppWinByName(const QString &name) const;
    QString getRequestUrl(const QString &group, const QString &service) const override;

    QString getShipNo() const override;
    QString getShipName() const override;
    bool getIsShip() const override;
    void setShipNo(const QString &shipNo, bool isShip) override;
    void setShipName(const QString &shipName) override;

    void setAppSession(const QString &key, const QVariant &value);
    QVariant getAppSession(const QString &key) const override;

private:
    YVQWorkbench(QObject *parent, QAction *helpAction);

    bool loadRequestMapping();
    bool loadApps();
    void readInstanceSettings();
    void connectLoginWin(bool withWorkbenchLanguage);
    void showSplash();
    void pause();
    // The splash gives way to the login window, shown centred.
    void showLoginWin();

    static YVQWorkbench *m_pWorkbench;

    class Private;
    Private *d;
};

#endif

#ifndef YVSYSAPP_H
#define YVSYSAPP_H

#include "YVQApp.h"
#include "yvtivsys_global.h"

#include <QPointer>

class QAction;
class YVSysInitCompany;

// The application object of the system-settings module. It adds the module's menu and opens
// its three top-level windows, each once: the settings main window ("SYS_Settings"), the
// navigation monitor ("SYS_NavigateMonitor") and the company initialisation wizard
// ("SYS_InitCompany"), on "YVQCORE_OpenAppWin" or from its own menu.
class YVTIVSYS_EXPORT YVSysApp : public YVQApp
{
    Q_OBJECT
public:
    explicit YVSysApp(QObject *parent);
    YVSysApp(QObject *parent, YVQWorkbench *workbench);
    ~YVSysApp() override;

    // False for a null menu bar.
    bool createMenus(QMenuBar *menuBar) override;
    // Always a variant holding false; no caller reads it.
    QVariant externalCall(const QString &command, const QVariant &arg) override;

private slots:
    void openManageWin();
    void openNavigationMonitorWin();
    void openInitCompanyWin();

private:
    YVQAppWinBase *findOpenWin(const QString &title) const;
    static void bringForward(QWidget *window);

    QAction *m_settingsAction = nullptr;
    QAction *m_monitorAction = nullptr;
    // The wizard is not a registered main window, so it is remembered here to keep it single.
    QPointer<YVSysInitCompany> m_initCompany;
};

#endif

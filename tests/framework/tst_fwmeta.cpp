// The framework's classes as other code reaches them: by the names of their signals and slots. The
// workbench, the main window, the login window and the window base carry what their peers connect
// to (the lock, change of user, instance, language and session time-out wiring), and the kit's
// bases carry once the names every list, tree, detail pane and picker shares. Each class is met as
// the users-and-rights plug-in's windows make it, derives from its base, carries every listed
// signal and slot under its normalised signature, and a string connection by each succeeds.
#include "YVTestEnv.h"
#include "YVTestMetaScan.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQMainWindow.h"
#include "YVQDialogSeam.h"
#include "YVQWorkbench.h"

#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestMeta;
using namespace YVTestPanes;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVQWorkbench",
         "YVQSession",
         {},
         {"notifyAppStarted(YVQApp*)", "notifyAppClosed(YVQApp*)", "notifyAppWinOpened(YVQAppWinBase*)",
          "notifyAppWinClosed(YVQAppWinBase*)", "notifyLocked()", "notifyLogin()", "notifyChangeUser()",
          "notifyUnlocked()", "notifyExitApp()", "timedOut(YVQSignalObject*)", "setLanguage(QString)",
          "createHelpMenu()", "instanceOpen()", "mainWin()", "findAppByKey(QString)", "findAppWinByName(QString)",
          "getRequestUrl(QString,QString)", "getShipNo()", "getShipName()", "getIsShip()",
          "setShipNo(QString,bool)", "setShipName(QString)", "setAppSession(QString,QVariant)",
          "getAppSession(QString)"}},
        {"YVQAppWinBase",
         "YVQWidget",
         {"winDestroyed(YVQAppWinBase*)", "requestEnd(QString,YVQReply*)", "timedOutSignal(YVQSignalObject*)"},
         {"delChildWin(YVQAppWinBase*)", "deRequestFinished(YVQSignalObject*)",
          "deRequestDownloadFinished(YVQSignalObject*)"}},
        {"YVQMainWindow",
         "QMainWindow",
         {"mainWinClosed(QWidget*)", "lockSystemSignal()", "changeUserSignal()", "timedOutSignal()",
          "loadMenuFinished()", "instanceOpenSignal()", "minimizeSignal()"},
         {"setUserInfoStatusBar()", "setLanguage(QString)", "editUserInfo()", "indexHelp()", "about()", "update()",
          "onlineSupport()", "openInstanceWin()", "updateMenus(QMdiSubWindow*)", "lockSystem()", "changeUser()",
          "timedOut()", "showWorkStation()", "changeSkin1()", "changeSkin2()", "changeSkin3()",
          "reply(YVQSignalObject*)", "createNewMenus()", "iconIsActived(QSystemTrayIcon::ActivationReason)",
          "showNormal()", "workStationMessage(QString,QString)"}},
        {"YVQMainWindowWidget", "YVQWidget", {}, {"closeIndexSubWindow(int)"}},
        {"YVLoginWin",
         "YVQAppMainWin",
         {"loginSuccess()", "unlockSuccess()", "exitApp()", "receivedUserInfo()", "showLanguageSignal(QString)"},
         {}},
        {"YVQDataListView",
         "YVQWidget",
         {},
         {"refresh()", "getModifyKey(QString,int)", "itemClicked(QModelIndex,QModelIndex)"}},
        {"YVQRecordListPane",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "getModifyKey(QString,int)", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVQRecordDetailPane", "YVQWidget", {}, {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVQPickerWin",
         "YVQAppSubWin",
         {},
         {"refresh()", "reply(QString,YVQReply*)", "saveInfo()", "itemClicked(QModelIndex,QModelIndex)"}},
    };
}

// The menu's answer comes as every answer does: its request's name with the reply.
const Mended kMended = {
    {QStringLiteral("YVQMainWindow::reply(YVQSignalObject*)"), QStringLiteral("menuReply(QString,YVQReply*)")},
};

} // namespace

class TstFwMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();

private:
    YVTestEnv m_env{yvTestPath(YV_AUTH_PLUGIN), QStringLiteral("Yorvan.TivApp.Auth")};
    Scan m_scan{{QStringLiteral("YVQ"), QStringLiteral("YVLogin")}};
};

void TstFwMeta::initTestCase()
{
    YVQDialogSeam::reset();
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    m_scan.collect(YVQWorkbench::instance());
    m_scan.collectTree(YVQWorkbench::instance()->mainWin());
    // A list, a detail pane and a picker: the users of the company and the employee picker of a new
    // user.
    m_env.open(QStringLiteral("AUTH_UserInfo"));
    YVQAppWinBase *users = m_env.window(QStringLiteral("User Management"));
    QVERIFY(users);
    QObject *list = find(users, "YVAuthUserList");
    QVERIFY(QMetaObject::invokeMethod(list, "changeByKey", Q_ARG(QString, QStringLiteral("1")),
                                      Q_ARG(QString, QStringLiteral("1")), Q_ARG(QString, QString()),
                                      Q_ARG(QString, QStringLiteral("1"))));
    const int before = users->childWins().size();
    QVERIFY(QMetaObject::invokeMethod(list, "openAddWin"));
    QTRY_VERIFY_WITH_TIMEOUT(users->childWins().size() > before, YVTestWaitMs);
    QVERIFY(QMetaObject::invokeMethod(users->childWins().last(), "selectEmployeeWin"));
    m_scan.collectTopLevel();
}

void TstFwMeta::cleanupTestCase()
{
    m_env.closeWithChildren({QStringLiteral("User Management")});
    m_env.stop();
}

void TstFwMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    addClassRows(classCases());
}

void TstFwMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const QString fault = YVTestMeta::fault(m_scan, classCases().at(index), kMended);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TstFwMeta)
#include "tst_fwmeta.moc"

// The workbench after a full start-up from a temporary installation tree with the sample plug-ins.
#include "YVTestWait.h"
#include "fwtestutil.h"

#include "YVLoginWin.h"
#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQMainWindow.h"
#include "YVQTimings.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVTestHttpServer.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include "YVTestPath.h"

namespace {

// Starts one workbench from a temporary installation tree and drives it from plug-in loading
// through login, lock, session expiry and change of user. The slots share this one instance and
// run in the order declared, so what one leaves behind, such as a finished login, is where the
// next begins. A local HTTP server answers the requests, and a script answers the message boxes.
// Log texts are collected in this list from before the start-up, so later slots can still check
// what was logged while the plug-ins were loaded.
QList<QByteArray> &messages()
{
    static QList<QByteArray> list;
    return list;
}

// Holds the handler that was active before the recorder, both to pass messages on and to put it
// back at the end.
QtMessageHandler previousHandler = nullptr;

// Records first and then forwards, so the messages still appear in the test output.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages().append(text.toUtf8());
    if (previousHandler)
        previousHandler(type, context, text);
}

// Searches the whole recording for a part of a message. The list is not cleared between slots, so
// a text that an earlier slot already caused matches too; a check needs a text that is new at that
// point.
bool logged(const QByteArray &part)
{
    for (const QByteArray &m : messages()) {
        if (m.contains(part))
            return true;
    }
    return false;
}

// Builds the argument for the YVQCORE_OpenAppWin command: the function to open and an empty
// parameter.
QVariantMap openArg(const QString &function)
{
    return {{"function", function}, {"param", QString()}};
}

} // namespace

class TstWorkbench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void pluginsLoadedByVersionNumber();
    void lookupsAreExact();
    void sessionAndShip();
    void sampleWindowOpensOnceWithRights();
    void closingLastWindowStopsTheApp();
    void showDialogWinNeedsAnApplication();
    void instanceProgramStartsAfterLogin();
    void lockAndUnlock();
    void expiredPageSessionAsksOnceAndLogInIsAnnounced();
    void translationsOfTheChosenLanguage();
    void declinedReloginAfterChangeOfUserEndsSession();

private:
    YVTestHttpServer m_server;
    // The tree lasts as long as the test object, and QTemporaryDir removes it afterwards. Later
    // slots add files to it while the workbench runs.
    QTemporaryDir m_root;
};

void TstWorkbench::initTestCase()
{
    // Must come before YVQWorkbench::init(), or the plug-in messages checked later would not be
    // recorded.
    previousHandler = qInstallMessageHandler(recordMessage);
    // The slots close and hide windows over and over; without this Qt would ask the application to
    // quit when the last visible one closes.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_server.start());
    // The rights request is granted a single action, the ADD one. Other paths get a successful
    // reply with an empty list, unless a slot queues its own.
    m_server.setHandler([](const YVTestRequest &req) {
        if (req.path == "/auth/rights")
            return YVTestReply::json(FwTest::envelope("success", "authUiResourceList",
                                                      "[{\"uiResourceName\":\"TEST_SAMPLE_LIST_ADD\"}]"));
        return YVTestReply::json(FwTest::envelope("success", "items", "[]"));
    });
    const QString root = m_root.path();
    FwTest::makeTree(root);
    // The mapping is written with the server's own URLs, so the server has to be running by now.
    QVERIFY(FwTest::writeRequestMapping(
        root, {{"auth/YVQAppMainWin_GetActionList", m_server.urlString("/auth/rights")},
               {"test/Echo", m_server.urlString("/test/echo")}}));
    // The older build is listed first; the newer one of the same key replaces it.
    QVERIFY(QFile::copy(yvTestPath(YV_SAMPLE_V1), root + "/plugins/libA_sample_old.so"));
    QVERIFY(QFile::copy(yvTestPath(YV_SAMPLE_V2), root + "/plugins/libB_sample_new.so"));
    // Newer still by its metadata, but its library does not load: the one before it is used.
    QVERIFY(QFile::copy(yvTestPath(YV_SAMPLE_BROKEN), root + "/plugins/libC_sample_broken.so"));
    QVERIFY(FwTest::writeFile(root, "plugins/broken.so", "not a library"));
    // Set before the workbench is created, so that the start-up finds this tree and not a real
    // installation.
    qputenv("YV_INSTALL_ROOT", root.toUtf8());
    // Start-up pause and instance delay are cut to 0 and 10 ms, so the run does not wait for them.
    YVQTimings::setStartupPauseMs(0);
    YVQTimings::setInstanceStartDelayMs(10);
    YVQDialogSeam::setScripted(true);
    YVQWorkbench *wb = YVQWorkbench::init(qApp, nullptr);
    QVERIFY(wb);
    QVERIFY(YVQWorkbench::instance() == wb);
    QVERIFY(wb->mainWin());
    // After the start the login window is up and the main window exists but stays hidden until a
    // login completes.
    QVERIFY(!wb->mainWin()->isVisible());
    QVERIFY(wb->loginWin()->isVisible());
    QCOMPARE(wb->loginWin()->loginMode(), int(YVLoginWin::LoginMode));
}

void TstWorkbench::cleanupTestCase()
{
    // The workbench goes before the handler is put back, so messages from its shutdown still pass
    // through the recorder.
    delete YVQWorkbench::instance();
    QVERIFY(!YVQWorkbench::instance());
    qInstallMessageHandler(previousHandler);
}

// Resets the scripted boxes and nothing else; the workbench, its windows and its session carry
// over from slot to slot.
void TstWorkbench::init()
{
    YVQDialogSeam::reset();
}

void TstWorkbench::pluginsLoadedByVersionNumber()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    // Three files were offered for this key, and one application remains.
    QCOMPARE(wb->apps().size(), 1);
    YVQApp *app = wb->findAppByKey("Yorvan.TivTest.Sample");
    QVERIFY(app);
    // The version parts are compared as numbers. As plain text "1.0.10" would sort before "1.0.9",
    // because 1 comes before 9, and the older build would win.
    QCOMPARE(app->version(), QString("1.0.10"));
    QCOMPARE(app->key(), QString("Yorvan.TivTest.Sample"));
    QVERIFY(app->workbench() == wb);
    QVERIFY(logged(
        "YVQWorkbench: loaded plug-in libA_sample_old.so, key = Yorvan.TivTest.Sample, version = 1.0.9"));
    QVERIFY(logged(
        "YVQWorkbench: loaded plug-in libB_sample_new.so, key = Yorvan.TivTest.Sample, version = 1.0.10"));
    QVERIFY(logged("YVQWorkbench: could not cast to YVQAppPlugin, file = broken.so"));
    QVERIFY(logged("YVQWorkbench: could not cast to YVQAppPlugin, file = libC_sample_broken.so"));
    QVERIFY(logged("YVQWorkbench: plug-in libC_sample_broken.so did not load; the older 1.0.10 of "
                   "Yorvan.TivTest.Sample takes its place."));
}

// Keys and request names must match to the letter: other case or a trailing blank finds nothing. A
// failed lookup gives null or an empty URL, and a command the application does not know gives 0.
void TstWorkbench::lookupsAreExact()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    QVERIFY(!wb->findAppByKey("yorvan.tivtest.sample"));
    QVERIFY(!wb->findAppByKey("Yorvan.TivTest.Sample "));
    QVERIFY(!wb->findAppWinByName("Nothing"));
    QVERIFY(wb->getRequestUrl("auth", "YVQAppMainWin_GetActionList") == m_server.urlString("/auth/rights"));
    QVERIFY(wb->getRequestUrl("auth", "YVQAppMainWin_GetActionList ").isEmpty());
    QCOMPARE(wb->findAppByKey("Yorvan.TivTest.Sample")->externalCall("NO_SUCH_COMMAND", QVariant()),
             QVariant(0));
}

void TstWorkbench::sessionAndShip()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    QVERIFY(!wb->getAppSession("COMPANY_NO").isValid());
    wb->setAppSession("COMPANY_NO", "C1");
    wb->setAppSession("COMPANY_NO", "C2");
    QCOMPARE(wb->getAppSession("COMPANY_NO").toString(), QString("C2"));
    QVERIFY(wb->getShipNo().isEmpty());
    QVERIFY(!wb->getIsShip());
    wb->setShipNo("S9", true);
    wb->setShipName("Ship Nine");
    QCOMPARE(wb->getShipNo(), QString("S9"));
    QCOMPARE(wb->getShipName(), QString("Ship Nine"));
    QVERIFY(wb->getIsShip());
    // A window without its own ship picker works on the workbench's ship.
    YVQAppMainWin win;
    QCOMPARE(win.getShipNo(), QString("S9"));
    // The ship is put back to none, since the workbench is shared with the slots that follow.
    wb->setShipNo(QString(), false);
    wb->setShipName(QString());
}

void TstWorkbench::sampleWindowOpensOnceWithRights()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVQApp *app = wb->findAppByKey("Yorvan.TivTest.Sample");
    QVERIFY(!app->isStarted());
    // The opened window comes back as a QObject pointer inside the QVariant, hence the cast below
    // to learn its real type.
    QObject *opened = app->externalCall("YVQCORE_OpenAppWin", openArg("TEST_SAMPLE")).value<QObject *>();
    auto *win = qobject_cast<YVQAppMainWin *>(opened);
    QVERIFY(win);
    QVERIFY(app->isStarted());
    QVERIFY(win->app() == app);
    QVERIFY(wb->findAppWinByName(win->name()) == win);
    QCOMPARE(wb->mainWin()->getWorkspace()->subWindowList().size(), 1);
    // No login has completed yet, so the main window is hidden and isVisible() would be false for
    // whatever it contains. isHidden() looks at the sub window's own flag.
    QVERIFY(!wb->mainWin()->getWorkspace()->subWindowList().first()->isHidden());

    // Opening again brings the same window forward.
    QCOMPARE(app->externalCall("YVQCORE_OpenAppWin", openArg("TEST_SAMPLE")).value<QObject *>(), opened);
    QCOMPARE(wb->mainWin()->getWorkspace()->subWindowList().size(), 1);

    // Rights: only ADD is granted.
    YVQAction *add = nullptr;
    YVQAction *del = nullptr;
    YVQAction *unnamed = nullptr;
    for (YVQAction *a : win->findChildren<YVQAction *>()) {
        if (a->objectName() == "TEST_SAMPLE_LIST_ADD")
            add = a;
        else if (a->objectName() == "TEST_SAMPLE_LIST_DEL")
            del = a;
        else if (a->objectName().isEmpty())
            unnamed = a;
    }
    QVERIFY(add && del && unnamed);
    // The rights arrive with a server reply, so ADD appears some time after the window opens. Once
    // it shows, the reply has been applied and the other two actions can be checked without
    // waiting.
    QTRY_VERIFY_WITH_TIMEOUT(add->isVisible(), YVTestWaitMs);
    QVERIFY(!del->isVisible());
    // An action without a name cannot be matched with a granted right, so it stays hidden like one
    // that was refused.
    QVERIFY(!unnamed->isVisible());
    // The request asks by the function name that opened the window. Each parameter is written as
    // name=value followed by an ampersand, so one also ends the body.
    QCOMPARE(m_server.lastRequest().body, QByteArray("uiResourceName=TEST_SAMPLE&"));
}

void TstWorkbench::closingLastWindowStopsTheApp()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVQApp *app = wb->findAppByKey("Yorvan.TivTest.Sample");
    QPointer<YVQAppWinBase> win = wb->findAppWinByName(QStringLiteral("Sample Window"));
    // The window an earlier function left open, or one opened here.
    if (!win)
        win = qobject_cast<YVQAppWinBase *>(
            app->externalCall("YVQCORE_OpenAppWin", openArg("TEST_SAMPLE")).value<QObject *>());
    QVERIFY(win);
    // Lets the rights request of a freshly opened window finish first, so the close below does not
    // meet a request under way.
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending("YVQAppMainWin_GetActionList"), YVTestWaitMs);

    // A dialog of a module main window is registered with the application and becomes a
    // window-modal dialog over its window; while it is open the window refuses to close.
    QPointer<YVQAppSubWin> dialog = new YVQAppSubWin;
    win->addChildWin(dialog);
    QVERIFY(dialog->app() == app);
    QVERIFY(dialog->parentWidget() == win);
    QVERIFY(dialog->windowFlags() & Qt::Dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(!win->close());
    QVERIFY(dialog->close());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), YVTestWaitMs);

    QVERIFY(win->close());
    // The application counts as stopped as soon as its last window closes; the window object and
    // its MDI frame go later, which is why those two checks wait.
    QVERIFY(!app->isStarted());
    QVERIFY(!app->findWindowByName("Sample Window"));
    QTRY_VERIFY_WITH_TIMEOUT(win.isNull(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(wb->mainWin()->getWorkspace()->subWindowList().size(), 0, YVTestWaitMs);
}

// A window without an application is not shown, and null is accepted and ignored. With an
// application the window becomes modal over the workbench's main window, even while that one is
// hidden.
void TstWorkbench::showDialogWinNeedsAnApplication()
{
    YVQAppWinBase lone;
    YVQWorkbench::showDialogWin(&lone);
    QVERIFY(!lone.isVisible());
    YVQWorkbench::showDialogWin(nullptr);

    auto *withApp = new YVQAppWinBase;
    withApp->setApp(YVQWorkbench::instance()->findAppByKey("Yorvan.TivTest.Sample"));
    YVQWorkbench::showDialogWin(withApp);
    QVERIFY(withApp->parentWidget() == YVQWorkbench::instance()->mainWin());
    QCOMPARE(withApp->windowModality(), Qt::WindowModal);
    QVERIFY(withApp->isVisible());
    // The main window is now the parent and would keep this window until the workbench ends, so it
    // is deleted here.
    delete withApp;
}

void TstWorkbench::instanceProgramStartsAfterLogin()
{
    const QString root = m_root.path();
    const QString marker = root + "/instance-started";
    QVERIFY(FwTest::writeFile(root, "config/YVInstanceSettings.dat",
                              "<instance_info><instanceUrl>http://x/</instanceUrl>"
                              "<isShowNextTime>Y</isShowNextTime></instance_info>",
                              true));
    // A small script takes the place of the instance program and creates the marker file, which
    // proves that it really ran.
    QVERIFY(FwTest::writeFile(root, "bin/TivInsatnce", "#!/bin/sh\ntouch \"" + marker.toUtf8() + "\"\n"));
    // The script needs the owner's execute right to be started as a program.
    QVERIFY(QFile::setPermissions(root + "/bin/TivInsatnce",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    YVQWorkbench *wb = YVQWorkbench::instance();
    // Finishes the login without a server: the main window appears, the login window hides and
    // switches to unlock mode for a later lock. The instance program follows after the short delay
    // set at the start.
    wb->loginWin()->completeLogin();
    QVERIFY(wb->mainWin()->isVisible());
    QVERIFY(!wb->loginWin()->isVisible());
    QCOMPARE(wb->loginWin()->loginMode(), int(YVLoginWin::UnlockMode));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker),
                             YVTestWaitMs); // a process start, slow on a loaded machine

    // The marker is there before the workbench has seen the program end; one that still runs is
    // never started a second time, so wait for the end before asking again.
    QProcess *instance = wb->findChild<QProcess *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(instance);
    QTRY_COMPARE_WITH_TIMEOUT(instance->state(), QProcess::NotRunning, YVTestWaitMs);

    // Not installed: a warning and nothing else.
    QVERIFY(QFile::remove(root + "/bin/TivInsatnce"));
    // With the file gone the start fails, and the warning may come after this call returns, so the
    // check waits for it.
    wb->instanceOpen();
    QTRY_VERIFY_WITH_TIMEOUT(logged("YVQWorkbench: the instance program"), YVTestWaitMs);
}

void TstWorkbench::lockAndUnlock()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    // The signal is raised directly, in place of the user's action in the main window. The login
    // window then replaces the main window until the unlock completes.
    emit wb->mainWin()->lockSystemSignal();
    QVERIFY(!wb->mainWin()->isVisible());
    QVERIFY(wb->loginWin()->isVisible());
    wb->loginWin()->completeUnlock();
    QVERIFY(wb->mainWin()->isVisible());
    QVERIFY(!wb->loginWin()->isVisible());
}

void TstWorkbench::expiredPageSessionAsksOnceAndLogInIsAnnounced()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    QSignalSpy loggedIn(wb, &YVQWorkbench::loggedIn);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    wb->sessionExpired();
    // A second expiry while the user is asked, or logging in again, asks nothing more.
    wb->sessionExpired();
    // Two expiries, one question: the first call has already put the login window into relogin
    // mode when the second comes.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Off Line"));
    QVERIFY(wb->loginWin()->isVisible());
    QCOMPARE(wb->loginWin()->loginMode(), int(YVLoginWin::ReloginMode));
    // Showing the login window does not announce anything yet; loggedIn comes once, when the new
    // login completes.
    QCOMPARE(loggedIn.count(), 0);
    wb->loginWin()->completeLogin();
    QCOMPARE(loggedIn.count(), 1);
    QVERIFY(wb->mainWin()->isVisible());
    QVERIFY(!wb->loginWin()->isVisible());
}

void TstWorkbench::translationsOfTheChosenLanguage()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    const QString folder = m_root.path() + "/data/translation/eng";
    QVERIFY(QFile::copy(yvTestPath(YV_TEST_QM), folder + "/tst_translation_eng.qm"));
    // An unreadable file lies next to the good one and must not keep the good one from being
    // installed.
    QVERIFY(FwTest::writeFile(m_root.path(), "data/translation/eng/broken.qm", "not a translation"));
    wb->setLanguage("xyz"); // no such language: nothing installed
    QCOMPARE(QCoreApplication::translate("TstWorkbench", "Hello"), QString("Hello"));
    wb->setLanguage("eng");
    // The sample file translates "Hello" as "Bonjour", so this text can come from nowhere but that
    // file.
    QCOMPARE(QCoreApplication::translate("TstWorkbench", "Hello"), QString("Bonjour"));
}

void TstWorkbench::declinedReloginAfterChangeOfUserEndsSession()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVQMainWindow *main = wb->mainWin();
    QPointer<YVLoginWin> old = wb->loginWin();
    emit main->changeUserSignal();
    QVERIFY(!main->isVisible());
    YVLoginWin *fresh = wb->loginWin();
    // A change of user creates a new login window instead of reusing the old one, so pointers to
    // the old one must not be kept. It is deleted a little later.
    QVERIFY(fresh && fresh != old);
    QVERIFY(fresh->isVisible());
    QVERIFY(!fresh->languageChoiceEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), YVTestWaitMs);

    fresh->completeLogin();
    QVERIFY(main->isVisible());

    // Replaces the server's default answer for this path with a failure whose error code tells the
    // workbench that the session is over.
    m_server.enqueue("/test/echo",
                     YVTestReply::json(FwTest::envelope("failed", "items", "[]",
                                                        "tiv-auth-authSecurity-loginRequest-failed")));
    YVQAppWinBase win;
    QSignalSpy ended(&win, &YVQAppWinBase::requestEnd);
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(win.request("K", "test", "Echo", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Off Line"));
    // Answering No ends the session: the main window hides and no login window takes its place.
    QTRY_VERIFY_WITH_TIMEOUT(!main->isVisible(), YVTestWaitMs);
    QVERIFY(!fresh->isVisible());
    // The request that met the ended session does not report its end to the window, so code
    // waiting for requestEnd gets no call in this case.
    QCOMPARE(ended.count(), 0);
}

QTEST_MAIN(TstWorkbench)
#include "tst_workbench.moc"

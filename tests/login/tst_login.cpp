// Log-in, lock, change of user, password change and the log-in again after the server dropped the
// session, driven through the real windows against the stand-in.
#include "YVTestEnv.h"
#include "YVTestWait.h"

#include "YVLoginWin.h"
#include "YVQLoginKeyring.h"
#include "YVQMainWindow.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQComboBox.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"

#include <YVQInstallRoot.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include "YVTestPath.h"

namespace {

// The blank and the capital letter matter: lower-cased it becomes "n3w pass", which the row with
// the differing confirmation relies on.
const QString kNewPassword = QStringLiteral("N3w pass");

// Finds a field by its object name at any depth below the window. It gives null when no such field
// exists, and the callers use the result unchecked, so the names must match those the windows set.
YVQLineEdit *edit(QWidget *win, const char *name)
{
    return win->findChild<YVQLineEdit *>(QLatin1String(name));
}

// Replaces the content through key events, as a user would, rather than with setText(). Backspace
// removes the selected old text first, so an empty text leaves the field empty.
void typeInto(YVQLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// Hidden windows are skipped, so one that was closed but not yet deleted does not count. Gives
// null when no visible window has the title.
QWidget *topLevelTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

// Builds the content of ship.xml for an installation without a ship number. A finish of "Y" marks
// the configuration as complete and an empty one as unfinished; another root name yields a file
// whose fields are filled but not found.
QByteArray shipXml(const QByteArray &company, const QByteArray &finish, const QByteArray &root = "ship_info")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root + "><companyNo>" + company +
           "</companyNo><shipNo></shipNo><shipName></shipName><finishConfig>" + finish + "</finishConfig></" +
           root + ">";
}

// Reads one value of the workbench's session as text; a value that is not set comes back as an
// empty string.
QString session(const char *key)
{
    return YVQWorkbench::instance()->getAppSession(QLatin1String(key)).toString();
}

} // namespace

// The functions run in the order of declaration and share one workbench, whose state they carry
// forward: logged in, password changed, locked and unlocked, session expired and renewed, user
// changed. Where a function needs such a state, init() makes it if it is missing. Functions that
// build a YVLoginWin of their own leave the workbench's log-in window alone but share its
// configuration files.
class TstLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void refusedLogins_data();
    void refusedLogins();
    void closingAtStartUpEndsNothing();
    void resetEmptiesTheForm();
    void formShowsTheInstalledPicture();
    void installationDecidesTheLanguage_data();
    void installationDecidesTheLanguage();
    void loginFillsSessionAndSettings();
    void passwordChange_data();
    void passwordChange();
    void lockAndUnlock();
    void timeOutLeadsToReloginAndHeldRequestIsDeliveredOnce();
    void changeOfUserOffersRememberedPassword();
    void withoutKeyringOnlyTheNameIsRemembered();
    void settingsFileReadsBackTypedText();
    void unknownLanguageFallsBackToTheFirst();
    void shipInstallationTellsTheWorkbenchItsShip_data();
    void shipInstallationTellsTheWorkbenchItsShip();

private:
    // The log-in the later functions start from, as loginFillsSessionAndSettings and the "changed"
    // row of passwordChange leave it; a function run alone makes it itself.
    void typeAdminLogin(YVLoginWin *login);
    void loggedIn();
    void passwordIsTheNewOne();
    // The password the keyring keeps for the administrator.
    QString rememberedPassword();

    YVTestEnv m_fixture;
    // A member and not a local variable, because the keyring may call back after
    // rememberedPassword() has returned.
    QString m_remembered;
};

void TstLogin::initTestCase()
{
    // The keyring in memory is chosen before the workbench creates its log-in window, so the test
    // does not depend on the desktop's keyring or change it.
    YVQLoginKeyring::setBackend(YVQLoginKeyring::MemoryKeyring);
    QString error;
    // Must come before start(), which brings up the server with the chosen module file.
    m_fixture.setModuleFiles(YVTestEnv::FrameworkModuleFile);
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    YVQWorkbench *wb = YVQWorkbench::instance();
    // Both windows exist from the start, but only the log-in window is shown until someone has
    // logged in.
    QVERIFY(wb->loginWin()->isVisible());
    QVERIFY(!wb->mainWin()->isVisible());
    QCOMPARE(wb->loginWin()->loginMode(), int(YVLoginWin::LoginMode));
    QCOMPARE(wb->loginWin()->windowTitle(), QString("Yorvan Tivora - login"));
    QCOMPARE(wb->loginWin()->size(), QSize(400, 250));
}

void TstLogin::cleanupTestCase()
{
    m_fixture.stop();
}

// Prepares the state a function expects, for each data row as well. The functions are recognised
// by name, so renaming one of them means changing the strings here.
void TstLogin::init()
{
    // Forgets dialogs and answers left by the function before, so that the helpers below start
    // afresh.
    YVQDialogSeam::reset();
    const QByteArray function = QTest::currentTestFunction();
    if (function == "passwordChange")
        loggedIn();
    // These three type the new password, so the change must have been made; in a full run the
    // "changed" row has already done it.
    if (function == "lockAndUnlock" || function == "timeOutLeadsToReloginAndHeldRequestIsDeliveredOnce" ||
        function == "changeOfUserOffersRememberedPassword")
        passwordIsTheNewOne();
    // The helpers raise dialogs of their own. Clearing them again lets the tests count from zero.
    YVQDialogSeam::reset();
}

// The name with blanks around it, remembered, in English; Enter in the password field logs in.
void TstLogin::typeAdminLogin(YVLoginWin *login)
{
    typeInto(edit(login, "userNameEdit"), " admin ");
    typeInto(edit(login, "passwordEdit"), YVTestEnv::adminPassword());
    login->findChild<QCheckBox *>("rememberBox")->setChecked(true);
    // Index 1 is English ("eng"), index 0 Chinese ("chn").
    login->findChild<YVQComboBox *>("languageBox")->setCurrentIndex(1);
    QTest::keyClick(edit(login, "passwordEdit"), Qt::Key_Return);
}

// The administrator logged in; at his first log-in the window of a new password opens.
void TstLogin::loggedIn()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    // After the earlier functions the main window is already open, and there is nothing to do.
    if (wb->mainWin()->isVisible())
        return;
    typeAdminLogin(wb->loginWin());
    QTRY_VERIFY_WITH_TIMEOUT(wb->mainWin()->isVisible(), YVTestWaitMs);
    // The password window opens some time after the main window, so it is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(topLevelTitled("Change User Password"), YVTestWaitMs);
}

// His password changed to the new one in that window (which then closes), the keyring following.
void TstLogin::passwordIsTheNewOne()
{
    loggedIn();
    // The window may be deleted once it closes; the QPointer then turns null instead of dangling.
    QPointer<QWidget> win = topLevelTitled("Change User Password");
    // No such window means that the password has already been changed and the window closed.
    if (!win)
        return;
    typeInto(edit(win, "oldPasswordEdit"), YVTestEnv::adminPassword());
    typeInto(edit(win, "newPasswordEdit"), kNewPassword);
    typeInto(edit(win, "confirmPasswordEdit"), kNewPassword);
    QTest::keyClick(edit(win, "confirmPasswordEdit"), Qt::Key_Enter);
    // Either outcome counts as closed: the window deleted or merely hidden.
    QTRY_VERIFY_WITH_TIMEOUT(win.isNull() || !win->isVisible(), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("success"));
    // The keyring is written after the success message, so the helper returns only once the new
    // password can be read from it.
    QTRY_COMPARE_WITH_TIMEOUT(rememberedPassword(), kNewPassword, YVTestWaitMs);
}

// The title tells the two kinds of refusal apart: an empty one means that the server answered,
// "Message" that the client stopped the log-in before sending it.
void TstLogin::refusedLogins_data()
{
    QTest::addColumn<QByteArray>("ship");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString refusedByServer = "The user name or the password is wrong.";
    const QString configure = "Please complete the initial configuration of the system";
    QTest::newRow("wrong password") << shipXml("C001", "Y") << "wrong" << QString() << refusedByServer;
    // The password has blanks at its ends, so the trimmed one must be refused like any wrong
    // password.
    QTest::newRow("trimmed password")
        << shipXml("C001", "Y") << YVTestEnv::adminPassword().trimmed() << QString() << refusedByServer;
    // A missing company number does not stop the client; the request goes out and the server
    // refuses it.
    QTest::newRow("empty company number")
        << shipXml("", "Y") << YVTestEnv::adminPassword() << QString() << refusedByServer;
    QTest::newRow("unfinished configuration")
        << shipXml("C001", "") << YVTestEnv::adminPassword() << "Message" << configure;
    // The fields are the same as in a finished configuration, but under another root element they
    // count as not filled in.
    QTest::newRow("other root element")
        << shipXml("C001", "Y", "ship") << YVTestEnv::adminPassword() << "Message" << configure;
}

// Tries one log-in from a window of its own, so that the workbench's window stays as it is for the
// functions that follow.
void TstLogin::refusedLogins()
{
    QFETCH(QByteArray, ship);
    QFETCH(QString, password);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QByteArray original = m_fixture.readConfig("ship.xml");
    // The window reads ship.xml while it is constructed. The file is therefore changed just before
    // and restored right after, ahead of the checks, which leave the function when they fail.
    QVERIFY(m_fixture.writeConfig("ship.xml", ship));
    YVLoginWin win;
    QVERIFY(m_fixture.writeConfig("ship.xml", original));
    QSignalSpy success(&win, &YVLoginWin::loginSuccess);
    win.showCentered();
    typeInto(edit(&win, "userNameEdit"), "admin");
    typeInto(edit(&win, "passwordEdit"), password);
    win.findChild<YVQPushButton *>("loginButton")->click();
    // Counts from zero, since init() has cleared the seam for this row.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    if (!title.isEmpty()) {
        QCOMPARE(YVQDialogSeam::lastShown().title, title);
        // The two blanks after the comma belong to the expected text.
        QVERIFY(YVQDialogSeam::lastShown().detail.endsWith(
            "Please complete the initial configuration of the system,  or you can not login"));
        // No request is under way: the client refused by itself.
        QVERIFY(!win.isPending("YVTIVlogin_Login"));
    }
    QCOMPARE(YVQDialogSeam::lastShown().text, text);
    // Refused: the user may try again with everything as typed.
    QCOMPARE(success.count(), 0);
    QCOMPARE(win.loginMode(), int(YVLoginWin::LoginMode));
    QCOMPARE(edit(&win, "passwordEdit")->text(), password);
    QVERIFY(edit(&win, "userNameEdit")->isEnabled());
}

// Closing the window in its first mode emits no exitApp, while closing it in re-login mode emits
// it exactly once.
void TstLogin::closingAtStartUpEndsNothing()
{
    YVLoginWin win;
    QSignalSpy exit(&win, &YVLoginWin::exitApp);
    win.showCentered();
    win.close();
    QCOMPARE(exit.count(), 0);
    YVLoginWin relogin;
    QSignalSpy exit2(&relogin, &YVLoginWin::exitApp);
    relogin.showCentered();
    // The mode is what makes the difference; both windows are otherwise created and shown in the
    // same way.
    relogin.setReloginMode();
    relogin.close();
    QCOMPARE(exit2.count(), 1);
}

void TstLogin::resetEmptiesTheForm()
{
    YVLoginWin win;
    typeInto(edit(&win, "userNameEdit"), "someone");
    typeInto(edit(&win, "passwordEdit"), "secret");
    // Ticked first, since an unticked box would pass the check below even if Reset ignored it.
    win.findChild<QCheckBox *>("rememberBox")->setChecked(true);
    win.findChild<YVQPushButton *>("resetButton")->click();
    QVERIFY(edit(&win, "userNameEdit")->text().isEmpty());
    QVERIFY(edit(&win, "passwordEdit")->text().isEmpty());
    QVERIFY(!win.findChild<QCheckBox *>("rememberBox")->isChecked());
}

void TstLogin::formShowsTheInstalledPicture()
{
    const QString installed = YVQInstallRoot::filePath(QStringLiteral("res/images/login.png"));
    // QFile::copy() does not overwrite, so a picture from an earlier run or from the installation
    // has to go first.
    QFile::remove(installed);
    QVERIFY(QFile::copy(yvTestPath(YV_LOGIN_PICTURE), installed));
    // Created after the copy, because the form takes its picture from the installed file.
    YVLoginWin win;
    QWidget *form = nullptr;
    // The form is found by its class name, as its header is not included here. Were there several
    // matches, the last would be kept.
    for (QWidget *child : win.findChildren<QWidget *>()) {
        if (child->inherits("YVTIVlogin"))
            form = child;
    }
    QVERIFY(form);
    const QBrush background = form->palette().brush(QPalette::Active, QPalette::Window);
    QCOMPARE(background.texture().size(), QPixmap(installed).size());
    // Two missing pictures would both have size 0 x 0 and compare equal above, so the texture must
    // also be a real one.
    QVERIFY(!background.texture().isNull());
    // Equal cache keys mean the same picture is used when the window is inactive, so the
    // background does not change when it loses the focus.
    QCOMPARE(form->palette().brush(QPalette::Inactive, QPalette::Window).texture().cacheKey(),
             background.texture().cacheKey());
}

// Without a file, or without a language in it, English is expected; a named language is taken as
// its index.
void TstLogin::installationDecidesTheLanguage_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: no settings file
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no settings file") << QByteArray() << 1 << "eng";
    QTest::newRow("no language named") << QByteArray("<login_info><username>x</username></login_info>") << 1
                                       << "eng";
    QTest::newRow("English") << QByteArray("<login_info><language>1</language></login_info>") << 1 << "eng";
    QTest::newRow("Chinese") << QByteArray("<login_info><language>0</language></login_info>") << 0 << "chn";
}

// The hidden language box shows the installation's language; neither Reset nor a log-in changes it.
void TstLogin::installationDecidesTheLanguage()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, index);
    QFETCH(QString, shown);
    const QString file = QDir(m_fixture.root()).filePath("config/login.dat");
    const QByteArray original = m_fixture.readConfig("login.dat");
    // The tests after this one read the installation's file as it was.
    const auto restore = qScopeGuard([&] {
        // The changed file is removed in any case and written again only if there was content
        // before. An empty original stands for no file, and none is left then.
        QFile::remove(file);
        if (!original.isEmpty())
            m_fixture.writeConfig("login.dat", original);
    });
    QFile::remove(file);
    if (!settings.isEmpty())
        QVERIFY(m_fixture.writeConfig("login.dat", settings));
    // The settings are read in the constructor, so the file had to be in place before this line.
    YVLoginWin win;
    YVQComboBox *box = win.findChild<YVQComboBox *>("languageBox");
    // isHidden() tells whether the box itself was hidden. isVisible() would be false for any child
    // here, because the window is not shown.
    QVERIFY(box->isHidden());
    QCOMPARE(box->currentIndex(), index);
    win.findChild<YVQPushButton *>("resetButton")->click();
    QCOMPARE(box->currentIndex(), index);
    QSignalSpy language(&win, &YVLoginWin::showLanguageSignal);
    // Runs the steps that follow an accepted log-in without asking the server: among them the
    // language is announced and the settings file is written.
    win.completeLogin();
    QCOMPARE(language.count(), 1);
    QCOMPARE(language.first().first().toString(), shown);
    QVERIFY(m_fixture.readConfig("login.dat").contains(QByteArray("<language>" + QByteArray::number(index) + "</language>")));
}

void TstLogin::loginFillsSessionAndSettings()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVLoginWin *login = wb->loginWin();
    // The spies are connected before the log-in starts, so that signals sent along the way are
    // counted.
    QSignalSpy language(login, &YVLoginWin::showLanguageSignal);
    QSignalSpy userInfo(login, &YVLoginWin::receivedUserInfo);
    typeAdminLogin(login);
    QTRY_VERIFY_WITH_TIMEOUT(wb->mainWin()->isVisible(), YVTestWaitMs);
    QVERIFY(!login->isVisible());
    // After the log-in the same window serves as the lock screen: the name is fixed, the password
    // empty and Reset hidden.
    QCOMPARE(login->loginMode(), int(YVLoginWin::UnlockMode));
    QCOMPARE(language.count(), 1);
    QCOMPARE(language.first().first().toString(), QString("eng"));
    QVERIFY(!edit(login, "userNameEdit")->isEnabled());
    QVERIFY(edit(login, "passwordEdit")->text().isEmpty());
    QVERIFY(login->findChild<YVQPushButton *>("resetButton")->isHidden());

    // The user information replaces the typed name with the server's.
    QTRY_COMPARE_WITH_TIMEOUT(userInfo.count(), 1, YVTestWaitMs);
    // These values come with a second reply after the main window has opened, hence the wait for
    // the signal. The name typed as " admin " is now "C001-admin".
    QCOMPARE(session("LOGIN_NAME"), QString("C001-admin"));
    QCOMPARE(session("EMPLOYEE_NAME"), QString("System Administrator"));
    QCOMPARE(session("COMPANY_NO"), QString("C001"));
    QCOMPARE(session("DEPART_NAME"), QString("Technical Department"));
    QVERIFY(!session("LOGIN_TIME").isEmpty());
    // The session keeps no clear password.
    QVERIFY(!session("LOGIN_PASSWORD").isEmpty());
    QVERIFY(!session("LOGIN_PASSWORD").contains(YVTestEnv::adminPassword().trimmed()));

    // The settings file remembers the name as typed, never the password.
    const QByteArray text = m_fixture.readConfig("login.dat");
    // The comparison is byte for byte: line ends are CR LF, the last line has none, the blanks
    // around the name are kept, and the password element is empty although the box was ticked.
    QCOMPARE(text, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<login_info>\r\n"
                              "\t<username> admin </username>\r\n\t<password></password>\r\n"
                              "\t<isRememberPsw>Y</isRememberPsw>\r\n\t<language>1</language>\r\n"
                              "</login_info>"));

    // A first log-in suggests a password change; the default answer opens the window.
    QTRY_VERIFY_WITH_TIMEOUT(topLevelTitled("Change User Password"), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Confirm"));
}

// The rows build on each other: the refused ones leave the window open for the next, and "changed"
// must come last because it closes the window and sets the password that later functions use. An
// empty detail means the wording is not compared.
void TstLogin::passwordChange_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("changed");
    // Equal passwords are refused for being equal, even though "same" is not the user's password.
    QTest::newRow("old and new equal") << "same"
                                       << "same"
                                       << "same"
                                       << "old password and new password can not be same." << false;
    // The confirmation "n3w pass" differs from "N3w pass" in one letter's case, which is enough to
    // refuse it.
    QTest::newRow("confirmation differs in case")
        << YVTestEnv::adminPassword() << kNewPassword << kNewPassword.toLower()
        << "new password and confirm new password is not the same." << false;
    QTest::newRow("server refuses the old password")
        << "not it" << kNewPassword << kNewPassword << QString() << false;
    QTest::newRow("changed") << YVTestEnv::adminPassword() << kNewPassword << kNewPassword << QString()
                             << true;
}

void TstLogin::passwordChange()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, detail);
    QFETCH(bool, changed);
    // The window was opened by the log-in and is used by all the rows; it may vanish in the last
    // one, hence the QPointer.
    QPointer<QWidget> win = topLevelTitled("Change User Password");
    QVERIFY(win);
    typeInto(edit(win, "oldPasswordEdit"), oldPassword);
    typeInto(edit(win, "newPasswordEdit"), newPassword);
    typeInto(edit(win, "confirmPasswordEdit"), confirmation);
    // Enter acts like OK.
    QTest::keyClick(edit(win, "confirmPasswordEdit"), Qt::Key_Enter);
    // One press of Enter must lead to exactly one message, whether the client or the server
    // decides.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    if (!detail.isEmpty()) {
        QCOMPARE(YVQDialogSeam::lastShown().text, "failed to change password: " + detail);
        QVERIFY(YVQDialogSeam::lastShown().detail.endsWith(detail));
    }
    // After a refusal the window stays open with the typed text, so the user can correct it.
    if (!changed) {
        QVERIFY(win && win->isVisible());
        QCOMPARE(edit(win, "newPasswordEdit")->text(), newPassword);
        return;
    }
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("success"));
    // The success message comes before the window is gone, so closing is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(win.isNull() || !win->isVisible(), YVTestWaitMs);
    // The remembered password follows the change. The dialog stores it on a later turn of the
    // event loop, so one read may still see the old one: ask again until the answer settles.
    QTRY_COMPARE_WITH_TIMEOUT(rememberedPassword(), kNewPassword, YVTestWaitMs);
}

// Asks the keyring and returns the last answer received, which may be that of an earlier call.
// Callers therefore repeat the call until the value fits, as the QTRY macros do.
QString TstLogin::rememberedPassword()
{
    // The keyring may answer later: a read shows what the last answer said.
    YVQLoginKeyring::readPassword("C001-admin", this, [this](const QString &p) { m_remembered = p; });
    return m_remembered;
}

// Locks the workbench and tries three passwords: the former one, the new one with a blank added,
// and the new one as it is. Only the last opens the main window again.
void TstLogin::lockAndUnlock()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVLoginWin *login = wb->loginWin();
    // The signal is emitted directly instead of going through a menu. The windows have changed
    // places by the time emit returns, so no wait is needed.
    emit wb->mainWin()->lockSystemSignal();
    QVERIFY(login->isVisible());
    QVERIFY(!wb->mainWin()->isVisible());
    QCOMPARE(login->loginMode(), int(YVLoginWin::UnlockMode));
    // The password before the change no longer unlocks; nothing goes to the server.
    typeInto(edit(login, "passwordEdit"), YVTestEnv::adminPassword());
    login->findChild<YVQPushButton *>("loginButton")->click();
    // Read without waiting, because the password is compared on the client and the message appears
    // within the click.
    QCOMPARE(YVQDialogSeam::lastShown().text, QString("password error."));
    QVERIFY(login->isVisible());
    QCOMPARE(edit(login, "passwordEdit")->text(), YVTestEnv::adminPassword());
    // A pending request would mean that unlocking had asked the server.
    QVERIFY(!login->isPending("YVTIVlogin_Login"));
    // Blanks count: the new password unlocks only as typed.
    typeInto(edit(login, "passwordEdit"), kNewPassword + " ");
    QTest::keyClick(edit(login, "passwordEdit"), Qt::Key_Return);
    // Still locked after the password with the extra blank.
    QVERIFY(login->isVisible());
    typeInto(edit(login, "passwordEdit"), kNewPassword);
    QTest::keyClick(edit(login, "passwordEdit"), Qt::Key_Return);
    QVERIFY(!login->isVisible());
    QVERIFY(wb->mainWin()->isVisible());
    QVERIFY(edit(login, "passwordEdit")->text().isEmpty());
}

// Lets the session expire, sends a request, logs in again and follows that request to its end: it
// must be held while the log-in window is open, then be delivered once.
void TstLogin::timeOutLeadsToReloginAndHeldRequestIsDeliveredOnce()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVLoginWin *login = wb->loginWin();
    QSignalSpy language(login, &YVLoginWin::showLanguageSignal);
    YVQAppWinBase win;
    // Collects one status per delivery, so a double delivery shows up as a second entry.
    QList<int> statuses;
    // Starts at -1 so that no delivery can be told from an empty list.
    int shipRows = -1;
    connect(&win, &YVQAppWinBase::requestEnd, this, [&](const QString &key, YVQReply *reply) {
        // The later request of this window ends here too and must not be counted.
        if (key != QLatin1String("ships"))
            return;
        statuses << reply->rtnStatus();
        shipRows = reply->bodyData().toList().size();
    });
    // One second beyond the session's lifetime; the clock is moved, so the test does not have to
    // wait.
    m_fixture.advanceClock(YVTestEnv::SessionLifetime + 1);
    QVERIFY(win.request("ships", "equ", "YVEquShipList_GetShipList", "orgShipList", {}));
    // The question is answered with its default, Yes: the login window asks again.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Off Line"));
    QVERIFY(login->isVisible());
    QCOMPARE(login->loginMode(), int(YVLoginWin::ReloginMode));
    // The failure is kept from the window: it has been told nothing, and its request still counts
    // as pending.
    QVERIFY(statuses.isEmpty());
    QVERIFY(win.isPending("ships"));
    // The same user must come back, so only the password can be typed.
    QVERIFY(!edit(login, "userNameEdit")->isEnabled());

    typeInto(edit(login, "passwordEdit"), kNewPassword);
    login->findChild<YVQPushButton *>("loginButton")->click();
    // The held request runs again after the log-in without any action by the window that sent it.
    QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 1, YVTestWaitMs);
    QCOMPARE(statuses.first(), int(YVQReplySuccess));
    QCOMPARE(shipRows, 2);
    QVERIFY(!win.isPending("ships"));
    QVERIFY(!login->isVisible());
    QCOMPARE(login->loginMode(), int(YVLoginWin::UnlockMode));
    // Logging in again announces no language, unlike the first log-in.
    QCOMPARE(language.count(), 0);

    // A later request in the same window is a barrier: the held one did not come twice.
    QVERIFY(win.request("after", "equ", "YVEquShipList_GetShipList", "orgShipList", {}));
    // Once this request has ended, a second delivery of the held one would have been counted.
    QTRY_VERIFY_WITH_TIMEOUT(!win.isPending("after"), YVTestWaitMs);
    QCOMPARE(statuses.size(), 1);
}

// Changing the user replaces the log-in window by a new one, which offers the last name and its
// password; then a second user logs in without being remembered.
void TstLogin::changeOfUserOffersRememberedPassword()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    // Watches the old window, which is deleted only later through the event loop.
    QPointer<YVLoginWin> old = wb->loginWin();
    emit wb->mainWin()->changeUserSignal();
    // The pointer has to be fetched again, since the one from before the signal belongs to the
    // window being replaced.
    YVLoginWin *fresh = wb->loginWin();
    QVERIFY(fresh && fresh != old);
    QVERIFY(fresh->isVisible());
    QVERIFY(!wb->mainWin()->isVisible());
    QVERIFY(!fresh->languageChoiceEnabled());
    QCOMPARE(fresh->loginMode(), int(YVLoginWin::LoginMode));
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), YVTestWaitMs);
    // The name as typed last time, and the password the keyring remembered for it.
    QCOMPARE(edit(fresh, "userNameEdit")->text(), QString(" admin "));
    QVERIFY(fresh->findChild<QCheckBox *>("rememberBox")->isChecked());
    // The keyring may answer after the window is built, so the field fills with a delay.
    QTRY_COMPARE_WITH_TIMEOUT(edit(fresh, "passwordEdit")->text(), kNewPassword, YVTestWaitMs);

    typeInto(edit(fresh, "userNameEdit"), "officer");
    typeInto(edit(fresh, "passwordEdit"), YVTestEnv::officerPassword());
    // Unticked before the click, because the settings file checked below reflects the box at
    // log-in.
    fresh->findChild<QCheckBox *>("rememberBox")->setChecked(false);
    fresh->findChild<YVQPushButton *>("loginButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(wb->mainWin()->isVisible(), YVTestWaitMs);
    // The main window opens before the user information arrives; until then the session may still
    // hold the former user's name.
    QTRY_COMPARE_WITH_TIMEOUT(session("EMPLOYEE_NAME"), QString("Chief Engineer"), YVTestWaitMs);
    // The officer's first log-in too suggests a password change.
    QTRY_VERIFY_WITH_TIMEOUT(topLevelTitled("Change User Password"), YVTestWaitMs);
    // Closed so that no password window is left open for the functions that follow.
    topLevelTitled("Change User Password")->close();
    // Not to be remembered: the name is, the password is not.
    const QByteArray text = m_fixture.readConfig("login.dat");
    QVERIFY(text.contains("<username>officer</username>"));
    QVERIFY(text.contains("<isRememberPsw>N</isRememberPsw>"));
}

void TstLogin::withoutKeyringOnlyTheNameIsRemembered()
{
    // Starting from a known file makes this function independent of who logged in last.
    QVERIFY(m_fixture.writeConfig("login.dat",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<login_info>\r\n"
                                  "\t<username>officer</username>\r\n\t<password></password>\r\n"
                                  "\t<isRememberPsw>N</isRememberPsw>\r\n\t<language>1</language>\r\n"
                                  "</login_info>"));
    // Set before the window is created, so that neither reading nor storing finds a keyring.
    YVQLoginKeyring::setBackend(YVQLoginKeyring::NoKeyring);
    YVLoginWin win;
    QCOMPARE(edit(&win, "userNameEdit")->text(), QString("officer"));
    QVERIFY(!win.findChild<QCheckBox *>("rememberBox")->isChecked());
    win.findChild<QCheckBox *>("rememberBox")->setChecked(true);
    win.completeLogin();
    // The user is told the password was not kept.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QString("No keyring is available to keep the password: only the user name is "
                                      "remembered."),
                              YVTestWaitMs);
    // The password does not end up in the file as a substitute for the keyring, yet the user's
    // wish to be remembered is kept as Y.
    QVERIFY(m_fixture.readConfig("login.dat").contains("<password></password>"));
    QVERIFY(m_fixture.readConfig("login.dat").contains("<isRememberPsw>Y</isRememberPsw>"));
    YVLoginWin next;
    QVERIFY(next.findChild<QCheckBox *>("rememberBox")->isChecked());
    QCOMPARE(edit(&next, "userNameEdit")->text(), QString("officer"));
    // Gives a late answer from the keyring the chance to fill the field before it is checked to be
    // empty.
    QCoreApplication::processEvents();
    QVERIFY(edit(&next, "passwordEdit")->text().isEmpty());
    // The setting holds for the whole process, so the keyring in memory is put back.
    YVQLoginKeyring::setBackend(YVQLoginKeyring::MemoryKeyring);
}

// Writes a name with XML's special characters and reads it back through a second window, covering
// both escaping and unescaping.
void TstLogin::settingsFileReadsBackTypedText()
{
    YVLoginWin win;
    typeInto(edit(&win, "userNameEdit"), "a&b<c>d");
    win.completeLogin();
    QVERIFY(m_fixture.readConfig("login.dat").contains("<username>a&amp;b&lt;c&gt;d</username>"));
    // The file ends with the closing tag, without a line break after it.
    QVERIFY(!m_fixture.readConfig("login.dat").endsWith('\n'));
    YVLoginWin next;
    QCOMPARE(edit(&next, "userNameEdit")->text(), QString("a&b<c>d"));
}

// A language that is named but unknown gives index 0, whereas a missing one gives index 1, as
// installationDecidesTheLanguage() shows.
void TstLogin::unknownLanguageFallsBackToTheFirst()
{
    // Of the three elements the valid 1 stands in the middle and must not be picked; 5 and 7 are
    // no known languages, so the result is 0.
    QVERIFY(m_fixture.writeConfig("login.dat", "<login_info><username>x</username><language>5</language>"
                                               "<language>1</language><language>7</language></login_info>"));
    YVLoginWin win;
    QCOMPARE(win.findChild<YVQComboBox *>("languageBox")->currentIndex(), 0);
    QSignalSpy language(&win, &YVLoginWin::showLanguageSignal);
    win.completeLogin();
    QCOMPARE(language.count(), 1);
    QCOMPARE(language.first().first().toString(), QString("chn"));
    // Completing the log-in replaces the unknown value in the file with the index in use.
    QVERIFY(m_fixture.readConfig("login.dat").contains("<language>0</language>"));
}

// A filled ship number makes it a ship installation. shipXml() leaves the number empty, which
// makes it a shore installation, where S002 from the test's own preparation is expected to remain.
void TstLogin::shipInstallationTellsTheWorkbenchItsShip_data()
{
    QTest::addColumn<QByteArray>("ship");
    QTest::addColumn<QString>("shipNo");
    QTest::addColumn<bool>("onBoard");
    QTest::newRow("ship installation")
        << QByteArray("<ship_info><companyNo>C001</companyNo><shipNo>S001</shipNo><shipName>Northern Star"
                      "</shipName><finishConfig>Y</finishConfig></ship_info>")
        << "S001" << true;
    QTest::newRow("shore installation") << shipXml("C001", "Y") << "S002" << false;
}

void TstLogin::shipInstallationTellsTheWorkbenchItsShip()
{
    QFETCH(QByteArray, ship);
    QFETCH(QString, shipNo);
    QFETCH(bool, onBoard);
    YVQWorkbench *wb = YVQWorkbench::instance();
    // Each row starts from the same ship, since the row before may have put S001 in its place.
    wb->setShipNo("S002", false);
    wb->setShipName("Southern Cross");
    const QByteArray original = m_fixture.readConfig("ship.xml");
    // As in refusedLogins(), the file only has to be in place while the window is constructed, and
    // it is restored before the checks.
    QVERIFY(m_fixture.writeConfig("ship.xml", ship));
    YVLoginWin win;
    QVERIFY(m_fixture.writeConfig("ship.xml", original));
    // This step passes the ship on: in the first row S002 becomes S001 and "Southern Cross"
    // becomes "Northern Star".
    win.completeLogin();
    // A shore installation leaves the ship chosen so far alone.
    QCOMPARE(wb->getShipNo(), shipNo);
    QCOMPARE(wb->getShipName(), QString(onBoard ? "Northern Star" : "Southern Cross"));
    QCOMPARE(wb->getIsShip(), onBoard);
}

QTEST_MAIN(TstLogin)
#include "tst_login.moc"

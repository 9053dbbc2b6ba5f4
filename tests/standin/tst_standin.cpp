// The application-server stand-in, run in-process on port 0 with a fresh store and spoken to
// through the client's own data engine.
#include "YVQDataEngine.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVTestChild.h"
#include "YVTestStandinSuite.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <memory>

namespace {

// Initialised together with the officer's below before main runs, so the helper functions behind
// them have to work without an application object. The same value goes into the log-ins here and,
// in programKeepsTheDayOfItsZone(), into the environment of the separate program.
const QString kAdminPassword = YVTestStandin::adminPassword();
const QString kOfficerPassword = YVTestStandin::officerPassword();
const qint64 kLifetime = 600;
using Params = YVTestStandin::Params;
using Answer = YVTestAnswer;

} // namespace

class TestStandin : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

public:
    // The rows of these only read, or start stand-ins of their own.
    TestStandin()
        : YVTestStandinSuite({"listPagesAndSorts", "workStationListsAnswer", "brokenModuleFileStopsStart"})
    {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginSucceeds();
    void referredTablesAreTitled();
    void loginRefused_data();
    void loginRefused();
    void accountPastItsValidDateIsRefused_data();
    void accountPastItsValidDateIsRefused();
    void programKeepsTheDayOfItsZone();
    void listPagesAndSorts_data();
    void listPagesAndSorts();
    void listKeepsToTheCompany();
    void addEditDeleteChangeTheStore();
    void longAndChineseTextsAreStoredWhole_data();
    void longAndChineseTextsAreStoredWhole();
    void editAndDeleteOfUnknownRecordFail();
    void setRouteWritesFixedValues();
    void uploadAndDownload();
    void downloadNeedsSessionUnlessPublishedUpdate_data();
    void downloadNeedsSessionUnlessPublishedUpdate();
    void publishingUpdateRefuses_data();
    void publishingUpdateRefuses();
    void sessionExpiresAndLoginContinues();
    void newerLoginSupersedesSession();
    void sqlTextInParametersChangesOnlyTheMatch_data();
    void sqlTextInParametersChangesOnlyTheMatch();
    void menuFollowsGrants();
    void rightsFollowGrants();
    void passwordChange();
    void passwordsAreStoredHashed();
    void workStationListsAnswer_data();
    void workStationListsAnswer();
    void loginLogCountsLogins();
    void clientConfigurationIsWritten();
    void brokenModuleFileStopsStart_data();
    void brokenModuleFileStopsStart();
    void systemRightsAreNamedGrantsOnly();
    void wizardCompanyBuildsItsOrganisation();
    void updateFilesArePublicOnlyOncePublished();
    void foreignRequestsAreRefused_data();
    void foreignRequestsAreRefused();
    void failedLoginsArePaced();
    void failedLoginsFromOneAddressArePaced();
    void demoRowsReachAnExistingStore();
    void resourceTreesFollowTheDeclarations();
    void tableColumnsComeFromTheRecord();

private:
    // (Re)starts the stand-in on the store of this test with these module folders.
    bool startServer(const QString &modulesDir);
    QString url(const QString &group, const QString &service) const { return m_standin->url(group, service); }
    // A log-in attempt that must wait its turn: the server's clock is moved on while it waits.
    QString attemptLater(const QString &user, const QString &password, int seconds);
    // The session travels in a cookie, so whatever is sent after this counts as coming from a
    // client that has not logged in, until the next log-in.
    void clearCookies() { m_standin->clearCookies(); }
    // A plain GET with the data engine's cookies (none after clearCookies()): HTTP status and body.
    int get(const QString &path, QByteArray *body) { return m_standin->get(path, body); }
    // Every table's rows by key, the login history left out (log-ins write it).
    YVTestStandin::Snapshot snapshot() const { return m_standin->snapshot(); }

    QDateTime m_now;
};

void TestStandin::initTestCase()
{
    // Qt Test runs this once before the first test, and a failure here stops the whole run instead
    // of letting the tests fail one after another.
    QVERIFY(makeInstallRoot());
}

// Runs before every data row, not just once for a test function, so rows that change the store or
// the clock do not depend on their order.
void TestStandin::init()
{
    m_now = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    if (keepStandin()) {
        clearCookies();
        return;
    }
    m_standin = std::make_unique<YVTestStandin>();
    // The setting takes several folders in one string, joined by the platform's list separator (a
    // colon on Unix, a semicolon on Windows). The second folder adds the tests' own modules to the
    // real ones.
    QVERIFY(startServer(YVTestStandin::moduleFiles() + QDir::listSeparator() +
                        yvTestPath(YV_STANDIN_TEST_MODULES)));
    // Port 0 asks the system for a free port, which lets several test programs run side by side.
    // After the start the server must report the port it really got, as the addresses are built
    // from it.
    QVERIFY(m_server->port() != 0);
}

void TestStandin::cleanup()
{
    dropStandin();
}

// Also serves as a restart in the middle of a test: the m_standin object stays, so the store
// written before is opened again, with whichever module folders are given now. The tests of
// growing module files rest on this.
bool TestStandin::startServer(const QString &modulesDir)
{
    // Stopped before its settings are touched, so no running server sees them change. On the first
    // call from init() there is nothing running yet.
    m_standin->stop();
    m_standin->settings().modulesDir = modulesDir;
    m_standin->settings().sessionLifetime = kLifetime;
    // Captures this and not the time, so that a later change of m_now is seen. A captured copy
    // would freeze the server's clock at the moment of the start.
    m_standin->setClock([this] { return m_now; });
    QString error;
    const bool started = m_standin->start(&error);
    // Reported as a warning and by the return value: QVERIFY returns from the function without a
    // value and cannot be used in one that returns bool. The callers wrap the call in QVERIFY
    // instead.
    if (!started)
        qWarning("%s", qPrintable(error));
    // Fetched again after each start, so that no test goes on with the pointer of the server from
    // before a restart.
    m_server = m_standin->server();
    return started;
}

void TestStandin::loginSucceeds()
{
    // An answer has two levels. replyStatus is that of the transport, 0 when the reply came
    // through, and status is what the service decided. A refused log-in has 0 as well and differs
    // in status alone, so both are checked.
    const Answer a = login("C001-admin", kAdminPassword);
    QCOMPARE(a.replyStatus, 0);
    QCOMPARE(a.status, QStringLiteral("success"));

    const Answer info = post("auth", "YVTIVlogin_GetUserLoginInfo", "authUserLoginInfoList");
    QCOMPARE(info.status, QStringLiteral("success"));
    QCOMPARE(info.list().size(), 1);
    // The account is given back in its parts: the name typed was C001-admin, and the answer
    // repeats it whole as loginName while giving the company C001 separately, with the company's
    // and the department's names looked up.
    const QVariantMap user = info.list().first().toMap();
    QCOMPARE(user.value("loginName").toString(), QStringLiteral("C001-admin"));
    QCOMPARE(user.value("companyNo").toString(), QStringLiteral("C001"));
    QCOMPARE(user.value("companyName").toString(), QStringLiteral("Yorvan Demo Shipping"));
    QCOMPARE(user.value("stdName").toString(), QStringLiteral("Technical Department"));
    // The clock is set in UTC and the answer carries local time without an offset. Server and test
    // share one process and so one zone: 08:00 UTC reads 10:00:00 on both sides where the zone is
    // two hours ahead.
    QCOMPARE(user.value("loginTime").toString(), m_now.toLocalTime().toString("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(user.value("loginIp").toString(), QStringLiteral("127.0.0.1"));
}

void TestStandin::loginRefused_data()
{
    // A log-in name is the company's number, a hyphen and the user's name. The rows break one part
    // at a time: the password, the user, the company, or the company left out, while the remaining
    // parts stay right.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << "C001-admin"
                                    << "not-the-password";
    QTest::newRow("empty password") << "C001-admin"
                                    << "";
    QTest::newRow("unknown user") << "C001-nobody" << kAdminPassword;
    QTest::newRow("other company") << "C999-admin" << kAdminPassword;
    QTest::newRow("no company") << "admin" << kAdminPassword;
    // Works only while the administrator's password holds at least one lower-case letter.
    // Otherwise the upper-case form would be the password itself and the row would log in.
    QTest::newRow("password in other case") << "C001-admin" << kAdminPassword.toUpper();
}

void TestStandin::loginRefused()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const Answer a = login(user, password);
    QCOMPARE(a.replyStatus, 0);
    QCOMPARE(a.status, QStringLiteral("failed"));
    // Every row expects this one code, so the answer does not tell whether the company, the user
    // or the password was the wrong part.
    QCOMPARE(a.errorCode, QStringLiteral("tiv-auth-login-failed"));
    // No session was opened: a protected request meets the expired-session code.
    const Answer list = post("tst", "YVTstItemList_GetList", "tstItemList");
    // The same code as for an idle session run out, which is how the client learns that it has to
    // log in. The refusal must also come without data, hence the check after it.
    QCOMPARE(list.errorCode, QStringLiteral("tiv-auth-authSecurity-loginRequest-failed"));
    QVERIFY(!list.data.isValid());
}

// The officer's account is valid through its last day, the stand-in's: in its zone, at February's
// end of a leap year; past it the log-in is refused in the user's language (only to who gave the
// password), and a log-in gives the client the stand-in's time with its offset.
void TestStandin::accountPastItsValidDateIsRefused_data()
{
    // Each row is a last valid day, a moment, the language asked for and the refusal expected. An
    // empty refusal stands for a log-in that succeeds, which is how the test below tells the two
    // kinds of row apart.
    QTest::addColumn<QString>("validDate");
    QTest::addColumn<QDateTime>("now"); // in the stand-in's zone
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal"); // empty: logged in
    const auto at = [](const char *iso) {
        return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    };
    const QString english =
        QStringLiteral("This account was valid until %1: ask your administrator to extend it.");
    // The last day counts whole: one minute before midnight the account still works, and the next
    // row refuses it at 00:00 sharp of the following day.
    QTest::newRow("its last day") << "2026-06-01" << at("2026-06-01T23:59:00+00:00") << ""
                                  << "";
    QTest::newRow("a day past") << "2026-05-31" << at("2026-06-01T00:00:00+00:00") << ""
                                << english.arg("2026-05-31");
    QTest::newRow("a day past, in Chinese") << "2026-05-31" << at("2026-06-01T08:00:00+00:00") << "chn"
                                            << "此帐户的有效期至2026-05-31，已过期：请管理员延长其有效期。";
    QTest::newRow("UTC+8, its next day already")
        << "2026-06-01" << at("2026-06-02T00:30:00+08:00") << "" << english.arg("2026-06-01");
    QTest::newRow("UTC-5, still its last day") << "2026-06-01" << at("2026-06-01T22:00:00-05:00") << ""
                                               << "";
    QTest::newRow("29 February") << "2028-02-29" << at("2028-02-29T12:00:00+00:00") << ""
                                 << "";
    // One second into 1 March 2028. Together with the row before it this shows that the day after
    // 28 February is taken as 29 February in a leap year, and that the account ends there.
    QTest::newRow("the first of March after it")
        << "2028-02-29" << at("2028-03-01T00:00:01+00:00") << "" << english.arg("2028-02-29");
}

void TestStandin::accountPastItsValidDateIsRefused()
{
    QFETCH(QString, validDate);
    QFETCH(QDateTime, now);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    QString officer;
    // The key of the account is looked up by name and company together, since user names are
    // stored without the company's number and another company may have an officer too.
    for (const QVariantMap &user : m_server->records("auth_user")) {
        if (user.value("loginName") == QLatin1String("officer") &&
            user.value("companyNo") == QLatin1String("C001"))
            officer = user.value("userNo").toString();
    }
    // Written straight into the store, past the services, so the row needs neither an
    // administrator's session nor whatever checks an edit would make on the date.
    QVERIFY(m_server->writeRecord("auth_user", officer, {{"validDate", validDate}}));
    // A zone of a fixed offset, taken from the row's moment, and set before the clock so that the
    // log-ins below see both together.
    m_server->setTimeZone(QTimeZone(now.offsetFromUtc()));
    m_now = now;
    // The data engine is one object shared by the whole program, so the language set here would
    // last into later tests. It is set back right after the two log-ins and before the first
    // check, because a failing check leaves the function at once.
    YVQDataEngine::getYVQDataEngine()->setLanguage(language);
    const Answer a = login("C001-officer", kOfficerPassword);
    // A wrong password on the same account, expired or not, has to get the ordinary refusal. The
    // expiry code with its date goes to those who gave the right password.
    const Answer wrong = login("C001-officer", QStringLiteral("not-the-password"));
    YVQDataEngine::getYVQDataEngine()->setLanguage(QString());
    QCOMPARE(wrong.errorCode, QStringLiteral("tiv-auth-login-failed"));
    if (!refusal.isEmpty()) {
        QCOMPARE(a.status, QStringLiteral("failed"));
        QCOMPARE(a.errorCode, QStringLiteral("tiv-auth-login-expired"));
        QCOMPARE(a.message, refusal);
        return;
    }
    QVERIFY2(a.ok(), qPrintable(a.message));
    // Logged in again because the attempt with the wrong password came in between, and the service
    // asked next needs a session.
    QVERIFY(login("C001-officer", kOfficerPassword).ok());
    const QVariantMap info = post("auth", "YVTIVlogin_GetUserLoginInfo", "authUserLoginInfoList").record();
    const QDateTime serverTime =
        QDateTime::fromString(info.value("serverTime").toString(), Qt::ISODateWithMs);
    QCOMPARE(serverTime, now);
    // Comparing two QDateTime values compares the instants alone: 22:00-05:00 equals 03:00+00:00
    // of the next day. The offset needs this check of its own.
    QCOMPARE(serverTime.offsetFromUtc(), now.offsetFromUtc());
}

// The program in a zone of its own (TZ, eight hours ahead of UTC): the time it gives at log-in is of
// that zone, so its day is the one there, whatever the zone of the test.
void TestStandin::programKeepsTheDayOfItsZone()
{
    // Without the zone file the C library would fall back to UTC for the name set in TZ, and the
    // test would fail much later with a puzzling offset. Checked first, so that the message says
    // what to install.
    QVERIFY2(QFile::exists(QStringLiteral("/usr/share/zoneinfo/Etc/GMT-8")),
             "the zone files are missing: install the package tzdata (tools/install-deps.sh)");
    QTemporaryDir dir;
    QProcess program;
    yvTestEndWithTest(program);
    // Setting a process environment replaces the inherited one altogether. Starting from a copy of
    // the system's keeps the search paths and the rest, with the zone and the password added.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TZ", "Etc/GMT-8"); // the zone files' sign is the POSIX one: UTC+8
    env.insert("YV_STANDIN_ADMIN_PASSWORD", kAdminPassword);
    program.setProcessEnvironment(env);
    // The line with the address may come on standard output or standard error. Merged, both are
    // read in one place, and what the program complained of is at hand for the failure message.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(yvTestPath(YV_STANDIN_PROGRAM), {"--port", "0", "--store", dir.filePath("store.sqlite")});
    // Port 0 again, this time in another process, so the line the program prints is the only way
    // to learn its address. The captured group is the base address without a trailing slash.
    static const QRegularExpression serving(QStringLiteral("serving (http://127\\.0\\.0\\.1:[0-9]+)"));
    QByteArray said;
    QRegularExpressionMatch found;
    // Output arrives in pieces and the line may be split between two of them, so everything read
    // is gathered and searched anew each time. The wait ends as well when the program has stopped,
    // and the next check then shows its last words instead of waiting out the time.
    QVERIFY(yvTestWaitFor(
        [&] {
            said += program.readAll();
            found = serving.match(QString::fromUtf8(said));
            return found.hasMatch() || program.state() == QProcess::NotRunning;
        },
        YVTestWaitMs));
    QVERIFY2(found.hasMatch(), said.constData());
    const QString base = found.captured(1);
    // The day at UTC+8 is taken before and after the log-in. If midnight passes in between, the
    // server may rightly give either date, so both are accepted below. Unlike the in-process tests
    // this one runs on the real clock.
    const QDate before = QDateTime::currentDateTimeUtc().addSecs(8 * 3600).date();
    QVERIFY(YVTestStandin::send(base + "/auth/YVTIVlogin_Login", QString(),
                                {{"j_username", "C001-admin"}, {"j_password", kAdminPassword}})
                .ok());
    const QVariantMap info =
        YVTestStandin::send(base + "/auth/YVTIVlogin_GetUserLoginInfo", "authUserLoginInfoList").record();
    const QDate after = QDateTime::currentDateTimeUtc().addSecs(8 * 3600).date();
    const QDateTime serverTime =
        QDateTime::fromString(info.value("serverTime").toString(), Qt::ISODateWithMs);
    // 28800 seconds. This is the check on the zone itself, as for 16 hours of each day the dates
    // at UTC and at UTC+8 are the same and the date alone would prove little.
    QCOMPARE(serverTime.offsetFromUtc(), 8 * 3600);
    QVERIFY2(serverTime.date() == before || serverTime.date() == after, qPrintable(serverTime.toString()));
    // And its zone by name, which the client keeps its hours by across daylight-saving changes.
    QCOMPARE(info.value("serverZone").toString(), QStringLiteral("Etc/GMT-8"));
    // Asks the program to end and then waits for it, so that it is gone before the temporary
    // folder with its store is removed.
    program.terminate();
    QVERIFY(program.waitForFinished(YVTestWaitMs));
}

// The store holds 25 items of the demo company and one of another. Hence 25 is the full count
// throughout, and the page counts follow from it rounded up: 25 rows at 3 to a page make 8 full
// pages and one of a single row, that is 9.
void TestStandin::listPagesAndSorts_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("pageCnt");
    QTest::addColumn<QString>("totalCnt");

    QTest::newRow("first page by default")
        << Params{{"pageSize", "3"}} << QStringList{"Item 01", "Item 02", "Item 03"} << "9"
        << "25";
    // Page numbers start at 1: the third page of ten leaves out 20 rows and has the remaining 5.
    QTest::newRow("third page") << Params{{"curPage", "3"}, {"pageSize", "10"}}
                                << QStringList{"Item 21", "Item 22", "Item 23", "Item 24", "Item 25"} << "3"
                                << "25";
    // A column is sorted by sending its name with Aod added and the direction as value. The fifth
    // item is called "Ratio 50% valve", so by name descending it comes before all those starting
    // with "Item". At 2 rows to a page, 25 rows need 13 pages.
    QTest::newRow("sorted descending") << Params{{"pageSize", "2"}, {"itemNameAod", "DESC"}}
                                       << QStringList{"Ratio 50% valve", "Item 25"} << "13"
                                       << "25";
    // Sorted as text, 9 would stand above 10, so this fails if the quantities are compared as
    // strings. Of the 25 items 8 are in this category, which makes 3 pages of at most 3.
    QTest::newRow("numbers sort as numbers")
        << Params{{"pageSize", "3"}, {"quantityAod", "DESC"}, {"category", "engine"}}
        << QStringList{"Item 03", "Item 06", "Item 09"} << "3"
        << "8";
    // Filter and search have to hold together. "Item 01" is not found by "Item 1", as a zero
    // stands between, so the hits are among the items from 10 to 19, and four of them are in the
    // category.
    QTest::newRow("filter and search") << Params{{"category", "deck"}, {"itemName", "Item 1"}}
                                       << QStringList{"Item 10", "Item 13", "Item 16", "Item 19"} << "1"
                                       << "4";
    // A page beyond the last is no error: the list is empty and the counts are still those of the
    // whole result, from which the client can go back to a page that exists.
    QTest::newRow("page past the end") << Params{{"curPage", "9"}, {"pageSize", "10"}} << QStringList{} << "3"
                                       << "25";
    // An unreadable size falls back to ten rows, with 3 pages for 25. It does not fall back to the
    // unpaged answer, because the parameter was sent.
    QTest::newRow("page size not a number")
        << Params{{"pageSize", "lots"}}
        << QStringList{"Item 01", "Item 02", "Item 03", "Item 04", "Ratio 50% valve",
                       "Item 06", "Item 07", "Item 08", "Item 09", "Item 10"}
        << "3"
        << "25";
    // The column exists in the table but is hidden from clients. Sorting by it is ignored like
    // sorting by a column that does not exist, so the order of the rows gives nothing away about
    // its values.
    QTest::newRow("unknown sort column is ignored")
        << Params{{"pageSize", "2"}, {"secretAod", "DESC"}} << QStringList{"Item 01", "Item 02"} << "13"
        << "25";
    // Asked for without a page (a picker, or "All Display" with only its sort key): every row, one page.
    QStringList all;
    // Builds the names in the order of the unsorted list: two digits padded with zero, "Item 01"
    // to "Item 25", with the one odd name in fifth place.
    for (int i = 1; i <= 25; ++i)
        all << (i == 5 ? QStringLiteral("Ratio 50% valve")
                       : QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')));
    QTest::newRow("no page named") << Params() << all << "1"
                                   << "25";
    QStringList descending = all;
    // Sorting here compares character codes and the server sorts in its own way. The two agree
    // because the names are plain ASCII; a name with other letters could break this row without a
    // fault in the list.
    std::sort(descending.begin(), descending.end(), std::greater<QString>());
    QTest::newRow("only the sort key") << Params{{"itemNameAod", "DESC"}} << descending << "1"
                                       << "25";
}

void TestStandin::listPagesAndSorts()
{
    QFETCH(Params, params);
    QFETCH(QStringList, names);
    QFETCH(QString, pageCnt);
    QFETCH(QString, totalCnt);
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    const Answer a = post("tst", "YVTstItemList_GetList", "tstItemList", params);
    QCOMPARE(a.status, QStringLiteral("success"));
    QCOMPARE(a.column("itemName"), names);
    QCOMPARE(a.pageCnt, pageCnt);
    QCOMPARE(a.totalCnt, totalCnt);
    // The record count is that of all matching rows, not of the page answered: 25 even where the
    // page holds 2.
    QCOMPARE(a.recordCount, totalCnt);
}

void TestStandin::listKeepsToTheCompany()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // A page larger than the whole table, so that the other company's item is missing because it
    // is withheld and not because it stands on a later page.
    const Answer a = post("tst", "YVTstItemList_GetList", "tstItemList", {{"pageSize", "100"}});
    QVERIFY(!a.column("itemNo").contains("IT900"));
    QVERIFY(!a.list().first().toMap().contains("secret")); // hidden columns are never answered
    // The list is not the only way to a row: naming the key of another company's item must fail
    // too, for reading it as well as for deleting it.
    const Answer other = post("tst", "YVTstItemAdd_GetItem", "tstItemList", {{"itemNo", "IT900"}});
    QCOMPARE(other.status, QStringLiteral("failed"));
    QCOMPARE(post("tst", "YVTstItemList_DelItem", QString(), {{"itemNo", "IT900"}}).status,
             QStringLiteral("failed"));
    // Read from the store, since a refusal that had removed the row all the same would look no
    // different in the answer.
    QVERIFY(!m_server->record("tst_item", "IT900").isEmpty());
}

void TestStandin::addEditDeleteChangeTheStore()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));

    // An add takes the fields under the TDto prefix. Sent along are things the server must not
    // take over: a key, another company, a hidden column, a column that does not exist, and an
    // itemName without the prefix, which must not replace the prefixed one.
    const Answer added = post("tst", "YVTstItemAdd_AddItem", "tstItem",
                              {{"TDto.itemName", "Sounding tape"},
                               {"TDto.category", "deck"},
                               {"TDto.quantity", "4"},
                               {"TDto.itemNo", "CHOSEN-BY-CLIENT"},
                               {"TDto.companyNo", "C999"},
                               {"TDto.secret", "x"},
                               {"TDto.noSuchColumn", "y"},
                               {"itemName", "not prefixed"}});
    QCOMPARE(added.status, QStringLiteral("success"));
    const QVariantMap addedRow = added.data.toMap();
    const QString key = addedRow.value("itemNo").toString();
    // The server numbers the row itself, with the table's prefix in front, and answers the new
    // key. The rest of the test goes by that answer.
    QVERIFY(key.startsWith("IT"));
    QVERIFY(key != QLatin1String("CHOSEN-BY-CLIENT"));
    QCOMPARE(addedRow.value("itemName").toString(), QStringLiteral("Sounding tape"));
    // Compared as a number, so it does not matter whether the value comes back as 4 or 4.0.
    QCOMPARE(addedRow.value("quantity").toDouble(), 4.0);

    QVariantMap stored = m_server->record("tst_item", key);
    QCOMPARE(stored.value("itemName").toString(), QStringLiteral("Sounding tape"));
    // The company comes from the session: C001 although C999 was sent. The same holds for the edit
    // further down.
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));
    QVERIFY(stored.value("secret").isNull());

    const Answer got = post("tst", "YVTstItemAdd_GetItem", "tstItemList", {{"itemNo", key}});
    QCOMPARE(got.column("itemName"), QStringList{"Sounding tape"});

    // An edit, unlike the add, sends its fields without the prefix and names the row by its key.
    // Columns it does not mention keep their values, which the category shows below.
    const Answer edited = post("tst", "YVTstItemAdd_EditItem", QString(),
                               {{"itemNo", key}, {"itemName", "Sounding tape 30 m"}, {"companyNo", "C999"}});
    QCOMPARE(edited.status, QStringLiteral("success"));
    stored = m_server->record("tst_item", key);
    QCOMPARE(stored.value("itemName").toString(), QStringLiteral("Sounding tape 30 m"));
    QCOMPARE(stored.value("category").toString(), QStringLiteral("deck"));
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));

    QCOMPARE(post("tst", "YVTstItemList_DelItem", QString(), {{"itemNo", key}}).status,
             QStringLiteral("success"));
    QVERIFY(m_server->record("tst_item", key).isEmpty());
    // One row added and the same one deleted: back at the 25 of the demo company and the one of
    // the other.
    QCOMPARE(m_server->records("tst_item").size(), 26);
}

void TestStandin::longAndChineseTextsAreStoredWhole_data()
{
    // The lengths lie on both sides of 100 characters, so a column or a check limited to that
    // number shows up as a difference between neighbouring rows.
    QTest::addColumn<QString>("name");
    const QString chinese = QStringLiteral("吨");
    QTest::newRow("English, 100 characters") << QString(100, QLatin1Char('t'));
    QTest::newRow("English, 101 characters") << QString(101, QLatin1Char('t'));
    // The character takes three bytes in UTF-8, so 100 of them are 300 bytes. A limit counted in
    // bytes would cut this row although the English one of the same length passes.
    QTest::newRow("Chinese, 100 characters") << chinese.repeated(100);
    QTest::newRow("Chinese, 101 characters") << chinese.repeated(101);
    // Ampersand, equals sign, percent, plus and semicolon all mean something in a form-encoded
    // body. If one were sent bare, the name would end early or a plus would come back as a space.
    QTest::newRow("Chinese with form characters") << QStringLiteral("吨 & 千克 = 100% + 1;").repeated(5);
}

// A unit's name is kept character for character, however long and in whatever script, through the
// add and the edit the unit dialog sends: no value comes back cut or missing after a success.
void TestStandin::longAndChineseTextsAreStoredWhole()
{
    QFETCH(QString, name);
    QVERIFY(login("C001-admin", kAdminPassword).ok());
    // The name is put into the memo as well, and its first three characters into the symbol, so
    // one row tries several columns.
    const Params unit{{"unitTypeCd", "100006"}, {"unitName", name},    {"unitSymbol", name.left(3)},
                      {"unitStd", "100005"},    {"unitExchange", "1"}, {"memo", name}};
    // One set of fields serves both dialogs: the add wants each under the TDto prefix, the edit
    // takes the plain names, so the prefix is put on a copy.
    Params add;
    for (auto it = unit.cbegin(); it != unit.cend(); ++it)
        add.insert(QStringLiteral("TDto.") + it.key(), it.value());
    const Answer added = post("sys", "YVSysCmnUnitAdd_AddUnit", "cmnUnit", add);
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString key = added.record().value("unitNo").toString();
    QCOMPARE(added.record().value("unitName").toString(), name);
    QCOMPARE(m_server->record("cmn_unit", key).value("unitName").toString(), name);

    // One character more than was added, so a stored name equal to this one can only come from the
    // edit. The row of 100 characters thereby crosses to 101 on the way.
    const QString longer = name + name.right(1);
    Params edit = unit;
    edit.insert("unitNo", key);
    edit.insert("unitName", longer);
    const Answer edited = post("sys", "YVSysCmnUnitAdd_EditUnit", QString(), edit);
    QVERIFY2(edited.ok(), qPrintable(edited.message));
    const QVariantMap stored = m_server->record("cmn_unit", key);
    QCOMPARE(stored.value("unitName").toString(), longer);
    // The edit sent the memo again unchanged, so it must still be the shorter text: the new name
    // must not have spilled into it.
    QCOMPARE(stored.value("memo").toString(), name);
    // Read back once more through the service of the detail window, which covers the way out to
    // the client as well as the store.
    QCOMPARE(post("sys", "YVSysCmnUnitDetail_GetUnitDetail", "cmnUnitDetailInfoList", {{"unitNo", key}})
                 .column("unitName"),
             QStringList{longer});
}

void TestStandin::editAndDeleteOfUnknownRecordFail()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // An edit that finds no row must say so with a message for the user. Answered as a success, it
    // would leave the user believing that the text was saved.
    const Answer edit =
        post("tst", "YVTstItemAdd_EditItem", QString(), {{"itemNo", "IT404"}, {"itemName", "x"}});
    QCOMPARE(edit.status, QStringLiteral("failed"));
    QVERIFY(!edit.message.isEmpty());
    QCOMPARE(post("tst", "YVTstItemList_DelItem", QString(), {{"itemNo", "IT404"}}).status,
             QStringLiteral("failed"));
    // A delete without a key has to fail too. Treated as a condition left out, it would match
    // every row, so the count of the table is checked afterwards.
    QCOMPARE(post("tst", "YVTstItemList_DelItem", QString(), {}).status, QStringLiteral("failed"));
    QCOMPARE(m_server->records("tst_item").size(), 26);
}

void TestStandin::setRouteWritesFixedValues()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // The route sets the category to a fixed value. The request sends another one for the same
    // column, and the declared value must win.
    QCOMPARE(post("tst", "YVTstItemList_Lock", QString(), {{"itemNo", "IT002"}, {"category", "free"}}).status,
             QStringLiteral("success"));
    QCOMPARE(m_server->record("tst_item", "IT002").value("category").toString(), QStringLiteral("locked"));
}

void TestStandin::uploadAndDownload()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QTemporaryDir dir;
    const QString path = dir.filePath("survey report.txt");
    // Carriage returns, a long stretch of a control byte and a line shaped like a multipart
    // boundary: each could be changed or taken for the end of the file if the upload were handled
    // as text or split at the wrong place.
    QByteArray content("Annual survey passed.\r\n");
    content.append(QByteArray(3000, '\x7f'));
    content.append("\r\n-----------------------------7da1be3530afc"); // a boundary-like line inside the file
    {
        // In a block of its own so that the file is closed, and thereby written out, before the
        // upload reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    const Answer uploaded =
        m_standin->upload("sys", "YVFileUpload", "sysFile", path, {{"fileDesc", "survey"}});
    QCOMPARE(uploaded.status, QStringLiteral("success"));
    const QVariantMap file = uploaded.data.toMap();
    QCOMPARE(file.value("fileName").toString(), QStringLiteral("survey report.txt"));
    const QString stored = file.value("filePath").toString();
    // The stored path keeps the file's own name, space included, behind a folder, so the client
    // can save the download under the name it was uploaded with.
    QVERIFY(stored.endsWith("/survey report.txt"));
    const QVariantMap row = m_server->record("sys_file", file.value("fileNo").toString());
    QCOMPARE(row.value("fileDesc").toString(), QStringLiteral("survey"));

    // The engine writes a download to a local file and gives its path as the data, so the name and
    // the bytes are checked on that file.
    const Answer downloaded = m_standin->download(stored);
    QCOMPARE(downloaded.replyStatus, 0);
    const QString saved = downloaded.data.toString();
    QCOMPARE(QFileInfo(saved).fileName(), QStringLiteral("survey report.txt"));
    QFile f(saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
    // Closed before it is removed, as Windows does not delete a file that is still open.
    f.close();
    QFile::remove(saved);
}

void TestStandin::downloadNeedsSessionUnlessPublishedUpdate_data()
{
    // The file is a word that the test turns into a path, because the real paths exist only once
    // the upload and the publishing are done.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<int>("httpStatus");
    QTest::newRow("ordinary file, no session") << "ordinary" << false << 403;
    QTest::newRow("ordinary file, session") << "ordinary" << true << 200;
    QTest::newRow("update file, no session") << "update" << false << 200;
    QTest::newRow("update file, session") << "update" << true << 200;
    // The update file's folder with another name: only the exact file published is public.
    QTest::newRow("beside the update file, no session") << "beside" << false << 403;
    QTest::newRow("leading out of the store, no session") << "outside" << false << 403;
}

void TestStandin::downloadNeedsSessionUnlessPublishedUpdate()
{
    QFETCH(QString, file);
    QFETCH(bool, withSession);
    QFETCH(int, httpStatus);

    // The rows without a session log in as well, since the upload needs one. Their cookies are
    // dropped only just before the download.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QTemporaryDir dir;
    const QString local = dir.filePath("ordinary.txt");
    {
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ordinary content");
    }
    const Answer uploaded = m_standin->upload("sys", "YVFileUpload", "sysFile", local);
    QCOMPARE(uploaded.status, QStringLiteral("success"));
    const QString ordinary = uploaded.data.toMap().value("filePath").toString();

    QString error;
    // Publishes version 1.1 under the id 2 with one file, given as its name in the installation
    // and its content.
    QVERIFY2(m_server->publishUpdate("2", "1.1", {{"bin/update tool", "update content"}}, &error),
             qPrintable(error));
    const QList<QVariantMap> published = m_server->records("sys_change_file");
    QCOMPARE(published.size(), 1);
    // The store holds a full address with the space of "update tool" percent-encoded. Decoding it
    // gives the plain path that the checks below and get() work with.
    const QString updatePath =
        QUrl(published.first().value("downLoadPath").toString()).path(QUrl::FullyDecoded);
    QVERIFY2(updatePath.startsWith("/files/") && updatePath.endsWith("/update tool"), qPrintable(updatePath));
    // The checksum published beside the file is the MD5 of its content as lower-case hexadecimal
    // text.
    QCOMPARE(
        published.first().value("newMD5").toString(),
        QString::fromLatin1(QCryptographicHash::hash("update content", QCryptographicHash::Md5).toHex()));

    QString path;
    QByteArray expected;
    if (file == "ordinary") {
        path = "/files/" + ordinary;
        expected = "ordinary content";
    } else if (file == "update") {
        path = updatePath;
        expected = "update content";
    } else if (file == "beside") {
        // Everything up to and including the last slash is kept, so this names another file in the
        // published file's own folder.
        path = updatePath.left(updatePath.lastIndexOf('/') + 1) + "ordinary.txt";
    } else {
        // The slashes are written as %2F so that the request goes out as it stands. With plain
        // slashes the path could be shortened on the client's side and never reach the server in
        // this form. It has to be refused like any unpublished file.
        path = updatePath.left(updatePath.lastIndexOf('/') + 1) + "..%2F..%2Fstore.sqlite";
    }
    if (!withSession)
        clearCookies();
    QByteArray body;
    QCOMPARE(get(path, &body), httpStatus);
    // Compared only where a file was expected, as a refusal's body is none of the file's content.
    if (httpStatus == 200)
        QCOMPARE(body, expected);
}

void TestStandin::publishingUpdateRefuses_data()
{
    // Every row expects a refusal. The rows about file names use a version and an id not yet
    // taken, and those about versions a harmless file name, so just one thing can be the reason in
    // each. The message is a part of the text, not the whole.
    QTest::addColumn<QString>("versionId");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("parent folder") << "3"
                                   << "1.2"
                                   << "../outside"
                                   << "leaves the installation";
    // Starts inside the installation and still leaves it: into bin, back up to the root, then one
    // step above. A check that looked at the beginning of the path alone would let it pass.
    QTest::newRow("parent inside") << "3"
                                   << "1.2"
                                   << "bin/../../outside"
                                   << "leaves the installation";
    QTest::newRow("absolute") << "3"
                              << "1.2"
                              << "/etc/outside"
                              << "leaves the installation";
    // Refused for the backslashes although the steps would end inside again: where a backslash
    // separates folders this is a path with a parent step, elsewhere it is one odd file name.
    QTest::newRow("backslash") << "3"
                               << "1.2"
                               << "bin\\..\\x"
                               << "leaves the installation";
    // The test has published version 1.1 with the id 2 beforehand. This row repeats the version
    // under a new id, the next one the id under a new version, and either alone is enough for a
    // refusal.
    QTest::newRow("same version") << "3"
                                  << "1.1"
                                  << "readme.txt"
                                  << "published already";
    QTest::newRow("same version id") << "2"
                                     << "1.2"
                                     << "readme.txt"
                                     << "published already";
    QTest::newRow("no version id") << ""
                                   << "1.2"
                                   << "readme.txt"
                                   << "needs a version id";
}

void TestStandin::publishingUpdateRefuses()
{
    QFETCH(QString, versionId);
    QFETCH(QString, version);
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    QString error;
    QVERIFY2(m_server->publishUpdate("2", "1.1", {{"readme.txt", "1.1"}}, &error), qPrintable(error));
    // Counted after the good update and compared after the refused one. Publishing writes to both
    // tables, so a refusal that came too late would leave a row in one of them.
    const int logs = m_server->records("sys_change_log").size();
    const int files = m_server->records("sys_change_file").size();
    QVERIFY(!m_server->publishUpdate(versionId, version, {{fileName, "content"}}, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(m_server->records("sys_change_log").size(), logs);
    QCOMPARE(m_server->records("sys_change_file").size(), files);
}

void TestStandin::sessionExpiresAndLoginContinues()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // With a lifetime of 600 seconds, the request at 599 still succeeds and starts the time anew.
    // The next comes 601 seconds after it, 1200 after the log-in, and finds the session gone.
    m_now = m_now.addSecs(kLifetime - 1);
    QCOMPARE(post("tst", "YVTstItemList_GetList", "tstItemList").status, QStringLiteral("success"));
    // Each use renews the session; idle past the lifetime it is gone.
    m_now = m_now.addSecs(kLifetime + 1);
    const Answer expired = post("tst", "YVTstItemList_GetList", "tstItemList");
    // The expiry comes as an ordinary answer with a code, not as a transport error, so the client
    // can tell it from a broken connection and offer the log-in.
    QCOMPARE(expired.replyStatus, 0);
    QCOMPARE(expired.errorCode, QStringLiteral("tiv-auth-authSecurity-loginRequest-failed"));

    // No cookies are cleared first: a log-in has to work for a client that still sends the cookie
    // of its old session.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    const Answer again = post("tst", "YVTstItemList_GetList", "tstItemList");
    QCOMPARE(again.status, QStringLiteral("success"));
    QCOMPARE(again.totalCnt, QStringLiteral("25"));
}

void TestStandin::newerLoginSupersedesSession()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));

    // The same user logs in elsewhere (another client with cookies of its own).
    QNetworkAccessManager other;
    // Put together by hand because the data engine's cookies belong to the first client. The
    // separate network manager has a cookie jar of its own and so acts as a second one.
    QNetworkRequest request(QUrl(url("auth", "YVTIVlogin_Login")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Without this header the server answers 403, which foreignRequestsAreRefused() shows, and the
    // second log-in would never take place.
    request.setRawHeader("X-Yorvan-Client", "1");
    QNetworkReply *reply =
        other.post(request, "j_username=C001-admin&j_password=" + QUrl::toPercentEncoding(kAdminPassword));
    // The reply is sent off only when the event loop runs, so a spy made after the post still sees
    // it finish.
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(done.wait(YVTestWaitMs));
    QVERIFY(reply->readAll().contains("\"success\""));
    reply->deleteLater();

    const Answer a = post("tst", "YVTstItemList_GetList", "tstItemList");
    // A different code from that of an expired session: the client can tell the user that the
    // account was logged in elsewhere.
    QCOMPARE(a.errorCode, QStringLiteral("tiv-auth-authSecurity-logined-failed"));
    // It works the other way round too: logging in again takes the account back for the first
    // client.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QCOMPARE(post("tst", "YVTstItemList_GetList", "tstItemList").status, QStringLiteral("success"));
}

void TestStandin::sqlTextInParametersChangesOnlyTheMatch_data()
{
    // Each row gives the number of matches expected if the text is taken for a plain value: 25
    // where the parameter is ignored, 0 where nothing is called that.
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("totalCnt");
    QTest::newRow("sort key with SQL") << Params{{"itemName; DROP TABLE tst_itemAod", "DESC"}} << "25";
    // The column is a real one but the value is neither of the directions. The list still answers
    // all its rows.
    QTest::newRow("sort value with SQL") << Params{{"itemNameAod", "DESC; DELETE FROM tst_item"}} << "25";
    QTest::newRow("filter with quote") << Params{{"category", "deck' OR '1'='1"}} << "0";
    QTest::newRow("search with quote") << Params{{"itemName", "x') OR 1=1 --"}} << "0";
    // Exactly one name holds a percent sign, "Ratio 50% valve". Taken as a pattern it would match
    // all 25. The underscore in the next row is in no name and so finds 0.
    QTest::newRow("search wildcard is literal") << Params{{"itemName", "%"}} << "1";
    QTest::newRow("search underscore is literal") << Params{{"itemName", "_"}} << "0";
    // Neither value is a number, so the paging falls back to its defaults. The total does not
    // depend on the page.
    QTest::newRow("paging with SQL") << Params{{"pageSize", "1; DROP TABLE tst_item"}, {"curPage", "1 OR 1"}}
                                     << "25";
}

void TestStandin::sqlTextInParametersChangesOnlyTheMatch()
{
    QFETCH(Params, params);
    QFETCH(QString, totalCnt);
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    const Answer a = post("tst", "YVTstItemList_GetList", "tstItemList", params);
    QCOMPARE(a.status, QStringLiteral("success"));
    QCOMPARE(a.totalCnt, totalCnt);
    // Counted past the services: all 26 rows are there, the other company's too. The plain list
    // after it shows that the table still answers as before.
    QCOMPARE(m_server->records("tst_item").size(), 26);
    QCOMPARE(post("tst", "YVTstItemList_GetList", "tstItemList").totalCnt, QStringLiteral("25"));
}

void TestStandin::menuFollowsGrants()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    Answer a = post("auth", "YVQMainMenu_GetMenu", "menu");
    QCOMPARE(a.status, QStringLiteral("success"));
    // The menu comes as one text of XML inside the answer's record, so its entries are looked for
    // as text, by their action attribute.
    QString xml = a.data.toMap().value("configString").toString();
    QVERIFY(xml.startsWith("<menu "));
    QVERIFY(xml.contains("name=\"TST_Menu\""));
    QVERIFY(xml.contains("action=\"TST_ItemList\""));
    QVERIFY(xml.contains("action=\"TST_ItemAdmin\""));
    QVERIFY(xml.contains("action=\"EQU_BasicInfo\""));   // every module's menu for the administrator
    QVERIFY(xml.contains("action=\"SYS_InitCompany\"")); // granted by name: a system right

    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    a = post("auth", "YVQMainMenu_GetMenu", "menu");
    xml = a.data.toMap().value("configString").toString();
    QVERIFY(xml.contains("action=\"TST_ItemList\""));
    QVERIFY(!xml.contains("action=\"TST_ItemAdmin\""));

    // The demo officer is one consistent limited user: a window whose actions his role holds is
    // on his menu (the finance and crew-application ones among them), one he holds nothing of is not.
    for (const char *entry : {"FIN_BillBasic", "FIN_BillApprove", "FIN_BudgetApprove", "FIN_Expense",
                              "FIN_Payment", "PSN_PsnApply", "PSN_PsnApprove"})
        QVERIFY2(xml.contains(QStringLiteral("action=\"%1\"").arg(entry)), entry);
    // Nor does another module's menu lead him to such a window: the ships' budgets from the repair
    // menu, the voyage trace (whose reads go with finishing and filing voyages).
    for (const char *entry : {"FIN_ShipBudget", "FIN_Config", "FIN_BillPay", "FIN_BillCheck", "SYS_Settings",
                              "REP_RepFinance", "VYG_PassageTrace"})
        QVERIFY2(!xml.contains(QStringLiteral("action=\"%1\"").arg(entry)), entry);
    for (const char *entry : {"VYG_PassagePlan", "VYG_ItemImplement", "REP_YearPlan", "REP_YearPlanApprove"})
        QVERIFY2(xml.contains(QStringLiteral("action=\"%1\"").arg(entry)), entry);
    // A window he may not read offers him nothing: not the Refresh lent to it (it would send the
    // window's refused read) nor its prints, though he holds them in the window that lends them.
    const auto offered = [this](const char *window) {
        // The names of the actions the session's user is offered in a window, empty when there are
        // none. It asks with the session of the moment, so the same call means the officer here
        // and the administrator at the end of the test.
        QStringList names;
        for (const QVariant &row :
             post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList", {{"uiResourceName", window}})
                 .list())
            names << row.toMap().value("uiResourceName").toString();
        return names;
    };
    // The refresh belongs to the plan window and is lent to the trace window. The officer gets it
    // in the first but not in the second, and the administrator, at the end, gets it in the second
    // as well, so the lending itself works.
    QVERIFY(offered("VYG_PLAN").contains("VYG_PLAN_LIST_REFRESH"));
    QCOMPARE(offered("VYG_TRACE"), QStringList());
    // The counterpart to the menu entries checked above: a window on his menu must also offer him
    // at least one action, or it would open with nothing to do in it.
    for (const char *window : {"FIN_BILLBASIC", "FIN_BILLAPPORVE", "FIN_BUDGETAPPROVE", "FIN_EXPENSE",
                               "FIN_PAYMENT", "PSN_APPLY", "PSN_APPROVE"})
        QVERIFY2(
            !post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList", {{"uiResourceName", window}})
                 .list()
                 .isEmpty(),
            window);
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QVERIFY(offered("VYG_TRACE").contains("VYG_PLAN_LIST_REFRESH"));
}

void TestStandin::rightsFollowGrants()
{
    auto names = [this](const QString &code) {
        return post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList", {{"uiResourceName", code}})
            .column("uiResourceName");
    };
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // Compared as a whole list, so neither an action missing nor one too many nor another order
    // gets by.
    QCOMPARE(names("TST_ITEMS"),
             (QStringList{"TST_ITEMS_LIST_ADD", "TST_ITEMS_LIST_DEL", "TST_ITEMS_LIST_EDIT"}));
    // A window code nobody declared yields an empty list, which the client reads as no rights.
    QCOMPARE(names("NO_SUCH_WINDOW"), QStringList());

    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    // The same window, asked for by the officer, shows the one action granted to his role.
    QCOMPARE(names("TST_ITEMS"), QStringList{"TST_ITEMS_LIST_ADD"});
}

void TestStandin::passwordChange()
{
    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    // The account is named in the request although the session already says who is asking, which
    // is what the second attempt below tries out.
    auto change = [this](const QString &loginName, const QString &oldPw, const QString &newPw) {
        return post("auth", "YVTIVChangePwd_ChangePassword", QString(),
                    {{"loginName", loginName}, {"passwordOld", oldPw}, {"password", newPw}});
    };
    QCOMPARE(change("C001-officer", "wrong", "n3w-pass").status, QStringLiteral("failed"));
    // The officer names the administrator's account but gives his own password as the old one. It
    // must fail, and the log-in at the end of the test shows that the administrator's password is
    // still the old one.
    QCOMPARE(change("C001-admin", kOfficerPassword, "n3w-pass").status, QStringLiteral("failed"));
    QCOMPARE(change("C001-officer", kOfficerPassword, "").status, QStringLiteral("failed"));
    // Seven characters are refused with a code of their own, and the eight of the next line are
    // accepted, so the shortest password has eight.
    const Answer tooShort = change("C001-officer", kOfficerPassword, "n3w-pas");
    QCOMPARE(tooShort.errorCode, QStringLiteral("tiv-auth-password-tooShort"));
    QCOMPARE(change("C001-officer", kOfficerPassword, "n3w-pass").status, QStringLiteral("success"));

    QCOMPARE(post("auth", "YVTIVlogout_Logout", QString()).status, QStringLiteral("success"));
    // After the log-out the session is gone on the server's side as well, so a request meets the
    // code that asks for a log-in.
    QCOMPARE(post("tst", "YVTstItemList_GetList", "tstItemList").errorCode,
             QStringLiteral("tiv-auth-authSecurity-loginRequest-failed"));
    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("failed"));
    QCOMPARE(login("C001-officer", "n3w-pass").status, QStringLiteral("success"));
    // The administrator's password was not touched by the officer's attempt.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
}

void TestStandin::passwordsAreStoredHashed()
{
    // The stored text is made of fields parted by dollar signs, the scheme first. Counted from 0
    // the salt is field 2: of "a$b$c$d" the section from 2 to 2 is "c".
    const QString stored = m_server->record("auth_user", "U001").value("passwordHash").toString();
    QVERIFY(stored.startsWith("pbkdf2-sha256$"));
    QVERIFY(!stored.contains(kAdminPassword));
    const QString other = m_server->record("auth_user", "U002").value("passwordHash").toString();
    // Two accounts are compared because a salt used for all would give equal hashes to equal
    // passwords.
    QVERIFY(stored.section('$', 2, 2) != other.section('$', 2, 2)); // salts differ

    // The user list never carries the hash to the client.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    const QList<QPair<QString, QString>> set = m_standin->newPasswords();
    // One entry for every account in the store, including those whose password was given by the
    // settings. For these the text must not repeat the password.
    QCOMPARE(set.size(), m_server->records("auth_user").size());
    for (const auto &p : set)
        QVERIFY(!p.second.contains(kAdminPassword)); // a password from the settings is not repeated
}

void TestStandin::workStationListsAnswer_data()
{
    // The row counts are those of the demo data, so adding a demo order, alarm or application
    // means changing the number here.
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("named");
    // The alarms are the warehouses' and the ships' own: what the warehouse and stock alarm
    // windows show for each warehouse and ship of the company. "named": the columns every row
    // fills (names looked up in other modules' tables).
    const QStringList budget{QStringLiteral("orgName"), QStringLiteral("budgetStatusName")};
    const QStringList bill{QStringLiteral("unitName")};
    const QList<std::tuple<const char *, const char *, int, QStringList>> lists = {
        {"YVTivGetMyWos_GetWos", "wosWorkOrderListList", 13, {}}, // the pending ones of the 25
        {"YVTivGetMyAlarm_GetCrtOutOfDateAlarm", "crtCompleteInfoList", 2, {}},
        {"YVTivGetMyAlarm_GetCrtCheckAlarm",
         "crtFilteredChkInfoList",
         2,
         {QStringLiteral("crtName"), QStringLiteral("crtChkTypeName")}},
        {"YVTivGetMyAlarm_GetWhsStockAlarm", "whsAlarmedStockEntityList", 2, {}},
        {"YVTivGetMyAlarm_GetShipPrtAlarm", "prtShipPartAlarmList", 3, {}},
        {"YVTivGetMyAlarm_GetShipMtrAlarm", "mtrShipMtrAlarmList", 3, {}},
        {"YVTivGetMyAps_GetMyPrtAps", "prtFindListApsList", 1, {}},
        {"YVTivGetMyAps_GetMyMtrAps", "mtrFindApsListList", 1, {}},
        {"YVTivGetMyAps_GetMyRepPlanAps", "repAnnualPlanList", 1, {}},
        {"YVTivGetMyAps_GetMyPsnAps", "psnApplyInfoList", 1, {}},
        {"YVTivGetMyAps_GetMyShipBudgetAps", "finBudgetInfoDetailList", 1, budget},
        {"YVTivGetMyAps_GetMyBillAps", "finAccountInfoDetailList", 1, bill},
        {"YVTivGetMyAps_GetMyPrtApprove", "prtApsApproveList", 1, {}},
        {"YVTivGetMyAps_GetMyMtrApprove", "mtrApsApproveList", 1, {}},
        {"YVTivGetMyAps_GetMyRepPlanApprove", "repAnnualPlanApproveList", 1, {}},
        {"YVTivGetMyAps_GetMyPsnApprove", "psnApplyApproveList", 1, {}},
        {"YVTivGetMyAps_GetMyShipBudgetApprove", "finBudgetApproveList", 1, budget},
        {"YVTivGetMyAps_GetMyBillApprove", "finAccountApproveList", 1, bill},
    };
    // The service's name doubles as the row's name, so a failing row says which service to look
    // at.
    for (const auto &l : lists)
        QTest::newRow(std::get<0>(l)) << std::get<0>(l) << std::get<1>(l) << std::get<2>(l) << std::get<3>(l);
}

void TestStandin::workStationListsAnswer()
{
    QFETCH(QString, service);
    QFETCH(QString, listKey);
    QFETCH(int, rows);
    QFETCH(QStringList, named);
    // The officer's own applications are in the demo data; approvals and alarms are the company's.
    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    QMap<QString, QString> params;
    // This alarm's service is asked with a certificate status, as the work station asks it. The
    // others are sent without parameters.
    if (service.endsWith("CrtOutOfDateAlarm"))
        params.insert("crtStatusNo", "100001");
    const Answer a = post("sys", service, listKey, params);
    QCOMPARE(a.status, QStringLiteral("success"));
    // Several of the lists hold one row. They must still arrive as a list and not as a single
    // record, or the client's tables would not fill.
    QCOMPARE(a.data.typeId(), QMetaType::QVariantList);
    QCOMPARE(a.list().size(), rows);
    for (const QVariant &row : a.list()) {
        for (const QString &column : named)
            QVERIFY2(!row.toMap().value(column).toString().isEmpty(), qPrintable(column));
    }
    // Picks the lists of the user's own applications: GetMyPrtAps fits both conditions,
    // GetMyPrtApprove fails the second, and the alarms fail the first. For these the administrator
    // asks again, and no row may be in both answers.
    if (service.startsWith("YVTivGetMyAps_GetMy") && service.endsWith("Aps")) {
        // Not the administrator's: none of the officer's applications is in his list.
        QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
        for (const QVariant &row : post("sys", service, listKey, params).list())
            QVERIFY(!a.list().contains(row));
    }
}

void TestStandin::loginLogCountsLogins()
{
    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    Answer a =
        post("auth", "YVTIVlogin_GetAuthLoginLog", "authLoginLogList", {{"loginName", "C001-officer"}});
    // The log-in that opened this session is already counted, so a user who has never been in
    // before sees 1 and not 0.
    QCOMPARE(a.recordCount, QStringLiteral("1")); // the first log-in: the client offers a password change
    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    // Another user's history is not handed out: the answer is the session user's own.
    a = post("auth", "YVTIVlogin_GetAuthLoginLog", "authLoginLogList", {{"loginName", "C001-admin"}});
    QCOMPARE(a.recordCount, QStringLiteral("2"));
    // Two log-ins by now, and both rows are the officer's although the request named the
    // administrator.
    QCOMPARE(a.column("loginName"), (QStringList{"C001-officer", "C001-officer"}));
    QVERIFY(!a.list().first().toMap().contains("logPwd"));
}

void TestStandin::clientConfigurationIsWritten()
{
    QTemporaryDir tree;
    QString error;
    // Writes the client's configuration files below the given folder, made for this server's
    // address.
    const bool written = m_server->writeClientConfig(tree.path(), QString(), &error);
    // Only this one message skips the test, for builds that lack the cipher. Another error falls
    // through to the check below and fails with its text.
    if (!written && error.contains("no configuration cipher"))
        QSKIP("built without the framework's configuration cipher");
    QVERIFY2(written, qPrintable(error));
    for (const char *name :
         {"request_mapping.xml", "ship.xml", "menu/chn/action.xml", "menu/eng/action.xml",
          "onlineSupport.dat", "YVInstanceSettings.dat", "YorvanUpdateSettings.dat", "login.dat"})
        QVERIFY2(QFile::exists(tree.filePath(QStringLiteral("config/") + name)), name);
    // Enciphered: the plain mapping names the login service, the file on disk does not.
    QFile f(tree.filePath("config/request_mapping.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray onDisk = f.readAll();
    QVERIFY(!onDisk.contains("YVTIVlogin_Login"));
    // Enciphering keeps the length, so the file is as long as the plain mapping. A cut or padded
    // file would differ.
    QCOMPARE(onDisk.size(), m_server->requestMappingXml().size());
    // The plain mapping has to name the service by the full address of this very server, with the
    // port it was given.
    QVERIFY(m_server->requestMappingXml().contains(
        QString(m_server->baseUrl() + "/auth/YVTIVlogin_Login").toUtf8()));
}

void TestStandin::brokenModuleFileStopsStart_data()
{
    // Each row is a whole module file with one mistake and a part of the message the start must
    // fail with. The messages name the file, table, route or column, since whoever wrote the file
    // has nothing else to find the mistake by.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    // A correct table shared by the rows whose mistake lies elsewhere, put into their text as it
    // is. It has the key k and one more column x, so the letter y can stand for an unknown column.
    const QByteArray table = R"("tables": {"bad_t": {"key": "k", "columns": ["k", "x"]}})";
    QTest::newRow("column name with SQL")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x\"; DROP TABLE y"]}}})")
        << "bad column name";
    // Names reach SQL only as a letter or "_" followed by letters, digits and "_", 64 at most.
    for (const char *column : {"1x", "x-y", "s\xc3\xa9", "standin_x", "sqlite_x"})
        QTest::newRow(column)
            << QByteArray(R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", ")") +
                   column + R"("]}}})"
            << QStringLiteral("bad column name %1").arg(QString::fromUtf8(column));
    // One more than the longest name allowed.
    QTest::newRow("65 characters")
        << QByteArray(R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", ")" +
                      QByteArray(65, 'x') + R"("]}}})")
        << "bad column name";
    // The key is "filter", which routes do not have. Left unnoticed, the list would answer rows
    // its author believed to be filtered out.
    QTest::newRow("misspelt route key")
        << QByteArray(
               R"({"module": "bad", )" + table +
               R"(, "routes": [{"group": "b", "service": "S", "kind": "list", "table": "bad_t", "filter": ["x"]}]})")
        << "unknown key \"filter\"";
    // A list is paged by its request alone.
    QTest::newRow("a route declaring its paging")
        << QByteArray(
               R"({"module": "bad", )" + table +
               R"(, "routes": [{"group": "b", "service": "S", "kind": "list", "table": "bad_t", "right": "session", "paged": true}]})")
        << "unknown key \"paged\"";
    // The full message is expected here, file name included, and so in most rows after it that
    // name one route or table.
    QTest::newRow("a table requiring an unknown column")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x"], "required": ["y"]}}})")
        << "bad.json: table bad_t requires unknown column y";
    // The table requires y and the add writes x alone, so no add through this route could ever
    // succeed. That is found at the start and not by the first user of the dialog.
    QTest::newRow("an add leaving out a required column")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x", "y"], "required": ["y"]}},)"
               R"( "routes": [{"group": "b", "service": "S", "kind": "add", "table": "bad_t", "right": "session", "writes": ["x"]}]})")
        << "bad.json: route b/S adds rows of bad_t but does not write column y, which they require";
    // The route names no right either, yet the message has to be about the kind. The same goes for
    // the unknown table in the next row.
    QTest::newRow("unknown kind")
        << QByteArray(R"({"module": "bad", )" + table +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "drop", "table": "bad_t"}]})")
        << "unknown kind";
    QTest::newRow("unknown table")
        << QByteArray(
               R"({"module": "bad", "routes": [{"group": "b", "service": "S", "kind": "list", "table": "nope"}]})")
        << "unknown table";
    QTest::newRow("unknown operation")
        << QByteArray(
               R"({"module": "bad", "routes": [{"group": "b", "service": "S", "kind": "custom", "right": "session", "operation": "b.nothing"}]})")
        << "unknown operation";
    // A route open to every logged-in user has to say so with the right "session". Leaving the
    // right out is a mistake and never means open.
    QTest::newRow("route without right")
        << QByteArray(R"({"module": "bad", )" + table +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "list", "table": "bad_t"}]})")
        << "route b/S names no right";
    QTest::newRow("route with unknown right")
        << QByteArray(
               R"({"module": "bad", )" + table +
               R"(, "routes": [{"group": "b", "service": "S", "kind": "list", "table": "bad_t", "right": "B_X"}]})")
        << "names unknown right B_X";
    // The pane declares ADD and its route asks for DEL, so nobody could be granted what the route
    // needs.
    QTest::newRow("pane route with unknown action")
        << QByteArray(
               R"({"module": "bad", )" + table +
               R"(, "panes": [{"window": "B", "pane": "L", "actions": ["ADD"], "group": "b", "table": "bad_t",)"
               R"( "routes": [{"service": "S", "kind": "delete", "action": "DEL"}]}]})")
        << "names action DEL that its pane lacks";
    // Holding the window code means being allowed to look. A delete asks for a named action, so
    // that reading a window never lets somebody change its data.
    QTest::newRow("change needing a window code")
        << QByteArray(
               R"({"module": "bad", )" + table +
               R"(, "windows": {"B": ["B_L_DEL"]}, "routes": [{"group": "b", "service": "S", "kind": "delete", "table": "bad_t", "right": "B"}]})")
        << "changes data and needs an action, not the window code B";
    // A list of rights is met by any one of them, so the window code beside a proper action would
    // open the change to all who may see the window. One such entry is enough for the refusal.
    QTest::newRow("changing operation needing a window code")
        << QByteArray(
               R"({"module": "bad", "windows": {"B": ["B_L_ADD"]}, "routes": [{"group": "b", "service": "S", "kind": "custom", "operation": "auth.userAdd", "right": ["B_L_ADD", "B"]}]})")
        << "changes data and needs an action, not the window code B";
    // The route names no action, so it falls back to its window's code B, and a route that sets a
    // value needs more than that.
    QTest::newRow("pane change without its action")
        << QByteArray(
               R"({"module": "bad", )" + table +
               R"(, "panes": [{"window": "B", "pane": "L", "actions": ["DEL"], "group": "b", "table": "bad_t",)"
               R"( "routes": [{"service": "S", "kind": "set", "set": {"x": "1"}}]}]})")
        << "changes data and needs an action, not the window code B";
    // A lookup naming the module that declares its table is checked whenever that module loads.
    QTest::newRow("lookup of a loaded module's unknown table")
        << QByteArray(
               R"({"module": "bad", )" + table +
               R"(, "routes": [{"group": "b", "service": "S", "kind": "list", "table": "bad_t", "right": "session",)"
               R"( "lookups": [{"column": "n", "table": "nope", "key": "k", "from": "x", "value": "n", "module": "bad"}]}]})")
        << "bad.json: route b/S looks up n in unknown table nope";
    // Every lookup names columns that exist: its table's key and value, and a column of the route's
    // rows or one an earlier lookup of the route sets.
    const auto lookup = [&table](const char *lookups) {
        // Wraps the given lookups in a route that reads bad_t with a session's right. Each row
        // after it varies the lookup alone.
        return QByteArray(R"({"module": "bad", )" + table +
                          R"(, "routes": [{"group": "b", "service": "S", "kind": "get", "table": "bad_t", "right": "session",)"
                          R"( "lookups": [)" + lookups + "]}]}");
    };
    QTest::newRow("lookup of an unknown value")
        << lookup(R"({"column": "n", "table": "bad_t", "key": "k", "from": "x", "value": "userName"})")
        << "bad.json: route b/S looks up n by unknown column userName of bad_t";
    QTest::newRow("lookup by an unknown key")
        << lookup(R"({"column": "n", "table": "bad_t", "key": "no", "from": "x", "value": "x"})")
        << "bad.json: route b/S looks up n by unknown column no of bad_t";
    QTest::newRow("lookup from an unknown column")
        << lookup(R"({"column": "n", "table": "bad_t", "key": "k", "from": "y", "value": "x"})")
        << "bad.json: route b/S looks up n from unknown column y of bad_t";
    // Lookups run in the order they are written. The first reads n, which only the second sets, so
    // at that point n is unknown.
    QTest::newRow("lookup from what a later lookup sets")
        << lookup(R"({"column": "m", "table": "bad_t", "key": "k", "from": "n", "value": "x"},)"
                  R"({"column": "n", "table": "bad_t", "key": "k", "from": "x", "value": "x"})")
        << "bad.json: route b/S looks up m from unknown column n of bad_t";
    QTest::newRow("lookup setting no column")
        << lookup(R"({"table": "bad_t", "key": "k", "from": "x", "value": "x"})")
        << "bad.json: route b/S has a lookup that sets no column";
    // A name is read by a column that declares it names that table's rows, by the column read.
    QTest::newRow("lookup by an undeclared reference")
        << lookup(R"({"column": "n", "table": "bad_t", "key": "k", "from": "x", "value": "x"})")
        << "bad.json: route b/S looks up n from column x of bad_t, which declares no reference to bad_t.k";
    // As the helper above, with a third column y and a reference declared for x. A bare table name
    // refers to that table's key, and "bad_t.y" to the column y.
    const auto referring = [](const char *reference, const char *lookups) {
        return QByteArray(
            R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x", "y"],)"
            R"( "references": {"x": ")" +
            QByteArray(reference) +
            R"("}}},)"
            R"( "routes": [{"group": "b", "service": "S", "kind": "list", "table": "bad_t", "right": "session",)"
            R"( "lookups": [)" +
            lookups + "]}]}");
    };
    // The reference "bad_t" means the key k while the lookup searches by y, so the names found
    // could belong to other rows than those referred to.
    QTest::newRow("lookup by another column than the reference names")
        << referring("bad_t", R"({"column": "n", "table": "bad_t", "key": "y", "from": "x", "value": "x"})")
        << "bad.json: route b/S looks up n from column x of bad_t, which declares no reference to bad_t.y";
    // The first lookup puts the value of column k into m, and the second reads m. What m may refer
    // to is therefore decided by k, which declares no reference, and the message names k and not
    // m.
    QTest::newRow("lookup through what an earlier lookup set")
        << referring("bad_t.y", R"({"column": "m", "table": "bad_t", "key": "y", "from": "x", "value": "k"},)"
                                R"({"column": "n", "table": "bad_t", "key": "k", "from": "m", "value": "y"})")
        << "bad.json: route b/S looks up n from column k of bad_t, which declares no reference to bad_t.k";
    // A column whose table another column chooses: the choosing column and every table it names.
    const auto chosen = [](const char *reference) {
        // The reference of x is given as an object: "by" names the column that chooses and "to"
        // the table for each of its values. The four braces at the end close the references, the
        // table, the tables and the module.
        return QByteArray(R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x", "kind"],)"
                          R"( "references": {"x": )" + QByteArray(reference) + "}}}}");
    };
    QTest::newRow("reference by an unknown column")
        << chosen(R"({"by": "sort", "to": {"1": "bad_t"}})")
        << "bad.json: table bad_t chooses the table column x refers to by unknown column sort";
    // Every table that can be chosen is checked, not just the first: the value 1 leads to a table
    // that exists and 2 to one that does not.
    QTest::newRow("reference by a column to an unknown table")
        << chosen(R"({"by": "kind", "to": {"1": "bad_t", "2": "nope"}})")
        << "bad.json: table bad_t refers with unknown column x to table nope";
    QTest::newRow("reference by a column to an unknown column")
        << chosen(R"({"by": "kind", "to": {"1": "bad_t.y"}})")
        << "bad.json: table bad_t refers with column x to unknown column y of table bad_t";
    // Says which column chooses but leaves nothing to choose from, which is refused like a
    // reference without "by".
    QTest::newRow("reference by a column to no table")
        << chosen(R"({"by": "kind", "to": {}})") << "reference of column x needs \"by\"";
    // Values listed under "none" refer to no row. The value 1 is there and under "to" as well, so
    // it would have two meanings.
    QTest::newRow("reference by a value naming nothing and a table")
        << chosen(R"({"by": "kind", "to": {"1": "bad_t"}, "none": ["1"]})")
        << "reference of column x says the value \"1\" names nothing and a table";
    QTest::newRow("reference by a misspelt key")
        << chosen(R"({"by": "kind", "tables": {"1": "bad_t"}})") << "unknown key \"tables\"";
    QTest::newRow("reference to an unknown table")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x"], "references": {"x": "nope"}}}})")
        << "refers with unknown column x to table nope";
    // What a remove does to a referring row is said of a reference, in one of two words.
    QTest::newRow("onDelete of a column without reference")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x"], "onDelete": {"x": "cascade"}}}})")
        << "onDelete names column x, which declares no reference";
    // The row before uses "cascade", a word that exists, on a column without a reference. This one
    // has the reference and a word that does not exist.
    QTest::newRow("onDelete of another word")
        << QByteArray(R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "x"],)"
                      R"( "references": {"x": "bad_t"}, "onDelete": {"x": "setNull"}}}})")
        << "onDelete of column x is \"setNull\"";
    // Demo rows are told apart by their key, which is how a later start knows the ones it has
    // written. A row without one could not be recognised.
    QTest::newRow("demo row without key")
        << QByteArray(R"({"module": "bad", )" + table + R"(, "rows": {"bad_t": [{"x": "2"}]}})")
        << "demo row of bad_t has no key k";
    // A table may take its columns from a record of the framework instead of listing them, as
    // tableColumnsComeFromTheRecord() shows, but the record has to exist.
    QTest::newRow("unknown record")
        << QByteArray(R"({"module": "bad", "tables": {"bad_t": {"record": "NoSuchRecord"}}})")
        << "names unknown record NoSuchRecord";
    QTest::newRow("demo row with unknown column")
        << QByteArray(R"({"module": "bad", )" + table + R"(, "rows": {"bad_t": [{"k": "1", "y": "2"}]}})")
        << "unknown column y";
    // Group and service together name a route. The two differ in kind, and it would be chance
    // which of them answered.
    QTest::newRow("route declared twice")
        << QByteArray(R"({"module": "bad", )" + table +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "list", "table": "bad_t"},)"
                      R"({"group": "b", "service": "S", "kind": "get", "table": "bad_t"}]})")
        << "declared twice";
    QTest::newRow("public files of unknown column")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k"], "publicFiles": "url"}}})")
        << "unknown column url public";
    // The numbered grant collides with a demo row's key: the grant must not vanish unnoticed.
    QTest::newRow("demo grant not written")
        << QByteArray(
               R"({"module": "bad", "tables": {"auth_role_grant": {"key": "grantNo", "keyPrefix": "G",)"
               R"( "columns": ["grantNo", "roleNo", "resourceName"]}},)"
               R"( "rows": {"auth_role_grant": [{"grantNo": "G1001", "roleNo": "R", "resourceName": "A"}]},)"
               R"( "grants": {"R": ["B"]}})")
        << "demo grant B of R not written";
    // A transition route: its workflow, its sources, the columns and rights it names.
    const QByteArray workflow =
        R"("tables": {"bad_t": {"key": "k", "columns": ["k", "st"]}}, "windows": {"B": ["B_GO"]},)"
        R"( "workflows": {"w": {"table": "bad_t", "key": "k", "status": "st")"
        R"(, "statusNames": {"names": {"1": "One", "2": "Two"}}}})";
    // A move from status 1 to status 2, both of which the workflow above has names for. It is
    // shared by the transition rows whose mistake is elsewhere.
    const QByteArray move = R"("moves": [{"from": ["1"], "to": "2"}])";
    QTest::newRow("transition of unknown workflow")
        << QByteArray(R"({"module": "bad", )" + workflow +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "transition", "right": "B_GO",)"
                      R"( "transition": {"workflow": "v", )" +
                      move + R"(}}]})")
        << "names unknown workflow \"v\"";
    // A stamp fills a column from something the server knows, named by a word. An unknown word
    // would leave the column without a value at every transition.
    QTest::newRow("transition with unknown source")
        << QByteArray(R"({"module": "bad", )" + workflow +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "transition", "right": "B_GO",)"
                      R"( "transition": {"workflow": "w", "stamp": {"st": "yesterday"}, )" +
                      move + R"(}}]})")
        << "unknown source \"yesterday\"";
    QTest::newRow("transition writing unknown column")
        << QByteArray(R"({"module": "bad", )" + workflow +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "transition", "right": "B_GO",)"
                      R"( "transition": {"workflow": "w", "params": ["memo"], )" +
                      move + R"(}}]})")
        << "names unknown column memo of bad_t";
    // An add or edit writes what its dialog sends: never what a workflow moves or only operations book.
    const QByteArray booked =
        R"("tables": {"bad_t": {"key": "k", "columns": ["k", "st", "qty", "memo"], "owned": ["qty"]}},)"
        R"( "windows": {"B": ["B_GO"]}, "workflows": {"w": {"table": "bad_t", "key": "k", "status": "st")"
        R"(, "statusNames": {"names": {"1": "One"}}}})";
    // Puts the kind and the list of written columns into a route on the table above, in which st
    // is moved by the workflow, qty is owned by operations, and memo is free to write.
    const auto writing = [&booked](const char *kind, const char *writes) -> QByteArray {
        return QByteArray(R"({"module": "bad", )") + booked +
               R"(, "routes": [{"group": "b", "service": "S", "kind": ")" + kind +
               R"(", "right": "B_GO", "table": "bad_t", "writes": )" + writes + "}]}";
    };
    QTest::newRow("route writing unknown column")
        << writing("edit", R"(["memo", "place"])")
        << "bad.json: route b/S writes unknown column place of bad_t";
    // Writing the status directly would go round the moves of the workflow and the rights they ask
    // for.
    QTest::newRow("route writing a workflow's status")
        << writing("add", R"(["st"])") << "route b/S writes column st, which a workflow of bad_t writes";
    // The free column memo stands beside it in the list. One owned column is enough to refuse the
    // route.
    QTest::newRow("route writing a booked quantity")
        << writing("edit", R"(["memo", "qty"])")
        << "route b/S writes column qty, which only operations of bad_t write";
    // A delete writes no columns, so naming some points to a wrong kind or a misplaced list.
    QTest::newRow("route writing that is no add or edit")
        << writing("delete", R"(["memo"])") << "route b/S names the columns it writes but is no add or edit";
    QTest::newRow("owned unknown column")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k"], "owned": ["qty"]}}})")
        << "table bad_t names unknown column qty";
    // The route's own right is fine. The mistake is in the right of one of its moves, which is
    // checked just the same.
    QTest::newRow("transition move of unknown right")
        << QByteArray(R"({"module": "bad", )" + workflow +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "transition", "right": "B_GO",)"
                      R"( "transition": {"workflow": "w", "moves": [{"from": ["1"], "right": "B_STOP"}]}}]})")
        << "names unknown right B_STOP";
    // The route asks for the holder of the record's work item, and this workflow declares no work
    // item, so no record could ever have a holder.
    QTest::newRow("approval without work item")
        << QByteArray(R"({"module": "bad", )" + workflow +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "transition", "right": "B_GO",)"
                      R"( "transition": {"workflow": "w", "holder": true, )" +
                      move + R"(}}]})")
        << "its workflow has no work item";
    QTest::newRow("approval without its author")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "st", "wi", "who"]}},)"
               R"( "workflows": {"w": {"table": "bad_t", "key": "k", "status": "st",)"
               R"( "statusNames": {"names": {"1": "One"}}, "workItem": {"id": "wi", "holder": "who"}}}})")
        << "a work item needs the record's \"author\" column";
    // A record a reader answers as the client reads it only locks: nothing stored moves it, and the
    // reader must be one the stand-in has.
    const QByteArray read =
        R"("tables": {"bad_t": {"key": "k", "columns": ["k"]}}, "windows": {"B": ["B_GO"]},)"
        R"( "workflows": {"w": {"table": "bad_t", "key": "k", "status": "shown", "reader": "auth.user",)"
        R"( "statusNames": {"names": {"1": "One"}}}})";
    // The status "shown" is no column of the table: the reader supplies it each time the record is
    // read. A transition would have nowhere to write the new status.
    QTest::newRow("transition of a read record")
        << QByteArray(R"({"module": "bad", )" + read +
                      R"(, "routes": [{"group": "b", "service": "S", "kind": "transition", "right": "B_GO",)"
                      R"( "transition": {"workflow": "w", )" +
                      move + R"(}}]})")
        << "workflow \"w\" is read by a reader and moves by no transition";
    // The replacement is made on a copy, so the correct text stays as it is. Here the route merely
    // locks by the status, which is allowed for a read record, but its reader does not exist.
    QTest::newRow("lock by an unknown reader")
        << QByteArray(
               R"({"module": "bad", )" + QByteArray(read).replace("auth.user", "b.nobody") +
               R"(, "routes": [{"group": "b", "service": "S", "kind": "custom", "operation": "auth.userEnable",)"
               R"( "right": "B_GO", "table": "bad_t", "onlyWhile": {"workflow": "w", "statuses": ["1"]}}]})")
        << "locks by workflow w, whose reader b.nobody is unknown";
    // Refusals name a record's status by its name: a workflow says where the names are.
    QTest::newRow("workflow without status names")
        << QByteArray(R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "st"]}},)"
                      R"( "workflows": {"w": {"table": "bad_t", "key": "k", "status": "st"}}})")
        << "workflow w: statusNames needs a table and its value column, or names";
    // An action belongs to one window; one that shows another's pane borrows it as lent.
    QTest::newRow("action of two windows")
        << QByteArray(R"({"module": "bad", "windows": {"B": ["B_L_DEL"], "C": ["B_L_DEL"]}})")
        << "action B_L_DEL is declared under the window codes B, C";
    // A window can borrow an action only if another window declares it. Here B declares the delete
    // and C borrows an add that nobody has.
    QTest::newRow("action lent by no window")
        << QByteArray(R"({"module": "bad", "windows": {"B": ["B_L_DEL"]}, "lent": {"C": ["B_L_ADD"]}})")
        << "action B_L_ADD is lent to C by no window of its own";
    // A company's table naming another company table's row by its key declares the reference.
    QTest::newRow("company table naming a ship undeclared")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "shipNo", "companyNo"]},)"
               R"( "ship_t": {"key": "shipNo", "columns": ["shipNo", "companyNo"]}}})")
        << "table bad_t: column shipNo names a row of ship_t but declares no reference";
    QTest::newRow("money of unknown column")
        << QByteArray(
               R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k"], "money": ["cost"]}}})")
        << "table bad_t names unknown column cost";
    // Broken off in the middle. The message has to name the file at least, whatever the parser
    // says about the place.
    QTest::newRow("not JSON") << QByteArray("{\"module\": ") << "bad.json";
}

void TestStandin::brokenModuleFileStopsStart()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The folder holds this file alone, so nothing but the mistake in it can stop the start, and
    // lookups into other modules find none of them loaded.
    QFile f(dir.filePath("bad.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(json);
    f.close();
    YVStandinSettings settings;
    settings.port = 0;
    settings.storePath = dir.filePath("store.sqlite");
    settings.modulesDir = dir.path();
    // A server of its own beside the suite's, with its store in the temporary folder. The shared
    // one is not touched, which is why the constructor may name this test.
    YVStandinServer server(settings);
    QString error;
    // The start itself must fail. A server that ran on with a faulty module would show the mistake
    // only at the first request that meets it.
    QVERIFY(!server.start(&error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// A company the wizard makes has the root of its organisation: once it is given the windows, its
// administrator adds a department and a ship under the root and a warehouse in the department.
// A user name typed with the company number in front is refused, so nobody has to log in with
// the number twice.
// Refusals name tables by their titles ("still used by check schedules", "choose one of your
// company's duties"): every table of the module files that names another's rows, and every table so
// named, says in both languages what its rows are.
void TestStandin::referredTablesAreTitled()
{
    QMap<QString, QPair<QString, QString>> titles; // table -> English, Chinese (declarations merge)
    QSet<QString> named;
    const QDir dir(YVTestStandin::moduleFiles());
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject tables = QJsonDocument::fromJson(f.readAll()).object().value("tables").toObject();
        for (auto it = tables.constBegin(); it != tables.constEnd(); ++it) {
            const QJsonObject t = it.value().toObject();
            // Creates the entry when the table is met for the first time. A title already found is
            // kept, so the first file that gives an English title decides, and a file that merely
            // adds to the table does not empty it.
            QPair<QString, QString> &title = titles[it.key()];
            if (title.first.isEmpty())
                title = {t.value("title").toString(), t.value("titleChn").toString()};
            const QJsonObject references = t.value("references").toObject();
            // The referring table needs a title as well, since a refusal to delete names the table
            // whose rows still use the record.
            if (!references.isEmpty())
                named.insert(it.key());
            for (const QJsonValue &other : references) {
                // A reference by another column names each of the tables it chooses among.
                QStringList to{other.toString()};
                // Such a value is no text, so the list made from it above holds one empty string,
                // which is cleared before the chosen tables are put in.
                if (other.isObject()) {
                    to.clear();
                    for (const QJsonValue &chosen : other.toObject().value("to").toObject())
                        to << chosen.toString();
                }
                // A reference may name a column after a dot, and the table is the part before it:
                // "bad_t.y" gives "bad_t".
                for (const QString &table : std::as_const(to))
                    named.insert(table.section(QLatin1Char('.'), 0, 0));
            }
        }
    }
    QStringList untitled;
    for (const QString &table : std::as_const(named)) {
        // A table that is referred to but declared in no file has no entry, so both its titles
        // come back empty and it is reported as well.
        if (titles.value(table).first.isEmpty() || titles.value(table).second.isEmpty())
            untitled << table;
    }
    // A QSet has no fixed order, so the list is sorted to give the same message on every run.
    untitled.sort();
    QVERIFY2(untitled.isEmpty(), qPrintable(untitled.join(QStringLiteral(", "))));
}

void TestStandin::wizardCompanyBuildsItsOrganisation()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // Runs the company wizard as the demo administrator with Chinese as the language, on which the
    // messages and the name of the role below depend.
    auto init = [this](const QString &no, const QString &loginName) {
        return post("sys", "YVSysInitCompany_InitCompany", QString(),
                    {{"TDto.companyNo", no},
                     {"TDto.companyName", "Second Shipping"},
                     {"TDto.companyLegalPerson", "B. Second"},
                     {"loginName", loginName},
                     {"password", "Sec0nd-secret"},
                     {"language", "chn"}});
    };
    // The number is typed twice over: the wizard puts "C002-" in front itself, so the user would
    // have had to log in with it doubled.
    const Answer doubled = init("C002", "C002-C002-admin");
    QCOMPARE(doubled.errorCode, QStringLiteral("tiv-sys-initCompany-doubledNumber"));
    QCOMPARE(doubled.message, QStringLiteral("只需输入用户名：登录名会在其前面加上公司编号\"C002-\"。"));
    // The refusal must come before anything is written. A company left behind would make the good
    // attempt in the next line fail over a number already taken.
    QVERIFY(m_server->record("org_company", "C002").isEmpty());
    QCOMPARE(init("C002", "C002-admin").status, QStringLiteral("success"));

    QVariantMap root;
    for (const QVariantMap &node : m_server->records("org_info"))
        if (node.value("companyNo") == QLatin1String("C002"))
            root = node;
    // The root of the tree: level 0, no parent, the company's name as its own, and its own number
    // as that of its root.
    QCOMPARE(root.value("orgTypeCd").toString(), QStringLiteral("100001"));
    QCOMPARE(root.value("stdLevel").toString(), QStringLiteral("0"));
    QCOMPARE(root.value("stdParent").toString(), QString());
    QCOMPARE(root.value("stdName").toString(), QStringLiteral("Second Shipping"));
    const QString rootNo = root.value("stdNo").toString();
    QCOMPARE(root.value("stdRootNo").toString(), rootNo);
    // Its administrator role is named in the language of whoever made the company.
    QStringList roles;
    for (const QVariantMap &role : m_server->records("auth_role"))
        if (role.value("companyNo") == QLatin1String("C002"))
            roles << role.value("roleName").toString();
    // Exactly one role, so the wizard neither forgets it nor makes a second one in another
    // language.
    QCOMPARE(roles, QStringList{QStringLiteral("管理员")});

    // The organisation, employee and warehouse windows, given as the company resource window gives
    // them.
    for (const QString &tree : {QStringLiteral("100000"), QStringLiteral("200000")}) {
        for (const QVariant &n :
             post("auth", "YVCompanyResourceConfig_GetAllList", "authUiResourceList", {{"stdRootNo", tree}})
                 .list()) {
            // Codes are matched in part and without regard to case, because the trees hold menu
            // entries, windows and actions whose codes spell the same name differently. All that
            // match are given to the company one by one.
            const QString code = n.toMap().value("stdCode").toString();
            if (code.contains("SYS_DEPT", Qt::CaseInsensitive) ||
                code.contains("WHS_WHSMANAGE", Qt::CaseInsensitive) ||
                code.contains("PSN_INFO", Qt::CaseInsensitive) ||
                code.contains("PSN_APPLY", Qt::CaseInsensitive) ||
                code.contains("SYS_USER", Qt::CaseInsensitive) ||
                code.contains("FIN_SHIPBUDGET", Qt::CaseInsensitive))
                QCOMPARE(
                    post("auth", "YVCompanyResourceConfig_AddAuthRes", QString(),
                         {{"TDto.companyNo", "C002"}, {"TDto.stdNo", n.toMap().value("stdNo").toString()}})
                        .status,
                    QStringLiteral("success"));
        }
    }

    QCOMPARE(login("C002-admin", "Sec0nd-secret").status, QStringLiteral("success"));
    // The new node hangs under the root by its number. What the add answers is the department's
    // record, so the number of its node is found in the tree afterwards.
    const Answer dept = post("psn", "YVPsnCorpDeptAdd_AddCurInfo", "orgDept",
                             {{"TDto.StdParent", rootNo}, {"TDto.deptName", "Technical"}});
    QVERIFY2(dept.ok(), qPrintable(dept.message));
    const Answer ship = post(
        "psn", "YVPsnShipAdd_AddShipInfo", "orgShip",
        {{"TDto.StdParent", rootNo}, {"TDto.shipNameCn", "Second Star"}, {"TDto.shipNameEn", "Second Star"}});
    QVERIFY2(ship.ok(), qPrintable(ship.message));
    QString deptNode;
    QStringList names;
    // The tree as the new administrator sees it. The department must hang directly under the root,
    // and its node's number is kept for the employee, the warehouse and the application below.
    const Answer tree = post("psn", "YVQDeptTree_GetDeptList", "orgInfoList");
    QVERIFY2(tree.ok(), qPrintable(tree.message));
    for (const QVariant &n : tree.list()) {
        names << n.toMap().value("stdName").toString();
        if (n.toMap().value("stdName") == QLatin1String("Technical")) {
            deptNode = n.toMap().value("stdNo").toString();
            QCOMPARE(n.toMap().value("stdParent").toString(), rootNo);
        }
    }
    QVERIFY2(names.contains("Second Star") && !deptNode.isEmpty(), qPrintable(names.join(", ")));
    // Every node is numbered as the client reads tree nodes, as a whole number, so the root is
    // the parent of nothing but its own units.
    for (const QVariant &n : tree.list()) {
        // toLongLong() accepts the text only if all of it is one whole number, so a number with
        // letters in front fails here with the number in the message.
        bool whole = false;
        n.toMap().value("stdNo").toString().toLongLong(&whole);
        QVERIFY2(whole, qPrintable(n.toMap().value("stdNo").toString()));
    }
    // A fleet is the company's as the demo fleet is.
    const Answer fleet = post("psn", "YVPsnFleetDeptAdd_AddFleet", "orgFleet",
                              {{"TDto.StdParent", rootNo}, {"TDto.fleetName", "Second Fleet"}});
    QVERIFY2(fleet.ok(), qPrintable(fleet.message));
    // Fleets have a record and a node in the organisation tree, each with its own number. The loop
    // below goes from the one to the other by orgEntityNo.
    const QString fleetNo = fleet.record().value("fleetNo").toString();
    QCOMPARE(m_server->record("org_fleet", fleetNo).value("fleetCompany").toString(), QStringLiteral("C002"));
    // A ship entered under it names the fleet's record, not its node.
    QString fleetNode;
    for (const QVariantMap &node : m_server->records("org_info"))
        if (node.value("orgEntityNo") == fleetNo)
            fleetNode = node.value("stdNo").toString();
    const Answer fleetShip = post("psn", "YVPsnShipAdd_AddShipInfo", "orgShip",
                                  {{"TDto.StdParent", fleetNode}, {"TDto.shipNameCn", "Second Wave"}});
    QVERIFY2(fleetShip.ok(), qPrintable(fleetShip.message));
    QCOMPARE(m_server->record("org_ship", fleetShip.record().value("shipNo").toString())
                 .value("fleetNo")
                 .toString(),
             fleetNo);
    // It has the standard duties, numbered for itself, so its first employee can be saved; another
    // company's duty cannot be given to one.
    QStringList duties;
    QString ownDuty;
    // Gathers the codes and keeps the number of one of the company's duties, whichever comes last,
    // to give to the employee below.
    for (const QVariantMap &duty : m_server->records("cmn_duties")) {
        if (duty.value("companyNo") == QLatin1String("C002")) {
            duties << duty.value("dutiesCd").toString();
            ownDuty = duty.value("dutiesNo").toString();
        }
    }
    duties.sort();
    QCOMPARE(duties, (QStringList{"AB", "CHENG", "CLERK", "MASTER", "SUPT"}));
    // The demo company's duties are numbered with DU in front, like the DU01 used next. The codes
    // are the same for both companies but the rows must not be.
    QVERIFY(!ownDuty.startsWith("DU"));
    // The refusal names the field by what it holds, in the user's language.
    const Answer foreign =
        post("psn", "YVPsnInfoAdd_AddPsnInfo", "psnEmployee",
             {{"TDto.empName", "Stranger"}, {"TDto.deptNo", deptNode}, {"TDto.empDuties", "DU01"}});
    QCOMPARE(foreign.errorCode, QStringLiteral("tiv-standin-reference-foreign"));
    QCOMPARE(foreign.message,
             QStringLiteral("Choose one of your company's duties: the one given is not among them."));
    QCOMPARE(post("psn", "YVPsnInfoAdd_AddPsnInfo", "psnEmployee",
                  {{"TDto.empName", "Stranger"},
                   {"TDto.deptNo", deptNode},
                   {"TDto.empDuties", "DU01"},
                   {"language", "chn"}})
                 .message,
             QStringLiteral("请选择本公司的职务：所给的不在其中。"));
    const Answer employee =
        post("psn", "YVPsnInfoAdd_AddPsnInfo", "psnEmployee",
             {{"TDto.empName", "First Mate"}, {"TDto.deptNo", deptNode}, {"TDto.empDuties", ownDuty}});
    QVERIFY2(employee.ok(), qPrintable(employee.message));
    // This service expects its fields under the name of the record in place of the TDto prefix.
    const Answer warehouse = post("whs", "YVWhsInfoAdd_AddWhs", "whsWarehouse",
                                  {{"WhsWarehouse.whsName", "Main store"}, {"WhsWarehouse.orgNo", deptNode}});
    QVERIFY2(warehouse.ok(), qPrintable(warehouse.message));
    const QVariantMap stored =
        m_server->record("whs_warehouse", warehouse.record().value("whsNo").toString());
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C002"));
    QCOMPARE(stored.value("orgNo").toString(), deptNode);

    // A second user of the company submits a crew application: the administrator the wizard made
    // decides on what its units submit.
    const QString empNo = employee.record().value("empNo").toString();
    QString roleNo;
    for (const QVariantMap &role : m_server->records("auth_role"))
        if (role.value("companyNo") == QLatin1String("C002"))
            roleNo = role.value("roleNo").toString();
    // The second user belongs to the employee just saved and gets the wizard's own role. With it
    // he may submit, while the approval still has to go to the administrator and not to himself.
    const Answer user =
        post("auth", "YVAuthUserAdd_AddUser", QString(),
             {{"TDto.loginName", "C002-mate"}, {"TDto.empNo", empNo}, {"TDto.password", "Mate-pass-123"}});
    QVERIFY2(user.ok(), qPrintable(user.message));
    const Answer granted = post("auth", "YVAuthUserRoleUpdateList_AddUserRole", QString(),
                                {{"TDto.loginName", "C002-mate"}, {"TDto.roleNo", roleNo}});
    QVERIFY2(granted.ok(), qPrintable(granted.message));
    QCOMPARE(login("C002-mate", "Mate-pass-123").status, QStringLiteral("success"));
    const Answer apply =
        post("psn", "YVPsnApplyAdd_AddApply", "psnApply",
             {{"TDto.empNo", empNo}, {"TDto.applyTypeCd", "100001"}, {"TDto.psnApplyDate", "2026-12-10"}});
    QVERIFY2(apply.ok(), qPrintable(apply.message));
    const QString applyNo = apply.record().value("psnApplyNo").toString();
    const Answer submitted = post("psn", "YVPsnApplyList_SubmitApplyList", QString(),
                                  {{"psnApplyNo", applyNo}, {"deptNo", deptNode}});
    QVERIFY2(submitted.ok(), qPrintable(submitted.message));
    QString adminNo;
    // Users are stored without the company's number, so the administrator who logs in as
    // C002-admin is found as "admin" of the company C002.
    for (const QVariantMap &user : m_server->records("auth_user"))
        if (user.value("companyNo") == QLatin1String("C002") &&
            user.value("loginName") == QLatin1String("admin"))
            adminNo = user.value("userNo").toString();
    QVERIFY(!adminNo.isEmpty());
    // The work item's holder is the user who has to decide next, so this shows that the submitted
    // application reached the administrator.
    QCOMPARE(m_server->record("psn_apply_info", applyNo).value("workHolder").toString(), adminNo);

    // A budget of its ship: a ship names no approver of its own, so the one above its node decides.
    const Answer budget =
        post("fin", "YVFinBudgetAdd_AddFinBudget", "finBudgetInfo",
             {{"TDto.orgNo", ship.record().value("shipNo").toString()}, {"TDto.endDate", "2027-12-31"}});
    // Still in the session of the second user, so the budget is entered and submitted by somebody
    // other than its approver.
    QVERIFY2(budget.ok(), qPrintable(budget.message));
    const QString budgetNo = budget.record().value("budgetNo").toString();
    const Answer budgetSubmitted =
        post("fin", "YVFinBudgetList_SubmitFinBudget", QString(), {{"budgetNo", budgetNo}});
    QVERIFY2(budgetSubmitted.ok(), qPrintable(budgetSubmitted.message));
    QCOMPARE(m_server->record("fin_budget_info", budgetNo).value("workHolder").toString(), adminNo);
}

// What belongs to the demo company: its rows of company tables, and every row of the tables that
// belong to no company.
void TestStandin::systemRightsAreNamedGrantsOnly()
{
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QCOMPARE(post("sys", "YVSysInitCompany_InitCompany", QString(),
                  {{"TDto.companyNo", "C002"},
                   {"TDto.companyName", "Other Shipping"},
                   {"TDto.companyLegalPerson", "B. Other"},
                   {"loginName", "C002-boss"},
                   {"password", "B0ss-secret"}})
                 .status,
             QStringLiteral("success"));
    // The actions offered to whoever is logged in at the time. The test asks for the same windows
    // as the demo administrator, the new company's and the officer.
    auto actions = [this](const QString &code) {
        return post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList", {{"uiResourceName", code}})
            .column("uiResourceName");
    };
    // Publishing updates concerns the whole system. The demo administrator has it because it is
    // granted to him by name.
    QCOMPARE(actions("SYS_UPDATE"), QStringList{"SYS_UPDATE_PUBLISH"});

    // A new company uses nothing until it is given the menus and actions it may use.
    QCOMPARE(login("C002-boss", "B0ss-secret").status, QStringLiteral("success"));
    auto menuText = [this] {
        return post("auth", "YVQMainMenu_GetMenu", "menu").data.toMap().value("configString").toString();
    };
    QVERIFY(!menuText().contains("action=\"SYS_Settings\""));
    // Even the administrator of a company has nothing at first: his role covers what the company
    // was given, and that is still empty.
    QCOMPARE(actions("SYS_SETTINGS"), QStringList());
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    for (const QString &root : {QStringLiteral("100000"), QStringLiteral("200000")}) {
        const QVariantList nodes =
            post("auth", "YVCompanyResourceConfig_GetAllList", "authUiResourceList", {{"stdRootNo", root}})
                .list();
        // If the tree came back empty, the loop would give the company nothing and the later
        // checks would fail without showing why.
        QVERIFY(!nodes.isEmpty());
        for (const QVariant &node : nodes) {
            const QString code = node.toMap().value("stdCode").toString();
            // Picks the entry in the menu, the window and all of the window's actions, which stand
            // as separate nodes in the two trees. Nothing of the update or company windows is
            // given.
            if (code == "SYS_Settings" || code == "WINDOW:SYS_SETTINGS" || code.startsWith("SYS_SETTINGS_"))
                QCOMPARE(
                    post("auth", "YVCompanyResourceConfig_AddAuthRes", QString(),
                         {{"TDto.companyNo", "C002"}, {"TDto.stdNo", node.toMap().value("stdNo").toString()}})
                        .status,
                    QStringLiteral("success"));
        }
    }

    // Then the wizard's administrator holds every right of the new company there, no system right.
    QCOMPARE(login("C002-boss", "B0ss-secret").status, QStringLiteral("success"));
    // The log-in before it is needed for a session of the new company; the giving was done in the
    // demo administrator's.
    const QString menu = menuText();
    QVERIFY(menu.contains("action=\"SYS_Settings\""));
    QVERIFY(!menu.contains("action=\"SYS_InitCompany\""));
    QCOMPARE(actions("SYS_UPDATE"), QStringList());
    // Its own company's currencies it manages; the dictionaries all companies share it only reads.
    const QStringList settings = actions("SYS_SETTINGS");
    // He was given every action of the window, and still gets the add for currencies but not the
    // one for countries, whose rows belong to all companies.
    QVERIFY(settings.contains("SYS_SETTINGS_CURRENCY_LIST_ADD"));
    QVERIFY(settings.contains("SYS_SETTINGS_COUNTRY_LIST_REFRESH"));
    QVERIFY(!settings.contains("SYS_SETTINGS_COUNTRY_LIST_ADD"));
    // Currencies are the company's own: the new company starts with its base currency, which its
    // settlements keep their lines in, and adds its own.
    const QVariantList currencies =
        post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList").list();
    // One row against the five the demo company has, so neither company sees the other's
    // currencies.
    QCOMPARE(currencies.size(), 1);
    QCOMPARE(currencies.first().toMap().value("cryCd").toString(), QStringLiteral("CNY001"));
    QCOMPARE(post("sys", "YVSysCmnCurrencyAdd_AddCurrencyInfo", "cmnCurrency",
                  {{"TDto.cryCd", "NOK002"}, {"TDto.cryName", "Krone"}})
                 .status,
             QStringLiteral("success"));
    QCOMPARE(m_server->record("cmn_currency", "NOK002").value("companyNo").toString(),
             QStringLiteral("C002"));

    // The officer's rights answer is what the routes let it do.
    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    const QStringList officer = actions("SYS_SETTINGS");
    QVERIFY(officer.contains("SYS_SETTINGS_CURRENCY_LIST_REFRESH"));
    QVERIFY(!officer.contains("SYS_SETTINGS_CURRENCY_LIST_DEL"));
    QCOMPARE(post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList").list().size(), 5);
    // What the rights answer leaves out, the route refuses as well, even when the client sends the
    // request regardless. The row is then looked for in the store.
    QCOMPARE(post("sys", "YVSysCmnCurrencyList_DeleteBpTypeInfo", QString(), {{"cryCd", "USD001"}}).errorCode,
             QStringLiteral("tiv-standin-right-missing"));
    QVERIFY(!m_server->record("cmn_currency", "USD001").isEmpty());
}

void TestStandin::updateFilesArePublicOnlyOncePublished()
{
    QTemporaryDir dir;
    const QString local = dir.filePath("YorvanTiv");
    {
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho replaced\n");
    }
    // Uploads the file and lists it in an update of the given version. It gives back the stored
    // path together with the answer to the listing, since the path is needed later whether the
    // listing was allowed or not.
    auto uploadAndList = [&](const QString &version) {
        const QString stored = m_standin->upload("sys", "YVFileUpload", "sysFile", local)
                                   .data.toMap()
                                   .value("filePath")
                                   .toString();
        const Answer listed = post("sys", "YVUpdate_AddChangeFile", "changeFile",
                                   {{"TDto.version", version},
                                    {"TDto.fileName", "bin/YorvanTiv"},
                                    {"TDto.downLoadPath", m_server->baseUrl() + "/files/" + stored}});
        return qMakePair(stored, listed);
    };

    // The officer may upload a file, but not list it in an update.
    QCOMPARE(login("C001-officer", kOfficerPassword).status, QStringLiteral("success"));
    const auto byOfficer = uploadAndList("9.0");
    QCOMPARE(byOfficer.second.errorCode, QStringLiteral("tiv-standin-right-missing"));
    QCOMPARE(
        post("sys", "YVUpdate_AddChangeLog", "changeLog", {{"TDto.versionId", "9"}, {"TDto.version", "9.0"}})
            .errorCode,
        QStringLiteral("tiv-standin-right-missing"));
    // Neither attempt left a row, so the refused file is no part of version 9.0 when the
    // administrator publishes that same version further down.
    QVERIFY(m_server->records("sys_change_file").isEmpty());
    QVERIFY(m_server->records("sys_change_log").isEmpty());

    // Listed by a holder of the right, a file stays private until its version is published.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // The same local file uploaded a second time gets a stored path of its own, which is what lets
    // the last check tell the two uploads apart.
    const auto byAdmin = uploadAndList("9.0");
    QCOMPARE(byAdmin.second.status, QStringLiteral("success"));
    clearCookies();
    QByteArray body;
    // Listed but not published: without a session it is refused like an ordinary file. Writing the
    // version's change log is the step that publishes it, and the same request then gives 200.
    QCOMPARE(get("/files/" + byAdmin.first, &body), 403);
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QCOMPARE(
        post("sys", "YVUpdate_AddChangeLog", "changeLog", {{"TDto.versionId", "9"}, {"TDto.version", "9.0"}})
            .status,
        QStringLiteral("success"));
    clearCookies();
    QCOMPARE(get("/files/" + byAdmin.first, &body), 200);
    QCOMPARE(body, QByteArray("#!/bin/sh\necho replaced\n"));
    // The officer's upload has the same content and was meant for the same version. Its listing
    // was refused, so it stays private: being public goes by the listed path and not by content or
    // name.
    QCOMPARE(get("/files/" + byOfficer.first, &body), 403);
}

void TestStandin::foreignRequestsAreRefused_data()
{
    // The rows differ in the two things the server looks at besides the session: the header that
    // the client sends with all its requests, and the origin that a browser adds for a page.
    QTest::addColumn<bool>("clientHeader");
    QTest::addColumn<QByteArray>("origin");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("without the client's header") << false << QByteArray() << false;
    QTest::newRow("from a page of another site") << true << QByteArray("http://evil.example") << false;
    QTest::newRow("from a page without origin") << true << QByteArray("null") << false;
    QTest::newRow("from the client") << true << QByteArray() << true;
    // The word "own" is replaced in the test by the server's address, whose port is not known
    // while the rows are made.
    QTest::newRow("from the server's own origin") << true << QByteArray("own") << true;
}

void TestStandin::foreignRequestsAreRefused()
{
    QFETCH(bool, clientHeader);
    QFETCH(QByteArray, origin);
    QFETCH(bool, accepted);
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    // The administrator's live session cookie, as a browser would add it to a page's request.
    const QUrl target(url("sys", "YVSysCmnCurrencyList_DeleteBpTypeInfo"));
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // The cookies are copied from the data engine, so every row carries a valid session and a
    // refusal can only come from the header or the origin.
    request.setHeader(
        QNetworkRequest::CookieHeader,
        QVariant::fromValue(YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar()->cookiesForUrl(target)));
    if (clientHeader)
        request.setRawHeader("X-Yorvan-Client", "1");
    if (!origin.isEmpty())
        request.setRawHeader("Origin", origin == "own" ? m_server->baseUrl().toUtf8() : origin);
    QNetworkAccessManager manager;
    // Declared after the network manager and so destroyed before it, which keeps the manager from
    // deleting the reply a second time.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray("cryCd=EUR001")));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    QVERIFY(reply->isFinished() || done.wait(YVTestWaitMs));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QCOMPARE(status, accepted ? 200 : 403);
    // The currency is gone exactly when the request was accepted: a 403 that had deleted the row
    // all the same would be caught here.
    QCOMPARE(m_server->record("cmn_currency", "EUR001").isEmpty(), accepted);
}

void TestStandin::failedLoginsArePaced()
{
    // Puts an attempt's outcome into one text, code and message together, so that a later refusal
    // can be compared with the first in full.
    auto attempt = [this](const QString &password) {
        const Answer a = login("C001-officer", password);
        return a.status == QLatin1String("success") ? QString("in") : a.errorCode + "|" + a.message;
    };
    const QString refused = attempt("wrong-1");
    QCOMPARE(refused, QStringLiteral("tiv-auth-login-failed|The user name or the password is wrong."));
    // The first six failures are answered at once and with the very same text, so nothing in the
    // answer tells how many attempts are left.
    for (int i = 2; i <= 6; ++i)
        QCOMPARE(attempt("wrong-" + QString::number(i)), refused);
    // Past the free attempts each one waits its turn, a second after the one before: the right
    // password too, which then gets in.
    QCOMPARE(attemptLater("C001-officer", kOfficerPassword, 1), QStringLiteral("success"));

    // After a success the count starts again; the spacing doubles with each further attempt.
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(attempt("wrong"), refused);
    // A wrong password that had to wait is refused in the ordinary way once its turn comes, and
    // counts as a further failure.
    QCOMPARE(attemptLater("C001-officer", "wrong", 1), QStringLiteral("failed"));
    QCOMPARE(attemptLater("C001-officer", kOfficerPassword, 2), QStringLiteral("success"));
    // Another user is not held back by the officer's failures.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
}

void TestStandin::failedLoginsFromOneAddressArePaced()
{
    // Guessing many names from one address paces that address, whatever name comes next; the
    // right password still gets in when its turn comes.
    for (int i = 1; i <= 21; ++i)
        QCOMPARE(login("C001-nobody" + QString::number(i), "guess").status, QStringLiteral("failed"));
    // The 21 names differ, so none of them comes near the limit for a single account. What holds
    // the administrator back for a second is the address. The test before makes 13 failures from
    // this address, too few for that.
    QCOMPARE(attemptLater("C001-admin", kAdminPassword, 1), QStringLiteral("success"));
}

QString TestStandin::attemptLater(const QString &user, const QString &password, int seconds)
{
    // Sent now; the server holds it until the clock has moved on by `seconds`.
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    // Uses the engine directly, because the clock has to be moved while the request is still open,
    // and a helper that waits for the answer would give no chance to do so.
    YVQSignalObject *object = engine->getSignalObject();
    // Set up before the request is sent, so that an answer coming early is not missed.
    QSignalSpy answered(object, &YVQSignalObject::notify);
    engine->send(object, url("auth", "YVTIVlogin_Login"), QString(),
                 {{"j_username", user}, {"j_password", password}});
    // Returned when the server answered without holding the request, which makes a missing delay
    // show up as a failure of its own, apart from a log-in refused.
    QString status = QStringLiteral("not held");
    // Moving the clock before the server has taken the request in would make the waiting time
    // start later than meant, so the move waits until exactly one request is held. If the time
    // moved on is too short, the outcome is "no answer".
    if (QTest::qWaitFor([this] { return m_server->waitingRequests() == 1; }, YVTestWaitMs)) {
        m_now = m_now.addSecs(seconds);
        status = answered.wait(YVTestWaitMs) ? object->getRtn()->status() : QStringLiteral("no answer");
    }
    engine->releaseSignalObject(object);
    return status;
}

void TestStandin::demoRowsReachAnExistingStore()
{
    // A module of its own in the pane short form: its rows and grants grow between two starts.
    QTemporaryDir dir;
    // Writes the module in one of three stages. 0 has the officer's edit and two rows, 1 adds the
    // right to delete and a third row, 2 adds the right to print as well.
    auto writeModule = [&dir](int grown) {
        QByteArray json = R"({"module": "seedtest",
          "tables": {"tst_seed": {"key": "seedNo", "columns": ["seedNo", "seedName", "companyNo"]}},
          "panes": [{"window": "TST_SEED", "pane": "LIST", "actions": ["EDIT", "DEL", "PRINT"],
                     "grants": {"R_OFFICER": [GRANTS]}, "group": "tst", "table": "tst_seed",
                     "session": {"companyNo": "companyNo"},
                     "routes": [{"service": "YVTstSeed_Edit", "kind": "edit", "action": "EDIT"},
                                {"service": "YVTstSeed_Del", "kind": "delete", "action": "DEL"}]},
                    {"window": "TST_SEED", "prefix": "TST_SHARED", "actions": ["VIEW"],
                     "grants": {"R_OFFICER": ["VIEW"]}}],
          "rows": {"tst_seed": [{"seedNo": "SD1", "seedName": "One", "companyNo": "C001"},
                                {"seedNo": "SD2", "seedName": "Two", "companyNo": "C001"}MORE]}})";
        // The capital words are places to fill in. Replacing goes by case, so the key "grants" in
        // lower case stays as it is.
        json.replace("GRANTS", grown > 1 ? R"("EDIT", "DEL", "PRINT")"
                               : grown   ? R"("EDIT", "DEL")"
                                         : R"("EDIT")");
        json.replace("MORE", grown ? R"(, {"seedNo": "SD3", "seedName": "Three", "companyNo": "C001"})" : "");
        QFile f(dir.filePath("seedtest.json"));
        // True only if the whole text was written. The file closes when the function returns, so
        // it is complete before the server is started on it.
        return f.open(QIODevice::WriteOnly) && f.write(json) == json.size();
    };
    // Starts on the same store each time, with the folder of the growing module as a third one.
    auto restart = [this, &dir]() {
        return startServer(YVTestStandin::moduleFiles() + QDir::listSeparator() +
                           yvTestPath(YV_STANDIN_TEST_MODULES) + QDir::listSeparator() + dir.path());
    };
    auto officerActions = [this]() {
        // The answer depends on the session, so this leaves the officer logged in. That is why the
        // test logs the administrator in again before changing anything.
        login("C001-officer", kOfficerPassword);
        return post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                    {{"uiResourceName", "TST_SEED"}})
            .column("uiResourceName");
    };

    QVERIFY(writeModule(0));
    QVERIFY(restart());
    // A pane with a prefix of its own names its actions after it.
    QCOMPARE(officerActions(), (QStringList{"TST_SEED_LIST_EDIT", "TST_SHARED_VIEW"}));
    // The users change the demo rows: one edited, one deleted.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QCOMPARE(post("tst", "YVTstSeed_Edit", QString(), {{"seedNo", "SD1"}, {"seedName", "Edited"}}).status,
             QStringLiteral("success"));
    QCOMPARE(post("tst", "YVTstSeed_Del", QString(), {{"seedNo", "SD2"}}).status, QStringLiteral("success"));
    // Taken after the users' changes: this is the state that the next start must preserve, apart
    // from what the module file has gained.
    const auto before = snapshot();

    QVERIFY(writeModule(1));
    QVERIFY(restart());
    auto after = snapshot();
    // The new row arrives, the edited one keeps the user's text and the deleted one does not
    // return. The start therefore cannot go by which rows are missing from the table, as SD2 is
    // missing too.
    QCOMPARE(after.value("tst_seed").value("SD3").value("seedName").toString(), QStringLiteral("Three"));
    QCOMPARE(after.value("tst_seed").value("SD1").value("seedName").toString(), QStringLiteral("Edited"));
    QVERIFY(!after.value("tst_seed").contains("SD2"));
    // Besides the new row and the new grant, the store is as the users left it.
    after["tst_seed"].remove("SD3");
    // A reference into the second snapshot, so that the grants erased below are gone from it when
    // the whole is compared.
    QMap<QString, QVariantMap> &grants = after["auth_role_grant"];
    int newGrants = 0;
    // Takes out the grants that were not there before, having checked that they are the one
    // expected. The step forward is in the two branches because erase() already gives the next
    // entry.
    for (auto it = grants.begin(); it != grants.end();) {
        if (!before.value("auth_role_grant").contains(it.key())) {
            QCOMPARE(it->value("resourceName").toString(), QStringLiteral("TST_SEED_LIST_DEL"));
            QCOMPARE(it->value("roleNo").toString(), QStringLiteral("R_OFFICER"));
            it = grants.erase(it);
            ++newGrants;
        } else {
            ++it;
        }
    }
    QCOMPARE(newGrants, 1);
    // With the new row and the new grant taken out, the two snapshots must be equal in every table
    // they cover, so a start that touched anything else is found here.
    QVERIFY(after == before);
    QCOMPARE(officerActions(), (QStringList{"TST_SEED_LIST_EDIT", "TST_SEED_LIST_DEL", "TST_SHARED_VIEW"}));

    // A demo role the users deleted stays deleted: a start granting it more writes no grant for it.
    QCOMPARE(login("C001-admin", kAdminPassword).status, QStringLiteral("success"));
    QCOMPARE(post("auth", "YVAuthRoleList_DelRoleInfo", QString(), {{"roleNo", "R_OFFICER"}}).status,
             QStringLiteral("success"));
    // Stage 2 grants the role one action more than the store has seen, so this start does have a
    // new grant to consider, for a role that no longer exists.
    QVERIFY(writeModule(2));
    QVERIFY(restart());
    QVERIFY(m_server->record("auth_role", "R_OFFICER").isEmpty());
    for (const QVariantMap &grant : m_server->records("auth_role_grant"))
        QVERIFY2(grant.value("roleNo") != QLatin1String("R_OFFICER"),
                 qPrintable(grant.value("resourceName").toString()));
}

void TestStandin::resourceTreesFollowTheDeclarations()
{
    // A start makes the resource trees from the module files: a start on the same files finds them
    // made and leaves them as they are; a start on changed files gains and drops their nodes.
    QTemporaryDir dir;
    // The later files also give the table a column, which a demo row fills.
    auto writeModule = [&dir](const QByteArray &actions, bool named = false) {
        // The three capital words are filled in below: the pane's actions, the extra column, and
        // the demo row that uses it.
        QByteArray json = R"({"module": "treetest",
          "tables": {"tst_tree": {"key": "treeNo", "columns": ["treeNo", "companyNo"COLUMN]}},
          "panes": [{"window": "TST_TREE", "pane": "LIST", "actions": [ACTIONS], "group": "tst",
                     "table": "tst_tree", "session": {"companyNo": "companyNo"},
                     "routes": [{"service": "YVTstTree_Del", "kind": "delete", "action": "DEL"}]}]ROWS})";
        json.replace("ACTIONS", actions);
        json.replace("COLUMN", named ? R"(, "treeName")" : "");
        json.replace(
            "ROWS",
            named ? R"(, "rows": {"tst_tree": [{"treeNo": "T1", "treeName": "Named", "companyNo": "C001"}]})"
                  : "");
        QFile f(dir.filePath("treetest.json"));
        return f.open(QIODevice::WriteOnly) && f.write(json) == json.size();
    };
    // Leaves out the tests' module folder, which this test does not need, and starts on the store
    // that init() made with it.
    auto restart = [this, &dir]() {
        return startServer(YVTestStandin::moduleFiles() + QDir::listSeparator() + dir.path());
    };
    // The window's action nodes: code -> number.
    auto actionNodes = [this]() {
        QMap<QString, QString> nodes;
        for (const QVariantMap &n : m_server->records("auth_ui_resource")) {
            if (n.value("stdCode").toString().startsWith(QLatin1String("TST_TREE_")))
                nodes.insert(n.value("stdCode").toString(), n.value("stdNo").toString());
        }
        return nodes;
    };

    QVERIFY(writeModule(R"("EDIT", "DEL")"));
    QVERIFY(restart());
    const QMap<QString, QString> first = actionNodes();
    // The keys of a QMap come sorted, so the delete stands before the edit although the file names
    // them the other way round.
    QCOMPARE(first.keys(), (QStringList{"TST_TREE_LIST_DEL", "TST_TREE_LIST_EDIT"}));
    const QList<QVariantMap> made = m_server->records("auth_ui_resource");
    QVERIFY(restart());
    // Compares all the resources of all modules, numbers included. Grants refer to these numbers,
    // so making the nodes anew on each start would cut them loose.
    QCOMPARE(m_server->records("auth_ui_resource"), made);

    // One action stays, one goes and one is new, and at the same time the table gains a column
    // that the existing store does not have yet.
    QVERIFY(writeModule(R"("DEL", "PRINT")", true));
    QVERIFY(restart());
    const QMap<QString, QString> changed = actionNodes();
    QCOMPARE(changed.keys(), (QStringList{"TST_TREE_LIST_DEL", "TST_TREE_LIST_PRINT"}));
    // The action that stays keeps its number although its place in the file has changed, so
    // whatever was granted on it still holds.
    QCOMPARE(changed.value("TST_TREE_LIST_DEL"), first.value("TST_TREE_LIST_DEL"));
    // The demo company may use the new node too, and the store has the new column.
    QStringList companyNodes;
    for (const QVariantMap &g : m_server->records("auth_company_ui_resource")) {
        if (g.value("companyNo").toString() == QLatin1String("C001"))
            companyNodes << g.value("stdNo").toString();
    }
    QVERIFY(companyNodes.contains(changed.value("TST_TREE_LIST_PRINT")));
    // Reading the name back shows both that the column was added to the existing table and that
    // the demo row was written into it.
    QCOMPARE(m_server->record("tst_tree", "T1").value("treeName").toString(), QStringLiteral("Named"));
}

void TestStandin::tableColumnsComeFromTheRecord()
{
    // The currency table names its record (CmnCurrency) and adds only the company it belongs to.
    QStringList columns = m_server->records("cmn_currency").first().keys();
    columns.sort();
    // Four of the columns come from the record and companyNo from the module file. The list is
    // exact, so a field added to the record shows up here.
    QCOMPARE(columns, (QStringList{"companyNo", "cryCd", "cryName", "cryNameEn", "memo"}));
    // The key is found too, not just the columns.
    QCOMPARE(m_server->tableKey("cmn_currency"), QStringLiteral("cryCd"));
}

// Supplies the main function, which makes the application object and runs the slots above. The
// class is declared in a source file, so the code generated for its Q_OBJECT has to be included
// after it.
QTEST_MAIN(TestStandin)
#include "tst_standin.moc"

// The stand-in as the client's framework meets it: the configuration it writes is read by the
// framework's own reader, and a window sends through the window base's request protocol,
// including the lost session, the log-in again and the re-sent request.
#include "YVQAppWinBase.h"
#include "YVQConfigCipher.h"
#include "YVQDataEngine.h"
#include "YVQReply.h"
#include "YVQRequestMappingParser.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <utility>

namespace {

const QString kAdminPassword = YVTestStandin::adminPassword();
// In seconds, as the clock is moved with addSecs. The window test steps 300 + 60 = 360 s ahead,
// past this lifetime.
const qint64 kLifetime = 300;

// What one reply carried, copied out while requestEnd is being handled, so the checks made later
// need no reply object. It is filled by a braced list in field order: a field added or moved here
// must be matched there.
struct Delivered
{
    QString key;
    int status = -1;
    QVariant body;
    QString pageCnt;
    QString errorCode;
};

} // namespace

class TestStandinClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void configurationReadsBack();
    void shipInstallation();
    void installationOfACompanyTheWizardMade();
    void languageReachesTheLoginSettings();
    void windowRequestsAndReLogin();

private:
    // Keys join group and service with a slash, as in "auth/YVTIVlogin_Login". An unknown key
    // gives an empty string, which fails the comparisons with a full address.
    QString mapped(const QString &group, const QString &service) const
    {
        return m_mapping.value(group + QLatin1Char('/') + service);
    }

    QTemporaryDir m_dir;
    YVTestStandin m_standin;
    // Borrowed from m_standin: set once it has started and cleared before it is stopped.
    YVStandinServer *m_server = nullptr;
    QMap<QString, QString> m_mapping;
    QDateTime m_now;
};

void TestStandinClient::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The same tree that writeClientConfig fills below.
    qputenv("YV_INSTALL_ROOT", m_dir.filePath("tree").toLocal8Bit());
    QVERIFY(QDir().mkpath(m_dir.filePath("tree/data/tmp")));
    m_standin.addModuleDir(yvTestPath(YV_STANDIN_TEST_MODULES));
    m_standin.settings().sessionLifetime = kLifetime;
    m_now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // Captures the object, not the time, so a later change of m_now is seen at the next call.
    m_standin.setClock([this] { return m_now; });
    QString error;
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them meets a
    // null m_server.
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    m_server = m_standin.server();
    // The second argument is the ship number. Left empty, the installation is the company's own,
    // and configurationReadsBack expects C001 in it.
    QVERIFY2(m_server->writeClientConfig(m_dir.filePath("tree"), QString(), &error), qPrintable(error));
    m_mapping = YVQRequestMappingParser().parse(m_dir.filePath("tree/config/request_mapping.xml"));
    QVERIFY(!m_mapping.isEmpty());
}

void TestStandinClient::cleanupTestCase()
{
    m_server = nullptr;
    m_standin.stop();
}

void TestStandinClient::configurationReadsBack()
{
    QCOMPARE(mapped("auth", "YVTIVlogin_Login"), m_server->baseUrl() + "/auth/YVTIVlogin_Login");
    QCOMPARE(mapped("auth", "YVQMainMenu_GetMenu"), m_server->baseUrl() + "/auth/YVQMainMenu_GetMenu");
    QCOMPARE(mapped("equ", "YVEquShipList_GetShipList"),
             m_server->baseUrl() + "/equ/YVEquShipList_GetShipList");
    QCOMPARE(mapped("psn", "YVQDeptTree_GetDeptList"), m_server->baseUrl() + "/psn/YVQDeptTree_GetDeptList");
    // The exception to the group and service pattern: downloads go to a path of their own.
    QCOMPARE(mapped("sys", "YVFileDownload"), m_server->baseUrl() + "/files/");
    QCOMPARE(mapped("sys", "YVTivGetMyWos_GetWos"), m_server->baseUrl() + "/sys/YVTivGetMyWos_GetWos");

    // Reads a configuration file back through the client's cipher. A file that can't be opened
    // gives an empty array, so the contains() check on it fails.
    auto plain = [this](const QString &relative) {
        QFile f(m_dir.filePath("tree/config/" + relative));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray out;
        cipherConfigData(f.readAll(), out, 1);
        return out;
    };
    const QByteArray ship = plain("ship.xml");
    QVERIFY(ship.contains("<ship_info>"));
    QVERIFY(ship.contains("<companyNo>C001</companyNo>"));
    QVERIFY(ship.contains("<finishConfig>Y</finishConfig>"));
    const QByteArray actions = plain("menu/eng/action.xml");
    QVERIFY(actions.contains("<actions"));
    QVERIFY(actions.contains("name=\"EQU_BasicInfo\""));
    QVERIFY(actions.contains("module=\"Yorvan.TivApp.Wos\" func=\"WOS_WosManagementInfo\""));
    QVERIFY(plain("YorvanUpdateSettings.dat").contains("<updateUrl>NULL</updateUrl>"));
    QVERIFY(plain("login.dat").contains("<username>admin</username>"));
}

void TestStandinClient::shipInstallation()
{
    QTemporaryDir tree;
    QString error;
    // An unknown ship is refused with an error naming it, and the same tree then takes a valid
    // installation.
    QVERIFY(!m_server->writeClientConfig(tree.path(), "S999", &error));
    QVERIFY(error.contains("S999"));
    QVERIFY2(m_server->writeClientConfig(tree.path(), "S001", &error), qPrintable(error));
    QFile f(tree.filePath("config/ship.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray ship;
    QVERIFY(cipherConfigData(f.readAll(), ship, 1));
    QVERIFY(ship.contains("<shipNo>S001</shipNo>"));
    QVERIFY(ship.contains("<shipName>Northern Star</shipName>"));
    QVERIFY(ship.contains("<companyNo>C001</companyNo>"));
}

// The demo's installation of a company the wizard made: its ship settings name the company, so
// its users log in with their own names, as the login form joins them.
void TestStandinClient::installationOfACompanyTheWizardMade()
{
    QTemporaryDir tree;
    QString error;
    // The same call is made before and after the company exists: refused here, accepted below.
    // That shows the company is looked up in the store.
    QVERIFY(!m_server->writeClientConfig(tree.path(), QString(), &error, "C078"));
    QVERIFY2(error.contains("C078"), qPrintable(error));
    // The company is created within the administrator's session, so this log-in has to come first.
    QVERIFY(m_standin.login("C001-admin", kAdminPassword).ok());
    QVERIFY(m_standin
                .post("sys", "YVSysInitCompany_InitCompany", QString(),
                      {{"TDto.companyNo", "C078"},
                       {"TDto.companyName", "Harbour Lines"},
                       {"TDto.companyLegalPerson", "H. Owner"},
                       {"loginName", "C078-skipper"},
                       {"password", "Skipper-of-C078"}})
                .ok());
    QVERIFY2(m_server->writeClientConfig(tree.path(), QString(), &error, "C078"), qPrintable(error));
    QFile f(tree.filePath("config/ship.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray ship;
    QVERIFY(cipherConfigData(f.readAll(), ship, 1));
    QVERIFY2(ship.contains("<companyNo>C078</companyNo>"), ship.constData());
    // An installation for a company names no ship; either way of writing an empty element will do.
    QVERIFY(ship.contains("<shipNo/>") || ship.contains("<shipNo></shipNo>"));
    QVERIFY(m_standin.login("C078-skipper", "Skipper-of-C078").ok());
}

void TestStandinClient::languageReachesTheLoginSettings()
{
    // The demo's language setting: written into new login settings, and into existing ones
    // without touching the rest of them.
    QTemporaryDir tree;
    auto plain = [&tree](const QString &relative) {
        QFile f(tree.filePath("config/" + relative));
        QByteArray out;
        if (f.open(QIODevice::ReadOnly))
            cipherConfigData(f.readAll(), out, 1);
        return out;
    };
    // The tree is shared by both passes, so their order matters: "chn" writes login.dat anew with
    // code 0, then "eng" finds that file and must change the code to 1.
    for (const auto &[language, code] : {std::pair{"chn", "0"}, std::pair{"eng", "1"}}) {
        YVStandinSettings settings;
        settings.port = 0;
        settings.storePath = m_dir.filePath(QStringLiteral("language-%1.sqlite").arg(language));
        settings.clientLanguage = QString::fromLatin1(language);
        YVStandinServer server(settings);
        QString error;
        QVERIFY2(server.prepare(&error), qPrintable(error));
        QVERIFY2(server.writeClientConfig(tree.path(), QString(), &error), qPrintable(error));
        const QByteArray login = plain("login.dat");
        const QByteArray wanted = QByteArray("<language>") + code + QByteArray("</language>");
        QVERIFY2(login.contains(wanted), login.constData());
        // In the second pass this shows that the user name outlived the change of language.
        QVERIFY(login.contains("<username>admin</username>"));
    }
    // The Chinese action file carries the modules' Chinese captions.
    QVERIFY(plain("menu/chn/action.xml").contains(QStringLiteral("caption=\"设备信息\"").toUtf8()));
    QVERIFY(plain("menu/eng/action.xml").contains("caption=\"Equ. Info Detail\""));
}

void TestStandinClient::windowRequestsAndReLogin()
{
    // Earlier tests leave a session cookie behind; without this the window could be served before
    // its own log-in.
    m_standin.clearCookies();

    YVQAppWinBase win;
    QList<Delivered> delivered;
    connect(&win, &YVQAppWinBase::requestEnd, this, [&delivered](const QString &key, YVQReply *reply) {
        delivered.append(
            {key, int(reply->rtnStatus()), reply->bodyData(), reply->pageCnt(), reply->errCode()});
    });
    // What the workbench does with a lost session: mark the request for sending again.
    QList<YVQSignalObject *> timedOut;
    connect(&win, &YVQAppWinBase::timedOutSignal, this, [&timedOut](YVQSignalObject *object) {
        object->setReplyStatus(YVQSignalObject::StatusResend);
        timedOut.append(object);
    });

    // Counts deliveries first and waits for one more, so an earlier log-in's reply can't pass for
    // this one. The conditions stop at the first that fails, so last() is read only once something
    // has arrived.
    auto login = [&] {
        const int before = delivered.size();
        return win.request(
                   "login", mapped("auth", "YVTIVlogin_Login"), QString(),
                   QMap<QString, QString>{{"j_username", "C001-admin"}, {"j_password", kAdminPassword}}) &&
               QTest::qWaitFor([&] { return delivered.size() > before; }, YVTestWaitMs) &&
               delivered.last().key == QLatin1String("login") && delivered.last().status == YVQReplySuccess;
    };
    QVERIFY(login());

    const QString listUrl = mapped("tst", "YVTstItemList_GetList");
    QVERIFY(win.request("list", listUrl, "tstItemList", QMap<QString, QString>{{"pageSize", "5"}}));
    QTRY_VERIFY_WITH_TIMEOUT(!win.isPending("list"), YVTestWaitMs);
    QCOMPARE(delivered.last().key, QStringLiteral("list"));
    QCOMPARE(delivered.last().status, int(YVQReplySuccess));
    QCOMPARE(delivered.last().body.toList().size(), 5);
    QCOMPARE(delivered.last().pageCnt, QStringLiteral("5"));

    // The session ages past its lifetime: the answer is not delivered, the request stays pending.
    m_now = m_now.addSecs(kLifetime + 60);
    const int before = delivered.size();
    // Seven rows instead of five, so that the answer delivered at the end can be told from the
    // first list's.
    QVERIFY(win.request("list", listUrl, "tstItemList", QMap<QString, QString>{{"pageSize", "7"}}));
    QTRY_COMPARE_WITH_TIMEOUT(timedOut.size(), 1, YVTestWaitMs);
    QCOMPARE(delivered.size(), before);
    QVERIFY(win.isPending("list"));
    // A key takes one request at a time: while "list" waits, another under it is refused and the
    // waiting one keeps its page size of 7.
    QVERIFY(!win.request("list", listUrl, "tstItemList", QMap<QString, QString>{}));

    // Log in again, then the engine sends the waiting request once more and it is delivered.
    QVERIFY(login());
    // Only after the log-in: sent again sooner, the request would meet the lost session once more.
    YVQDataEngine::getYVQDataEngine()->resendAll();
    QTRY_VERIFY_WITH_TIMEOUT(!win.isPending("list"), YVTestWaitMs);
    QCOMPARE(delivered.last().key, QStringLiteral("list"));
    QCOMPARE(delivered.last().status, int(YVQReplySuccess));
    // Seven rows: the waiting request was sent again with its own parameters.
    QCOMPARE(delivered.last().body.toList().size(), 7);
}

// With Qt Widgets in use this creates a QApplication, which a window needs before it can be
// constructed.
QTEST_MAIN(TestStandinClient)
#include "tst_standin_client.moc"

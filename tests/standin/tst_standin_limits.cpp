// The stand-in's limits as an attacker meets them on the wire: oversized bodies, half-sent and
// trickling requests, held connections and a flood of log-ins.
#include "YVQDataEngine.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVTestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString kAdminPassword = QStringLiteral("Adm1n-secret");
const QString kOfficerPassword = QStringLiteral("0fficer-pass");
const qint64 kFormLimit = 4096;
const qint64 kUploadLimit = 64 * 1024;
const int kIdleMs = 300;
const int kRequestMs = 2000;

QByteArray head(const QByteArray &path, qint64 length, const QByteArray &extra = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\nContent-Length: " +
           QByteArray::number(length) + "\r\n" + extra + "\r\n";
}

} // namespace

class TestStandinLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oversizedRequestIsRefusedBeforeItsBody_data();
    void oversizedRequestIsRefusedBeforeItsBody();
    void halfSentRequestIsDropped_data();
    void halfSentRequestIsDropped();
    void heldConnectionsDoNotKeepUsersOut();
    void loginFloodDoesNotHoldOtherRequests();

private:
    bool startServer(int maxConnections, int idleMs = kIdleMs);
    std::unique_ptr<QTcpSocket> connectRaw();
    QString post(const QString &service, const QString &listKey, const QMap<QString, QString> &params,
                 int *rows = nullptr);
    QByteArray sessionCookie() const;

    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_storeDir;
    std::unique_ptr<YVStandinServer> m_server;
};

void TestStandinLimits::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("YV_INSTALL_ROOT", m_root.path().toLocal8Bit());
}

void TestStandinLimits::init()
{
    QVERIFY(startServer(8));
}

void TestStandinLimits::cleanup()
{
    m_server.reset();
    m_storeDir.reset();
    QNetworkCookieJar *jar = YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar();
    for (const QNetworkCookie &c : jar->cookiesForUrl(QUrl(QStringLiteral("http://127.0.0.1/"))))
        jar->deleteCookie(c);
}

bool TestStandinLimits::startServer(int maxConnections, int idleMs)
{
    m_server.reset();
    m_storeDir = std::make_unique<QTemporaryDir>();
    YVStandinSettings settings;
    settings.port = 0;
    settings.storePath = m_storeDir->filePath("store.sqlite");
    settings.modulesDir = QStringLiteral(YV_STANDIN_MODULES);
    settings.adminPassword = kAdminPassword;
    settings.officerPassword = kOfficerPassword;
    settings.formBodyLimit = kFormLimit;
    settings.uploadBodyLimit = kUploadLimit;
    settings.requestIdleTimeoutMs = idleMs;
    settings.requestTimeoutMs = kRequestMs;
    settings.maxConnections = maxConnections;
    m_server = std::make_unique<YVStandinServer>(settings);
    QString error;
    if (!m_server->start(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

std::unique_ptr<QTcpSocket> TestStandinLimits::connectRaw()
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, m_server->port());
    if (!socket->waitForConnected(YVTestWaitMs))
        return nullptr;
    return socket;
}

QString TestStandinLimits::post(const QString &service, const QString &listKey,
                                const QMap<QString, QString> &params, int *rows)
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    const QString group = service.startsWith("YVTIV") ? "auth" : "sys";
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QString status;
    if (engine->send(object, m_server->baseUrl() + "/" + group + "/" + service, listKey, params) &&
        spy.wait(YVTestWaitMs)) {
        status = object->getRtn()->status();
        if (rows)
            *rows = object->getReplyData().toList().size();
    }
    engine->releaseSignalObject(object);
    return status;
}

QByteArray TestStandinLimits::sessionCookie() const
{
    const QList<QNetworkCookie> cookies =
        YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar()->cookiesForUrl(QUrl(m_server->baseUrl()));
    for (const QNetworkCookie &c : cookies) {
        if (c.name() == "YVSESSION")
            return "Cookie: YVSESSION=" + c.value() + "\r\n";
    }
    return {};
}

void TestStandinLimits::oversizedRequestIsRefusedBeforeItsBody_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<bool>("refused");
    const QByteArray list = "/sys/YVSysCmnCurrencyList_GetCurrencyList";
    const QByteArray upload = "/sys/YVFileUpload";
    QTest::newRow("a gigabyte without session") << list << (qint64(1) << 30) << false << true;
    QTest::newRow("form one byte over its limit") << list << kFormLimit + 1 << true << true;
    QTest::newRow("form at its limit") << list << kFormLimit << true << false;
    QTest::newRow("upload without session gets the form limit") << upload << kFormLimit + 1 << false << true;
    QTest::newRow("upload at its limit") << upload << kUploadLimit << true << false;
    QTest::newRow("upload over its limit") << upload << kUploadLimit + 1 << true << true;
}

void TestStandinLimits::oversizedRequestIsRefusedBeforeItsBody()
{
    QFETCH(QByteArray, path);
    QFETCH(qint64, length);
    QFETCH(bool, withSession);
    QFETCH(bool, refused);
    if (withSession)
        QCOMPARE(post("YVTIVlogin_Login", QString(),
                      {{"j_username", "C001-admin"}, {"j_password", kAdminPassword}}),
                 QStringLiteral("success"));
    std::unique_ptr<QTcpSocket> socket = connectRaw();
    QVERIFY(socket);
    const QByteArray type = path.endsWith("Upload") ? "Content-Type: multipart/form-data; boundary=xyz\r\n"
                                                    : "Content-Type: application/x-www-form-urlencoded\r\n";
    socket->write(head(path, length, type + (withSession ? sessionCookie() : QByteArray())));
    QByteArray reply;
    if (refused) {
        // The answer comes after the head alone: not a byte of the body was needed, or kept.
        QTRY_VERIFY_WITH_TIMEOUT((reply += socket->readAll()).contains("\r\n\r\n"), YVTestWaitMs);
        QVERIFY2(reply.startsWith("HTTP/1.1 413 "), reply.constData());
        QTRY_VERIFY_WITH_TIMEOUT(socket->state() == QAbstractSocket::UnconnectedState, YVTestWaitMs);
        return;
    }
    socket->write(QByteArray(length, 'a'));
    QTRY_VERIFY_WITH_TIMEOUT((reply += socket->readAll()).contains("\r\n\r\n"), YVTestWaitMs);
    QVERIFY2(reply.startsWith("HTTP/1.1 200 "), reply.constData());
}

void TestStandinLimits::halfSentRequestIsDropped_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("trickle");
    QTest::newRow("head cut short") << QByteArray("POST /sys/YVFileUpload HTTP/1.1\r\nHost: 127.0.0.1\r\n")
                                    << false;
    QTest::newRow("body cut short") << head("/sys/YVSysCmnCurrencyList_GetCurrencyList", 100).append("cryCd=")
                                    << false;
    // A byte now and then keeps a connection busy but not alive past the request's time.
    QTest::newRow("trickling head") << QByteArray("POST /sys/YVFileUpload HTTP/1.1\r\n") << true;
}

void TestStandinLimits::halfSentRequestIsDropped()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, trickle);
    std::unique_ptr<QTcpSocket> socket = connectRaw();
    QVERIFY(socket);
    socket->write(sent);
    QTimer drip;
    drip.setInterval(kIdleMs / 3);
    QObject::connect(&drip, &QTimer::timeout, socket.get(), [&socket] { socket->write("X-Slow: 1\r\n"); });
    if (trickle)
        drip.start();
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(socket->state() == QAbstractSocket::UnconnectedState, YVTestWaitMs);
    QVERIFY(clock.elapsed() >= (trickle ? kRequestMs : kIdleMs) - 50);
    QVERIFY(socket->readAll().isEmpty()); // dropped without an answer
}

void TestStandinLimits::heldConnectionsDoNotKeepUsersOut()
{
    // Every connection the server takes is held by a request that never ends (and is not dropped
    // for idling during this test)...
    QVERIFY(startServer(8, 60000));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(connectRaw());
        QVERIFY(held.back());
        held.back()->write("POST /sys/x HTTP/1.1\r\n");
        QVERIFY(held.back()->waitForBytesWritten(YVTestWaitMs));
    }
    // ...and still a user logs in; the stalest held connection made room.
    QCOMPARE(
        post("YVTIVlogin_Login", QString(), {{"j_username", "C001-admin"}, {"j_password", kAdminPassword}}),
        QStringLiteral("success"));
    QTRY_VERIFY_WITH_TIMEOUT(held.front()->state() == QAbstractSocket::UnconnectedState, YVTestWaitMs);
}

void TestStandinLimits::loginFloodDoesNotHoldOtherRequests()
{
    QVERIFY(startServer(256));
    QCOMPARE(
        post("YVTIVlogin_Login", QString(), {{"j_username", "C001-admin"}, {"j_password", kAdminPassword}}),
        QStringLiteral("success"));

    const int flood = 32;
    const QByteArray body = "j_username=C001-officer&j_password=" + QUrl::toPercentEncoding(kOfficerPassword);
    std::vector<std::unique_ptr<QTcpSocket>> logins;
    int answered = 0;
    for (int i = 0; i < flood; ++i) {
        logins.push_back(connectRaw());
        QTcpSocket *socket = logins.back().get();
        QVERIFY(socket);
        auto *reply = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [reply] { delete reply; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, reply, &answered] {
            *reply += socket->readAll();
            if (reply->contains("\"success\"")) {
                ++answered;
                reply->clear();
            }
        });
        socket->write(head("/auth/YVTIVlogin_Login", body.size(),
                           "Content-Type: application/x-www-form-urlencoded\r\n") +
                      body);
        QVERIFY(socket->waitForBytesWritten(YVTestWaitMs));
    }
    // The administrator's list is answered while the log-ins are still being checked.
    int rows = 0;
    QCOMPARE(post("YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList", {}, &rows),
             QStringLiteral("success"));
    QCOMPARE(rows, 5);
    QVERIFY2(answered < flood / 2, qPrintable(QString::number(answered)));
    QTRY_COMPARE_WITH_TIMEOUT(answered, flood, YVTestWaitMs * 4);
}

QTEST_MAIN(TestStandinLimits)
#include "tst_standin_limits.moc"

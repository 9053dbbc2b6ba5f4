// The client's connections and the stand-in's together: handlers that open boxes and wait lose no
// answer, neither downloads nobody reads nor bodies that trickle or come at a fair rate (with a
// session or without) keep a log-in out, a flood of connections opened and closed costs no honest
// client an answer, downloads read a little now and then keep no other client's update out, and one
// that keeps up finishes.
#include "YVQHttpAccess.h"
#include "YVStandinServer.h"
#include "YVTestNestedLoops.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include <QElapsedTimer>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const qint64 kMiB = 1024 * 1024;

// The path of the file of a published update version: anyone may download it, without a session.
QString publishedFile(YVStandinServer *server, qint64 size)
{
    QString error;
    if (!server->publishUpdate("9", "9.0", {{"bin/big tool", QByteArray(size, 'd')}}, &error)) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    return QUrl(server->records(QStringLiteral("sys_change_file")).first().value("downLoadPath").toString())
        .path(QUrl::FullyEncoded);
}

// A download asked for on a raw connection from the given local address, whose client then reads
// nothing: what the stand-in sends waits in its buffers.
std::unique_ptr<QTcpSocket> stalledDownload(const QHostAddress &from, quint16 port, const QString &path,
                                            const QByteArray &cookie = {})
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->setReadBufferSize(4096);
    // Bound first, so that the system's small buffer holds from the start.
    socket->bind(from);
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8192);
    socket->connectToHost(QHostAddress::LocalHost, port);
    socket->write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + cookie + "\r\n");
    return socket;
}

// A log-in on a connection of its own, closed after it: the session cookie's header.
QByteArray rawLogin(quint16 port, const QString &user, const QString &password)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const QByteArray body =
        "j_username=" + QUrl::toPercentEncoding(user) + "&j_password=" + QUrl::toPercentEncoding(password);
    socket.write("POST /auth/YVTIVlogin_Login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
                 "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { reply += socket.readAll(); });
    if (!QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::UnconnectedState; },
                         YVTestWaitMs))
        return {};
    const qsizetype at = reply.indexOf("YVSESSION=");
    return at < 0 ? QByteArray() : "Cookie: " + reply.mid(at, reply.indexOf(';', at) - at) + "\r\n";
}

int status(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(64);
    return head.startsWith("HTTP/1.1 ") ? head.mid(9, 3).toInt() : 0;
}

} // namespace

class TestStandinTransport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nestedLoopsInHandlersLoseNoAnswer();
    void stalledDownloadsLeaveRoomForALogIn();
    void slowBodiesLeaveRoomForALogIn_data();
    void slowBodiesLeaveRoomForALogIn();
    void connectionFloodCostsNoAnswer();
    void stalledDownloadMakesRoomWhenConnectionsRunOut();
    void overdueDownloadsMakeRoomForAnotherAddress();
    void slowDownloadsMakeRoomForAnotherLocalClient();
    void downloadThatKeepsUpFinishesUnderAFullShare();

private:
    QTemporaryDir m_root;
    std::unique_ptr<YVTestStandin> m_standin;
};

void TestStandinTransport::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("YV_INSTALL_ROOT", m_root.path().toLocal8Bit());
}

void TestStandinTransport::init()
{
    m_standin = std::make_unique<YVTestStandin>();
}

void TestStandinTransport::cleanup()
{
    YVTestStandin::clearCookies();
    m_standin.reset();
}

// The rounds of nested loops of the data engine's own test, against the stand-in's connection
// handling: every answer arrives once.
void TestStandinTransport::nestedLoopsInHandlersLoseNoAnswer()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    YVQHttpAccess access;
    access.cookieJar()->setCookiesFromUrl({YVTestStandin::sessionCookie()},
                                          QUrl(m_standin->server()->baseUrl()));
    const QUrl url(m_standin->url("sys", "YVSysDictList_GetDictInfoList"));
    const QString failed = YVTestNestedLoops::run(
        8, 18,
        [&](int id) {
            QNetworkRequest request(url);
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            request.setRawHeader("X-Yorvan-Client", "1");
            return access.post(request, "n=" + QByteArray::number(id));
        },
        [](int, QNetworkReply *reply, const QByteArray &body) {
            if (reply->error() != QNetworkReply::NoError)
                return reply->errorString();
            return body.contains("\"success\"") ? QString() : QString::fromUtf8(body.left(200));
        });
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// Twenty addresses ask sixteen update files each, without a session, and read nothing; at once a
// user logs in: only a small share of the connections carries downloads without a session, the
// rest are refused and make room, and the log-in is answered soon after what it takes alone.
// About 0.7 s in all on an idle machine; the bound leaves room for a loaded one, where the 320
// requests' handling in this one process is slow, and still tells a log-in kept out (refused, or
// held until the downloads time out after a minute).
void TestStandinTransport::stalledDownloadsLeaveRoomForALogIn()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    QCOMPARE(m_standin->settings().maxConnections, 256);
    const QString path = publishedFile(server, 16 * kMiB);
    QVERIFY(!path.isEmpty());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const qint64 aloneMs = clock.elapsed();

    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int address = 0; address < 20; ++address) {
        const QHostAddress from(QStringLiteral("127.0.0.%1").arg(address + 2));
        for (int i = 0; i < 16; ++i)
            held.push_back(stalledDownload(from, server->port(), path));
    }
    clock.restart();
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const qint64 besideMs = clock.elapsed();
    qInfo("a log-in alone took %lld ms, beside 320 stalled downloads %lld ms", aloneMs, besideMs);
    QVERIFY2(besideMs < aloneMs + 5000, qPrintable(QString::number(besideMs)));

    // The downloads under way are the small share; every other was refused or closed.
    int sending = 0;
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(held.cbegin(), held.cend(),
                                         [](const auto &s) {
                                             return status(s.get()) != 0 ||
                                                    s->state() == QAbstractSocket::UnconnectedState;
                                         }),
                             YVTestWaitMs);
    for (const auto &s : held)
        sending += status(s.get()) == 200 ? 1 : 0;
    QCOMPARE(sending, m_standin->settings().anonymousDownloads);
}

void TestStandinTransport::slowBodiesLeaveRoomForALogIn_data()
{
    QTest::addColumn<int>("addresses");    // the attacker's
    QTest::addColumn<int>("each");         // connections of each address
    QTest::addColumn<int>("piece");        // bytes each connection sends of its body every 0.4 s
    QTest::addColumn<QByteArray>("path");  // what the bodies are of
    QTest::addColumn<bool>("withSession"); // they carry a user's live session (a one-role user's)
    const QByteArray login = "/auth/YVTIVlogin_Login";
    // Slower than the stand-in's least rate of a body, from as few connections of each address as
    // a client may hold.
    QTest::newRow("bodies that trickle") << 30 << 10 << 1 << login << false;
    // Faster than that rate, from one address holding far more connections than a client does.
    QTest::newRow("bodies of one address") << 1 << 300 << 2048 << login << false;
    // Just faster than that rate (1,100 bytes a second), from nine addresses: only the want of a
    // session tells them from a user's request.
    QTest::newRow("bodies at a fair rate without a session") << 9 << 29 << 440 << login << false;
    // The same with a user's session: log-ins whatever their cookie, or requests of the session,
    // which hold at most all but the places kept for log-ins.
    QTest::newRow("log-ins at a fair rate with a session") << 9 << 29 << 440 << login << true;
    QTest::newRow("bodies at a fair rate with a session")
        << 9 << 29 << 440 << QByteArray("/sys/YVSysCmnCurrencyList_GetCurrencyList") << true;
}

// Some three hundred connections each send a request's head and then a little of its body every
// 0.4 s, for longer than a test takes: every connection the stand-in takes is held by a body still
// arriving, or but the few kept for log-ins when they are requests of a session. A user's log-in
// still finds room at once, in place of one of them or in a place kept for it.
void TestStandinTransport::slowBodiesLeaveRoomForALogIn()
{
    QFETCH(int, addresses);
    QFETCH(int, each);
    QFETCH(int, piece);
    QFETCH(QByteArray, path);
    QFETCH(bool, withSession);
    const int connections = m_standin->settings().maxConnections;
    const int attackers = addresses * each;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const quint16 port = m_standin->server()->port();
    // The one-role user's session, got on a connection that is closed again.
    const QByteArray cookie =
        withSession ? rawLogin(port, QStringLiteral("C001-officer"), YVTestStandin::officerPassword())
                    : QByteArray();
    QVERIFY(!withSession || !cookie.isEmpty());
    // Requests of a session other than log-ins keep their places: the others are refused.
    const bool keep = withSession && !path.contains("login");
    const int kept = keep ? connections - m_standin->settings().loginConnections : connections;
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < attackers; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i % addresses)));
        socket->connectToHost(QHostAddress::LocalHost, port);
        // A head, its body as long as a form may be.
        socket->write("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n" + cookie +
                      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                      QByteArray::number(m_standin->settings().formBodyLimit) + "\r\n\r\n" +
                      QByteArray(piece, 'a'));
        held.push_back(std::move(socket));
    }
    int ticks = 0;
    QTimer drip;
    drip.setInterval(400);
    QObject::connect(&drip, &QTimer::timeout, &drip, [&] {
        ++ticks;
        for (const auto &socket : held) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write(QByteArray(piece, 'a'));
        }
    });
    drip.start();
    const auto open = [&held] {
        return int(std::count_if(held.cbegin(), held.cend(), [](const auto &s) {
            return s->state() == QAbstractSocket::ConnectedState;
        }));
    };
    // The bodies have come for well over the second a request may pause (the stand-in may take
    // their heads a while after they were sent), and hold every connection they may.
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, YVTestWaitMs);
    if (keep)
        QTRY_COMPARE_WITH_TIMEOUT(open(), kept, YVTestWaitMs);
    QVERIFY2(open() >= kept, qPrintable(QString::number(open())));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const qint64 waited = clock.elapsed();
    qInfo("%d bodies of %d addresses held %d of the stand-in's %d connections; a log-in was answered in %lld "
          "ms",
          attackers, addresses, kept, connections, waited);
    QVERIFY2(waited < 1000, qPrintable(QString::number(waited)));
    if (keep) {
        // It took a place kept for log-ins; the bodies still come.
        QCOMPARE(open(), kept);
        return;
    }
    // It took the place of one; the others still come.
    QTRY_VERIFY_WITH_TIMEOUT(open() <= connections - 1, YVTestWaitMs);
    QVERIFY2(open() >= connections - 8, qPrintable(QString::number(open())));
}

// Nine addresses hold sixty-four connections each, twice what the stand-in takes, and close and
// open each again every 0.8 s, sending nothing; meanwhile a user sends forty requests one after
// another on his kept connection (short answers and lists of some 60 kB), and another user's log-in
// arrives at 200 bytes a second. Connections that have sent nothing make room first, for newcomers
// at once: every answer arrives.
void TestStandinTransport::connectionFloodCostsNoAnswer()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    for (const QVariantMap &row : server->records(QStringLiteral("cmn_dict"))) {
        QVERIFY(server->writeRecord(QStringLiteral("cmn_dict"), row.value("dictId").toString(),
                                    {{"dictDscr", QString(3000, 'd')}}));
    }
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());

    std::vector<std::unique_ptr<QTcpSocket>> flood;
    const auto open = [&flood, server](size_t i) {
        QTcpSocket *socket = flood[i].get();
        socket->abort();
        socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i % 9)));
        socket->connectToHost(QHostAddress::LocalHost, server->port());
    };
    for (size_t i = 0; i < 9 * 64; ++i) {
        flood.push_back(std::make_unique<QTcpSocket>());
        open(i);
    }
    // A share of them every 20 ms, each again after 0.8 s.
    size_t next = 0;
    QTimer again;
    again.setInterval(20);
    QObject::connect(&again, &QTimer::timeout, &again, [&] {
        for (size_t n = 0; n < flood.size() / 40; ++n, next = (next + 1) % flood.size())
            open(next);
    });
    again.start();

    // The log-in that trickles: forty bytes every 0.2 s.
    const QByteArray body =
        "j_username=C001-officer&j_password=" + QUrl::toPercentEncoding(YVTestStandin::officerPassword());
    QByteArray slowLogin = "POST /auth/YVTIVlogin_Login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                           QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QTcpSocket trickle;
    QByteArray loginReply;
    QObject::connect(&trickle, &QTcpSocket::readyRead, &trickle, [&] { loginReply += trickle.readAll(); });
    trickle.connectToHost(QHostAddress::LocalHost, server->port());
    QTimer drip;
    drip.setInterval(200);
    QObject::connect(&drip, &QTimer::timeout, &drip, [&] {
        if (trickle.state() == QAbstractSocket::ConnectedState && !slowLogin.isEmpty()) {
            trickle.write(slowLogin.left(40));
            slowLogin.remove(0, 40);
        }
    });
    drip.start();

    QStringList lost;
    for (int i = 0; i < 40; ++i) {
        const YVTestAnswer a =
            i % 2 == 0 ? m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList")
                       : m_standin->post("sys", "YVSysDictList_GetDictInfoList", "cmnDictList");
        if (!a.ok() || a.list().isEmpty())
            lost << QStringLiteral("%1: %2 %3").arg(i).arg(a.replyStatus).arg(a.message);
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1String("; "))));
    QTRY_VERIFY_WITH_TIMEOUT(loginReply.endsWith("}"), YVTestWaitMs);
    QVERIFY2(loginReply.contains("\"success\""), loginReply.constData());
}

// Every connection carries a logged-in user's download that the client has stopped taking: once
// they have stalled a little while, a newcomer's log-in closes one and is answered.
void TestStandinTransport::stalledDownloadMakesRoomWhenConnectionsRunOut()
{
    const int connections = 6;
    YVStandinSettings &settings = m_standin->settings();
    settings.maxConnections = connections;
    settings.downloadsPerUser = connections;
    settings.downloadStallMs = 300;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const QString path = publishedFile(server, 16 * kMiB);
    QVERIFY(!path.isEmpty());
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const QByteArray cookie = "Cookie: YVSESSION=" + YVTestStandin::sessionCookie().value() + "\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < connections; ++i) {
        held.push_back(stalledDownload(QHostAddress::LocalHost, server->port(), path, cookie));
        QTRY_COMPARE_WITH_TIMEOUT(status(held.back().get()), 200, YVTestWaitMs);
    }
    // A newcomer finds no room until the downloads have stalled a while; then its log-in is answered.
    QElapsedTimer clock;
    clock.start();
    bool loggedIn = false;
    while (!loggedIn && clock.elapsed() < YVTestWaitMs)
        loggedIn = m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok();
    QVERIFY(loggedIn);
    // The clients read again: the downloads left come whole, the one closed shows.
    for (const auto &s : held)
        s->setReadBufferSize(0);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(held.cbegin(), held.cend(),
                    [](const auto &s) { return s->state() == QAbstractSocket::UnconnectedState; }),
        YVTestWaitMs);
}

// Nine addresses ask four update files each, without a session, and each takes a little of them now
// and then, so that none stalls: thirty-two fill the share of downloads without a session, the rest
// are refused. Once they have taken longer than their size allows at the least rate, a tenth
// address's download takes the place of the most overdue one and comes whole (the one closed may
// still get what the system had buffered for it, so its end is not waited for here).
void TestStandinTransport::overdueDownloadsMakeRoomForAnotherAddress()
{
    const qint64 size = 16 * kMiB;
    YVStandinSettings &settings = m_standin->settings();
    settings.downloadStallMs = 300;
    settings.downloadMinRate = 16 * kMiB; // a download may take 1.3 s
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const QString path = publishedFile(server, size);
    QVERIFY(!path.isEmpty());
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int address = 0; address < 9; ++address) {
        const QHostAddress from(QStringLiteral("127.0.0.%1").arg(address + 2));
        for (int i = 0; i < settings.anonymousDownloadsPerAddress; ++i)
            slow.push_back(stalledDownload(from, server->port(), path));
    }
    // Each answer's status, kept as it comes: what is read of the file goes.
    std::vector<int> codes(slow.size(), 0);
    const auto count = [&slow, &codes](int code) {
        for (size_t i = 0; i < slow.size(); ++i)
            codes[i] = codes[i] != 0 ? codes[i] : status(slow[i].get());
        return int(std::count(codes.cbegin(), codes.cend(), code));
    };
    QTimer sip;
    sip.setInterval(100);
    QObject::connect(&sip, &QTimer::timeout, &sip, [&] {
        count(200);
        for (size_t i = 0; i < slow.size(); ++i) {
            if (codes[i] == 200)
                slow[i]->read(4096);
        }
    });
    sip.start();
    QTRY_COMPARE_WITH_TIMEOUT(count(200) + count(429), int(slow.size()), YVTestWaitMs);
    QCOMPARE(count(200), settings.anonymousDownloads);

    QByteArray body;
    QTRY_COMPARE_WITH_TIMEOUT(m_standin->get(path, &body), 200, YVTestWaitMs);
    const qint64 servedMs = clock.elapsed();
    QCOMPARE(body.size(), size);
    qInfo("%d downloads read a little now and then; another address's was served whole %lld ms after they "
          "began",
          settings.anonymousDownloads, servedMs);
}

// Every local client comes from 127.0.0.1. Four update downloads of it fill its share and are read
// steadily, faster than the least rate, so that their size would let them run for some twenty
// minutes: another local updater is refused while they are young, and once they have run the time a
// download without a session has, it takes the place of one and gets the file whole.
void TestStandinTransport::slowDownloadsMakeRoomForAnotherLocalClient()
{
    const qint64 size = 16 * kMiB;
    YVStandinSettings &settings = m_standin->settings();
    settings.downloadMinRate = 12 * 1024;
    settings.anonymousDownloadMs = 2000;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const QString path = publishedFile(server, size);
    QVERIFY(!path.isEmpty());
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int i = 0; i < settings.anonymousDownloadsPerAddress; ++i) {
        slow.push_back(stalledDownload(QHostAddress::LocalHost, server->port(), path));
        QTRY_COMPARE_WITH_TIMEOUT(status(slow.back().get()), 200, YVTestWaitMs);
    }
    // About 40 KiB a second each.
    QTimer sip;
    sip.setInterval(100);
    QObject::connect(&sip, &QTimer::timeout, &sip, [&slow] {
        for (const auto &s : slow)
            s->read(4096);
    });
    sip.start();
    QByteArray body;
    QCOMPARE(m_standin->get(path, &body), 429);
    QTRY_COMPARE_WITH_TIMEOUT(m_standin->get(path, &body), 200, YVTestWaitMs);
    const qint64 servedMs = clock.elapsed();
    QCOMPARE(body.size(), size);
    qInfo("four downloads of one address read steadily; another of it was served whole %lld ms after they "
          "began",
          servedMs);
    QVERIFY2(servedMs >= settings.anonymousDownloadMs, qPrintable(QString::number(servedMs)));
}

// The share of downloads without a session is full, and other addresses keep asking for the file
// (and then read nothing). One updater reads steadily, faster than the least rate, for longer than
// a download without a session may hold its place among those of its address: it is never the one
// closed for a newcomer, those that take nothing are, and it gets the file whole.
void TestStandinTransport::downloadThatKeepsUpFinishesUnderAFullShare()
{
    const qint64 size = 16 * kMiB;
    YVStandinSettings &settings = m_standin->settings();
    settings.anonymousDownloads = 8;
    settings.downloadStallMs = 300;
    settings.anonymousDownloadMs = 500;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const QString path = publishedFile(server, size);
    QVERIFY(!path.isEmpty());
    // The updater first: the oldest of the share. It takes 64 KiB every 10 ms, what it reads is
    // counted and thrown away.
    QTcpSocket updater;
    updater.setReadBufferSize(64 * 1024);
    updater.bind(QHostAddress(QStringLiteral("127.0.0.2")));
    updater.connectToHost(QHostAddress::LocalHost, server->port());
    updater.write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(status(&updater), 200, YVTestWaitMs);
    QByteArray head;
    qint64 received = 0;
    const auto take = [&] {
        QByteArray piece = updater.read(64 * 1024);
        if (head.isEmpty()) {
            const qsizetype end = piece.indexOf("\r\n\r\n");
            head = piece.left(end + 4);
            piece.remove(0, end + 4);
        }
        received += piece.size();
    };
    QTimer sip;
    sip.setInterval(10);
    QObject::connect(&sip, &QTimer::timeout, &sip, take);
    sip.start();
    std::vector<std::unique_ptr<QTcpSocket>> others;
    for (int i = 1; i < settings.anonymousDownloads; ++i) {
        others.push_back(
            stalledDownload(QHostAddress(QStringLiteral("127.0.0.%1").arg(3 + i % 2)), server->port(), path));
        QTRY_COMPARE_WITH_TIMEOUT(status(others.back().get()), 200, YVTestWaitMs);
    }
    // A newcomer of another address every 0.1 s.
    int asked = 0;
    QTimer ask;
    ask.setInterval(100);
    QObject::connect(&ask, &QTimer::timeout, &ask, [&] {
        const QHostAddress from(QStringLiteral("127.0.0.%1").arg(5 + asked++ % 6));
        others.push_back(stalledDownload(from, server->port(), path));
    });
    ask.start();
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(received == size || updater.state() != QAbstractSocket::ConnectedState,
                             YVTestWaitMs);
    take();
    const qint64 tookMs = clock.elapsed();
    ask.stop();
    const int servedOthers = int(
        std::count_if(others.cbegin(), others.cend(), [](const auto &s) { return status(s.get()) == 200; }));
    qInfo("an updater reading steadily got %lld of %lld bytes in %lld ms; %d newcomers asked, %d of all "
          "others were "
          "served",
          received, size, tookMs, asked, servedOthers);
    QCOMPARE(received, size);
    QVERIFY2(tookMs > settings.anonymousDownloadMs, qPrintable(QString::number(tookMs)));
    // The share was full: newcomers got in only in place of those that took nothing.
    QVERIFY(servedOthers > settings.anonymousDownloads - 1);
}

QTEST_MAIN(TestStandinTransport)
#include "tst_standin_transport.moc"

// The client's connections and the stand-in's together: handlers that open boxes and wait lose no
// answer, neither downloads nobody reads nor bodies that trickle or come at a fair rate (with a
// session or without) keep a log-in out, a flood of connections opened and closed costs no honest
// client an answer, downloads read a little now and then keep no other client's update out, and one
// that keeps up finishes. A stored file is answered in ranges, and the data engine's download that
// the stand-in cuts for another resumes where it stopped, so that one over a slow link finishes
// while others take turns with it.
#include "YVQDataEngine.h"
#include "YVQDownloadReply.h"
#include "YVQHttpAccess.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVTestNestedLoops.h"
#include "YVTestSharedRows.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const qint64 kMiB = 1024 * 1024;

// The path of the file of a published update version: anyone may download it, without a session.
QString publishedFile(YVStandinServer *server, const QByteArray &content)
{
    QString error;
    if (!server->publishUpdate("9", "9.0", {{"bin/big tool", content}}, &error)) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    return QUrl(server->records(QStringLiteral("sys_change_file")).first().value("downLoadPath").toString())
        .path(QUrl::FullyEncoded);
}

QString publishedFile(YVStandinServer *server, qint64 size)
{
    return publishedFile(server, QByteArray(size, 'd'));
}

QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// An answer read whole from a connection the server closes after it.
struct RawAnswer
{
    int status = 0;
    QByteArray head;
    QByteArray body;

    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

RawAnswer rawGet(quint16 port, const QString &path, const QByteArray &headers)
{
    QTcpSocket socket;
    QByteArray all;
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { all += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers +
                 "\r\n");
    if (!closed.wait(YVTestWaitMs))
        return {};
    RawAnswer answer;
    const qsizetype end = all.indexOf("\r\n\r\n");
    answer.head = all.left(end);
    answer.body = all.mid(end + 4);
    answer.status = all.startsWith("HTTP/1.1 ") ? all.mid(9, 3).toInt() : 0;
    return answer;
}

// A slow link between the client and the stand-in: every connection made to it is carried on to
// the stand-in, and the answers come back at most bytesPerTick every 10 ms. Its side towards the
// stand-in reads no further ahead than that, so that to the stand-in it is a slow client of
// 127.0.0.1 like any other local one.
class SlowLink : public QObject
{
public:
    SlowLink(quint16 target, qint64 bytesPerTick)
        : m_target(target)
        , m_perTick(bytesPerTick)
    {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_listener.nextPendingConnection())
                carry(client);
        });
        m_tick.setInterval(10);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            for (const Carried &each : std::as_const(m_carried))
                pass(each);
        });
        m_tick.start();
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_listener.serverPort()).arg(path));
    }

    // The heads of the requests carried, in the order they came.
    QList<QByteArray> requests;

private:
    struct Carried
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
    };

    void carry(QTcpSocket *client)
    {
        auto *server = new QTcpSocket(this);
        server->setReadBufferSize(m_perTick);
        server->bind(QHostAddress::LocalHost);
        server->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8192);
        server->connectToHost(QHostAddress::LocalHost, m_target);
        auto pending = std::make_shared<QByteArray>();
        connect(client, &QTcpSocket::readyRead, server, [this, client, server, pending] {
            const QByteArray data = client->readAll();
            *pending += data;
            for (qsizetype end = pending->indexOf("\r\n\r\n"); end >= 0; end = pending->indexOf("\r\n\r\n")) {
                requests.append(pending->left(end));
                pending->remove(0, end + 4);
            }
            server->write(data);
        });
        connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::abort);
        m_carried.append(Carried{client, server});
    }

    void pass(const Carried &each)
    {
        if (!each.client || !each.server || each.client->state() != QAbstractSocket::ConnectedState)
            return;
        if (each.client->bytesToWrite() < m_perTick)
            each.client->write(each.server->read(m_perTick));
        // The stand-in closed its side: once what came is passed on, so is the end.
        if (each.server->state() == QAbstractSocket::UnconnectedState && each.server->bytesAvailable() == 0)
            each.client->disconnectFromHost();
    }

    quint16 m_target;
    qint64 m_perTick;
    QTcpServer m_listener;
    QTimer m_tick;
    QList<Carried> m_carried;
};

// A local client that downloads a file as fast as it can, on a connection of its own: the start of
// what it gets and how much.
struct FastClient
{
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
    QByteArray start;
    qint64 received = 0;

    FastClient(quint16 port, const QString &path)
    {
        QTcpSocket *s = socket.get();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
            const QByteArray piece = s->readAll();
            if (start.size() < 512)
                start += piece.left(512 - start.size());
            received += piece.size();
        });
        s->connectToHost(QHostAddress::LocalHost, port);
        s->write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }

    // Answered 200 with the whole file of that size.
    bool gotWhole(qint64 size) const
    {
        return start.startsWith("HTTP/1.1 200") && received - (start.indexOf("\r\n\r\n") + 4) == size;
    }
};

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

// Bodies that keep coming: connections from local addresses of their own, each sending a request's
// head and then a piece of its body (never all of it) every interval; one the stand-in closes is
// opened again and starts anew.
class Flood
{
public:
    Flood(quint16 port, int addresses, int connections, const QByteArray &head, int piece, int intervalMs)
        : m_port(port)
        , m_addresses(addresses)
        , m_head(head)
        , m_piece(piece)
    {
        for (int i = 0; i < connections; ++i) {
            m_sockets.push_back(std::make_unique<QTcpSocket>());
            open(i);
        }
        m_tick.setInterval(intervalMs);
        QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] {
            for (size_t i = 0; i < m_sockets.size(); ++i) {
                QTcpSocket *socket = m_sockets[i].get();
                if (socket->state() == QAbstractSocket::ConnectedState)
                    socket->write(QByteArray(m_piece, 'a'));
                else if (socket->state() == QAbstractSocket::UnconnectedState)
                    open(i);
            }
        });
        m_tick.start();
    }
    // Connections open now.
    int open() const
    {
        return int(std::count_if(m_sockets.cbegin(), m_sockets.cend(), [](const auto &s) {
            return s->state() == QAbstractSocket::ConnectedState;
        }));
    }

private:
    void open(size_t i)
    {
        QTcpSocket *socket = m_sockets[i].get();
        socket->abort();
        socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + int(i) % m_addresses)));
        socket->connectToHost(QHostAddress::LocalHost, m_port);
        socket->write(m_head + QByteArray(m_piece, 'a'));
    }

    quint16 m_port;
    int m_addresses;
    QByteArray m_head;
    int m_piece;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    QTimer m_tick;
};

// A request's head whose body is as long as a form may be.
QByteArray longFormHead(const QByteArray &path, const QByteArray &cookie, qint64 length)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n" + cookie +
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(length) + "\r\n\r\n";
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
    void sessionBodiesLeaveRoomForAnotherUser_data();
    void sessionBodiesLeaveRoomForAnotherUser();
    void slowLoginOutlastsATrickleFlood_data();
    void slowLoginOutlastsATrickleFlood();
    void connectionFloodCostsNoAnswer();
    void stalledDownloadMakesRoomWhenConnectionsRunOut();
    void overdueDownloadsMakeRoomForAnotherAddress();
    void slowDownloadsMakeRoomForAnotherLocalClient();
    void downloadThatKeepsUpFinishesUnderAFullShare();
    void storedFileIsAnsweredInRanges_data();
    void storedFileIsAnsweredInRanges();
    void rangeIsSentAsAFileIs();
    void cutDownloadResumesWhereItStopped();
    void slowUpdateDownloadFinishesWhileOthersTakeTurns();

private:
    QTemporaryDir m_root;
    std::unique_ptr<YVTestStandin> m_standin;
    // The rows of the range answers only read one published file.
    YVTestSharedRows m_rows{{QStringLiteral("storedFileIsAnsweredInRanges")}};
};

void TestStandinTransport::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("YV_INSTALL_ROOT", m_root.path().toLocal8Bit());
}

void TestStandinTransport::init()
{
    if (m_rows.keep() && m_standin)
        return;
    m_standin = std::make_unique<YVTestStandin>();
}

void TestStandinTransport::cleanup()
{
    YVTestStandin::clearCookies();
    if (!m_rows.keepAfter())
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
    // Answered while the downloads that kept their places still wait: not once they had timed out.
    QVERIFY(std::any_of(held.cbegin(), held.cend(),
                        [](const auto &s) { return s->state() == QAbstractSocket::ConnectedState; }));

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
    // which hold at most the user's share of the connections.
    QTest::newRow("log-ins at a fair rate with a session") << 9 << 29 << 440 << login << true;
    QTest::newRow("bodies at a fair rate with a session")
        << 9 << 29 << 440 << QByteArray("/sys/YVSysCmnCurrencyList_GetCurrencyList") << true;
}

// Some three hundred connections each send a request's head and then a little of its body every
// 0.4 s, for longer than a test takes: every connection the stand-in takes is held by a body still
// arriving, or the user's share of them when they are requests of a session. A user's log-in still
// finds room at once, in place of one of them or in a place left free.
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
    // Requests of a session other than log-ins keep their places, as many as the user's share: the
    // others are refused.
    const bool keep = withSession && !path.contains("login");
    const int kept = keep ? m_standin->settings().connectionsPerUser : connections;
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
    if (keep) {
        // It took a place left free; the bodies still come.
        QCOMPARE(open(), kept);
        return;
    }
    // It took the place of one; the others still come.
    QTRY_VERIFY_WITH_TIMEOUT(open() <= connections - 1, YVTestWaitMs);
    QVERIFY2(open() >= connections - 8, qPrintable(QString::number(open())));
}

void TestStandinTransport::sessionBodiesLeaveRoomForAnotherUser_data()
{
    QTest::addColumn<int>("accounts"); // whose sessions the bodies carry
    QTest::addColumn<int>("bodies");   // of each account, from nine addresses
    // One account: far more than its share, each one refused coming again at once.
    QTest::newRow("one account's 261 bodies") << 1 << 261;
    // Fifteen accounts each holding its whole share: together every place beyond the log-ins'.
    QTest::newRow("15 accounts' 16 bodies each") << 15 << 16;
}

// Bodies carry sessions to the work-order list at 1,300 bytes a second, a fair rate, and each one
// refused comes again at once: one account holds only its share of the connections; accounts that
// hold every place left give one up, the slowest body of whoever holds the most, to a user holding
// fewer. Another user works on, every one of his forty short requests and forty lists of work
// orders answered; and so is each of forty public lists asked for without a session, which count
// as one user of their address.
void TestStandinTransport::sessionBodiesLeaveRoomForAnotherUser()
{
    QFETCH(int, accounts);
    QFETCH(int, bodies);
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const quint16 port = server->port();
    const int share = m_standin->settings().connectionsPerUser;
    std::vector<std::unique_ptr<Flood>> floods;
    for (int i = 0; i < accounts; ++i) {
        // Each account one of the officer's standing, with his password.
        QString login = QStringLiteral("C001-officer");
        if (i > 0) {
            QVariantMap user = server->record(QStringLiteral("auth_user"), QStringLiteral("U002"));
            user.insert(QStringLiteral("userNo"), QStringLiteral("UFLOOD%1").arg(i));
            user.insert(QStringLiteral("loginName"), QStringLiteral("flood%1").arg(i));
            login = QStringLiteral("C001-flood%1").arg(i);
            QVERIFY(server->insertRecord(QStringLiteral("auth_user"), user));
        }
        const QByteArray cookie = rawLogin(port, login, YVTestStandin::officerPassword());
        QVERIFY2(!cookie.isEmpty(), qPrintable(login));
        floods.push_back(std::make_unique<Flood>(
            port, 9, bodies,
            longFormHead("/wos/YVWosInfoList_GetInfoList", cookie, m_standin->settings().formBodyLimit), 520,
            400));
    }
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const auto open = [&floods] {
        int n = 0;
        for (const auto &flood : floods)
            n += flood->open();
        return n;
    };
    const int held = accounts * qMin(bodies, share);
    QTRY_COMPARE_WITH_TIMEOUT(open(), held, YVTestWaitMs);

    QStringList lost;
    for (int i = 0; i < 80; ++i) {
        const YVTestAnswer a =
            i % 2 == 0 ? m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList")
                       : m_standin->post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
                                         {{"shipNo", "S001"}, {"optType", "1"}, {"queryType", "0"}});
        if (!a.ok() || a.list().isEmpty())
            lost << QStringLiteral("%1: %2 %3").arg(i).arg(a.replyStatus).arg(a.message);
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1String("; "))));
    QNetworkAccessManager anonymous;
    for (int i = 0; i < 40; ++i) {
        QNetworkRequest request(QUrl(server->baseUrl() + QStringLiteral("/sys/YVUpdate_ChangeLogList")));
        request.setRawHeader("X-Yorvan-Client", "1");
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        std::unique_ptr<QNetworkReply> reply(anonymous.post(request, QByteArray()));
        YV_TRY_VERIFY(reply->isFinished(), YVTestWaitMs);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200 || !reply->readAll().contains("\"changeLogList\""))
            lost << QStringLiteral("public list %1: %2").arg(i).arg(status);
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1String("; "))));
    // A body refused a moment ago, or one just come again whose head is still to be judged, is
    // connected on the flood's side for a while: the shares hold once those are settled.
    QTRY_VERIFY_WITH_TIMEOUT(open() <= held, YVTestWaitMs);
    for (const auto &flood : floods)
        QTRY_VERIFY_WITH_TIMEOUT(flood->open() <= share, YVTestWaitMs);
}

void TestStandinTransport::slowLoginOutlastsATrickleFlood_data()
{
    QTest::addColumn<int>("piece");      // bytes each of the flood's bodies sends
    QTest::addColumn<int>("intervalMs"); // every so often
    QTest::newRow("a byte every 0.4 s") << 1 << 400;
    QTest::newRow("ten bytes every 0.1 s") << 10 << 100;
}

// Three hundred bodies of log-ins without a session trickle in from thirty addresses, each one
// closed coming again at once, so that newcomers keep taking the places of the slowest; a user's
// log-in over a slow link arrives at 200 bytes a second for three seconds, faster than any of them
// but below the rate a request should keep. The flood's slower bodies make room first: the log-in
// is answered.
void TestStandinTransport::slowLoginOutlastsATrickleFlood()
{
    QFETCH(int, piece);
    QFETCH(int, intervalMs);
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const quint16 port = m_standin->server()->port();
    Flood flood(port, 30, 300, longFormHead("/auth/YVTIVlogin_Login", QByteArray(), 4096), piece, intervalMs);
    QTRY_VERIFY_WITH_TIMEOUT(flood.open() >= m_standin->settings().maxConnections - 8, YVTestWaitMs);

    const QByteArray body =
        "j_username=C001-officer&j_password=" + QUrl::toPercentEncoding(YVTestStandin::officerPassword());
    // With the headers a client sends, some 600 bytes: three seconds on the way.
    QByteArray slowLogin =
        longFormHead("/auth/YVTIVlogin_Login",
                     "User-Agent: Mozilla/5.0 (X11; Linux x86_64) YorvanTiv/1.0\r\n"
                     "Accept-Language: zh-CN,en;q=0.8\r\nAccept-Encoding: gzip, deflate\r\n"
                     "Accept: application/json, text/plain, */*\r\nConnection: keep-alive\r\n"
                     "Cache-Control: no-cache\r\nPragma: no-cache\r\n",
                     body.size()) +
        body;
    QTcpSocket honest;
    QByteArray reply;
    QObject::connect(&honest, &QTcpSocket::readyRead, &honest, [&] { reply += honest.readAll(); });
    const auto send = [&] {
        honest.write(slowLogin.left(40));
        honest.flush();
        slowLogin.remove(0, 40);
    };
    // Its first piece goes with the connection, as a client's does over any link.
    honest.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(honest.waitForConnected(YVTestWaitMs));
    send();
    QTimer drip;
    drip.setInterval(200);
    QObject::connect(&drip, &QTimer::timeout, &drip, [&] {
        if (honest.state() == QAbstractSocket::ConnectedState && !slowLogin.isEmpty())
            send();
    });
    drip.start();
    QTRY_VERIFY_WITH_TIMEOUT(reply.endsWith("}") || honest.state() == QAbstractSocket::UnconnectedState,
                             YVTestWaitMs);
    QVERIFY2(reply.contains("\"success\""), reply.constData());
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
// are refused (none may be closed for another in its first 5 s, so that none is before all are
// answered, however busy the machine). Once they have taken longer than their size allows, a tenth
// address's download takes the place of the most overdue one and comes whole (the one closed may
// still get what the system had buffered for it, so its end is not waited for here).
void TestStandinTransport::overdueDownloadsMakeRoomForAnotherAddress()
{
    const qint64 size = 16 * kMiB;
    YVStandinSettings &settings = m_standin->settings();
    settings.downloadStallMs = 5000;
    settings.downloadMinRate = 16 * kMiB; // a download may take 6 s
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

void TestStandinTransport::storedFileIsAnsweredInRanges_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<QByteArray>("ifRange"); // "tag": the file's own
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("length"); // -1: to the end
    const QByteArray none;
    QTest::newRow("no range") << none << none << 200 << qint64(0) << qint64(-1);
    QTest::newRow("from a byte on") << QByteArray("bytes=100000-") << none << 206 << qint64(100000)
                                    << qint64(-1);
    QTest::newRow("a span") << QByteArray("bytes=10-19") << none << 206 << qint64(10) << qint64(10);
    QTest::newRow("a span past the end")
        << QByteArray("bytes=299990-400000") << none << 206 << qint64(299990) << qint64(10);
    QTest::newRow("the whole as a range") << QByteArray("bytes=0-") << none << 206 << qint64(0) << qint64(-1);
    QTest::newRow("the file's tag") << QByteArray("bytes=100000-") << QByteArray("tag") << 206
                                    << qint64(100000) << qint64(-1);
    QTest::newRow("another tag") << QByteArray("bytes=100000-") << QByteArray("\"other\"") << 200 << qint64(0)
                                 << qint64(-1);
    QTest::newRow("a weak tag") << QByteArray("bytes=100000-") << QByteArray("W/tag") << 200 << qint64(0)
                                << qint64(-1);
    QTest::newRow("a date") << QByteArray("bytes=100000-") << QByteArray("Tue, 01 Jan 2030 00:00:00 GMT")
                            << 200 << qint64(0) << qint64(-1);
    QTest::newRow("past the end") << QByteArray("bytes=300000-") << none << 416 << qint64(0) << qint64(0);
    QTest::newRow("past the end of another file")
        << QByteArray("bytes=300000-") << QByteArray("\"other\"") << 200 << qint64(0) << qint64(-1);
    QTest::newRow("several ranges") << QByteArray("bytes=0-9,20-29") << none << 200 << qint64(0)
                                    << qint64(-1);
    QTest::newRow("the last bytes") << QByteArray("bytes=-100") << none << 200 << qint64(0) << qint64(-1);
    QTest::newRow("backwards") << QByteArray("bytes=20-10") << none << 200 << qint64(0) << qint64(-1);
    QTest::newRow("another unit") << QByteArray("items=0-9") << none << 200 << qint64(0) << qint64(-1);
    QTest::newRow("a sign") << QByteArray("bytes=+5-") << none << 200 << qint64(0) << qint64(-1);
    QTest::newRow("no number") << QByteArray("bytes=1x-") << none << 200 << qint64(0) << qint64(-1);
}

// A GET of a stored file says it takes ranges and names the file by a strong tag; one range is
// answered 206 with that part, only while the tag given in If-Range is the file's; one past the
// end 416; anything else the whole file.
void TestStandinTransport::storedFileIsAnsweredInRanges()
{
    QFETCH(QByteArray, range);
    QFETCH(QByteArray, ifRange);
    QFETCH(int, status);
    QFETCH(qint64, first);
    QFETCH(qint64, length);
    const QByteArray content = randomBytes(300000);
    if (!m_standin->server()) {
        QString error;
        QVERIFY2(m_standin->start(&error), qPrintable(error));
        QVERIFY(!publishedFile(m_standin->server(), content).isEmpty());
    }
    const QString path = QUrl(m_standin->server()
                                  ->records(QStringLiteral("sys_change_file"))
                                  .first()
                                  .value("downLoadPath")
                                  .toString())
                             .path(QUrl::FullyEncoded);
    const quint16 port = m_standin->server()->port();
    const RawAnswer plain = rawGet(port, path, {});
    const QByteArray tag = plain.header("ETag");
    QVERIFY2(tag.size() > 2 && tag.startsWith('"') && tag.endsWith('"'), tag.constData());
    QCOMPARE(rawGet(port, path, {}).header("ETag"), tag);

    QByteArray headers;
    if (!range.isEmpty())
        headers += "Range: " + range + "\r\n";
    if (!ifRange.isEmpty())
        headers += "If-Range: " + QByteArray(ifRange).replace("tag", tag) + "\r\n";
    const RawAnswer answer = rawGet(port, path, headers);
    QCOMPARE(answer.status, status);
    const QByteArray size = QByteArray::number(content.size());
    if (status == 416) {
        QCOMPARE(answer.header("Content-Range"), "bytes */" + size);
        return;
    }
    QCOMPARE(answer.header("Accept-Ranges"), QByteArray("bytes"));
    QCOMPARE(answer.header("ETag"), tag);
    const QByteArray expected = content.mid(first, length);
    QCOMPARE(answer.header("Content-Length"), QByteArray::number(expected.size()));
    QCOMPARE(answer.body.size(), expected.size());
    QVERIFY(answer.body == expected);
    if (status == 206)
        QCOMPARE(answer.header("Content-Range"), "bytes " + QByteArray::number(first) + '-' +
                                                     QByteArray::number(first + expected.size() - 1) + '/' +
                                                     size);
    else
        QVERIFY(answer.header("Content-Range").isEmpty());
}

// A range of a large file goes out as the whole file does: it takes its place among the downloads
// of its address, and a client that stops reading is sent only what it takes, piece by piece, to
// the last byte of the range once it reads again.
void TestStandinTransport::rangeIsSentAsAFileIs()
{
    m_standin->settings().anonymousDownloadsPerAddress = 1;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const QByteArray content = randomBytes(16 * kMiB);
    const QString path = publishedFile(server, content);
    QVERIFY(!path.isEmpty());
    const qint64 from = 5 * kMiB + 3;
    const std::unique_ptr<QTcpSocket> ranged = stalledDownload(
        QHostAddress::LocalHost, server->port(), path, "Range: bytes=" + QByteArray::number(from) + "-\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(status(ranged.get()), 206, YVTestWaitMs);
    QByteArray body;
    QCOMPARE(m_standin->get(path, &body), 429);

    QByteArray received;
    ranged->setReadBufferSize(0);
    const auto take = [&] {
        received += ranged->readAll();
    };
    QObject::connect(ranged.get(), &QTcpSocket::readyRead, ranged.get(), take);
    take();
    const qint64 head = received.indexOf("\r\n\r\n") + 4;
    QTRY_VERIFY_WITH_TIMEOUT(received.size() >= head + content.size() - from, YVTestWaitMs);
    QCOMPARE(received.size() - head, content.size() - from);
    QVERIFY(received.mid(head) == content.mid(from));
}

// The data engine downloads an update file over a slow link; another local client asks for the
// same file when the address's one place has been the engine's for longer than a download without
// a session may keep it: the stand-in cuts the engine's download for it, and the engine asks for
// the rest and saves the file whole, byte for byte.
void TestStandinTransport::cutDownloadResumesWhereItStopped()
{
    YVStandinSettings &settings = m_standin->settings();
    settings.anonymousDownloadsPerAddress = 1;
    settings.anonymousDownloadMs = 300;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const QByteArray content = randomBytes(16 * kMiB);
    const QString path = publishedFile(server, content);
    QVERIFY(!path.isEmpty());
    QDir(YVQDataEngine::downloadFolder()).removeRecursively();
    SlowLink link(server->port(), 40 * 1024); // 4 MiB a second
    YVQDownloadReply::setFirstPauseMs(100);

    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QNetworkReply *reply = engine->download(object, link.url(path));
    QVERIFY(reply);
    qint64 arrived = 0;
    connect(reply, &QNetworkReply::downloadProgress, this,
            [&arrived](qint64 received) { arrived = received; });
    QTRY_VERIFY_WITH_TIMEOUT(arrived > 2 * kMiB, YVTestWaitMs);
    FastClient other(server->port(), path);
    QVERIFY(notified.wait(YVTestWaitMs));
    YVQDownloadReply::setFirstPauseMs(1000);

    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusSuccess));
    QFile saved(object->getReplyData().toString());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == content);
    QCOMPARE(QDir(YVQDataEngine::downloadFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"big tool"});
    QTRY_VERIFY_WITH_TIMEOUT(other.gotWhole(content.size()), YVTestWaitMs);
    // The engine asked for the rest of this very file.
    QVERIFY(link.requests.size() >= 2);
    QVERIFY(!link.requests.first().contains("Range:"));
    const QByteArray resume = link.requests.at(1);
    QVERIFY2(resume.contains("\r\nRange: bytes=") && resume.contains("\r\nIf-Range: \""), resume.constData());
    engine->releaseSignalObject(object);
}

// The fault mended: every local client comes from 127.0.0.1, whose one place for downloads without
// a session goes round every half second while others keep asking. An update file that takes its
// updater four seconds over its slow link came never before: each turn began it again. Now each
// turn takes it further, and it arrives whole.
void TestStandinTransport::slowUpdateDownloadFinishesWhileOthersTakeTurns()
{
    YVStandinSettings &settings = m_standin->settings();
    settings.anonymousDownloadsPerAddress = 1;
    settings.anonymousDownloadMs = 500;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    YVStandinServer *server = m_standin->server();
    const QByteArray content = randomBytes(16 * kMiB);
    const QString path = publishedFile(server, content);
    QVERIFY(!path.isEmpty());
    QDir(YVQDataEngine::downloadFolder()).removeRecursively();
    SlowLink link(server->port(), 40 * 1024); // 4 MiB a second: four seconds alone
    YVQDownloadReply::setFirstPauseMs(100);

    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(engine->download(object, link.url(path)));
    // Another local client every quarter of a second, each fast.
    std::vector<std::unique_ptr<FastClient>> others;
    QTimer ask;
    ask.setInterval(250);
    QObject::connect(&ask, &QTimer::timeout, &ask,
                     [&] { others.push_back(std::make_unique<FastClient>(server->port(), path)); });
    ask.start();
    QVERIFY(notified.wait(YVTestWaitMs));
    const qint64 tookMs = clock.elapsed();
    ask.stop();
    YVQDownloadReply::setFirstPauseMs(1000);

    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusSuccess));
    QFile saved(object->getReplyData().toString());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == content);
    const int resumes =
        int(std::count_if(link.requests.cbegin(), link.requests.cend(),
                          [](const QByteArray &head) { return head.contains("\r\nRange: "); }));
    const int servedOthers = int(std::count_if(
        others.cbegin(), others.cend(), [&content](const auto &c) { return c->gotWhole(content.size()); }));
    qInfo("an update over a slow link arrived whole in %lld ms after %d requests (%d for the rest); %d other "
          "clients asked, %d got the file meanwhile",
          tookMs, int(link.requests.size()), resumes, int(others.size()), servedOthers);
    // It did take turns with the others.
    QVERIFY(resumes >= 2);
    QVERIFY(servedOthers >= 2);
    engine->releaseSignalObject(object);
}

QTEST_MAIN(TestStandinTransport)
#include "tst_standin_transport.moc"

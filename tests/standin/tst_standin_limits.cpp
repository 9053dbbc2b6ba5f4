// The stand-in's limits as an attacker meets them on the wire: oversized bodies, half-sent and
// trickling requests, held connections, a flood of log-ins and of guesses, uploads that are many,
// large or never-ending, downloads nobody reads, and requests sent one after another whose answers
// nobody reads.
#include "YVQDataEngine.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVTestClock.h"
#include "YVTestMemory.h"
#include "YVTestStandinSuite.h"
#include "YVTestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kAdminPassword = YVTestStandin::adminPassword();
const QString kOfficerPassword = YVTestStandin::officerPassword();
const qint64 kFormLimit = 4096;
const qint64 kUploadLimit = 64 * 1024;
const int kIdleMs = 300;
const int kRequestMs = 2000;

QByteArray head(const QByteArray &path, qint64 length, const QByteArray &extra = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\nContent-Length: " +
           QByteArray::number(length) + "\r\n" + extra + "\r\n";
}

const qint64 kMiB = 1024 * 1024;
// A list of the dictionaries, which the administrator may read.
QByteArray listRequest(const QByteArray &cookie)
{
    return head("/sys/YVSysDictList_GetDictInfoList", 0,
                "Content-Type: application/x-www-form-urlencoded\r\n" + cookie);
}

const QByteArray kBoundary = "---------------------------7da1be3530afc";

// One upload on a raw connection, as the client's data engine frames it, its file made up as it
// is sent a piece at a time (so the sender holds little), paced by what the connection takes.
class RawUpload
{
public:
    RawUpload(quint16 port, const QByteArray &cookie, qint64 fileSize)
        : m_fileSize(fileSize)
    {
        m_opening = "\r\n--" + kBoundary +
                    "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"big.bin\"\r\n"
                    "Content-Type: application/octet-stream\r\n\r\n";
        m_closing = "\r\n--" + kBoundary + "--\r\n";
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write(head("/sys/YVFileUpload", length(),
                          "Content-Type: multipart/form-data; boundary=" + kBoundary + "\r\n" + cookie));
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [this] { feed(); });
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { reply += socket.readAll(); });
    }
    qint64 length() const { return m_opening.size() + m_fileSize + m_closing.size(); }
    // Sends up to `limit` bytes of the body in all (everything by default).
    void send(qint64 limit = -1)
    {
        m_limit = limit < 0 ? length() : limit;
        feed();
    }
    bool answered() const { return reply.contains("\r\n\r\n{") && reply.endsWith("}"); }

    QTcpSocket socket;
    QByteArray reply;

private:
    void feed()
    {
        while (m_sent < m_limit && socket.bytesToWrite() < 128 * 1024) {
            QByteArray piece;
            if (m_sent < m_opening.size())
                piece = m_opening.mid(int(m_sent));
            else if (m_sent < m_opening.size() + m_fileSize)
                piece = QByteArray(int(qMin<qint64>(64 * 1024, m_opening.size() + m_fileSize - m_sent)), 'u');
            else
                piece = m_closing.mid(int(m_sent - m_opening.size() - m_fileSize));
            piece.truncate(int(qMin<qint64>(piece.size(), m_limit - m_sent)));
            socket.write(piece);
            m_sent += piece.size();
        }
    }

    qint64 m_fileSize;
    QByteArray m_opening;
    QByteArray m_closing;
    qint64 m_sent = 0;
    qint64 m_limit = 0;
};

} // namespace

class TestStandinLimits : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oversizedRequestIsRefusedBeforeItsBody_data();
    void oversizedRequestIsRefusedBeforeItsBody();
    void transportRefusalsInTheUsersLanguage_data();
    void transportRefusalsInTheUsersLanguage();
    void halfSentRequestIsDropped_data();
    void halfSentRequestIsDropped();
    void heldConnectionsDoNotKeepUsersOut();
    void loginFloodDoesNotHoldOtherRequests();
    void concurrentGuessesAreCountedBeforeTheirCheck();
    void guessesDelayAUserBoundedly_data();
    void guessesDelayAUserBoundedly();
    void rightPasswordGetsInBesideSixtyGuessers();
    void uploadsGoToDiskNotMemory();
    void uploadsOfOneUserAreCappedAndCounted();
    void fullConnectionTableKeepsUploadsArriving();
    void downloadsStreamAndAreCapped();
    void pipelinedRequestsAreAnsweredAsTheyAreRead();
    void unreadAnswersHoldBoundedMemory();

private:
    bool startServer(int maxConnections, int idleMs = kIdleMs,
                     const std::function<void(YVStandinSettings &)> &adjust = {});
    bool loginAdmin();
    std::unique_ptr<QTcpSocket> connectRaw();
    QByteArray sessionCookie() const;
};

void TestStandinLimits::initTestCase()
{
    QVERIFY(makeInstallRoot());
}

void TestStandinLimits::init()
{
    QVERIFY(startServer(8));
}

void TestStandinLimits::cleanup()
{
    if (m_standin)
        m_standin->clearCookies();
    dropStandin();
}

bool TestStandinLimits::startServer(int maxConnections, int idleMs,
                                    const std::function<void(YVStandinSettings &)> &adjust)
{
    return startStandin([&](YVTestStandin &standin) {
        YVStandinSettings &settings = standin.settings();
        settings.formBodyLimit = kFormLimit;
        settings.uploadBodyLimit = kUploadLimit;
        settings.requestIdleTimeoutMs = idleMs;
        settings.requestTimeoutMs = kRequestMs;
        settings.maxConnections = maxConnections;
        if (adjust)
            adjust(settings);
    });
}

bool TestStandinLimits::loginAdmin()
{
    return m_standin->login("C001-admin", kAdminPassword).ok();
}

std::unique_ptr<QTcpSocket> TestStandinLimits::connectRaw()
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, m_server->port());
    if (!socket->waitForConnected(YVTestWaitMs))
        return nullptr;
    return socket;
}

QByteArray TestStandinLimits::sessionCookie() const
{
    const QNetworkCookie c = m_standin->sessionCookie();
    return c.name().isEmpty() ? QByteArray() : "Cookie: YVSESSION=" + c.value() + "\r\n";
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
    // A route with logic of its own that takes a package file is an upload too.
    QTest::newRow("custom upload at the upload limit")
        << QByteArray("/sync/YVSyncImportWin_Import") << kUploadLimit << true << false;
}

void TestStandinLimits::oversizedRequestIsRefusedBeforeItsBody()
{
    QFETCH(QByteArray, path);
    QFETCH(qint64, length);
    QFETCH(bool, withSession);
    QFETCH(bool, refused);
    if (withSession)
        QVERIFY(loginAdmin());
    std::unique_ptr<QTcpSocket> socket = connectRaw();
    QVERIFY(socket);
    const QByteArray type = path.endsWith("Upload") || path.endsWith("Import")
                                ? "Content-Type: multipart/form-data; boundary=xyz\r\n"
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

// The transport's own refusals, before a request is read, are said in the user's language: the one
// the request asks in, as the pipeline's answers are, else the one its session logged in in (the
// client's data engine shows the sentence beside its own words).
void TestStandinLimits::transportRefusalsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("session"); // the language logged in in ("eng", "chn"); empty: none
    QTest::addColumn<QByteArray>("asked"); // the refused request's Accept-Language
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    const QString large = QStringLiteral("The request is too large.");
    const QString largeChn = QStringLiteral("请求过大。");
    const QString many =
        QStringLiteral("Too many of your requests are under way; ask again when one has been answered.");
    const QString manyChn = QStringLiteral("您正在处理的请求过多；请在其中一个得到答复后再试。");
    QTest::newRow("too large, asked in Chinese, no session") << "" << QByteArray("zh-CN,zh;q=0.9") << 413 << largeChn;
    QTest::newRow("too large, asked in English, no session") << "" << QByteArray("en-US") << 413 << large;
    QTest::newRow("too large, a Chinese session, nothing asked") << "chn" << QByteArray() << 413 << largeChn;
    QTest::newRow("too large, an English session asking Chinese")
        << "eng" << QByteArray("zh-CN") << 413 << largeChn;
    QTest::newRow("too large, a Chinese session asking English")
        << "chn" << QByteArray("en-US") << 413 << large;
    QTest::newRow("too many of his, a Chinese session") << "chn" << QByteArray("zh-CN") << 503 << manyChn;
    QTest::newRow("too many of his, an English session") << "eng" << QByteArray("en-US") << 503 << many;
}

void TestStandinLimits::transportRefusalsInTheUsersLanguage()
{
    QFETCH(QString, session);
    QFETCH(QByteArray, asked);
    QFETCH(int, status);
    QFETCH(QString, said);
    const int perUser = 2;
    QVERIFY(startServer(16, 60000, [](YVStandinSettings &s) { s.connectionsPerUser = perUser; }));
    QByteArray cookie;
    if (!session.isEmpty()) {
        YVQDataEngine::getYVQDataEngine()->setLanguage(session);
        const bool in = loginAdmin();
        YVQDataEngine::getYVQDataEngine()->setLanguage(QString());
        QVERIFY(in);
        cookie = sessionCookie();
    }
    const QByteArray language = asked.isEmpty() ? QByteArray() : "Accept-Language: " + asked + "\r\n";
    const QByteArray form = "Content-Type: application/x-www-form-urlencoded\r\n";
    // His requests under way, their bodies still coming.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    if (status == 503) {
        for (int i = 0; i < perUser; ++i) {
            held.push_back(connectRaw());
            QVERIFY(held.back());
            held.back()->write(head("/sys/YVSysDictList_GetDictInfoList", 100, form + cookie));
            QVERIFY(held.back()->waitForBytesWritten(YVTestWaitMs));
        }
    }
    if (!held.empty()) {
        // Once another client's question is answered, the server has taken those heads in.
        std::unique_ptr<QTcpSocket> other = connectRaw();
        QVERIFY(other);
        other->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer += other->readAll()).contains("</html>"), YVTestWaitMs);
    }
    std::unique_ptr<QTcpSocket> socket = connectRaw();
    QVERIFY(socket);
    const qint64 length = status == 413 ? kFormLimit + 1 : 10;
    socket->write(head("/sys/YVSysDictList_GetDictInfoList", length, form + cookie + language));
    QByteArray reply;
    QTRY_VERIFY_WITH_TIMEOUT((reply += socket->readAll()).contains("\r\n\r\n") && reply.endsWith('\n'),
                             YVTestWaitMs);
    QVERIFY2(reply.startsWith(QByteArray("HTTP/1.1 " + QByteArray::number(status) + " ")), reply.constData());
    QCOMPARE(QString::fromUtf8(reply.mid(reply.indexOf("\r\n\r\n") + 4)).trimmed(), said);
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
    QVERIFY(loginAdmin());
    QTRY_VERIFY_WITH_TIMEOUT(held.front()->state() == QAbstractSocket::UnconnectedState, YVTestWaitMs);
}

void TestStandinLimits::loginFloodDoesNotHoldOtherRequests()
{
    // Right passwords, as many as the throttle checks at once, each hashed as a real store's is
    // (the tests' stores hash with fewer rounds): checking them takes a while.
    QVERIFY(startServer(256, kIdleMs, [](YVStandinSettings &s) {
        s.loginFreeFailures = 64;
        s.loginAddressFreeFailures = 64;
        s.passwordIterations = YVStandinSettings().passwordIterations;
    }));
    QVERIFY(loginAdmin());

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
    const YVTestAnswer currencies =
        m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList");
    QCOMPARE(currencies.status, QStringLiteral("success"));
    QCOMPARE(currencies.list().size(), 5);
    QVERIFY2(answered < flood / 2, qPrintable(QString::number(answered)));
    QTRY_COMPARE_WITH_TIMEOUT(answered, flood, YVTestWaitMs * 4);
}

void TestStandinLimits::concurrentGuessesAreCountedBeforeTheirCheck()
{
    // Two hundred guesses at once, the right password the 121st: each is counted as it arrives,
    // so only the first few are checked (or wait their turn) and the rest are refused unchecked.
    // The stand-in's clock stands still meanwhile, so that no turn after the first comes.
    QVERIFY(startServer(256));
    const auto frozen = std::make_shared<QDateTime>(YVTestClock::now());
    m_standin->setClock([frozen] { return *frozen; });
    const int guesses = 200;
    const int right = 120;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    std::vector<QByteArray> replies(guesses);
    for (int i = 0; i < guesses; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket *socket = sockets.back().get();
        socket->connectToHost(QHostAddress::LocalHost, m_server->port());
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [socket, &replies, i] { replies[i] += socket->readAll(); });
        const QString password = i == right ? kAdminPassword : QStringLiteral("guess-%1").arg(i);
        const QByteArray body = "j_username=C001-admin&j_password=" + QUrl::toPercentEncoding(password);
        socket->write(head("/auth/YVTIVlogin_Login", body.size(),
                           "Content-Type: application/x-www-form-urlencoded\r\n") +
                      body);
    }
    QTRY_VERIFY_WITH_TIMEOUT(replies[right].endsWith("}"), YVTestWaitMs);
    QVERIFY2(replies[right].contains("\"failed\"") && !replies[right].contains("YVSESSION"),
             replies[right].constData());
    auto answered = [&replies] {
        int count = 0;
        for (const QByteArray &reply : replies)
            count += reply.endsWith("}") ? 1 : 0;
        return count;
    };
    // The refusals come at once, without a turn: every guess is answered but the five that wait for
    // theirs (one, three, seven, fifteen and thirty seconds on), which come once the clock has moved.
    YV_TRY_COMPARE(answered(), guesses - 5, YVTestWaitMs);
    QVERIFY(answered() < guesses);
    *frozen = frozen->addSecs(2 * m_standin->settings().loginMaxDelay);
    YV_TRY_COMPARE(answered(), guesses, YVTestWaitMs);
}

void TestStandinLimits::rightPasswordGetsInBesideSixtyGuessers()
{
    // Sixty threads guess invented names from 127.0.0.1, the address every local client shares,
    // each sending its next guess as soon as its last is answered. The officer, who knows his
    // password, gets in each time he logs in while they go on: the address's flood holds back an
    // attempt of a name nobody guesses by the ceiling at most, and refuses none (how far each turn
    // lies, and that the flood's guesses still wait theirs: tst_standin_turns).
    QVERIFY(startServer(256, kIdleMs, [](YVStandinSettings &s) {
        s.loginFreeFailures = 2;
        s.loginAddressFreeFailures = 3;
        s.loginMaxDelay = 1;
    }));
    const int threads = 60;
    int sent = 0;
    int answered = 0;
    std::vector<std::unique_ptr<QTcpSocket>> guessers;
    const auto guess = [&sent](QTcpSocket *socket) {
        const QByteArray body = "j_username=C001-nobody" + QByteArray::number(sent++) + "&j_password=guess";
        socket->write(head("/auth/YVTIVlogin_Login", body.size(),
                           "Content-Type: application/x-www-form-urlencoded\r\n") +
                      body);
    };
    for (int i = 0; i < threads; ++i) {
        guessers.push_back(connectRaw());
        QTcpSocket *socket = guessers.back().get();
        QVERIFY(socket);
        auto reply = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, reply, &answered, guess] {
            *reply += socket->readAll();
            if (reply->endsWith("}")) {
                QVERIFY(reply->contains("tiv-auth-login-failed"));
                ++answered;
                reply->clear();
                guess(socket);
            }
        });
        guess(socket);
    }
    // The guesses have used up the address's free attempts and wait their turns.
    YV_TRY_VERIFY(answered >= 2 * threads, YVTestWaitMs);
    int in = 0;
    for (int i = 0; i < 6; ++i)
        in += m_standin->login("C001-officer", kOfficerPassword).ok() ? 1 : 0;
    qInfo("beside %d threads guessing (%d guesses answered), the officer got in %d times of 6", threads,
          answered, in);
    QCOMPARE(in, 6);
}

void TestStandinLimits::guessesDelayAUserBoundedly_data()
{
    QTest::addColumn<bool>("inventedNames");
    QTest::newRow("guessing the user's own name") << false;
    QTest::newRow("inventing names from the same address") << true;
}

void TestStandinLimits::guessesDelayAUserBoundedly()
{
    // Someone guesses without pause, one guess after another; the administrator, who knows his
    // password, still gets in, after at most twice the ceiling of the spacing.
    QFETCH(bool, inventedNames);
    const int ceiling = 1;
    QVERIFY(startServer(16, kIdleMs, [](YVStandinSettings &s) {
        s.loginFreeFailures = 2;
        s.loginAddressFreeFailures = 3;
        s.loginMaxDelay = ceiling;
    }));
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    const QString url = m_server->baseUrl() + "/auth/YVTIVlogin_Login";
    YVQSignalObject *guesser = engine->getSignalObject();
    int guesses = 0;
    auto guess = [&] {
        const QString name =
            inventedNames ? QStringLiteral("C001-nobody%1").arg(guesses) : QStringLiteral("C001-admin");
        ++guesses;
        engine->send(guesser, url, QString(), {{"j_username", name}, {"j_password", "guess"}});
    };
    QObject::connect(guesser, &YVQSignalObject::notify, guesser,
                     [&] { QTimer::singleShot(0, guesser, guess); });
    guess();
    // The guesses have used up what is checked at once and are paced at the ceiling.
    QTRY_VERIFY_WITH_TIMEOUT(guesses >= 6, YVTestWaitMs * 2);

    YVQSignalObject *user = engine->getSignalObject();
    QSignalSpy answered(user, &YVQSignalObject::notify);
    QElapsedTimer clock;
    clock.start();
    engine->send(user, url, QString(), {{"j_username", "C001-admin"}, {"j_password", kAdminPassword}});
    QVERIFY(answered.wait(YVTestWaitMs * 2));
    const qint64 waited = clock.elapsed();
    engine->releaseSignalObject(guesser);
    QCOMPARE(user->getRtn()->status(), QStringLiteral("success"));
    engine->releaseSignalObject(user);
    qInfo("guesses made: %d; the administrator waited %lld ms", guesses, waited);
    QVERIFY2(waited < 2 * ceiling * 1000 + YVTestWaitMs / 2, qPrintable(QString::number(waited)));
}

void TestStandinLimits::uploadsGoToDiskNotMemory()
{
    // Thirty-two uploads of 6 MiB at once: the server writes each to disk as it arrives.
    const int uploads = 32;
    const qint64 size = 6 * kMiB;
    QVERIFY(startServer(64, 10000, [](YVStandinSettings &s) {
        s.uploadBodyLimit = 8 * kMiB;
        s.uploadsPerUser = 64;
        s.connectionsPerUser = 64;
        s.requestTimeoutMs = 10 * YVTestWaitMs;
    }));
    QVERIFY(loginAdmin());
    const QByteArray cookie = sessionCookie();
    yvTestResetPeakResident();
    const qint64 before = yvTestPeakResident();
    std::vector<std::unique_ptr<RawUpload>> sent;
    for (int i = 0; i < uploads; ++i) {
        sent.push_back(std::make_unique<RawUpload>(m_server->port(), cookie, size));
        sent.back()->send();
    }
    for (const auto &upload : sent) {
        QTRY_VERIFY_WITH_TIMEOUT(upload->answered(), YVTestWaitMs * 4);
        QVERIFY2(upload->reply.contains("\"success\"") &&
                     upload->reply.contains(QByteArray("\"fileSize\":\"" + QByteArray::number(size) + "\"")),
                 upload->reply.constData());
    }
    const qint64 grown = yvTestPeakResident() - before;
    qInfo("%d uploads of %lld MiB at once: peak memory grew by %lld MiB", uploads, size / kMiB, grown / kMiB);
    QVERIFY2(grown < 96 * kMiB, qPrintable(QString::number(grown)));
    // Stored whole.
    QList<QVariantMap> files = m_server->records(QStringLiteral("sys_file"));
    QCOMPARE(files.size(), uploads);
}

void TestStandinLimits::uploadsOfOneUserAreCappedAndCounted()
{
    QVERIFY(startServer(16, 10000, [](YVStandinSettings &s) {
        s.uploadsPerUser = 2;
        s.uploadQuotaPerUser = 100 * 1024;
    }));
    QVERIFY(loginAdmin());
    const QByteArray cookie = sessionCookie();
    // Two uploads under way; a third is turned away before its body, until one has finished.
    RawUpload first(m_server->port(), cookie, 30 * 1024);
    RawUpload second(m_server->port(), cookie, 30 * 1024);
    first.send(1000);
    second.send(1000);
    QVERIFY(first.socket.waitForBytesWritten(YVTestWaitMs) &&
            second.socket.waitForBytesWritten(YVTestWaitMs));
    {
        RawUpload third(m_server->port(), cookie, 10 * 1024);
        QTRY_VERIFY_WITH_TIMEOUT(third.reply.contains("\r\n\r\n"), YVTestWaitMs);
        QVERIFY2(third.reply.startsWith("HTTP/1.1 429 "), third.reply.constData());
    }
    first.send();
    QTRY_VERIFY_WITH_TIMEOUT(first.answered(), YVTestWaitMs);
    QVERIFY(first.reply.contains("\"success\""));
    RawUpload fourth(m_server->port(), cookie, 10 * 1024);
    fourth.send();
    second.send();
    QTRY_VERIFY_WITH_TIMEOUT(fourth.answered() && second.answered(), YVTestWaitMs);
    QVERIFY(fourth.reply.contains("\"success\"") && second.reply.contains("\"success\""));

    // 70 KiB are stored; 40 KiB more would pass the quota of 100 KiB: refused before the body.
    RawUpload over(m_server->port(), cookie, 40 * 1024);
    QTRY_VERIFY_WITH_TIMEOUT(over.reply.contains("\r\n\r\n"), YVTestWaitMs);
    QVERIFY2(over.reply.startsWith("HTTP/1.1 413 ") && over.reply.contains("quota"), over.reply.constData());
    RawUpload within(m_server->port(), cookie, 20 * 1024);
    within.send();
    QTRY_VERIFY_WITH_TIMEOUT(within.answered(), YVTestWaitMs);
    QVERIFY(within.reply.contains("\"success\""));
}

void TestStandinLimits::fullConnectionTableKeepsUploadsArriving()
{
    // Every connection carries an upload that keeps arriving: a newcomer is turned away, and no
    // upload is cut off for it.
    const int connections = 4;
    QVERIFY(startServer(connections, 10000, [](YVStandinSettings &s) {
        s.uploadBodyLimit = 64 * kMiB;
        s.uploadsPerUser = 8;
        s.requestTimeoutMs = 10 * YVTestWaitMs;
    }));
    QVERIFY(loginAdmin());
    const QByteArray cookie = sessionCookie();
    std::vector<std::unique_ptr<RawUpload>> uploads;
    for (int i = 0; i < connections; ++i) {
        uploads.push_back(std::make_unique<RawUpload>(m_server->port(), cookie, 32 * kMiB));
        uploads.back()->send();
        QVERIFY(uploads.back()->socket.waitForBytesWritten(YVTestWaitMs));
    }
    std::unique_ptr<QTcpSocket> newcomer = connectRaw();
    QVERIFY(newcomer);
    QByteArray refused;
    QTRY_VERIFY_WITH_TIMEOUT(newcomer->state() == QAbstractSocket::UnconnectedState ||
                                 (refused += newcomer->readAll()).contains("\r\n\r\n"),
                             YVTestWaitMs);
    QVERIFY2(refused.isEmpty() || refused.startsWith("HTTP/1.1 503 "), refused.constData());
    for (const auto &upload : uploads) {
        QTRY_VERIFY_WITH_TIMEOUT(upload->answered() ||
                                     upload->socket.state() == QAbstractSocket::UnconnectedState,
                                 YVTestWaitMs * 4);
        QVERIFY2(upload->reply.contains("\"success\""), upload->reply.constData());
    }
}

// Downloads that are asked for and never read: each holds a piece of its file, never the file, and
// only a few run at once for one user and for one address; a stalled one is dropped and frees its
// place.
void TestStandinLimits::downloadsStreamAndAreCapped()
{
    const qint64 size = 16 * kMiB;
    QVERIFY(startServer(64, 10000, [](YVStandinSettings &s) {
        s.downloadsPerUser = 8;
        s.downloadsPerAddress = 9;
        s.downloadIdleTimeoutMs = 600;
    }));
    QString error;
    QVERIFY2(m_server->publishUpdate("9", "9.0", {{"bin/big tool", QByteArray(size, 'd')}}, &error),
             qPrintable(error));
    const QString path =
        QUrl(m_server->records(QStringLiteral("sys_change_file")).first().value("downLoadPath").toString())
            .path(QUrl::FullyEncoded);
    QVERIFY(loginAdmin());
    const QByteArray cookie = sessionCookie();
    auto ask = [&](bool withSession) {
        std::unique_ptr<QTcpSocket> socket = connectRaw();
        // The client takes almost nothing, and its system a little more: what the server sends
        // waits in the server's buffers.
        socket->setReadBufferSize(4096);
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8192);
        socket->write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                      (withSession ? cookie : QByteArray()) + "\r\n");
        return socket;
    };
    auto status = [](QTcpSocket *socket) {
        const QByteArray head = socket->peek(64);
        return head.startsWith("HTTP/1.1 ") ? head.mid(9, 3).toInt() : 0;
    };

    yvTestResetPeakResident();
    const qint64 before = yvTestPeakResident();
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(ask(true));
        QTRY_COMPARE_WITH_TIMEOUT(status(held.back().get()), 200, YVTestWaitMs);
    }
    // The user has his eight; the address one more, without a session (an update file); then none.
    std::unique_ptr<QTcpSocket> ninth = ask(true);
    QTRY_COMPARE_WITH_TIMEOUT(status(ninth.get()), 429, YVTestWaitMs);
    std::unique_ptr<QTcpSocket> anonymous = ask(false);
    QTRY_COMPARE_WITH_TIMEOUT(status(anonymous.get()), 200, YVTestWaitMs);
    std::unique_ptr<QTcpSocket> tenth = ask(false);
    QTRY_COMPARE_WITH_TIMEOUT(status(tenth.get()), 429, YVTestWaitMs);
    const qint64 grown = yvTestPeakResident() - before;
    qInfo("9 unread downloads of %lld MiB: peak memory grew by %lld MiB", size / kMiB, grown / kMiB);
    QVERIFY2(grown < 3 * size, qPrintable(QString::number(grown)));

    // Nothing is read for longer than the stand-in waits: the held downloads are dropped, their
    // places come free, and a reader gets the file whole.
    QByteArray body;
    QTRY_COMPARE_WITH_TIMEOUT(m_standin->get(path, &body), 200, YVTestWaitMs);
    QCOMPARE(body.size(), size);
}

// A thousand requests sent at once on one connection, the answers read as they come: the stand-in
// holds back the requests while the answers wait unread, and takes them up again as they are read,
// so every one is answered.
void TestStandinLimits::pipelinedRequestsAreAnsweredAsTheyAreRead()
{
    QVERIFY(startServer(8, kIdleMs, [](YVStandinSettings &s) { s.unsentAnswerLimit = 64 * 1024; }));
    QVERIFY(loginAdmin());
    const int requests = 1000;
    std::unique_ptr<QTcpSocket> socket = connectRaw();
    QVERIFY(socket);
    socket->write(listRequest(sessionCookie()).repeated(requests));
    // The answers, each taken whole as it comes: its head, and a body as long as the head says.
    int answered = 0;
    QByteArray reply;
    QByteArray wrong;
    const auto take = [&] {
        reply += socket->readAll();
        for (;;) {
            const qsizetype end = reply.indexOf("\r\n\r\n");
            const qsizetype at = reply.indexOf("Content-Length: ");
            if (end < 0 || at < 0 || at > end)
                break;
            const qint64 length = reply.mid(at + 16, reply.indexOf("\r\n", at) - at - 16).toLongLong();
            if (reply.size() < end + 4 + length)
                break;
            if (!reply.startsWith("HTTP/1.1 200 ") || !reply.mid(end + 4, length).contains("\"success\""))
                wrong = reply.left(end + 4 + length);
            reply.remove(0, end + 4 + length);
            ++answered;
        }
        return answered;
    };
    QTRY_COMPARE_WITH_TIMEOUT(take(), requests, YVTestWaitMs);
    QVERIFY2(wrong.isEmpty(), wrong.left(300).constData());
    QVERIFY(reply.isEmpty());
}

// Four connections carry 2,500 requests each, whose answers (of some 60 kB) the client never
// reads, and it keeps sending more: the stand-in answers only as many as fill its bound, holds
// little, and closes each connection once the client has taken nothing for the idle time.
// Answered one after another, the requests would hold some hundreds of megabytes.
void TestStandinLimits::unreadAnswersHoldBoundedMemory()
{
    const int idleMs = 500;
    QVERIFY(startServer(16, kIdleMs, [](YVStandinSettings &s) { s.downloadIdleTimeoutMs = idleMs; }));
    // Long descriptions make the list's answer large.
    for (const QVariantMap &row : m_server->records(QStringLiteral("cmn_dict"))) {
        QVERIFY(m_server->writeRecord(QStringLiteral("cmn_dict"), row.value("dictId").toString(),
                                      {{"dictDscr", QString(3000, 'd')}}));
    }
    QVERIFY(loginAdmin());
    const QByteArray request = listRequest(sessionCookie());
    yvTestResetPeakResident();
    const qint64 before = yvTestPeakResident();
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 4; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        // What the stand-in sends waits in its own buffers, not in this client's.
        socket->setReadBufferSize(4096);
        socket->bind(QHostAddress::LocalHost);
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8192);
        socket->connectToHost(QHostAddress::LocalHost, m_server->port());
        socket->write(request.repeated(2500));
        sockets.push_back(std::move(socket));
    }
    // One more request now and then, which also shows the client a connection the stand-in closed.
    QTimer more;
    more.setInterval(50);
    QObject::connect(&more, &QTimer::timeout, &more, [&sockets, &request] {
        for (const auto &socket : sockets) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write(request);
        }
    });
    more.start();
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(sockets.cbegin(), sockets.cend(),
                    [](const auto &s) { return s->state() == QAbstractSocket::UnconnectedState; }),
        YVTestWaitMs);
    const qint64 closedMs = clock.elapsed();
    more.stop();
    const qint64 grown = yvTestPeakResident() - before;
    qInfo("10,000 requests on 4 connections, no answer read: closed after %lld ms, peak memory grew by %lld "
          "MiB",
          closedMs, grown / kMiB);
    QVERIFY2(closedMs >= idleMs, qPrintable(QString::number(closedMs)));
    QVERIFY2(grown < 32 * kMiB, qPrintable(QString::number(grown)));
    // The stand-in serves on.
    QCOMPARE(m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList").status,
             QStringLiteral("success"));
}

QTEST_MAIN(TestStandinLimits)
#include "tst_standin_limits.moc"

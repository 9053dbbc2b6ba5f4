// Many connections from several local addresses whose clients send and read nothing: what the
// stand-in holds stays within its bound for each connection, whatever they send and however large
// what they ask for, and it serves on.
#include "YVStandinServer.h"
#include "YVTestAccounts.h"
#include "YVTestFleetStock.h"
#include "YVTestMemory.h"
#include "YVTestPath.h"
#include "YVTestStandin.h"
#include "YVTestStoreRows.h"
#include "YVTestWait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const qint64 kMiB = 1024 * 1024;
const int kAddresses = 9; // 127.0.0.2 .. 127.0.0.10

// The first ship's open work orders, unpaged: the longest list a user may ask for.
QByteArray workOrderRequest(const QByteArray &cookie)
{
    const QByteArray body = "shipNo=S001&optType=1&queryType=0";
    return "POST /wos/YVWosInfoList_GetInfoList HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n" + cookie + "\r\n" + body;
}

// Work orders of the first ship written straight into the store, as many as a generation run may
// make: pending, with names of some length, all of one run ("WIHCROWD").
bool addWorkOrders(const QString &storePath, int count)
{
    return yvTestInsertRows(
        storePath,
        QStringLiteral(
            "INSERT INTO wos_work_order (woNo, woCd, woName, shipNo, compNo, jobNo, pmsCd, jobClassCd, "
            "jobTypeCd, shipDutiesNo, woDept, companyNo, woStatusCd, woSrcCd, woIsarchive, woPlanDate, "
            "woContent, wihNo) VALUES (?, ?, ?, 'S001', '100001', '100001', 'PMS001', 'B', '100001', "
            "'100003', 'D101', 'C001', '100001', '1', '0', ?, 'Work as the job describes.', "
            "'WIHCROWD')"),
        count, [](int i) {
            return QVariantList{QStringLiteral("WOCROWD%1").arg(i), QStringLiteral("CROWD-%1").arg(i),
                                QStringLiteral("Daily round of the main engine room, number %1").arg(i),
                                QDate(2027, 1, 1).addDays(i / 8).toString(Qt::ISODate)};
        });
}

// A form post of the client's.
QByteArray formRequest(const QByteArray &path, const QByteArray &body, const QByteArray &cookie)
{
    return "POST " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n" + cookie + "\r\n" + body;
}

// The work station's list of the company's pending work orders: not paged.
const QByteArray kWorkStationList = "/sys/YVTivGetMyWos_GetWos";

// The bytes of the long reads' answers waiting on disk.
qint64 answerFileBytes(const QString &filesDir)
{
    qint64 bytes = 0;
    const QDir incoming(QDir(filesDir).filePath(QStringLiteral(".incoming")));
    for (const QFileInfo &file : incoming.entryInfoList({QStringLiteral("answer-*")}, QDir::Files))
        bytes += file.size();
    return bytes;
}

QByteArray listRequest(const QByteArray &cookie)
{
    return "POST /sys/YVSysDictList_GetDictInfoList HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 0\r\n" +
           cookie + "\r\n";
}

// The first answer of what a connection read, once it has come whole: its head and its body (a
// body sent in chunks joined), and how many of the bytes read it took; empty before. Whether it is
// whole is told from its chunks' sizes alone, without copying them: it is asked again and again
// while a long answer arrives, on the thread the stand-in serves on.
QByteArray wholeAnswer(const QByteArray &reply, qsizetype *taken = nullptr)
{
    const qsizetype end = reply.indexOf("\r\n\r\n");
    if (end < 0)
        return {};
    const QByteArray head = reply.left(end + 4);
    const qsizetype at = head.indexOf("Content-Length: ");
    if (at >= 0) {
        const qint64 length = head.mid(at + 16, head.indexOf("\r\n", at) - at - 16).toLongLong();
        if (reply.size() < head.size() + length)
            return {};
        if (taken)
            *taken = head.size() + length;
        return reply.left(head.size() + length);
    }
    if (!head.contains("Transfer-Encoding: chunked"))
        return {};
    QList<QPair<qsizetype, qint64>> chunks; // where each begins, and its size
    for (qsizetype at = head.size();;) {
        const qsizetype line = reply.indexOf("\r\n", at);
        if (line < 0)
            return {};
        bool ok = false;
        const qint64 size = QByteArray::fromRawData(reply.constData() + at, line - at).toLongLong(&ok, 16);
        if (!ok || reply.size() < line + 2 + size + 2)
            return {};
        if (size == 0) {
            if (taken)
                *taken = line + 4;
            break;
        }
        chunks.append({line + 2, size});
        at = line + 2 + size + 2;
    }
    QByteArray body = head;
    for (const auto &chunk : std::as_const(chunks))
        body += QByteArray::fromRawData(reply.constData() + chunk.first, chunk.second);
    return body;
}

// A client on a raw connection from a local address of its own that sends a request, once or
// again and again, and reads only when told to: what the stand-in answers waits in the stand-in and
// in the systems' buffers. It writes more only as its connection takes it, so it holds little
// itself (this process is the stand-in's too).
class Asker
{
public:
    // `address`: the local address it comes from, else one of kAddresses by its index.
    Asker(int index, quint16 port, const QByteArray &request, bool again, const QString &address = QString())
        : m_request(again ? request.repeated(64) : request)
        , m_again(again)
    {
        socket.setReadBufferSize(4096);
        socket.bind(QHostAddress(address.isEmpty() ? QStringLiteral("127.0.0.%1").arg(2 + index % kAddresses)
                                                   : address));
        // What the system buffers for it stays small too: the stand-in sends no faster than it reads.
        socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8192);
        QObject::connect(&socket, &QTcpSocket::connected, &socket, [this] { feed(); });
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [this] { feed(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // The status of the first answer's head, once it has come (0 before).
    int status()
    {
        if (m_status == 0 && taken == 0) {
            const QByteArray head = reply.isEmpty() ? socket.peek(64) : reply.left(64);
            m_status = head.startsWith("HTTP/1.1 ") ? head.mid(9, 3).toInt() : 0;
        }
        return m_status;
    }
    // Takes a little of the answers (throwing it away).
    void sip(qint64 bytes = 4096) { taken += socket.read(bytes).size(); }
    // From now on takes everything as it comes, keeping it in `reply`.
    void takeAll()
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { reply += socket.readAll(); });
        socket.setReadBufferSize(0);
        reply += socket.readAll();
    }
    // The first answer once it has come whole (empty before).
    QByteArray firstAnswer() const { return wholeAnswer(reply); }
    // Answers taken whole so far (of requests sent again and again).
    int answersTaken()
    {
        qsizetype taken = 0;
        while (!wholeAnswer(reply, &taken).isEmpty()) {
            reply.remove(0, taken);
            ++whole;
        }
        return whole;
    }

    QTcpSocket socket;
    qint64 taken = 0;
    QByteArray reply;
    int whole = 0;

private:
    void feed()
    {
        while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 64 * 1024 &&
               (m_again || m_sent == 0)) {
            socket.write(m_request);
            m_sent += m_request.size();
        }
    }

    QByteArray m_request;
    bool m_again;
    qint64 m_sent = 0;
    int m_status = 0;
};

using Askers = std::vector<std::unique_ptr<Asker>>;

// Whether every asker's answer has begun, waiting for it. Each long list begins with its first
// slice read: a crowd of some two hundred begins in 3-5 s alone and took over 30 s on a busy
// two-core machine, so the bound, there for a hang, is larger still.
bool allBegun(const Askers &askers)
{
    return yvTestWaitFor(
        [&] {
            return std::all_of(askers.cbegin(), askers.cend(),
                               [](const auto &a) { return a->status() != 0; });
        },
        YVTestWaitMs * 4);
}

// The askers take their answers at 16 KB/s each, a piece every tenth of a second, while it runs.
class SlowReading
{
public:
    explicit SlowReading(Askers &askers)
    {
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [&askers] {
            for (const auto &asker : askers) {
                // Its answer's status is seen before any of it is taken.
                if (asker->status() != 0)
                    asker->sip(1638);
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Askers whose answer (of more than a mebibyte) has begun and is still being taken.
int underWay(const Askers &askers)
{
    return int(std::count_if(askers.cbegin(), askers.cend(), [](const auto &a) {
        return a->status() == 200 && a->socket.state() == QAbstractSocket::ConnectedState && a->taken < kMiB;
    }));
}

// A client's place that asks again as soon as it is answered, as a window renewing its list does,
// taking every answer whole; refused 503, it asks again after the pause the answer names.
class Renewer
{
public:
    // `keep`: every answer taken whole is kept in `answers`, its head and body (chunks joined).
    Renewer(int index, quint16 port, const QByteArray &request, bool keep = false)
        : m_request(request)
        , m_keep(keep)
    {
        socket.bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + index % kAddresses)));
        QObject::connect(&socket, &QTcpSocket::connected, &socket, [this] { socket.write(m_request); });
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { take(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }

    QTcpSocket socket;
    int answered = 0; // lists answered whole
    int refused = 0;  // 503
    QByteArrayList answers;

private:
    void take()
    {
        m_reply += socket.readAll();
        qsizetype taken = 0;
        const QByteArray answer = wholeAnswer(m_reply, &taken);
        if (answer.isEmpty())
            return;
        if (m_keep)
            answers.append(answer);
        const bool busy = m_reply.startsWith("HTTP/1.1 503 ");
        int pause = 0;
        if (busy) {
            ++refused;
            const qsizetype at = m_reply.indexOf("Retry-After: ");
            pause =
                at < 0 ? 1000 : m_reply.mid(at + 13, m_reply.indexOf("\r\n", at) - at - 13).toInt() * 1000;
        } else {
            ++answered;
        }
        m_reply.remove(0, taken);
        QTimer::singleShot(pause, &socket, [this] { socket.write(m_request); });
    }

    QByteArray m_request;
    QByteArray m_reply;
    bool m_keep = false;
};

using Renewers = std::vector<std::unique_ptr<Renewer>>;

// Every one of `places` places of each of the first `users` accounts renewing its request for the
// path.
Renewers renewing(quint16 port, const QList<QByteArray> &cookies, int users, int places,
                  const QByteArray &path)
{
    Renewers renewers;
    for (int user = 0; user < users; ++user) {
        for (int i = 0; i < places; ++i)
            renewers.push_back(std::make_unique<Renewer>(int(renewers.size()), port,
                                                         formRequest(path, QByteArray(), cookies.at(user))));
    }
    return renewers;
}

// Answers the renewers have taken whole, and those refused 503.
int answeredBy(const Renewers &renewers)
{
    int n = 0;
    for (const auto &renewer : renewers)
        n += renewer->answered;
    return n;
}

int refusedBy(const Renewers &renewers)
{
    int n = 0;
    for (const auto &renewer : renewers)
        n += renewer->refused;
    return n;
}

// The test ship's daily jobs (tests/standin/wosmodules) written straight into the store.
bool addDailyJobs(const QString &storePath, int jobs)
{
    return yvTestInsertRows(
        storePath,
        QStringLiteral("INSERT INTO equ_job (jobNo, compNo, shipNo, jobCd, jobName, jobClassCd, "
                       "jobTypeCd, shipDutiesNo, jobDept, jobDesc, jobStartDate, jobCycle, "
                       "jobCycleUnit) VALUES (?, 'TC1', 'S009', ?, 'Daily round', 'A', '100001', "
                       "'100003', 'D901', 'Look', '2027-01-01', '1', '100008')"),
        jobs, [](int i) {
            return QVariantList{QStringLiteral("JCROWD%1").arg(i), QStringLiteral("DAILY%1").arg(i)};
        });
}

// An "All New" generation run of the test ship over the year: every untouched plan of its daily
// jobs in the year (some 2,900) removed and made again.
QByteArray generationBody(int year)
{
    return "shipNo=S009&startDate=" + QByteArray::number(year) +
           "-01-01&endDate=" + QByteArray::number(year) +
           "-12-31&isRegular=0&isResetAll=1&isClearHistory=0&typeRule1=1&typeRule2=1";
}

const QByteArray kGeneration = "/wos/YVWosInitWidget_SaveInitWos";

// What a raw answer holds after its head.
QJsonObject envelopeOf(const QByteArray &reply)
{
    return QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
}

// How long a call took, in ms.
template<class F> qint64 timed(F call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
}

} // namespace

class TestStandinCrowd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pipelinesHoldBoundedMemory_data();
    void pipelinesHoldBoundedMemory();
    void largeListsUnreadHoldASliceEach();
    void recordOverTheAnswerBoundIsRefused_data();
    void recordOverTheAnswerBoundIsRefused();
    void shortListBesideLongOnesIsAnsweredWhole();
    void shortListsSentAsReadComeWhole();
    void longListsOfOneUserLeaveRoomForALogIn();
    void longListComesWholePastTheAnswerBound();
    void longListsOfSeveralUsersTakeTurns();
    void longListEndsWithItsSession();
    void longListMissesNoOrderWhenEarlierOnesGo();
    void longReadsOfOneUserLeaveRoomForALogIn_data();
    void longReadsOfOneUserLeaveRoomForALogIn();
    void operationListsOfOneUserLeaveRoomForALogIn();
    void renewedLongReadsLeaveRoomForSmallRequests();
    void longReadsOfManyAccountsStayWithinTheirBound();
    void stockAlarmsOfOneAccountLeaveRoomForOthers();
    void stockAlarmsOfEightUsersLeaveRoomForALogIn();
    void queuedLongReadsGiveWayToOthers();
    void unreadAnswersGiveTheirRoom();
    void grantTakenAwayStopsALongRead();
    void partAlarmsOfFiveAccountsLeaveOthersServed();
    void generationRunsOfFifteenAccountsLeaveSavesServed();
    void slowReadersOfOneAddressLeaveOthersServed();
    void slowReadersOfFifteenAccountsLeaveOthersServed();
    void unreadCompanyAlarmsHoldBoundedMemory();
    void startOverManyPlansHoldsLittle();
    void waitingRequestsOfAUserWhoseSessionEndedAreRefused_data();
    void waitingRequestsOfAUserWhoseSessionEndedAreRefused();
    void mixedLoadKeepsTheLogSmall();

private:
    // The request sent from every place of the logged-in user at once: another user's log-in
    // is answered; the first answer made, parsed (the others are dropped).
    void askBesideALogIn(const QByteArray &request, QJsonObject *envelope);
    // Long descriptions make the dictionary list, which is not paged, an answer of about this size.
    void growDictionaryList(qint64 bytes);
    QByteArray sessionCookie() const;
    // Users of the demo company with the administrator's password and role, logged in: their
    // session cookies' header lines.
    QList<QByteArray> crowdSessions(int count);
    // Ten ships besides the demo's holding 5,000 parts between them (tests/common/YVTestFleetStock.h).
    bool writeFleetOfParts(int parts = 5000);
    // The test ship (tests/standin/wosmodules) with eight daily jobs, and the first `accounts` of the
    // users each renewing an "All New" run of it over 2027 on `places` places.
    Renewers renewingGenerationRuns(const QList<QByteArray> &cookies, int accounts, int places);
    // A log-in of the officer: how long it took, -1 when it failed.
    qint64 timedLogin();
    // A public list (the updater's, asked for without a session) on its own connection: answered
    // 200 with its rows.
    bool publicListAnswered(QNetworkAccessManager &manager);
    // Beside a crowd: the user of the data engine's session asks for `reads` small lists and makes
    // `saves` saves, and `publics` public lists are asked from 127.0.0.1; how many of each were
    // answered, in that order.
    QList<int> othersServed(int reads, int saves, int publics);

    QTemporaryDir m_root;
    std::unique_ptr<YVTestStandin> m_standin;
};

void TestStandinCrowd::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("YV_INSTALL_ROOT", m_root.path().toLocal8Bit());
}

void TestStandinCrowd::init()
{
    m_standin = std::make_unique<YVTestStandin>();
}

void TestStandinCrowd::cleanup()
{
    YVTestStandin::clearCookies();
    m_standin.reset();
}

void TestStandinCrowd::growDictionaryList(qint64 bytes)
{
    const QList<QVariantMap> rows = m_standin->server()->records(QStringLiteral("cmn_dict"));
    for (const QVariantMap &row : rows) {
        QVERIFY(m_standin->server()->writeRecord(QStringLiteral("cmn_dict"), row.value("dictId").toString(),
                                                 {{"dictDscr", QString(int(bytes / rows.size()), 'd')}}));
    }
}

QByteArray TestStandinCrowd::sessionCookie() const
{
    return "Cookie: YVSESSION=" + YVTestStandin::sessionCookie().value() + "\r\n";
}

bool TestStandinCrowd::writeFleetOfParts(int parts)
{
    const QString store = m_standin->settings().storePath;
    return yvTestWriteFleet(store, 10) && yvTestWriteFleetStock(store, yvTestPartStock(), parts, 10);
}

Renewers TestStandinCrowd::renewingGenerationRuns(const QList<QByteArray> &cookies, int accounts, int places)
{
    if (!addDailyJobs(m_standin->settings().storePath, 8))
        return {};
    Renewers renewers;
    for (int user = 0; user < accounts; ++user) {
        for (int i = 0; i < places; ++i)
            renewers.push_back(
                std::make_unique<Renewer>(int(renewers.size()), m_standin->server()->port(),
                                          formRequest(kGeneration, generationBody(2027), cookies.at(user))));
    }
    return renewers;
}

qint64 TestStandinCrowd::timedLogin()
{
    QElapsedTimer clock;
    clock.start();
    const YVTestAnswer a = m_standin->login("C001-officer", YVTestStandin::officerPassword());
    return a.ok() ? clock.elapsed() : -1;
}

bool TestStandinCrowd::publicListAnswered(QNetworkAccessManager &manager)
{
    QNetworkRequest request(
        QUrl(m_standin->server()->baseUrl() + QStringLiteral("/sys/YVUpdate_ChangeLogList")));
    request.setRawHeader("X-Yorvan-Client", "1");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));
    yvTestWaitFor([&reply] { return reply->isFinished(); });
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
           reply->readAll().contains("\"changeLogList\"");
}

QList<int> TestStandinCrowd::othersServed(int reads, int saves, int publics)
{
    QNetworkAccessManager anonymous;
    QList<int> served{0, 0, 0};
    static int saved = 0;
    for (int i = 0; i < qMax(reads, qMax(saves, publics)); ++i) {
        if (i < reads)
            served[0] +=
                m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList").ok() ? 1
                                                                                                       : 0;
        if (i < saves)
            served[1] += m_standin
                                 ->post("sys", "YVSysDictAdd_AddDict", QString(),
                                        {{"TDto.dictId", QStringLiteral("SERVED%1").arg(saved++)},
                                         {"TDto.dictName", "Served"}})
                                 .ok()
                             ? 1
                             : 0;
        if (i < publics)
            served[2] += publicListAnswered(anonymous) ? 1 : 0;
    }
    return served;
}

QList<QByteArray> TestStandinCrowd::crowdSessions(int count)
{
    QList<QByteArray> cookies = yvTestLoggedInAccounts(*m_standin, QStringLiteral("crowd"), count);
    for (QByteArray &cookie : cookies)
        cookie = "Cookie: " + cookie + "\r\n";
    return cookies;
}

void TestStandinCrowd::askBesideALogIn(const QByteArray &request, QJsonObject *envelope)
{
    std::vector<std::unique_ptr<Asker>> askers;
    for (int i = 0; i < m_standin->settings().connectionsPerUser; ++i)
        askers.push_back(std::make_unique<Asker>(i, m_standin->server()->port(), request, false));
    YV_TRY_VERIFY(std::all_of(askers.cbegin(), askers.cend(),
                              [](const auto &a) {
                                  return a->socket.state() == QAbstractSocket::ConnectedState &&
                                         a->socket.bytesToWrite() == 0;
                              }),
                  YVTestWaitMs);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_standin->login("C001-officer", YVTestStandin::officerPassword()).ok());
    const qint64 loginMs = clock.elapsed();
    qInfo("beside %lld places asking for %s a log-in took %lld ms", qint64(askers.size()),
          request.left(request.indexOf(" HTTP/")).constData(), loginMs);

    // The first answered is whole (the others, still waiting, are dropped with their connections).
    for (const auto &asker : askers)
        asker->takeAll();
    const auto answered = [&askers] {
        for (const auto &asker : askers) {
            if (!asker->firstAnswer().isEmpty())
                return asker->firstAnswer();
        }
        return QByteArray();
    };
    YV_TRY_VERIFY(!answered().isEmpty(), YVTestWaitMs);
    const QByteArray reply = answered();
    QVERIFY(reply.startsWith("HTTP/1.1 200 "));
    *envelope = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
}

void TestStandinCrowd::pipelinesHoldBoundedMemory_data()
{
    QTest::addColumn<bool>("withSession");
    QTest::newRow("with a session") << true;     // list answers
    QTest::newRow("without a session") << false; // short refusals
}

// Eighteen connections from nine addresses send list requests one after another without end, and
// their clients take the answers only a little at a time. The stand-in answers each connection
// until its answers back up, reads no more of it until the client has taken some, and then only
// what the next request needs: its clients are held back by TCP, and it holds its bound for each
// connection (what its socket buffers and a head, the unsent answers and one more), not what they
// send, however often they take a little. (The whole case of 250 connections that read nothing is
// measured in docs/measurements.md.)
void TestStandinCrowd::pipelinesHoldBoundedMemory()
{
    QFETCH(bool, withSession);
    const int connections = 2 * kAddresses;
    const qint64 unsent = 64 * 1024;
    m_standin->settings().unsentAnswerLimit = unsent;
    // All of them the one user's.
    m_standin->settings().connectionsPerUser = connections;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    if (withSession)
        QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const QByteArray request = listRequest(withSession ? sessionCookie() : QByteArray());

    yvTestResetPeakResident();
    const qint64 before = yvTestPeakResident();
    std::vector<std::unique_ptr<Asker>> askers;
    for (int i = 0; i < connections; ++i)
        askers.push_back(std::make_unique<Asker>(i, m_standin->server()->port(), request, true));
    QTimer sip;
    sip.setInterval(10);
    QObject::connect(&sip, &QTimer::timeout, &sip, [&askers] {
        for (const auto &asker : askers)
            asker->sip();
    });
    sip.start();
    // Each client has taken the unsent answers' bound again and again.
    const qint64 enough = 1 * kMiB;
    QVERIFY(yvTestWaitFor([&askers, enough] {
        return std::all_of(askers.cbegin(), askers.cend(),
                           [enough](const auto &a) { return a->taken >= enough; });
    }));
    sip.stop();
    const qint64 grown = yvTestPeakResident() - before;
    // The stand-in's bound for a connection (what its socket buffers and a head, the unsent answers
    // and one more), what the client here holds (what it has yet to send), and room for the
    // allocator and the store's caches (a megabyte for each worker's connection).
    const qint64 bound =
        connections * (2 * 64 * 1024 + 2 * unsent + 128 * 1024) + (4 + m_standin->settings().readers) * kMiB;
    qInfo(
        "%d connections sending without end and taking %lld KiB each a little at a time: peak memory grew by "
        "%lld KiB (bound %lld KiB)",
        connections, enough / 1024, grown / 1024, bound / 1024);
    QVERIFY2(grown < bound, qPrintable(QString::number(grown / 1024)));
}

// Sixty connections from nine addresses ask once each for a list of 2 MB and read nothing: each
// connection holds about one slice of it (a slice's rows stop at about a mebibyte), nothing waits on
// disk. Read afterwards, each comes whole.
void TestStandinCrowd::largeListsUnreadHoldASliceEach()
{
    const int connections = 60;
    const qint64 answer = 2 * kMiB;
    const qint64 slice = kMiB;
    // All of them the one user's.
    m_standin->settings().connectionsPerUser = connections;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const YVStandinSettings &settings = m_standin->settings();
    growDictionaryList(answer);
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const QByteArray request = listRequest(sessionCookie());
    const int rows = m_standin->server()->records(QStringLiteral("cmn_dict")).size();

    yvTestResetPeakResident();
    const qint64 before = yvTestPeakResident();
    std::vector<std::unique_ptr<Asker>> askers;
    for (int i = 0; i < connections; ++i)
        askers.push_back(std::make_unique<Asker>(i, m_standin->server()->port(), request, false));
    YV_TRY_VERIFY(
        std::all_of(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }),
        YVTestWaitMs);
    const qint64 grown = yvTestPeakResident() - before;
    // What each connection holds of its list (a slice, the unsent bound, a piece being sent), and
    // the slices being made on the readers: their rows in UTF-16 and their JSON, with the
    // allocator's slack around them.
    const qint64 bound = connections * (slice + settings.unsentAnswerLimit + 2 * 64 * 1024) + 16 * slice;
    qInfo("%d lists of %lld MiB unread: peak memory grew by %lld MiB (bound %lld MiB, whole lists %lld MiB)",
          connections, answer / kMiB, grown / kMiB, bound / kMiB, connections * answer / kMiB);
    QVERIFY2(grown < bound, qPrintable(QString::number(grown / kMiB)));
    QCOMPARE(answerFileBytes(settings.filesDir), 0);

    std::vector<QByteArray> replies(askers.size());
    for (size_t i = 0; i < askers.size(); ++i) {
        QTcpSocket *socket = &askers[i]->socket;
        QByteArray *reply = &replies[i];
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [socket, reply] { *reply += socket->readAll(); });
        socket->setReadBufferSize(0);
        *reply += socket->readAll();
    }
    const auto whole = [](const QByteArray &reply) {
        qsizetype taken = 0;
        return !wholeAnswer(reply, &taken).isEmpty() && taken == reply.size();
    };
    YV_TRY_VERIFY(std::all_of(replies.cbegin(), replies.cend(), whole), YVTestWaitMs);
    for (const QByteArray &chunked : replies) {
        const QByteArray reply = wholeAnswer(chunked);
        const QJsonObject envelope =
            QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
        QCOMPARE(envelope.value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
        QCOMPARE(envelope.value("cmnDictList").toArray().size(), rows);
    }
}

void TestStandinCrowd::recordOverTheAnswerBoundIsRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("English")
        << QString()
        << "The answer is too large to send (2.0 MB, at most 1.0 MB); ask for fewer records at a "
           "time.";
    QTest::newRow("Chinese") << "chn"
                             << "回答过大，无法发送（2.0 MB，最多 1.0 MB）；请每次查询较少的记录。";
}

// A record read larger than the answer bound is not sent: the client is told so, in its language.
// A list past the bound is sent whole.
void TestStandinCrowd::recordOverTheAnswerBoundIsRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    m_standin->settings().answerLimit = kMiB;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(m_standin->server()->writeRecord(QStringLiteral("equ_job"), QStringLiteral("100001"),
                                             {{"jobDesc", QString(int(2 * kMiB), 'j')}}));
    growDictionaryList(2 * kMiB);
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    YVTestStandin::Params params{{"jobNo", "100001"}};
    if (!language.isEmpty())
        params.insert("language", language);
    const YVTestAnswer a = m_standin->post("equ", "YVEquJobAdd_GetJobInfo", "equJobList", params);
    QCOMPARE(a.status, QStringLiteral("failed"));
    QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-answer-tooLarge"));
    QCOMPARE(a.message, message);
    const YVTestAnswer list = m_standin->post(
        "sys", "YVSysDictList_GetDictInfoList", "cmnDictList",
        language.isEmpty() ? YVTestStandin::Params() : YVTestStandin::Params{{"language", language}});
    QVERIFY2(list.ok(), qPrintable(list.errorCode + QLatin1Char(' ') + list.message));
    QCOMPARE(list.list().size(), m_standin->server()->records(QStringLiteral("cmn_dict")).size());
}

// A user's eight places ask for the ship's 20,000 work orders and read little of them: his short
// list (the currencies a picker shows) asked meanwhile is no long read. It is answered whole at once
// (its length told, not sent in chunks), while his long lists are still under way.
void TestStandinCrowd::shortListBesideLongOnesIsAnsweredWhole()
{
    m_standin->settings().longReadsAtOnce = 1;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 20000));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const QByteArray cookie = sessionCookie();
    std::vector<std::unique_ptr<Asker>> askers;
    for (int i = 0; i < 8; ++i)
        askers.push_back(
            std::make_unique<Asker>(i, m_standin->server()->port(), workOrderRequest(cookie), false));
    YV_TRY_VERIFY(
        std::all_of(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }),
        YVTestWaitMs);
    for (const auto &asker : askers)
        QVERIFY(asker->socket.peek(4096).contains("Transfer-Encoding: chunked"));

    Asker picker(8, m_standin->server()->port(),
                 formRequest("/sys/YVSysCmnCurrencyList_GetCurrencyList", QByteArray(), cookie), false);
    picker.takeAll();
    YV_TRY_VERIFY(!picker.firstAnswer().isEmpty(), YVTestWaitMs);
    const QByteArray reply = picker.firstAnswer();
    QVERIFY(reply.startsWith("HTTP/1.1 200 "));
    QVERIFY(reply.left(reply.indexOf("\r\n\r\n")).contains("Content-Length: "));
    const QJsonObject envelope = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
    const QList<QVariantMap> currencies = m_standin->server()->records(QStringLiteral("cmn_currency"));
    QCOMPARE(envelope.value("cmnCurrencyList").toArray().size(),
             std::count_if(currencies.cbegin(), currencies.cend(), [](const QVariantMap &c) {
                 return c.value("companyNo") == QLatin1String("C001");
             }));
    for (auto &asker : askers) {
        asker->takeAll();
        QVERIFY(asker->firstAnswer().isEmpty());
    }
}

// The work station's shortage lists are sent as they are read, a ship's rows a slice and the ships
// short of nothing the last, each slice read while the one before goes out. Asked again and again
// by several users on several places at once, every answer comes whole: its rows, then the envelope
// whose page record counts them.
void TestStandinCrowd::shortListsSentAsReadComeWhole()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    // Two ships after the demo's, short of nothing: the last slice has no rows, only the envelope.
    QVERIFY(yvTestWriteFleet(m_standin->settings().storePath, 2));
    const QList<QByteArray> cookies = crowdSessions(4);
    QCOMPARE(cookies.size(), 4);
    const QList<QPair<QByteArray, QString>> lists = {
        {"/sys/YVTivGetMyAlarm_GetShipPrtAlarm", QStringLiteral("prtShipPartAlarmList")},
        {"/sys/YVTivGetMyAlarm_GetShipMtrAlarm", QStringLiteral("mtrShipMtrAlarmList")}};
    Renewers renewers;
    for (const QByteArray &cookie : cookies) {
        for (int i = 0; i < 4; ++i) {
            const QByteArray &path = lists.at(i % 2).first;
            renewers.push_back(std::make_unique<Renewer>(int(renewers.size()), m_standin->server()->port(),
                                                         formRequest(path, QByteArray(), cookie), true));
        }
    }
    YV_TRY_VERIFY(answeredBy(renewers) >= 1500, 45000);
    for (std::size_t r = 0; r < renewers.size(); ++r) {
        const QString listKey = lists.at(int(r % 2)).second;
        for (const QByteArray &answer : std::as_const(renewers.at(r)->answers)) {
            if (answer.startsWith("HTTP/1.1 503 "))
                continue;
            const qsizetype headEnd = answer.indexOf("\r\n\r\n");
            QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.left(200).constData());
            // Sent as it is read, not made whole first.
            QVERIFY(answer.left(headEnd).contains("Transfer-Encoding: chunked"));
            QJsonParseError parsed;
            const QJsonObject envelope = QJsonDocument::fromJson(answer.mid(headEnd + 4), &parsed).object();
            QVERIFY2(parsed.error == QJsonParseError::NoError,
                     qPrintable(parsed.errorString() + ": ..." + answer.right(200)));
            QCOMPARE(envelope.value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
            const QJsonArray rows = envelope.value(listKey).toArray();
            QCOMPARE(QString::number(rows.size()),
                     envelope.value("page").toObject().value("totalCnt").toString());
            // Rows of more than one ship: more than one slice.
            QSet<QString> ships;
            for (const QJsonValue &row : rows)
                ships.insert(row.toObject().value("shipNo").toString());
            QVERIFY2(ships.size() > 1, qPrintable(QString::number(ships.size())));
        }
    }
}

// A user's 250 connections each ask once for the ship's 20,000 work orders (some 11 MB each) and
// read nothing: the user's requests hold only their share of the connections and his lists are
// read a slice at a time off the server's thread, so another user's log-in is answered at once.
void TestStandinCrowd::longListsOfOneUserLeaveRoomForALogIn()
{
    const int connections = 250;
    const int orders = 20000;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, orders));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    QElapsedTimer clock;
    clock.start();
    const YVTestAnswer alone = m_standin->post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
                                               {{"shipNo", "S001"}, {"optType", "1"}, {"queryType", "0"}});
    const qint64 aloneMs = clock.elapsed();
    QVERIFY2(alone.ok(), qPrintable(alone.message));
    QVERIFY(alone.list().size() > orders);
    const QByteArray request = workOrderRequest(sessionCookie());

    std::vector<std::unique_ptr<Asker>> askers;
    for (int i = 0; i < connections; ++i)
        askers.push_back(std::make_unique<Asker>(i, m_standin->server()->port(), request, false));
    // The first answers are made and wait unread.
    YV_TRY_VERIFY(
        std::any_of(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }),
        YVTestWaitMs);
    clock.restart();
    QVERIFY(m_standin->login("C001-officer", YVTestStandin::officerPassword()).ok());
    const qint64 loginMs = clock.elapsed();
    qInfo("one list of %d work orders alone took %lld ms; beside %d connections asking for it a log-in took "
          "%lld ms",
          orders, aloneMs, connections, loginMs);

    // The answers are sent as they are read: none waits on disk.
    QCOMPARE(answerFileBytes(m_standin->settings().filesDir), 0);
}

// The ship's 20,000 work orders (some 11 MB) asked for under an answer bound of 1 MiB: a list is
// never refused for its size; it comes whole, in order.
void TestStandinCrowd::longListComesWholePastTheAnswerBound()
{
    m_standin->settings().answerLimit = kMiB;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 20000));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const YVTestAnswer a = m_standin->post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
                                           {{"shipNo", "S001"}, {"optType", "1"}, {"queryType", "0"}});
    QVERIFY2(a.ok(), qPrintable(a.errorCode + QLatin1Char(' ') + a.message));
    const QVariantList rows = a.list();
    QVERIFY(rows.size() > 20000);
    QCOMPARE(a.totalCnt.toInt(), rows.size());
    QSet<QString> seen;
    QString last;
    for (const QVariant &row : rows) {
        const QVariantMap order = row.toMap();
        const QString plan = order.value("woPlanDate").toString();
        QVERIFY2(last <= plan, qPrintable(last + QLatin1Char(' ') + plan));
        last = plan;
        seen.insert(order.value("woNo").toString());
    }
    QCOMPARE(seen.size(), rows.size());
}

// Two users ask for the ship's work orders at once while only one long read may gather: the
// second waits its turn, unrefused, and both get their lists.
void TestStandinCrowd::longListsOfSeveralUsersTakeTurns()
{
    m_standin->settings().longReadsAtOnce = 1;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 3000));
    std::vector<std::unique_ptr<Asker>> askers;
    for (const auto &[user, password] : {std::pair{"C001-admin", YVTestStandin::adminPassword()},
                                         std::pair{"C001-officer", YVTestStandin::officerPassword()}}) {
        QVERIFY(m_standin->login(user, password).ok());
        askers.push_back(std::make_unique<Asker>(int(askers.size()), m_standin->server()->port(),
                                                 workOrderRequest(sessionCookie()), false));
    }
    for (const auto &asker : askers) {
        YV_TRY_COMPARE(asker->status(), 200, YVTestWaitMs);
        YV_TRY_VERIFY(asker->socket.peek(4096).contains("\"woNo\""), YVTestWaitMs);
    }
}

// A long list whose session ends while it is read (here by a log-out between two of its slices)
// is answered as any request without a session, not with the list.
void TestStandinCrowd::longListEndsWithItsSession()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 20000));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    Asker asker(0, m_standin->server()->port(), workOrderRequest(sessionCookie()), false);
    QVERIFY(asker.socket.waitForConnected(YVTestWaitMs));
    QTRY_VERIFY(asker.socket.bytesToWrite() == 0);
    m_standin->post("auth", "YVTIVlogout_Logout", QString());
    YV_TRY_VERIFY(asker.status() != 0, YVTestWaitMs);
    asker.takeAll();
    YV_TRY_VERIFY(!asker.firstAnswer().isEmpty(), YVTestWaitMs);
    const QByteArray reply = asker.firstAnswer();
    // Its rows sent so far stand before the refusal that ends it, which the client reads.
    const QJsonObject envelope = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
    QCOMPARE(envelope.value("rtn").toObject().value("errorCode").toString(),
             QStringLiteral("tiv-auth-authSecurity-loginRequest-failed"));
}

// Orders that come first by their keys are removed one by one while the list is read: every other
// order is listed all the same.
void TestStandinCrowd::longListMissesNoOrderWhenEarlierOnesGo()
{
    const int orders = 20000;
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const QString store = m_standin->settings().storePath;
    QVERIFY(addWorkOrders(store, orders));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    QStringList keys;
    for (int i = 0; i < orders; ++i)
        keys << QStringLiteral("WOCROWD%1").arg(i);
    keys.sort();
    const QStringList doomed = keys.mid(0, 2000);
    int removed = 0;
    QTimer remover;
    remover.setInterval(0);
    QObject::connect(&remover, &QTimer::timeout, &remover, [&] {
        if (removed < doomed.size()) {
            const QString key = doomed.at(removed++);
            yvTestInsertRows(store, QStringLiteral("DELETE FROM wos_work_order WHERE woNo = ?"), 1,
                             [key](int) { return QVariantList{key}; });
        }
    });
    remover.start();
    const YVTestAnswer a = m_standin->post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
                                           {{"shipNo", "S001"}, {"optType", "1"}, {"queryType", "0"}});
    remover.stop();
    QVERIFY2(a.ok(), qPrintable(a.message));
    qInfo("%d orders were removed while the list was read", removed);
    QVERIFY(removed > 0);
    QSet<QString> listed;
    for (const QVariant &row : a.list())
        listed.insert(row.toMap().value("woNo").toString());
    for (const QString &key : keys.mid(doomed.size()))
        QVERIFY2(listed.contains(key), qPrintable(key));
}

void TestStandinCrowd::longReadsOfOneUserLeaveRoomForALogIn_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<int>("rows");      // in the answer, at least; the pending orders of the demo besides
    QTest::addColumn<int>("total");     // in its page record, at least (0: not paged)
    QTest::addColumn<QString>("first"); // the page's first order (eight a day, from 2027-01-01 on)
    QTest::newRow("the work station's pending orders")
        << kWorkStationList << QByteArray() << "wosWorkOrderListList" << 20000 << 0 << QString();
    QTest::newRow("a page of a run's orders, by plan date")
        << QByteArray("/wos/YVWosHistoryList_GetWosHisList")
        << QByteArray("wihNo=WIHCROWD&curPage=3&pageSize=20") << "wosWoListByHistoryList" << 20 << 20000
        << "WOCROWD40";
    QTest::newRow("a page of an equipment's history, latest first")
        << QByteArray("/wos/YVWosHistoryInfoList_GetWosHistoryInfoList")
        << QByteArray("compNo=100001&curPage=1&pageSize=10") << "wosWoHistoryByEquList" << 10 << 20000
        << "WOCROWD19992";
}

// Over 20,000 pending work orders, one user's sixteen places ask for one of the long reads at
// once: they are read a slice at a time, the server answering others between two slices, so that
// another user's log-in is answered meanwhile; and the answers are whole.
void TestStandinCrowd::longReadsOfOneUserLeaveRoomForALogIn()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, listKey);
    QFETCH(int, rows);
    QFETCH(int, total);
    QFETCH(QString, first);
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 20000));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    QJsonObject envelope;
    askBesideALogIn(formRequest(path, body, sessionCookie()), &envelope);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(envelope.value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
    const QJsonArray list = envelope.value(listKey).toArray();
    QVERIFY2(total ? list.size() == rows : list.size() >= rows, qPrintable(QString::number(list.size())));
    if (total) {
        QVERIFY(envelope.value("page").toObject().value("totalCnt").toString().toInt() >= total);
        QCOMPARE(list.first().toObject().value("woNo").toString(), first);
    } else {
        // Ordered by plan date across all its slices.
        for (qsizetype i = 1; i < list.size(); ++i)
            QVERIFY(list.at(i - 1).toObject().value("woPlanDate").toString() <=
                    list.at(i).toObject().value("woPlanDate").toString());
    }
}

// Lists an operation answers are read a slice at a time as well: beside one user's sixteen places
// asking for a counter's 20,000 time sums, another user's log-in is answered meanwhile,
// and the list is whole and ordered as the route says, latest first, across all its slices.
void TestStandinCrowd::operationListsOfOneUserLeaveRoomForALogIn()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const int sums = 20000;
    // Keys and end dates in different orders, so that the order is not the order read.
    QVERIFY(yvTestInsertRows(
        m_standin->settings().storePath,
        QStringLiteral(
            "INSERT INTO equ_work_counter_log (wclNo, ctgNo, shipNo, wclStartDate, wclEndDate, "
            "wclValue, oprN0, companyNo) VALUES (?, '100001', 'S001', ?, ?, '24', 'U001', 'C001')"),
        sums, [](int i) {
            const QDate end = QDate(2027, 1, 1).addDays((i * 7919) % sums);
            const QString midnight = QStringLiteral(" 00:00:00");
            return QVariantList{QStringLiteral("WCLCROWD%1").arg(i, 5, 10, QLatin1Char('0')),
                                QString(end.addDays(-1).toString(Qt::ISODate) + midnight),
                                QString(end.toString(Qt::ISODate) + midnight)};
        }));
    QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
    const YVTestAnswer alone = m_standin->post("equ", "YVEquCounterTimeSumList_GetTimeSumList",
                                               "equWorkCounterLogList", {{"ctgNo", "100001"}});
    QVERIFY2(alone.ok(), qPrintable(alone.message));
    QJsonObject envelope;
    askBesideALogIn(
        formRequest("/equ/YVEquCounterTimeSumList_GetTimeSumList", "ctgNo=100001", sessionCookie()),
        &envelope);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(envelope.value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
    const QJsonArray list = envelope.value("equWorkCounterLogList").toArray();
    QCOMPARE(list.size(), sums + 2); // the demo's two besides
    QStringList keys;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject row = list.at(i).toObject();
        QCOMPARE(row.value("ctgNo").toString(), QStringLiteral("100001"));
        keys << row.value("wclNo").toString();
        if (i > 0)
            QVERIFY2(list.at(i - 1).toObject().value("wclEndDate").toString() >=
                         row.value("wclEndDate").toString(),
                     qPrintable(QString::number(i)));
    }
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), sums + 2);
    // The same list, in the same order, as when asked alone.
    QStringList aloneKeys;
    for (const QVariant &row : alone.list())
        aloneKeys << row.toMap().value("wclNo").toString();
    QCOMPARE(keys, aloneKeys);
}

// Over 20,000 pending work orders, three users keep sixteen places each asking for the work
// station's list again as soon as it is answered, taking every answer: a fourth user's forty small
// requests are each answered.
void TestStandinCrowd::renewedLongReadsLeaveRoomForSmallRequests()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 20000));
    const QList<QByteArray> cookies = crowdSessions(4);
    QCOMPARE(cookies.size(), 4);
    const Renewers renewers = renewing(m_standin->server()->port(), cookies, 3,
                                       m_standin->settings().connectionsPerUser, kWorkStationList);
    const auto answers = [&renewers] {
        return answeredBy(renewers);
    };
    // A list has been answered: its user is asking again. (Three whole lists of 20,000 orders took
    // more than 30 s on two busy cores beside other tests: the bound is for a hang only.)
    YV_TRY_VERIFY(answers() >= 1, 2 * YVTestWaitMs);

    m_standin->as("C001-crowd3");
    qint64 worst = 0;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer clock;
        clock.start();
        const YVTestAnswer a =
            i % 2 ? m_standin->post("sys", "YVSysDictList_GetDictInfoList", "cmnDictList")
                  : m_standin->post("sys", "YVTivGetMyAlarm_GetCrtOutOfDateAlarm", "crtCompleteInfoList");
        worst = qMax(worst, clock.elapsed());
        QVERIFY2(a.ok(), qPrintable(a.message));
    }
    const int refused = refusedBy(renewers);
    qInfo("beside three users renewing sixteen lists of 20,000 orders each (%d answered by then, %d refused "
          "503), "
          "forty small requests took at most %lld ms each",
          answers(), refused, worst);
}

// Twelve accounts ask for the work station's list of 20,000 pending work orders on sixteen places
// each and read nothing: every list is answered, none refused; each connection holds about one
// slice of its list and what its socket buffers, nothing on disk, whatever the lists' length.
void TestStandinCrowd::longReadsOfManyAccountsStayWithinTheirBound()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const YVStandinSettings &settings = m_standin->settings();
    QVERIFY(addWorkOrders(settings.storePath, 20000));
    const QList<QByteArray> cookies = crowdSessions(12);
    QCOMPARE(cookies.size(), 12);

    yvTestResetPeakResident();
    const qint64 before = yvTestPeakResident();
    std::vector<std::unique_ptr<Asker>> askers;
    for (const QByteArray &cookie : cookies) {
        for (int i = 0; i < settings.connectionsPerUser; ++i)
            askers.push_back(std::make_unique<Asker>(int(askers.size()), m_standin->server()->port(),
                                                     formRequest(kWorkStationList, QByteArray(), cookie),
                                                     false));
    }
    QVERIFY(allBegun(askers));
    const qint64 grown = yvTestPeakResident() - before;
    const int answered =
        int(std::count_if(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }));
    // A slice of 1,000 orders is some 0.6 MiB of JSON, made once and held once.
    const qint64 bound = qint64(askers.size()) * 2 * kMiB;
    qInfo("%lld long reads of 12 accounts left unread: %d answered; peak memory grew by %lld MiB (bound %lld "
          "MiB)",
          qint64(askers.size()), answered, grown / kMiB, bound / kMiB);
    QCOMPARE(answered, int(askers.size()));
    QCOMPARE(answerFileBytes(settings.filesDir), 0);
    QVERIFY2(grown <= bound, qPrintable(QString::number(grown)));
}

// The work station's spare-part alarm of the company over 5,000 parts on ten ships: one account
// keeps sixteen places asking for it again as soon as it is answered. Its requests hold all the
// readers but one, so that officer log-ins and another user's small requests are each answered.
void TestStandinCrowd::stockAlarmsOfOneAccountLeaveRoomForOthers()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(writeFleetOfParts());
    const QList<QByteArray> cookies = crowdSessions(2);
    QCOMPARE(cookies.size(), 2);
    const Renewers renewers =
        renewing(m_standin->server()->port(), cookies, 1, m_standin->settings().connectionsPerUser,
                 "/sys/YVTivGetMyAlarm_GetShipPrtAlarm");
    const auto answers = [&renewers] {
        return answeredBy(renewers);
    };
    YV_TRY_VERIFY(answers() >= 3, YVTestWaitMs);
    qint64 worst = 0;
    for (int i = 0; i < 3; ++i) {
        const qint64 ms = timedLogin();
        QVERIFY(ms >= 0);
        worst = qMax(worst, ms);
    }
    m_standin->as("C001-crowd1");
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer clock;
        clock.start();
        const YVTestAnswer a =
            m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList");
        QVERIFY2(a.ok(), qPrintable(a.message));
        worst = qMax(worst, clock.elapsed());
    }
    qInfo("beside one account renewing sixteen stock alarms over 5,000 parts (%d answered by then), log-ins "
          "and small requests took at most %lld ms",
          answers(), worst);
}

// Eight users open the work station at the same moment, each asking for the company's stock alarm
// over 5,000 parts: a log-in sent meanwhile is answered, and so is every alarm.
void TestStandinCrowd::stockAlarmsOfEightUsersLeaveRoomForALogIn()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(writeFleetOfParts());
    const QList<QByteArray> cookies = crowdSessions(8);
    QCOMPARE(cookies.size(), 8);
    std::vector<std::unique_ptr<Asker>> askers;
    for (const QByteArray &cookie : cookies)
        askers.push_back(std::make_unique<Asker>(
            int(askers.size()), m_standin->server()->port(),
            formRequest("/sys/YVTivGetMyAlarm_GetShipPrtAlarm", QByteArray(), cookie), false));
    YV_TRY_VERIFY(std::all_of(askers.cbegin(), askers.cend(),
                              [](const auto &a) {
                                  return a->socket.state() == QAbstractSocket::ConnectedState &&
                                         a->socket.bytesToWrite() == 0;
                              }),
                  YVTestWaitMs);
    const qint64 ms = timedLogin();
    qInfo("beside eight users asking for the stock alarm over 5,000 parts a log-in took %lld ms", ms);
    QVERIFY(ms >= 0);
    for (const auto &asker : askers)
        asker->takeAll();
    YV_TRY_VERIFY(std::all_of(askers.cbegin(), askers.cend(),
                              [](const auto &a) { return !a->firstAnswer().isEmpty(); }),
                  YVTestWaitMs);
    for (const auto &asker : askers) {
        const QByteArray reply = asker->firstAnswer();
        QVERIFY(reply.startsWith("HTTP/1.1 200 "));
        QVERIFY(reply.contains("\"prtShipPartAlarmList\":[{"));
    }
}

// Over 1,200 pending work orders fifteen accounts keep sixteen places each asking for the work
// station's list, each asking again as its answer comes: their requests wait behind their own long
// reads and hold every place but those kept for log-ins. Another user's requests take the places
// of the newest of them: his forty small requests, seventeen lists of work orders and twenty-five
// public lists are answered, nine in ten at least (the data engine asks again once after a 503).
void TestStandinCrowd::queuedLongReadsGiveWayToOthers()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 1200));
    const QList<QByteArray> cookies = crowdSessions(16);
    QCOMPARE(cookies.size(), 16);
    const Renewers renewers = renewing(m_standin->server()->port(), cookies, 15,
                                       m_standin->settings().connectionsPerUser, kWorkStationList);
    const auto answers = [&renewers] {
        return answeredBy(renewers);
    };
    YV_TRY_VERIFY(answers() >= 30, YVTestWaitMs);

    m_standin->as("C001-crowd15");
    int small = 0, lists = 0, publics = 0;
    QNetworkAccessManager anonymous;
    for (int i = 0; i < 40; ++i) {
        small +=
            m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList").ok() ? 1 : 0;
        if (i < 17)
            lists +=
                m_standin->post("sys", "YVTivGetMyWos_GetWos", "wosWorkOrderListList").list().size() >= 1200;
        if (i < 25)
            publics += publicListAnswered(anonymous) ? 1 : 0;
    }
    const int refused = refusedBy(renewers);
    qInfo(
        "beside fifteen accounts renewing sixteen lists each (%d answered, %d given up for others): %d of 40 "
        "small requests, %d of 17 lists, %d of 25 public lists answered",
        answers(), refused, small, lists, publics);
    QVERIFY(small >= 36);
    QVERIFY(lists >= 16);
    QVERIFY(publics >= 23);
}

// Two accounts ask for the work station's list of 10,000 orders on sixteen places each and never read
// their answers: another user's lists are answered all the same, whole (a list left unread holds
// the slice its connection has not sent, and no turn of the readers).
void TestStandinCrowd::unreadAnswersGiveTheirRoom()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 10000));
    const QList<QByteArray> cookies = crowdSessions(3);
    QCOMPARE(cookies.size(), 3);
    std::vector<std::unique_ptr<Asker>> askers;
    for (int user = 0; user < 2; ++user) {
        for (int i = 0; i < m_standin->settings().connectionsPerUser; ++i)
            askers.push_back(std::make_unique<Asker>(
                int(askers.size()), m_standin->server()->port(),
                formRequest(kWorkStationList, QByteArray(), cookies.at(user)), false));
    }
    // Every list has begun (unread).
    QVERIFY(allBegun(askers));
    const int unread =
        int(std::count_if(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }));
    QCOMPARE(unread, int(askers.size()));
    m_standin->as("C001-crowd2");
    int answered = 0;
    for (int i = 0; i < 5; ++i)
        answered +=
            m_standin->post("sys", "YVTivGetMyWos_GetWos", "wosWorkOrderListList").list().size() >= 10000;
    qInfo("beside %d answers of 10,000 orders left unread, %d of another user's 5 lists answered", unread,
          answered);
    QCOMPARE(answered, 5);
}

// A user's right to the work-order list is taken away while his list of 20,000 orders is read: the
// read stops, answered as a request without the right is.
void TestStandinCrowd::grantTakenAwayStopsALongRead()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 20000));
    YVStandinServer *server = m_standin->server();
    // A role that may see the work orders and nothing else, and a user of it.
    QVERIFY(server->insertRecord(
        "auth_role",
        {{"roleNo", "RLISTER"}, {"roleName", "Lister"}, {"allRights", "0"}, {"companyNo", "C001"}}));
    QVERIFY(server->insertRecord(
        "auth_role_grant",
        {{"grantNo", "GLISTER"}, {"roleNo", "RLISTER"}, {"resourceName", "WOS_COMMANSELECT_REFRESH"}}));
    const QString hash = server->record("auth_user", "U001").value("passwordHash").toString();
    QVERIFY(server->insertRecord("auth_user", {{"userNo", "ULISTER"},
                                               {"companyNo", "C001"},
                                               {"loginName", "lister"},
                                               {"empName", "lister"},
                                               {"stdNo", "100"},
                                               {"enabled", "1"},
                                               {"passwordHash", hash}}));
    QVERIFY(server->insertRecord("auth_user_role",
                                 {{"userRoleNo", "URLISTER"}, {"userNo", "ULISTER"}, {"roleNo", "RLISTER"}}));
    QVERIFY(m_standin->login("C001-lister", YVTestStandin::adminPassword()).ok());
    const YVTestAnswer allowed = m_standin->post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
                                                 {{"shipNo", "S001"}, {"optType", "1"}, {"queryType", "0"}});
    QVERIFY2(allowed.ok() && allowed.list().size() >= 20000, qPrintable(allowed.message));
    Asker asker(0, server->port(), workOrderRequest(sessionCookie()), false);
    QVERIFY(asker.socket.waitForConnected(YVTestWaitMs));
    YV_TRY_VERIFY(asker.socket.bytesToWrite() == 0, YVTestWaitMs);
    QVERIFY(server->writeRecord("auth_role_grant", "GLISTER", {{"resourceName", "SYS_SETTINGS"}}));
    YV_TRY_VERIFY(asker.status() != 0, YVTestWaitMs);
    asker.takeAll();
    YV_TRY_VERIFY(!asker.firstAnswer().isEmpty(), YVTestWaitMs);
    const QByteArray reply = asker.firstAnswer();
    const QJsonObject envelope = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
    QCOMPARE(envelope.value("rtn").toObject().value("errorCode").toString(),
             QStringLiteral("tiv-standin-right-missing"));
}

// Over 20,000 parts on ten ships, five accounts keep sixteen places each asking for the company's
// part alarm (every ship, whole) again as soon as it is answered: another user's reads, the public
// list, a page of ten, saves and log-ins are each answered, users being served in turn however
// many requests the others queue.
void TestStandinCrowd::partAlarmsOfFiveAccountsLeaveOthersServed()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(writeFleetOfParts(20000));
    const QList<QByteArray> cookies = crowdSessions(6);
    QCOMPARE(cookies.size(), 6);
    const Renewers renewers =
        renewing(m_standin->server()->port(), cookies, 5, m_standin->settings().connectionsPerUser,
                 "/sys/YVTivGetMyAlarm_GetShipPrtAlarm");
    YV_TRY_VERIFY(answeredBy(renewers) >= 5, YVTestWaitMs);

    QNetworkAccessManager anonymous;
    const QString ship = yvTestFleetShip(0);
    QMap<QString, qint64> worst;
    // The times go to the log (the figures are bench_crowdturns'): each is answered.
    const auto noted = [&worst](const QString &what, qint64 ms) {
        worst[what] = qMax(worst.value(what), ms);
        return true;
    };
    for (int i = 0; i < 5; ++i) {
        qint64 ms = timedLogin();
        QVERIFY2(ms >= 0 && noted("log-in", ms), qPrintable(QString::number(ms)));
        m_standin->as("C001-crowd5");
        YVTestAnswer a;
        ms = timed(
            [&] { a = m_standin->post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList"); });
        QVERIFY2(a.ok() && noted("read", ms), qPrintable(QStringLiteral("%1 %2").arg(a.message).arg(ms)));
        ms = timed([&] {
            a = m_standin->post("prt", "YVPrtStockAlarmList_GetAlarmList", "prtShipPartAlarmList",
                                {{"shipNo", ship}, {"curPage", "1"}, {"pageSize", "10"}});
        });
        QVERIFY2(a.ok() && a.list().size() == 10 && noted("page of ten", ms),
                 qPrintable(QStringLiteral("%1 %2").arg(a.message).arg(ms)));
        ms = timed([&] {
            a = m_standin->post(
                "sys", "YVSysDictAdd_AddDict", QString(),
                {{"TDto.dictId", QStringLiteral("ALARMCROWD%1").arg(i)}, {"TDto.dictName", "Crowd"}});
        });
        QVERIFY2(a.ok() && noted("save", ms), qPrintable(QStringLiteral("%1 %2").arg(a.message).arg(ms)));
        bool answered = false;
        ms = timed([&] { answered = publicListAnswered(anonymous); });
        QVERIFY2(answered && noted("public list", ms), qPrintable(QString::number(ms)));
    }
    qInfo(
        "beside five accounts renewing sixteen part alarms over 20,000 parts each (%d answered, %d refused): "
        "at most %lld ms a log-in, %lld a read, %lld a page of ten, %lld a save, %lld the public list",
        answeredBy(renewers), refusedBy(renewers), worst.value("log-in"), worst.value("read"),
        worst.value("page of ten"), worst.value("save"), worst.value("public list"));
}

// Fifteen accounts keep two places each asking for an "All New" generation run of the test ship
// over a year (some 2,900 orders removed and made again each time) as soon as the last is
// answered: the runs write a slice at a time, and another user's saves are each answered.
void TestStandinCrowd::generationRunsOfFifteenAccountsLeaveSavesServed()
{
    m_standin->addModuleDir(yvTestPath(YV_WOS_TEST_MODULES));
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const QList<QByteArray> cookies = crowdSessions(16);
    QCOMPARE(cookies.size(), 16);
    const Renewers renewers = renewingGenerationRuns(cookies, 15, 2);
    QVERIFY(!renewers.empty());
    YV_TRY_VERIFY(answeredBy(renewers) >= 15, YVTestWaitMs);
    m_standin->as("C001-crowd15");
    qint64 worst = 0;
    for (int i = 0; i < 20; ++i) {
        YVTestAnswer a;
        const qint64 ms = timed([&] {
            a = m_standin->post(
                "sys", "YVSysDictAdd_AddDict", QString(),
                {{"TDto.dictId", QStringLiteral("RUNCROWD%1").arg(i)}, {"TDto.dictName", "Crowd"}});
        });
        worst = qMax(worst, ms);
        QVERIFY2(a.ok(), qPrintable(QStringLiteral("%1 %2").arg(a.message).arg(ms)));
    }
    qInfo("beside fifteen accounts renewing generation runs (%d answered), twenty saves took at most %lld ms",
          answeredBy(renewers), worst);
}

// One local program without an account opens 240 connections from 127.0.0.1, the address every
// local client shares, each asking for the public change list (some 2 MB) and taking it at 16 KB/s.
// Requests without a session count as one user of their address: they hold sixteen places and the
// others are refused at once, so that another user's reads and saves, and the public list asked by
// another program of the same address (in the place of the slowest of them), are all answered while
// the slow ones still read.
void TestStandinCrowd::slowReadersOfOneAddressLeaveOthersServed()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(yvTestInsertRows(m_standin->settings().storePath,
                             QStringLiteral("INSERT INTO sys_change_log (changeLogNo, versionId, version, "
                                            "updateProfile, updateDate) VALUES (?, ?, ?, ?, '2026-12-01')"),
                             8000, [](int i) {
                                 return QVariantList{
                                     QStringLiteral("CLCROWD%1").arg(i, 5, 10, QLatin1Char('0')),
                                     QStringLiteral("V%1").arg(i), QStringLiteral("9.0.%1").arg(i),
                                     QString(200, 'p')};
                             }));
    QCOMPARE(crowdSessions(1).size(), 1);
    const int places = m_standin->settings().connectionsPerUser;
    Askers askers;
    for (int i = 0; i < 240; ++i)
        askers.push_back(
            std::make_unique<Asker>(i, m_standin->server()->port(),
                                    formRequest("/sys/YVUpdate_ChangeLogList", QByteArray(), QByteArray()),
                                    false, QStringLiteral("127.0.0.1")));
    SlowReading slowly(askers);
    QVERIFY(allBegun(askers));
    const int reading =
        int(std::count_if(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }));
    // They have taken enough of their lists to tell their pace.
    YV_TRY_VERIFY(std::all_of(askers.cbegin(), askers.cend(),
                              [](const auto &a) { return a->status() != 200 || a->taken >= 16 * 1024; }),
                  YVTestWaitMs);

    m_standin->as("C001-crowd0");
    const QList<int> served = othersServed(20, 20, 10);
    qInfo("beside %d of 240 connections of one address taking the public list at 16 KB/s: %d of 20 reads, %d "
          "of 20 saves, %d of 10 public lists answered; %d slow ones still reading",
          reading, served[0], served[1], served[2], underWay(askers));
    QCOMPARE(served, (QList<int>{20, 20, 10}));
    QVERIFY(underWay(askers) > 0);
    QVERIFY2(reading >= 1 && reading <= places, qPrintable(QString::number(reading)));
}

// Fifteen accounts ask for the work station's list of 4,000 orders (some 2.4 MB) on sixteen
// places each and take it at 16 KB/s: they hold every place but those kept for log-ins. Another
// user's reads, saves and the public list each take the place of the slowest answer of the user
// holding the most, and are all answered while the slow lists still go on.
void TestStandinCrowd::slowReadersOfFifteenAccountsLeaveOthersServed()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 4000));
    const QList<QByteArray> cookies = crowdSessions(16);
    QCOMPARE(cookies.size(), 16);
    const int places = m_standin->settings().connectionsPerUser;
    Askers askers;
    for (int user = 0; user < 15; ++user) {
        for (int i = 0; i < places; ++i)
            askers.push_back(std::make_unique<Asker>(
                int(askers.size()), m_standin->server()->port(),
                formRequest(kWorkStationList, QByteArray(), cookies.at(user)), false));
    }
    SlowReading slowly(askers);
    QVERIFY(allBegun(askers));
    QCOMPARE(std::count_if(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }),
             qint64(askers.size()));
    YV_TRY_VERIFY(
        std::all_of(askers.cbegin(), askers.cend(), [](const auto &a) { return a->taken >= 16 * 1024; }),
        YVTestWaitMs);

    m_standin->as("C001-crowd15");
    const QList<int> served = othersServed(20, 20, 10);
    const int still = underWay(askers);
    qInfo(
        "beside fifteen accounts taking sixteen lists each at 16 KB/s: %d of 20 reads, %d of 20 saves, %d of "
        "10 public lists answered; %d of the %lld slow lists still going on",
        served[0], served[1], served[2], still, qint64(askers.size()));
    QCOMPARE(served, (QList<int>{20, 20, 10}));
    QVERIFY(still > 0);
}

// Fifteen accounts ask for the company's part alarm on sixteen places each and read nothing, over
// two ships of 15,000 settings each, every one short: the stand-in reads a ship's shortages a slice
// at a time as any long list, so that it holds what the README says at the most (some 250 MiB for
// every connection's list), not a ship's list per connection; and once they have gone, what they
// held is given back to the system.
void TestStandinCrowd::unreadCompanyAlarmsHoldBoundedMemory()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const QString store = m_standin->settings().storePath;
    QVERIFY(yvTestWriteFleet(store, 2) && yvTestWriteFleetStock(store, yvTestPartStock(), 30000, 2));
    // Every setting short, and none of the demo's ships: each list's first slice reads a long ship.
    for (const char *sql : {"UPDATE prt_ship_part_config SET prtMinNum = '100000'",
                            "DELETE FROM prt_ship_part_config WHERE shipNo IN ('S001', 'S002')"})
        QVERIFY(yvTestInsertRows(store, QLatin1String(sql), 1, [](int) { return QVariantList(); }));
    const QList<QByteArray> cookies = crowdSessions(15);
    QCOMPARE(cookies.size(), 15);
    // The readers' caches filled once.
    m_standin->as("C001-crowd0");
    const YVTestAnswer alone =
        m_standin->post("sys", "YVTivGetMyAlarm_GetShipPrtAlarm", "prtShipPartAlarmList");
    QVERIFY2(alone.ok() && alone.list().size() > 30000, qPrintable(alone.message));

    yvTestResetPeakResident();
    const qint64 before = yvTestStatusBytes(0, "VmRSS");
    {
        Askers askers;
        for (const QByteArray &cookie : cookies) {
            for (int i = 0; i < m_standin->settings().connectionsPerUser; ++i)
                askers.push_back(std::make_unique<Asker>(
                    int(askers.size()), m_standin->server()->port(),
                    formRequest("/sys/YVTivGetMyAlarm_GetShipPrtAlarm", QByteArray(), cookie), false));
        }
        YV_TRY_VERIFY(
            std::all_of(askers.cbegin(), askers.cend(), [](const auto &a) { return a->status() == 200; }),
            YVTestWaitMs * 2);
        const qint64 grown = yvTestPeakResident() - before;
        qInfo("%lld company alarms of %lld rows unread: peak memory grew by %lld MiB", qint64(askers.size()),
              qint64(alone.list().size()), grown / kMiB);
        QVERIFY2(grown <= 250 * kMiB, qPrintable(QString::number(grown / kMiB)));
    }
    // Gone, what they held goes back.
    YV_TRY_VERIFY(yvTestStatusBytes(0, "VmRSS") - before < 32 * kMiB, YVTestWaitMs);
}

// Over 50,000 generated plans, the stand-in's start passes over them (what each was given, which
// are overdue) a slice at a time: it grows by a few mebibytes, not by the plans.
void TestStandinCrowd::startOverManyPlansHoldsLittle()
{
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QVERIFY(addWorkOrders(m_standin->settings().storePath, 50000));
    m_standin->stop();
#ifdef __GLIBC__
    malloc_trim(0); // what the first start freed counts for nothing
#endif
    yvTestResetPeakResident();
    const qint64 before = yvTestPeakResident();
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const qint64 grown = yvTestPeakResident() - before;
    qInfo("a start over 50,000 plans grew the process by %lld MiB at its peak", grown / kMiB);
    QVERIFY2(grown < 40 * kMiB, qPrintable(QString::number(grown / kMiB)));
    // The pass gave each plan what it holds.
    QVERIFY(!m_standin->server()
                 ->record(QStringLiteral("wos_work_order"), QStringLiteral("WOCROWD49999"))
                 .value(QStringLiteral("woGiven"))
                 .toString()
                 .isEmpty());
}

void TestStandinCrowd::waitingRequestsOfAUserWhoseSessionEndedAreRefused_data()
{
    QTest::addColumn<bool>("saves");  // else reads
    QTest::addColumn<bool>("locked"); // else he logs out
    QTest::newRow("reads, locked") << false << true;
    QTest::newRow("reads, logged out") << false << false;
    QTest::newRow("saves, locked") << true << true;
}

// A user sends ten requests at once that wait for their turns: reads (every one of 20,000 parts, a
// long list whose first slice alone takes a while) while five accounts' part alarms over them keep
// the readers busy, or saves, while fifteen accounts' generation runs keep the writer
// busy. Then he is locked by the administrator, or logs out: each of his requests whose turn comes
// after it is answered as a request without a session, and nothing of it runs (a save refused is
// not stored; one answered is; a list under way ends with that refusal after the rows it sent).
void TestStandinCrowd::waitingRequestsOfAUserWhoseSessionEndedAreRefused()
{
    QFETCH(bool, saves);
    QFETCH(bool, locked);
    m_standin->addModuleDir(yvTestPath(YV_WOS_TEST_MODULES));
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    if (!saves)
        QVERIFY(writeFleetOfParts(20000));
    const QList<QByteArray> cookies = crowdSessions(16);
    QCOMPARE(cookies.size(), 16);
    const Renewers renewers =
        saves ? renewingGenerationRuns(cookies, 15, 1)
              : renewing(m_standin->server()->port(), cookies, 5, m_standin->settings().connectionsPerUser,
                         "/sys/YVTivGetMyAlarm_GetShipPrtAlarm");
    YV_TRY_VERIFY(answeredBy(renewers) >= 5, YVTestWaitMs);
    // The administrator is in before the user asks, so that the lock follows his requests at once,
    // as his log-out does.
    QByteArray administrator;
    if (locked) {
        QVERIFY(m_standin->login("C001-admin", YVTestStandin::adminPassword()).ok());
        const QNetworkCookie session = YVTestStandin::sessionCookie();
        administrator = "Cookie: " + session.name() + '=' + session.value() + "\r\n";
    }
    const int asked = 10;
    std::vector<std::unique_ptr<Asker>> askers;
    for (int i = 0; i < asked; ++i) {
        const QByteArray request =
            saves ? formRequest("/sys/YVSysDictAdd_AddDict",
                                "TDto.dictId=ENDED" + QByteArray::number(i) + "&TDto.dictName=Ended",
                                cookies.at(15))
                  : formRequest("/prt/YVPrtInfoList_GetPrtInfoList", "stdNo=100000&queryType=1",
                                cookies.at(15));
        askers.push_back(std::make_unique<Asker>(i, m_standin->server()->port(), request, false));
        askers.back()->takeAll();
    }
    YV_TRY_VERIFY(std::all_of(askers.cbegin(), askers.cend(),
                              [](const auto &a) {
                                  return a->socket.state() == QAbstractSocket::ConnectedState &&
                                         a->socket.bytesToWrite() == 0;
                              }),
                  YVTestWaitMs);
    Asker end(asked, m_standin->server()->port(),
              locked ? formRequest("/auth/YVAuthUserList_Disabled", "loginName=C001-crowd15", administrator)
                     : formRequest("/auth/YVTIVlogout_Logout", QByteArray(), cookies.at(15)),
              false);
    end.takeAll();
    YV_TRY_VERIFY(!end.firstAnswer().isEmpty(), YVTestWaitMs);
    QCOMPARE(envelopeOf(end.firstAnswer()).value("rtn").toObject().value("status").toString(),
             QStringLiteral("success"));
    YV_TRY_VERIFY(std::all_of(askers.cbegin(), askers.cend(),
                              [](const auto &a) { return !a->firstAnswer().isEmpty(); }),
                  YVTestWaitMs);
    int refused = 0;
    for (int i = 0; i < asked; ++i) {
        const QJsonObject envelope = envelopeOf(askers.at(i)->firstAnswer());
        const bool answered =
            envelope.value("rtn").toObject().value("status").toString() == QLatin1String("success");
        if (saves) {
            const bool stored = !m_standin->server()
                                     ->record(QStringLiteral("cmn_dict"), QStringLiteral("ENDED%1").arg(i))
                                     .isEmpty();
            QCOMPARE(stored, answered);
        } else if (answered) {
            QVERIFY(envelope.contains("prtFindPrtListList"));
        }
        // A list under way when the session ended has sent rows before its refusal: refused at
        // its turn, a request sends none.
        if (!answered && !envelope.contains("prtFindPrtListList")) {
            QCOMPARE(envelope.value("rtn").toObject().value("errorCode").toString(),
                     QStringLiteral("tiv-auth-authSecurity-loginRequest-failed"));
            ++refused;
        }
    }
    qInfo("of ten %s waiting for their turns, %d were refused at their turn", saves ? "saves" : "reads",
          refused);
    QVERIFY(refused > 0);
}

// Six accounts, three renewing the work station's list (the pending orders, some thousands) and three
// "All New" generation runs, beside another user's saves, for 20 runs: the store's write-ahead log,
// begun again whenever it passes its limit (here 512 KiB; without that 30 runs grew it to some
// 19 MiB; the default limit of 16 MiB under ten minutes of such a load is in docs/measurements.md),
// stays within 16 MiB however long the runs take, and once nothing is asked it is emptied.
void TestStandinCrowd::mixedLoadKeepsTheLogSmall()
{
    m_standin->settings().walLimit = kMiB / 2;
    m_standin->addModuleDir(yvTestPath(YV_WOS_TEST_MODULES));
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    const YVStandinSettings &settings = m_standin->settings();
    QVERIFY(addWorkOrders(settings.storePath, 2000));
    const QList<QByteArray> cookies = crowdSessions(7);
    QCOMPARE(cookies.size(), 7);
    const QFileInfo log(settings.storePath + QStringLiteral("-wal"));
    qint64 largest = 0;
    int saves = 0;
    {
        Renewers runs = renewingGenerationRuns(cookies, 3, 2);
        Renewers lists = renewing(m_standin->server()->port(), cookies.mid(3), 3, 2, kWorkStationList);
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, &look,
                         [&] { largest = qMax(largest, QFileInfo(log.filePath()).size()); });
        look.start();
        m_standin->as("C001-crowd6");
        QElapsedTimer clock;
        clock.start();
        // Bounded for a hang only.
        while (answeredBy(runs) < 20 && clock.elapsed() < 10 * YVTestWaitMs) {
            saves += m_standin
                         ->post("sys", "YVSysDictAdd_AddDict", QString(),
                                {{"TDto.dictId", QStringLiteral("LOGCROWD%1").arg(saves)},
                                 {"TDto.dictName", "Crowd"}})
                         .ok();
        }
        qInfo(
            "%d generation runs, %d lists and %d saves answered in %lld ms: the log's file at most %lld KiB "
            "(limit %lld KiB)",
            answeredBy(runs), answeredBy(lists), saves, qint64(clock.elapsed()), largest / 1024,
            settings.walLimit / 1024);
        QVERIFY(answeredBy(runs) >= 20);
    }
    QVERIFY2(largest <= 16 * kMiB, qPrintable(QString::number(largest)));
    // The clients gone, what they asked for ends, and the log is given back.
    YV_TRY_COMPARE(QFileInfo(log.filePath()).size(), qint64(0), YVTestWaitMs);
}

QTEST_MAIN(TestStandinCrowd)
#include "tst_standin_crowd.moc"

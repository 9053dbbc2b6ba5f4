// Run by hand (not a test): what another user meets beside crowds, and what the stand-in holds
// under unread lists. The stand-in runs in this process (its memory is this process's).
//
//   bench_crowdturns [alarms|slow|both] [seconds=30]
//
// alarms: two ships of 15,000 part settings each, every one short; fifteen accounts ask for the
//   company's part alarm on sixteen places each and read nothing. Prints the resident size before,
//   each second for `seconds`, its peak, and each second for five seconds once they have gone.
// slow: fifteen accounts take the work station's list of 4,000 orders on sixteen places each at
//   16 KB/s; meanwhile another user's 40 reads (the currency list), 40 saves, 40 public lists and
//   10 log-ins of the officer, one after another. Prints each kind's worst, 99th percentile and
//   median time, and how many were answered.
#include "YVStandinServer.h"
#include "YVTestAccounts.h"
#include "YVTestFleetStock.h"
#include "YVTestMemory.h"
#include "YVTestStandin.h"
#include "YVTestStoreRows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const qint64 kMiB = 1024 * 1024;

// Server and clients share this thread's event loop, so waiting must keep handling events; a plain
// sleep would stop both. One slow handler can stretch the wait beyond `ms`.
void serveFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Checks `done` before the first pass and once more at the end, so a condition met in the last
// pass still counts. False means that the time ran out.
template<class F> bool serveUntil(F done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// `cookie` is the bare header value, without "Cookie: " before it. The request does not ask for
// the connection to be closed, and its body is empty.
QByteArray formRequest(const QByteArray &path, const QByteArray &cookie)
{
    return "POST " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 0\r\nCookie: " +
           cookie + "\r\n\r\n";
}

// A client on a raw connection of a local address of its own that asks once and reads only what
// it is told to; what the stand-in answers waits in the stand-in and the systems' buffers.
struct Asker
{
    // The lambda below keeps `this`, so an Asker must stay at one address; the callers hold each
    // in a unique_ptr, which a growing vector does not move.
    Asker(int index, quint16 port, const QByteArray &request)
    {
        socket.setReadBufferSize(4096);
        socket.bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + index % 9)));
        socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8192);
        // The request is captured by value: the callers pass a temporary that may be gone by the
        // time the connection stands.
        QObject::connect(&socket, &QTcpSocket::connected, &socket,
                         [this, request] { socket.write(request); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // Any first byte counts, a refusal's too. `taken` keeps this true after a reader has emptied
    // the buffer.
    bool answered() const { return socket.bytesAvailable() > 0 || taken > 0; }
    QTcpSocket socket;
    qint64 taken = 0;
};

// Takes a copy, so sorting leaves the caller's list in order. With 40 values, 50 picks index 20,
// 99 picks index 39, and 100 would pick 40 but is capped to 39; so for 40 values or fewer the 99th
// percentile is the worst.
qint64 percentile(QList<qint64> values, int percent)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, values.size() * percent / 100));
}

void report(const char *what, const QList<qint64> &times, int answered, int asked)
{
    std::printf("  %-12s %d of %d answered; worst %5lld ms, 99th percentile %5lld ms, median %5lld ms\n",
                what, answered, asked, percentile(times, 100), percentile(times, 99), percentile(times, 50));
}

// Returns 1 only when the set-up fails; the sizes are printed for a reader to judge and no limit
// is applied.
int unreadAlarms(int seconds)
{
    YVTestStandin standin;
    QString error;
    const QString store = standin.settings().storePath;
    // The order matters: each step runs only if the one before succeeded, and the UPDATE, having
    // no WHERE, reaches just the rows already written. The DELETE then leaves S001 and S002
    // without settings.
    if (!standin.start(&error) || !yvTestWriteFleet(store, 2) ||
        !yvTestWriteFleetStock(store, yvTestPartStock(), 30000, 2) ||
        !yvTestInsertRows(store, QStringLiteral("UPDATE prt_ship_part_config SET prtMinNum = '100000'"), 1,
                          [](int) { return QVariantList(); }) ||
        !yvTestInsertRows(store,
                          QStringLiteral("DELETE FROM prt_ship_part_config WHERE shipNo IN ('S001', 'S002')"),
                          1, [](int) { return QVariantList(); })) {
        std::fprintf(stderr, "no stand-in: %s\n", qPrintable(error));
        return 1;
    }
    const QList<QByteArray> cookies = yvTestLoggedInAccounts(standin, QStringLiteral("bench"), 15);
    const qint64 before = yvTestStatusBytes(0, "VmRSS");
    // Comes after the fleet is written and the accounts are logged in, so that the peak printed
    // below leaves out what the set-up took.
    yvTestResetPeakResident();
    std::printf(
        "unread company part alarms (30,750 rows each), 15 accounts x 16 places\n  before: %lld MiB\n",
        before / kMiB);
    {
        // The askers live in this inner block: its end closes their connections, and the seconds
        // printed after it show what remains.
        std::vector<std::unique_ptr<Asker>> askers;
        for (const QByteArray &cookie : cookies) {
            for (int i = 0; i < standin.settings().connectionsPerUser; ++i)
                askers.push_back(
                    std::make_unique<Asker>(int(askers.size()), standin.server()->port(),
                                            formRequest("/sys/YVTivGetMyAlarm_GetShipPrtAlarm", cookie)));
        }
        for (int s = 1; s <= seconds; ++s) {
            serveFor(1000);
            const int begun = int(
                std::count_if(askers.cbegin(), askers.cend(), [](const auto &a) { return a->answered(); }));
            std::printf("  %2d s: %lld MiB, %d of %lld answers begun\n", s,
                        yvTestStatusBytes(0, "VmRSS") / kMiB, begun, qint64(askers.size()));
        }
        std::printf("  peak: %lld MiB (%lld MiB above before)\n", yvTestPeakResident() / kMiB,
                    (yvTestPeakResident() - before) / kMiB);
    }
    for (int s = 1; s <= 5; ++s) {
        serveFor(1000);
        std::printf("  %d s after they went: %lld MiB\n", s, yvTestStatusBytes(0, "VmRSS") / kMiB);
    }
    return 0;
}

int slowReaders()
{
    YVTestStandin standin;
    QString error;
    const QString store = standin.settings().storePath;
    const bool orders =
        standin.start(&error) &&
        yvTestInsertRows(store,
                         QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woName, shipNo, compNo, "
                                        "jobNo, pmsCd, jobClassCd, jobTypeCd, shipDutiesNo, woDept, "
                                        "companyNo, woStatusCd, woSrcCd, woIsarchive, woPlanDate, woContent, "
                                        "wihNo) VALUES (?, ?, ?, 'S001', '100001', '100001', 'PMS001', 'B', "
                                        "'100001', '100003', 'D101', 'C001', '100001', '1', '0', ?, 'Work as "
                                        "the job describes.', 'WIHBENCH')"),
                         4000, [](int i) {
                             // The four values follow the order of the question marks: woNo, woCd,
                             // woName, woPlanDate. Whole division puts eight orders on a day: 0 to
                             // 7 on 1 January 2027, 8 to 15 on 2 January.
                             return QVariantList{
                                 QStringLiteral("WOBENCH%1").arg(i), QStringLiteral("B-%1").arg(i),
                                 QStringLiteral("Daily round of the main engine room, number %1").arg(i),
                                 QDate(2027, 1, 1).addDays(i / 8).toString(Qt::ISODate)};
                         });
    if (!orders) {
        std::fprintf(stderr, "no stand-in: %s\n", qPrintable(error));
        return 1;
    }
    // Fifteen accounts form the crowd; the sixteenth holds none of its connections and is the one
    // timed below.
    const QList<QByteArray> cookies = yvTestLoggedInAccounts(standin, QStringLiteral("bench"), 16);
    std::vector<std::unique_ptr<Asker>> askers;
    for (int user = 0; user < 15; ++user) {
        for (int i = 0; i < standin.settings().connectionsPerUser; ++i)
            askers.push_back(
                std::make_unique<Asker>(int(askers.size()), standin.server()->port(),
                                        formRequest("/sys/YVTivGetMyWos_GetWos", cookies.at(user))));
    }
    // Declared after `askers`, so it is destroyed first and cannot fire on a list that is gone.
    QTimer sip;
    sip.setInterval(100);
    // 1,638 bytes ten times a second make 16,380 bytes a second for each connection. A read
    // returns less when less has arrived.
    QObject::connect(&sip, &QTimer::timeout, &sip, [&askers] {
        for (const auto &a : askers)
            a->taken += a->socket.read(1638).size();
    });
    sip.start();
    // Timing starts once each list has begun to arrive, or after two minutes with those that have.
    serveUntil(
        [&] {
            return std::all_of(askers.cbegin(), askers.cend(), [](const auto &a) { return a->taken > 0; });
        },
        120000);
    serveFor(2000);
    std::printf("beside 15 accounts x 16 places taking the work station's list of 4,000 orders at 16 KB/s\n");
    standin.as(QStringLiteral("C001-bench15"));
    QNetworkAccessManager anonymous;
    QList<qint64> reads, saves, publics, logins;
    int readsOk = 0, savesOk = 0, publicsOk = 0, loginsOk = 0;
    for (int i = 0; i < 40; ++i) {
        // One clock serves the whole round: each restart() returns the time of the step just done
        // and starts the next. Failed requests are timed too, so read the times beside the
        // answered counts.
        QElapsedTimer clock;
        clock.start();
        readsOk += standin.post("sys", "YVSysCmnCurrencyList_GetCurrencyList", "cmnCurrencyList").ok();
        reads << clock.restart();
        // A new dictId each round keeps a save from meeting an entry saved in an earlier one.
        savesOk += standin
                       .post("sys", "YVSysDictAdd_AddDict", QString(),
                             {{"TDto.dictId", QStringLiteral("BENCH%1").arg(i)}, {"TDto.dictName", "Bench"}})
                       .ok();
        saves << clock.restart();
        QNetworkRequest request(
            QUrl(standin.server()->baseUrl() + QStringLiteral("/sys/YVUpdate_ChangeLogList")));
        request.setRawHeader("X-Yorvan-Client", "1");
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // A manager of its own sends this without the logged-in user's session. The reply is
        // deleted at the end of the round, outside its own signals.
        std::unique_ptr<QNetworkReply> reply(anonymous.post(request, QByteArray()));
        serveUntil([&reply] { return reply->isFinished(); }, 120000);
        // A reply that did not finish in time has no status, which reads as 0 and is not counted
        // as answered.
        publicsOk += reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        publics << clock.restart();
        // Rounds 0, 4 and so on to 36 make the ten log-ins that the report below states.
        if (i % 4 == 0) {
            loginsOk += standin.login(QStringLiteral("C001-officer"), YVTestStandin::officerPassword()).ok();
            logins << clock.restart();
            // The log-in was the officer's, so the account is set back before the next round's
            // read and save; no clock counts this step.
            standin.as(QStringLiteral("C001-bench15"));
        }
    }
    report("reads", reads, readsOk, 40);
    report("saves", saves, savesOk, 40);
    report("public list", publics, publicsOk, 40);
    report("log-ins", logins, loginsOk, 10);
    return 0;
}

} // namespace

// The exit status is the number of runs whose set-up failed. A first argument that is none of the
// three words runs nothing and returns 0; seconds that are not a number become 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray what = argc > 1 ? QByteArray(argv[1]) : QByteArray("both");
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 30;
    int failed = 0;
    // In "both" the alarms go first, so their starting size holds nothing left over from the slow
    // readers.
    if (what == "alarms" || what == "both")
        failed += unreadAlarms(seconds);
    if (what == "slow" || what == "both")
        failed += slowReaders();
    return failed;
}

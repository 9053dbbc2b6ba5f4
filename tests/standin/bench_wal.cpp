// Run by hand (not a test): the store's write-ahead log under a mixed load.
//
//   bench_wal [seconds] [accounts] [orders]
//
// Gives the test ship S009 eight daily jobs and the first ship that many pending work orders
// (20,000 by default), then, for that many seconds (600), that many accounts (6) each ask in turn
// for the work station's list of pending orders and for an "All New" generation run of S009 over
// 2027 (some 2,900 orders removed and made again), while another user saves dictionary entries one
// after another and, after every tenth save, the officer logs in. Prints the log's file each minute
// and its largest, the saves' and the log-ins' median, 99th percentile and worst times; then how long
// the idle server takes to empty the log, and its size after a restart.
#include "YVTestAccounts.h"
#include "YVTestPath.h"
#include "YVTestStandin.h"
#include "YVTestStoreRows.h"
#include "YVTestWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const qint64 kMiB = 1024 * 1024;

// "median 11 ms, 99th percentile 40 ms, worst 52 ms" of the times.
QByteArray spread(QList<qint64> times)
{
    if (times.isEmpty())
        return "none";
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return times.at(qMin(times.size() - 1, qsizetype(share * double(times.size()))));
    };
    return QStringLiteral("median %1 ms, 99th percentile %2 ms, worst %3 ms")
        .arg(at(0.5))
        .arg(at(0.99))
        .arg(times.last())
        .toUtf8();
}

// An account asking for the list and the run in turn, each as soon as the last is answered.
struct Account
{
    QByteArray cookie;
    std::unique_ptr<QNetworkAccessManager> manager;
    int lists = 0;
    int runs = 0;
};

QNetworkRequest form(const QString &url, const QByteArray &cookie)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("X-Yorvan-Client", "1");
    request.setRawHeader("Cookie", cookie);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    return request;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Only warnings and worse: the data engine and the stand-in tell of every request.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 600;
    const int accounts = argc > 2 ? QByteArray(argv[2]).toInt() : 6;
    const int orders = argc > 3 ? QByteArray(argv[3]).toInt() : 20000;

    YVTestStandin standin;
    standin.addModuleDir(yvTestPath(YV_WOS_TEST_MODULES));
    QString error;
    if (!standin.start(&error)) {
        std::fprintf(stderr, "no stand-in: %s\n", qPrintable(error));
        return 1;
    }
    const QString store = standin.settings().storePath;
    const bool written =
        yvTestInsertRows(
            store,
            QStringLiteral("INSERT INTO equ_job (jobNo, compNo, shipNo, jobCd, jobName, jobClassCd, "
                           "jobTypeCd, shipDutiesNo, jobDept, jobDesc, jobStartDate, jobCycle, "
                           "jobCycleUnit) VALUES (?, ?, 'S009', ?, 'Daily round', 'A', '100001', "
                           "'100003', 'D901', 'Look', '2027-01-01', '1', '100008')"),
            8,
            [](int i) {
                return QVariantList{QStringLiteral("JWAL%1").arg(i), QStringLiteral("TC1"),
                                    QStringLiteral("WAL%1").arg(i)};
            }) &&
        yvTestInsertRows(
            store,
            QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woName, shipNo, jobNo, companyNo, "
                           "woStatusCd, woSrcCd, woIsarchive, woPlanDate, wihNo) VALUES (?, ?, "
                           "'Daily round of the main engine room', 'S001', '100001', 'C001', '100001', "
                           "'1', '0', ?, 'WIHWAL')"),
            orders, [](int i) {
                return QVariantList{QStringLiteral("WOWAL%1").arg(i), QStringLiteral("WAL-%1").arg(i),
                                    QDate(2027, 1, 1).addDays(i / 8).toString(Qt::ISODate)};
            });
    const QList<QByteArray> cookies =
        written ? yvTestLoggedInAccounts(standin, QStringLiteral("wal"), accounts) : QList<QByteArray>();
    if (cookies.size() != accounts) {
        std::fprintf(stderr, "no rows or no accounts\n");
        return 1;
    }
    std::vector<Account> crowd(accounts);
    for (int i = 0; i < accounts; ++i) {
        crowd[i].cookie = cookies.at(i);
        crowd[i].manager = std::make_unique<QNetworkAccessManager>();
    }
    if (!standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok()) {
        std::fprintf(stderr, "no log-in\n");
        return 1;
    }
    const QByteArray run = "shipNo=S009&startDate=2027-01-01&endDate=2027-12-31&isRegular=0&isResetAll=1&"
                           "isClearHistory=0&typeRule1=1&typeRule2=1";
    bool going = true;
    std::function<void(Account &, bool)> ask = [&](Account &a, bool list) {
        QNetworkReply *reply =
            list ? a.manager->post(form(standin.url("sys", "YVTivGetMyWos_GetWos"), a.cookie), QByteArray())
                 : a.manager->post(form(standin.url("wos", "YVWosInitWidget_SaveInitWos"), a.cookie), run);
        QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply, list] {
            reply->readAll();
            reply->deleteLater();
            ++(list ? a.lists : a.runs);
            if (going)
                ask(a, !list);
        });
    };
    for (int i = 0; i < accounts; ++i)
        ask(crowd[i], i % 2 == 0);

    const QFileInfo log(store + QStringLiteral("-wal"));
    qint64 largest = 0;
    QTimer look;
    look.setInterval(100);
    QObject::connect(&look, &QTimer::timeout, &look,
                     [&] { largest = qMax(largest, QFileInfo(log.filePath()).size()); });
    look.start();
    std::printf("%d accounts alternating the work station's list (%d orders and the runs') and All New runs, "
                "for %d s:\n",
                accounts, orders, seconds);
    QList<qint64> saves;
    QList<qint64> logins;
    int failedLogins = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 minute = 60000;
    while (clock.elapsed() < seconds * 1000LL) {
        QElapsedTimer save;
        save.start();
        const YVTestAnswer a = standin.post("sys", "YVSysDictAdd_AddDict", QString(),
                                            {{"TDto.dictId", QStringLiteral("WAL%1").arg(saves.size())},
                                             {"TDto.dictName", QStringLiteral("Bench")}});
        saves << (a.ok() ? save.elapsed() : -1);
        if (saves.size() % 10 == 0) {
            QElapsedTimer login;
            login.start();
            const bool in =
                standin.login(QStringLiteral("C001-officer"), YVTestStandin::officerPassword()).ok();
            if (in)
                logins << login.elapsed();
            else
                ++failedLogins;
            standin.as(QStringLiteral("C001-admin"));
        }
        if (clock.elapsed() >= minute) {
            int lists = 0;
            int runs = 0;
            for (const Account &account : crowd) {
                lists += account.lists;
                runs += account.runs;
            }
            std::printf("  %3lld s: log %6.1f MiB (largest %6.1f MiB), %d lists, %d runs, %lld saves, %lld "
                        "log-ins\n",
                        minute / 1000, QFileInfo(log.filePath()).size() / double(kMiB),
                        largest / double(kMiB), lists, runs, qint64(saves.size()), qint64(logins.size()));
            std::fflush(stdout);
            minute += 60000;
        }
    }
    going = false;
    const int failed = int(saves.count(-1));
    saves.removeAll(-1);
    int lists = 0;
    int runs = 0;
    for (const Account &account : crowd) {
        lists += account.lists;
        runs += account.runs;
    }
    std::printf("%d lists and %d runs answered; log's file at most %.1f MiB\n", lists, runs,
                largest / double(kMiB));
    std::printf("%lld saves (%d failed): %s; over 2 s: %lld\n", qint64(saves.size()), failed,
                spread(saves).constData(),
                qint64(std::count_if(saves.cbegin(), saves.cend(), [](qint64 t) { return t > 2000; })));
    std::printf("%lld log-ins (%d failed): %s; over 2 s: %lld\n", qint64(logins.size()), failedLogins,
                spread(logins).constData(),
                qint64(std::count_if(logins.cbegin(), logins.cend(), [](qint64 t) { return t > 2000; })));
    // The load's last answers come; then nothing is asked.
    clock.restart();
    yvTestWaitFor([&] { return QFileInfo(log.filePath()).size() == 0; }, 120000);
    std::printf("idle: the log's file %.1f MiB %lld ms after the load stopped\n",
                QFileInfo(log.filePath()).size() / double(kMiB), qint64(clock.elapsed()));
    standin.stop();
    if (!standin.start(&error)) {
        std::fprintf(stderr, "no restart: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("after a restart: the log's file %.1f MiB\n",
                QFileInfo(log.filePath()).size() / double(kMiB));
    return 0;
}

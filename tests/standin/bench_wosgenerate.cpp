// Run by hand (not a test): how long a generation of work orders holds the stand-in's thread.
//
//   bench_wosgenerate [jobs] [days] [description KB]
//
// Gives the test ship S009 that many daily jobs (8 by default) with descriptions of that many KB
// (a word by default), then generates their work orders over that many days from 2027-01-01 (3650
// by default): a common run, then an "All New" run over the same period (every order of the first
// removed and made again), then one that clears the history too. Prints each run's time to its
// answer, the processor time of the stand-in's thread, the orders in the answer and its size, and
// the time to its answer of a log-in sent on another connection as the run went out (and whether it
// was answered before the run).
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestStoreRows.h"
#include "YVTestThreadTime.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

#include <cstdio>

namespace {

// Daily jobs of ship S009 written straight into the store, like the test module's own.
bool addJobs(const QString &storePath, int jobs, const QString &description)
{
    return yvTestInsertRows(storePath,
                            QStringLiteral("INSERT INTO equ_job (jobNo, compNo, shipNo, jobCd, jobName, jobClassCd, "
                                           "jobTypeCd, shipDutiesNo, jobDept, jobDesc, jobStartDate, jobCycle, "
                                           "jobCycleUnit) VALUES (?, 'TC1', 'S009', ?, 'Daily round', 'A', '100001', "
                                           "'100003', 'D901', ?, '2027-01-01', '1', '100008')"),
                            jobs, [&description](int i) {
                                return QVariantList{QStringLiteral("JBENCH%1").arg(i),
                                                    QStringLiteral("DAILY%1").arg(i), description};
                            });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int jobs = argc > 1 ? QByteArray(argv[1]).toInt() : 8;
    const int days = argc > 2 ? QByteArray(argv[2]).toInt() : 3650;
    const int descriptionKb = argc > 3 ? QByteArray(argv[3]).toInt() : 0;
    const QString description =
        descriptionKb > 0 ? QString(descriptionKb * 1024, QLatin1Char('x')) : QStringLiteral("Look");

    YVTestStandin standin;
    standin.addModuleDir(yvTestPath(YV_WOS_TEST_MODULES));
    standin.setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(12, 0)); });
    QString error;
    if (!standin.start(&error) || !addJobs(standin.settings().storePath, jobs, description)) {
        std::fprintf(stderr, "no stand-in: %s\n", qPrintable(error));
        return 1;
    }
    if (!standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok()) {
        std::fprintf(stderr, "no log-in\n");
        return 1;
    }
    const QNetworkCookie cookie = YVTestStandin::sessionCookie();
    QNetworkAccessManager manager;
    QNetworkAccessManager logins;
    auto generate = [&](const char *name, const char *resetAll, const char *clearHistory) {
        QNetworkRequest request(
            QUrl(standin.url(QStringLiteral("wos"), QStringLiteral("YVWosInitWidget_SaveInitWos"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setRawHeader("X-Yorvan-Client", "1");
        request.setRawHeader("Cookie", cookie.name() + '=' + cookie.value());
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("shipNo"), QStringLiteral("S009"));
        form.addQueryItem(QStringLiteral("startDate"), QStringLiteral("2027-01-01"));
        form.addQueryItem(QStringLiteral("endDate"),
                          QDate(2027, 1, 1).addDays(days - 1).toString(Qt::ISODate));
        form.addQueryItem(QStringLiteral("isRegular"), QLatin1String(*resetAll == '1' ? "0" : "1"));
        form.addQueryItem(QStringLiteral("isResetAll"), QLatin1String(resetAll));
        form.addQueryItem(QStringLiteral("isClearHistory"), QLatin1String(clearHistory));
        form.addQueryItem(QStringLiteral("typeRule1"), QStringLiteral("1"));
        form.addQueryItem(QStringLiteral("typeRule2"), QStringLiteral("1"));
        QElapsedTimer clock;
        clock.start();
        const qint64 cpu = yvTestThreadMs();
        QNetworkReply *reply = manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        // A log-in on another connection, sent once the run has gone out.
        QNetworkReply *login = nullptr;
        qint64 loginSent = -1, loginMs = -1;
        bool loginFirst = false;
        QObject::connect(reply, &QNetworkReply::requestSent, reply, [&] {
            QNetworkRequest asked(QUrl(standin.url(QStringLiteral("auth"), QStringLiteral("YVTIVlogin_Login"))));
            asked.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            asked.setRawHeader("X-Yorvan-Client", "1");
            QUrlQuery user;
            user.addQueryItem(QStringLiteral("j_username"), QStringLiteral("C001-officer"));
            user.addQueryItem(QStringLiteral("j_password"), YVTestStandin::officerPassword());
            loginSent = clock.elapsed();
            login = logins.post(asked, user.toString(QUrl::FullyEncoded).toUtf8());
            QObject::connect(login, &QNetworkReply::finished, login, [&] {
                loginMs = clock.elapsed() - loginSent;
                loginFirst = !reply->isFinished();
            });
        });
        if (!QTest::qWaitFor([&] { return reply->isFinished() && login && login->isFinished(); }, 10 * 60 * 1000))
            std::printf("no answer in ten minutes\n");
        const qint64 ms = clock.elapsed();
        const qint64 cpuMs = yvTestThreadMs() - cpu;
        const QByteArray body = reply->readAll();
        const int orders = int(body.count("\"woNo\""));
        std::printf("%-8s %6lld ms (processor %6lld ms)  %5d orders in the answer, %7lld bytes  %s\n", name,
                    ms, cpuMs, orders, qint64(body.size()),
                    body.contains("\"success\"") ? "success" : body.left(300).constData());
        std::printf("         a log-in sent with it: %lld ms, %s the run\n", loginMs,
                    loginFirst ? "answered before" : "answered after");
        reply->deleteLater();
        if (login)
            login->deleteLater();
    };
    std::printf("%d daily jobs over %d days, descriptions of %d KB\n", jobs, days, descriptionKb);
    generate("common", "0", "0");
    generate("all new", "1", "0");
    generate("clear", "1", "1");
    return 0;
}

// Run by hand (not a test): how long a page of a long list and a long list asked whole take, and
// what the stand-in holds meanwhile.
//
//   bench_lists [parts] [orders] [runs]
//
// Writes a generated fleet of ten ships (tests/common/YVTestFleetStock.h) with that many spare parts
// (100,000), and that many pending work orders of the demo ship S001 (50,000), into the in-process
// stand-in's store, then asks each `runs` times (3): Part Information's first and its 2,000th page of ten
// under the part tree's root and under three of its nodes (with the nodes below them), every part
// under the root whole (its "All Display"), the work station's list of the company's pending orders whole and
// Wos. Management's "All" of the ship whole. Prints for each the fastest and the median time to the whole
// answer, the rows answered and counted, and the process's peak resident size while it ran, and how far that
// rose above its size before the request (the benchmark's client reads each answer as it comes and keeps none
// of it, so the rise is the stand-in's).
#include "YVStandinServer.h"
#include "YVTestFleetStock.h"
#include "YVTestMemory.h"
#include "YVTestStandin.h"
#include "YVTestStoreRows.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace {

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

bool writeWorkOrders(const QString &store, int count)
{
    return yvTestInsertRows(
        store,
        QStringLiteral(
            "INSERT INTO wos_work_order (woNo, woCd, woName, shipNo, compNo, jobNo, pmsCd, jobClassCd, "
            "jobTypeCd, shipDutiesNo, woDept, companyNo, woStatusCd, woSrcCd, woIsarchive, woPlanDate, "
            "woContent, wihNo) VALUES (?, ?, ?, 'S001', '100001', '100001', 'PMS001', 'B', '100001', "
            "'100003', 'D101', 'C001', '100001', '1', '0', ?, 'Work as the job describes.', "
            "'WIHBENCH')"),
        count, [](int i) {
            return QVariantList{QStringLiteral("WOBENCH%1").arg(i), QStringLiteral("BENCH-%1").arg(i),
                                QStringLiteral("Daily round of the main engine room, number %1").arg(i),
                                QDate(2027, 1, 1).addDays(i / 8).toString(Qt::ISODate)};
        });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int parts = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int orders = argc > 2 ? QByteArray(argv[2]).toInt() : 50000;
    const int runs = argc > 3 ? QByteArray(argv[3]).toInt() : 3;
    const int ships = 10;

    YVTestStandin standin;
    QString error;
    QElapsedTimer writing;
    writing.start();
    const QString store = standin.start(&error) ? standin.settings().storePath : QString();
    if (store.isEmpty() || !yvTestWriteFleet(store, ships) ||
        !yvTestWriteFleetStock(store, yvTestPartStock(), parts, ships) || !writeWorkOrders(store, orders)) {
        std::fprintf(stderr, "no stand-in: %s\n", qPrintable(error));
        return 1;
    }
    if (!standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok()) {
        std::fprintf(stderr, "no log-in\n");
        return 1;
    }
    std::printf("%d parts over %d ships, %d pending orders of S001 besides the demo's (written in %lld ms)\n",
                parts, ships, orders, qint64(writing.elapsed()));
    const QNetworkCookie cookie = YVTestStandin::sessionCookie();
    QNetworkAccessManager manager;
    // `rowKey`: a key each row holds once, counted as the answer comes.
    auto time = [&](const QString &name, const QString &group, const QString &service,
                    const QByteArray &rowKey, const QList<QPair<QString, QString>> &params) {
        QList<qint64> wall, grown, peak;
        QString counted;
        for (int run = 0; run < runs; ++run) {
            QNetworkRequest request(QUrl(standin.url(group, service)));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            request.setRawHeader("X-Yorvan-Client", "1");
            request.setRawHeader("Cookie", cookie.name() + '=' + cookie.value());
            QUrlQuery form;
            form.setQueryItems(params);
            const qint64 before = yvTestStatusBytes(0, "VmRSS");
            yvTestResetPeakResident();
            QElapsedTimer clock;
            clock.start();
            QNetworkReply *reply = manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
            qint64 rows = 0;
            QByteArray tail; // the end of what was read: a key cut between two reads is counted once
            QByteArray head; // the answer's first bytes and its last: its envelope, before or after the rows
            QByteArray end;
            const auto take = [&] {
                const QByteArray bytes = reply->readAll();
                const QByteArray seen = tail + bytes;
                rows += seen.count(rowKey) - tail.count(rowKey);
                tail = seen.right(rowKey.size() - 1);
                if (head.size() < 4096)
                    head += bytes.left(4096 - head.size());
                end = (end + bytes).right(4096);
            };
            QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
            // Waited for without polling, which would add its pauses to the time.
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(10 * 60 * 1000, &loop, &QEventLoop::quit);
            loop.exec();
            take();
            wall << clock.elapsed();
            peak << yvTestPeakResident();
            grown << peak.last() - before;
            const QByteArray envelope = head + end;
            const bool ok = envelope.contains("\"status\":\"success\"");
            const qsizetype at = envelope.indexOf("\"totalCnt\":");
            QString total;
            for (qsizetype i = at + 11;
                 at >= 0 && i < envelope.size() && QByteArray("\"0123456789").contains(envelope.at(i)); ++i) {
                if (envelope.at(i) != '"')
                    total += QLatin1Char(envelope.at(i));
            }
            counted = QStringLiteral("%1 rows answered of %2, %3")
                          .arg(rows)
                          .arg(total, reply->isFinished()
                                          ? (ok ? QStringLiteral("success") : QStringLiteral("failed"))
                                          : QStringLiteral("no answer in ten minutes"));
            reply->deleteLater();
        }
        std::printf("%-36s fastest %5lld ms, median %5lld ms, peak %4lld MiB (+%lld)  %s\n", qPrintable(name),
                    *std::min_element(wall.begin(), wall.end()), median(wall),
                    *std::max_element(peak.begin(), peak.end()) / (1024 * 1024),
                    *std::max_element(grown.begin(), grown.end()) / (1024 * 1024), qPrintable(counted));
    };
    for (const char *node : {"100000", "100001", "100021", "100031"}) {
        for (const char *page : {"1", "2000"}) {
            time(QStringLiteral("parts under %1, page %2 of ten")
                     .arg(QLatin1String(node), QLatin1String(page)),
                 QStringLiteral("prt"), QStringLiteral("YVPrtInfoList_GetPrtInfoList"), "\"prtNo\":",
                 {{QStringLiteral("stdNo"), QLatin1String(node)},
                  {QStringLiteral("queryType"), QStringLiteral("1")},
                  {QStringLiteral("curPage"), QLatin1String(page)},
                  {QStringLiteral("pageSize"), QStringLiteral("10")}});
        }
    }
    time(QStringLiteral("parts under 100000, whole (All Display)"), QStringLiteral("prt"),
         QStringLiteral("YVPrtInfoList_GetPrtInfoList"), "\"prtNo\":",
         {{QStringLiteral("stdNo"), QStringLiteral("100000")},
          {QStringLiteral("queryType"), QStringLiteral("1")}});
    time(QStringLiteral("work station's orders, whole"), QStringLiteral("sys"),
         QStringLiteral("YVTivGetMyWos_GetWos"), "\"woNo\":", {});
    time(QStringLiteral("Wos. Management's \"All\", whole"), QStringLiteral("wos"),
         QStringLiteral("YVWosInfoList_GetInfoList"), "\"woNo\":",
         {{QStringLiteral("shipNo"), QStringLiteral("S001")},
          {QStringLiteral("optType"), QStringLiteral("1")},
          {QStringLiteral("queryType"), QStringLiteral("0")},
          {QStringLiteral("woPlanDateAod"), QStringLiteral("ASC")}});
    return 0;
}

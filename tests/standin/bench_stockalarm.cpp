// Run by hand (not a test): how long the ships' own stock lists take over a large fleet.
//
//   bench_stockalarm [parts] [ships] [runs]
//
// Writes a generated fleet (tests/common/YVTestFleetStock.h) of that many ships (10 by default)
// besides the demo's two, with that many spare parts (20,000), their stock and the ships' settings,
// then asks each `runs` times (5): the work station's part alarm of the company (every ship, whole),
// a ship's stock (its first page of ten, the part tree's root chosen) and a ship's alarm (its first
// page of ten). Prints for each the fastest and the median time to its answer, the median processor
// time of the stand-in's thread, and the rows it answered and counted.
#include "YVStandinServer.h"
#include "YVTestFleetStock.h"
#include "YVTestStandin.h"
#include "YVTestThreadTime.h"

#include <QCoreApplication>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int parts = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int ships = argc > 2 ? QByteArray(argv[2]).toInt() : 10;
    const int runs = argc > 3 ? QByteArray(argv[3]).toInt() : 5;

    YVTestStandin standin;
    QString error;
    QElapsedTimer writing;
    writing.start();
    if (!standin.start(&error) || !yvTestWriteFleet(standin.settings().storePath, ships) ||
        !yvTestWriteFleetStock(standin.settings().storePath, yvTestPartStock(), parts, ships)) {
        std::fprintf(stderr, "no stand-in: %s\n", qPrintable(error));
        return 1;
    }
    if (!standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok()) {
        std::fprintf(stderr, "no log-in\n");
        return 1;
    }
    std::printf("%d parts over %d ships besides the demo's (written in %lld ms)\n", parts, ships,
                qint64(writing.elapsed()));
    const QNetworkCookie cookie = YVTestStandin::sessionCookie();
    QNetworkAccessManager manager;
    auto time = [&](const char *name, const QString &group, const QString &service, const QString &listKey,
                    const QList<QPair<QString, QString>> &params) {
        QList<qint64> wall, cpu;
        QString counted;
        for (int run = 0; run < runs; ++run) {
            QNetworkRequest request(QUrl(standin.url(group, service)));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            request.setRawHeader("X-Yorvan-Client", "1");
            request.setRawHeader("Cookie", cookie.name() + '=' + cookie.value());
            QUrlQuery form;
            form.setQueryItems(params);
            QElapsedTimer clock;
            clock.start();
            const qint64 processor = yvTestThreadMs();
            QNetworkReply *reply = manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
            // Waited for without polling, which would add its pauses to the time.
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(10 * 60 * 1000, &loop, &QEventLoop::quit);
            loop.exec();
            if (!reply->isFinished())
                std::printf("no answer in ten minutes\n");
            wall << clock.elapsed();
            cpu << yvTestThreadMs() - processor;
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            const QJsonObject page = answer.value(QStringLiteral("page")).toObject();
            counted = QStringLiteral("%1 rows answered of %2, %3")
                          .arg(answer.value(listKey).toArray().size())
                          .arg(page.value(QStringLiteral("totalCnt")).toVariant().toString(),
                               answer.value(QStringLiteral("rtn"))
                                   .toObject()
                                   .value(QStringLiteral("status"))
                                   .toString());
            reply->deleteLater();
        }
        std::printf("%-14s fastest %6lld ms, median %6lld ms (processor %6lld ms)  %s\n", name,
                    *std::min_element(wall.begin(), wall.end()), median(wall), median(cpu),
                    qPrintable(counted));
    };
    const QString ship = yvTestFleetShip(0);
    time("company alarm", QStringLiteral("sys"), QStringLiteral("YVTivGetMyAlarm_GetShipPrtAlarm"),
         QStringLiteral("prtShipPartAlarmList"), {});
    time("ship stock", QStringLiteral("prt"), QStringLiteral("YVPrtShipPartList_GetList"),
         QStringLiteral("prtFindPrtListByShipList"),
         {{QStringLiteral("shipNo"), ship},
          {QStringLiteral("stdNo"), QStringLiteral("100000")},
          {QStringLiteral("curPage"), QStringLiteral("1")},
          {QStringLiteral("pageSize"), QStringLiteral("10")}});
    time("ship alarm", QStringLiteral("prt"), QStringLiteral("YVPrtStockAlarmList_GetAlarmList"),
         QStringLiteral("prtShipPartAlarmList"),
         {{QStringLiteral("shipNo"), ship},
          {QStringLiteral("curPage"), QStringLiteral("1")},
          {QStringLiteral("pageSize"), QStringLiteral("10")}});
    return 0;
}

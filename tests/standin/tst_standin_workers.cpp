// The stand-in's event thread only reads requests and writes answers: every route of the module
// files, sent once as the administrator (a form post, a page's GET, an upload), a download, the
// front page and a log-in and log-out run their work on the workers, the store refusing and counting
// any call from the event thread. (Every other test stops at such a call; this one counts them, to
// name the routes.)
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStandinWorkers : public QObject
{
    Q_OBJECT

private slots:
    void everyRouteRunsOnTheWorkers();
};

void TestStandinWorkers::everyRouteRunsOnTheWorkers()
{
    qunsetenv("YV_STANDIN_ASSERT_THREADS");
    QTemporaryDir root;
    qputenv("YV_INSTALL_ROOT", root.path().toLocal8Bit());
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    QVERIFY(standin.login("C001-admin", YVTestStandin::adminPassword()).ok());
    const QString file = root.filePath(QStringLiteral("note.txt"));
    {
        QFile note(file);
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("a small file\n");
    }
    QStringList offenders;
    int sent = 0;
    const auto sentBy = [&](const QString &what, const std::function<void()> &send) {
        const int before = YVStandinServer::refusedStoreCalls();
        send();
        ++sent;
        if (YVStandinServer::refusedStoreCalls() != before)
            offenders << what;
    };
    const QList<QVariantMap> routes = standin->routes();
    for (const QVariantMap &route : routes) {
        const QString group = route.value("group").toString();
        const QString service = route.value("service").toString();
        const QString kind = route.value("kind").toString();
        // The log-out ends the session the others need; it goes last.
        if (route.value("operation") == QLatin1String("auth.logout"))
            continue;
        // Whether the answer said the session is gone (a route before ended it: a password
        // change, a user's own lock); the route is then sent again once logged in anew.
        const auto sendRoute = [&] {
            if (kind == QLatin1String("page")) {
                QByteArray body;
                return standin.get(QStringLiteral("/%1/%2").arg(group, service), &body) == 401;
            }
            const YVTestAnswer a =
                kind == QLatin1String("upload") || route.value("upload").toBool()
                    ? standin.upload(group, service, route.value("listKey").toString(), file)
                    : standin.post(group, service, route.value("listKey").toString());
            return a.errorCode.startsWith(QLatin1String("tiv-auth-authSecurity"));
        };
        sentBy(group + '/' + service, [&] {
            if (sendRoute() && standin.login("C001-admin", YVTestStandin::adminPassword()).ok())
                sendRoute();
        });
    }
    sentBy(QStringLiteral("a download"),
           [&] { standin.downloadBytes(QStringLiteral("0000000000000000000d0002/booster-pump.png")); });
    sentBy(QStringLiteral("the front page"), [&] {
        QByteArray body;
        standin.get(QStringLiteral("/"), &body);
    });
    sentBy(QStringLiteral("a log-in"),
           [&] { standin.login("C001-officer", YVTestStandin::officerPassword()); });
    sentBy(QStringLiteral("a log-out"), [&] { standin.post("auth", "YVTIVlogout_Logout"); });
    QVERIFY(sent > routes.size());
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1String(", "))));
}

QTEST_MAIN(TestStandinWorkers)
#include "tst_standin_workers.moc"

// What the stand-in answers is what it stored, and a long run is one unit: a change on a full disk is
// refused in the user's language and nothing of it is kept, a small or long generation run alike;
// a generation run, or a long delete, cut part-way (its client gone at three points, a slice not
// stored, the server stopped) leaves the plans as they were before it. And no maintenance is
// dropped unsaid: a time sum ending after today is refused, a job a run cannot plan keeps its plans
// and is named in the answer, and clearing the history keeps the plans that are due.
#include "YVStandinServer.h"
#include "YVTestFullDisk.h"
#include "YVTestShare.h"
#include "YVTestStandinSuite.h"
#include "YVTestStoreRows.h"
#include "YVTestStoreRows.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrlQuery>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {

const QString kAdminPassword = YVTestStandin::adminPassword();
const int kBulkPlans = 8000;
const QString kStoreFailed = QStringLiteral("tiv-standin-store-failed");
const QString kStoreFailedText =
    QStringLiteral("The server could not store this (its disk may be full, or its store could not be "
                   "written): nothing of it was saved. Ask the server's administrator, then try again.");

// The tables a run or a delete of the test ship's equipment writes: what "as before" compares.
const QStringList kRunTables = {"wos_work_order", "wos_wo_part_order", "wos_wo_init_history", "equ_job",
                                "equ_component"};

// A generation run of the test ship over the years, every kind of job, "All New" with the history
// cleared.
YVTestStandin::Params clearingRun(const QString &start, const QString &end)
{
    return {{"shipNo", "S009"}, {"startDate", start}, {"endDate", end},    {"typeRule1", "1"},
            {"typeRule2", "1"}, {"isRegular", "0"},   {"isResetAll", "1"}, {"isClearHistory", "1"}};
}

} // namespace

class TestStandinRuns : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changesOnAFullDiskAreRefused_data();
    void changesOnAFullDiskAreRefused();
    void runCutPartWayLeavesThePlansAsBefore_data();
    void runCutPartWayLeavesThePlansAsBefore();
    void timeSumEndingAfterTodayIsRefused_data();
    void timeSumEndingAfterTodayIsRefused();
    void jobARunCannotPlanKeepsItsPlansAndIsNamed_data();
    void jobARunCannotPlanKeepsItsPlansAndIsNamed();
    void clearingTheHistoryKeepsDuePlans();

private:
    // Runs the statement on the store straight (a connection of the test's own, past every route),
    // once for each list of values, in one transaction.
    bool execSql(const QString &statement, const QList<QVariantList> &values = {{}}) const;
    // The first column of the query's first row, read straight from the store.
    QVariant readSql(const QString &query) const;
    // Every row of the tables as the store holds them, read straight, in the order of their keys.
    QMap<QString, QList<QVariantMap>> rowsOf(const QStringList &tables) const;
    // A form post of the session's, answered later on a connection of the manager's own.
    QNetworkReply *postLater(QNetworkAccessManager &manager, const QString &path,
                             const YVTestStandin::Params &params) const;
    // The test ship's 8,000 plans to come an earlier run made of its two jobs, and four daily jobs
    // (the run over five years makes 7,304 orders of them): a run of many slices.
    bool longRunOfTheTestShip() const;
    int testShipOrders() const
    {
        return readSql(QStringLiteral("SELECT count(*) FROM wos_work_order WHERE shipNo = 'S009'")).toInt();
    }
};

bool TestStandinRuns::execSql(const QString &statement, const QList<QVariantList> &values) const
{
    return yvTestInsertRows(m_standin->settings().storePath, statement, int(values.size()),
                            [&values](int i) { return values.at(i); });
}

QVariant TestStandinRuns::readSql(const QString &statement) const
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(m_standin->settings().storePath);
        QSqlQuery query(db);
        if (db.open() && query.exec(statement) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return value;
}

QMap<QString, QList<QVariantMap>> TestStandinRuns::rowsOf(const QStringList &tables) const
{
    QMap<QString, QList<QVariantMap>> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(m_standin->settings().storePath);
        if (db.open()) {
            for (const QString &table : tables) {
                QSqlQuery query(db);
                query.exec(
                    QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, m_server->tableKey(table)));
                QList<QVariantMap> &rows = out[table];
                while (query.next()) {
                    QVariantMap row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row.insert(query.record().fieldName(i), query.value(i));
                    rows << row;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return out;
}

QNetworkReply *TestStandinRuns::postLater(QNetworkAccessManager &manager, const QString &path,
                                          const YVTestStandin::Params &params) const
{
    QNetworkRequest request(QUrl(m_server->baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("X-Yorvan-Client", "1");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    const QNetworkCookie session = YVTestStandin::sessionCookie();
    request.setRawHeader("Cookie", session.name() + '=' + session.value());
    QUrlQuery form;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        form.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
    return manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
}

bool TestStandinRuns::longRunOfTheTestShip() const
{
    if (!execSql(QStringLiteral("INSERT INTO wos_wo_init_history (wihNo, shipNo, companyNo) "
                                "VALUES ('WIHBULK', 'S009', 'C001')")))
        return false;
    // Plans to come (a start leaves them as they are).
    const QDate first(2027, 1, 1);
    const bool plans = yvTestInsertRows(
        m_standin->settings().storePath,
        QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woSrcCd, woStatusCd, shipNo, companyNo, "
                       "compNo, jobNo, woPlanDate, wihNo, woGiven) VALUES (?, ?, '1', '100001', 'S009', "
                       "'C001', 'TC1', ?, ?, 'WIHBULK', 'given')"),
        kBulkPlans, [&](int i) {
            return QVariantList{QStringLiteral("WOB%1").arg(i, 6, 10, QLatin1Char('0')),
                                QStringLiteral("BULK-%1").arg(i),
                                i % 2 ? QStringLiteral("JT1") : QStringLiteral("JT2"),
                                first.addDays(i % 2500).toString(Qt::ISODate)};
        });
    return plans &&
           yvTestInsertRows(
               m_standin->settings().storePath,
               QStringLiteral("INSERT INTO equ_job (jobNo, compNo, shipNo, jobCd, jobName, "
                              "jobClassCd, jobTypeCd, shipDutiesNo, jobDept, jobStartDate, "
                              "jobCycle, jobCycleUnit) VALUES (?, 'TC1', 'S009', ?, 'Daily "
                              "round', 'A', '100001', '100003', 'D901', '2027-01-01', '1', "
                              "'100008')"),
               4, [](int i) {
                   return QVariantList{QStringLiteral("JDAY%1").arg(i), QStringLiteral("DAY%1").arg(i)};
               });
}

void TestStandinRuns::initTestCase()
{
    // Every connection the stand-ins open goes through the disk that fills up when told.
    YVTestFullDisk::install();
    QVERIFY(makeInstallRoot());
}

void TestStandinRuns::init()
{
    QVERIFY(startStandin([](YVTestStandin &standin) {
        standin.addModuleDir(yvTestPath(YV_WOS_TEST_MODULES));
        standin.setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); });
    }));
    QVERIFY(login("C001-admin", kAdminPassword).ok());
}

void TestStandinRuns::cleanup()
{
    YVTestFullDisk::setFull(false);
    YVTestFullDisk::failNextWrites(0);
    dropStandin();
}

void TestStandinRuns::changesOnAFullDiskAreRefused_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<YVTestStandin::Params>("params");
    QTest::addColumn<bool>("longRun");
    QTest::addColumn<QString>("message");

    const YVTestStandin::Params entry = {{"TDto.dictId", "FULL1"}, {"TDto.dictName", "On a full disk"}};
    QTest::newRow("a declared add") << "sys"
                                    << "YVSysDictAdd_AddDict" << entry << false << kStoreFailedText;
    YVTestStandin::Params chinese = entry;
    chinese.insert("language", "chn");
    QTest::newRow("a declared add, in Chinese") << "sys"
                                                << "YVSysDictAdd_AddDict" << chinese << false
                                                << "服务器无法保存此操作（其磁盘可能已满，或其数据库无法写入"
                                                   "）：什么也没有保存。请联系服务器管理员，然后再试一次。";
    QTest::newRow("an operation (a time sum)")
        << "equ"
        << "YVEquCounterTimeSumAdd_AddData"
        << YVTestStandin::Params{{"ctgNo", "100001"},
                                 {"wclStartDate", "2026-12-01 00:00:00"},
                                 {"wclEndDate", "2026-12-02 00:00:00"},
                                 {"wclValue", "20"}}
        << false << kStoreFailedText;
    QTest::newRow("a small generation run")
        << "wos"
        << "YVWosInitWidget_SaveInitWos" << clearingRun("2027-01-01", "2027-03-31") << false
        << kStoreFailedText;
    QTest::newRow("a generation run in slices")
        << "wos"
        << "YVWosInitWidget_SaveInitWos" << clearingRun("2027-01-01", "2031-12-31") << true
        << kStoreFailedText;
}

// With the store's disk full, a change is refused as not stored, in the user's language, and
// logged; nothing of it is in the store, then or after the disk has room again, when the same
// request is stored.
void TestStandinRuns::changesOnAFullDiskAreRefused()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(YVTestStandin::Params, params);
    QFETCH(bool, longRun);
    QFETCH(QString, message);
    if (longRun)
        QVERIFY(longRunOfTheTestShip());
    const YVTestStandin::Snapshot before = m_standin->snapshot();
    const int refusedBefore = YVTestFullDisk::refusedLogWrites();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("%1/%2 could not be stored").arg(group, service)));
    YVTestFullDisk::setFull(true);
    const Answer refused = post(group, service, QString(), params);
    YVTestFullDisk::setFull(false);
    QVERIFY2(YVTestFullDisk::refusedLogWrites() > refusedBefore, "the request wrote nothing");
    QCOMPARE(refused.status, QStringLiteral("failed"));
    QCOMPARE(refused.errorCode, kStoreFailed);
    QCOMPARE(refused.message, message);
    QVERIFY(m_standin->snapshot() == before);
    // The disk has room again: the store goes on, the same request stored.
    const Answer stored = post(group, service, QString(), params);
    QVERIFY2(stored.ok(), qPrintable(stored.errorCode + ' ' + stored.message));
    QVERIFY(m_standin->snapshot() != before);
}

void TestStandinRuns::runCutPartWayLeavesThePlansAsBefore_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<YVTestStandin::Params>("params");
    // When the run is cut: once it has removed some plans, once it is recorded, once it has made
    // some orders.
    QTest::addColumn<QString>("when");
    // How: its client goes, its next slice is not stored, or the server stops.
    QTest::addColumn<QString>("how");

    const QString run = QStringLiteral("/wos/YVWosInitWidget_SaveInitWos");
    const YVTestStandin::Params years = clearingRun("2027-01-01", "2031-12-31");
    const QString remove = QStringLiteral("/equ/YVEquInfoList_DelInfoList");
    const YVTestStandin::Params equipment = {{"compNo", "TC1"}};
    const QList<std::tuple<const char *, QString, YVTestStandin::Params, const char *, const char *>> rows = {
        {"client gone while plans are removed", run, years, "removing", "client"},
        {"client gone once the run is recorded", run, years, "recorded", "client"},
        {"client gone while orders are made", run, years, "making", "client"},
        {"a slice not stored while orders are made", run, years, "making", "disk"},
        {"server stopped while plans are removed", run, years, "removing", "server"},
        {"server stopped while orders are made", run, years, "making", "server"},
        {"equipment delete, client gone while plans are removed", remove, equipment, "removing", "client"},
        {"equipment delete, server stopped while plans are removed", remove, equipment, "removing",
         "server"}};
    for (int row = 0; row < rows.size(); ++row) {
        const auto &[name, path, params, when, how] = rows.at(row);
        if (YVTestShare::takes(row, int(rows.size())))
            QTest::newRow(name) << path << params << QString::fromLatin1(when) << QString::fromLatin1(how);
    }
}

// A run removes the ship's 8,000 plans and makes 7,304 orders a slice at a time, the writer serving
// others in between; cut part-way, it is taken back whole: the plans it removed are back as they
// were, what it made and its record are gone (at once, or at the next start). A long delete alike.
void TestStandinRuns::runCutPartWayLeavesThePlansAsBefore()
{
    QFETCH(QString, path);
    QFETCH(YVTestStandin::Params, params);
    QFETCH(QString, when);
    QFETCH(QString, how);
    QVERIFY(longRunOfTheTestShip());
    const QMap<QString, QList<QVariantMap>> before = rowsOf(kRunTables);
    const int plans = testShipOrders();
    QCOMPARE(plans, kBulkPlans);

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(postLater(manager, path, params));
    QJsonObject answer;
    QObject::connect(reply.get(), &QNetworkReply::finished, reply.get(),
                     [&] { answer = QJsonDocument::fromJson(reply->readAll()).object(); });
    const auto reached = [&] {
        if (when == QLatin1String("removing"))
            return testShipOrders() < plans;
        if (when == QLatin1String("recorded"))
            return readSql(QStringLiteral("SELECT count(*) FROM wos_wo_init_history WHERE shipNo = 'S009' "
                                          "AND wihNo <> 'WIHBULK'"))
                       .toInt() > 0;
        return readSql(QStringLiteral("SELECT count(*) FROM wos_work_order WHERE jobNo LIKE 'JDAY%'"))
                   .toInt() > 0;
    };
    YV_TRY_VERIFY(reached(), YVTestWaitMs);
    QVERIFY2(!reply->isFinished(), "the run was done before it could be cut");
    if (how == QLatin1String("client")) {
        reply->abort();
    } else if (how == QLatin1String("disk")) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be stored")));
        YVTestFullDisk::failNextWrites(1);
    } else {
        m_standin->stop();
        QString error;
        QVERIFY2(m_standin->start(&error), qPrintable(error));
        m_server = m_standin->server();
    }
    if (how == QLatin1String("disk")) {
        YV_TRY_VERIFY(reply->isFinished(), YVTestWaitMs);
        QCOMPARE(answer.value("rtn").toObject().value("errorCode").toString(), kStoreFailed);
    }
    // Taken back a slice a turn: the store comes back to what it held.
    YV_TRY_VERIFY(testShipOrders() == plans &&
                      readSql(QStringLiteral("SELECT count(*) FROM standin_kept")).toInt() == 0,
                  YVTestWaitMs);
    QVERIFY(rowsOf(kRunTables) == before);
}

void TestStandinRuns::timeSumEndingAfterTodayIsRefused_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal");
    const QString english =
        QStringLiteral("The end time lies after today: running hours are booked once they have run.");
    QTest::newRow("a year mistyped") << "2062-12-01 00:00"
                                     << "2062-12-13 00:00" << QString() << english;
    QTest::newRow("a year mistyped, in Chinese") << "2062-12-01 00:00"
                                                 << "2062-12-13 00:00"
                                                 << "chn"
                                                 << "结束时间晚于今天：运行时间只能在运行之后登记。";
    QTest::newRow("from today to tomorrow") << "2026-12-13 00:00"
                                            << "2026-12-14 00:00" << QString() << english;
    QTest::newRow("up to today") << "2026-12-12 00:00"
                                 << "2026-12-13 00:00" << QString() << QString();
}

// The stand-in's day is 13 December 2026: hours are booked up to it, none ahead.
void TestStandinRuns::timeSumEndingAfterTodayIsRefused()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    const YVTestStandin::Snapshot before = m_standin->snapshot();
    YVTestStandin::Params params{
        {"ctgNo", "100001"}, {"wclStartDate", start}, {"wclEndDate", end}, {"wclValue", "2"}};
    if (!language.isEmpty())
        params.insert("language", language);
    const Answer booked = post("equ", "YVEquCounterTimeSumAdd_AddData", QString(), params);
    if (refusal.isEmpty()) {
        QVERIFY2(booked.ok(), qPrintable(booked.message));
        return;
    }
    QCOMPARE(booked.status, QStringLiteral("failed"));
    QCOMPARE(booked.message, refusal);
    QVERIFY(m_standin->snapshot() == before);
}

void TestStandinRuns::jobARunCannotPlanKeepsItsPlansAndIsNamed_data()
{
    QTest::addColumn<QString>("jobNo");
    QTest::addColumn<QString>("said");
    QTest::newRow("a running-hour job whose counter booked no hours")
        << "JT2"
        << "Not planned, their running-hour counter having booked no hours; their plans are kept: HOURS.";
    QTest::newRow("a job whose cycle unit gives no length")
        << "JT1"
        << "Not planned, their cycle unit giving no length of time: MONTHLY.";
}

// The test ship's two jobs planned for 2027; then one of them can no longer be planned. "All New"
// with the history cleared keeps that job's plans, as they were, remakes the other's, and names the
// job with the reason in its answer.
void TestStandinRuns::jobARunCannotPlanKeepsItsPlansAndIsNamed()
{
    QFETCH(QString, jobNo);
    QFETCH(QString, said);
    const YVTestStandin::Params year = clearingRun("2027-01-01", "2027-12-31");
    QVERIFY(post("wos", "YVWosInitWidget_SaveInitWos", QString(), year).ok());
    const auto plansOf = [this](const QString &job) {
        QStringList plans;
        for (const QVariantMap &order : m_server->records("wos_work_order")) {
            if (order.value("jobNo").toString() == job)
                plans << order.value("woNo").toString();
        }
        plans.sort();
        return plans;
    };
    const QStringList kept = plansOf(jobNo);
    const QStringList other =
        plansOf(jobNo == QLatin1String("JT1") ? QStringLiteral("JT2") : QStringLiteral("JT1"));
    QVERIFY(!kept.isEmpty() && !other.isEmpty());
    if (jobNo == QLatin1String("JT2")) {
        // A laid-up pump: its counter has a reading, of no hours.
        QVERIFY(execSql(QStringLiteral("INSERT INTO equ_counter_group (ctgNo, shipNo, ctgName, companyNo) "
                                       "VALUES ('CTG9', 'S009', 'Pump', 'C001')")));
        QVERIFY(execSql(QStringLiteral("INSERT INTO equ_comp_ctg (eccNo, compNo, ctgNo, shipNo, companyNo) "
                                       "VALUES ('ECC9', 'TC1', 'CTG9', 'S009', 'C001')")));
        QVERIFY(post("equ", "YVEquCounterTimeSumAdd_AddData", QString(),
                     {{"ctgNo", "CTG9"},
                      {"wclStartDate", "2026-11-01 00:00:00"},
                      {"wclEndDate", "2026-12-01 00:00:00"},
                      {"wclValue", "0"}})
                    .ok());
    } else {
        QVERIFY(m_server->writeRecord("equ_job", jobNo, {{"jobCycleUnit", "100005"}}));
    }
    const Answer again = post("wos", "YVWosInitWidget_SaveInitWos", QString(), year);
    QVERIFY2(again.ok(), qPrintable(again.message));
    QVERIFY2(again.message.contains(said), qPrintable(again.message));
    QCOMPARE(plansOf(jobNo), kept);
    // The other job's plans are made anew.
    const QStringList remade =
        plansOf(jobNo == QLatin1String("JT1") ? QStringLiteral("JT2") : QStringLiteral("JT1"));
    QCOMPARE(remade.size(), other.size());
    QVERIFY(remade != other);
}

// A plan an earlier run made whose date has passed is due ("Delay"): clearing the history removes
// that run's untouched plans still to come and keeps the due one, with the run it names.
void TestStandinRuns::clearingTheHistoryKeepsDuePlans()
{
    QVERIFY(execSql(QStringLiteral("INSERT INTO wos_wo_init_history (wihNo, shipNo, companyNo) "
                                   "VALUES ('WIHOLD', 'S009', 'C001')")));
    QVERIFY(
        execSql(QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woSrcCd, woStatusCd, shipNo, "
                               "companyNo, compNo, jobNo, woPlanDate, wihNo) VALUES (?, ?, '1', ?, 'S009', "
                               "'C001', 'TC1', 'JT1', ?, 'WIHOLD')"),
                {{"WODUE", "MONTHLY-20261010", "100003", "2026-10-10"},
                 {"WOLATER", "MONTHLY-20280110", "100001", "2028-01-10"}}));
    const Answer run =
        post("wos", "YVWosInitWidget_SaveInitWos", QString(), clearingRun("2027-01-01", "2027-12-31"));
    QVERIFY2(run.ok(), qPrintable(run.message));
    QCOMPARE(m_server->record("wos_work_order", "WODUE").value("woStatusCd").toString(),
             QStringLiteral("100003"));
    QVERIFY(m_server->record("wos_work_order", "WOLATER").isEmpty());
    QVERIFY(!m_server->record("wos_wo_init_history", "WIHOLD").isEmpty());
}

QTEST_MAIN(TestStandinRuns)
#include "tst_standin_runs.moc"

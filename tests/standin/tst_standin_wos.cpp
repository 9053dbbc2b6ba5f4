// Work orders on the stand-in: every status change from every status (allowed ones move the work
// order, the others are refused and change nothing), the list's ship, open flag and period, the
// edit and the temporary work order, planned and consumed parts, and the generation of work orders
// from a ship's jobs with its options, its recorded runs and the bound of a run: each job's series
// kept where it was around the plans somebody worked on, a worked-on mark that follows what the
// order holds, a cleared history of any size, and cancelled plans that free their equipment; a run
// the server stopped making part-way taken back at the next start. Dates on the stand-in's own day
// and zone: plans overdue once their date has passed, a finish on time within its job class's
// tolerances, and running-hour jobs due by their equipment's counter.
#include "YVStandinServer.h"
#include "YVTestStandinSuite.h"
#include "YVTestStoreRows.h"
#include "YVTestStoreRows.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {

const QString kAdminPassword = YVTestStandin::adminPassword();
const QString kOfficerPassword = YVTestStandin::officerPassword();
using Params = YVTestStandin::Params;
using Answer = YVTestAnswer;

// The demo work orders of ship S002, one in each status.
const QList<QPair<QString, QString>> kDemoOrders = {
    {"WO112", "100001"}, {"WO113", "100002"}, {"WO114", "100003"}, {"WO115", "100004"},
    {"WO116", "200004"}, {"WO117", "200001"}, {"WO118", "200002"}, {"WO119", "200003"},
    {"WO120", "100005"}, {"WO121", "100006"}, {"WO122", "200005"}};

using Moves = QMap<QString, QString>; // from-status -> new status

// What a run says it did: the work orders it made, the untouched plans it removed and those it kept.
QString runSaid(int made, int removed, int kept)
{
    return QStringLiteral(
               "Work orders made: %1; untouched plans removed: %2; plans kept because somebody has "
               "worked on them: %3.")
        .arg(made)
        .arg(removed)
        .arg(kept);
}

} // namespace

class TestStandinWos : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void transitions_data();
    void transitions();
    void changesAreChecked();
    void againAndAppendNeedTheirOwnRights();
    void listFilters_data();
    void listFilters();
    void detailJoinsNames();
    void editKeepsWhatItIsNotGiven();
    void temporaryWorkOrderFromATemporaryJob();
    void plannedAndConsumedParts();
    void partsPlannedForAJob();
    void generation();
    void allNewKeepsWorkedOnPlans_data();
    void allNewKeepsWorkedOnPlans();
    void jobsAndEquipmentGoWithTheirUntouchedPlans_data();
    void jobsAndEquipmentGoWithTheirUntouchedPlans();
    void allNewRemakesTheSeriesAroundWorkedOnPlans_data();
    void allNewRemakesTheSeriesAroundWorkedOnPlans();
    void commonFillsAHole();
    void allNewTakesOnlyWhatItRemakes();
    void workedOnMarkFollowsTheOrder_data();
    void workedOnMarkFollowsTheOrder();
    void equipmentFreedOnceItsWorkedOnPlansAreCancelled_data();
    void equipmentFreedOnceItsWorkedOnPlansAreCancelled();
    void clearHistoryPastTwentyThousandPlans();
    void runStoppedPartWayIsTakenBackAtStart_data();
    void runStoppedPartWayIsTakenBackAtStart();
    void runWhoseClientGoesIsTakenBack();
    void equipmentWithTwentyThousandPlansDeletedInSlices_data();
    void equipmentWithTwentyThousandPlansDeletedInSlices();
    void runsAreBounded();
    void everyRouteNamesADeclaredRight();
    void plansPastTheServersDayAreOverdue_data();
    void plansPastTheServersDayAreOverdue();
    void finishIsOnTimeWithinTheClassTolerance_data();
    void finishIsOnTimeWithinTheClassTolerance();
    void runningHourJobsComeDueByTheirCounter_data();
    void runningHourJobsComeDueByTheirCounter();

private:
    // Writes a row straight into the store, past every route (as another record's link would be).
    bool addRow(const QString &table, const QVariantMap &row) const;
    // Runs the statement on the store straight, once for each list of values bound to it, in one
    // transaction.
    bool execSql(const QString &statement, const QList<QVariantList> &values) const;
    // The test ship's work orders of the job, by the date each was made for (its code's date).
    QMap<QString, QString> ordersOfJob(const QString &jobNo) const;
    // Generates the test ship's work orders of the first quarter of 2027 ("isResetAll" "1": All New);
    // the answer is the run's first page.
    Answer generateQuarter(bool allNew, const QString &language = QString()) const;
    // The test ship's jobs as the job window stores them: the company's.
    bool jobsOfTheCompany() const;
    // The number of the work order the common run of the quarter made with the code.
    QString orderOf(const Answer &run, const QString &woCd) const;
    // Works on the work order by the request (none: leaves it untouched); the request's answer.
    Answer workOn(const QString &service, Params params, const QString &woNo) const;
    // A form post of the session's on a connection of the manager's own, answered later.
    QNetworkReply *postLater(QNetworkAccessManager &manager, const QString &path, const Params &params,
                             bool withSession) const;

    QString statusOf(const QString &woNo) const
    {
        return m_server->record("wos_work_order", woNo).value("woStatusCd").toString();
    }
};

bool TestStandinWos::addRow(const QString &table, const QVariantMap &row) const
{
    QStringList marks;
    for (int i = 0; i < row.size(); ++i)
        marks << QStringLiteral("?");
    return execSql(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, row.keys().join(", "), marks.join(", ")),
        {row.values()});
}

bool TestStandinWos::execSql(const QString &statement, const QList<QVariantList> &values) const
{
    return yvTestInsertRows(m_standin->settings().storePath, statement, int(values.size()),
                            [&values](int i) { return values.at(i); });
}

QMap<QString, QString> TestStandinWos::ordersOfJob(const QString &jobNo) const
{
    QMap<QString, QString> orders;
    for (const QVariantMap &order : m_server->records("wos_work_order")) {
        if (order.value("jobNo").toString() != jobNo)
            continue;
        const QString code = order.value("woCd").toString();
        const QString made = code.right(8);
        orders.insert(made.left(4) + '-' + made.mid(4, 2) + '-' + made.right(2),
                      order.value("woNo").toString());
    }
    return orders;
}

QNetworkReply *TestStandinWos::postLater(QNetworkAccessManager &manager, const QString &path,
                                         const Params &params, bool withSession) const
{
    QNetworkRequest request(QUrl(m_server->baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("X-Yorvan-Client", "1");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (withSession) {
        const QNetworkCookie session = YVTestStandin::sessionCookie();
        request.setRawHeader("Cookie", session.name() + '=' + session.value());
    }
    QUrlQuery form;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        form.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
    return manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
}

void TestStandinWos::initTestCase()
{
    QVERIFY(makeInstallRoot());
}

void TestStandinWos::init()
{
    QVERIFY(startStandin([](YVTestStandin &standin) {
        standin.addModuleDir(yvTestPath(YV_WOS_TEST_MODULES));
        // "Today" is fixed, so that periods and date checks do not depend on the day the test runs.
        standin.setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(12, 0)); });
    }));
    QVERIFY(login("C001-admin", kAdminPassword).ok());
}

void TestStandinWos::cleanup()
{
    dropStandin();
}

void TestStandinWos::transitions_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    // from-status -> new status; a from-status not listed is refused.
    QTest::addColumn<Moves>("allowed");

    const Params arrange = {{"woArrangeDate", "2026-12-14"}, {"woDept", "D201"}, {"shipDutiesNo", "100003"},
                            {"woName", "Arranged name"},     {"woContent", "c"}, {"memo", "m"}};
    Params again = arrange;
    again.insert("updateType", "1");
    Params first = arrange;
    first.insert("updateType", "0");
    const QMap<QString, QString> notStarted = {{"100001", ""}, {"100002", ""}, {"100003", ""}};
    auto to = [](QMap<QString, QString> m, const QString &status) {
        for (auto it = m.begin(); it != m.end(); ++it)
            it.value() = status;
        return m;
    };
    const QMap<QString, QString> closed = {{"200001", ""}, {"200002", ""}, {"200003", ""},
                                           {"100005", ""}, {"100006", ""}, {"200005", ""}};
    const QMap<QString, QString> executed = {{"200001", ""}, {"200002", ""}, {"200003", ""}, {"200005", ""}};

    QTest::newRow("arrange") << "YVWosCommandSelect_ChangeToArrange" << first << to(notStarted, "100004");
    QTest::newRow("arrange again") << "YVWosCommandSelect_ChangeToArrange" << again << to(closed, "100004");
    QTest::newRow("cancel") << "YVWosCommandSelect_ChangeToCancel" << Params{{"memo", "no longer needed"}}
                            << to(notStarted, "100006");
    QTest::newRow("legacy") << "YVWosCommandSelect_ChangeToLeave" << Params{{"memo", "left"}}
                            << to(notStarted, "100005");
    // WO115 is planned for 2026-12-18, so finishing on the 12th is early.
    QTest::newRow("complete") << "YVWosCommandSelect_ChangeToComlpete"
                              << Params{{"woExecDate", "2026-12-10"}, {"woCompleteDate", "2026-12-12"}}
                              << QMap<QString, QString>{{"100004", "200002"}, {"200004", "200005"}};
    QTest::newRow("defect") << "YVWosCommandSelect_ChangeToDefect"
                            << Params{{"woDefect", "  leaking seal"}, {"updateType", "0"}}
                            << QMap<QString, QString>{{"100004", "200004"}, {"200004", "200004"}};
    QTest::newRow("defect add") << "YVWosCommandSelect_ChangeToDefect"
                                << Params{{"woDefect", "cracked flange"}, {"updateType", "1"}}
                                << to(executed, "200004");
    QTest::newRow("edit") << "YVWosInfoAdd_EditWos"
                          << Params{{"woName", "Edited"}, {"woPlanDate", "2027-01-02"},
                                    {"woDept", "D202"},   {"shipDutiesNo", "100002"},
                                    {"woContent", "x"},   {"memo", "y"}}
                          // An overdue plan moved on to a date to come is planned again.
                          << QMap<QString, QString>{
                                 {"100001", "100001"}, {"100002", "100002"}, {"100003", "100001"}};
    // Filing keeps the status and sets the archive flag.
    QMap<QString, QString> files = closed;
    for (auto it = files.begin(); it != files.end(); ++it)
        it.value() = it.key();
    QTest::newRow("file") << "YVWosCommandSelect_WosFile" << Params{} << files;
}

void TestStandinWos::transitions()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(Moves, allowed);
    for (const auto &demo : kDemoOrders) {
        const QString woNo = demo.first;
        const QString from = demo.second;
        QCOMPARE(statusOf(woNo), from);
        const QVariantMap before = m_server->record("wos_work_order", woNo);
        Params p = params;
        p.insert("woNo", woNo);
        const Answer a = post("wos", service, QString(), p);
        const QVariantMap after = m_server->record("wos_work_order", woNo);
        if (allowed.contains(from)) {
            QVERIFY2(a.status == QLatin1String("success"), qPrintable(woNo + ": " + a.message));
            QCOMPARE(after.value("woStatusCd").toString(), allowed.value(from));
            QVERIFY(!after.value("woStatusName").toString().isEmpty());
            if (service.endsWith("WosFile"))
                QCOMPARE(after.value("woIsarchive").toString(), QStringLiteral("1"));
            if (p.contains("woDefect")) {
                QCOMPARE(after.value("woDefect").toString(), p.value("woDefect")); // as typed, not trimmed
                // Never complete before it was executed (WO115 was arranged for after today).
                QVERIFY2(after.value("woExecDate").toString() <= after.value("woCompleteDate").toString(),
                         qPrintable(woNo + ": " + after.value("woExecDate").toString() + " > " +
                                    after.value("woCompleteDate").toString()));
            }
        } else {
            QVERIFY2(a.status == QLatin1String("failed"), qPrintable(woNo + " from " + from));
            QVERIFY(!a.message.isEmpty());
            QCOMPARE(after, before);
        }
    }
}

void TestStandinWos::changesAreChecked()
{
    const Params arrange = {{"woNo", "WO112"},
                            {"woArrangeDate", "2026-12-13"},
                            {"woDept", "D201"},
                            {"shipDutiesNo", "100003"},
                            {"updateType", "0"}};
    auto with = [&](const QString &k, const QString &v) {
        Params p = arrange;
        p.insert(k, v);
        return p;
    };
    // Yesterday, no department, another ship's department, no or an unknown duty: refused.
    for (const Params &p :
         {with("woArrangeDate", "2026-12-12"), with("woDept", ""), with("woDept", "D101"),
          with("shipDutiesNo", ""), with("shipDutiesNo", "999999"), with("woNo", "WO999")}) {
        QCOMPARE(post("wos", "YVWosCommandSelect_ChangeToArrange", QString(), p).status,
                 QStringLiteral("failed"));
        QCOMPARE(statusOf("WO112"), QStringLiteral("100001"));
    }
    // Today is accepted; an empty name keeps the stored one.
    const QString name = m_server->record("wos_work_order", "WO112").value("woName").toString();
    QCOMPARE(post("wos", "YVWosCommandSelect_ChangeToArrange", QString(), with("woName", "")).status,
             QStringLiteral("success"));
    QCOMPARE(m_server->record("wos_work_order", "WO112").value("woName").toString(), name);

    // Completion: tomorrow and a finish before the begin are refused, the same day is accepted.
    auto complete = [&](const QString &begin, const QString &finish) {
        return post("wos", "YVWosCommandSelect_ChangeToComlpete", QString(),
                    {{"woNo", "WO112"}, {"woExecDate", begin}, {"woCompleteDate", finish}})
            .status;
    };
    QCOMPARE(complete("2026-12-13", "2026-12-14"), QStringLiteral("failed"));
    QCOMPARE(complete("2026-12-13", "2026-12-12"), QStringLiteral("failed"));
    QCOMPARE(complete("2026-12-13", "2026-12-13"), QStringLiteral("success"));
    // Planned for 2026-12-20 and finished on the 13th: early.
    QCOMPARE(statusOf("WO112"), QStringLiteral("200002"));

    // A defect of spaces only is refused.
    QCOMPARE(
        post("wos", "YVWosCommandSelect_ChangeToDefect", QString(), {{"woNo", "WO115"}, {"woDefect", "   "}})
            .status,
        QStringLiteral("failed"));
    // A filed work order is neither filed again nor arranged again.
    QCOMPARE(m_server->record("wos_work_order", "WO106").value("woIsarchive").toString(),
             QStringLiteral("1"));
    const Answer fileAgain = post("wos", "YVWosCommandSelect_WosFile", QString(), {{"woNo", "WO106"}});
    QCOMPARE(fileAgain.status, QStringLiteral("failed"));
    QCOMPARE(fileAgain.message, QStringLiteral("This work order can't be filed since it has been filed."));
    Params again = arrange;
    again.insert("woNo", "WO106");
    again.insert("woDept", "D101");
    again.insert("updateType", "1");
    QCOMPARE(post("wos", "YVWosCommandSelect_ChangeToArrange", QString(), again).status,
             QStringLiteral("failed"));
    QCOMPARE(statusOf("WO106"), QStringLiteral("200001"));
}

void TestStandinWos::againAndAppendNeedTheirOwnRights()
{
    // The officer holds the refreshes only: arranging again and adding a defect are refused by the
    // operation itself, whatever the route's own right lets through.
    QVERIFY(login("C001-officer", kOfficerPassword).ok());
    QCOMPARE(post("wos", "YVWosCommandSelect_ChangeToArrange", QString(),
                  {{"woNo", "WO117"},
                   {"woArrangeDate", "2026-12-14"},
                   {"woDept", "D201"},
                   {"shipDutiesNo", "100003"},
                   {"updateType", "1"}})
                 .status,
             QStringLiteral("failed"));
    QCOMPARE(post("wos", "YVWosCommandSelect_ChangeToDefect", QString(),
                  {{"woNo", "WO117"}, {"woDefect", "d"}, {"updateType", "1"}})
                 .status,
             QStringLiteral("failed"));
    QCOMPARE(statusOf("WO117"), QStringLiteral("200001"));
}

void TestStandinWos::listFilters_data()
{
    QTest::addColumn<QString>("shipNo");
    QTest::addColumn<QString>("optType");
    QTest::addColumn<QString>("queryType");
    QTest::addColumn<QStringList>("expected"); // in plan-date order

    // Today is 2026-12-13. Open work orders: due by the period's end; closed ones: closed since
    // its start.
    QTest::newRow("open, all") << "S002"
                               << "1"
                               << "0" << QStringList{"WO116", "WO114", "WO113", "WO115", "WO112", "WO003"};
    QTest::newRow("open, week") << "S002"
                                << "1"
                                << "1" << QStringList{"WO116", "WO114", "WO113", "WO115", "WO112"};
    QTest::newRow("open, up to a date") << "S002"
                                        << "1"
                                        << "2026-12-17" << QStringList{"WO116", "WO114", "WO113"};
    QTest::newRow("open, other ship, work-station rows too")
        << "S001"
        << "1"
        << "0" << QStringList{"WO105", "WO103", "WO102", "WO104", "WO001", "WO101", "WO002"};
    QTest::newRow("closed, all (trace window)")
        << "S002"
        << "0"
        << "0" << QStringList{"WO122", "WO119", "WO120", "WO121", "WO117", "WO118"};
    QTest::newRow("closed, week") << "S002"
                                  << "0"
                                  << "1" << QStringList{};
    QTest::newRow("closed, month") << "S002"
                                   << "0"
                                   << "2" << QStringList{"WO119", "WO120", "WO121", "WO117", "WO118"};
    QTest::newRow("closed, since a date") << "S002"
                                          << "0"
                                          << "2026-11-19" << QStringList{"WO117", "WO118"};
}

void TestStandinWos::listFilters()
{
    QFETCH(QString, shipNo);
    QFETCH(QString, optType);
    QFETCH(QString, queryType);
    QFETCH(QStringList, expected);
    const Answer a =
        post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
             {{"shipNo", shipNo}, {"optType", optType}, {"queryType", queryType}, {"woPlanDateAod", "ASC"}});
    QCOMPARE(a.status, QStringLiteral("success"));
    QCOMPARE(a.column("woNo"), expected);
    for (const QVariant &row : a.list())
        QVERIFY(!row.toMap().value("woStatusName").toString().isEmpty());
}

void TestStandinWos::detailJoinsNames()
{
    const Answer d = post("wos", "YVWosInfoDetail_GetWosInfo", "wosWoDetailInfoList", {{"woNo", "WO115"}});
    QCOMPARE(d.status, QStringLiteral("success"));
    const QVariantMap r = d.record();
    QCOMPARE(r.value("woStatusCd").toString(), QStringLiteral("100004"));
    QCOMPARE(r.value("woStatusName").toString(), QStringLiteral("Arranged"));
    QCOMPARE(r.value("stdName").toString(), QStringLiteral("Engine Department"));
    QCOMPARE(r.value("shipDutiesName").toString(), QStringLiteral("Chief Engineer"));
    QCOMPARE(r.value("jobClassName").toString(), QStringLiteral("Monthly"));
    QCOMPARE(r.value("woSrcName").toString(), QStringLiteral("Planned"));
    QCOMPARE(r.value("compNo").toString(), QStringLiteral("100005"));
    QCOMPARE(r.value("woIsarchive").toString(), QStringLiteral("0"));
    QCOMPARE(post("wos", "YVWosInfoDetail_GetWosInfo", "wosWoDetailInfoList", {{"woNo", "WO999"}}).status,
             QStringLiteral("failed"));

    // The departments of the work order's ship, by ship or by work order.
    const Answer byShip = post("wos", "YVWosArrange_GetShipDept", "orgInfoList", {{"shipNo", "S002"}});
    QCOMPARE(byShip.column("stdNo"), (QStringList{"D201", "D202", "D203"}));
    QCOMPARE(post("wos", "YVWosArrange_GetShipDept", "orgInfoList", {{"woNo", "WO101"}}).column("stdNo"),
             (QStringList{"D101", "D102", "D103"}));
    QCOMPARE(post("wos", "YVWosArrange_GetShipDept", "orgInfoList", {{"shipNo", "S404"}}).status,
             QStringLiteral("failed"));

    // History by equipment: every work order of the component, newest plan first, paged.
    const Answer history = post("wos", "YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList",
                                {{"compNo", "100005"}, {"curPage", "1"}, {"pageSize", "10"}});
    QCOMPARE(history.column("woNo"), (QStringList{"WO112", "WO115", "WO118", "WO121"}));
    QCOMPARE(history.record().value("shipNameCn").toString(), QStringLiteral("Southern Cross"));
}

void TestStandinWos::editKeepsWhatItIsNotGiven()
{
    const QString dept = m_server->record("wos_work_order", "WO112").value("woDept").toString();
    QCOMPARE(post("wos", "YVWosInfoAdd_EditWos", QString(),
                  {{"woNo", "WO112"},
                   {"woName", "New name"},
                   {"woPlanDate", "2027-01-05"},
                   {"woDept", ""},
                   {"shipDutiesNo", "100004"},
                   {"woContent", "Content"},
                   {"memo", "Memo"},
                   {"updateType", "0"}})
                 .status,
             QStringLiteral("success"));
    const QVariantMap r = m_server->record("wos_work_order", "WO112");
    QCOMPARE(r.value("woName").toString(), QStringLiteral("New name"));
    QCOMPARE(r.value("woPlanDate").toString(), QStringLiteral("2027-01-05"));
    QCOMPARE(r.value("woDept").toString(), dept); // an empty department is no choice
    QCOMPARE(r.value("shipDutiesNo").toString(), QStringLiteral("100004"));
    QCOMPARE(r.value("memo").toString(), QStringLiteral("Memo"));
    // No duty, a bad date or another ship's department: refused.
    QCOMPARE(post("wos", "YVWosInfoAdd_EditWos", QString(), {{"woNo", "WO112"}, {"woPlanDate", "2027-01-05"}})
                 .status,
             QStringLiteral("failed"));
    QCOMPARE(post("wos", "YVWosInfoAdd_EditWos", QString(),
                  {{"woNo", "WO112"}, {"woPlanDate", "05.01.2027"}, {"shipDutiesNo", "100004"}})
                 .status,
             QStringLiteral("failed"));
    QCOMPARE(
        post(
            "wos", "YVWosInfoAdd_EditWos", QString(),
            {{"woNo", "WO112"}, {"woPlanDate", "2027-01-05"}, {"shipDutiesNo", "100004"}, {"woDept", "D101"}})
            .status,
        QStringLiteral("failed"));
}

void TestStandinWos::temporaryWorkOrderFromATemporaryJob()
{
    const Answer jobs =
        post("wos", "YVWosTempJobList_GetWosTempJobList", "wosTempJobListList", {{"shipNo", "S002"}});
    // Its temporary jobs, and its maintenance jobs of the temporary type.
    QCOMPARE(jobs.column("jobNo"), (QStringList{"100007", "100008", "TJ21", "TJ22"}));
    const QVariantMap temporary = jobs.list().value(2).toMap();
    QCOMPARE(temporary.value("shipDutiesName").toString(), QStringLiteral("Chief Engineer"));
    QCOMPARE(temporary.value("stdName").toString(), QStringLiteral("Engine Department"));
    // An order from a maintenance job names it as its job, not as a plan of it.
    const Answer fromJob = post("wos", "YVWosCurInfoAdd_SaveCurInfo", "wosWorkOrderList",
                                {{"TDto.woSrcNo", "100007"}, {"TDto.woPlanDate", "2026-12-01"}});
    QVERIFY2(fromJob.ok(), qPrintable(fromJob.message));
    const QVariantMap ofJob = m_server->record("wos_work_order", fromJob.record().value("woNo").toString());
    QCOMPARE(ofJob.value("jobNo").toString(), QStringLiteral("100007"));
    QCOMPARE(ofJob.value("woSrcCd").toString(), QStringLiteral("2"));
    QCOMPARE(ofJob.value("woSrcNo").toString(), QString());

    const Answer added = post("wos", "YVWosCurInfoAdd_SaveCurInfo", "wosWorkOrderList",
                              {{"TDto.woSrcNo", "TJ21"}, {"TDto.woPlanDate", "2026-12-01"}});
    QCOMPARE(added.status, QStringLiteral("success"));
    const QString woNo = added.record().value("woNo").toString();
    const QVariantMap stored = m_server->record("wos_work_order", woNo);
    QCOMPARE(stored.value("shipNo").toString(), QStringLiteral("S002"));
    QCOMPARE(stored.value("woSrcCd").toString(), QStringLiteral("2"));
    // Planned for a day before today: overdue from the start.
    QCOMPARE(stored.value("woStatusCd").toString(), QStringLiteral("100003"));
    QCOMPARE(added.record().value("woSrcName").toString(), QStringLiteral("Temporary"));
    QVERIFY(post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
                 {{"shipNo", "S002"}, {"optType", "1"}, {"queryType", "0"}})
                .column("woNo")
                .contains(woNo));
    QCOMPARE(post("wos", "YVWosCurInfoAdd_SaveCurInfo", "wosWorkOrderList",
                  {{"TDto.woSrcNo", "NOPE"}, {"TDto.woPlanDate", "2026-12-01"}})
                 .status,
             QStringLiteral("failed"));
}

void TestStandinWos::plannedAndConsumedParts()
{
    struct Variant
    {
        const char *list, *listKey, *add, *addKey, *edit, *del, *get, *getKey, *key, *qty, *unit;
    };
    const Variant variants[] = {
        {"YVWosScheduledPrtList_GetShdPrtList", "wosJobPartRequireListList",
         "YVWosScheduledPrtAdd_AddShdPart", "wosWoPartOrder", "YVWosScheduledPrtAdd_EditShdPart",
         "YVWosScheduledPrtList_DeleteShdPrt", "YVWosScheduledPrtAdd_GetShdPartInfo", "wosWoPartOrderList",
         "wpoNo", "wpoQty", "wpoQtyUnit"},
        {"YVWosPrtConsumption_GetWosConsumpList", "wosPrtUseList", "YVWosPrtConsumptionAdd_AddComPrt",
         "wosWoPartUse", "YVWosPrtConsumptionAdd_EditComPrt", "YVWosPrtConsumption_DeletePrtCmp",
         "YVWosPrtConsumptionAdd_GetComPrtInfo", "wosWoPartUseList", "wpuNo", "wpuQty", "jprQtyUnit"}};
    for (const Variant &v : variants) {
        const QString key = v.key, qty = v.qty, unit = v.unit;
        const QString table = key == QLatin1String("wpoNo") ? "wos_wo_part_order" : "wos_wo_part_use";
        const Params good = {{"TDto.woNo", "WO115"},
                             {"TDto.prtNo", "TPRT1"},
                             {"TDto." + qty, "2.5"},
                             {"TDto." + unit, "100005"}};
        const Answer added = post("wos", v.add, v.addKey, good);
        QVERIFY2(added.status == QLatin1String("success"), qPrintable(added.message));
        const QString number = added.record().value(key).toString();
        QCOMPARE(m_server->record(table, number).value("woNo").toString(), QStringLiteral("WO115"));
        QCOMPARE(added.record().value("prtName").toString(), QStringLiteral("Test seal"));
        QCOMPARE(added.record().value("unitName").toString(), QStringLiteral("Piece"));

        const Answer list =
            post("wos", v.list, v.listKey, {{"woNo", "WO115"}, {"curPage", "1"}, {"pageSize", "10"}});
        QCOMPARE(list.status, QStringLiteral("success"));
        QVERIFY(list.column(key).contains(number));
        QCOMPARE(post("wos", v.list, v.listKey, {{"woNo", ""}}).list().size(), 0);
        QCOMPARE(post("wos", v.get, v.getKey, {{key, number}}).record().value(qty).toDouble(), 2.5);

        // Bad quantities, units and work orders are refused; so is a filed work order (WO106).
        auto with = [&](const QString &k, const QString &val) {
            Params p = good;
            p.insert(k, val);
            return p;
        };
        for (const Params &p :
             {with("TDto." + qty, "-1"), with("TDto." + qty, "1.123456"), with("TDto." + qty, ""),
              with("TDto." + unit, "999999"), with("TDto.prtNo", ""), with("TDto.prtNo", "NOPART"),
              with("TDto.woNo", "WO999"), with("TDto.woNo", "WO106")})
            QCOMPARE(post("wos", v.add, v.addKey, p).status, QStringLiteral("failed"));

        // Editing changes quantity and unit only.
        const Answer edited =
            post("wos", v.edit, v.addKey,
                 {{key, number}, {"woNo", "WO115"}, {"prtNo", "OTHER"}, {qty, "7"}, {unit, "100006"}});
        QCOMPARE(edited.status, QStringLiteral("success"));
        const QVariantMap stored = m_server->record(table, number);
        QCOMPARE(stored.value(qty).toString(), QStringLiteral("7"));
        QCOMPARE(stored.value(unit).toString(), QStringLiteral("100006"));
        QCOMPARE(stored.value("prtNo").toString(), QStringLiteral("TPRT1"));
        QCOMPARE(post("wos", v.edit, v.addKey, {{key, number}, {qty, "x"}, {unit, "100006"}}).status,
                 QStringLiteral("failed"));

        QCOMPARE(post("wos", v.del, QString(), {{key, number}}).status, QStringLiteral("success"));
        QVERIFY(m_server->record(table, number).isEmpty());
        QCOMPARE(post("wos", v.del, QString(), {{key, number}}).status, QStringLiteral("failed"));
    }
}

void TestStandinWos::partsPlannedForAJob()
{
    // The job window sends the job under "jobNo"; the part is stored on the job, not on a work order.
    const Answer added = post(
        "wos", "YVWosScheduledPrtAdd_AddShdPart", "wosWoPartOrder",
        {{"jobNo", "JT1"}, {"TDto.prtNo", "TPRT2"}, {"TDto.wpoQty", "1"}, {"TDto.wpoQtyUnit", "100005"}});
    QVERIFY2(added.status == QLatin1String("success"), qPrintable(added.message));
    const QVariantMap stored =
        m_server->record("wos_wo_part_order", added.record().value("wpoNo").toString());
    QCOMPARE(stored.value("jobNo").toString(), QStringLiteral("JT1"));
    QCOMPARE(stored.value("woNo").toString(), QString());
    // Listed by "jobNo", and by the job's number sent as "woNo".
    for (const QString &param : {QStringLiteral("jobNo"), QStringLiteral("woNo")})
        QCOMPARE(
            post("wos", "YVWosScheduledPrtList_GetShdPrtList", "wosJobPartRequireListList", {{param, "JT1"}})
                .column("wpoNo"),
            QStringList{added.record().value("wpoNo").toString()});
    QCOMPARE(post("wos", "YVWosScheduledPrtAdd_AddShdPart", "wosWoPartOrder",
                  {{"jobNo", "NOJOB"},
                   {"TDto.prtNo", "TPRT2"},
                   {"TDto.wpoQty", "1"},
                   {"TDto.wpoQtyUnit", "100005"}})
                 .status,
             QStringLiteral("failed"));

    // A work order generated from the job gets the job's planned part.
    const Answer run = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList",
                            {{"shipNo", "S009"},
                             {"startDate", "2027-01-01"},
                             {"endDate", "2027-01-31"},
                             {"isRegular", "1"},
                             {"isResetAll", "0"},
                             {"isClearHistory", "0"},
                             {"typeRule1", "0"},
                             {"typeRule2", "1"}});
    QCOMPARE(run.column("woCd"), QStringList{"MONTHLY-20270110"});
    const Answer parts = post("wos", "YVWosScheduledPrtList_GetShdPrtList", "wosJobPartRequireListList",
                              {{"woNo", run.record().value("woNo").toString()}});
    QCOMPARE(parts.column("prtNo"), QStringList{"TPRT2"});
}

void TestStandinWos::generation()
{
    const Params base = {{"shipNo", "S009"}, {"startDate", "2027-01-01"}, {"endDate", "2027-03-31"},
                         {"typeRule1", "1"}, {"typeRule2", "1"},          {"memo", "first quarter"}};
    auto run = [&](const QString &regular, const QString &resetAll, const QString &clear, Params extra = {}) {
        Params p = base;
        p.insert("isRegular", regular);
        p.insert("isResetAll", resetAll);
        p.insert("isClearHistory", clear);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            p.insert(it.key(), it.value());
        return post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", p);
    };
    auto lastRun = [&] {
        const Answer runs = post("wos", "YVWosInitHistoryList_GetWosInitHisList", "wosWoInitHistoryListList",
                                 {{"curPage", "1"}, {"pageSize", "10"}, {"wihNoAod", "DESC"}});
        return runs.record();
    };
    auto counts = [&] {
        const QVariantMap r = lastRun();
        return QPair<int, int>(r.value("wihTimerNum").toInt(), r.value("wihDateNum").toInt());
    };

    // Common: the monthly job from its start on the 10th (3), the 240-hour job every ten days from
    // the 1st (9); the job without a cycle and the other ship's job make none.
    const Answer first = run("1", "0", "0");
    QCOMPARE(first.status, QStringLiteral("success"));
    // The answer is the first page of the run's work orders.
    QCOMPARE(first.totalCnt, QStringLiteral("12"));
    QCOMPARE(first.list().size(), 10);
    QCOMPARE(counts(), qMakePair(9, 3));
    const QVariantMap firstRun = lastRun();
    QCOMPARE(firstRun.value("wihIsRegular").toString(), QStringLiteral("1"));
    QCOMPARE(firstRun.value("memo").toString(), QStringLiteral("first quarter"));
    QCOMPARE(firstRun.value("empName").toString(), QStringLiteral("System Administrator"));
    const QString firstNo = firstRun.value("wihNo").toString();
    const Answer detail =
        post("wos", "YVWosInitHistoryDetail_GetInfo", "wosWoInitHistoryListList", {{"wihNo", firstNo}});
    QCOMPARE(detail.data.toMap().value("wihDateNum").toInt(), 3);
    const Answer orders = post("wos", "YVWosHistoryList_GetWosHisList", "wosWoListByHistoryList",
                               {{"wihNo", firstNo}, {"curPage", "2"}, {"pageSize", "10"}});
    QCOMPARE(orders.list().size(), 2);
    QCOMPARE(orders.record().value("compName").toString(), QStringLiteral("Test pump"));

    // Common again: every date of each series holds its order already, so nothing is doubled.
    QCOMPARE(run("1", "0", "0").list().size(), 0);
    QCOMPARE(counts(), qMakePair(0, 0));

    // A repair order links the 240-hour job's plan of 11 January: it is no longer untouched.
    QString linked;
    for (const QVariant &order : first.list()) {
        if (order.toMap().value("woCd").toString() == QLatin1String("HOURS-20270111"))
            linked = order.toMap().value("woNo").toString();
    }
    QVERIFY(!linked.isEmpty());
    QVERIFY(
        addRow("rep_repair_wo",
               {{"repairWoNo", "RWOTEST"}, {"repairNo", "RR0001"}, {"woNo", linked}, {"companyNo", "C001"}}));

    // Arrange the monthly job's first work order; All New replaces the untouched plans only (the
    // linked one stays), remaking both series around them: the 240-hour job's of 1 January too.
    const QVariantMap monthly = first.list().value(1).toMap();
    QCOMPARE(monthly.value("woCd").toString(), QStringLiteral("MONTHLY-20270110"));
    QCOMPARE(post("wos", "YVWosCommandSelect_ChangeToArrange", QString(),
                  {{"woNo", monthly.value("woNo").toString()},
                   {"woArrangeDate", "2026-12-20"},
                   {"woDept", "D901"},
                   {"shipDutiesNo", "100003"},
                   {"updateType", "0"}})
                 .status,
             QStringLiteral("success"));
    // The linked plan it kept is said apart: nobody has worked on it (the arranged order is no plan
    // of the run's any more).
    const Answer allNew = run("0", "1", "0");
    QCOMPARE(allNew.status, QStringLiteral("success"));
    QCOMPARE(allNew.message,
             runSaid(10, 10, 0) +
                 QStringLiteral(" Untouched plans kept because a repair order names them: 1."));
    QCOMPARE(counts(), qMakePair(8, 2));
    QCOMPARE(lastRun().value("wihIsResetAll").toString(), QStringLiteral("1"));
    auto ofShip = [&](const QString &table) {
        int n = 0;
        for (const QVariantMap &r : m_server->records(table))
            n += r.value("shipNo").toString() == QLatin1String("S009");
        return n;
    };
    QCOMPARE(ofShip("wos_work_order"), 12);
    QCOMPARE(statusOf(monthly.value("woNo").toString()), QStringLiteral("100004"));
    QCOMPARE(m_server->record("wos_work_order", linked).value("wihNo").toString(), firstNo);

    // Clear History: the earlier runs of the ship go as well, but for the one the arranged and the
    // linked work order were made by, which they still name.
    QCOMPARE(run("0", "1", "1").status, QStringLiteral("success"));
    QCOMPARE(counts(), qMakePair(8, 2));
    QCOMPARE(ofShip("wos_wo_init_history"), 2);
    QCOMPARE(m_server->record("wos_work_order", monthly.value("woNo").toString()).value("wihNo").toString(),
             firstNo);
    QVERIFY(!m_server->record("wos_wo_init_history", firstNo).isEmpty());
    QCOMPARE(ofShip("wos_work_order"), 12);
    QCOMPARE(lastRun().value("wihIsClearHistory").toString(), QStringLiteral("1"));
    // "Clear History" counts only with "All New".
    QCOMPARE(run("1", "0", "1", {{"startDate", "2027-04-01"}, {"endDate", "2027-04-30"}, {"typeRule2", "0"}})
                 .status,
             QStringLiteral("success"));
    QCOMPARE(lastRun().value("wihIsClearHistory").toString(), QStringLiteral("0"));
    // Timed only, in April: the 240-hour series goes on from 2027-03-22.
    QCOMPARE(counts(), qMakePair(3, 0));

    // Refused: an end before the start, no rule, an unknown ship.
    QCOMPARE(run("1", "0", "0", {{"endDate", "2026-12-31"}}).status, QStringLiteral("failed"));
    QCOMPARE(run("1", "0", "0", {{"typeRule1", "0"}, {"typeRule2", "0"}}).status, QStringLiteral("failed"));
    QCOMPARE(run("1", "0", "0", {{"shipNo", "S404"}}).status, QStringLiteral("failed"));

    // The demo data holds one earlier run of S001.
    QVERIFY(!m_server->record("wos_wo_init_history", "WIH001").isEmpty());
}

bool TestStandinWos::jobsOfTheCompany() const
{
    for (const char *job : {"JT1", "JT2", "JT3", "JT9"}) {
        if (!m_server->writeRecord("equ_job", QString::fromLatin1(job), {{"companyNo", "C001"}}))
            return false;
    }
    return true;
}

TestStandinWos::Answer TestStandinWos::generateQuarter(bool allNew, const QString &language) const
{
    Params p = {{"shipNo", "S009"},   {"startDate", "2027-01-01"},           {"endDate", "2027-03-31"},
                {"typeRule1", "1"},   {"typeRule2", "1"},                    {"isClearHistory", "0"},
                {"isRegular", allNew ? "0" : "1"}, {"isResetAll", allNew ? "1" : "0"}};
    if (!language.isEmpty())
        p.insert("language", language);
    return post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", p);
}

QString TestStandinWos::orderOf(const Answer &run, const QString &woCd) const
{
    for (const QVariant &order : run.list()) {
        if (order.toMap().value("woCd").toString() == woCd)
            return order.toMap().value("woNo").toString();
    }
    return QString();
}

TestStandinWos::Answer TestStandinWos::workOn(const QString &service, Params params, const QString &woNo) const
{
    if (service.isEmpty())
        return Answer();
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.value() == QLatin1String("$woNo"))
            it.value() = woNo;
    }
    return post("wos", service, QString(), params);
}

// The ways of working on a generated plan, each of which makes it history that no generation and no
// delete of its job or equipment replaces.
void addWaysOfWorkingOn()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::newRow("part consumed") << "YVWosPrtConsumptionAdd_AddComPrt"
                                   << Params{{"TDto.woNo", "$woNo"}, {"TDto.prtNo", "TPRT1"},
                                             {"TDto.wpuQty", "1"}, {"TDto.jprQtyUnit", "100005"}};
    QTest::newRow("part planned") << "YVWosScheduledPrtAdd_AddShdPart"
                                  << Params{{"TDto.woNo", "$woNo"}, {"TDto.prtNo", "TPRT2"},
                                            {"TDto.wpoQty", "2"}, {"TDto.wpoQtyUnit", "100005"}};
    QTest::newRow("edited") << "YVWosInfoAdd_EditWos"
                            << Params{{"woNo", "$woNo"}, {"woName", "Check the pump, new seal"},
                                      {"woPlanDate", "2027-01-10"}, {"woDept", "D901"},
                                      {"shipDutiesNo", "100003"}, {"updateType", "0"}};
    QTest::newRow("untouched") << QString() << Params();
}

void TestStandinWos::allNewKeepsWorkedOnPlans_data()
{
    addWaysOfWorkingOn();
}

// "All New" replaces the generated plans nobody has worked on, keeps the others with what was
// recorded on them, and says how many it kept, in the user's language.
void TestStandinWos::allNewKeepsWorkedOnPlans()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    const Answer common = generateQuarter(false);
    const QString woNo = orderOf(common, "MONTHLY-20270110");
    QVERIFY(!woNo.isEmpty());
    const Answer worked = workOn(service, params, woNo);
    QVERIFY2(service.isEmpty() || worked.ok(), qPrintable(worked.message));
    const YVTestStandin::Snapshot before = m_standin->snapshot();

    const Answer allNew = generateQuarter(true);
    QVERIFY2(allNew.ok(), qPrintable(allNew.message));
    // The run says what it made, removed and kept.
    QCOMPARE(allNew.message, service.isEmpty() ? runSaid(12, 12, 0) : runSaid(11, 11, 1));
    QCOMPARE(m_server->record("wos_work_order", woNo).isEmpty(), service.isEmpty());
    // What was recorded on it stays as it was.
    for (const QString &table : {QStringLiteral("wos_wo_part_use"), QStringLiteral("wos_wo_part_order")}) {
        for (const QVariantMap &row : before.value(table)) {
            if (row.value("woNo").toString() == woNo)
                QCOMPARE(m_server->record(table, row.value(m_server->tableKey(table)).toString()), row);
        }
    }
    // The kept plan's date is taken: the run made no second order of the job on it.
    QCOMPARE(orderOf(allNew, "MONTHLY-20270110").isEmpty(), !service.isEmpty());
    QCOMPARE(
        generateQuarter(true, "chn").message,
        service.isEmpty()
            ? QStringLiteral(
                  "已生成工单 12 个；已删除无人处理过的计划工单 12 个；因有人处理过而保留的计划工单 0 个。")
            : QStringLiteral(
                  "已生成工单 11 个；已删除无人处理过的计划工单 11 个；因有人处理过而保留的计划工单 1 个。"));
}

void TestStandinWos::jobsAndEquipmentGoWithTheirUntouchedPlans_data()
{
    addWaysOfWorkingOn();
}

// A job, or equipment, that only the plans generated from it name (and nobody has worked on) is
// deleted with them; one a plan somebody worked on names stays whole, and the refusal says how to
// free it.
void TestStandinWos::jobsAndEquipmentGoWithTheirUntouchedPlans()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    QVERIFY(jobsOfTheCompany());
    const Answer common = generateQuarter(false);
    const QString woNo = orderOf(common, "MONTHLY-20270110");
    QVERIFY(!woNo.isEmpty());
    const Answer worked = workOn(service, params, woNo);
    QVERIFY2(service.isEmpty() || worked.ok(), qPrintable(worked.message));

    const QList<QPair<QString, Params>> deletes = {{"YVEquJobList_DelJob", {{"jobNo", "JT1"}}},
                                                   {"YVEquInfoList_DelInfoList", {{"compNo", "TC1"}}}};
    for (const auto &[deleteService, deleteParams] : deletes) {
        const QString table = deleteParams.contains("jobNo") ? "equ_job" : "equ_component";
        const QString key = deleteParams.first();
        if (!service.isEmpty()) {
            const YVTestStandin::Snapshot before = m_standin->snapshot();
            Params chinese = deleteParams;
            chinese.insert("language", "chn");
            const Answer refused = post("equ", deleteService, QString(), chinese);
            QCOMPARE(refused.errorCode, QStringLiteral("tiv-standin-record-inUse"));
            QCOMPARE(
                refused.message,
                QStringLiteral(
                    "该记录仍被工单使用，无法删除。无人处理过的计划工单及未消耗备件的已取消工单会随之删除；"
                    "有人处理过的计划工单请先取消，已取消工单消耗的备件请在工单跟踪中删除，"
                    "引用它的其他记录须先删除，否则它们会将其保留为历史。"));
            QVERIFY(m_standin->snapshot() == before);
            continue;
        }
        QVERIFY(post("equ", deleteService, QString(), deleteParams).ok());
        QVERIFY(m_server->record(table, key).isEmpty());
        for (const QVariantMap &order : m_server->records("wos_work_order"))
            QVERIFY(order.value(deleteParams.firstKey()).toString() != key);
    }
    if (!service.isEmpty()) {
        const Answer english = post("equ", "YVEquJobList_DelJob", QString(), {{"jobNo", "JT1"}});
        QCOMPARE(
            english.message,
            QStringLiteral("The record is still used by work orders: it cannot be deleted. Planned work "
                           "orders nobody has worked on, and cancelled ones no parts were consumed on, go "
                           "with it; cancel the planned ones somebody has worked on, delete the parts "
                           "consumed on cancelled ones in Wos. Trace, and delete the other records naming it "
                           "first, or they keep it as their history."));
        // The greasing job has only untouched plans: it goes with them.
        QVERIFY(post("equ", "YVEquJobList_DelJob", QString(), {{"jobNo", "JT2"}}).ok());
        QVERIFY(!m_server->record("wos_work_order", woNo).isEmpty());
    }
}

void TestStandinWos::allNewRemakesTheSeriesAroundWorkedOnPlans_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("jobStart");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("worked");
    QTest::addColumn<int>("plans");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("kept");
    const int one = 1;
    // Every 20 5/6 days (500 hours at 24 a day) from 1 January: 18 plans in 2027, the last 354 days
    // on, on 21 December.
    QTest::newRow("500 hours, the last plan of 2027 worked on")
        << "500"
        << "100011"
        << "2027-01-01"
        << "2027-01-01"
        << "2027-12-31" << QStringList{"2027-12-21"} << 18 << "2027-01-01"
        << "2027-12-21" << one;
    QTest::newRow("quarterly, the last plan worked on")
        << "3"
        << "100009"
        << "2027-01-10"
        << "2027-01-01"
        << "2027-12-31" << QStringList{"2027-10-10"} << 4 << "2027-01-10"
        << "2027-10-10" << one;
    // Generated on 17 December: December's plan is due, February's was worked on.
    QTest::newRow("monthly from 17 December, February's worked on")
        << "1"
        << "100009"
        << "2026-12-20"
        << "2026-12-17"
        << "2027-03-31" << QStringList{"2027-02-20"} << 4 << "2026-12-20"
        << "2027-03-20" << one;
    // Without a start date the series stays where its orders began.
    QTest::newRow("monthly without a start date, the last two worked on")
        << "1"
        << "100009"
        << ""
        << "2027-01-01"
        << "2027-06-30" << QStringList{"2027-05-01", "2027-06-01"} << 6 << "2027-01-01"
        << "2027-06-01" << 2;
}

// "All New" remakes each job's series over its period where the series was, around the plans
// somebody has worked on: none is lost before them, and no date gets a second.
void TestStandinWos::allNewRemakesTheSeriesAroundWorkedOnPlans()
{
    QFETCH(QString, cycle);
    QFETCH(QString, unit);
    QFETCH(QString, jobStart);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, worked);
    QFETCH(int, plans);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, kept);
    QVERIFY(addRow("equ_job", {{"jobNo", "JSERIES"},
                               {"compNo", "TC1"},
                               {"shipNo", "S009"},
                               {"jobCd", "SERIES"},
                               {"jobName", "Series"},
                               {"jobClassCd", "A"},
                               {"jobTypeCd", "100001"},
                               {"shipDutiesNo", "100003"},
                               {"jobDept", "D901"},
                               {"jobStartDate", jobStart},
                               {"jobCycle", cycle},
                               {"jobCycleUnit", unit}}));
    Params run = {{"shipNo", "S009"}, {"startDate", from}, {"endDate", to},     {"typeRule1", "1"},
                  {"typeRule2", "1"}, {"isRegular", "1"},  {"isResetAll", "0"}, {"isClearHistory", "0"}};
    QVERIFY(post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", run).ok());
    const QMap<QString, QString> made = ordersOfJob("JSERIES");
    QCOMPARE(made.size(), plans);
    for (const QString &date : worked) {
        QVERIFY2(made.contains(date), qPrintable(date));
        QVERIFY(post("wos", "YVWosPrtConsumptionAdd_AddComPrt", "wosWoPartUse",
                     {{"TDto.woNo", made.value(date)},
                      {"TDto.prtNo", "TPRT1"},
                      {"TDto.wpuQty", "1"},
                      {"TDto.jprQtyUnit", "100005"}})
                    .ok());
    }

    run.insert("isRegular", "0");
    run.insert("isResetAll", "1");
    const Answer allNew = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", run);
    QVERIFY2(allNew.ok(), qPrintable(allNew.message));
    QVERIFY2(allNew.message.endsWith(QStringLiteral("worked on them: %1.").arg(kept)),
             qPrintable(allNew.message));
    QStringList dates;
    for (const QVariantMap &order : m_server->records("wos_work_order")) {
        if (order.value("jobNo").toString() == QLatin1String("JSERIES"))
            dates << order.value("woPlanDate").toString();
    }
    dates.sort();
    QCOMPARE(dates.size(), plans);
    QCOMPARE(QSet<QString>(dates.cbegin(), dates.cend()).size(), plans);
    QCOMPARE(dates.first(), first);
    QCOMPARE(dates.last(), last);
    const QMap<QString, QString> after = ordersOfJob("JSERIES");
    for (const QString &date : worked)
        QCOMPARE(after.value(date), made.value(date));
}

// A "Common" run makes every date of a series in its period that no order holds: a lost plan is
// made again, and nothing else.
void TestStandinWos::commonFillsAHole()
{
    const Answer common = generateQuarter(false);
    QVERIFY(common.ok());
    QVERIFY(execSql(QStringLiteral("DELETE FROM wos_work_order WHERE woCd = ?"),
                    {{QStringLiteral("HOURS-20270121")}, {QStringLiteral("MONTHLY-20270210")}}));
    const Answer again = generateQuarter(false);
    QVERIFY2(again.ok(), qPrintable(again.message));
    QCOMPARE(again.column("woCd"), (QStringList{"HOURS-20270121", "MONTHLY-20270210"}));
    QCOMPARE(generateQuarter(false).list().size(), 0);
}

// "All New" takes only what it remakes: the untouched plans of the checked kinds within its
// period. Plans after its end, of a kind left unchecked, and orders no job made stay; clearing the
// history takes every generated plan of the ship, but never an order no job made.
void TestStandinWos::allNewTakesOnlyWhatItRemakes()
{
    Params half = {{"shipNo", "S009"},  {"startDate", "2027-01-01"}, {"endDate", "2027-06-30"},
                   {"typeRule1", "1"},  {"typeRule2", "1"},          {"isRegular", "1"},
                   {"isResetAll", "0"}, {"isClearHistory", "0"}};
    QVERIFY(post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", half).ok());
    QVERIFY(addRow("wos_work_order", {{"woNo", "WONOJOB"},
                                      {"woCd", "WO-NOJOB"},
                                      {"woSrcCd", "1"},
                                      {"woStatusCd", "100001"},
                                      {"shipNo", "S009"},
                                      {"companyNo", "C001"},
                                      {"woPlanDate", "2027-02-15"},
                                      {"woName", "Planned by hand"}}));
    const QMap<QString, QString> hours = ordersOfJob("JT2");
    const QMap<QString, QString> monthly = ordersOfJob("JT1");
    QCOMPARE(monthly.size(), 6);

    // All New of the first quarter, dated jobs only.
    Params quarter = half;
    quarter.insert("endDate", "2027-03-31");
    quarter.insert("typeRule1", "0");
    quarter.insert("isRegular", "0");
    quarter.insert("isResetAll", "1");
    const Answer allNew = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", quarter);
    QVERIFY2(allNew.ok(), qPrintable(allNew.message));
    QCOMPARE(allNew.message, runSaid(3, 3, 0));
    QCOMPARE(allNew.column("woCd"),
             (QStringList{"MONTHLY-20270110", "MONTHLY-20270210", "MONTHLY-20270310"}));
    QCOMPARE(ordersOfJob("JT2"), hours);
    const QMap<QString, QString> remade = ordersOfJob("JT1");
    QCOMPARE(remade.keys(), monthly.keys());
    for (const QString &date : monthly.keys())
        QCOMPARE(remade.value(date) == monthly.value(date), date > QLatin1String("2027-03-31"));
    QVERIFY(!m_server->record("wos_work_order", "WONOJOB").isEmpty());

    // Clear History of the same: every untouched plan of the dated jobs goes, the quarter's are made
    // again; the running-hour job, not of the run, keeps its plans, and the order no job made stays.
    quarter.insert("isClearHistory", "1");
    QVERIFY(post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", quarter).ok());
    QCOMPARE(ordersOfJob("JT2"), hours);
    QCOMPARE(ordersOfJob("JT1").keys(), (QStringList{"2027-01-10", "2027-02-10", "2027-03-10"}));
    QVERIFY(!m_server->record("wos_work_order", "WONOJOB").isEmpty());
}

void TestStandinWos::workedOnMarkFollowsTheOrder_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<Params>("undoParams");
    QTest::addColumn<bool>("kept");
    const Params renamed = {{"woNo", "$woNo"},
                            {"woName", "Check the pump, new seal"},
                            {"woPlanDate", "2027-01-10"},
                            {"woDept", "D901"},
                            {"shipDutiesNo", "100003"}};
    QTest::newRow("part consumed, deleted again")
        << "YVWosPrtConsumptionAdd_AddComPrt"
        << "wosWoPartUse"
        << Params{{"TDto.woNo", "$woNo"},
                  {"TDto.prtNo", "TPRT1"},
                  {"TDto.wpuQty", "1"},
                  {"TDto.jprQtyUnit", "100005"}}
        << "YVWosPrtConsumption_DeletePrtCmp" << Params{{"wpuNo", "$added"}} << false;
    QTest::newRow("part planned, deleted again")
        << "YVWosScheduledPrtAdd_AddShdPart"
        << "wosWoPartOrder"
        << Params{{"TDto.woNo", "$woNo"},
                  {"TDto.prtNo", "TPRT2"},
                  {"TDto.wpoQty", "2"},
                  {"TDto.wpoQtyUnit", "100005"}}
        << "YVWosScheduledPrtList_DeleteShdPrt" << Params{{"wpoNo", "$added"}} << false;
    Params back = renamed;
    back.insert("woName", "Monthly pump check");
    QTest::newRow("edited, edited back")
        << "YVWosInfoAdd_EditWos" << QString() << renamed << "YVWosInfoAdd_EditWos" << back << false;
    Params moved = back;
    moved.insert("woPlanDate", "2027-01-12");
    QTest::newRow("moved to another date")
        << "YVWosInfoAdd_EditWos" << QString() << moved << QString() << Params() << true;
    QTest::newRow("part consumed, quantity changed")
        << "YVWosPrtConsumptionAdd_AddComPrt"
        << "wosWoPartUse"
        << Params{{"TDto.woNo", "$woNo"},
                  {"TDto.prtNo", "TPRT1"},
                  {"TDto.wpuQty", "1"},
                  {"TDto.jprQtyUnit", "100005"}}
        << "YVWosPrtConsumptionAdd_EditComPrt"
        << Params{{"wpuNo", "$added"}, {"wpuQty", "2"}, {"jprQtyUnit", "100005"}} << true;
    // "$jobPart": the order's copy of a part planned for its job.
    QTest::newRow("the job's part deleted from the order")
        << "YVWosScheduledPrtList_DeleteShdPrt" << QString() << Params{{"wpoNo", "$jobPart"}} << QString()
        << Params() << true;
    QTest::newRow("the job's part deleted, planned again alike")
        << "YVWosScheduledPrtList_DeleteShdPrt" << QString() << Params{{"wpoNo", "$jobPart"}}
        << "YVWosScheduledPrtAdd_AddShdPart"
        << Params{{"TDto.woNo", "$woNo"},
                  {"TDto.prtNo", "TPRT2"},
                  {"TDto.wpoQty", "1"},
                  {"TDto.wpoQtyUnit", "100005"}}
        << false;
}

// Worked on is what the order holds: a change taken back leaves it untouched, which "All New" then
// remakes (and, keeping none, says nothing of kept plans); a plan moved to another date is kept, and
// its first date gets no second order.
void TestStandinWos::workedOnMarkFollowsTheOrder()
{
    QFETCH(QString, service);
    QFETCH(QString, listKey);
    QFETCH(Params, params);
    QFETCH(QString, undo);
    QFETCH(Params, undoParams);
    QFETCH(bool, kept);
    const bool jobPart = params.values().contains(QStringLiteral("$jobPart"));
    if (jobPart)
        QVERIFY(post("wos", "YVWosScheduledPrtAdd_AddShdPart", "wosWoPartOrder",
                     {{"jobNo", "JT1"},
                      {"TDto.prtNo", "TPRT2"},
                      {"TDto.wpoQty", "1"},
                      {"TDto.wpoQtyUnit", "100005"}})
                    .ok());
    const QString woNo = orderOf(generateQuarter(false), "MONTHLY-20270110");
    QVERIFY(!woNo.isEmpty());
    const QStringList copied =
        post("wos", "YVWosScheduledPrtList_GetShdPrtList", "wosJobPartRequireListList", {{"woNo", woNo}})
            .column("wpoNo");
    QCOMPARE(copied.size(), jobPart ? 1 : 0);
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.value() == QLatin1String("$woNo"))
            it.value() = woNo;
        if (it.value() == QLatin1String("$jobPart"))
            it.value() = copied.value(0);
    }
    const Answer done = post("wos", service, listKey, params);
    QVERIFY2(done.ok(), qPrintable(done.message));
    if (!undo.isEmpty()) {
        const QVariantMap added = done.record();
        for (auto it = undoParams.begin(); it != undoParams.end(); ++it) {
            if (it.value() == QLatin1String("$added"))
                it.value() = added.value(it.key()).toString();
        }
        const Answer undone = workOn(undo, undoParams, woNo);
        QVERIFY2(undone.ok(), qPrintable(undone.message));
    }
    const Answer allNew = generateQuarter(true);
    QVERIFY2(allNew.ok(), qPrintable(allNew.message));
    QCOMPARE(allNew.message, kept ? runSaid(11, 11, 1) : runSaid(12, 12, 0));
    QCOMPARE(m_server->record("wos_work_order", woNo).isEmpty(), !kept);
    QCOMPARE(orderOf(allNew, "MONTHLY-20270110").isEmpty(), kept);
}

void TestStandinWos::equipmentFreedOnceItsWorkedOnPlansAreCancelled_data()
{
    addWaysOfWorkingOn();
}

// A plan somebody worked on keeps its equipment until it is cancelled: a cancelled plan was never
// carried out and goes with the equipment, its jobs and what was planned on it. One that parts were
// consumed on keeps it still, what was used being history, until that consumption is deleted.
void TestStandinWos::equipmentFreedOnceItsWorkedOnPlansAreCancelled()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    QVERIFY(jobsOfTheCompany());
    const QString woNo = orderOf(generateQuarter(false), "MONTHLY-20270110");
    QVERIFY(!woNo.isEmpty());
    const Answer worked = workOn(service, params, woNo);
    QVERIFY2(service.isEmpty() || worked.ok(), qPrintable(worked.message));
    const Params equipment = {{"compNo", "TC1"}};
    if (!service.isEmpty()) {
        QCOMPARE(post("equ", "YVEquInfoList_DelInfoList", QString(), equipment).errorCode,
                 QStringLiteral("tiv-standin-record-inUse"));
        QVERIFY(post("wos", "YVWosCommandSelect_ChangeToCancel", QString(),
                     {{"woNo", woNo}, {"memo", "not needed"}})
                    .ok());
        QCOMPARE(statusOf(woNo), QStringLiteral("100006"));
    }
    if (service == QLatin1String("YVWosPrtConsumptionAdd_AddComPrt")) {
        const YVTestStandin::Snapshot before = m_standin->snapshot();
        QCOMPARE(post("equ", "YVEquInfoList_DelInfoList", QString(), equipment).errorCode,
                 QStringLiteral("tiv-standin-record-inUse"));
        QVERIFY(m_standin->snapshot() == before);
        for (const QVariantMap &used : m_server->records("wos_wo_part_use")) {
            if (used.value("woNo").toString() == woNo)
                QVERIFY(post("wos", "YVWosPrtConsumption_DeletePrtCmp", QString(),
                             {{"wpuNo", used.value("wpuNo").toString()}})
                            .ok());
        }
    }
    const Answer deleted = post("equ", "YVEquInfoList_DelInfoList", QString(), equipment);
    QVERIFY2(deleted.ok(), qPrintable(deleted.message));
    QVERIFY(m_server->record("equ_component", "TC1").isEmpty());
    QVERIFY(m_server->record("wos_work_order", woNo).isEmpty());
    for (const QString &table : {QStringLiteral("wos_wo_part_use"), QStringLiteral("wos_wo_part_order")}) {
        for (const QVariantMap &row : m_server->records(table))
            QVERIFY(row.value("woNo").toString() != woNo);
    }
    for (const QVariantMap &order : m_server->records("wos_work_order"))
        QVERIFY(order.value("compNo").toString() != QLatin1String("TC1"));
}

// Clearing the history of a ship with more untouched plans than a run may make takes them all, a
// slice at a time: another user's log-in sent meanwhile is answered before the run is.
void TestStandinWos::clearHistoryPastTwentyThousandPlans()
{
    const int plans = 21000;
    QList<QVariantList> rows;
    const QDate first(2020, 1, 1);
    for (int i = 0; i < plans; ++i) {
        const QString date = first.addDays(i % 2500).toString(Qt::ISODate);
        rows.append({QStringLiteral("WOB%1").arg(i, 6, 10, QLatin1Char('0')),
                     QStringLiteral("BULK-%1").arg(i), QStringLiteral("1"), QStringLiteral("100001"),
                     QStringLiteral("S009"), QStringLiteral("C001"),
                     i % 2 ? QStringLiteral("JT1") : QStringLiteral("JT2"), date, QStringLiteral("WIHBULK")});
    }
    // Plans an earlier run made.
    QVERIFY(addRow("wos_wo_init_history", {{"wihNo", "WIHBULK"}, {"shipNo", "S009"}, {"companyNo", "C001"}}));
    QVERIFY(execSql(
        QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woSrcCd, woStatusCd, shipNo, companyNo, "
                       "jobNo, woPlanDate, wihNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        rows));
    Params clear = {{"shipNo", "S009"},  {"startDate", "2027-01-01"}, {"endDate", "2027-03-31"},
                    {"typeRule1", "1"},  {"typeRule2", "1"},          {"isRegular", "0"},
                    {"isResetAll", "1"}, {"isClearHistory", "1"}};
    QNetworkAccessManager runs;
    QNetworkAccessManager others;
    const Params officer = {{"j_username", "C001-officer"}, {"j_password", kOfficerPassword}};
    // The other request is another user's log-in (the same user's lists wait for his run, one long
    // piece of work at a time); it goes on a connection already open, so that on a busy machine it
    // does not wait for a connection while the run's slices go by.
    {
        std::unique_ptr<QNetworkReply> warm(postLater(others, "/auth/YVTIVlogin_Login", officer, false));
        QTRY_VERIFY_WITH_TIMEOUT(warm->isFinished(), YVTestWaitMs);
    }
    std::unique_ptr<QNetworkReply> run(postLater(runs, "/wos/YVWosInitWidget_SaveInitWos", clear, true));
    std::unique_ptr<QNetworkReply> other;
    int order = 0;
    int runAnswered = 0;
    int otherAnswered = 0;
    QObject::connect(run.get(), &QNetworkReply::finished, run.get(), [&] { runAnswered = ++order; });
    QObject::connect(run.get(), &QNetworkReply::requestSent, run.get(), [&] {
        other.reset(postLater(others, "/auth/YVTIVlogin_Login", officer, false));
        QObject::connect(other.get(), &QNetworkReply::finished, other.get(),
                         [&] { otherAnswered = ++order; });
    });
    QTRY_VERIFY_WITH_TIMEOUT(runAnswered > 0 && otherAnswered > 0, YVTestWaitMs);
    QVERIFY2(otherAnswered < runAnswered, "the other request waited for the whole run");
    const QJsonObject answer = QJsonDocument::fromJson(run->readAll()).object();
    QCOMPARE(answer.value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
    // The quarter's 9 plans of the 240-hour job and 3 of the monthly one.
    QCOMPARE(answer.value("page").toObject().value("totalCnt").toString(), QStringLiteral("12"));
    int left = 0;
    for (const QVariantMap &order : m_server->records("wos_work_order"))
        left += order.value("shipNo").toString() == QLatin1String("S009");
    QCOMPARE(left, 12);
}

void TestStandinWos::runStoppedPartWayIsTakenBackAtStart_data()
{
    QTest::addColumn<bool>("workedOn"); // one of its orders worked on between two of its slices
    QTest::newRow("every order untouched") << false;
    QTest::newRow("one order worked on") << true;
}

// A run makes its orders a slice at a time; the server stopped after some (its record, two plans,
// and it still noted as under way): the next start takes the run back, its untouched plans and its
// record, but keeps an order somebody worked on meanwhile, and the record that order names.
void TestStandinWos::runStoppedPartWayIsTakenBackAtStart()
{
    QFETCH(bool, workedOn);
    QVERIFY(addRow("wos_wo_init_history", {{"wihNo", "WIHHALF"}, {"shipNo", "S009"}, {"companyNo", "C001"}}));
    QVERIFY(execSql(
        QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woSrcCd, woStatusCd, shipNo, companyNo, "
                       "jobNo, woPlanDate, wihNo) VALUES (?, ?, '1', ?, 'S009', 'C001', 'JT1', ?, "
                       "'WIHHALF')"),
        {{"WOHALF1", "MONTHLY-20270110", "100001", "2027-01-10"},
         {"WOHALF2", "MONTHLY-20270210", workedOn ? "100004" : "100001", "2027-02-10"}}));
    QVERIFY(execSql(QStringLiteral("INSERT OR REPLACE INTO standin_state (name, value) VALUES (?, ?)"),
                    {{"wos.runsUnderWay", "WIHHALF"}}));
    m_standin->stop();
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    m_server = m_standin->server();
    QVERIFY(m_server->record("wos_work_order", "WOHALF1").isEmpty());
    QCOMPARE(!m_server->record("wos_work_order", "WOHALF2").isEmpty(), workedOn);
    QCOMPARE(!m_server->record("wos_wo_init_history", "WIHHALF").isEmpty(), workedOn);
    // Taken back once: the next start finds nothing under way.
    m_standin->stop();
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    m_server = m_standin->server();
    QCOMPARE(!m_server->record("wos_work_order", "WOHALF2").isEmpty(), workedOn);
}

// A run of eight daily jobs over five years (14,608 orders) makes them a slice at a time; its client
// goes once the run is recorded: the next turn takes back what it made, its orders and its record,
// instead of making more.
void TestStandinWos::runWhoseClientGoesIsTakenBack()
{
    for (int i = 0; i < 8; ++i)
        QVERIFY(addRow("equ_job", {{"jobNo", QStringLiteral("JGONE%1").arg(i)},
                                   {"compNo", "TC1"},
                                   {"shipNo", "S009"},
                                   {"jobCd", QStringLiteral("GONE%1").arg(i)},
                                   {"jobName", "Daily round"},
                                   {"jobClassCd", "A"},
                                   {"jobTypeCd", "100001"},
                                   {"shipDutiesNo", "100003"},
                                   {"jobDept", "D901"},
                                   {"jobStartDate", "2027-01-01"},
                                   {"jobCycle", "1"},
                                   {"jobCycleUnit", "100008"}}));
    const qsizetype runs = m_server->records("wos_wo_init_history").size();
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> run(postLater(manager, "/wos/YVWosInitWidget_SaveInitWos",
                                                 {{"shipNo", "S009"},
                                                  {"startDate", "2027-01-01"},
                                                  {"endDate", "2031-12-31"},
                                                  {"isRegular", "1"},
                                                  {"isResetAll", "0"},
                                                  {"isClearHistory", "0"},
                                                  {"typeRule1", "0"},
                                                  {"typeRule2", "1"}},
                                                 true));
    // Each look waits for the writer between two turns: the run is recorded, its orders not all made.
    YV_TRY_VERIFY(m_server->records("wos_wo_init_history").size() > runs, YVTestWaitMs);
    run->abort();
    const auto made = [this] {
        int orders = 0;
        for (const QVariantMap &order : m_server->records("wos_work_order"))
            orders += order.value("jobNo").toString().startsWith(QLatin1String("JGONE"));
        return orders;
    };
    YV_TRY_VERIFY(m_server->records("wos_wo_init_history").size() == runs, YVTestWaitMs);
    QCOMPARE(made(), 0);
}

void TestStandinWos::equipmentWithTwentyThousandPlansDeletedInSlices_data()
{
    QTest::addColumn<bool>("workedOn");
    QTest::newRow("every plan untouched") << false;
    QTest::newRow("one plan worked on") << true;
}

// Equipment with 20,000 untouched plans goes with them a slice at a time: a log-in sent meanwhile
// is answered before the delete is. One plan somebody worked on keeps the equipment, and then the
// delete is refused before any plan goes.
void TestStandinWos::equipmentWithTwentyThousandPlansDeletedInSlices()
{
    QFETCH(bool, workedOn);
    QVERIFY(jobsOfTheCompany());
    const int plans = 20000;
    const QDate first(2020, 1, 1);
    QVERIFY(yvTestInsertRows(
        m_standin->settings().storePath,
        QStringLiteral("INSERT INTO wos_work_order (woNo, woCd, woSrcCd, woStatusCd, shipNo, companyNo, "
                       "compNo, jobNo, woPlanDate, woTouched) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        plans, [&](int i) {
            return QVariantList{QStringLiteral("WOD%1").arg(i, 6, 10, QLatin1Char('0')),
                                QStringLiteral("BULK-%1").arg(i),
                                QStringLiteral("1"),
                                QStringLiteral("100001"),
                                QStringLiteral("S009"),
                                QStringLiteral("C001"),
                                QStringLiteral("TC1"),
                                i % 2 ? QStringLiteral("JT1") : QStringLiteral("JT2"),
                                first.addDays(i % 2500).toString(Qt::ISODate),
                                workedOn && i == plans - 1 ? QStringLiteral("1") : QString()};
        }));
    const YVTestStandin::Snapshot before = m_standin->snapshot();

    QNetworkAccessManager deletes;
    QNetworkAccessManager others;
    std::unique_ptr<QNetworkReply> remove(
        postLater(deletes, "/equ/YVEquInfoList_DelInfoList", {{"compNo", "TC1"}}, true));
    std::unique_ptr<QNetworkReply> other;
    int order = 0;
    int removeAnswered = 0;
    int otherAnswered = 0;
    QObject::connect(remove.get(), &QNetworkReply::finished, remove.get(), [&] { removeAnswered = ++order; });
    QObject::connect(remove.get(), &QNetworkReply::requestSent, remove.get(), [&] {
        other.reset(postLater(others, "/auth/YVTIVlogin_Login",
                              {{"j_username", "C001-officer"}, {"j_password", kOfficerPassword}}, false));
        QObject::connect(other.get(), &QNetworkReply::finished, other.get(),
                         [&] { otherAnswered = ++order; });
    });
    QTRY_VERIFY_WITH_TIMEOUT(removeAnswered > 0 && otherAnswered > 0, YVTestWaitMs);
    QVERIFY2(otherAnswered < removeAnswered, "the log-in waited for the whole delete");
    const QJsonObject rtn = QJsonDocument::fromJson(remove->readAll()).object().value("rtn").toObject();
    if (workedOn) {
        QCOMPARE(rtn.value("errorCode").toString(), QStringLiteral("tiv-standin-record-inUse"));
        QVERIFY(m_standin->snapshot() == before);
        return;
    }
    QCOMPARE(rtn.value("status").toString(), QStringLiteral("success"));
    QVERIFY(m_server->record("equ_component", "TC1").isEmpty());
    for (const QVariantMap &order : m_server->records("wos_work_order"))
        QVERIFY(order.value("compNo").toString() != QLatin1String("TC1"));
    for (const QVariantMap &job : m_server->records("equ_job"))
        QVERIFY(job.value("compNo").toString() != QLatin1String("TC1"));
}

// What one run may make is bounded (20,000
// work orders and planned parts, 16 MB of the jobs' texts copied). One over a
// bound is refused before anything is written; the largest allowed is made in slices, and a log-in
// sent meanwhile on another connection is answered before it ends.
void TestStandinWos::runsAreBounded()
{
    const int bound = 20000;
    const QDate start(2027, 1, 1);
    const QDate end = start.addDays(999);
    // Nineteen daily jobs (19,000 work orders in the 1,000 days), one starting later (968), and
    // the test ship's monthly job (33, 10 January 2027 to 10 September 2029): one too many.
    auto daily = [](const QString &jobNo, const QDate &from) {
        return QVariantMap{{"jobNo", jobNo},           {"compNo", "TC1"},
                           {"shipNo", "S009"},         {"jobCd", jobNo},
                           {"jobName", "Daily round"}, {"jobClassCd", "A"},
                           {"jobTypeCd", "100001"},    {"shipDutiesNo", "100003"},
                           {"jobDept", "D901"},        {"jobStartDate", from.toString(Qt::ISODate)},
                           {"jobCycle", "1"},          {"jobCycleUnit", "100008"}};
    };
    for (int i = 0; i < 19; ++i)
        QVERIFY(addRow("equ_job", daily(QStringLiteral("JDAILY%1").arg(i), start)));
    QVERIFY(addRow("equ_job", daily("JLATER", end.addDays(-967))));
    const Params dated = {{"shipNo", "S009"},
                          {"startDate", start.toString(Qt::ISODate)},
                          {"endDate", end.toString(Qt::ISODate)},
                          {"isRegular", "1"},
                          {"isResetAll", "0"},
                          {"isClearHistory", "0"},
                          {"typeRule1", "0"},
                          {"typeRule2", "1"}};

    // Refused runs store nothing (the jobs are changed between them).
    const QStringList unchanged = {"auth_login_log", "equ_job"};
    const YVTestStandin::Snapshot before = m_standin->snapshot(unchanged);
    const Answer refused = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", dated);
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-wos-tooMany"));
    QVERIFY2(refused.message.contains(QString::number(bound + 1)), qPrintable(refused.message));
    QVERIFY(m_standin->snapshot(unchanged) == before);

    // A day later the later job makes one fewer: the largest run allowed, unless the jobs' texts
    // it copies into its orders come to more than 16 MB (968 descriptions of 17 KB).
    QVERIFY(m_server->writeRecord("equ_job", "JLATER",
                                  {{"jobStartDate", end.addDays(-966).toString(Qt::ISODate)},
                                   {"jobDesc", QString(17 * 1024, QLatin1Char('d'))}}));
    const Answer tooLong = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", dated);
    QCOMPARE(tooLong.errorCode, QStringLiteral("tiv-wos-tooLong"));
    QVERIFY2(tooLong.message.contains(QStringLiteral("would copy 17 MB")), qPrintable(tooLong.message));
    QVERIFY(m_standin->snapshot(unchanged) == before);
    QVERIFY(m_server->writeRecord("equ_job", "JLATER", {{"jobDesc", "Look"}}));
    QNetworkAccessManager runs;
    QNetworkAccessManager logins;
    std::unique_ptr<QNetworkReply> run(postLater(runs, "/wos/YVWosInitWidget_SaveInitWos", dated, true));
    std::unique_ptr<QNetworkReply> login;
    // The answers in the order they came.
    QStringList answered;
    QObject::connect(run.get(), &QNetworkReply::finished, run.get(), [&] { answered << "run"; });
    // The log-in goes out once the run's request has.
    QObject::connect(run.get(), &QNetworkReply::requestSent, run.get(), [&] {
        login.reset(postLater(logins, "/auth/YVTIVlogin_Login",
                              {{"j_username", "C001-officer"}, {"j_password", kOfficerPassword}}, false));
        QObject::connect(login.get(), &QNetworkReply::finished, login.get(), [&] { answered << "log-in"; });
    });
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, YVTestWaitMs);
    // The run's slices take their turns with the others' writes: the log-in is not kept for all of it.
    QCOMPARE(answered, QStringList({"log-in", "run"}));
    QVERIFY(login->readAll().contains("\"success\""));
    const QJsonObject answer = QJsonDocument::fromJson(run->readAll()).object();
    QCOMPARE(answer.value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
    QCOMPARE(answer.value("page").toObject().value("totalCnt").toString(), QString::number(bound));
    const Answer history = post("wos", "YVWosInitHistoryList_GetWosInitHisList", "wosWoInitHistoryListList",
                                {{"curPage", "1"}, {"pageSize", "1"}, {"wihNoAod", "DESC"}});
    QCOMPARE(history.record().value("wihDateNum").toInt(), bound);
}

void TestStandinWos::everyRouteNamesADeclaredRight()
{
    QFile f(yvTestPath(YV_STANDIN_MODULES) + QStringLiteral("/wos.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject module = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonObject windows = module.value("windows").toObject();
    QSet<QString> declared;
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        declared.insert(it.key());
        for (const QJsonValue &a : it.value().toArray())
            declared.insert(a.toString());
    }
    QMap<QString, QString> rights;
    for (const QJsonValue &r : module.value("routes").toArray())
        rights.insert(r.toObject().value("service").toString(), r.toObject().value("right").toString());
    // Panes in the short form: their actions are named after the pane's prefix, and a route needs
    // the action it names, or else the window.
    QSet<QString> manageActions;
    for (const QJsonValue &p : module.value("panes").toArray()) {
        const QJsonObject pane = p.toObject();
        const QString window = pane.value("window").toString();
        const QString prefix = pane.value("prefix").toString(window + "_" + pane.value("pane").toString());
        declared.insert(window);
        for (const QJsonValue &a : pane.value("actions").toArray()) {
            declared.insert(prefix + "_" + a.toString());
            if (window == QLatin1String("WOS_WOSMANAGE"))
                manageActions.insert(prefix + "_" + a.toString());
        }
        for (const QJsonValue &r : pane.value("routes").toArray()) {
            const QJsonObject route = r.toObject();
            const QString action = route.value("action").toString();
            rights.insert(route.value("service").toString(),
                          route.value("right").toString(action.isEmpty() ? window : prefix + "_" + action));
        }
    }
    for (auto it = rights.begin(); it != rights.end(); ++it)
        QVERIFY2(it.value() == QLatin1String("session") || declared.contains(it.value()),
                 qPrintable(it.key()));
    // "Legacy" has its own key, not the defect's.
    QCOMPARE(rights.value("YVWosCommandSelect_ChangeToLeave"), QStringLiteral("WOS_COMMANSELECT_LEGACY"));
    QVERIFY(manageActions.contains("WOS_COMMANSELECT_LEGACY"));
    // The officer is granted reads and refreshes only.
    for (const QJsonValue &g : module.value("grants").toObject().value("R_OFFICER").toArray()) {
        const QString name = g.toString();
        QVERIFY2(name == QLatin1String("M_WOS") || name.endsWith("_REFRESH") || name.endsWith("_PRINT") ||
                     name.endsWith("_PRINTWOSORDER") || name.endsWith("_DETAIL"),
                 qPrintable(name));
    }
}

using Statuses = QMap<QString, QString>; // plan date -> status

// The stand-in's clock and zone at a month's end, 29 February, a year's end and in zones either side
// of UTC; the plans whose date has passed are overdue in the list, the work station's list and its
// store, the others planned, and a plan moved back to today is planned again.
void TestStandinWos::plansPastTheServersDayAreOverdue_data()
{
    QTest::addColumn<QDateTime>("now"); // the instant, in the stand-in's zone
    QTest::addColumn<Statuses>("statuses");
    const auto at = [](const char *iso) {
        return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    };
    QTest::newRow("last minute of January")
        << at("2027-01-31T23:59:00+00:00")
        << Statuses{{"2027-01-30", "100003"}, {"2027-01-31", "100001"}, {"2027-02-01", "100001"}};
    QTest::newRow("29 February") << at("2028-02-29T12:00:00+00:00")
                                 << Statuses{{"2028-02-28", "100003"}, {"2028-02-29", "100001"}};
    QTest::newRow("first of March after 29 February")
        << at("2028-03-01T00:00:30+00:00") << Statuses{{"2028-02-29", "100003"}, {"2028-03-01", "100001"}};
    QTest::newRow("year's end") << at("2027-12-31T23:59:59+00:00")
                                << Statuses{{"2027-12-30", "100003"},
                                            {"2027-12-31", "100001"},
                                            {"2028-01-01", "100001"}};
    QTest::newRow("new year") << at("2028-01-01T00:00:01+00:00")
                              << Statuses{{"2027-12-31", "100003"}, {"2028-01-01", "100001"}};
    // 16:30 UTC on 31 January is 1 February already at UTC+8, and still 31 January at UTC-5.
    QTest::newRow("UTC+8, the next day already")
        << at("2027-02-01T00:30:00+08:00") << Statuses{{"2027-01-31", "100003"}, {"2027-02-01", "100001"}};
    QTest::newRow("UTC-5, still the day before")
        << at("2027-01-31T11:30:00-05:00") << Statuses{{"2027-01-30", "100003"}, {"2027-01-31", "100001"}};
}

void TestStandinWos::plansPastTheServersDayAreOverdue()
{
    QFETCH(QDateTime, now);
    QFETCH(Statuses, statuses);
    // Temporary work orders of the test ship on each date, made while their dates lie ahead.
    QMap<QString, QString> orders; // plan date -> work order
    for (const QString &date : statuses.keys()) {
        const Answer added = post("wos", "YVWosCurInfoAdd_SaveCurInfo", "wosWorkOrderList",
                                  {{"TDto.woSrcNo", "TJ21"}, {"TDto.woPlanDate", date}});
        QVERIFY2(added.ok(), qPrintable(added.message));
        orders.insert(date, added.record().value("woNo").toString());
        QCOMPARE(statusOf(orders.value(date)), QStringLiteral("100001"));
    }
    m_server->setTimeZone(QTimeZone(now.offsetFromUtc()));
    m_server->setClock([now] { return now; });
    QVERIFY(login("C001-admin", kAdminPassword).ok());

    const Answer open = post("wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
                             {{"shipNo", "S002"}, {"optType", "1"}, {"queryType", "0"}});
    const Answer station = post("sys", "YVTivGetMyWos_GetWos", "wosWorkOrderListList");
    QVERIFY(open.ok() && station.ok());
    const auto shown = [](const Answer &a, const QString &woNo) {
        for (const QVariant &row : a.list()) {
            if (row.toMap().value("woNo").toString() == woNo)
                return row.toMap();
        }
        return QVariantMap();
    };
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
        const QString woNo = orders.value(it.key());
        QCOMPARE(statusOf(woNo), it.value());
        QCOMPARE(shown(open, woNo).value("woStatusCd").toString(), it.value());
        QCOMPARE(shown(station, woNo).value("woStatusCd").toString(), it.value());
        QCOMPARE(shown(station, woNo).value("woStatusName").toString(), it.value() == QLatin1String("100003")
                                                                            ? QStringLiteral("Overdue")
                                                                            : QStringLiteral("Planned"));
    }
    // An overdue plan goes on as any: moved to today it is planned again, and it can be arranged.
    const QString overdue = orders.first();
    QVERIFY(
        post(
            "wos", "YVWosInfoAdd_EditWos", QString(),
            {{"woNo", overdue}, {"woPlanDate", now.date().toString(Qt::ISODate)}, {"shipDutiesNo", "100003"}})
            .ok());
    QCOMPARE(statusOf(overdue), QStringLiteral("100001"));
    QVERIFY(post("wos", "YVWosInfoAdd_EditWos", QString(),
                 {{"woNo", overdue}, {"woPlanDate", orders.firstKey()}, {"shipDutiesNo", "100003"}})
                .ok());
    QCOMPARE(statusOf(overdue), QStringLiteral("100003"));
    const Answer arranged = post("wos", "YVWosCommandSelect_ChangeToArrange", QString(),
                                 {{"woNo", overdue},
                                  {"woArrangeDate", now.date().toString(Qt::ISODate)},
                                  {"woDept", "D201"},
                                  {"shipDutiesNo", "100003"},
                                  {"updateType", "0"}});
    QVERIFY2(arranged.ok(), qPrintable(arranged.message));
    QCOMPARE(statusOf(overdue), QStringLiteral("100004"));
}

// Finishes around a plan date against the job class's date tolerances: 3 days either way for the
// monthly class "B", a calendar month for the annual class "C".
void TestStandinWos::finishIsOnTimeWithinTheClassTolerance_data()
{
    QTest::addColumn<QString>("jobClass");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("status");
    QTest::newRow("4 days early") << "B"
                                  << "2026-12-18"
                                  << "2026-12-14"
                                  << "200002";
    QTest::newRow("3 days early") << "B"
                                  << "2026-12-18"
                                  << "2026-12-15"
                                  << "200001";
    QTest::newRow("on the day") << "B"
                                << "2026-12-18"
                                << "2026-12-18"
                                << "200001";
    QTest::newRow("3 days late") << "B"
                                 << "2026-12-18"
                                 << "2026-12-21"
                                 << "200001";
    QTest::newRow("4 days late") << "B"
                                 << "2026-12-18"
                                 << "2026-12-22"
                                 << "200003";
    QTest::newRow("3 days late, past the year's end") << "B"
                                                      << "2026-12-30"
                                                      << "2027-01-02"
                                                      << "200001";
    QTest::newRow("a month late, at February's end") << "C"
                                                     << "2027-01-31"
                                                     << "2027-02-28"
                                                     << "200001";
    QTest::newRow("a month and a day late") << "C"
                                            << "2027-01-31"
                                            << "2027-03-01"
                                            << "200003";
    QTest::newRow("a month early") << "C"
                                   << "2027-01-31"
                                   << "2026-12-31"
                                   << "200001";
    QTest::newRow("a month and a day early") << "C"
                                             << "2027-01-31"
                                             << "2026-12-30"
                                             << "200002";
}

void TestStandinWos::finishIsOnTimeWithinTheClassTolerance()
{
    QFETCH(QString, jobClass);
    QFETCH(QString, plan);
    QFETCH(QString, finish);
    QFETCH(QString, status);
    m_server->setClock([] { return QDateTime(QDate(2027, 3, 10), QTime(12, 0)); });
    QVERIFY(login("C001-admin", kAdminPassword).ok());
    // WO115 is arranged.
    QVERIFY(
        m_server->writeRecord("wos_work_order", "WO115", {{"jobClassCd", jobClass}, {"woPlanDate", plan}}));
    const Answer a = post("wos", "YVWosCommandSelect_ChangeToComlpete", QString(),
                          {{"woNo", "WO115"}, {"woExecDate", "2026-12-01"}, {"woCompleteDate", finish}});
    QVERIFY2(a.ok(), qPrintable(a.message));
    QCOMPARE(statusOf("WO115"), status);
}

using SumRows = QList<QStringList>; // start, end, hours

// The 240-hour job of the test ship's pump, generated for the first quarter of 2027 with a counter
// bound to the pump: planned every 20 days at 12 hours a day, every 10 at 24; by the hours booked
// first, then at the counter's average.
void TestStandinWos::runningHourJobsComeDueByTheirCounter_data()
{
    QTest::addColumn<SumRows>("sums");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("12 hours a day") << SumRows{{"2026-11-01 00:00:00", "2026-12-01 00:00:00", "360"}}
                                    << QStringList{"2027-01-01", "2027-01-21", "2027-02-10", "2027-03-02",
                                                   "2027-03-22"};
    QTest::newRow("24 hours a day") << SumRows{{"2026-11-01 00:00:00", "2026-12-01 00:00:00", "720"}}
                                    << QStringList{"2027-01-01", "2027-01-11", "2027-01-21",
                                                   "2027-01-31", "2027-02-10", "2027-02-20",
                                                   "2027-03-02", "2027-03-12", "2027-03-22"};
    // 120 hours booked in January, then 840 hours in 61 days (13.77 a day): 120 more by 8 February,
    // 360 by 26 February, 600 by 15 March.
    QTest::newRow("the hours booked, then the average")
        << SumRows{{"2026-12-01 00:00:00", "2027-01-01 00:00:00", "720"},
                   {"2027-01-01 00:00:00", "2027-01-31 00:00:00", "120"}}
        << QStringList{"2027-01-01", "2027-02-08", "2027-02-26", "2027-03-15"};
}

void TestStandinWos::runningHourJobsComeDueByTheirCounter()
{
    QFETCH(SumRows, sums);
    QFETCH(QStringList, dates);
    m_server->setClock([] { return QDateTime(QDate(2027, 2, 1), QTime(12, 0)); });
    QVERIFY(login("C001-admin", kAdminPassword).ok());
    QVERIFY(addRow("equ_counter_group",
                   {{"ctgNo", "CTG9"}, {"shipNo", "S009"}, {"ctgName", "Pump"}, {"companyNo", "C001"}}));
    QVERIFY(addRow("equ_comp_ctg", {{"eccNo", "ECC9"},
                                    {"compNo", "TC1"},
                                    {"ctgNo", "CTG9"},
                                    {"shipNo", "S009"},
                                    {"companyNo", "C001"}}));
    for (const QStringList &sum : sums) {
        const Answer booked = post("equ", "YVEquCounterTimeSumAdd_AddData", "equWorkCounterLog",
                                   {{"ctgNo", "CTG9"},
                                    {"wclStartDate", sum.at(0)},
                                    {"wclEndDate", sum.at(1)},
                                    {"wclValue", sum.at(2)}});
        QVERIFY2(booked.ok(), qPrintable(booked.message));
    }
    QVERIFY(post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList",
                 {{"shipNo", "S009"},
                  {"startDate", "2027-01-01"},
                  {"endDate", "2027-03-31"},
                  {"typeRule1", "1"},
                  {"typeRule2", "0"},
                  {"isRegular", "1"},
                  {"isResetAll", "0"},
                  {"isClearHistory", "0"}})
                .ok());
    QCOMPARE(ordersOfJob("JT2").keys(), dates);
}

QTEST_MAIN(TestStandinWos)
#include "tst_standin_wos.moc"

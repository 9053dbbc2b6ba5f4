// What the stand-in does never depends on a name a user may change: every dictionary, unit, unit
// type and status row of the demo store renamed (to a Chinese name with a blank after it) changes
// nothing that generation, the recording of a check, the alarms and the refusals do, but the names
// they show. A unit's length is its exchange times its standard unit's, followed to a base unit,
// decimals kept, and a unit or a count of time that would give none is refused; a run makes every plan
// of its period and says what it made, removed and kept; a plan compares itself with what its run
// gave it, not with its job as it is now; orders no run made stay.
#include "YVStandinServer.h"
#include "YVTestStandinSuite.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <atomic>

namespace {

using Params = YVTestStandin::Params;
using Answer = YVTestAnswer;

const QString kToday = QStringLiteral("2026-12-13");

// A run of the ship over 2027 (or the period given), "Common" or "All New".
Params runOf(const QString &shipNo, bool allNew, const QString &from = QStringLiteral("2027-01-01"),
             const QString &to = QStringLiteral("2027-12-31"))
{
    return {{"shipNo", shipNo},
            {"startDate", from},
            {"endDate", to},
            {"typeRule1", "1"},
            {"typeRule2", "1"},
            {"isClearHistory", "0"},
            {"isRegular", allNew ? "0" : "1"},
            {"isResetAll", allNew ? "1" : "0"}};
}

} // namespace

class TestStandinMeaning : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void renamingChangesNothingButNames();
    void cyclesKeepTheirDecimals_data();
    void cyclesKeepTheirDecimals();
    void unitsWithoutALengthAreRefusedWhereSaved_data();
    void unitsWithoutALengthAreRefusedWhereSaved();
    void aJobStoredWithoutALengthIsSaidNotPlanned();
    void aPlanComparesItselfWithWhatItsRunGave_data();
    void aPlanComparesItselfWithWhatItsRunGave();
    void allNewKeepsOrdersNoRunMade();
    void aRunMakesEveryPlanOfItsPeriodOrSaysWhyNot();
    void crewCertificateAlarmCountsInItsUnit_data();
    void crewCertificateAlarmCountsInItsUnit();
    void unitsOfEveryShape_data();
    void unitsOfEveryShape();
    void aStandardMovedMovesWhatIsMeasuredByIt();
    void cyclesAreAboveZero_data();
    void cyclesAreAboveZero();
    void checkSeriesKeepsItsDayOfTheMonth_data();
    void checkSeriesKeepsItsDayOfTheMonth();
    void everyColumnHoldingAUnitOfTimeCountsInIt();

private:
    // Adds a job of the demo ship S001 (equipment, department and class of its first job) through
    // the job dialog's route; the answer.
    Answer addJob(const QString &code, const QString &cycle, const QString &unit, const QString &start,
                  const QString &language = QString()) const;
    // The plan dates of each job (by code) a run of the ship made, with the run's answer message.
    QMap<QString, QStringList> runDates(const Answer &run) const;
    // Everything the test watches: generation, a check recorded, the alarms, the refusals.
    QVariantMap observe();
    // Renames every dictionary, unit, type and status row; the old name of each new one.
    QMap<QString, QString> renameEverything();
    // Adds a unit of date intervals through the unit dialog's route; the answer.
    Answer addUnit(const QString &name, const QString &standard, const QString &exchange,
                   const QString &type = QStringLiteral("100006")) const;
    // The dates a job of the cycle in the unit, from 2027-01-01, is planned on in 2027.
    QStringList plannedIn2027(const QString &cycle, const QString &unitNo);

    // What the stand-in's clock says today (a day number: its workers read it).
    std::atomic<qint64> m_today{QDate::fromString(kToday, Qt::ISODate).toJulianDay()};
};

void TestStandinMeaning::init()
{
    QVERIFY(startStandin([this](YVTestStandin &standin) {
        standin.setClock([this] { return QDateTime(QDate::fromJulianDay(m_today), QTime(12, 0)); });
    }));
    QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
}

void TestStandinMeaning::cleanup()
{
    dropStandin();
    m_today = QDate::fromString(kToday, Qt::ISODate).toJulianDay();
}

TestStandinMeaning::Answer TestStandinMeaning::addJob(const QString &code, const QString &cycle,
                                                      const QString &unit, const QString &start,
                                                      const QString &language) const
{
    const QVariantMap first = m_server->record("equ_job", "100001");
    Params p = {{"TDto.shipNo", "S001"},
                {"TDto.jobName", code + " job"},
                {"TDto.jobCd", code},
                {"TDto.compNo", first.value("compNo").toString()},
                {"TDto.jobTypeCd", "100002"},
                {"TDto.jobStatus", "110001"},
                {"TDto.jobDept", first.value("jobDept").toString()},
                {"TDto.shipDutiesNo", first.value("shipDutiesNo").toString()},
                {"TDto.jobCycle", cycle},
                {"TDto.jobCycleUnit", unit},
                {"TDto.jobDesc", "As the maker says."},
                {"TDto.jobClassCd", first.value("jobClassCd").toString()},
                {"TDto.jobStartDate", start}};
    if (!language.isEmpty())
        p.insert("language", language);
    return post("equ", "YVEquJobAdd_AddJob", "equJob", p);
}

QMap<QString, QStringList> TestStandinMeaning::runDates(const Answer &run) const
{
    const Answer runs = post("wos", "YVWosInitHistoryList_GetWosInitHisList", "wosWoInitHistoryListList",
                             {{"curPage", "1"}, {"pageSize", "1"}, {"wihNoAod", "DESC"}});
    const QString wihNo = runs.record().value("wihNo").toString();
    QMap<QString, QStringList> dates;
    for (const QVariantMap &order : m_server->records("wos_work_order")) {
        if (order.value("wihNo").toString() != wihNo)
            continue;
        const QString code = order.value("woCd").toString();
        dates[code.left(code.lastIndexOf('-'))] << order.value("woPlanDate").toString();
    }
    for (QStringList &list : dates)
        list.sort();
    dates.insert(QStringLiteral("(said)"), {run.message});
    return dates;
}

TestStandinMeaning::Answer TestStandinMeaning::addUnit(const QString &name, const QString &standard,
                                                       const QString &exchange, const QString &type) const
{
    return post("sys", "YVSysCmnUnitAdd_AddUnit", "cmnUnit",
                {{"TDto.unitTypeCd", type},
                 {"TDto.unitName", name},
                 {"TDto.unitSymbol", name.left(3)},
                 {"TDto.unitStd", standard},
                 {"TDto.unitExchange", exchange},
                 {"TDto.memo", QString()}});
}

QStringList TestStandinMeaning::plannedIn2027(const QString &cycle, const QString &unitNo)
{
    static int jobs = 0;
    const QString code = QStringLiteral("SHAPE-%1").arg(++jobs);
    const Answer added = addJob(code, cycle, unitNo, QStringLiteral("2027-01-01"));
    if (!added.ok()) {
        qWarning("the job was not added: %s", qPrintable(added.message));
        return {};
    }
    const Answer run =
        post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", runOf("S001", false));
    return run.ok() ? runDates(run).value(code) : QStringList{run.message};
}

QVariantMap TestStandinMeaning::observe()
{
    QVariantMap seen;
    const auto said = [](const Answer &a) {
        return QStringList{a.status, a.errorCode, a.message};
    };
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    // Alarms before anything changes: the checks due, the certificates out of date.
    seen.insert("checks due", sorted(post("crt", "YVCrtAlarmCheckList_GetCrtCheckAlarm",
                                          "crtFilteredChkInfoList", {{"curPage", "1"}, {"pageSize", "100"}})
                                         .column("crtChkInfoNo")));
    seen.insert("work station's checks due",
                sorted(post("sys", "YVTivGetMyAlarm_GetCrtCheckAlarm", "crtFilteredChkInfoList",
                            {{"curPage", "1"}, {"pageSize", "100"}})
                           .column("crtChkInfoNo")));
    seen.insert("certificates out of date",
                sorted(post("crt", "YVCrtAlarmOverdueList_GetCrtOutOfDateAlarm", "crtCompleteInfoList",
                            {{"curPage", "1"}, {"pageSize", "100"}})
                           .column("crtNo")));

    // Generation: a job of two thousand hours added, the demo ships' runs of 2027, then "All New".
    seen.insert("job added", said(addJob("KH-001", "2", "100012", kToday)));
    const Answer s001 =
        post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", runOf("S001", false));
    for (const auto &[code, dates] : runDates(s001).asKeyValueRange())
        seen.insert("S001 " + code, dates);
    const Answer s002 =
        post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", runOf("S002", false));
    for (const auto &[code, dates] : runDates(s002).asKeyValueRange())
        seen.insert("S002 " + code, dates);
    for (const QString &language : {QString(), QStringLiteral("chn")}) {
        Params p = runOf("S001", true);
        p.insert("language", language);
        seen.insert("All New " + language,
                    said(post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", p)));
    }

    // A check of the annual schedule recorded, the next one planned.
    seen.insert("check recorded", said(post("crt", "YVCrtCheckCrt_SaveCrtChkInfo", QString(),
                                            {{"crtChkInfoNo", "CHK001"},
                                             {"dictId", "020001"},
                                             {"crtChkDate", kToday},
                                             {"crtOrgNo", "100004"},
                                             {"optType", "1"}})));
    seen.insert("next checks", sorted(post("crt", "YVCrtCheckSchedule_GetCrtChkScheuleList",
                                           "crtCompleteChkInfoList", {{"crtNo", "CRT002"}})
                                          .column("crtChkNextDate")));

    // Refusals, in English and in Chinese.
    const QString checkType =
        m_server->records("crt_certificate_chk_type").value(0).value("crtChkTypeNo").toString();
    for (const QString &language : {QString(), QStringLiteral("chn")}) {
        const QString in = language.isEmpty() ? QStringLiteral(" (English)") : QStringLiteral(" (Chinese)");
        seen.insert("cancel done" + in,
                    said(post("wos", "YVWosCommandSelect_ChangeToCancel", QString(),
                              {{"woNo", "WO106"}, {"memo", "x"}, {"language", language}})));
        seen.insert("invalid made invalid" + in, said(post("crt", "YVCrtInfoList_InvalidCrt", QString(),
                                                           {{"crtNo", "CRT007"}, {"language", language}})));
        seen.insert("job in pieces" + in, said(addJob("PC-001", "1", "100005", kToday, language)));
        seen.insert("check in pieces" + in,
                    said(post("crt", "YVCrtChkAdd_AddCrtChk", "crtCertificateChkInfo",
                              {{"crtCertificateChkInfo.crtNo", "CRT002"},
                               {"crtCertificateChkInfo.crtChkTypeNo", checkType},
                               {"crtCertificateChkInfo.crtOrgNo", "100004"},
                               {"crtCertificateChkInfo.crtChkNextDate", "2027-06-01"},
                               {"crtCertificateChkInfo.crtChkFrequency", "1"},
                               {"crtCertificateChkInfo.crtChkFrequencyUnit", "100005"},
                               {"crtCertificateChkInfo.crtChkFerr", "1"},
                               {"crtCertificateChkInfo.crtChkFerrUnit", "101501"},
                               {"crtCertificateChkInfo.crtChkBerr", "1"},
                               {"language", language}})));
    }
    return seen;
}

QMap<QString, QString> TestStandinMeaning::renameEverything()
{
    static const QRegularExpression kinds(QStringLiteral("dict|unit|type|status|source|class"));
    static const QRegularExpression nameColumn(QStringLiteral("(Name|Nm)(En|Cn)?$"));
    QMap<QString, QString> oldNames;
    int n = 0;
    for (const QString &table : m_server->tables()) {
        if (!kinds.match(table).hasMatch())
            continue;
        const QString key = m_server->tableKey(table);
        QStringList columns;
        for (const QVariant &column : m_server->tableDeclaration(table).value("columns").toList())
            columns << column.toString();
        columns.removeIf([&](const QString &c) { return c == key || !nameColumn.match(c).hasMatch(); });
        for (const QVariantMap &row : m_server->records(table)) {
            QVariantMap names;
            for (const QString &column : std::as_const(columns)) {
                const QString name = QStringLiteral("名称%1 ").arg(++n);
                oldNames.insert(name, row.value(column).toString());
                names.insert(column, name);
            }
            if (!names.isEmpty() && !m_server->writeRecord(table, row.value(key).toString(), names))
                qWarning("%s %s was not renamed", qPrintable(table), qPrintable(row.value(key).toString()));
        }
    }
    return oldNames;
}

// Every dictionary, unit, type and status row renamed changes nothing but the names shown: the
// quarterly job keeps its 4 plans a year, the job of two thousand hours on the main engine its 3
// (by the engine's counter), the annual check its next date a year on, the check whose tolerance
// is in months its alarm.
void TestStandinMeaning::renamingChangesNothingButNames()
{
    const QVariantMap before = observe();
    QCOMPARE(before.value("S001 FP-001").toStringList(),
             (QStringList{"2027-01-01", "2027-04-01", "2027-07-01", "2027-10-01"}));
    // On the main engine, whose counter ran 10,000 hours in 547 days (18.28 a day): every 109.4 days
    // from the job's start on 2026-12-13.
    QCOMPARE(before.value("S001 KH-001").toStringList(),
             (QStringList{"2027-04-01", "2027-07-19", "2027-11-06"}));
    QVERIFY(before.value("next checks").toStringList().contains("2027-12-13"));
    QVERIFY(before.value("checks due").toStringList().contains("CHK001"));
    QCOMPARE(before.value("job in pieces (English)").toStringList().value(1),
             QStringLiteral("tiv-standin-unit-noLength"));
    QCOMPARE(before.value("job in pieces (Chinese)").toStringList().value(2),
             QStringLiteral("所选单位没有时间长度：请选择其标准单位和换算值能说明时长的单位。"));
    QCOMPARE(before.value("check in pieces (English)").toStringList().value(1),
             QStringLiteral("tiv-standin-unit-noLength"));

    // The same on a fresh demo store, renamed first.
    dropStandin();
    init();
    const QMap<QString, QString> oldNames = renameEverything();
    QVERIFY(oldNames.size() > 100);
    QCOMPARE(m_server->record("cmn_unit", "100009").value("unitName").toString().endsWith(' '), true);
    const QVariantMap renamed = observe();
    // What it shows with each new name put back.
    QStringList newNames = oldNames.keys();
    std::sort(newNames.begin(), newNames.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString after = QString::fromUtf8(QJsonDocument::fromVariant(renamed).toJson());
    for (const QString &name : std::as_const(newNames))
        after.replace(name, oldNames.value(name));
    QCOMPARE(after, QString::fromUtf8(QJsonDocument::fromVariant(before).toJson()));
    // The renamed names are what the refusals show, in either language.
    QVERIFY2(renamed.value("cancel done (Chinese)").toStringList().value(2).contains(QStringLiteral("名称")),
             qPrintable(renamed.value("cancel done (Chinese)").toStringList().value(2)));
}

void TestStandinMeaning::cyclesKeepTheirDecimals_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("plans");
    QTest::addColumn<QStringList>("first");
    // Half a calendar month: the 1st and the middle of each month.
    QTest::newRow("0.5 month") << "0.5"
                               << "100009" << 24
                               << QStringList{"2027-01-01", "2027-01-16", "2027-02-01", "2027-02-15"};
    QTest::newRow("1.5 days") << "1.5"
                              << "100008" << 244
                              << QStringList{"2027-01-01", "2027-01-02", "2027-01-04", "2027-01-05"};
    // A unit of 365 days is a calendar year, of 30 days a calendar month.
    QTest::newRow("a year") << "1"
                            << "100010" << 1 << QStringList{"2027-01-01"};
    QTest::newRow("2.5 months") << "2.5"
                                << "100009" << 5
                                << QStringList{"2027-01-01", "2027-03-16", "2027-06-01", "2027-08-16"};
    // Hours at 24 a day: 36 hours are a day and a half.
    QTest::newRow("36 hours") << "36"
                              << "100011" << 244
                              << QStringList{"2027-01-01", "2027-01-02", "2027-01-04", "2027-01-05"};
}

// A cycle is its number of its unit's length, decimals kept: half a month is planned twice a month.
void TestStandinMeaning::cyclesKeepTheirDecimals()
{
    QFETCH(QString, cycle);
    QFETCH(QString, unit);
    QFETCH(int, plans);
    QFETCH(QStringList, first);
    QVERIFY(m_server->insertRecord("equ_job", {{"jobNo", "JDEC"},
                                               {"shipNo", "S001"},
                                               {"jobCd", "DEC"},
                                               {"jobName", "Decimal"},
                                               {"jobStartDate", "2027-01-01"},
                                               {"jobCycle", cycle},
                                               {"jobCycleUnit", unit}}));
    const Answer run =
        post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", runOf("S001", false));
    QVERIFY2(run.ok(), qPrintable(run.message));
    const QStringList dates = runDates(run).value("DEC");
    QCOMPARE(dates.size(), plans);
    QCOMPARE(dates.mid(0, first.size()), first);
}

void TestStandinMeaning::unitsWithoutALengthAreRefusedWhereSaved_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("refusal"); // of the job, where it is not saved
    const QString noLength = QStringLiteral("tiv-standin-unit-noLength");
    QTest::newRow("a unit of pieces") << "1"
                                      << "100005" << false << noLength;
    // A unit that is none is refused as any record naming nothing.
    QTest::newRow("an unknown unit") << "1"
                                     << "NOUNIT" << false << "tiv-standin-reference-foreign";
    QTest::newRow("a cycle without a unit") << "3" << QString() << false << noLength;
    QTest::newRow("a month of the certificates' periods") << "1"
                                                          << "100003" << true << QString();
    QTest::newRow("no cycle at all") << QString() << QString() << true << QString();
}

// A job's cycle, and a check's period or tolerance, in a unit that gives no length of time is
// refused where it is saved, and nothing is stored.
void TestStandinMeaning::unitsWithoutALengthAreRefusedWhereSaved()
{
    QFETCH(QString, cycle);
    QFETCH(QString, unit);
    QFETCH(bool, saved);
    QFETCH(QString, refusal);
    const YVTestStandin::Snapshot before = m_standin->snapshot();
    const Answer added = addJob("NEW-001", cycle, unit, kToday);
    QCOMPARE(added.ok(), saved);
    if (!saved) {
        QCOMPARE(added.errorCode, refusal);
        QVERIFY(m_standin->snapshot() == before);
    }
    // The edit of a stored job alike.
    const Answer edited = post("equ", "YVEquJobAdd_EditJob", "equJob",
                               {{"jobNo", "100002"}, {"jobCycle", cycle}, {"jobCycleUnit", unit}});
    QCOMPARE(edited.ok(), saved);
    if (!edited.ok())
        QCOMPARE(m_server->record("equ_job", "100002").value("jobCycleUnit").toString(),
                 QStringLiteral("100010"));
    // A check's period and tolerance alike.
    const Answer check =
        post("crt", "YVCrtChkAdd_EditCrtChk", QString(),
             {{"crtChkInfoNo", "CHK001"}, {"crtChkFrequency", cycle}, {"crtChkFrequencyUnit", unit}});
    QCOMPARE(check.ok(), saved);
    const Answer tolerance =
        post("crt", "YVCrtChkAdd_EditCrtChk", QString(),
             {{"crtChkInfoNo", "CHK003"}, {"crtChkFerr", "2"}, {"crtChkFerrUnit", unit}});
    QCOMPARE(tolerance.ok(), unit == QLatin1String("100003"));
    if (!tolerance.ok())
        QCOMPARE(tolerance.errorCode,
                 refusal.isEmpty() ? QStringLiteral("tiv-standin-unit-noLength") : refusal);
}

// A job stored before (or whose unit has lost its length since) is not planned, and the run says
// so beside what it made.
void TestStandinMeaning::aJobStoredWithoutALengthIsSaidNotPlanned()
{
    QVERIFY(m_server->writeRecord("equ_job", "100004", {{"jobCycleUnit", "100005"}}));
    // A cycle of half a day is planned once a day, and said.
    QVERIFY(m_server->writeRecord("equ_job", "100002", {{"jobCycle", "0.5"}, {"jobCycleUnit", "100008"}}));
    // A cycle of 0 in a unit of a length is said for what it is, not blamed on its unit.
    QVERIFY(m_server->writeRecord("equ_job", "100003", {{"jobCycle", "0"}}));
    const Answer run = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList",
                            runOf("S001", false, "2027-01-01", "2027-01-31"));
    QVERIFY2(run.ok(), qPrintable(run.message));
    QVERIFY2(run.message.endsWith(
                 QStringLiteral(" Planned once a day, their cycle being shorter than a day: ME-002. "
                                "Not planned, their cycle unit giving no length of time: LB-001. "
                                "Not planned, their cycle not being above 0: DG-001.")),
             qPrintable(run.message));
    QCOMPARE(runDates(run).value("ME-002").size(), 31);
    QVERIFY(!runDates(run).contains("LB-001"));
    Params chinese = runOf("S001", false, "2027-02-01", "2027-02-28");
    chinese.insert("language", "chn");
    QVERIFY2(post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", chinese)
                 .message.endsWith(QStringLiteral("周期单位没有时间长度、未生成工单的保养工作：LB-001。"
                                                  "周期不大于0、未生成工单的保养工作：DG-001。")),
             "the Chinese answer");
}

void TestStandinMeaning::aPlanComparesItselfWithWhatItsRunGave_data()
{
    QTest::addColumn<QVariantMap>("jobChange");
    QTest::addColumn<bool>("partAdded");
    QTest::addColumn<bool>("storeOfBefore");
    QTest::newRow("job renamed with a blank")
        << QVariantMap{{"jobName", "Lifeboat davit load test "}} << false << false;
    QTest::newRow("job described anew") << QVariantMap{{"jobDesc", "Another way."}} << false << false;
    QTest::newRow("job given a part") << QVariantMap() << true << false;
    // A store whose plans kept nothing: a start gives each untouched one what it holds.
    QTest::newRow("a store made before, job renamed")
        << QVariantMap{{"jobName", "Lifeboat davit load test "}} << false << true;
    QTest::newRow("a store made before, job given a part") << QVariantMap() << true << true;
}

// A job changed after its run leaves the run's plans as they were: a plan saved unchanged stays
// untouched, "All New" replaces it, and the job's delete takes it along.
void TestStandinMeaning::aPlanComparesItselfWithWhatItsRunGave()
{
    QFETCH(QVariantMap, jobChange);
    QFETCH(bool, partAdded);
    QFETCH(bool, storeOfBefore);
    const Answer common =
        post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", runOf("S001", false));
    QVERIFY(common.ok());
    QString woNo;
    for (const QVariantMap &order : m_server->records("wos_work_order")) {
        if (order.value("woCd").toString().startsWith(QLatin1String("LB-001-")))
            woNo = order.value("woNo").toString();
    }
    QVERIFY(!woNo.isEmpty());
    if (storeOfBefore) {
        const QString given = m_server->record("wos_work_order", woNo).value("woGiven").toString();
        QVERIFY(!given.isEmpty());
        QVERIFY(m_server->writeRecord("wos_work_order", woNo, {{"woGiven", QString()}}));
        m_standin->stop();
        QString error;
        QVERIFY2(m_standin->start(&error), qPrintable(error));
        m_server = m_standin->server();
        QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
        QCOMPARE(m_server->record("wos_work_order", woNo).value("woGiven").toString(), given);
    }
    if (!jobChange.isEmpty())
        QVERIFY(m_server->writeRecord("equ_job", "100004", jobChange));
    if (partAdded) {
        const QString part = m_server->records("prt_part_info").value(0).value("prtNo").toString();
        QVERIFY(post("wos", "YVWosScheduledPrtAdd_AddShdPart", "wosWoPartOrder",
                     {{"jobNo", "100004"},
                      {"TDto.prtNo", part},
                      {"TDto.wpoQty", "1"},
                      {"TDto.wpoQtyUnit", "100005"}})
                    .ok());
    }
    // Saved as it is.
    const QVariantMap order = m_server->record("wos_work_order", woNo);
    const Answer saved = post("wos", "YVWosInfoAdd_EditWos", QString(),
                              {{"woNo", woNo},
                               {"woName", order.value("woName").toString()},
                               {"woPlanDate", order.value("woPlanDate").toString()},
                               {"woDept", order.value("woDept").toString()},
                               {"shipDutiesNo", order.value("shipDutiesNo").toString()}});
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    QVERIFY(m_server->record("wos_work_order", woNo).value("woTouched").toString().isEmpty());
    // Edited, it is worked on; edited back, untouched again.
    Params edit = {{"woNo", woNo},
                   {"woName", "Load test, new wire"},
                   {"woPlanDate", order.value("woPlanDate").toString()},
                   {"shipDutiesNo", order.value("shipDutiesNo").toString()}};
    QVERIFY(post("wos", "YVWosInfoAdd_EditWos", QString(), edit).ok());
    QCOMPARE(m_server->record("wos_work_order", woNo).value("woTouched").toString(), QStringLiteral("1"));
    edit.insert("woName", order.value("woName").toString());
    QVERIFY(post("wos", "YVWosInfoAdd_EditWos", QString(), edit).ok());
    QVERIFY(m_server->record("wos_work_order", woNo).value("woTouched").toString().isEmpty());

    const Answer allNew =
        post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", runOf("S001", true));
    QVERIFY2(allNew.message.contains(QStringLiteral("worked on them: 0.")), qPrintable(allNew.message));
    QVERIFY(m_server->record("wos_work_order", woNo).isEmpty());
}

// "All New", history cleared, replaces only what runs made: an order planned under a job that no
// run made (the demo's WO-2026-001) stays.
void TestStandinMeaning::allNewKeepsOrdersNoRunMade()
{
    QVERIFY(m_server->record("wos_work_order", "WO001").value("wihNo").toString().isEmpty());
    Params clear = runOf("S001", true, "2026-12-01", "2027-12-31");
    clear.insert("isClearHistory", "1");
    const Answer run = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", clear);
    QVERIFY2(run.ok(), qPrintable(run.message));
    QCOMPARE(m_server->record("wos_work_order", "WO001").value("woCd").toString(),
             QStringLiteral("WO-2026-001"));
}

// A run makes every plan of its period (a daily job over ten years, far past a thousand) and its
// record says the period it ran; one that would make more than a run may is refused whole, saying
// how many it would have made.
void TestStandinMeaning::aRunMakesEveryPlanOfItsPeriodOrSaysWhyNot()
{
    QVERIFY(m_server->writeRecord("equ_job", "100002", {{"jobCycle", "1"}, {"jobCycleUnit", "100008"}}));
    const Params decade = runOf("S001", false, "2027-01-01", "2036-12-31");
    Params daily = decade;
    daily.insert("typeRule1", "0");
    const Answer run = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", daily);
    QVERIFY2(run.ok(), qPrintable(run.message));
    QCOMPARE(runDates(run).value("ME-002").size(), 3653);
    QCOMPARE(runDates(run).value("ME-002").last(), QStringLiteral("2036-12-31"));
    const Answer runs = post("wos", "YVWosInitHistoryList_GetWosInitHisList", "wosWoInitHistoryListList",
                             {{"curPage", "1"}, {"pageSize", "1"}, {"wihNoAod", "DESC"}});
    QCOMPARE(runs.record().value("wihEndDate").toString().left(10), QStringLiteral("2036-12-31"));

    // The ship's jobs daily over the next ten years: more work orders than a run may make.
    for (const char *job : {"100001", "100003", "100004", "100005"})
        QVERIFY(m_server->writeRecord("equ_job", QString::fromLatin1(job),
                                      {{"jobCycle", "1"}, {"jobCycleUnit", "100008"}}));
    QVERIFY(addJob("D-5", "1", "100008", "2037-01-01").ok());
    QVERIFY(addJob("D-6", "1", "100008", "2037-01-01").ok());
    const YVTestStandin::Snapshot before = m_standin->snapshot();
    const Answer tooMany = post("wos", "YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList",
                                runOf("S001", false, "2037-01-01", "2046-12-31"));
    QCOMPARE(tooMany.errorCode, QStringLiteral("tiv-wos-tooMany"));
    // Every day of the ten years (3,652) of each of the ship's jobs, all of them daily now.
    static const QRegularExpression wouldMake(QStringLiteral("this one would make (\\d+)\\."));
    const int count = wouldMake.match(tooMany.message).captured(1).toInt();
    QVERIFY2(count > 20000 && count % 3652 == 0, qPrintable(tooMany.message));
    QVERIFY(m_standin->snapshot() == before);
}

void TestStandinMeaning::crewCertificateAlarmCountsInItsUnit_data()
{
    QTest::addColumn<int>("alarm");      // the type's alarm period
    QTest::addColumn<QString>("unitNo"); // in this unit of certificate periods
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("daysLeft"); // of the certificate's validity
    QTest::addColumn<bool>("alarmed");
    const QDate december = QDate::fromString(kToday, Qt::ISODate);
    const QDate february(2027, 2, 1);
    QTest::newRow("3 months, 80 days left") << 3 << QStringLiteral("100003") << december << 80 << true;
    QTest::newRow("3 months, 100 days left") << 3 << QStringLiteral("100003") << december << 100 << false;
    QTest::newRow("a year, 200 days left") << 1 << QStringLiteral("100004") << december << 200 << true;
    QTest::newRow("a year, 400 days left") << 1 << QStringLiteral("100004") << december << 400 << false;
    QTest::newRow("ten days, 5 days left") << 10 << QStringLiteral("100305") << december << 5 << true;
    QTest::newRow("ten days, 20 days left") << 10 << QStringLiteral("100305") << december << 20 << false;
    // "Day" is a day in a type whose standard is the month: 30 of them are 30 days in February too.
    QTest::newRow("30 days on 1 February, 30 left")
        << 30 << QStringLiteral("100305") << february << 30 << true;
    QTest::newRow("30 days on 1 February, 31 left")
        << 30 << QStringLiteral("100305") << february << 31 << false;
    QTest::newRow("one day on 1 February, 1 left") << 1 << QStringLiteral("100305") << february << 1 << true;
    // An alarm of 0 warns of nothing ahead: what ends today or has ended.
    QTest::newRow("0, ends today") << 0 << QStringLiteral("100003") << december << 0 << true;
    QTest::newRow("0, ended yesterday") << 0 << QStringLiteral("100003") << december << -1 << true;
    QTest::newRow("0, ends tomorrow") << 0 << QStringLiteral("100003") << december << 1 << false;
    QTest::newRow("0 days, ends in a week") << 0 << QStringLiteral("100305") << february << 7 << false;
    // As many as the field takes: past the calendar for months, every certificate is due.
    QTest::newRow("8 digits of days, 10,000 left")
        << 99999999 << QStringLiteral("100305") << february << 10000 << true;
    QTest::newRow("8 digits of months, expired")
        << 99999999 << QStringLiteral("100003") << february << -10 << true;
    QTest::newRow("8 digits of months, 10,000 left")
        << 99999999 << QStringLiteral("100003") << february << 10000 << true;
}

// A crew certificate type's alarm period is counted in its unit, whose length the unit's data
// gives: a year's alarm a year ahead, ten days' ten days, in any month.
void TestStandinMeaning::crewCertificateAlarmCountsInItsUnit()
{
    QFETCH(int, alarm);
    QFETCH(QString, unitNo);
    QFETCH(QDate, today);
    QFETCH(int, daysLeft);
    QFETCH(bool, alarmed);
    m_today = today.toJulianDay();
    // A day moved on, the session of the day before has ended.
    QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
    QVERIFY(m_server->insertRecord("psn_cert_type", {{"certTypeNo", "CTUNIT"},
                                                     {"certTypeCd", "CT-UNIT"},
                                                     {"certTypeName", "Unit test"},
                                                     {"certTypeAlarm", QString::number(alarm)},
                                                     {"unitNo", unitNo}}));
    const QString end = today.addDays(daysLeft).toString(Qt::ISODate);
    QVERIFY(m_server->insertRecord("psn_cert", {{"psnCertNo", "PCUNIT"},
                                                {"certTypeNo", "CTUNIT"},
                                                {"empNo", "E101"},
                                                {"psnCertCd", "UNIT-1"},
                                                {"validityEdDate", end},
                                                {"companyNo", "C001"}}));
    const Answer alarms = post("psn", "YVPsnCrtAlarmList_GetCrtAlarmList", "psnCertInfoList",
                               {{"stdNo", "511"}, {"queryType", "1"}});
    QVERIFY2(alarms.ok(), qPrintable(alarms.message));
    QStringList listed;
    for (const QVariant &row : alarms.list())
        listed << row.toMap().value("psnCertNo").toString();
    QVERIFY2(listed.contains("PC101"),
             qPrintable(listed.join(", ") + " " + alarms.message)); // the demo's, due next month
    QCOMPARE(listed.contains("PCUNIT"), alarmed);
}

void TestStandinMeaning::unitsOfEveryShape_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("exchange");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("refused");   // the unit's refusal; empty: saved
    QTest::addColumn<QStringList>("dates"); // a job of the cycle in it plans in 2027
    const QString intervals = QStringLiteral("100006");
    // Months are calendar months: a quarter is four plans a year on the same day.
    QTest::newRow("3 x Month") << intervals << "100003"
                               << "3"
                               << "1" << QString()
                               << QStringList{"2027-01-01", "2027-04-01", "2027-07-01", "2027-10-01"};
    // Days are days, never months: 90 days are not a quarter, 360 not a year.
    QTest::newRow("90 x Day") << intervals << "100008"
                              << "90"
                              << "1" << QString()
                              << QStringList{"2027-01-01", "2027-04-01", "2027-06-30", "2027-09-28",
                                             "2027-12-27"};
    QTest::newRow("360 x Day") << intervals << "100008"
                               << "360"
                               << "1" << QString() << QStringList{"2027-01-01", "2027-12-27"};
    // A day in the type of certificate periods, whose own standard is the month.
    QTest::newRow("a day in a type measured in months")
        << "100003"
        << "100008"
        << "1"
        << "45" << QString()
        << QStringList{"2027-01-01", "2027-02-15", "2027-04-01", "2027-05-16", "2027-06-30",
                       "2027-08-14", "2027-09-28", "2027-11-12", "2027-12-27"};
    QTest::newRow("a thousand years") << intervals << "100004"
                                      << "1000"
                                      << "1" << QString() << QStringList{"2027-01-01"};
    QTest::newRow("a thousand and one years") << intervals << "100004"
                                              << "1001"
                                              << "1"
                                              << "tiv-standin-unit-refused" << QStringList();
    QTest::newRow("1e9 hours") << "100007"
                               << "100011"
                               << "1000000000"
                               << "1"
                               << "tiv-standin-unit-refused" << QStringList();
    QTest::newRow("exchange 0") << intervals << "100008"
                                << "0"
                                << "1"
                                << "tiv-standin-unit-refused" << QStringList();
    QTest::newRow("exchange below 0") << intervals << "100008"
                                      << "-30"
                                      << "1"
                                      << "tiv-standin-unit-refused" << QStringList();
    QTest::newRow("a standard that is no unit") << intervals << "999999"
                                                << "1"
                                                << "1"
                                                << "tiv-standin-unit-refused" << QStringList();
    // Measured against a metre, it is a unit of another kind: no cycle counts in it.
    QTest::newRow("a unit of length") << intervals << "100001"
                                      << "2"
                                      << "1" << QString() << QStringList{"tiv-standin-unit-noLength"};
}

// A unit's length is its exchange times its standard unit's, followed to the hour, the day, the
// month or the year; a unit whose way breaks, or that would be longer than the calendar reaches,
// is refused where it is saved, and nothing is stored.
void TestStandinMeaning::unitsOfEveryShape()
{
    QFETCH(QString, type);
    QFETCH(QString, standard);
    QFETCH(QString, exchange);
    QFETCH(QString, cycle);
    QFETCH(QString, refused);
    QFETCH(QStringList, dates);
    const int units = m_server->records("cmn_unit").size();
    const Answer added = addUnit(QStringLiteral("Shape"), standard, exchange, type);
    QCOMPARE(added.errorCode, refused);
    if (!refused.isEmpty()) {
        QCOMPARE(m_server->records("cmn_unit").size(), units);
        return;
    }
    const QString unitNo = added.record().value("unitNo").toString();
    QVERIFY(!unitNo.isEmpty());
    if (dates == QStringList{"tiv-standin-unit-noLength"}) {
        QCOMPARE(addJob("NOLEN", cycle, unitNo, QStringLiteral("2027-01-01")).errorCode, dates.first());
        return;
    }
    QCOMPARE(plannedIn2027(cycle, unitNo), dates);
}

// A unit measured through another moves with it: a half year of two quarters becomes eight months
// when the quarter becomes four; an edit that would leave the way circular, a base unit not itself,
// a needed unit without an exchange or a job without a length is refused, in the user's language.
void TestStandinMeaning::aStandardMovedMovesWhatIsMeasuredByIt()
{
    const QString quarter =
        addUnit(QStringLiteral("Quarter"), "100003", "3").record().value("unitNo").toString();
    const QString half = addUnit(QStringLiteral("Half"), quarter, "2").record().value("unitNo").toString();
    QVERIFY(!quarter.isEmpty() && !half.isEmpty());
    QCOMPARE(plannedIn2027("1", half), (QStringList{"2027-01-01", "2027-07-01"}));
    const auto edit = [&](const QString &unitNo, const QVariantMap &change,
                          const QString &language = QString()) {
        QVariantMap unit = m_server->record("cmn_unit", unitNo);
        Params p;
        for (const char *column :
             {"unitNo", "unitTypeCd", "unitName", "unitSymbol", "unitStd", "unitExchange", "memo"})
            p.insert(column, change.value(column, unit.value(column)).toString());
        if (!language.isEmpty())
            p.insert("language", language);
        return post("sys", "YVSysCmnUnitAdd_EditUnit", QString(), p);
    };
    QVERIFY(edit(quarter, {{"unitExchange", "4"}}).ok());
    QCOMPARE(plannedIn2027("1", half), (QStringList{"2027-01-01", "2027-09-01"}));

    const YVTestStandin::Snapshot before = m_standin->snapshot();
    Answer refused = edit(quarter, {{"unitStd", half}});
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-standin-unit-refused"));
    QCOMPARE(refused.message, QStringLiteral("The unit's standard leads back to the unit itself: measure it "
                                             "against a unit that does not."));
    refused = edit(quarter, {{"unitStd", "100001"}}, QStringLiteral("chn"));
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-standin-unit-held"));
    QVERIFY2(refused.message.startsWith(QStringLiteral("保养工作（")) &&
                 refused.message.endsWith(QStringLiteral("）以该单位计时：如此保存，该单位将没有时间长度。")),
             qPrintable(refused.message));
    refused = edit("101501", {{"unitExchange", "0"}});
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-standin-unit-refused"));
    QCOMPARE(refused.message, QStringLiteral("The unit's exchange must be a number above 0."));
    QCOMPARE(edit("101501", {{"unitExchange", "0"}}, QStringLiteral("chn")).message,
             QStringLiteral("单位的换算值必须是大于0的数。"));
    refused = edit("100003", {{"unitStd", "100008"}, {"unitExchange", "30"}});
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-standin-unit-refused"));
    // The quarter another unit is measured by stays.
    QVERIFY(!post("sys", "YVSysCmnUnitList_DeleteUnitInfo", QString(), {{"unitNo", quarter}}).ok());
    QVERIFY(m_standin->snapshot() == before);
}

void TestStandinMeaning::cyclesAreAboveZero_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("refused"); // empty: saved
    QTest::newRow("a job of cycle 0")
        << "equ/YVEquJobAdd_AddJob" << QVariantMap{{"TDto.jobCycle", "0"}, {"TDto.jobCycleUnit", "100008"}}
        << "tiv-standin-unit-cycle";
    QTest::newRow("a job of cycle -1")
        << "equ/YVEquJobAdd_AddJob" << QVariantMap{{"TDto.jobCycle", "-1"}, {"TDto.jobCycleUnit", "100008"}}
        << "tiv-standin-unit-cycle";
    QTest::newRow("a job edited to cycle 0")
        << "equ/YVEquJobAdd_EditJob" << QVariantMap{{"jobNo", "100002"}, {"jobCycle", "0"}}
        << "tiv-standin-unit-cycle";
    QTest::newRow("a job class of date cycle 0")
        << "sys/YVSysSpecEquJobClassAdd_EditEquJobClass"
        << QVariantMap{{"jobClassCd", "B"}, {"jobClassDateCycle", "0"}} << "tiv-standin-unit-cycle";
    // A job without a cycle is done when it is asked for.
    QTest::newRow("a job without a cycle")
        << "equ/YVEquJobAdd_AddJob" << QVariantMap{{"TDto.jobCycle", ""}, {"TDto.jobCycleUnit", ""}}
        << QString();
    // A check of period 0 is done once: the user keeps it after the dialog's question.
    QTest::newRow("a check of period 0")
        << "crt/YVCrtChkAdd_EditCrtChk" << QVariantMap{{"crtChkInfoNo", "CHK001"}, {"crtChkFrequency", "0"}}
        << QString();
}

// A cycle is above 0 where it is saved; nothing is stored where it is not.
void TestStandinMeaning::cyclesAreAboveZero()
{
    QFETCH(QString, service);
    QFETCH(QVariantMap, params);
    QFETCH(QString, refused);
    const YVTestStandin::Snapshot before = m_standin->snapshot();
    Answer answer;
    if (service == QLatin1String("equ/YVEquJobAdd_AddJob")) {
        answer = addJob("CYCLE-1", params.value("TDto.jobCycle").toString(),
                        params.value("TDto.jobCycleUnit").toString(), kToday);
    } else {
        Params p;
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            p.insert(it.key(), it.value().toString());
        answer = post(service.section('/', 0, 0), service.section('/', 1), QString(), p);
    }
    QCOMPARE(answer.errorCode, refused);
    if (!refused.isEmpty()) {
        QCOMPARE(answer.message, QStringLiteral("A cycle must be a number above 0."));
        QVERIFY(m_standin->snapshot() == before);
    }
}

void TestStandinMeaning::checkSeriesKeepsItsDayOfTheMonth_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QStringList>("done");  // the dates each check of the series is done on
    QTest::addColumn<QStringList>("nexts"); // the next check each recording plans
    QTest::newRow("monthly from the 31st")
        << "1" << QStringList{"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}
        << QStringList{"2027-02-28", "2027-03-31", "2027-04-30", "2027-05-31"};
    // Done late, the series goes on from the check's date.
    QTest::newRow("a month late") << "1" << QStringList{"2027-01-31", "2027-03-05"}
                                  << QStringList{"2027-02-28", "2027-04-05"};
    QTest::newRow("period 0") << "0" << QStringList{"2027-01-31"} << QStringList{QString()};
}

// Each check recorded with "the next one" plans its next check a period on, keeping the series'
// day of the month through short months; a check of period 0 plans none.
void TestStandinMeaning::checkSeriesKeepsItsDayOfTheMonth()
{
    QFETCH(QString, period);
    QFETCH(QStringList, done);
    QFETCH(QStringList, nexts);
    QVERIFY(m_server->insertRecord("crt_check_info", {{"crtChkInfoNo", "CHKSER"},
                                                      {"crtNo", "CRT002"},
                                                      {"crtChkTypeNo", "100001"},
                                                      {"crtChkNextDate", "2027-01-31"},
                                                      {"crtChkLastInspDate", "2026-12-31"},
                                                      {"crtChkFrequency", period},
                                                      {"crtChkFrequencyUnit", "100017"},
                                                      {"crtChkStatusNo", "100001"},
                                                      {"shipNo", "S002"},
                                                      {"companyNo", "C001"}}));
    QString open = QStringLiteral("CHKSER");
    for (int i = 0; i < done.size(); ++i) {
        // Recorded once carried out: on the day of the check.
        m_today = QDate::fromString(done.at(i), Qt::ISODate).toJulianDay();
        QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
        const Answer recorded = post("crt", "YVCrtCheckCrt_SaveCrtChkInfo", QString(),
                                     {{"crtChkInfoNo", open},
                                      {"dictId", "020001"},
                                      {"crtChkDate", done.at(i)},
                                      {"crtOrgNo", "100004"},
                                      {"optType", "1"}});
        QVERIFY2(recorded.ok(), qPrintable(recorded.message));
        QString next;
        for (const QVariantMap &check : m_server->records("crt_check_info")) {
            if (check.value("crtChkLastInspDate").toString() == done.at(i) &&
                check.value("crtChkStatusNo").toString() == QLatin1String("100001")) {
                open = check.value("crtChkInfoNo").toString();
                next = check.value("crtChkNextDate").toString();
            }
        }
        QCOMPARE(next, nexts.at(i));
    }
}

// Every column the demo data fills with a unit of time is the unit of a count its table declares,
// so that no write leaves that count without a length.
void TestStandinMeaning::everyColumnHoldingAUnitOfTimeCountsInIt()
{
    // The demo's types of units of time: certificate periods, date intervals, running time,
    // tolerances and check frequencies.
    const QSet<QString> timeTypes{"100003", "100006", "100007", "100015", "100016"};
    QSet<QString> unitsOfTime;
    for (const QVariantMap &unit : m_server->records("cmn_unit")) {
        if (timeTypes.contains(unit.value("unitTypeCd").toString()))
            unitsOfTime.insert(unit.value("unitNo").toString());
    }
    QVERIFY(unitsOfTime.size() >= 10);
    int holders = 0;
    for (const QString &table : m_server->tables()) {
        const QVariantMap declaration = m_server->tableDeclaration(table);
        const QVariantMap references = declaration.value("references").toMap();
        QStringList units;
        for (const QVariant &unit : declaration.value("timeCounts").toMap())
            units << unit.toString();
        for (auto it = references.cbegin(); it != references.cend(); ++it) {
            if (table == QLatin1String("cmn_unit") || it.value().toString() != QLatin1String("cmn_unit"))
                continue;
            const QList<QVariantMap> rows = m_server->records(table);
            const bool holdsTime = std::any_of(rows.cbegin(), rows.cend(), [&](const QVariantMap &row) {
                return unitsOfTime.contains(row.value(it.key()).toString());
            });
            if (!holdsTime)
                continue;
            ++holders;
            QVERIFY2(units.contains(it.key()), qPrintable(table + "." + it.key() + " holds units of time"));
        }
    }
    QVERIFY(holders >= 5);
}

QTEST_MAIN(TestStandinMeaning)
#include "tst_standin_meaning.moc"

// Maintenance as a fleet office runs it, through the routes the client sends, in the demo company and
// in a company made by Company Initialization with a ship added: an equipment under the ship's code
// tree, a monthly job and a 240-hour job on a counter with its hours booked, "All New" generation,
// one order finished on time, one early, one late, one cancelled, then "All New" again, with and
// without "Clear History". Each run ends by reconciling what the lists and the report show with the
// rows that make it: every job's series holds each date once and none lost, a plan is overdue exactly
// when its date has passed, a finish is judged by its job class's tolerance, the equipment's history
// and the open and closed lists hold the ship's rows, the last generation run counts and lists the
// orders naming it, and the report counts each status as the rows do, in English and in Chinese.
#include "YVStandinServer.h"
#include "YVTestClock.h"
#include "YVTestStandin.h"
#include "YVTestSteps.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kWizardCompany = QStringLiteral("C079");
const QString kBoss = QStringLiteral("C079-boss");
const QString kBossPassword = QStringLiteral("B0ss-of-C079");

const QList<YVTestStep> kLogin = {
    {"login", "", "user=${user};password=${password}", "", nullptr},
};

// The ship each company runs the chain on, and the department on board the jobs and orders name.
// clang-format off
const QList<YVTestStep> kDemoCompany = {
    {"equ/YVEquJobAdd_GetDepartment", "orgInfoList", "shipNo=${ship}", "shipDept=stdNo", ""},
};

const QList<YVTestStep> kWizardCompanySteps = {
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "root=stdNo", "stdLevel=0"},
    {"psn/YVPsnFleetDeptAdd_AddFleet", "orgFleet", "TDto.StdParent=${root};TDto.fleetName=Tankers;TDto.fleetNameEn=Tankers", "fleet=fleetNo", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "fleetNode=stdNo", "orgEntityNo=${fleet}"},
    {"psn/YVPsnShipAdd_AddShipInfo", "orgShip", "TDto.StdParent=${fleetNode};TDto.shipNameCn=Chain Sun;TDto.shipNameEn=Chain Sun;TDto.shipTypeCd=BULK", "ship=shipNo", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "shipNode=stdNo", "orgEntityNo=${ship}"},
    {"psn/YVPsnShipDeptAdd_AddCurInfo", "orgDept", "TDto.StdParent=${shipNode};TDto.deptName=Engine;TDto.deptNameEn=Engine", "", nullptr},
    {"equ/YVEquJobAdd_GetDepartment", "orgInfoList", "shipNo=${ship}", "shipDept=stdNo", ""},
};

// equipment -> jobs -> counter and its hours -> All New -> orders done on time, early, late and
// cancelled -> history (the stand-in's today: 2026-12-17).
const QList<YVTestStep> kMaintenanceChain = {
    {"clock", "", "at=2026-12-17T10:00:00", "", nullptr},
    {"login", "", "user=${user};password=${password}", "", nullptr},
    {"sys/YVSysCounterAdd_AddCounter", "equCounterGroup", "TDto.shipNo=${ship};TDto.ctgName=Chain generator hours", "ctg=ctgNo", nullptr},
    {"equ/YVEquCwbtTree_GetNoStandardTreeList", "equIndustryStdList", "shipNo=${ship}", "node=stdNo;nodeCode=stdCode", "stdLeaf=1"},
    {"equ/YVEquInfoAdd_AddEqu", "equComponentAdd", "TDto.shipNo=${ship};TDto.stdNo=${node};TDto.compCwbtCd=${nodeCode};TDto.compCd=${nodeCode}-CHAIN;TDto.supervisorDeptCd=100002;TDto.compClassCd=100001;TDto.cosCd=100001;TDto.compName=Chain generator;TDto.compNameEn=Chain generator;TDto.compDate=2020-01-01", "comp=compNo", nullptr},
    // A calendar job every month from 20 December; a running-hour job every 240 hours from the 18th.
    {"equ/YVEquJobAdd_AddJob", "equJob", "TDto.compNo=${comp};TDto.shipNo=${ship};TDto.jobClassCd=B;TDto.jobTypeCd=100002;TDto.shipDutiesNo=100003;TDto.jobCd=CHAIN-M;TDto.jobName=Chain monthly check;TDto.jobDept=${shipDept};TDto.jobStartDate=2026-12-20;TDto.jobCycle=1;TDto.jobCycleUnit=100009;TDto.jobStatus=110001", "monthly=jobNo", nullptr},
    {"equ/YVEquJobAdd_AddJob", "equJob", "TDto.compNo=${comp};TDto.shipNo=${ship};TDto.jobClassCd=B;TDto.jobTypeCd=100001;TDto.shipDutiesNo=100003;TDto.jobCd=CHAIN-H;TDto.jobName=Chain 240-hour service;TDto.jobDept=${shipDept};TDto.jobStartDate=2026-12-18;TDto.jobCycle=240;TDto.jobCycleUnit=100011;TDto.jobStatus=110001", "hourly=jobNo", nullptr},
    {"equ/YVEquJobList_GetJobList", "equJobDetailInfoList", "compNo=${comp}", "", "jobNo=${hourly}"},
    // The counter bound to the equipment, a month booked at 24 hours a day; none ending ahead of today.
    {"equ/YVEquCounterAdd_AddCounter", "", "equNo=${comp};ctgNo=${ctg}", "", nullptr},
    {"equ/YVEquCounterTimeSumAdd_AddData", "", "ctgNo=${ctg};wclStartDate=2026-11-17 00:00:00;wclEndDate=2026-12-17 00:00:00;wclValue=720", "", nullptr},
    {"equ/YVEquCounterList_GetCounterList", "equCompCtgList", "compNo=${comp}", "", "ctgNo=${ctg}"},
    // All New over the first quarter.
    {"wos/YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", "shipNo=${ship};startDate=2026-12-18;endDate=2027-03-31;isRegular=0;isResetAll=1;isClearHistory=0;typeRule1=1;typeRule2=1", "", nullptr},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "onTime=woNo", "jobNo=${monthly};woPlanDate=2026-12-20;woStatusCd=100001"},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "late=woNo", "jobNo=${monthly};woPlanDate=2027-01-20"},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "cancelled=woNo;cancelledCd=woCd", "jobNo=${hourly};woPlanDate=2026-12-28"},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "early=woNo", "jobNo=${hourly};woPlanDate=2027-01-07"},
    // Arranged from today on, never before.
    {"wos/YVWosCommandSelect_ChangeToArrange", "", "woNo=${onTime};woArrangeDate=2026-12-16;woDept=${shipDept};shipDutiesNo=100003;updateType=0", "", nullptr,
     "Arrange date can not be earlier than today."},
    {"wos/YVWosCommandSelect_ChangeToArrange", "", "woNo=${onTime};woArrangeDate=2026-12-17;woDept=${shipDept};shipDutiesNo=100003;updateType=0", "", nullptr},
    // A day after its plan: on time within the class's three days.
    // (A session idle for days has ended: the user logs in again after each move of the clock.)
    {"clock", "", "at=2026-12-21T10:00:00", "", nullptr},
    {"login", "", "user=${user};password=${password}", "", nullptr},
    {"wos/YVWosCommandSelect_ChangeToComlpete", "", "woNo=${onTime};woExecDate=2026-12-21;woCompleteDate=2026-12-22", "", nullptr,
     "Finish date should be earlier than today."},
    {"wos/YVWosCommandSelect_ChangeToComlpete", "", "woNo=${onTime};woExecDate=2026-12-21;woCompleteDate=2026-12-21", "", nullptr},
    {"wos/YVWosCommandSelect_ChangeToCancel", "", "woNo=${cancelled};memo=Generator laid up", "", nullptr},
    {"wos/YVWosCommandSelect_ChangeToArrange", "", "woNo=${early};woArrangeDate=2026-12-21;woDept=${shipDept};shipDutiesNo=100003;updateType=0", "", nullptr},
    {"wos/YVWosCommandSelect_ChangeToArrange", "", "woNo=${late};woArrangeDate=2026-12-21;woDept=${shipDept};shipDutiesNo=100003;updateType=0", "", nullptr},
    // Five days before its plan: early.
    {"clock", "", "at=2027-01-02T10:00:00", "", nullptr},
    {"login", "", "user=${user};password=${password}", "", nullptr},
    {"wos/YVWosCommandSelect_ChangeToComlpete", "", "woNo=${early};woExecDate=2027-01-02;woCompleteDate=2027-01-02", "", nullptr},
    // Eight days after its plan: late. A cancelled order is not done.
    {"clock", "", "at=2027-01-28T10:00:00", "", nullptr},
    {"login", "", "user=${user};password=${password}", "", nullptr},
    {"wos/YVWosCommandSelect_ChangeToComlpete", "", "woNo=${late};woExecDate=2027-01-27;woCompleteDate=2027-01-28", "", nullptr},
    {"wos/YVWosCommandSelect_ChangeToComlpete", "", "woNo=${cancelled};woExecDate=2027-01-27;woCompleteDate=2027-01-28", "", nullptr,
     "The work order ${cancelledCd} is \"Cancelled\" and cannot be completed."},
    // All New again over the quarter: what was done and cancelled stays, each date of each series
    // once; the next plan of the monthly job is February's, its last done the late one.
    {"wos/YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", "shipNo=${ship};startDate=2026-12-18;endDate=2027-03-31;isRegular=0;isResetAll=1;isClearHistory=0;typeRule1=1;typeRule2=1", "", nullptr},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "", "woNo=${onTime};woStatusCd=200001;woCompleteDate=2026-12-21"},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "", "woNo=${early};woStatusCd=200002;woCompleteDate=2027-01-02"},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "", "woNo=${late};woStatusCd=200003;woCompleteDate=2027-01-28"},
    {"wos/YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList", "compNo=${comp};curPage=1;pageSize=100", "", "woNo=${cancelled};woStatusCd=100006"},
    {"wos/YVWosInfoList_GetInfoList", "wosWorkOrderListList", "shipNo=${ship};optType=1;queryType=0;woPlanDateAod=ASC", "", "jobNo=${monthly};woPlanDate=2027-02-20;woStatusCd=100001"},
    {"wos/YVWosInfoList_GetInfoList", "wosWorkOrderListList", "shipNo=${ship};optType=1;queryType=0;woPlanDateAod=ASC", "", "jobNo=${hourly};woPlanDate=2026-12-18;woStatusCd=100003"},
};

// All New with Clear History: the overdue plans stay due, the series whole.
const QList<YVTestStep> kClearHistory = {
    {"wos/YVWosInitWidget_SaveInitWos", "wosWoListByHistoryList", "shipNo=${ship};startDate=2027-01-28;endDate=2027-03-31;isRegular=0;isResetAll=1;isClearHistory=1;typeRule1=1;typeRule2=1", "", nullptr},
    {"wos/YVWosInfoList_GetInfoList", "wosWorkOrderListList", "shipNo=${ship};optType=1;queryType=0", "", "jobNo=${hourly};woPlanDate=2026-12-18;woStatusCd=100003"},
    {"wos/YVWosInfoList_GetInfoList", "wosWorkOrderListList", "shipNo=${ship};optType=1;queryType=0", "", "jobNo=${hourly};woPlanDate=2027-01-27;woStatusCd=100003"},
};
// clang-format on

// Each job's series over the quarter, worked out by hand: the month from the 20th; 240 hours at the
// 24 hours a day booked, every ten days from the 18th.
const QStringList kMonthlyDates = {"2026-12-20", "2027-01-20", "2027-02-20", "2027-03-20"};
const QStringList kHourlyDates = {"2026-12-18", "2026-12-28", "2027-01-07", "2027-01-17",
                                  "2027-01-27", "2027-02-06", "2027-02-16", "2027-02-26",
                                  "2027-03-08", "2027-03-18", "2027-03-28"};

const QSet<QString> kPlanStatuses = {QString(), "100001", "100003"};
const QSet<QString> kExecutedStatuses = {"200001", "200002", "200003"};

} // namespace

class TestStandinChainMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chains_data();
    void chains();

private:
    // The ship's work orders, their lists, history and report against the rows; empty when they agree.
    QStringList maintenanceReconciled(const QMap<QString, QString> &vars, const QDate &today);
    QStringList seriesReconciled(const QList<QVariantMap> &orders, const QString &jobNo,
                                 const QStringList &dates) const;
    QString judged(const QVariantMap &order) const;
    QStringList reportReconciled(const QString &shipNo, const QList<QVariantMap> &orders);
    QStringList lastRunReconciled(const QString &shipNo, const QList<QVariantMap> &orders);
    QList<QVariantMap> ordersOf(const QString &companyNo, const QString &shipNo) const;

    YVTestStandin m_standin;
};

void TestStandinChainMaintenance::initTestCase()
{
    m_standin.setClock(&YVTestClock::now);
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    // Its windows: every menu, action and report the demo company may use.
    QString reason;
    QVERIFY2(m_standin.makeCompany(kWizardCompany, QStringLiteral("Chain Tankers"),
                                   QStringLiteral("T. Owner"), kBoss, kBossPassword, &reason),
             qPrintable(reason));
}

void TestStandinChainMaintenance::chains_data()
{
    QTest::addColumn<QString>("company");
    QTest::newRow("demo company") << QStringLiteral("C001");
    QTest::newRow("company made by the wizard") << kWizardCompany;
}

void TestStandinChainMaintenance::chains()
{
    QFETCH(QString, company);
    m_standin.setClock(&YVTestClock::now);
    YVTestSteps steps(m_standin, [this](const QDateTime &at) { m_standin.setClock([at] { return at; }); });
    QString failure;
    QMap<QString, QString> &vars = steps.vars();
    if (company == QLatin1String("C001")) {
        vars = {{"user", "C001-admin"}, {"password", YVTestStandin::adminPassword()}, {"ship", "S001"}};
        QVERIFY2(steps.run(kLogin + kDemoCompany, &failure), qPrintable(failure));
    } else {
        vars = {{"user", kBoss}, {"password", kBossPassword}};
        QVERIFY2(steps.run(kLogin + kWizardCompanySteps, &failure), qPrintable(failure));
    }
    vars.insert("company", company);
    QVERIFY2(steps.run(kMaintenanceChain, &failure), qPrintable(QStringLiteral("maintenance: ") + failure));
    QStringList problems = maintenanceReconciled(vars, QDate(2027, 1, 28));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    QVERIFY2(steps.run(kClearHistory, &failure), qPrintable(QStringLiteral("clear history: ") + failure));
    problems = maintenanceReconciled(vars, QDate(2027, 1, 28));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QList<QVariantMap> TestStandinChainMaintenance::ordersOf(const QString &companyNo,
                                                         const QString &shipNo) const
{
    QList<QVariantMap> rows;
    for (const QVariantMap &row : m_standin->records(QStringLiteral("wos_work_order"))) {
        if (row.value("companyNo").toString() == companyNo && row.value("shipNo").toString() == shipNo)
            rows.append(row);
    }
    return rows;
}

// A job's orders hold each date of its series once, and no other.
QStringList TestStandinChainMaintenance::seriesReconciled(const QList<QVariantMap> &orders,
                                                          const QString &jobNo,
                                                          const QStringList &dates) const
{
    QStringList held;
    for (const QVariantMap &order : orders) {
        if (order.value("jobNo").toString() == jobNo)
            held << order.value("woPlanDate").toString().left(10);
    }
    held.sort();
    if (held != dates)
        return {QStringLiteral("the job %1 holds plans of %2, its series is %3")
                    .arg(jobNo, held.join(u','), dates.join(u','))};
    return {};
}

// An executed order's status as its finish and its job class's date tolerances make it: early
// before the plan less the forward tolerance, late after the plan and the backward one.
QString TestStandinChainMaintenance::judged(const QVariantMap &order) const
{
    const QVariantMap jobClass =
        m_standin->record(QStringLiteral("equ_job_class"), order.value("jobClassCd").toString());
    const QDate plan = QDate::fromString(order.value("woPlanDate").toString().left(10), Qt::ISODate);
    const QDate finish = QDate::fromString(order.value("woCompleteDate").toString().left(10), Qt::ISODate);
    const auto shifted = [&](const char *column, int sign) {
        const int amount = sign * jobClass.value(column).toInt();
        const QString unit = jobClass.value("jobClassDateErrUnit").toString();
        if (unit == QLatin1String("100008"))
            return plan.addDays(amount);
        if (unit == QLatin1String("100009"))
            return plan.addMonths(amount);
        return QDate();
    };
    const QDate earliest = shifted("jobClassDateFerr", -1);
    const QDate latest = shifted("jobClassDateBerr", 1);
    if (!plan.isValid() || !finish.isValid() || !earliest.isValid() || !latest.isValid())
        return QStringLiteral("(no judgement: plan %1, finish %2, class %3)")
            .arg(plan.toString(Qt::ISODate), finish.toString(Qt::ISODate),
                 order.value("jobClassCd").toString());
    return finish < earliest ? QStringLiteral("200002")
                             : (finish > latest ? QStringLiteral("200003") : QStringLiteral("200001"));
}

QStringList TestStandinChainMaintenance::maintenanceReconciled(const QMap<QString, QString> &vars,
                                                               const QDate &today)
{
    QStringList problems;
    const QString shipNo = vars.value("ship");
    const QString compNo = vars.value("comp");
    const QList<QVariantMap> orders = ordersOf(vars.value("company"), shipNo);
    problems << seriesReconciled(orders, vars.value("monthly"), kMonthlyDates)
             << seriesReconciled(orders, vars.value("hourly"), kHourlyDates);

    // Each order's status: a plan overdue exactly when its date has passed, a finish as judged, the
    // name the status table gives it.
    QMap<QString, QString> statuses; // woNo -> status
    QSet<QString> open;
    QMap<QString, QString> equipmentOrders;
    QMap<QString, QDate> nextPlan; // a job of the equipment -> its first open plan
    for (const QVariantMap &order : orders) {
        const QString woNo = order.value("woNo").toString();
        const QString status = order.value("woStatusCd").toString();
        const QDate plan = QDate::fromString(order.value("woPlanDate").toString().left(10), Qt::ISODate);
        statuses.insert(woNo, status);
        const QVariantMap statusRow = m_standin->record(QStringLiteral("wos_status"), status);
        if (statusRow.value("woOpen").toString() == QLatin1String("1"))
            open.insert(woNo);
        if (kPlanStatuses.contains(status)) {
            const QString due = plan < today ? QStringLiteral("100003") : QStringLiteral("100001");
            if (status != due)
                problems << QStringLiteral("the plan %1 of %2 is %3, not %4")
                                .arg(woNo, plan.toString(Qt::ISODate), status, due);
        }
        if (kExecutedStatuses.contains(status) && judged(order) != status)
            problems << QStringLiteral("the order %1 (plan %2, finished %3) is %4, its class makes it %5")
                            .arg(woNo, order.value("woPlanDate").toString(),
                                 order.value("woCompleteDate").toString(), status, judged(order));
        if (order.value("woStatusName").toString() != statusRow.value("woStatusName").toString())
            problems << QStringLiteral("the order %1 is named %2 for the status %3")
                            .arg(woNo, order.value("woStatusName").toString(), status);
        if (order.value("compNo").toString() == compNo) {
            equipmentOrders.insert(woNo, status);
            const QString job = order.value("jobNo").toString();
            if (open.contains(woNo) && (!nextPlan.contains(job) || plan < nextPlan.value(job)))
                nextPlan.insert(job, plan);
        }
    }

    // The equipment's history holds its orders, each with its stored status.
    const YVTestAnswer history =
        m_standin.post("wos", "YVWosHistoryInfoList_GetWosHistoryInfoList", "wosWoHistoryByEquList",
                       {{"compNo", compNo}, {"curPage", "1"}, {"pageSize", "1000"}});
    QMap<QString, QString> listed;
    for (const QVariant &row : history.list())
        listed.insert(row.toMap().value("woNo").toString(), row.toMap().value("woStatusCd").toString());
    if (listed != equipmentOrders)
        problems << QStringLiteral("the history of %1 lists %2 orders, its rows are %3")
                        .arg(compNo)
                        .arg(listed.size())
                        .arg(equipmentOrders.size());

    // The open and the closed lists of the ship part its rows; a job's next plan is its first open row.
    for (const QString &optType : {QStringLiteral("1"), QStringLiteral("0")}) {
        const YVTestAnswer list = m_standin.post(
            "wos", "YVWosInfoList_GetInfoList", "wosWorkOrderListList",
            {{"shipNo", shipNo}, {"optType", optType}, {"queryType", "0"}, {"woPlanDateAod", "ASC"}});
        if (!list.ok())
            problems << list.message;
        QSet<QString> seen;
        QSet<QString> firstOfJob;
        for (const QVariant &item : list.list()) {
            const QVariantMap row = item.toMap();
            const QString woNo = row.value("woNo").toString();
            seen.insert(woNo);
            if (row.value("woStatusCd").toString() != statuses.value(woNo))
                problems << QStringLiteral("the list shows %1 as %2, its row is %3")
                                .arg(woNo, row.value("woStatusCd").toString(), statuses.value(woNo));
            const QString job = row.value("jobNo").toString();
            if (optType == QLatin1String("1") && nextPlan.contains(job) && !firstOfJob.contains(job)) {
                firstOfJob.insert(job);
                if (row.value("woPlanDate").toString().left(10) != nextPlan.value(job).toString(Qt::ISODate))
                    problems << QStringLiteral(
                                    "the open list shows %1 first for the job %2, its next plan is %3")
                                    .arg(row.value("woPlanDate").toString(), job,
                                         nextPlan.value(job).toString(Qt::ISODate));
            }
        }
        const QSet<QString> wanted = optType == QLatin1String("1")
                                         ? open
                                         : QSet<QString>(statuses.keyBegin(), statuses.keyEnd()) - open;
        if (seen != wanted)
            problems << QStringLiteral("the %1 list holds %2 orders, the rows %3")
                            .arg(optType == QLatin1String("1") ? "open" : "closed")
                            .arg(seen.size())
                            .arg(wanted.size());
    }
    return problems + reportReconciled(shipNo, orders) + lastRunReconciled(shipNo, orders);
}

// The ship's last generation run counts, and its list holds, the orders that name it: none of them
// has been worked on since it ran.
QStringList TestStandinChainMaintenance::lastRunReconciled(const QString &shipNo,
                                                           const QList<QVariantMap> &orders)
{
    const YVTestAnswer runs =
        m_standin.post("wos", "YVWosInitHistoryList_GetWosInitHisList", "wosWoInitHistoryListList", {});
    QVariantMap run;
    for (const QVariant &row : runs.list()) {
        if (row.toMap().value("shipNo").toString() == shipNo) {
            run = row.toMap();
            break;
        }
    }
    const QString wihNo = run.value("wihNo").toString();
    if (wihNo.isEmpty())
        return {QStringLiteral("no generation run of %1 is listed").arg(shipNo)};
    QSet<QString> named;
    int timed = 0;
    for (const QVariantMap &order : orders) {
        if (order.value("wihNo").toString() != wihNo)
            continue;
        named.insert(order.value("woNo").toString());
        timed += order.value("woTimed").toString() == QLatin1String("1");
    }
    QStringList problems;
    const int dated = int(named.size()) - timed;
    if (run.value("wihTimerNum").toInt() != timed || run.value("wihDateNum").toInt() != dated)
        problems << QStringLiteral("the run %1 counts %2 timed and %3 dated orders, %4 and %5 name it")
                        .arg(wihNo, run.value("wihTimerNum").toString(), run.value("wihDateNum").toString())
                        .arg(timed)
                        .arg(dated);
    const YVTestAnswer detail = m_standin.post("wos", "YVWosInitHistoryDetail_GetInfo",
                                               "wosWoInitHistoryListList", {{"wihNo", wihNo}});
    if (detail.data.toMap().value("wihTimerNum").toInt() != timed ||
        detail.data.toMap().value("wihDateNum").toInt() != dated)
        problems << QStringLiteral("the run %1's detail counts otherwise than its rows").arg(wihNo);
    const YVTestAnswer listed =
        m_standin.post("wos", "YVWosHistoryList_GetWosHisList", "wosWoListByHistoryList",
                       {{"wihNo", wihNo}, {"curPage", "1"}, {"pageSize", "1000"}});
    const QStringList numbers = listed.column(QStringLiteral("woNo"));
    if (QSet<QString>(numbers.cbegin(), numbers.cend()) != named || numbers.size() != named.size())
        problems << QStringLiteral("the run %1 lists %2 orders, %3 name it")
                        .arg(wihNo)
                        .arg(numbers.size())
                        .arg(named.size());
    if (named.isEmpty())
        problems << QStringLiteral("no order names the run %1").arg(wihNo);
    return problems;
}

// The report of the ship's work orders counts each status as its rows hold it, in English and in
// Chinese, each by its status's name in that language.
QStringList TestStandinChainMaintenance::reportReconciled(const QString &shipNo,
                                                          const QList<QVariantMap> &orders)
{
    QStringList problems;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("chn")}) {
        QByteArray body;
        const int status = m_standin.get(
            QStringLiteral("/rpt/YVSysGetRptTree_GetRptCwbt01?__format=HTML&shipNo=%1&language=%2")
                .arg(shipNo, language),
            &body);
        if (status != 200) {
            problems << QStringLiteral("the report answered %1: %2").arg(status).arg(QString::fromUtf8(body));
            continue;
        }
        const QString html = QString::fromUtf8(body);
        const QString rows =
            html.section(QStringLiteral("<tbody>"), 1).section(QStringLiteral("</tbody>"), 0, 0);
        static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"));
        QMap<QString, int> reported;
        for (const QString &row : rows.split(QStringLiteral("</tr>"), Qt::SkipEmptyParts)) {
            QStringList cells;
            for (auto it = cell.globalMatch(row); it.hasNext();)
                cells << it.next().captured(1);
            if (cells.size() == 4)
                ++reported[cells.at(3)];
        }
        const QString nameColumn = language == QLatin1String("chn") ? QStringLiteral("woStatusNameCn")
                                                                    : QStringLiteral("woStatusNameEn");
        QMap<QString, int> stored;
        for (const QVariantMap &order : orders) {
            const QVariantMap statusRow =
                m_standin->record(QStringLiteral("wos_status"), order.value("woStatusCd").toString());
            ++stored[statusRow.value(nameColumn).toString()];
        }
        if (reported != stored) {
            QStringList said;
            for (auto it = reported.cbegin(); it != reported.cend(); ++it)
                said << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
            QStringList held;
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                held << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
            problems << QStringLiteral("the report of %1 (%2) counts %3; the rows %4")
                            .arg(shipNo, language, said.join(QStringLiteral(", ")),
                                 held.join(QStringLiteral(", ")));
        }
    }
    return problems;
}

QTEST_GUILESS_MAIN(TestStandinChainMaintenance)
#include "tst_standin_chain_maintenance.moc"

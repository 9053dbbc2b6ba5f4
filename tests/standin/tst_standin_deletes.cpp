// Every delete the stand-in answers, a declared delete route or an operation written in C++, on the
// demo store: afterwards no row names a removed one in a reference its table declares (but one the
// module file keeps as history), and the answer is success, or the in-use refusal with nothing
// removed.
#include "YVStandinServer.h"
#include "YVTestShare.h"
#include "YVTestStandinSuite.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

using Params = YVTestStandinSuite::Params;
using Snapshot = YVTestStandin::Snapshot;

const QString kInUse = QStringLiteral("tiv-standin-record-inUse");

// The operations that remove rows, by their route, each aimed at a demo record of the demo company
// that its lock lets go: equipment that work orders name, a user with roles, departments and
// log-ins, a generation that clears the history, and so on.
const QMap<QString, Params> kOperations = {
    {"YVEquInfoList_DelInfoList", {{"compNo", "100001"}}},
    {"YVEquJobList_DelJob", {{"jobNo", "100001"}}},
    {"YVPsnContractInfoList_DelContract", {{"contractNo", "CT101"}, {"empNo", "E101"}}},
    {"YVEquCounterList_DeleteCounter", {{"equNo", "100002"}, {"ctgNo", "100001"}}},
    {"YVEquCounterTimeSumList_DeleteTimeSum", {{"wclNo", "100002"}}},
    {"YVCrtTypeTree_DelCrtType", {{"stdNo", "100112"}}},
    {"YVFinBillInfoList_DelBillInfo", {{"accountNo", "ACC002"}}},
    {"YVFinBudgetList_DelFinBudget", {{"budgetNo", "BUD005"}}},
    {"YVFinShipBudgetUpdateList_DelShipBudget", {{"orgNo", "S001"}, {"stdNo", "7111"}}},
    {"YVWosScheduledPrtList_DeleteShdPrt", {{"wpoNo", "WPO002"}}},
    {"YVWosPrtConsumption_DeletePrtCmp", {{"wpuNo", "WPU002"}}},
    {"YVWosInitWidget_SaveInitWos",
     {{"shipNo", "S001"},
      {"startDate", "2027-01-01"},
      {"endDate", "2027-01-31"},
      {"isResetAll", "1"},
      {"isClearHistory", "1"},
      {"typeRule1", "1"},
      {"typeRule2", "1"}}},
    {"YVPrtApplyList_DelApplyList", {{"apsNo", "100006"}}},
    {"YVPrtApplyDetailList_DelDetail", {{"asdNo", "100002"}}},
    {"YVPrtSdsList_DelSds", {{"sdsNo", "100003"}}},
    {"YVPrtSdsDetailList_DeleteSendSheetDetail", {{"ssdNo", "100002"}}},
    {"YVMtrApplyList_DelApplyList", {{"apsNo", "100006"}}},
    {"YVMtrApplyDetailList_DeleteMtrApplyDetail", {{"asdNo", "100002"}}},
    {"YVMtrSendSheetList_DelSds", {{"sdsNo", "100003"}}},
    {"YVMtrSendSheetDetailList_DelssdDetailList", {{"ssdNo", "100002"}}},
    {"YVRepAnnualPlanList_DelAnnualPlan", {{"annualPlanNo", "RAP003"}}},
    {"YVRepAnnualPlanArrangeList_DeleteArrange", {{"arrangeNo", "RA0004"}}},
    {"YVRepInfoList_DelRepInfo", {{"repairNo", "RR0004"}}},
    {"YVVygPlanInfoList_DelPlanInfo", {{"voyageNo", "VY007"}}},
    {"YVWhsAdd_DelWhs", {{"whsNo", "WH001"}}},
    {"YVWhsStockSheetIn_DeleteSheet", {{"ssiNo", "SI002"}}},
    {"YVWhsStockSheetOut_DeleteSheet", {{"ssoNo", "SO002"}}},
    {"YVWhsIORecordList_DelEntity", {{"wsioNo", "IO007"}}},
    {"YVWhsIntvenDiffList_DelRecord", {{"scdNo", "SCD005"}}},
    {"YVPsnApplyList_DelApplyList", {{"psnApplyNo", "PSA007"}}},
    {"YVPsnDeptList_DeleteDept", {{"stdNo", "521"}}},
    {"YVAuthUserList_DelUserList", {{"loginName", "C001-jchen"}}},
    {"YVAuthRoleList_DelRoleInfo", {{"roleNo", "R_AUDIT"}}},
    {"YVAuthRoleAuthUpdateList_DelRoleAuth", {{"roleAuthNo", "RA001"}}},
    {"YVAuthUserRoleUpdateList_DelUserRole", {{"empRoleNo", "UR003"}}},
    {"YVAuthDeptUpdateList_DelAuthDept", {{"userDeptNo", "UD001"}}},
    {"YVAuthInfoList_DelAuthInfo", {{"authNo", "AU001"}}},
    {"YVCompanyResourceConfig_DelAuthRes", {{"companyUiNo", "CU001"}}},
    {"YVAuthResourceUpdateList_DelAuthRes", {{"authResNo", "AR003"}}},
    {"YVAuthRoleMenuEdit_DelAuthResource", {{"roleUiNo", "G900"}}},
    {"YVAuthResourceEdit_DelAuthResource", {{"roleUiNo", "G901"}}},
    {"YVAuthReportConfigAdd_DelAuthReport", {{"roleUiNo", "G902"}}},
};

// A custom route named like a delete (or the generation, which clears what it replaces) removes
// rows: it has its row above.
bool removes(const QVariantMap &route)
{
    static const QRegularExpression named(QStringLiteral("del"), QRegularExpression::CaseInsensitiveOption);
    return route.value("kind").toString() == QLatin1String("custom") && !route.value("reads").toBool() &&
           (named.match(route.value("service").toString()).hasMatch() ||
            route.value("operation").toString() == QLatin1String("wos.generate"));
}

// The declared deletes whose lock lets only some records go: a demo record it lets go.
const QMap<QString, QString> kLockedRows = {
    {"YVVygPrePareList_DelPrepareInfo", "VP001"},
    {"YVVygPlanItemList_DelPlanItemInfo", "IP001"},
    {"YVVygTraceItemList_DelItemList", "IE002"},
};

// A reference of a table: the column, the table it names and the column there.
struct Reference
{
    QString table;
    QString column;
    QString referred;
    QString referredColumn;
};

} // namespace

class TestStandinDeletes : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyRemovingOperationHasItsRow();
    void deletesLeaveNoRowNamingARemovedOne_data();
    void deletesLeaveNoRowNamingARemovedOne();
    void deletedUserLeavesHisLoginsAsHistory();

private:
    // The references of every table that keep the row they name (none kept as history).
    void readReferences();
    // The demo company's row of the table that most rows name (the first when none is named).
    QVariantMap mostNamedRow(const QString &table) const;

    YVTestStandin m_demo;
    QList<Reference> m_references;
};

void TestStandinDeletes::initTestCase()
{
    QVERIFY(makeInstallRoot());
    QString error;
    QVERIFY2(m_demo.start(&error), qPrintable(error));
    readReferences();
    QVERIFY(!m_references.isEmpty());
}

void TestStandinDeletes::init()
{
    QVERIFY(startStandin());
    QVERIFY(login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

void TestStandinDeletes::cleanup()
{
    dropStandin();
}

void TestStandinDeletes::readReferences()
{
    // What a remove does to a referring row is the module files' word ("onDelete"), which the
    // declarations the server answers leave out.
    QMap<QString, QString> kept; // "<table>.<column>"
    const QDir dir(YVTestStandin::moduleFiles());
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject tables =
            QJsonDocument::fromJson(file.readAll()).object().value("tables").toObject();
        for (auto t = tables.constBegin(); t != tables.constEnd(); ++t) {
            const QJsonObject onDelete = t.value().toObject().value("onDelete").toObject();
            for (auto c = onDelete.constBegin(); c != onDelete.constEnd(); ++c)
                kept.insert(t.key() + QLatin1Char('.') + c.key(), c.value().toString());
        }
    }
    for (const QString &table : m_demo->tables()) {
        const QVariantMap references = m_demo->tableDeclaration(table).value("references").toMap();
        for (auto it = references.cbegin(); it != references.cend(); ++it) {
            if (kept.value(table + QLatin1Char('.') + it.key()) == QLatin1String("keep"))
                continue;
            const QString referred = it.value().toString().section(QLatin1Char('.'), 0, 0);
            QString column = it.value().toString().section(QLatin1Char('.'), 1, 1);
            if (column.isEmpty())
                column = m_demo->tableKey(referred);
            m_references.append({table, it.key(), referred, column});
        }
    }
}

QVariantMap TestStandinDeletes::mostNamedRow(const QString &table) const
{
    // How often each value of a referred column is named.
    QMap<QString, QHash<QString, int>> named; // referred column -> value -> count
    for (const Reference &r : m_references) {
        if (r.referred != table)
            continue;
        for (const QVariantMap &naming : m_demo->records(r.table))
            ++named[r.referredColumn][naming.value(r.column).toString()];
    }
    const QString company = m_demo->tableDeclaration(table).value("companyColumn").toString();
    QVariantMap best;
    int bestCount = -1;
    for (const QVariantMap &row : m_demo->records(table)) {
        const QString owner = company.isEmpty() ? QString() : row.value(company).toString();
        if (!owner.isEmpty() && owner != QLatin1String("C001"))
            continue;
        int count = 0;
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            count += it.value().value(row.value(it.key()).toString());
        if (count > bestCount) {
            best = row;
            bestCount = count;
        }
    }
    return best;
}

// A new operation that removes rows is not left out of the function below.
void TestStandinDeletes::everyRemovingOperationHasItsRow()
{
    QStringList missing;
    QStringList routes;
    for (const QVariantMap &route : m_demo->routes()) {
        routes << route.value("service").toString();
        if (removes(route) && !kOperations.contains(route.value("service").toString()))
            missing << route.value("service").toString();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    for (auto it = kOperations.cbegin(); it != kOperations.cend(); ++it)
        QVERIFY2(routes.contains(it.key()), qPrintable(it.key()));
}

void TestStandinDeletes::deletesLeaveNoRowNamingARemovedOne_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    struct Row
    {
        QString group, service;
        Params params;
        QString table, key; // a declared delete's record
    };
    QList<Row> rows;
    for (const QVariantMap &route : m_demo->routes()) {
        const QString service = route.value("service").toString();
        if (route.value("kind").toString() == QLatin1String("delete")) {
            const QString table = route.value("table").toString();
            const QString key = route.value("key").toString();
            const QVariantMap row = kLockedRows.contains(service)
                                        ? m_demo->record(table, kLockedRows.value(service))
                                        : mostNamedRow(table);
            if (row.isEmpty())
                continue; // nothing of the demo company to delete
            Params params;
            const QString keyParam = route.value("keyParam").toString();
            params.insert(keyParam.isEmpty() ? key : keyParam, row.value(key).toString());
            for (const QString &owner : route.value("belongsTo").toStringList())
                params.insert(owner, row.value(owner).toString());
            rows.append({route.value("group").toString(), service, params, table, row.value(key).toString()});
        } else if (removes(route)) {
            rows.append({route.value("group").toString(), service, kOperations.value(service), {}, {}});
        }
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (YVTestShare::takes(i, int(rows.size())))
            QTest::newRow(qPrintable(rows.at(i).service))
                << rows.at(i).group << rows.at(i).service << rows.at(i).params << rows.at(i).table
                << rows.at(i).key;
    }
}

void TestStandinDeletes::deletesLeaveNoRowNamingARemovedOne()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, table);
    QFETCH(QString, key);
    const Snapshot before = m_standin->snapshot({});
    const YVTestAnswer answer = post(group, service, QString(), params);
    const Snapshot after = m_standin->snapshot({});
    if (answer.errorCode == kInUse) {
        QVERIFY(after == before);
        return;
    }
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + QLatin1Char(' ') + answer.message));
    if (!table.isEmpty())
        QVERIFY(!after.value(table).contains(key));

    QStringList dangling;
    for (const Reference &r : std::as_const(m_references)) {
        // The values of the referred column that are gone from the table.
        QSet<QString> gone;
        for (const QVariantMap &row : before.value(r.referred))
            gone.insert(row.value(r.referredColumn).toString());
        for (const QVariantMap &row : after.value(r.referred))
            gone.remove(row.value(r.referredColumn).toString());
        gone.remove(QString());
        if (gone.isEmpty())
            continue;
        for (const QVariantMap &row : after.value(r.table)) {
            const QString value = row.value(r.column).toString();
            if (gone.contains(value))
                dangling << QStringLiteral("%1.%2 = %3").arg(r.table, r.column, value);
        }
    }
    QVERIFY2(dangling.isEmpty(), qPrintable(dangling.join(QStringLiteral("; "))));
}

// A user's roles and data-access departments go with him; his log-ins stay as the history of who
// logged in, under his number and login name.
void TestStandinDeletes::deletedUserLeavesHisLoginsAsHistory()
{
    auto ofJchen = [this](const QString &table) {
        const QList<QVariantMap> rows = m_server->records(table);
        return std::count_if(rows.cbegin(), rows.cend(), [](const QVariantMap &row) {
            return row.value("userNo").toString() == QLatin1String("U003");
        });
    };
    const auto logins = ofJchen(QStringLiteral("auth_login_log"));
    QVERIFY(logins > 0);
    QVERIFY(ofJchen(QStringLiteral("auth_user_role")) > 0);
    QVERIFY(ofJchen(QStringLiteral("auth_user_dept")) > 0);
    QVERIFY(post(QStringLiteral("auth"), QStringLiteral("YVAuthUserList_DelUserList"), QString(),
                 {{QStringLiteral("loginName"), QStringLiteral("C001-jchen")}})
                .ok());
    QCOMPARE(m_server->record(QStringLiteral("auth_user"), QStringLiteral("U003")).value("closed").toString(),
             QStringLiteral("1"));
    QCOMPARE(ofJchen(QStringLiteral("auth_user_role")), 0);
    QCOMPARE(ofJchen(QStringLiteral("auth_user_dept")), 0);
    QCOMPARE(ofJchen(QStringLiteral("auth_login_log")), logins);
}

QTEST_MAIN(TestStandinDeletes)
#include "tst_standin_deletes.moc"

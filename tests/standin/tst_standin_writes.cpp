// What requests write, on the stand-in's own module files: amounts of money are amounts wherever a
// module keeps them, a stock keeper of one kind of sheet changes no line of the other, and a
// settlement adds up no amounts of different currencies. Each refusal leaves the store as it was.
// An add or edit writes what its dialog sends, never a status a workflow moves nor a quantity or
// sum only operations book; the keep place of a stock row is all its route changes.
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

using Params = YVTestStandin::Params;
using Answer = YVTestAnswer;

const QString kForged = QStringLiteral("9999");

// What only operations write: the quantities, sums and totals the server books or counts, and what
// signing on and off records of a crew member's assignment.
const QMap<QString, QStringList> &bookedColumns()
{
    static const QMap<QString, QStringList> columns = {
        {"whs_stock", {"stockQuantity", "whsNo", "entityNo", "unitNo"}},
        {"whs_stock_check_diff", {"stockQuantity", "wscQuantity"}},
        {"equ_component", {"cntrCur", "cntrSum"}},
        {"equ_work_counter_log", {"wclSumValue", "wclAvgValue"}},
        {"fin_budget_info", {"sum"}},
        {"fin_settle_account", {"sum"}},
        {"psn_wage_provide", {"provideAmount"}},
        {"psn_employee_on_ship", {"realUpDate", "realUpPort", "realDownDate", "realDownPort", "downCause"}},
    };
    return columns;
}

QStringList keys(const QJsonValue &object)
{
    return object.toObject().keys();
}

// Each table's columns its workflows write themselves, as the module files declare the workflows:
// the status and its name, the work item and the record's author, and what moves set, stamp or fill.
QMap<QString, QSet<QString>> movedColumns()
{
    QMap<QString, QSet<QString>> columns;
    QMap<QString, QString> tableOf; // workflow -> table
    QList<QJsonObject> transitions;
    const QDir dir(YVTestStandin::moduleFiles());
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject module = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonObject workflows = module.value("workflows").toObject();
        for (auto it = workflows.constBegin(); it != workflows.constEnd(); ++it) {
            const QJsonObject w = it.value().toObject();
            const QString table = w.value("table").toString();
            tableOf.insert(it.key(), table);
            QSet<QString> &own = columns[table];
            own << w.value("status").toString()
                << w.value("statusNames").toObject().value("column").toString()
                << w.value("workItem").toObject().value("id").toString()
                << w.value("workItem").toObject().value("holder").toString();
            const QJsonValue author = w.value("author");
            own << author.toString();
            for (const QJsonValue &a : author.toArray())
                own << a.toString();
            own.remove(QString());
        }
        for (const QJsonValue &r : module.value("routes").toArray()) {
            if (r.toObject().value("kind").toString() == QLatin1String("transition"))
                transitions << r.toObject().value("transition").toObject();
        }
    }
    for (const QJsonObject &t : std::as_const(transitions)) {
        QSet<QString> &own = columns[tableOf.value(t.value("workflow").toString())];
        for (const QString &c : keys(t.value("stamp")) + keys(t.value("fill")))
            own << c;
        for (const QJsonValue &move : t.value("moves").toArray()) {
            for (const QString &c : keys(move.toObject().value("set")))
                own << c;
        }
    }
    return columns;
}

} // namespace

class TestStandinWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void moneyIsAnAmount_data();
    void moneyIsAnAmount();
    void quantitiesKeepOneRule_data();
    void quantitiesKeepOneRule();
    void stockLinesNeedTheRightOfTheirSheet_data();
    void stockLinesNeedTheRightOfTheirSheet();
    void settlementAddsUpOneCurrency_data();
    void settlementAddsUpOneCurrency();
    void addsAndEditsLeaveWhatOthersWrite_data();
    void addsAndEditsLeaveWhatOthersWrite();
    void keepPlaceChangesNothingButThePlace_data();
    void keepPlaceChangesNothingButThePlace();

private:
    // Sends as the user; the store must be unchanged after a refusal, changed after a success.
    void check(const QString &user, const QString &group, const QString &service, const Params &params,
               const QStringList &refusals);

    YVTestStandin m_standin;
};

void TestStandinWrites::initTestCase()
{
    const QString tree = m_standin.folder() + QStringLiteral("/tree");
    qputenv("YV_INSTALL_ROOT", tree.toLocal8Bit());
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/data/tmp")));
    m_standin.addModuleDir(yvTestPath(YV_STANDIN_CASE_MODULES));
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login("C001-admin", YVTestStandin::adminPassword()).ok());
    QCOMPARE(m_standin
                 .post("auth", "YVAuthUserResetPsw_ResetPassword", QString(),
                       {{"loginName", "C001-keeper"}, {"password", "Fixture-pass-1"}})
                 .status,
             QStringLiteral("success"));
    QVERIFY(m_standin.login("C001-keeper", "Fixture-pass-1").ok());
    m_standin.as("C001-admin");
    // A project with no work open, which may be completed (the demo's have work open).
    QVERIFY(m_standin->insertRecord("rep_project", {{"projectNo", "RP0901"},
                                                    {"projectCd", "PRO-901"},
                                                    {"projectName", "Nothing open"},
                                                    {"shipNo", "S002"},
                                                    {"projectStatCd", "100010"},
                                                    {"companyNo", "C001"}}));
}

void TestStandinWrites::cleanupTestCase()
{
    m_standin.stop();
}

void TestStandinWrites::check(const QString &user, const QString &group, const QString &service,
                              const Params &params, const QStringList &refusals)
{
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    m_standin.as(user);
    const Answer answer = m_standin.post(group, service, QString(), params);
    m_standin.as("C001-admin");
    if (refusals.isEmpty()) {
        QVERIFY2(answer.ok(), qPrintable(answer.errorCode + " " + answer.message));
        QVERIFY(m_standin.snapshot() != before);
    } else {
        QVERIFY2(refusals.contains(answer.errorCode), qPrintable(answer.status + " " + answer.errorCode));
        QVERIFY(m_standin.snapshot() == before);
    }
}

void TestStandinWrites::moneyIsAnAmount_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params"); // the amount goes where the value is "?"
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("refusals"); // empty: stored

    struct Field
    {
        const char *name;
        const char *group;
        const char *service;
        Params params;
        QStringList ownRefusal; // a module's own check, where it has one
    };
    const QList<Field> fields = {
        {"repair order budget",
         "rep",
         "YVRepInfoAdd_EditRepire",
         {{"repairNo", "RR0001"}, {"budget", "?"}},
         {}},
        {"repair order cost", "rep", "YVRepInfoAdd_EditRepire", {{"repairNo", "RR0001"}, {"cost", "?"}}, {}},
        {"repair project cost",
         "rep",
         "YVRepProjectAdd_CompleteProject",
         {{"projectNo", "RP0901"}, {"cost", "?"}},
         {}},
        {"repair work cost", "rep", "YVRepWorkAdd_CompleteWork", {{"workNo", "RW0002"}, {"cost", "?"}}, {}},
        {"annual plan budget",
         "rep",
         "YVRepAnnualPlanAdd_EditPlan",
         {{"annualPlanNo", "RAP003"}, {"budget", "?"}},
         {}},
        {"crew wage", "psn", "YVPsnSalaryAdd_EditSalary", {{"wageNo", "WG101"}, {"wageAmount", "?"}}, {}},
        {"bill",
         "fin",
         "YVFinBillInfoAdd_EditBill",
         {{"accountNo", "ACC004"}, {"stdNo", "7112"}, {"accountCost", "?"}},
         {"tiv-standin-fin-money"}},
    };
    // What the issue found stored: below zero, not a number, out of every range, text; and more
    // decimals or digits than a bill takes.
    const QStringList bad = {"-1000000", "NaN", "1e308", "abc", "12.345", "1234567890123"};
    for (const Field &f : fields) {
        for (const QString &amount : bad)
            QTest::newRow(qPrintable(QString::fromLatin1(f.name) + " " + amount))
                << f.group << f.service << f.params << amount
                << (QStringList{"tiv-standin-money-invalid"} + f.ownRefusal);
    }
    QTest::newRow("repair order budget 1250.5")
        << "rep"
        << "YVRepInfoAdd_EditRepire" << Params{{"repairNo", "RR0001"}, {"budget", "?"}} << "1250.5"
        << QStringList();
    QTest::newRow("crew wage 9900") << "psn"
                                    << "YVPsnSalaryAdd_EditSalary"
                                    << Params{{"wageNo", "WG101"}, {"wageAmount", "?"}} << "9900"
                                    << QStringList();
}

void TestStandinWrites::moneyIsAnAmount()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, amount);
    QFETCH(QStringList, refusals);
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.value() == QLatin1String("?"))
            *it = amount;
    }
    check("C001-admin", group, service, params, refusals);
}

void TestStandinWrites::quantitiesKeepOneRule_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params"); // the quantity goes where the value is "?"
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QStringList>("refusals"); // empty: stored

    struct Field
    {
        const char *name;
        const char *group;
        const char *service;
        Params params;
        const char *largest; // the largest the route takes
        QStringList ownRefusal;
    };
    const QString quantity = QStringLiteral("tiv-standin-quantity-invalid");
    const QList<Field> fields = {
        {"spare-part application line",
         "prt",
         "YVPrtApplyDetailAdd_EditApplyDetail",
         {{"asdNo", "100001"}, {"asdPrtQty", "?"}},
         "9999999999.99999",
         {"tiv-prt-quantity"}},
        {"material application line",
         "mtr",
         "YVMtrApplyDetailAdd_EditApplyDetail",
         {{"asdNo", "100001"}, {"asdPrtQty", "?"}},
         "9999999999.99999",
         {"tiv-mtr-quantity"}},
        {"spare-part send sheet line",
         "prt",
         "YVPrtSdsDetailAdd_EditSdsDetail",
         {{"ssdNo", "100001"}, {"prtQty", "?"}},
         "9999999999.99999",
         {"tiv-prt-count"}},
        {"material send sheet line",
         "mtr",
         "YVMtrSendSheetDetailAdd_EditSdsDetail",
         {{"ssdNo", "100001"}, {"prtQty", "?"}},
         "9999999999.99999",
         {"tiv-mtr-count"}},
        {"stock sheet line",
         "whs",
         "YVWhsIOEntityEdit_SaveEntity",
         {{"wsioNo", "IO008"}, {"wsioQuantity", "?"}},
         "9999999999.99999",
         {"tiv-standin-request-refused"}},
        {"alarm limit",
         "whs",
         "YVWhsAlertAdd_EditAlert",
         {{"alarmNo", "WA002"}, {"alarmHi", "?"}},
         "9999999999.99999",
         {}},
        {"planned part of a work order",
         "wos",
         "YVWosScheduledPrtAdd_EditShdPart",
         {{"wpoNo", "WPO001"}, {"wpoQty", "?"}, {"wpoQtyUnit", "100005"}},
         "9999999999.99999",
         {"tiv-wos-badQuantity"}},
        {"part used by a work order",
         "wos",
         "YVWosPrtConsumptionAdd_EditComPrt",
         {{"wpuNo", "WPU001"}, {"wpuQty", "?"}, {"jprQtyUnit", "100005"}},
         "9999999999.99999",
         {"tiv-wos-badQuantity"}},
        {"part fitted to equipment",
         "equ",
         "YVEquPartAdd_EditPart",
         {{"ecpNo", "100001"}, {"ecpUsedNum", "?"}},
         "9999999999.99999",
         {}},
        {"part scheduled for a repair",
         "rep",
         "YVRepScheduledPrtAdd_EditShdPart",
         {{"neededPartNo", "RNP0001"}, {"neededPartQty", "?"}},
         "9999999999.99999",
         {}},
        {"part used by a repair",
         "rep",
         "YVRepPrtConsumptionAdd_EditComPrt",
         {{"usedPartNo", "RUP0001"}, {"usedPartQty", "?"}},
         "9999999999.99999",
         {"tiv-rep-quantity"}},
        // The setting dialog's own bound is eight digits.
        {"ship's part setting",
         "prt",
         "YVPrtShipSettingAdd_EditShipSetting",
         {{"spcNo", "SPC006"}, {"prtWantedNum", "?"}, {"prtMinNum", "1"}},
         "99999999",
         {"tiv-prt-amount"}},
    };
    // Taken by some routes and not others before: exponents and 27 digits; and what no quantity is.
    const QStringList bad = {"9e26", "1e3", "12345678901", "1.123456", "-1", "abc", "1 000", "0x10"};
    for (const Field &f : fields) {
        for (const QString &value : bad)
            QTest::newRow(qPrintable(QString::fromLatin1(f.name) + " " + value))
                << f.group << f.service << f.params << value << (QStringList{quantity} + f.ownRefusal);
        QTest::newRow(qPrintable(QString::fromLatin1(f.name) + " " + f.largest))
            << f.group << f.service << f.params << QString::fromLatin1(f.largest) << QStringList();
    }
}

// A quantity is one to ten digits, optionally a point and one to five decimals, on every route that
// writes one: refused otherwise, with nothing stored, whether a module's own check or the store's
// finds it.
void TestStandinWrites::quantitiesKeepOneRule()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, quantity);
    QFETCH(QStringList, refusals);
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.value() == QLatin1String("?"))
            *it = quantity;
    }
    check("C001-admin", group, service, params, refusals);
}

void TestStandinWrites::stockLinesNeedTheRightOfTheirSheet_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("refusal"); // empty: done

    // The keeper may change the lines of stock-in sheets only.
    QTest::newRow("a line added to a stock-out sheet") << "YVWhsIOEntityAdd_AddData"
                                                       << Params{{"WhsStockInout.optType", "out"},
                                                                 {"WhsStockInout.wssIoNo", "SO003"},
                                                                 {"WhsStockInout.UnitNo", "100005"},
                                                                 {"WhsStockInout.wsioQuantity", "1"},
                                                                 {"WhsStockInout.EntityNo", "100103"}}
                                                       << "tiv-standin-right-missing";
    QTest::newRow("a stock-out line changed")
        << "YVWhsIOEntityEdit_SaveEntity" << Params{{"wsioNo", "IO006"}, {"wsioQuantity", "3"}}
        << "tiv-standin-right-missing";
    QTest::newRow("a stock-out line deleted")
        << "YVWhsIORecordList_DelEntity" << Params{{"wsioNo", "IO006"}} << "tiv-standin-right-missing";
    QTest::newRow("a stock-in line changed")
        << "YVWhsIOEntityEdit_SaveEntity" << Params{{"wsioNo", "IO008"}, {"wsioQuantity", "3"}} << QString();
    QTest::newRow("a line added to a stock-in sheet")
        << "YVWhsIOEntityAdd_AddData"
        << Params{{"WhsStockInout.optType", "in"},    {"WhsStockInout.wssIoNo", "SI004"},
                  {"WhsStockInout.UnitNo", "100005"}, {"WhsStockInout.wsioQuantity", "2"},
                  {"entityRealNo", "100001"},         {"entityType", "030001"}}
        << QString();
}

void TestStandinWrites::stockLinesNeedTheRightOfTheirSheet()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, refusal);
    check("C001-keeper", "whs", service, params, refusal.isEmpty() ? QStringList() : QStringList{refusal});
}

void TestStandinWrites::settlementAddsUpOneCurrency_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("refusal"); // empty: stored

    const Params amounts{{"settleAccountSum", "150"},
                         {"budgetRemain", "0"},
                         {"stockSum", "0"},
                         {"disburseSum", "150"},
                         {"unpaidAccount", "0"}};
    Params other = amounts;
    other.insert("sadNo", "SAD001");
    other.insert("cryCd", "USD001");
    QTest::newRow("a line given another of the company's currencies") << other << "tiv-standin-fin-currency";
    Params mixed = amounts;
    mixed.insert("sadNo", "SAD950");
    QTest::newRow("a line of a settlement in two currencies") << mixed << "tiv-standin-fin-currency";
    Params own = amounts;
    own.insert("sadNo", "SAD001");
    own.insert("cryCd", "CNY001");
    QTest::newRow("a line in the settlement's currency") << own << QString();
}

// No rates are kept, so nothing converts: a line keeps the settlement's currency, and a settlement
// whose lines are in two currencies makes no sum of them.
void TestStandinWrites::settlementAddsUpOneCurrency()
{
    QFETCH(Params, params);
    QFETCH(QString, refusal);
    check("C001-admin", "fin", "YVFinSettleDetailAdd_EditSettleDetail", params,
          refusal.isEmpty() ? QStringList() : QStringList{refusal});
}

// Every add and edit route whose table has columns a workflow or an operation writes, sent those
// columns forged: an edit changes nothing, an add stores its row without them.
void TestStandinWrites::addsAndEditsLeaveWhatOthersWrite_data()
{
    QTest::addColumn<QVariantMap>("route");
    QTest::addColumn<QStringList>("guarded");

    const QMap<QString, QSet<QString>> moved = movedColumns();
    QStringList services;
    for (const QVariantMap &route : m_standin->routes()) {
        const QString kind = route.value("kind").toString();
        if (kind != QLatin1String("add") && kind != QLatin1String("edit"))
            continue;
        const QString table = route.value("table").toString();
        QSet<QString> guarded = moved.value(table);
        for (const QString &c : bookedColumns().value(table))
            guarded << c;
        // What the route fixes or takes from the session is the server's anyway.
        for (const QString &c : route.value("fixed").toStringList() + route.value("session").toMap().keys())
            guarded.remove(c);
        if (guarded.isEmpty())
            continue;
        QStringList sorted(guarded.cbegin(), guarded.cend());
        sorted.sort();
        services << route.value("service").toString();
        QTest::newRow(qPrintable(route.value("group").toString() + "/" + route.value("service").toString()))
            << route << sorted;
    }
    // Stock rows, equipment and crew assignments among them.
    for (const char *service : {"YVWhsKeepPlace_UpdateWhsKeepPlace", "YVEquInfoAdd_EditEqu",
                                "YVVygAssignmentWin_AddPersonOnShip", "YVWhsStockSheetIn_AddIn"})
        QVERIFY2(services.contains(QLatin1String(service)), service);
}

void TestStandinWrites::addsAndEditsLeaveWhatOthersWrite()
{
    QFETCH(QVariantMap, route);
    QFETCH(QStringList, guarded);
    const QString table = route.value("table").toString();
    const QString prefix = route.value("prefix").toString();
    const bool add = route.value("kind").toString() == QLatin1String("add");
    QString keyParam = route.value("keyParam").toString();
    if (keyParam.isEmpty())
        keyParam = route.value("key").toString();
    // The record a lock reads the status of, where the route keeps to one.
    QStringList of;
    for (const QVariant &lock : route.value("locks").toList()) {
        if (lock.toMap().value("ofTable").toString().isEmpty() &&
            !lock.toMap().value("of").toString().isEmpty())
            of << lock.toMap().value("of").toString();
    }
    const QString companyColumn = route.value("session").toMap().key(QStringLiteral("companyNo"));

    const YVTestStandin::Snapshot before = m_standin.snapshot();
    // Rows of the company the request may name (an edit's record, a line's sheet), tried in turn
    // until one is in a status the route is answered in; an add of no record tries none as well.
    QList<QVariantMap> candidates;
    for (const QVariantMap &row : before.value(table)) {
        if (companyColumn.isEmpty() || row.value(companyColumn).toString() == QLatin1String("C001"))
            candidates << row;
    }
    if (add && of.isEmpty())
        candidates = {QVariantMap()};
    QVERIFY2(!candidates.isEmpty(), qPrintable("no row of " + table + " to send"));
    // A form carrying none of the route's own fields is refused whole: the forged columns come with
    // one it writes, naming no row and holding no money nor quantity (on an edit, the value the
    // record holds).
    QString plain;
    const QStringList named = route.value("references").toStringList() + route.value("money").toStringList() +
                              route.value("quantities").toStringList();
    for (const QString &column : route.value("writes").toStringList()) {
        if (!guarded.contains(column) && !named.contains(column) && !of.contains(column) &&
            column != route.value("key").toString() && column != companyColumn) {
            plain = column;
            break;
        }
    }
    Answer answer;
    for (const QVariantMap &row : std::as_const(candidates)) {
        Params params;
        for (const QString &column : guarded)
            params.insert(prefix + column, kForged);
        if (!plain.isEmpty())
            params.insert(prefix + plain, add ? QStringLiteral("plain") : row.value(plain).toString());
        if (add) {
            for (const QString &column : std::as_const(of))
                params.insert(prefix + column, row.value(column).toString());
            // What every row holds, as a row of the company holds it.
            for (const QString &column : route.value("required").toStringList()) {
                for (const QVariantMap &held : before.value(table)) {
                    if (!params.contains(prefix + column) && !held.value(column).toString().isEmpty() &&
                        (companyColumn.isEmpty() || held.value(companyColumn).toString() == QLatin1String("C001")))
                        params.insert(prefix + column, held.value(column).toString());
                }
            }
            if (route.value("clientKey").toBool())
                params.insert(prefix + route.value("key").toString(), QStringLiteral("W-forged"));
        } else {
            params.insert(prefix + keyParam, row.value(route.value("key").toString()).toString());
        }
        answer = m_standin.post(route.value("group").toString(), route.value("service").toString(), QString(),
                                params);
        if (answer.ok())
            break;
        QCOMPARE(m_standin.snapshot(), before);
    }
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + " " + answer.message));
    const YVTestStandin::Snapshot after = m_standin.snapshot();
    if (!add) {
        QCOMPARE(after, before);
        return;
    }
    YVTestStandin::Snapshot rest = after;
    QMap<QString, QVariantMap> &rows = rest[table];
    QStringList added;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (!before.value(table).contains(it.key()))
            added << it.key();
    }
    QCOMPARE(added.size(), 1);
    const QVariantMap stored = rows.take(added.first());
    for (const QString &column : guarded)
        QVERIFY2(stored.value(column).toString() != kForged, qPrintable(column + " was written"));
    QCOMPARE(rest, before);
}

// The keep-place dialog sends the place and the stock row's number: whatever else comes along (a
// quantity, another warehouse or entity, another company) leaves the row as it was but its place.
void TestStandinWrites::keepPlaceChangesNothingButThePlace_data()
{
    QTest::addColumn<Params>("more");

    const YVTestStandin::Snapshot store = m_standin.snapshot();
    const QVariantMap stock = store.value("whs_stock").value("ST001");
    QVERIFY(!stock.isEmpty());
    QString otherWarehouse;
    for (const QVariantMap &w : store.value("whs_warehouse")) {
        if (w.value("companyNo") == QLatin1String("C001") && w.value("whsNo") != stock.value("whsNo"))
            otherWarehouse = w.value("whsNo").toString();
    }
    QString otherEntity;
    for (const QVariantMap &e : store.value("cmn_entity")) {
        if (e.value("entityNo") != stock.value("entityNo"))
            otherEntity = e.value("entityNo").toString();
    }
    QVERIFY(!otherWarehouse.isEmpty() && !otherEntity.isEmpty());
    QTest::newRow("the place alone") << Params();
    QTest::newRow("quantity 9999") << Params{{"stockQuantity", "9999"}};
    QTest::newRow("another warehouse") << Params{{"whsNo", otherWarehouse}};
    QTest::newRow("another entity") << Params{{"entityNo", otherEntity}};
    QTest::newRow("another unit and remark") << Params{{"unitNo", "100001"}, {"memo", "forged"}};
    QTest::newRow("another company") << Params{{"companyNo", "C002"}};
    QTest::newRow("all at once") << Params{
        {"stockQuantity", "-5"}, {"whsNo", otherWarehouse}, {"entityNo", otherEntity}, {"memo", "forged"}};
}

void TestStandinWrites::keepPlaceChangesNothingButThePlace()
{
    QFETCH(Params, more);
    static int saves = 0;
    const QString place = QStringLiteral("Shelf %1, aft store").arg(++saves);
    YVTestStandin::Snapshot expected = m_standin.snapshot();
    Params params = more;
    params.insert("stockNo", "ST001");
    params.insert("keepLocation", place);
    const Answer answer = m_standin.post("whs", "YVWhsKeepPlace_UpdateWhsKeepPlace", QString(), params);
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + " " + answer.message));
    expected["whs_stock"]["ST001"].insert("keepLocation", place);
    QCOMPARE(m_standin.snapshot(), expected);
}

QTEST_MAIN(TestStandinWrites)
#include "tst_standin_writes.moc"

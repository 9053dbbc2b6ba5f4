// What requests write, on the stand-in's own module files: amounts of money are amounts wherever a
// module keeps them, a stock keeper of one kind of sheet changes no line of the other, and a
// settlement adds up no amounts of different currencies. Each refusal leaves the store as it was.
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QtTest>

namespace {

using Params = YVTestStandin::Params;
using Answer = YVTestAnswer;

} // namespace

class TestStandinWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void moneyIsAnAmount_data();
    void moneyIsAnAmount();
    void stockLinesNeedTheRightOfTheirSheet_data();
    void stockLinesNeedTheRightOfTheirSheet();
    void settlementAddsUpOneCurrency_data();
    void settlementAddsUpOneCurrency();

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
         {{"projectNo", "RP0003"}, {"cost", "?"}},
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

QTEST_MAIN(TestStandinWrites)
#include "tst_standin_writes.moc"

// What an add does besides storing what it was sent: a table that keeps when a row was added
// ("addedAt" in the module files) gets the server's time from every add, whatever the request sent
// there, and keeps it through edits; a code kept unique is one whatever its case and the blanks
// around it, stored as typed; and an add the stand-in refuses uses up no number, so the next one
// stored takes it.
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QJsonObject>
#include <QtTest>

namespace {

using Params = YVTestStandin::Params;

const QDateTime kNow(QDate(2027, 4, 5), QTime(6, 7, 8));
const QString kNowText = QStringLiteral("2027-04-05 06:07:08");
const QString kForged = QStringLiteral("1999-01-01 00:00:00");

// The tables the module files declare a column of the time of an add for: table -> column.
QMap<QString, QString> addedAt()
{
    QMap<QString, QString> out;
    for (const auto &[table, declaration] : YVTestStandin::moduleTables()) {
        if (declaration.contains("addedAt"))
            out.insert(table, declaration.value("addedAt").toString());
    }
    return out;
}

// How the test adds a row of each table that keeps the time of its add: the request
// ("<group>/<service>"), its list key, and what it sends besides the forged time.
struct Add
{
    QString request;
    QString listKey;
    Params params;
};

const QMap<QString, Add> kAdds = {
    {"rep_annual_plan",
     {"rep/YVRepAnnualPlanAdd_AddPlan",
      "repRepairAnnualPlan",
      {{"TDto.shipNo", "S001"}, {"TDto.annualPlanName", "Dock"}}}},
    {"rep_repair_arrange",
     {"rep/YVRepAnnualPlanArrangeAdd_AddArrange",
      "repRepairArrange",
      {{"TDto.annualPlanNo", "RAP004"}, {"TDto.arrangeCd", "ARR-T"}}}},
    {"rep_project",
     {"rep/YVRepProjectAdd_AddProject",
      "repProject",
      {{"TDto.shipNo", "S001"}, {"TDto.projectCd", "PRO-TIME"}, {"TDto.projectName", "Hull"}}}},
    {"rep_work",
     {"rep/YVRepWorkAdd_AddWork",
      "repWork",
      {{"TDto.projectNo", "RP0001"}, {"TDto.shipNo", "S001"}, {"TDto.workName", "Blasting"}}}},
    {"rep_repair",
     {"rep/YVRepInfoAdd_AddRepair",
      "repRepair",
      {{"TDto.workNo", "RW0001"}, {"TDto.shipNo", "S001"}, {"TDto.repairName", "Plates"}}}},
};

YVTestAnswer send(YVTestStandin &standin, const QString &request, const QString &listKey,
                  const Params &params)
{
    return standin.post(request.section(QLatin1Char('/'), 0, 0), request.section(QLatin1Char('/'), 1),
                        listKey, params);
}

} // namespace

class TestStandinAdds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_standin.as(QStringLiteral("C001-admin")); }
    void addsStampTheirTime_data();
    void addsStampTheirTime();
    void codesAreUniqueAsRead_data();
    void codesAreUniqueAsRead();
    void typedKeysAreUniqueAsRead_data();
    void typedKeysAreUniqueAsRead();
    void refusedAddUsesNoNumber_data();
    void refusedAddUsesNoNumber();

private:
    YVTestStandin m_standin;
};

void TestStandinAdds::initTestCase()
{
    m_standin.setClock([] { return kNow; });
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

// Every table that keeps the time of an add, found in the module files.
void TestStandinAdds::addsStampTheirTime_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    const QMap<QString, QString> tables = addedAt();
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    QVERIFY(tables.size() >= 5);
}

void TestStandinAdds::addsStampTheirTime()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QVERIFY2(kAdds.contains(table),
             qPrintable(QStringLiteral("say how the test adds a row of %1").arg(table)));
    const Add add = kAdds.value(table);
    Params params = add.params;
    params.insert(QStringLiteral("TDto.") + column, kForged);
    const YVTestAnswer added = send(m_standin, add.request, add.listKey, params);
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString key = added.record().value(m_standin->tableKey(table)).toString();
    QCOMPARE(m_standin->record(table, key).value(column).toString(), kNowText);
    QCOMPARE(added.record().value(column).toString(), kNowText);
    // No edit moves it: the edit routes of the table take the column from no request.
    for (const QVariantMap &route : m_standin->routes()) {
        if (route.value("table").toString() == table &&
            route.value("kind").toString() == QLatin1String("edit"))
            QVERIFY2(!route.value("writes").toStringList().contains(column),
                     qPrintable(route.value("service").toString()));
    }
}

// A code kept unique clashes with another row's whatever its case and the blanks around it; the
// row's own code may change its case; what is stored is what was typed.
void TestStandinAdds::codesAreUniqueAsRead_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("stored");
    QTest::newRow("the same") << "PRO-S001-20261120080000" << false;
    QTest::newRow("in lower case") << "pro-s001-20261120080000" << false;
    QTest::newRow("with blanks around it") << "  PRO-S001-20261120080000 " << false;
    QTest::newRow("another, typed with a blank") << "Pro-New-1 " << true;
}

void TestStandinAdds::codesAreUniqueAsRead()
{
    QFETCH(QString, code);
    QFETCH(bool, stored);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    const YVTestAnswer added = m_standin.post("rep", "YVRepProjectAdd_AddProject", "repProject",
                                              {{"TDto.shipNo", "S001"}, {"TDto.projectCd", code}});
    if (!stored) {
        QCOMPARE(added.errorCode, QStringLiteral("tiv-standin-record-exists"));
        QVERIFY(m_standin.snapshot() == before);
        // Nor does an edit give another project that code.
        const YVTestAnswer edited = m_standin.post("rep", "YVRepProjectAdd_EditProject", QString(),
                                                   {{"projectNo", "RP0003"}, {"projectCd", code}});
        QCOMPARE(edited.errorCode, QStringLiteral("tiv-standin-record-exists"));
        QVERIFY(m_standin.snapshot() == before);
        return;
    }
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString projectNo = added.record().value("projectNo").toString();
    QCOMPARE(m_standin->record("rep_project", projectNo).value("projectCd").toString(), code);
    const YVTestAnswer recased =
        m_standin.post("rep", "YVRepProjectAdd_EditProject", QString(),
                       {{"projectNo", projectNo}, {"projectCd", code.trimmed().toUpper()}});
    QVERIFY2(recased.ok(), qPrintable(recased.message));
    QCOMPARE(m_standin->record("rep_project", projectNo).value("projectCd").toString(),
             code.trimmed().toUpper());
}

// A key the users type is taken whatever its case and the blanks around it.
void TestStandinAdds::typedKeysAreUniqueAsRead_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("stored");
    QTest::newRow("the same") << "CHN001" << false;
    QTest::newRow("in lower case") << "chn001" << false;
    QTest::newRow("with a blank") << "CHN001 " << false;
    QTest::newRow("another") << "ESP001" << true;
}

void TestStandinAdds::typedKeysAreUniqueAsRead()
{
    QFETCH(QString, code);
    QFETCH(bool, stored);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    const YVTestAnswer added = m_standin.post("sys", "YVSysCmnCountryAdd_AddCountry", QString(),
                                              {{"TDto.countryCode", code}, {"TDto.countryName", "Land"}});
    QCOMPARE(added.ok(), stored);
    if (stored) {
        QCOMPARE(m_standin->record("cmn_country", code).value("countryName").toString(),
                 QStringLiteral("Land"));
        return;
    }
    QCOMPARE(added.errorCode, QStringLiteral("tiv-standin-record-exists"));
    QVERIFY(m_standin.snapshot() == before);
}

// An add refused (a warehouse, department or plan that is none of the company's) leaves its
// number to the next add, whether a declared route or an operation numbers it.
void TestStandinAdds::refusedAddUsesNoNumber_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("table");
    QTest::addColumn<Params>("valid");
    QTest::addColumn<Params>("refused");
    QTest::newRow("a stock-in sheet") << "whs/YVWhsStockSheetIn_AddIn"
                                      << "whs_sheet_in"
                                      << Params{{"whsStockSheetIn.whsNo", "WH001"},
                                                {"whsStockSheetIn.ssiType", "WIO101"},
                                                {"whsStockSheetIn.handler", "Numbered"}}
                                      << Params{{"whsStockSheetIn.whsNo", "WH-NONE"},
                                                {"whsStockSheetIn.ssiType", "WIO101"},
                                                {"whsStockSheetIn.handler", "Refused"}};
    QTest::newRow("a part application")
        << "prt/YVPrtApplyAdd_AddApply"
        << "prt_apply_sheet" << Params{{"TDto.applyDepart", "511"}} << Params{{"TDto.applyDepart", "NONE"}};
    QTest::newRow("a repair order") << "rep/YVRepInfoAdd_AddRepair"
                                    << "rep_repair"
                                    << Params{{"TDto.workNo", "RW0001"}, {"TDto.shipNo", "S001"}}
                                    << Params{{"TDto.workNo", "RW0001"}, {"TDto.shipNo", "S-NONE"}};
}

void TestStandinAdds::refusedAddUsesNoNumber()
{
    QFETCH(QString, request);
    QFETCH(QString, table);
    QFETCH(Params, valid);
    QFETCH(Params, refused);
    const QString key = m_standin->tableKey(table);
    const auto number = [](const QString &k) {
        qsizetype digits = k.size();
        while (digits > 0 && k.at(digits - 1).isDigit())
            --digits;
        return k.mid(digits).toLongLong();
    };
    const YVTestAnswer first = send(m_standin, request, QString(), valid);
    QVERIFY2(first.ok(), qPrintable(first.message));
    QStringList keys;
    for (const QVariantMap &row : m_standin->records(table))
        keys << row.value(key).toString();
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    QVERIFY(!send(m_standin, request, QString(), refused).ok());
    QVERIFY(m_standin.snapshot() == before);
    QVERIFY(send(m_standin, request, QString(), valid).ok());
    QString added;
    qint64 highest = 0;
    for (const QVariantMap &row : m_standin->records(table)) {
        const QString k = row.value(key).toString();
        if (!keys.contains(k))
            added = k;
        else
            highest = qMax(highest, number(k));
    }
    QVERIFY(!added.isEmpty());
    QCOMPARE(number(added), highest + 1);
}

QTEST_GUILESS_MAIN(TestStandinAdds)
#include "tst_standin_adds.moc"

// Columns that name another table's row: every one declares its reference, the demo rows name rows
// that exist, and a write naming a row nobody has is refused on every add and edit route with the
// store unchanged. A route whose table the store lacks fails rather than answer no rows.
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Params = YVTestStandin::Params;

// Column names that hold another table's key whatever they are called besides.
const QRegularExpression kNamingPattern(QStringLiteral(
    "(Unit|unitNo|Port|portNo|Vendor|Maker|Dept|Depart|deptNo|shipNo|ShipNo|empNo|EmpNo|userNo|UserNo|"
    "PersonNo|oprNo|OprNo|operatorNo|applierNo|cryCd|Currency|currency)$"));

const QString kNobody = QStringLiteral("ZZ-NOBODY");

} // namespace

class TestStandinReferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void columnsNamingRowsDeclareTheirReference_data();
    void columnsNamingRowsDeclareTheirReference();
    void demoRowsNameRowsThatExist_data();
    void demoRowsNameRowsThatExist();
    void writesNamingNoRowAreRefused_data();
    void writesNamingNoRowAreRefused();
    void routeWithoutItsTableFails_data();
    void routeWithoutItsTableFails();

private:
    // The row of the table a route may change as the demo administrator: one of the demo company
    // (or of no company).
    QVariantMap ownRow(const QString &table) const;

    YVTestStandin m_standin;
};

void TestStandinReferences::initTestCase()
{
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

void TestStandinReferences::cleanupTestCase()
{
    m_standin.stop();
}

void TestStandinReferences::columnsNamingRowsDeclareTheirReference_data()
{
    QTest::addColumn<QString>("table");
    for (const QString &table : m_standin->tables())
        QTest::newRow(qPrintable(table)) << table;
}

// A column named like another table's key, or like what names a unit, port, vendor, department,
// ship, employee, user or currency, declares the row it names ("references"), or that it holds
// something else ("notReferences").
void TestStandinReferences::columnsNamingRowsDeclareTheirReference()
{
    QFETCH(QString, table);
    QSet<QString> keys;
    for (const QString &other : m_standin->tables()) {
        if (other != table)
            keys.insert(m_standin->tableKey(other));
    }
    const QVariantMap declared = m_standin->tableDeclaration(table);
    const QVariantMap references = declared.value("references").toMap();
    const QStringList other = declared.value("notReferences").toStringList();
    QStringList undeclared;
    for (const QString &column : declared.value("columns").toStringList()) {
        if (column == declared.value("key").toString() ||
            column == declared.value("companyColumn").toString() || column == QLatin1String("companyNo") ||
            references.contains(column) || other.contains(column))
            continue;
        if (keys.contains(column) || kNamingPattern.match(column).hasMatch())
            undeclared << column;
    }
    QVERIFY2(undeclared.isEmpty(), qPrintable(undeclared.join(QStringLiteral(", "))));
}

void TestStandinReferences::demoRowsNameRowsThatExist_data()
{
    QTest::addColumn<QString>("table");
    for (const QString &table : m_standin->tables()) {
        if (!m_standin->tableDeclaration(table).value("references").toMap().isEmpty())
            QTest::newRow(qPrintable(table)) << table;
    }
}

// Every reference of a demo row is blank or names a row of its company (or of none).
void TestStandinReferences::demoRowsNameRowsThatExist()
{
    QFETCH(QString, table);
    const QVariantMap declared = m_standin->tableDeclaration(table);
    const QString company = declared.value("companyColumn").toString();
    const QVariantMap references = declared.value("references").toMap();
    QStringList dangling;
    for (auto it = references.cbegin(); it != references.cend(); ++it) {
        const QString referred = it.value().toString().section(QLatin1Char('.'), 0, 0);
        const QVariantMap other = m_standin->tableDeclaration(referred);
        const QString otherColumn = it.value().toString().section(QLatin1Char('.'), 1, 1).isEmpty()
                                        ? other.value("key").toString()
                                        : it.value().toString().section(QLatin1Char('.'), 1, 1);
        const QString otherCompany = other.value("companyColumn").toString();
        const QList<QVariantMap> otherRows = m_standin->records(referred);
        for (const QVariantMap &row : m_standin->records(table)) {
            const QString value = row.value(it.key()).toString();
            if (value.isEmpty())
                continue;
            const bool found = std::any_of(otherRows.cbegin(), otherRows.cend(), [&](const QVariantMap &o) {
                const QString owner = otherCompany.isEmpty() ? QString() : o.value(otherCompany).toString();
                return o.value(otherColumn).toString() == value &&
                       (owner.isEmpty() || company.isEmpty() || owner == row.value(company).toString());
            });
            if (!found)
                dangling << QStringLiteral("%1 %2 = %3")
                                .arg(row.value(declared.value("key").toString()).toString(), it.key(), value);
        }
    }
    QVERIFY2(dangling.isEmpty(), qPrintable(dangling.join(QStringLiteral("; "))));
}

QVariantMap TestStandinReferences::ownRow(const QString &table) const
{
    const QString company = m_standin->tableDeclaration(table).value("companyColumn").toString();
    for (const QVariantMap &row : m_standin->records(table)) {
        const QString owner = company.isEmpty() ? QString() : row.value(company).toString();
        if (owner.isEmpty() || owner == QLatin1String("C001"))
            return row;
    }
    return {};
}

void TestStandinReferences::writesNamingNoRowAreRefused_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<Params>("params");
    QTest::addColumn<bool>("locked");
    for (const QVariantMap &route : m_standin->routes()) {
        const QString kind = route.value("kind").toString();
        if ((kind != QLatin1String("add") && kind != QLatin1String("edit")) ||
            route.value("systemRight").toBool())
            continue;
        const QString table = route.value("table").toString();
        const QString prefix = route.value("prefix").toString();
        Params base;
        if (kind == QLatin1String("edit")) {
            const QString keyParam = route.value("keyParam").toString().isEmpty()
                                         ? route.value("key").toString()
                                         : route.value("keyParam").toString();
            const QVariantMap row = ownRow(table);
            QVERIFY2(!row.isEmpty(), qPrintable(table + " has no demo row to edit"));
            base.insert(prefix + keyParam, row.value(route.value("key").toString()).toString());
        } else if (route.value("clientKey").toBool()) {
            base.insert(prefix + route.value("key").toString(), QStringLiteral("ZZ-NEW"));
        }
        // What the route writes itself (a constant, the session's user) the request cannot name.
        const QStringList written =
            route.value("fixed").toStringList() + route.value("session").toMap().keys();
        const QVariantMap references = m_standin->tableDeclaration(table).value("references").toMap();
        for (auto it = references.cbegin(); it != references.cend(); ++it) {
            if (written.contains(it.key()))
                continue;
            Params params = base;
            params.insert(prefix + it.key(), kNobody);
            QTest::addRow("%s %s", qPrintable(route.value("service").toString()), qPrintable(it.key()))
                << route.value("group").toString() << route.value("service").toString() << table << params
                << !route.value("locks").toList().isEmpty();
        }
    }
}

// Whatever table a column names, a value naming no row of it is refused and nothing is written. A
// route locked by the status of the record a reference names may refuse it as not found first.
void TestStandinReferences::writesNamingNoRowAreRefused()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(Params, params);
    QFETCH(bool, locked);
    const QList<QVariantMap> before = m_standin->records(table);
    const YVTestAnswer answer = m_standin.post(group, service, QString(), params);
    QCOMPARE(answer.status, QStringLiteral("failed"));
    if (!locked)
        QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-reference-foreign"));
    QVERIFY(m_standin->records(table) == before);
}

void TestStandinReferences::routeWithoutItsTableFails_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("rows the route's filters name") << "list.givenFilters";
    QTest::newRow("the organisation tree") << "prt.orgTree";
}

// A route naming a table no module declares answers an error, and the log says why.
void TestStandinReferences::routeWithoutItsTableFails()
{
    QFETCH(QString, operation);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("lost.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral(R"({"module": "lost", "routes": [{"group": "lost", "service": "Lost_List",)"
                       R"( "kind": "custom", "operation": "%1", "table": "lost_rows", "filters": ["k"],)"
                       R"( "right": "session", "listKey": "lostList"}]})")
            .arg(operation)
            .toUtf8());
    file.close();
    YVTestStandin standin;
    standin.addModuleDir(dir.path());
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    QVERIFY(standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("lost/Lost_List names table lost_rows")));
    const YVTestAnswer answer =
        standin.post(QStringLiteral("lost"), QStringLiteral("Lost_List"), QStringLiteral("lostList"),
                     {{QStringLiteral("k"), QStringLiteral("1")}});
    QCOMPARE(answer.status, QStringLiteral("failed"));
    QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-route-broken"));
    standin.stop();
    m_standin.as(QStringLiteral("C001-admin"));
}

QTEST_MAIN(TestStandinReferences)
#include "tst_standin_references.moc"

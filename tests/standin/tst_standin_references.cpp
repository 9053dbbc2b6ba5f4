// Columns that name another table's row: every one declares its reference, the demo rows name rows
// that exist, a write naming a row nobody has is refused on every add and edit route with the
// store unchanged, and one naming a row of the company (or of none) is stored. A route whose table
// the store lacks fails rather than answer no rows. A column whose table another column chooses
// (a stock entity's part or material, by its type) names a row of the table chosen, and a part or
// material a sheet or a warehouse still names through its stock entity stays in the catalogue.
// A row others name is not deleted, and keeps what they name it by and what it stands for; what
// chooses a reference's table is one of its choices. Every demo column whose values are another
// table's keys declares what it holds.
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
    // First, on the demo rows as they are: the writes below name other rows.
    void heldRowsAreNotDeleted_data();
    void heldRowsAreNotDeleted();
    void heldRowsKeepWhatTheyAre_data();
    void heldRowsKeepWhatTheyAre();
    void choosingValuesAreAmongTheChoices_data();
    void choosingValuesAreAmongTheChoices();
    void columnsNamingRowsDeclareTheirReference_data();
    void columnsNamingRowsDeclareTheirReference();
    void demoRowsNameRowsThatExist_data();
    void demoRowsNameRowsThatExist();
    void writesNamingNoRowAreRefused_data();
    void writesNamingNoRowAreRefused();
    void writesNamingARowAreStored_data();
    void writesNamingARowAreStored();
    void routeWithoutItsTableFails_data();
    void routeWithoutItsTableFails();
    void writesByAChoosingColumnNameItsTable_data();
    void writesByAChoosingColumnNameItsTable();
    void heldItemsStayInTheCatalogue_data();
    void heldItemsStayInTheCatalogue();
    void demoColumnsHoldingKeysDeclareThem_data();
    void demoColumnsHoldingKeysDeclareThem();

private:
    // The row of the table a route may change as the demo administrator: one of the demo company
    // (or of no company).
    QVariantMap ownRow(const QString &table) const;
    QStringList nameable(const QString &table, const QString &column) const;
    // The add and edit routes the demo administrator may send, each with the parameters naming its
    // record (an edit's key, an add's typed key) and the references the request may write.
    void writeRoutes(const std::function<void(const QVariantMap &route, const Params &base,
                                              const QStringList &references)> &each) const;

    // A new stock-in sheet of WH001 with a line of 3 of the part or material; its number.
    QString sheetWithLine(const QString &entityType, const QString &item, const QString &handler);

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
        const QVariantMap declared = m_standin->tableDeclaration(table);
        if (!declared.value("references").toMap().isEmpty() || !declared.value("referencesBy").toMap().isEmpty())
            QTest::newRow(qPrintable(table)) << table;
    }
}

// Every reference of a demo row is blank or names a row of its company (or of none); one whose
// table another column chooses, a row of the table chosen.
void TestStandinReferences::demoRowsNameRowsThatExist()
{
    QFETCH(QString, table);
    const QVariantMap declared = m_standin->tableDeclaration(table);
    const QString company = declared.value("companyColumn").toString();
    struct Named
    {
        QString column, target, by, byValue;
    };
    QList<Named> references;
    const QVariantMap plain = declared.value("references").toMap();
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        references.append({it.key(), it.value().toString(), {}, {}});
    const QVariantMap chosen = declared.value("referencesBy").toMap();
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const QVariantMap to = it.value().toMap().value("to").toMap();
        for (auto t = to.cbegin(); t != to.cend(); ++t)
            references.append({it.key(), t.value().toString(), it.value().toMap().value("by").toString(), t.key()});
    }
    QStringList dangling;
    for (const Named &it : std::as_const(references)) {
        const QString referred = it.target.section(QLatin1Char('.'), 0, 0);
        const QVariantMap other = m_standin->tableDeclaration(referred);
        const QString otherColumn = it.target.section(QLatin1Char('.'), 1, 1).isEmpty()
                                        ? other.value("key").toString()
                                        : it.target.section(QLatin1Char('.'), 1, 1);
        const QString otherCompany = other.value("companyColumn").toString();
        const QList<QVariantMap> otherRows = m_standin->records(referred);
        for (const QVariantMap &row : m_standin->records(table)) {
            const QString value = row.value(it.column).toString();
            if (value.isEmpty() || (!it.by.isEmpty() && row.value(it.by).toString() != it.byValue))
                continue;
            const bool found = std::any_of(otherRows.cbegin(), otherRows.cend(), [&](const QVariantMap &o) {
                const QString owner = otherCompany.isEmpty() ? QString() : o.value(otherCompany).toString();
                return o.value(otherColumn).toString() == value &&
                       (owner.isEmpty() || company.isEmpty() || owner == row.value(company).toString());
            });
            if (!found)
                dangling << QStringLiteral("%1 %2 = %3")
                                .arg(row.value(declared.value("key").toString()).toString(), it.column, value);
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

void TestStandinReferences::writeRoutes(
    const std::function<void(const QVariantMap &, const Params &, const QStringList &)> &each) const
{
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
        } else {
            if (route.value("clientKey").toBool())
                base.insert(prefix + route.value("key").toString(), QStringLiteral("ZZ-NEW"));
            // What every row of the table holds: the demo row's, a row named by the last one it may
            // name (codes of several columns held unique are kept apart from the demo rows').
            const QVariantMap row = ownRow(table);
            const QVariantMap named = m_standin->tableDeclaration(table).value("references").toMap();
            for (const QString &column : YVTestStandin::requiredColumns(table))
                base.insert(prefix + column,
                            named.contains(column)
                                ? nameable(table, column).value(nameable(table, column).size() - 1)
                                : row.value(column).toString());
        }
        // What the route writes itself (a constant, the session's user) the request cannot name, nor
        // what no route writes (who holds a work item, which its workflow says), nor what the route
        // leaves to others (a stock row's warehouse, which bookings write).
        const QStringList written = route.value("fixed").toStringList() +
                                    route.value("session").toMap().keys() +
                                    m_standin->tableDeclaration(table).value("hidden").toStringList();
        const QStringList writes = route.value("writes").toStringList();
        QStringList references;
        for (const QString &column : m_standin->tableDeclaration(table).value("references").toMap().keys()) {
            if (!written.contains(column) && writes.contains(column))
                references << column;
        }
        each(route, base, references);
    }
}

void TestStandinReferences::writesNamingNoRowAreRefused_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<Params>("params");
    QTest::addColumn<bool>("locked");
    writeRoutes([](const QVariantMap &route, const Params &base, const QStringList &references) {
        for (const QString &column : references) {
            Params params = base;
            params.insert(route.value("prefix").toString() + column, kNobody);
            QTest::addRow("%s %s", qPrintable(route.value("service").toString()), qPrintable(column))
                << route.value("group").toString() << route.value("service").toString()
                << route.value("table").toString() << params << !route.value("locks").toList().isEmpty();
        }
    });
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

// The values a request of the demo company may write into the table's reference column: those of
// the rows it names that are the company's or nobody's.
QStringList TestStandinReferences::nameable(const QString &table, const QString &column) const
{
    const QString target =
        m_standin->tableDeclaration(table).value("references").toMap().value(column).toString();
    const QString referred = target.section(QLatin1Char('.'), 0, 0);
    const QString referredColumn = target.section(QLatin1Char('.'), 1, 1).isEmpty()
                                       ? m_standin->tableKey(referred)
                                       : target.section(QLatin1Char('.'), 1, 1);
    const QString company = m_standin->tableDeclaration(referred).value("companyColumn").toString();
    // The unit of a count of time, or of a quantity of an item, stays a unit of the kind (the type)
    // the demo's rows count in.
    QString kind;
    const QVariantMap declaration = m_standin->tableDeclaration(table);
    if (declaration.value("timeCounts").toMap().values().contains(column) ||
        declaration.value("quantityUnits").toMap().values().contains(column)) {
        for (const QVariantMap &row : m_standin->records(table)) {
            if (kind.isEmpty())
                kind =
                    m_standin->record(referred, row.value(column).toString()).value("unitTypeCd").toString();
        }
    }
    QStringList values;
    for (const QVariantMap &row : m_standin->records(referred)) {
        const QString owner = company.isEmpty() ? QString() : row.value(company).toString();
        const QString value = row.value(referredColumn).toString();
        if ((owner.isEmpty() || owner == QLatin1String("C001")) && !value.isEmpty() &&
            !values.contains(value) && (kind.isEmpty() || row.value("unitTypeCd").toString() == kind))
            values << value;
    }
    return values;
}

void TestStandinReferences::writesNamingARowAreStored_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Params>("params");
    writeRoutes([this](const QVariantMap &route, const Params &base, const QStringList &references) {
        const QString table = route.value("table").toString();
        const QString key = route.value("key").toString();
        const QString edited = base.value(
            route.value("prefix").toString() +
            (route.value("keyParam").toString().isEmpty() ? key : route.value("keyParam").toString()));
        // A line's route names the record its lock holds to (the voyage item of an execution): one
        // in a status the lock lets through.
        Params locked = base;
        QString lockColumn;
        QStringList lockValues;
        for (const QVariant &l : route.value("locks").toList()) {
            const QVariantMap lock = l.toMap();
            lockColumn = lock.value("of").toString();
            if (lockColumn.isEmpty())
                continue;
            const QString referred =
                m_standin->tableDeclaration(table).value("references").toMap().value(lockColumn).toString();
            for (const QString &value : nameable(table, lockColumn)) {
                if (lock.value("statuses")
                        .toStringList()
                        .contains(m_standin->record(referred, value)
                                      .value(lock.value("status").toString())
                                      .toString()))
                    lockValues << value;
            }
            locked.insert(route.value("prefix").toString() + lockColumn, lockValues.value(0));
        }
        QStringList choosing;
        const QVariantMap chosen = m_standin->tableDeclaration(table).value("referencesBy").toMap();
        for (const QVariant &by : chosen)
            choosing << by.toMap().value("by").toString();
        for (const QString &column : references) {
            // What chooses another reference's table takes its own values
            // (choosingValuesAreAmongTheChoices).
            if (choosing.contains(column))
                continue;
            // Another row than the one the edited record names already, so that the change shows.
            QStringList values = column == lockColumn ? lockValues : nameable(table, column);
            if (route.value("kind") == QLatin1String("edit"))
                values.removeAll(m_standin->record(table, edited).value(column).toString());
            Params params = locked;
            params.insert(route.value("prefix").toString() + column, values.value(0));
            QTest::addRow("%s %s", qPrintable(route.value("service").toString()), qPrintable(column))
                << route.value("group").toString() << route.value("service").toString() << table << column
                << values.value(0) << params;
        }
    });
}

// A value naming a row of the company (or of none) is stored as sent.
void TestStandinReferences::writesNamingARowAreStored()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(Params, params);
    QVERIFY2(!value.isEmpty(), qPrintable(table + "." + column + " has no row to name"));
    const QString key = m_standin->tableKey(table);
    QSet<QString> before;
    for (const QVariantMap &row : m_standin->records(table))
        before.insert(row.value(key).toString());
    const YVTestAnswer answer = m_standin.post(group, service, QString(), params);
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + QLatin1Char(' ') + answer.message));
    // The new row, or the edited one.
    QStringList stored;
    for (const QVariantMap &row : m_standin->records(table)) {
        const QString k = row.value(key).toString();
        if (!before.contains(k) || params.values().contains(k))
            stored << row.value(column).toString();
    }
    QVERIFY2(stored.contains(value), qPrintable(stored.join(QStringLiteral(", "))));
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

void TestStandinReferences::writesByAChoosingColumnNameItsTable_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<bool>("stored");
    // A stock entity names a part or a material by its type; a tool names nothing.
    const Params part = {{"TDto.entityName", "Probe"}, {"TDto.entityType", "030001"}};
    const Params material = {{"TDto.entityName", "Probe"}, {"TDto.entityType", "030003"}};
    const Params tool = {{"TDto.entityName", "Probe"}, {"TDto.entityType", "030002"}};
    const auto with = [](Params p, const QString &realNo) {
        p.insert("TDto.entityRealNo", realNo);
        return p;
    };
    QTest::newRow("part") << "YVSysSpecWhsEntityAdd_AddWhsEntity" << with(part, "100002") << true;
    QTest::newRow("material as a part") << "YVSysSpecWhsEntityAdd_AddWhsEntity" << with(part, "MI0002") << false;
    QTest::newRow("material") << "YVSysSpecWhsEntityAdd_AddWhsEntity" << with(material, "MI0002") << true;
    QTest::newRow("part as a material") << "YVSysSpecWhsEntityAdd_AddWhsEntity" << with(material, "100002")
                                        << false;
    QTest::newRow("tool") << "YVSysSpecWhsEntityAdd_AddWhsEntity" << with(tool, "TL-99") << true;
    // An edit of either column names a row of the table the row then chooses.
    QTest::newRow("type changed alone") << "YVSysSpecWhsEntityAdd_EditWhsEntity"
                                        << Params{{"entityNo", "100001"}, {"entityType", "030003"}} << false;
    // (Of an entity nothing names: heldRowsKeepWhatTheyAre.)
    QTest::newRow("both changed") << "YVSysSpecWhsEntityAdd_EditWhsEntity"
                                  << Params{{"entityNo", "100003"},
                                            {"entityType", "030003"},
                                            {"entityRealNo", "MI0005"}}
                                  << true;
}

// What a write names in a column whose table another column chooses is a row of that table.
void TestStandinReferences::writesByAChoosingColumnNameItsTable()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(bool, stored);
    const QList<QVariantMap> before = m_standin->records(QStringLiteral("cmn_entity"));
    const YVTestAnswer answer = m_standin.post(QStringLiteral("sys"), service, QString(), params);
    if (!stored) {
        QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-reference-foreign"));
        QVERIFY(m_standin->records(QStringLiteral("cmn_entity")) == before);
        return;
    }
    QVERIFY2(answer.ok(), qPrintable(answer.errorCode + QLatin1Char(' ') + answer.message));
    QStringList realNos;
    for (const QVariantMap &row : m_standin->records(QStringLiteral("cmn_entity")))
        realNos << row.value("entityRealNo").toString();
    QVERIFY(realNos.contains(params.value("TDto.entityRealNo", params.value("entityRealNo"))));
}

QString TestStandinReferences::sheetWithLine(const QString &entityType, const QString &item, const QString &handler)
{
    const YVTestAnswer sheet = m_standin.post(QStringLiteral("whs"), QStringLiteral("YVWhsStockSheetIn_AddIn"), QString(),
                                              {{"whsStockSheetIn.whsNo", "WH001"},
                                               {"whsStockSheetIn.ssiType", "WIO101"},
                                               {"whsStockSheetIn.handler", handler}});
    if (!sheet.ok())
        return {};
    QString ssiNo;
    for (const QVariantMap &row : m_standin->records(QStringLiteral("whs_sheet_in"))) {
        if (row.value("handler").toString() == handler)
            ssiNo = row.value("ssiNo").toString();
    }
    const YVTestAnswer line = m_standin.post(QStringLiteral("whs"), QStringLiteral("YVWhsIOEntityAdd_AddData"), QString(),
                                             {{"WhsStockInout.optType", "in"},
                                              {"WhsStockInout.wssIoNo", ssiNo},
                                              {"WhsStockInout.wsioQuantity", "3"},
                                              {"WhsStockInout.UnitNo", "100005"},
                                              {"entityType", entityType},
                                              {"entityRealNo", item}});
    return line.ok() ? ssiNo : QString();
}

void TestStandinReferences::heldItemsStayInTheCatalogue_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("add");
    QTest::addColumn<Params>("fields");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("entityType");
    QTest::newRow("part") << "prt"
                          << "YVPrtInfoAdd_AddPart" << Params{{"TDto.prtName", "Held part"}, {"TDto.unitNo", "100005"}}
                          << "prt_part_info"
                          << "prtNo"
                          << "YVPrtInfoList_DeletePrtInfo"
                          << "030001";
    QTest::newRow("material") << "mtr"
                              << "YVMtrCorpInfoAdd_AddCorpMaterial"
                              << Params{{"TDto.materialInfoName", "Held material"},
                                        {"TDto.unitNo", "100005"},
                                        {"TDto.stdNo", "200110"}}
                              << "mtr_material_info"
                              << "materialInfoNo"
                              << "YVMtrCorpInfoList_DelCorpInfoList"
                              << "030003";
}

// A part or material an open sheet names, or that a warehouse holds, stays in the catalogue with
// everything naming it, and the user is told what uses it; once nothing names its stock entity
// any more, it goes, and the entity with it.
void TestStandinReferences::heldItemsStayInTheCatalogue()
{
    QFETCH(QString, group);
    QFETCH(QString, add);
    QFETCH(Params, fields);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, remove);
    QFETCH(QString, entityType);
    const auto newItem = [&] {
        QSet<QString> known;
        for (const QVariantMap &row : m_standin->records(table))
            known.insert(row.value(key).toString());
        if (!m_standin.post(group, add, QString(), fields).ok())
            return QString();
        for (const QVariantMap &row : m_standin->records(table)) {
            if (!known.contains(row.value(key).toString()))
                return row.value(key).toString();
        }
        return QString();
    };
    const auto refused = [&](const QString &item, const QString &english, const QString &chinese) {
        const YVTestStandin::Snapshot before = m_standin.snapshot();
        const YVTestAnswer answer = m_standin.post(group, remove, QString(), {{key, item}});
        QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-record-inUse"));
        QCOMPARE(answer.message, english);
        QCOMPARE(m_standin.post(group, remove, QString(), {{key, item}, {"language", "chn"}}).message, chinese);
        QVERIFY(m_standin.snapshot() == before);
    };
    const QString item = newItem();
    QVERIFY(!item.isEmpty());
    const QString sheet = sheetWithLine(entityType, item, QStringLiteral("Held ") + entityType);
    QVERIFY(!sheet.isEmpty());
    refused(item, QStringLiteral("The record is still used by stock sheet lines: it cannot be deleted."),
            QStringLiteral("该记录仍被出入库明细使用，无法删除。"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_standin.post(QStringLiteral("whs"), QStringLiteral("YVWhsStockSheetIn_submit"), QString(),
                           {{"wssIoNo", sheet}, {"optType", "in"}})
                .ok());
    refused(item,
            QStringLiteral("The record is still used by warehouse movements, warehouse stock, stock sheet lines: it "
                           "cannot be deleted."),
            QStringLiteral("该记录仍被仓库动态、库存、出入库明细使用，无法删除。"));
    if (QTest::currentTestFailed())
        return;

    // A line taken off its sheet again leaves the entity that nothing names.
    const QString free = newItem();
    const QString open = sheetWithLine(entityType, free, QStringLiteral("Freed ") + entityType);
    QVERIFY(!open.isEmpty());
    QString wsioNo;
    for (const QVariantMap &row : m_standin->records(QStringLiteral("whs_stock_inout"))) {
        if (row.value("wssIoNo").toString() == open)
            wsioNo = row.value("wsioNo").toString();
    }
    QVERIFY(m_standin.post(QStringLiteral("whs"), QStringLiteral("YVWhsIORecordList_DelEntity"), QString(),
                           {{"wsioNo", wsioNo}})
                .ok());
    const auto entities = [&](const QString &realNo) {
        QStringList found;
        for (const QVariantMap &row : m_standin->records(QStringLiteral("cmn_entity"))) {
            if (row.value("entityRealNo").toString() == realNo && row.value("entityType").toString() == entityType)
                found << row.value("entityNo").toString();
        }
        return found;
    };
    QVERIFY(!entities(free).isEmpty());
    const YVTestAnswer removed = m_standin.post(group, remove, QString(), {{key, free}});
    QVERIFY2(removed.ok(), qPrintable(removed.errorCode + QLatin1Char(' ') + removed.message));
    QVERIFY(m_standin->record(table, free).isEmpty());
    QCOMPARE(entities(free), QStringList());
    QVERIFY(!m_standin->record(table, item).isEmpty());
}

void TestStandinReferences::heldRowsAreNotDeleted_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("Female, of employees and family members")
        << "YVSysDictList_DeleteDictInfo"
        << "dictId"
        << "010002"
        << "The record is still used by employees, family members: it cannot be deleted."
        << "该记录仍被员工、家庭成员使用，无法删除。";
    QTest::newRow("In progress, a job's status")
        << "YVSysDictList_DeleteDictInfo"
        << "dictId"
        << "110002"
        << "The record is still used by maintenance jobs: it cannot be deleted."
        << "该记录仍被保养工作使用，无法删除。";
    QTest::newRow("a preparation status")
        << "YVSysDictList_DeleteDictInfo"
        << "dictId"
        << "120001"
        << "The record is still used by preparation statuses: it cannot be deleted."
        << "该记录仍被准备状态使用，无法删除。";
    QTest::newRow("a currency an application line is in")
        << "YVSysCmnCurrencyList_DeleteBpTypeInfo"
        << "cryCd"
        << "USD001"
        << "The record is still used by spare-part application lines: it cannot be deleted."
        << "该记录仍被备件申请明细使用，无法删除。";
    QTest::newRow("a ship duty crew, jobs and orders hold")
        << "YVSysDutyList_DeleteShipDutyInfo"
        << "shipDutiesNo"
        << "100003"
        << "The record is still used by maintenance jobs, crew assignments, temporary jobs, work orders: it "
           "cannot be "
           "deleted."
        << "该记录仍被保养工作、航次派员、临时工作、工单使用，无法删除。";
}

// A dictionary entry, a currency or a ship duty that rows hold is not deleted: the user is told by
// what, in his language, and the store is as it was.
void TestStandinReferences::heldRowsAreNotDeleted()
{
    QFETCH(QString, service);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    const YVTestAnswer answer = m_standin.post(QStringLiteral("sys"), service, QString(), {{key, value}});
    QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-record-inUse"));
    QCOMPARE(answer.message, english);
    QCOMPARE(m_standin.post(QStringLiteral("sys"), service, QString(), {{key, value}, {"language", "chn"}})
                 .message,
             chinese);
    QVERIFY(m_standin.snapshot() == before);
}

void TestStandinReferences::heldRowsKeepWhatTheyAre_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    const QString stock = QStringLiteral(
        "The record is still used by warehouse alarm rules, warehouse movements, warehouse stock, stock "
        "check differences, stock sheet lines: what names it and what it stands for cannot be changed.");
    const QString stockChn = QStringLiteral(
        "该记录仍被仓库提醒规则、仓库动态、库存、盘点差异、出入库明细使用，不能修改其编号或所指对象。");
    // Entity 100101 is part 100001 in stock; 100004 is another part, 030002 a tool.
    QTest::newRow("held part re-typed to a tool")
        << "YVSysSpecWhsEntityAdd_EditWhsEntity"
        << Params{{"entityNo", "100101"}, {"entityType", "030002"}, {"entityRealNo", "100001"}} << stock
        << stockChn;
    QTest::newRow("held part re-typed to a material")
        << "YVSysSpecWhsEntityAdd_EditWhsEntity"
        << Params{{"entityNo", "100101"}, {"entityType", "030003"}, {"entityRealNo", "MI0005"}} << stock
        << stockChn;
    QTest::newRow("held part re-pointed to another part")
        << "YVSysSpecWhsEntityAdd_EditWhsEntity"
        << Params{{"entityNo", "100101"}, {"entityType", "030001"}, {"entityRealNo", "100004"}} << stock
        << stockChn;
    // Crew assignments name the chief engineer by his duty's code.
    QTest::newRow("a held duty's code")
        << "YVSysCmnShipDutyAdd_EditShipDuty" << Params{{"shipDutiesNo", "100003"}, {"shipDutiesCd", "CE"}}
        << "The record is still used by crew assignments: what names it and what it stands for cannot be "
           "changed."
        << "该记录仍被航次派员使用，不能修改其编号或所指对象。";
    // What nothing names by it may change.
    QTest::newRow("a held duty's name")
        << "YVSysCmnShipDutyAdd_EditShipDuty"
        << Params{{"shipDutiesNo", "100003"}, {"shipDutiesCd", "CHENG"}, {"shipDutiesName", "Chief engineer"}}
        << QString() << QString();
    QTest::newRow("a held entity's name") << "YVSysSpecWhsEntityAdd_EditWhsEntity"
                                          << Params{{"entityNo", "100101"},
                                                    {"entityType", "030001"},
                                                    {"entityRealNo", "100001"},
                                                    {"entityName", "Kept"}}
                                          << QString() << QString();
    QTest::newRow("an unheld duty's code")
        << "YVSysCmnShipDutyAdd_EditShipDuty" << Params{{"shipDutiesNo", "100005"}, {"shipDutiesCd", "CK"}}
        << QString() << QString();
}

// An edit of a row others name keeps the column they name it by and, of a stock entity, the kind
// and the item it stands for: refused with what names it, the store unchanged. Other columns, and
// rows nobody names, change.
void TestStandinReferences::heldRowsKeepWhatTheyAre()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    const YVTestAnswer answer = m_standin.post(QStringLiteral("sys"), service, QString(), params);
    if (english.isEmpty()) {
        QVERIFY2(answer.ok(), qPrintable(answer.errorCode + QLatin1Char(' ') + answer.message));
        return;
    }
    QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-record-inUse"));
    QCOMPARE(answer.message, english);
    Params inChinese = params;
    inChinese.insert("language", "chn");
    QCOMPARE(m_standin.post(QStringLiteral("sys"), service, QString(), inChinese).message, chinese);
    QVERIFY(m_standin.snapshot() == before);
}

void TestStandinReferences::choosingValuesAreAmongTheChoices_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("message");
    const auto add = [](const QString &type, const QString &realNo) {
        return Params{
            {"TDto.entityName", "Chosen"}, {"TDto.entityType", type}, {"TDto.entityRealNo", realNo}};
    };
    const auto refusal = [](const QString &value) {
        return QStringLiteral(
                   "\"entityType\" must be one of 030001, 030002, 030003: \"%1\" is not one of them.")
            .arg(value);
    };
    QTest::newRow("unknown type") << "YVSysSpecWhsEntityAdd_AddWhsEntity" << add("999999", "100004")
                                  << refusal("999999");
    QTest::newRow("a part's type with a space")
        << "YVSysSpecWhsEntityAdd_AddWhsEntity" << add(" 030001", "100004") << refusal(" 030001");
    QTest::newRow("a dictionary entry of another kind")
        << "YVSysSpecWhsEntityAdd_AddWhsEntity" << add("010001", "100004") << refusal("010001");
    QTest::newRow("re-typed to an unknown type")
        << "YVSysSpecWhsEntityAdd_EditWhsEntity" << Params{{"entityNo", "100003"}, {"entityType", "999999"}}
        << refusal("999999");
    // A tool is declared to name nothing: any number (or none) is kept as typed.
    QTest::newRow("a tool") << "YVSysSpecWhsEntityAdd_AddWhsEntity" << add("030002", "TL-77") << QString();
    // The number typed for the part is said to be one.
    QTest::newRow("a part's number of no part")
        << "YVSysSpecWhsEntityAdd_AddWhsEntity" << add("030001", "Bolt")
        << "Give the number of one of your company's spare parts: \"Bolt\" is not among them.";
}

// The column that chooses which table a stock entity's item is of holds one of its declared
// values; one outside them is refused whatever it looks like, and nothing is stored.
void TestStandinReferences::choosingValuesAreAmongTheChoices()
{
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, message);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    const YVTestAnswer answer = m_standin.post(QStringLiteral("sys"), service, QString(), params);
    if (message.isEmpty()) {
        QVERIFY2(answer.ok(), qPrintable(answer.errorCode + QLatin1Char(' ') + answer.message));
        return;
    }
    QCOMPARE(answer.errorCode, QStringLiteral("tiv-standin-reference-foreign"));
    QCOMPARE(answer.message, message);
    QVERIFY(m_standin.snapshot() == before);
}

void TestStandinReferences::demoColumnsHoldingKeysDeclareThem_data()
{
    QTest::addColumn<QString>("table");
    for (const QString &table : m_standin->tables())
        QTest::newRow(qPrintable(table)) << table;
}

// A column of the demo store whose values are all keys of another table (a dictionary's entries,
// a sheet's numbers, a type's codes) names that table's rows: it declares so, plainly or by another
// column, or declares that it holds something else. The values come from the rows the demo store
// holds, not from the declarations. Values a table's key could hold by chance are left aside:
// flags and small counts of one or two characters, dates and amounts.
void TestStandinReferences::demoColumnsHoldingKeysDeclareThem()
{
    QFETCH(QString, table);
    static const QRegularExpression chance(
        QStringLiteral("^(.{1,2}|[0-9]{4}-[0-9]{2}-[0-9]{2}.*|[0-9]+\\.[0-9]+)$"));
    QMap<QString, QSet<QString>> keys; // table -> its keys in the demo store
    for (const QString &other : m_standin->tables()) {
        if (other == table)
            continue;
        const QString key = m_standin->tableKey(other);
        for (const QVariantMap &row : m_standin->records(other))
            keys[other].insert(row.value(key).toString());
    }
    const QVariantMap declared = m_standin->tableDeclaration(table);
    const QVariantMap chosen = declared.value("referencesBy").toMap();
    const QStringList free = declared.value("notReferences").toStringList();
    const QList<QVariantMap> rows = m_standin->records(table);
    QStringList undeclared;
    for (const QString &column : declared.value("columns").toStringList()) {
        if (column == declared.value("key").toString() ||
            column == declared.value("companyColumn").toString() ||
            declared.value("references").toMap().contains(column) || chosen.contains(column) ||
            free.contains(column))
            continue;
        QSet<QString> values;
        for (const QVariantMap &row : rows) {
            const QString value = row.value(column).toString();
            if (!value.isEmpty())
                values.insert(value);
        }
        if (values.isEmpty() || std::any_of(values.cbegin(), values.cend(),
                                            [](const QString &v) { return chance.match(v).hasMatch(); }))
            continue;
        QStringList holders;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            if (it.value().contains(values))
                holders << it.key();
        }
        if (!holders.isEmpty())
            undeclared << QStringLiteral("%1 (%2: keys of %3)")
                              .arg(column, QStringList(values.cbegin(), values.cend()).join(QLatin1Char(',')),
                                   holders.join(QLatin1Char('/')));
    }
    QVERIFY2(undeclared.isEmpty(), qPrintable(undeclared.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestStandinReferences)
#include "tst_standin_references.moc"

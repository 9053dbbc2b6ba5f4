// A ship's own stock as the stand-in answers it, for spare parts and materials alike: what the
// warehouses under a ship's node hold, a ship's settings, its shortages and those of every ship of
// the company (the work station's alarm). On the demo data and on a generated fleet of a few
// thousand items each answer, whole and paged, is what the test works out itself from the rows of
// the store; on a small hand-written fleet each answer is written out.
#include "YVStandinServer.h"
#include "YVTestFleetStock.h"
#include "YVTestStandinSuite.h"

#include <QHash>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {

// The tests log in as C001-admin, so the expected answers keep to this company's ships, items,
// warehouses, stock and settings.
const QString kCompany = QStringLiteral("C001");

// What differs between the spare parts and the materials.
struct Module
{
    // Names the tables and columns of the kind (items, settings, minimum, wanted amount and so
    // on), so that Expected works out both modules with the same code.
    YVTestStockKind kind;
    QString group, typeTable, typeNode; // a node of the type tree with some of the items below it
    // Each service is followed by the key its list is answered under. The company alarm has no key
    // of its own here: it is read with alarmKey, the same as the ship's alarm.
    QString stock, stockKey, alarm, alarmKey, settings, settingsKey, companyAlarm;
};

// Any name but "prt" gives the materials. The braces fill the struct by position, so the values
// must stay in the order the fields are declared; two swapped strings would still compile and
// would send a request to the wrong service.
Module module(const QString &name)
{
    if (name == QLatin1String("prt"))
        return {yvTestPartStock(),
                QStringLiteral("prt"),
                QStringLiteral("prt_type"),
                QStringLiteral("100001"),
                QStringLiteral("YVPrtShipPartList_GetList"),
                QStringLiteral("prtFindPrtListByShipList"),
                QStringLiteral("YVPrtStockAlarmList_GetAlarmList"),
                QStringLiteral("prtShipPartAlarmList"),
                QStringLiteral("YVPrtShipSettingList_GetPrtShipSettingList"),
                QStringLiteral("prtShipPartConfigDetailList"),
                QStringLiteral("YVTivGetMyAlarm_GetShipPrtAlarm")};
    return {yvTestMaterialStock(),
            QStringLiteral("mtr"),
            QStringLiteral("mtr_corp_std"),
            QStringLiteral("200100"),
            QStringLiteral("YVMtrShipConfigList_GetList"),
            QStringLiteral("mtrShipMtrStockList"),
            QStringLiteral("YVMtrStockAlarmList_GetAlarmList"),
            QStringLiteral("mtrShipMtrAlarmList"),
            QStringLiteral("YVMtrShipSettingList_GetMtrSettingInfoList"),
            QStringLiteral("mtrShipMtrConfigDetailList"),
            QStringLiteral("YVTivGetMyAlarm_GetShipMtrAlarm")};
}

// A column the row does not have reads as an empty text, so comparing or sorting by it needs no
// check first.
QString text(const QVariantMap &row, const QString &column)
{
    return row.value(column).toString();
}

// The rows of the table by their column's text, in that order.
QList<QVariantMap> sortedBy(QList<QVariantMap> rows, const QString &column)
{
    // The order is that of texts, not of numbers: "XT10" comes before "XT2". Rows with the same
    // text keep the order they were read in.
    std::stable_sort(rows.begin(), rows.end(), [&column](const QVariantMap &a, const QVariantMap &b) {
        return text(a, column) < text(b, column);
    });
    return rows;
}

// The answers worked out from the rows of the store, one plain reading of each rule: a ship's
// warehouses are the company's filed under its node of the organisation (its first by number) or
// below it; a stock row counts for its warehouse, its company and its entity of the kind, whose
// item is the company's; a setting is short when what the ship's warehouses hold of its item is
// below its minimum.
class Expected
{
public:
    // The tables are copied out of the server here, once. Rows written to the store afterwards are
    // not seen, so build this after the fleet and its stock have been inserted.
    Expected(const YVStandinServer &server, const Module &m)
        : m_kind(m.kind)
        , m_org(sortedBy(server.records(QStringLiteral("org_info")), QStringLiteral("stdNo")))
        , m_types(server.records(m.typeTable))
        , m_warehouses(server.records(QStringLiteral("whs_warehouse")))
        , m_stock(sortedBy(server.records(QStringLiteral("whs_stock")), QStringLiteral("stockNo")))
        , m_settings(sortedBy(server.records(m.kind.settings), m.kind.setting))
        , m_ships(sortedBy(server.records(QStringLiteral("org_ship")), QStringLiteral("shipNo")))
    {
        // Stock rows name an entity, not an item. Keeping just this company's entities of this
        // kind means that a lookup that fails later also rules out stock of the other kind or of
        // another company.
        for (const QVariantMap &e : server.records(QStringLiteral("cmn_entity"))) {
            if (text(e, QStringLiteral("orgCpnInfoNo")) == kCompany &&
                text(e, QStringLiteral("entityType")) == m.kind.entityType)
                m_entities.insert(text(e, QStringLiteral("entityNo")),
                                  text(e, QStringLiteral("entityRealNo")));
        }
        // Being a key of m_items is the test, used throughout the class, of whether an item is the
        // company's.
        for (const QVariantMap &i : server.records(m.kind.items)) {
            if (text(i, QStringLiteral("orgCpnInfoNo")) == kCompany)
                m_items.insert(text(i, m.kind.item), i);
        }
        for (const QVariantMap &u : server.records(QStringLiteral("cmn_unit")))
            m_units.insert(text(u, QStringLiteral("unitNo")), text(u, QStringLiteral("unitName")));
    }

    // The company's ships, by number.
    QList<QVariantMap> ships() const
    {
        // m_ships is already sorted, so the ships come by number; companyShortages() takes its
        // order from this.
        QList<QVariantMap> own;
        for (const QVariantMap &s : m_ships) {
            if (text(s, QStringLiteral("companyNo")) == kCompany)
                own << s;
        }
        return own;
    }

    // One row per stock row, not per item: an item lying in two warehouses of the ship gives two
    // rows. An empty typeNode means no filter.
    QList<QVariantMap> stock(const QVariantMap &ship, const QString &typeNode) const
    {
        const QHash<QString, QString> warehouses = warehousesOf(text(ship, QStringLiteral("shipNo")));
        // With an empty typeNode this set is not consulted below, so an item whose type is empty
        // or not in the tree still counts in the unfiltered list.
        const QSet<QString> nodes = under(m_types, typeNode);
        QList<QVariantMap> rows;
        for (const QVariantMap &s : lines(warehouses)) {
            // lines() has let through just the rows whose item is in m_items, so this lookup finds
            // a row.
            const QVariantMap item = m_items.value(text(s, QStringLiteral("item")));
            if (!typeNode.isEmpty() && !nodes.contains(text(item, QStringLiteral("stdNo"))))
                continue;
            QVariantMap row = itemFields(item);
            row.insert(QStringLiteral("stockNo"), text(s, QStringLiteral("stockNo")));
            row.insert(QStringLiteral("whsNo"), text(s, QStringLiteral("whsNo")));
            row.insert(QStringLiteral("whsName"), warehouses.value(text(s, QStringLiteral("whsNo"))));
            // difference() compares the values themselves and not their texts, so the quantity
            // goes in as a number.
            row.insert(QStringLiteral("stockQuantity"), text(s, QStringLiteral("stockQuantity")).toDouble());
            rows << row;
        }
        // By the item's name and the warehouse's name read as one text, then as the stock is numbered.
        std::stable_sort(rows.begin(), rows.end(), [this](const QVariantMap &a, const QVariantMap &b) {
            // Joining without a separator matters: "Valve A" + "Bow store" is less than "Valve" +
            // "Aft store", because at the sixth character a space comes before "A". Comparing the
            // two names one after the other would put "Valve" first.
            return text(a, m_kind.name) + text(a, QStringLiteral("whsName")) <
                   text(b, m_kind.name) + text(b, QStringLiteral("whsName"));
        });
        return rows;
    }

    // The rows stay in the order of the settings' numbers, as m_settings was sorted; there is no
    // sorting by name as in stock().
    QList<QVariantMap> settings(const QVariantMap &ship, const QString &typeNode) const
    {
        const QSet<QString> nodes = under(m_types, typeNode);
        QList<QVariantMap> rows;
        for (const QVariantMap &s : settingsOf(ship)) {
            const QVariantMap item = m_items.value(text(s, m_kind.item));
            if (typeNode.isEmpty() || nodes.contains(text(item, QStringLiteral("stdNo"))))
                rows << settingRow(s, item, ship);
        }
        return rows;
    }

    // Adds up the ship's stock per item over its warehouses first, then holds each setting against
    // that sum. A row is a setting's row with the amount on board added.
    QList<QVariantMap> shortages(const QVariantMap &ship) const
    {
        // The sum is made in doubles, where 0.2 + 0.7 + 0.1 stays just below 1. Amounts that turn
        // on such a sum need answers written by hand, as stockIsSummedExactly() has them.
        QHash<QString, double> onBoard;
        for (const QVariantMap &s : lines(warehousesOf(text(ship, QStringLiteral("shipNo")))))
            onBoard[text(s, QStringLiteral("item"))] += text(s, QStringLiteral("stockQuantity")).toDouble();
        QList<QVariantMap> rows;
        for (const QVariantMap &s : settingsOf(ship)) {
            const QString item = text(s, m_kind.item);
            // An amount equal to the minimum is not short: 4 held of 4 is passed over. An item
            // with no stock row reads as 0, so it is short for a minimum of 1 but not for a
            // minimum of 0.
            if (!m_items.contains(item) || onBoard.value(item) >= text(s, m_kind.minimum).toDouble())
                continue;
            QVariantMap row = settingRow(s, m_items.value(item), ship);
            row.insert(QStringLiteral("stockQuantity"), onBoard.value(item));
            rows << row;
        }
        return rows;
    }

    // Ordered by ship number and, within a ship, by setting number. The company's alarm is
    // compared row by row, so this order is part of what is tested.
    QList<QVariantMap> companyShortages() const
    {
        QList<QVariantMap> rows;
        for (const QVariantMap &ship : ships())
            rows << shortages(ship);
        return rows;
    }

private:
    // The node itself and everything below it, at any depth. The start node is in the set even
    // when the tree has no row for it.
    QSet<QString> under(const QList<QVariantMap> &tree, const QString &node) const
    {
        QSet<QString> nodes{node};
        // Goes over the whole tree again until a pass adds nothing, so a child may stand before
        // its parent in the rows. A node goes in once, so a loop in the tree also comes to an end.
        // From 910000 the first pass adds 910001, and a later pass that adds nothing stops it.
        for (bool grew = true; grew;) {
            grew = false;
            for (const QVariantMap &n : tree) {
                if (nodes.contains(text(n, QStringLiteral("stdParent"))) &&
                    !nodes.contains(text(n, QStringLiteral("stdNo")))) {
                    nodes.insert(text(n, QStringLiteral("stdNo")));
                    grew = true;
                }
            }
        }
        return nodes;
    }

    // Warehouse number to name. A ship without a node in the organisation gets an empty hash, and
    // so an empty stock list, while its settings with a minimum above 0 are all short.
    QHash<QString, QString> warehousesOf(const QString &shipNo) const
    {
        QHash<QString, QString> warehouses;
        for (const QVariantMap &n : m_org) {
            if (text(n, QStringLiteral("orgEntityNo")) != shipNo ||
                text(n, QStringLiteral("orgTypeCd")) != QLatin1String("100004") ||
                text(n, QStringLiteral("companyNo")) != kCompany)
                continue;
            // The walk down the organisation does not look at the company of the nodes; the
            // warehouse's own companyNo is checked for that below.
            const QSet<QString> nodes = under(m_org, text(n, QStringLiteral("stdNo")));
            for (const QVariantMap &w : m_warehouses) {
                if (text(w, QStringLiteral("companyNo")) == kCompany &&
                    nodes.contains(text(w, QStringLiteral("orgNo"))))
                    warehouses.insert(text(w, QStringLiteral("whsNo")), text(w, QStringLiteral("whsName")));
            }
            // m_org is sorted by number, so the first match is the node with the lowest number.
            // Without the break the warehouses of any further node of the ship would be added to
            // it.
            break;
        }
        return warehouses;
    }

    // The stock rows of the warehouses that count, by number, each with its item ("item").
    QList<QVariantMap> lines(const QHash<QString, QString> &warehouses) const
    {
        QList<QVariantMap> rows;
        // Taken by value because the item's number is added to the row below; m_stock itself stays
        // as it was read.
        for (QVariantMap s : m_stock) {
            const QString entity = text(s, QStringLiteral("entityNo"));
            // The row's own company is checked besides its warehouse's: a row of C999 lying in a
            // warehouse of C001 does not count. The last test drops an entity that leads to an
            // item not in m_items.
            if (text(s, QStringLiteral("companyNo")) != kCompany ||
                !warehouses.contains(text(s, QStringLiteral("whsNo"))) || !m_entities.contains(entity) ||
                !m_items.contains(m_entities.value(entity)))
                continue;
            s.insert(QStringLiteral("item"), m_entities.value(entity));
            rows << s;
        }
        return rows;
    }

    // Settings of items that are not the company's are left out here, so stock limits for them
    // show up neither in settings() nor in shortages().
    QList<QVariantMap> settingsOf(const QVariantMap &ship) const
    {
        QList<QVariantMap> rows;
        for (const QVariantMap &s : m_settings) {
            if (text(s, QStringLiteral("companyNo")) == kCompany &&
                text(s, QStringLiteral("shipNo")) == text(ship, QStringLiteral("shipNo")) &&
                m_items.contains(text(s, m_kind.item)))
                rows << s;
        }
        return rows;
    }

    // The fields that the stock, settings and shortage rows share. The comparison is of whole
    // rows, so the rows must have exactly the answer's fields: one more or one fewer on either
    // side fails the test.
    QVariantMap itemFields(const QVariantMap &item) const
    {
        QVariantMap row;
        row.insert(m_kind.item, text(item, m_kind.item));
        row.insert(QStringLiteral("stdNo"), text(item, QStringLiteral("stdNo")));
        for (const QString &field : {m_kind.name, m_kind.nameEn, m_kind.model, m_kind.modelEn, m_kind.code})
            row.insert(field, text(item, field));
        const QString unit = text(item, QStringLiteral("unitNo"));
        row.insert(QStringLiteral("unitNo"), unit);
        // An item without a unit has an empty unit name, whatever cmn_unit may hold under an empty
        // number.
        row.insert(QStringLiteral("unitName"), unit.isEmpty() ? QString() : m_units.value(unit));
        return row;
    }

    // The amount on board is not part of a settings row; shortages() adds it to the row it gets
    // from here.
    QVariantMap settingRow(const QVariantMap &setting, const QVariantMap &item, const QVariantMap &ship) const
    {
        QVariantMap row = itemFields(item);
        row.insert(m_kind.setting, text(setting, m_kind.setting));
        for (const QString &field :
             {QStringLiteral("shipNo"), QStringLiteral("shipNameCn"), QStringLiteral("shipNameEn")})
            row.insert(field, text(ship, field));
        row.insert(m_kind.wanted, text(setting, m_kind.wanted).toDouble());
        row.insert(m_kind.minimum, text(setting, m_kind.minimum).toDouble());
        row.insert(QStringLiteral("memo"), text(setting, QStringLiteral("memo")));
        return row;
    }

    YVTestStockKind m_kind;
    // m_org, m_stock, m_settings and m_ships are sorted by their numbers, and the methods count on
    // it for the order of their rows and for the ship's first node. m_types and m_warehouses stay
    // in the order of the store, which does not affect the results built from them.
    QList<QVariantMap> m_org, m_types, m_warehouses, m_stock, m_settings, m_ships;
    QHash<QString, QString> m_entities; // entity -> item
    // Item number to the item's whole row.
    QHash<QString, QVariantMap> m_items;
    // Unit number to unit name, for all units and not just those of one company.
    QHash<QString, QString> m_units;
};

// Where two lists first differ ("" when they do not).
QString difference(const QList<QVariantMap> &answered, const QList<QVariantMap> &expected)
{
    // Runs to the end of the longer list. Past its end the shorter one gives an empty row, so a
    // row too many or too few is reported as a difference too.
    for (qsizetype i = 0; i < qMax(answered.size(), expected.size()); ++i) {
        const QVariantMap a = answered.value(i), e = expected.value(i);
        if (a == e)
            continue;
        QStringList lines{
            QStringLiteral("row %1 of %2 (expected %3)").arg(i).arg(answered.size()).arg(expected.size())};
        // The keys of both rows together, so that a field which just one of them has is listed as
        // well.
        for (const QString &key :
             QSet<QString>(a.keyBegin(), a.keyEnd()) + QSet<QString>(e.keyBegin(), e.keyEnd())) {
            if (a.value(key) != e.value(key))
                lines << QStringLiteral("  %1: %2 / expected %3")
                             .arg(key, a.value(key).toString(), e.value(key).toString());
        }
        // Stops at the first row that differs: one row lost near the top would otherwise make
        // every row after it differ too.
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

// An entry that is not a map becomes an empty row, which then shows up as a difference rather than
// being dropped.
QList<QVariantMap> maps(const QVariantList &list)
{
    QList<QVariantMap> rows;
    for (const QVariant &v : list)
        rows << v.toMap();
    return rows;
}

} // namespace

class TestStandinShipStock : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answersAreTheRows_data();
    void answersAreTheRows();
    void handWrittenFleet();
    void stockIsSummedExactly();

private:
    // Every row of a paged list, read `size` at a time; false (a failure noted) when a page is
    // refused or the counts disagree.
    bool readWhole(const QString &group, const QString &service, const QString &listKey, Params params,
                   int size, QList<QVariantMap> *rows);
    // The list whole and its second page of `size` rows are the expected rows.
    void compareList(const QString &what, const QString &group, const QString &service,
                     const QString &listKey, const Params &params, const QList<QVariantMap> &expected,
                     int size);
    bool insert(const QString &table, const QStringList &columns, const QList<QStringList> &rows);
};

void TestStandinShipStock::initTestCase()
{
    QVERIFY(makeInstallRoot());
}

void TestStandinShipStock::init()
{
    QVERIFY(startStandin());
}

void TestStandinShipStock::cleanup()
{
    dropStandin();
}

// Asks for page after page until the rows reach the total that the answer gives. 2500 rows at 1000
// a page take three requests, of 1000, 1000 and 500 rows. An empty list is fine: no rows and a
// total of 0 agree.
bool TestStandinShipStock::readWhole(const QString &group, const QString &service, const QString &listKey,
                                     Params params, int size, QList<QVariantMap> *rows)
{
    rows->clear();
    params.insert(QStringLiteral("pageSize"), QString::number(size));
    for (int page = 1;; ++page) {
        params.insert(QStringLiteral("curPage"), QString::number(page));
        const Answer a = post(group, service, listKey, params);
        if (!a.ok()) {
            qWarning("%s %s: %s", qPrintable(service), qPrintable(a.errorCode), qPrintable(a.message));
            return false;
        }
        *rows << maps(a.list());
        const int total = a.totalCnt.toInt();
        // The check for an empty page ends the loop when the total promises more rows than the
        // pages give; the sizes then differ and the result is false. More rows than the total is a
        // failure too.
        if (a.list().isEmpty() || rows->size() >= total)
            return rows->size() == total;
    }
}

// QVERIFY and QCOMPARE return from this function alone, not from the test that called it. A caller
// has to ask QTest::currentTestFailed() afterwards and return itself.
void TestStandinShipStock::compareList(const QString &what, const QString &group, const QString &service,
                                       const QString &listKey, const Params &params,
                                       const QList<QVariantMap> &expected, int size)
{
    QList<QVariantMap> rows;
    // Lists longer than 1000 rows are put together from several pages, so the order must also hold
    // across the page breaks.
    QVERIFY2(readWhole(group, service, listKey, params, 1000, &rows), qPrintable(what));
    QVERIFY2(difference(rows, expected).isEmpty(),
             qPrintable(what + QLatin1Char('\n') + difference(rows, expected)));
    Params second = params;
    second.insert(QStringLiteral("pageSize"), QString::number(size));
    second.insert(QStringLiteral("curPage"), QStringLiteral("2"));
    const Answer a = post(group, service, listKey, second);
    QVERIFY2(a.ok(), qPrintable(what));
    QCOMPARE(a.totalCnt.toInt(), expected.size());
    // With 10 rows and a size of 7 this is the rows at 7 to 9. When the list has no more than
    // `size` rows the expected page is empty, and the answer must then be empty while still giving
    // the full total.
    const QString page = difference(maps(a.list()), expected.mid(size, size));
    QVERIFY2(page.isEmpty(), qPrintable(what + QStringLiteral(", page 2:\n") + page));
}

// Makes a statement with one "?" for each column, so three columns give "VALUES (?, ?, ?)". Each
// row needs as many values as there are columns, in the same order. All values are bound as texts,
// the quantities too.
bool TestStandinShipStock::insert(const QString &table, const QStringList &columns,
                                  const QList<QStringList> &rows)
{
    return yvTestInsertRows(
        m_standin->settings().storePath,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", ")),
        int(rows.size()), [&rows](int i) {
            QVariantList values;
            for (const QString &v : rows.at(i))
                values << v;
            return values;
        });
}

void TestStandinShipStock::answersAreTheRows_data()
{
    QTest::addColumn<QString>("module");
    // With 0 items nothing is generated and the test runs on the demo data alone.
    QTest::addColumn<int>("items"); // generated, over four ships of their own besides the demo ships
    QTest::newRow("parts, demo") << "prt" << 0;
    QTest::newRow("materials, demo") << "mtr" << 0;
    QTest::newRow("parts, generated") << "prt" << 3000;
    QTest::newRow("materials, generated") << "mtr" << 3000;
}

void TestStandinShipStock::answersAreTheRows()
{
    QFETCH(QString, module);
    QFETCH(int, items);
    // The "::" is needed because the local variable `module` hides the function of that name.
    const Module m = ::module(module);
    const QString store = m_standin->settings().storePath;
    if (items > 0) {
        QVERIFY(yvTestWriteFleet(store, 4));
        // The 4 is the number of ships that the line above has written; the two calls must agree
        // on it.
        QVERIFY(yvTestWriteFleetStock(store, m.kind, items, 4));
    }
    QVERIFY(login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    // Comes after the fleet is written, since the constructor copies the tables.
    const Expected expected(*m_server, m);
    const QList<QVariantMap> ships = expected.ships();
    // The demo data has 2 ships of this company and the generated fleet adds 4. A fleet that was
    // not written, or not seen by the server, fails here and not in some list further on.
    QCOMPARE(int(ships.size()), items > 0 ? 6 : 2);

    // Each ship's lists, with every item and with those filed under a type node.
    int stockRows = 0, shortages = 0;
    for (const QVariantMap &ship : ships) {
        const QString shipNo = text(ship, QStringLiteral("shipNo"));
        // The empty text stands for no filter: stdNo is then not sent at all, rather than sent
        // empty.
        for (const QString &node : {QString(), m.typeNode}) {
            Params params{{QStringLiteral("shipNo"), shipNo}};
            if (!node.isEmpty())
                params.insert(QStringLiteral("stdNo"), node);
            const QString where =
                shipNo + QStringLiteral(" under ") + (node.isEmpty() ? QStringLiteral("every node") : node);
            const QList<QVariantMap> stock = expected.stock(ship, node);
            stockRows += int(stock.size());
            // The page sizes 7, 5 and 3 are small, so that a list of moderate length already has a
            // second page.
            compareList(QStringLiteral("stock of ") + where, m.group, m.stock, m.stockKey, params, stock, 7);
            // compareList() has returned but this test would go on; without the check one fault
            // would be followed by failures for the other lists.
            if (QTest::currentTestFailed())
                return;
            compareList(QStringLiteral("settings of ") + where, m.group, m.settings, m.settingsKey, params,
                        expected.settings(ship, node), 5);
            if (QTest::currentTestFailed())
                return;
        }
        // The shortages are asked for once per ship, as this list is not tested with a type node.
        const QList<QVariantMap> alarm = expected.shortages(ship);
        shortages += int(alarm.size());
        compareList(QStringLiteral("shortages of ") + shipNo, m.group, m.alarm, m.alarmKey,
                    {{QStringLiteral("shipNo"), shipNo}}, alarm, 3);
        if (QTest::currentTestFailed())
            return;
    }
    // The lists are not empty, and the generated fleet's are long.
    QVERIFY(stockRows > (items > 0 ? items * 2 : 2));
    // Keeps the comparisons from passing on empty lists. For 3000 items there must be more than
    // 100 shortages and, counting both passes over the nodes, more than 6000 stock rows; for the
    // demo data more than 1 and more than 2.
    QVERIFY(shortages > (items > 0 ? items / 30 : 1));

    // No ship and no page are sent: the company's list comes whole in one answer, from the group
    // "sys" and not the module's own.
    const Answer all = post(QStringLiteral("sys"), m.companyAlarm, m.alarmKey);
    QVERIFY(all.ok());
    const QList<QVariantMap> company = expected.companyShortages();
    // Compares the company's expected list with the shortages counted ship by ship above, so both
    // rest on the same rows before the answer is looked at.
    QCOMPARE(int(company.size()), shortages);
    QVERIFY2(difference(maps(all.list()), company).isEmpty(),
             qPrintable(difference(maps(all.list()), company)));
}

// Two ships of their own: ship TS1 with a warehouse under its node and one under its department,
// ship TS2 with one under its node; a shore warehouse. Their parts, stock and settings are written
// here with every answer they give.
void TestStandinShipStock::handWrittenFleet()
{
    QVERIFY(insert(QStringLiteral("org_ship"), {"shipNo", "shipNameCn", "shipNameEn", "companyNo"},
                   {{"TS1", "一号船", "SHIP ONE", "C001"}, {"TS2", "二号船", "SHIP TWO", "C001"}}));
    QVERIFY(insert(QStringLiteral("org_info"),
                   {"stdNo", "stdName", "stdParent", "companyNo", "orgTypeCd", "orgEntityNo"},
                   {{"910000", "Ship one", "500", "C001", "100004", "TS1"},
                    {"910001", "Ship one engine", "910000", "C001", "100005", "910001"},
                    {"920000", "Ship two", "500", "C001", "100004", "TS2"}}));
    QVERIFY(insert(QStringLiteral("whs_warehouse"), {"whsNo", "whsName", "orgNo", "companyNo"},
                   {{"HWA", "Aft store", "910000", "C001"},
                    {"HWB", "Bow store", "910001", "C001"},
                    {"HWC", "Cargo store", "920000", "C001"},
                    {"HWS", "Shore store", "100", "C001"}}));
    // "Valve A" sorts before "Valve" here: the item's and the warehouse's names are read as one text.
    QVERIFY(insert(QStringLiteral("prt_part_info"), {"prtNo", "stdNo", "orgCpnInfoNo", "prtName", "unitNo"},
                   {{"HP1", "100011", "C001", "Valve", "100005"},
                    {"HP2", "100011", "C001", "Gasket", ""},
                    {"HP3", "100021", "C001", "Pump", "100007"},
                    {"HP4", "100011", "C001", "Valve A", "100006"}}));
    // Without its entity row a part's stock would not count, since whs_stock refers to HE1 and not
    // to HP1.
    QVERIFY(insert(QStringLiteral("cmn_entity"), {"entityNo", "orgCpnInfoNo", "entityRealNo", "entityType"},
                   {{"HE1", "C001", "HP1", "030001"},
                    {"HE2", "C001", "HP2", "030001"},
                    {"HE3", "C001", "HP3", "030001"},
                    {"HE4", "C001", "HP4", "030001"}}));
    // HP1 in both warehouses of TS1 (3.5 in all), 4 on TS2 and more ashore; HP3 only under the
    // department, besides another company's row; HP2 nowhere.
    QVERIFY(insert(QStringLiteral("whs_stock"),
                   {"stockNo", "entityNo", "whsNo", "stockQuantity", "companyNo"},
                   {{"HT1", "HE1", "HWA", "2", "C001"},
                    {"HT2", "HE1", "HWB", "1.5", "C001"},
                    {"HT3", "HE1", "HWC", "4", "C001"},
                    {"HT4", "HE1", "HWS", "50", "C001"},
                    {"HT5", "HE3", "HWB", "1", "C001"},
                    {"HT6", "HE3", "HWA", "100", "C999"},
                    {"HT7", "HE4", "HWB", "3", "C001"}}));
    // HP1 is short on TS1 (3.5 of 5), not on TS2 (4 of 4); HP2 holds nothing on TS1; HP3 holds 1 of 2.
    QVERIFY(insert(QStringLiteral("prt_ship_part_config"),
                   {"spcNo", "shipNo", "prtNo", "prtWantedNum", "prtMinNum", "memo", "companyNo"},
                   {{"HC1", "TS1", "HP1", "8", "5", "", "C001"},
                    {"HC2", "TS2", "HP1", "6", "4", "", "C001"},
                    {"HC3", "TS1", "HP2", "2", "1", "gaskets", "C001"},
                    {"HC4", "TS1", "HP3", "3", "2", "", "C001"}}));
    QVERIFY(login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());

    // Picks the named fields as texts, so that the expected rows can be written as plain strings:
    // 3.5 reads "3.5" and 4 reads "4". A field that is absent reads as empty.
    const auto columns = [](const QList<QVariantMap> &rows, const QStringList &names) {
        QList<QStringList> out;
        for (const QVariantMap &row : rows) {
            QStringList values;
            for (const QString &name : names)
                values << row.value(name).toString();
            out << values;
        }
        return out;
    };
    const QStringList stockColumns{"prtNo", "prtName", "whsNo", "whsName", "stockQuantity", "unitName"};
    Answer a = post("prt", "YVPrtShipPartList_GetList", "prtFindPrtListByShipList",
                    {{"shipNo", "TS1"}, {"curPage", "1"}, {"pageSize", "10"}});
    QVERIFY(a.ok());
    // HP1 has a row for each of its two warehouses. HT4 is ashore, HT3 is on TS2 and HT6 belongs
    // to C999, so none of them is here, and HP2 has no stock to show.
    QCOMPARE(columns(maps(a.list()), stockColumns),
             (QList<QStringList>{{"HP3", "Pump", "HWB", "Bow store", "1", "Box"},
                                 {"HP4", "Valve A", "HWB", "Bow store", "3", "Set"},
                                 {"HP1", "Valve", "HWA", "Aft store", "2", "Piece"},
                                 {"HP1", "Valve", "HWB", "Bow store", "1.5", "Piece"}}));
    // HP3 is filed under 100021 and falls out, which leaves three rows: HP4, HP1 in HWA and HP1 in
    // HWB. The second page of two therefore holds just the last.
    a = post("prt", "YVPrtShipPartList_GetList", "prtFindPrtListByShipList",
             {{"shipNo", "TS1"}, {"stdNo", "100001"}, {"curPage", "2"}, {"pageSize", "2"}});
    QCOMPARE(a.totalCnt, QStringLiteral("3"));
    QCOMPARE(columns(maps(a.list()), stockColumns),
             (QList<QStringList>{{"HP1", "Valve", "HWB", "Bow store", "1.5", "Piece"}}));
    a = post("prt", "YVPrtShipPartList_GetList", "prtFindPrtListByShipList",
             {{"shipNo", "TS2"}, {"curPage", "1"}, {"pageSize", "10"}});
    QCOMPARE(columns(maps(a.list()), stockColumns),
             (QList<QStringList>{{"HP1", "Valve", "HWC", "Cargo store", "4", "Piece"}}));

    const QStringList alarmColumns{"spcNo",     "prtNo",         "shipNo",   "shipNameEn",
                                   "prtMinNum", "stockQuantity", "unitName", "memo"};
    // HP1 has 2 + 1.5 = 3.5 of 5, HP2 has no stock row and counts as 0 of 1, and HP3 has 1 of 2
    // because the 100 of C999 is not added. HP4 has stock but no setting, so it cannot be short.
    const QList<QStringList> shortOnOne{{"HC1", "HP1", "TS1", "SHIP ONE", "5", "3.5", "Piece", ""},
                                        {"HC3", "HP2", "TS1", "SHIP ONE", "1", "0", "", "gaskets"},
                                        {"HC4", "HP3", "TS1", "SHIP ONE", "2", "1", "Box", ""}};
    a = post("prt", "YVPrtStockAlarmList_GetAlarmList", "prtShipPartAlarmList",
             {{"shipNo", "TS1"}, {"curPage", "1"}, {"pageSize", "10"}});
    QCOMPARE(columns(maps(a.list()), alarmColumns), shortOnOne);
    a = post("prt", "YVPrtStockAlarmList_GetAlarmList", "prtShipPartAlarmList",
             {{"shipNo", "TS1"}, {"curPage", "2"}, {"pageSize", "2"}});
    QCOMPARE(a.totalCnt, QStringLiteral("3"));
    QCOMPARE(columns(maps(a.list()), alarmColumns), shortOnOne.mid(2));
    // 4 held with a minimum of 4 is not a shortage. The answer must be a success with a total of
    // 0, not an error.
    a = post("prt", "YVPrtStockAlarmList_GetAlarmList", "prtShipPartAlarmList",
             {{"shipNo", "TS2"}, {"curPage", "1"}, {"pageSize", "10"}});
    QVERIFY(a.ok());
    QCOMPARE(a.totalCnt, QStringLiteral("0"));

    // The company's alarm: the demo ships' shortages, then TS1's (TS2 has none).
    a = post("sys", "YVTivGetMyAlarm_GetShipPrtAlarm", "prtShipPartAlarmList");
    QVERIFY(a.ok());
    const QList<QStringList> company = columns(maps(a.list()), alarmColumns);
    // Three shortages of the demo ships and the three of TS1, whose number sorts after S001 and
    // S002.
    QCOMPARE(int(company.size()), 6);
    for (const QStringList &row : company.mid(0, company.size() - 3))
        QVERIFY(row.at(2) == QLatin1String("S001") || row.at(2) == QLatin1String("S002"));
    QCOMPARE(company.mid(company.size() - 3), shortOnOne);
}

// A ship of its own with three warehouses, whose stock of an item is summed as the decimals it is
// written in: 0.2 + 0.7 + 0.1 is 1, not below a minimum of 1 (added as binary fractions it comes to
// 0.9999999999999999, and a sheet drawn from the shortages would order 4); amounts of eight digits
// and five decimals are summed to the last decimal. A sheet drawn from the shortages orders exactly
// what brings each item back to its retained amount. A sum past the largest amount is refused.
void TestStandinShipStock::stockIsSummedExactly()
{
    QVERIFY(insert(QStringLiteral("org_ship"), {"shipNo", "shipNameCn", "shipNameEn", "companyNo"},
                   {{"TS3", "三号船", "SHIP THREE", "C001"}}));
    QVERIFY(insert(QStringLiteral("org_info"),
                   {"stdNo", "stdName", "stdParent", "companyNo", "orgTypeCd", "orgEntityNo"},
                   {{"930000", "Ship three", "500", "C001", "100004", "TS3"},
                    {"930001", "Ship three engine", "930000", "C001", "100005", "930001"}}));
    QVERIFY(insert(QStringLiteral("whs_warehouse"), {"whsNo", "whsName", "orgNo", "companyNo"},
                   {{"XWA", "Aft store", "930000", "C001"},
                    {"XWB", "Bow store", "930001", "C001"},
                    {"XWC", "Cargo store", "930001", "C001"}}));
    QVERIFY(insert(QStringLiteral("prt_part_info"), {"prtNo", "stdNo", "orgCpnInfoNo", "prtName", "unitNo"},
                   {{"XP1", "100011", "C001", "Tenths", "100005"},
                    {"XP2", "100011", "C001", "Tenths short", "100005"},
                    {"XP3", "100011", "C001", "Large", "100005"},
                    {"XP4", "100011", "C001", "Large, short", "100005"}}));
    QVERIFY(insert(QStringLiteral("cmn_entity"), {"entityNo", "orgCpnInfoNo", "entityRealNo", "entityType"},
                   {{"XE1", "C001", "XP1", "030001"},
                    {"XE2", "C001", "XP2", "030001"},
                    {"XE3", "C001", "XP3", "030001"},
                    {"XE4", "C001", "XP4", "030001"}}));
    // XP1 comes to exactly 1 and XP2 to 0.9. XP3 comes to 49999999.99999 + 49999999.00001 =
    // 99999999, exactly its minimum. XP4 comes to 99999998.99999, short by the last decimal alone.
    QVERIFY(insert(QStringLiteral("whs_stock"),
                   {"stockNo", "entityNo", "whsNo", "stockQuantity", "companyNo"},
                   {{"XT1", "XE1", "XWA", "0.2", "C001"},
                    {"XT2", "XE1", "XWB", "0.7", "C001"},
                    {"XT3", "XE1", "XWC", "0.1", "C001"},
                    {"XT4", "XE2", "XWA", "0.2", "C001"},
                    {"XT5", "XE2", "XWB", "0.7", "C001"},
                    {"XT6", "XE3", "XWA", "49999999.99999", "C001"},
                    {"XT7", "XE3", "XWB", "49999999.00001", "C001"},
                    {"XT8", "XE4", "XWA", "49999999.99999", "C001"},
                    {"XT9", "XE4", "XWB", "49999998.99999", "C001"},
                    {"XT10", "XE4", "XWC", "0.00001", "C001"}}));
    QVERIFY(insert(QStringLiteral("prt_ship_part_config"),
                   {"spcNo", "shipNo", "prtNo", "prtWantedNum", "prtMinNum", "memo", "companyNo"},
                   {{"XC1", "TS3", "XP1", "5", "1", "", "C001"},
                    {"XC2", "TS3", "XP2", "5", "1", "", "C001"},
                    {"XC3", "TS3", "XP3", "99999999", "99999999", "", "C001"},
                    {"XC4", "TS3", "XP4", "99999999", "99999999", "", "C001"}}));
    QVERIFY(login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());

    Answer a = post("prt", "YVPrtStockAlarmList_GetAlarmList", "prtShipPartAlarmList",
                    {{"shipNo", "TS3"}, {"curPage", "1"}, {"pageSize", "10"}});
    QVERIFY(a.ok());
    QStringList shortages;
    for (const QVariantMap &row : maps(a.list()))
        shortages << row.value("prtNo").toString() + QLatin1Char(' ') + row.value("stockQuantity").toString();
    // XP1 and XP3 meet their minimum exactly and must not be listed. The order is that of the
    // settings, XC2 before XC4.
    QCOMPARE(shortages, (QStringList{"XP2 0.9", "XP4 99999998.99999"}));

    a = post("prt", "YVPrtShipPartList_EditApplySheetOrNot", "prtApplySheet", {{"shipNo", "TS3"}});
    QVERIFY2(a.ok(), qPrintable(a.message));
    const QString apsNo = a.record().value("apsNo").toString();
    QVERIFY(!apsNo.isEmpty());
    // Keyed by part, so the order of the sheet's lines does not matter to the comparison.
    QMap<QString, QString> ordered;
    // Read from the store rather than from the answer, and narrowed to the new sheet's number so
    // that lines of other sheets do not count.
    for (const QVariantMap &line : m_server->records(QStringLiteral("prt_apply_detail"))) {
        if (line.value("apsNo").toString() == apsNo)
            ordered.insert(line.value("prtNo").toString(), line.value("asdPrtQty").toString());
    }
    // The wanted amount less what is held: 5 - 0.9 = 4.1 and 99999999 - 99999998.99999 = 0.00001.
    // Parts that are not short have no line.
    QCOMPARE(ordered, (QMap<QString, QString>{{"XP2", "4.1"}, {"XP4", "0.00001"}}));

    // Stock past the largest amount (as a store from before the quantities' rule may hold): its sum is
    // refused, saying so, by the ship's alarm and by the company's, never answered wrapped round.
    QList<QStringList> huge;
    // 190 rows of 9e26 add up to 1.71e29, all of the one part XP1 in the one warehouse XWA. That
    // single sum is enough for the whole list to be refused.
    for (int i = 0; i < 190; ++i)
        huge << QStringList{QStringLiteral("XH%1").arg(i), "XE1", "XWA", "9e26", "C001"};
    QVERIFY(insert(QStringLiteral("whs_stock"),
                   {"stockNo", "entityNo", "whsNo", "stockQuantity", "companyNo"}, huge));
    // Group and service are written as one text and split at the slash below. The company's alarm
    // takes no parameters.
    for (const auto &[service, params] :
         QList<QPair<QString, Params>>{{"prt/YVPrtStockAlarmList_GetAlarmList",
                                        {{"shipNo", "TS3"}, {"curPage", "1"}, {"pageSize", "10"}}},
                                       {"sys/YVTivGetMyAlarm_GetShipPrtAlarm", {}}}) {
        a = post(service.section('/', 0, 0), service.section('/', 1), "prtShipPartAlarmList", params);
        QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-sum-tooLarge"));
        QCOMPARE(a.message,
                 QStringLiteral("The sum of these amounts passes the largest amount that can be counted."));
    }
}

// Q_OBJECT stands in a .cpp here, so the generated .moc has to be included after the class;
// without it the test would not link.
QTEST_MAIN(TestStandinShipStock)
#include "tst_standin_shipstock.moc"

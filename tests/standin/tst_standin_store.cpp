// The store's reads over joined tables (StandinStore::Join), on a store of three small tables of its
// own: what a join keeps and leaves out, a table kept without a match, each row's total over the
// rows joined to it and the rows below a limit (summed and compared as exact decimals, and amounts
// read and written as such), the order of text and number columns; every name
// checked against the declarations (a name not declared reads nothing) and every value bound (a
// value that looks like SQL is a value). The store's connections: one from the thread that may not
// ask is refused and counted, another thread's connection of the same store reads and writes, both
// count the writes together, and transactions nest. The write-ahead log: beside reads that take a
// slice at a time, the writer keeps it within its limit, and it is emptied when nothing is read.
#include "StandinStore.h"
#include "YVQDecimal.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

const int YVTestStoreWaitMs = 30000;

StandinTable declared(const QString &name, const QString &key, const QStringList &columns,
                      const QStringList &numbers = {})
{
    StandinTable t;
    t.name = name;
    t.key = key;
    for (const QString &c : columns)
        t.columns.append({c, numbers.contains(c) ? QStringLiteral("number") : QStringLiteral("text")});
    return t;
}

StandinStore::Join::Table joined(const QString &table, const QString &as, const QString &column = QString(),
                                 const QString &to = QString())
{
    StandinStore::Join::Table t;
    t.table = table;
    t.as = as;
    t.column = column;
    t.to = to;
    return t;
}

// A column of the rows.
QStringList column(const QList<QVariantMap> &rows, const QString &name)
{
    QStringList values;
    for (const QVariantMap &row : rows)
        values << row.value(name).toString();
    return values;
}

} // namespace

class TestStandinStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void joinsKeepWhatMatches();
    void totalsOfTheRowsJoined();
    void totalsAreExact_data();
    void totalsAreExact();
    void amountsAreReadAsWritten_data();
    void amountsAreReadAsWritten();
    void amountsAddWithinTheirBound_data();
    void amountsAddWithinTheirBound();
    void numbersSortAsNumbers();
    void namesAreChecked_data();
    void namesAreChecked();
    void valuesAreBound();
    void forbiddenThreadIsRefused();
    void transactionsNest();
    void logStaysWithinItsLimitBesideReadsInSlices();

private:
    // Settings of ships ("c": key, ship, item, minimum), items ("i": key, name, group) and stock
    // ("s": key, item, place, quantity).
    StandinStore::Join settings() const;
    QTemporaryDir m_dir;
    StandinStore m_store;
};

void TestStandinStore::initTestCase()
{
    QString error;
    QVERIFY2(m_store.open(m_dir.filePath(QStringLiteral("store.sqlite")), &error), qPrintable(error));
    QVERIFY(m_store.declare(declared("t_setting", "no", {"no", "ship", "item", "minimum"}, {"minimum"})));
    QVERIFY(m_store.declare(declared("t_item", "item", {"item", "name", "grp"})));
    QVERIFY(m_store.declare(declared("t_stock", "no", {"no", "item", "place", "quantity"}, {"quantity"})));
    const QList<QStringList> settings{{"C1", "A", "I1", "5"},
                                      {"C2", "A", "I2", "1"},
                                      {"C3", "A", "I9", "1"},
                                      {"C4", "B", "I1", "10"},
                                      {"C5", "A", "I3", "2"}};
    for (const QStringList &s : settings)
        QVERIFY(
            m_store.insert("t_setting", {{"no", s[0]}, {"ship", s[1]}, {"item", s[2]}, {"minimum", s[3]}}));
    const QList<QStringList> items{{"I1", "Valve", "g1"}, {"I2", "Pump", "g2"}, {"I3", "x' OR '1'='1", "g1"}};
    for (const QStringList &i : items)
        QVERIFY(m_store.insert("t_item", {{"item", i[0]}, {"name", i[1]}, {"grp", i[2]}}));
    const QList<QStringList> stock{{"S1", "I1", "P1", "2"},  {"S2", "I1", "P2", "1.5"},
                                   {"S3", "I1", "P3", "40"}, {"S4", "I2", "P1", "3"},
                                   {"S5", "I3", "P1", "10"}, {"S6", "I2", "P2", "abc"}};
    for (const QStringList &s : stock)
        QVERIFY(
            m_store.insert("t_stock", {{"no", s[0]}, {"item", s[1]}, {"place", s[2]}, {"quantity", s[3]}}));
}

StandinStore::Join TestStandinStore::settings() const
{
    StandinStore::Join join;
    join.tables << joined("t_setting", "c") << joined("t_item", "i", "item", "c.item");
    join.tables.first().equals = {{"ship", "A"}};
    join.columns = {"c.no", "i.name"};
    join.sort = {{"c.no", false}};
    return join;
}

void TestStandinStore::joinsKeepWhatMatches()
{
    // C3 names no item: left out, or kept with the item's columns null.
    StandinStore::Join join = settings();
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C1", "C2", "C5"}));
    join.tables[1].optional = true;
    const QList<QVariantMap> kept = m_store.select(join);
    QCOMPARE(column(kept, "c.no"), (QStringList{"C1", "C2", "C3", "C5"}));
    QVERIFY(kept.at(2).value("i.name").isNull());
    QCOMPARE(kept.at(0).keys(), (QStringList{"c.no", "i.name"}));
    // A joined table's own conditions narrow what it finds; a list of no values finds nothing.
    join.tables[1].optional = false;
    join.tables[1].among = {{"grp", {"g1"}}};
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C1", "C5"}));
    join.tables[1].among = {{"grp", {}}};
    QVERIFY(m_store.select(join).isEmpty());
    join.sort = {{"c.no", true}};
    join.tables[1].among.clear();
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C5", "C2", "C1"}));
}

void TestStandinStore::totalsOfTheRowsJoined()
{
    StandinStore::Join join = settings();
    join.summed << joined("t_stock", "s", "item", "c.item");
    join.summed.first().among = {{"place", {"P1", "P2"}}};
    join.sum = "s.quantity";
    // I1 holds 2 + 1.5 in P1 and P2 (40 elsewhere), I2 3 and a quantity that is no number, I3 10;
    // an item without stock holds 0.
    join.tables[1].optional = true;
    const QList<QVariantMap> rows = m_store.select(join);
    QCOMPARE(column(rows, "c.no"), (QStringList{"C1", "C2", "C3", "C5"}));
    QCOMPARE(column(rows, "sum"), (QStringList{"3.5", "3", "0", "10"}));
    QCOMPARE(rows.at(0).value("sum").toDouble(), 3.5);
    // Only the rows whose total is below their minimum: C1 (3.5 of 5), C3 (0 of 1).
    join.sumBelow = "c.minimum";
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C1", "C3"}));
    // Nothing summed where the summed table's own conditions find nothing.
    join.summed.first().among = {{"place", {}}};
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C1", "C2", "C3", "C5"}));
}

void TestStandinStore::totalsAreExact_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("below");
    // Added as binary fractions the tenths come to 0.9999999999999999 and the three thousand
    // hundred-thousandths to 0.029999999999998948: both below their minimum.
    QTest::newRow("tenths making a whole") << QStringList{"0.2", "0.7", "0.1"} << "1"
                                           << "1" << false;
    QTest::newRow("a tenth short") << QStringList{"0.2", "0.7"} << "1"
                                   << "0.9" << true;
    QTest::newRow("many small amounts") << QStringList(3000, "0.00001") << "0.03"
                                        << "0.03" << false;
    QTest::newRow("many small amounts, one short") << QStringList(2999, "0.00001") << "0.03"
                                                   << "0.02999" << true;
    QTest::newRow("large amounts") << QStringList{"999999999999.99", "0.01", "9999999999.99999"}
                                   << "1009999999999.99999"
                                   << "1009999999999.99999" << false;
    QTest::newRow("large amounts, a cent short")
        << QStringList{"999999999999.98", "0.01"} << "999999999999.999"
        << "999999999999.99" << true;
    QTest::newRow("blanks, signs, exponents and no number")
        << QStringList{" 1.5 ", "-0.5", "abc", "", "2.5e-1", "+0.75"} << "2"
        << "2" << false;
    QTest::newRow("nothing held") << QStringList{} << "0.00001"
                                  << "0" << true;
    // Past the largest amount (27 digits before the point) a sum is refused: its statement fails.
    QTest::newRow("up to the largest amount")
        << QStringList{"999999999999999999999999999", "0.999999999"} << "1"
        << "999999999999999999999999999.999999999" << false;
    QTest::newRow("a billionth past the largest amount")
        << QStringList{"999999999999999999999999999.999999999", "0.000000001"} << "1" << QString() << false;
    QTest::newRow("190 of the largest exponent form")
        << QStringList(190, "9e26") << "1" << QString() << false;
    QTest::newRow("below the smallest amount")
        << QStringList{"-999999999999999999999999999", "-1"} << "1" << QString() << false;
    QStringList alternate;
    for (int i = 0; i < 95; ++i)
        alternate << "9e26"
                  << "-9e26";
    QTest::newRow("large amounts taking each other away in turn") << alternate << "1"
                                                                  << "0" << true;
}

// Each row's total is the exact sum of the amounts' texts, and compared with its minimum as it is;
// a sum past the largest amount reads no row, and the store says why (no total given).
void TestStandinStore::totalsAreExact()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, minimum);
    QFETCH(QString, total);
    QFETCH(bool, below);
    QVERIFY(m_store.declare(declared("t_need", "no", {"no", "minimum"}, {"minimum"})));
    QVERIFY(m_store.declare(declared("t_held", "no", {"no", "need", "quantity"}, {"quantity"})));
    const QString need = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(m_store.transaction());
    QVERIFY(m_store.insert("t_need", {{"no", need}, {"minimum", minimum}}));
    for (int i = 0; i < amounts.size(); ++i)
        QVERIFY(m_store.insert("t_held", QVariantMap{{"no", QString(need + QString::number(i))},
                                                     {"need", need},
                                                     {"quantity", amounts.at(i)}}));
    QVERIFY(m_store.commit());
    StandinStore::Join join;
    join.tables << joined("t_need", "n");
    join.tables.first().equals = {{"no", need}};
    join.columns = {"n.no"};
    join.summed << joined("t_held", "h", "need", "n.no");
    join.sum = "h.quantity";
    m_store.setCompany(QString());
    QVERIFY(!m_store.sumPastBound());
    if (total.isNull()) {
        QCOMPARE(m_store.select(join).size(), 0);
        QVERIFY(m_store.sumPastBound());
        return;
    }
    QCOMPARE(column(m_store.select(join), "sum"), QStringList{total});
    QVERIFY(!m_store.sumPastBound());
    join.sumBelow = "n.minimum";
    QCOMPARE(m_store.select(join).size(), below ? 1 : 0);
}

void TestStandinStore::amountsAreReadAsWritten_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("read");
    QTest::newRow("a tenth") << "0.1" << true << "0.1";
    QTest::newRow("zeros around") << "00012.3400" << true << "12.34";
    QTest::newRow("blanks and a sign") << " +.5 " << true << "0.5";
    QTest::newRow("a point without decimals") << "5." << true << "5";
    QTest::newRow("below 0") << "-18000" << true << "-18000";
    QTest::newRow("no zero below 0") << "-0.000" << true << "0";
    QTest::newRow("an exponent") << "1.5E-2" << true << "0.015";
    QTest::newRow("a large exponent") << "12e3" << true << "12000";
    QTest::newRow("half a billionth, away from 0") << "0.0000000005" << true << "0.000000001";
    QTest::newRow("half a billionth below 0") << "-0.0000000005" << true << "-0.000000001";
    QTest::newRow("less than half a billionth") << "0.00000000049" << true << "0";
    QTest::newRow("rounded up to a whole") << "9.9999999999" << true << "10";
    QTest::newRow("27 digits") << "999999999999999999999999999.5" << true << "999999999999999999999999999.5";
    QTest::newRow("28 digits") << "9999999999999999999999999999" << false << "0";
    QTest::newRow("empty") << "" << false << "0";
    QTest::newRow("a word") << "abc" << false << "0";
    QTest::newRow("two points") << "1.2.3" << false << "0";
    QTest::newRow("infinity") << "inf" << false << "0";
    QTest::newRow("an exponent without digits") << "1e" << false << "0";
}

// An amount is read from its text and written back as the records keep amounts, exactly.
void TestStandinStore::amountsAreReadAsWritten()
{
    QFETCH(QString, written);
    QFETCH(bool, number);
    QFETCH(QString, read);
    bool ok = !number;
    const YVQDecimal amount = YVQDecimal::fromText(written, &ok);
    QCOMPARE(ok, number);
    QCOMPARE(amount.text(), read);
}

void TestStandinStore::amountsAddWithinTheirBound_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("result"); // null: refused
    const QString largest = QStringLiteral("999999999999999999999999999.999999999");
    QTest::newRow("to the largest") << "999999999999999999999999999"
                                    << "0.999999999" << false << largest;
    QTest::newRow("a billionth past the largest") << largest << "0.000000001" << false << QString();
    QTest::newRow("the largest twice") << largest << largest << false << QString();
    QTest::newRow("the smallest less one") << "-999999999999999999999999999"
                                           << "1" << true << QString();
    QTest::newRow("the smallest less the largest") << QString("-" + largest) << largest << true << QString();
    QTest::newRow("the largest less the largest") << largest << largest << true << "0";
    QTest::newRow("small amounts") << "0.2"
                                   << "0.7" << false << "0.9";
}

// Adding or taking away an amount is refused past the largest amount, the amount left as it was; the
// operators stop at the bound (never wrap round to the other sign).
void TestStandinStore::amountsAddWithinTheirBound()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, subtract);
    QFETCH(QString, result);
    bool read = false;
    YVQDecimal x = YVQDecimal::fromText(a, &read);
    QVERIFY(read);
    const YVQDecimal y = YVQDecimal::fromText(b, &read);
    QVERIFY(read);
    const YVQDecimal before = x;
    const bool done = subtract ? x.subtract(y) : x.add(y);
    QCOMPARE(done, !result.isNull());
    QCOMPARE(x.text(), done ? result : before.text());
    YVQDecimal z = before;
    if (subtract)
        z -= y;
    else
        z += y;
    if (done)
        QCOMPARE(z.text(), result);
    else
        QCOMPARE(z.sign(), subtract ? -y.sign() : y.sign());
}

void TestStandinStore::numbersSortAsNumbers()
{
    StandinStore::Join join;
    join.tables << joined("t_setting", "c");
    join.columns = {"c.no"};
    join.sort = {{"c.minimum", false}, {"c.no", false}};
    // 1, 1, 2, 5, 10 (as texts 10 would come before 2).
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C2", "C3", "C5", "C1", "C4"}));
}

void TestStandinStore::namesAreChecked_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("name");
    QTest::newRow("a well-formed join reads") << ""
                                              << "";
    QTest::newRow("table") << "table"
                           << "t_nothing";
    QTest::newRow("table of the store's own") << "table"
                                              << "standin_sequence";
    QTest::newRow("name of a table") << "as"
                                     << "i; DROP TABLE t_item";
    QTest::newRow("name of a table beginning with a digit") << "as"
                                                            << "1i";
    QTest::newRow("name given twice") << "as"
                                      << "c";
    QTest::newRow("joined column") << "column"
                                   << "nothing";
    QTest::newRow("joined to") << "to"
                               << "c.nothing";
    QTest::newRow("joined to a table after it") << "to"
                                                << "s.item";
    QTest::newRow("joined to no table") << "to"
                                        << "";
    QTest::newRow("column read") << "columns"
                                 << "i.nothing";
    QTest::newRow("column read of no table") << "columns"
                                             << "x.name";
    QTest::newRow("column read without its table") << "columns"
                                                   << "name";
    QTest::newRow("column read written as SQL") << "columns"
                                                << "i.name, (SELECT 1)";
    QTest::newRow("equality") << "equals"
                              << "nothing";
    QTest::newRow("list") << "among"
                          << "nothing";
    QTest::newRow("order") << "sort"
                           << "i.nothing";
    QTest::newRow("sum") << "sum"
                         << "s.nothing";
    QTest::newRow("sum of a table not summed") << "sum"
                                               << "i.name";
    QTest::newRow("limit of the sum") << "sumBelow"
                                      << "c.nothing";
}

void TestStandinStore::namesAreChecked()
{
    QFETCH(QString, part);
    QFETCH(QString, name);
    StandinStore::Join join = settings();
    join.summed << joined("t_stock", "s", "item", "c.item");
    join.sum = "s.quantity";
    StandinStore::Join::Table &items = join.tables[1];
    if (part == "table")
        items.table = name;
    else if (part == "as")
        items.as = name;
    else if (part == "column")
        items.column = name;
    else if (part == "to")
        items.to = name;
    else if (part == "columns")
        join.columns << name;
    else if (part == "equals")
        items.equals << qMakePair(name, QStringLiteral("Valve"));
    else if (part == "among")
        items.among << qMakePair(name, QStringList{"Valve"});
    else if (part == "sort")
        join.sort << qMakePair(name, false);
    else if (part == "sum")
        join.sum = name;
    else if (part == "sumBelow")
        join.sumBelow = name;
    QCOMPARE(column(m_store.select(join), "c.no").size(), part.isEmpty() ? 3 : 0);
    // The store is whole.
    QCOMPARE(m_store.count("t_item"), 3);
}

void TestStandinStore::valuesAreBound()
{
    StandinStore::Join join = settings();
    join.tables[1].equals = {{"name", "x' OR '1'='1"}};
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C5"}));
    join.tables[1].equals = {{"name", "' OR 1 = 1 --"}};
    QVERIFY(m_store.select(join).isEmpty());
    join.tables[1].equals.clear();
    join.tables[1].among = {{"name", {"Pump", "%", "') OR ('1'='1"}}};
    QCOMPARE(column(m_store.select(join), "c.no"), (QStringList{"C2"}));
    join.tables[1].among.clear();
    join.summed << joined("t_stock", "s", "item", "c.item");
    join.summed.first().equals = {{"place", "P1' OR '1'='1"}};
    join.sum = "s.quantity";
    QCOMPARE(column(m_store.select(join), "sum"), (QStringList{"0", "0", "0"}));
}

// The server's thread, once it serves, may not ask the store: each statement asked there is refused
// and counted (and, in a test run, stops the program: here only counted), while a worker's
// connection of the same store is served as ever and sees what was written.
void TestStandinStore::forbiddenThreadIsRefused()
{
    qunsetenv("YV_STANDIN_ASSERT_THREADS");
    const int before = StandinStore::forbiddenCalls();
    m_store.forbidThread(QThread::currentThread());
    QVERIFY(
        m_store.select(StandinStore::Query{QStringLiteral("t_item"), {}, {}, {}, 0, -1, {}, {}, {}, {}, {}})
            .isEmpty());
    QVERIFY(!m_store.insert(QStringLiteral("t_item"), {{"item", "I7"}, {"name", "Gasket"}, {"grp", "g1"}}));
    QCOMPARE(StandinStore::forbiddenCalls(), before + 2);
    QString error;
    int seen = -1;
    bool written = false;
    const quint64 changes = m_store.changes(QStringLiteral("t_item"));
    std::unique_ptr<QThread> worker(QThread::create([&] {
        StandinStore other;
        if (!other.openLike(m_store, false, &error))
            return;
        written = other.insert(QStringLiteral("t_item"), {{"item", "I8"}, {"name", "Seal"}, {"grp", "g2"}});
        seen = other.count(QStringLiteral("t_item"));
    }));
    worker->start();
    QVERIFY(worker->wait(YVTestStoreWaitMs));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(written);
    QCOMPARE(seen, 4);
    QCOMPARE(StandinStore::forbiddenCalls(), before + 2);
    // Its write counts for every connection of the store (for what is derived from the table).
    QVERIFY(m_store.changes(QStringLiteral("t_item")) > changes);
    m_store.forbidThread(nullptr);
    QCOMPARE(m_store.count(QStringLiteral("t_item")), 4);
    QVERIFY(m_store.remove(QStringLiteral("t_item"), {{"item", "I8"}}) == 1);
}

// A transaction begun inside another is a part of it: undone alone, kept by the outer's commit.
void TestStandinStore::transactionsNest()
{
    QVERIFY(m_store.declare(declared("t_tx", "no", {"no"})));
    QVERIFY(m_store.transaction());
    QVERIFY(m_store.insert(QStringLiteral("t_tx"), {{"no", "A"}}));
    QVERIFY(m_store.transaction());
    QVERIFY(m_store.insert(QStringLiteral("t_tx"), {{"no", "B"}}));
    QVERIFY(m_store.rollback());
    QVERIFY(m_store.transaction());
    QVERIFY(m_store.insert(QStringLiteral("t_tx"), {{"no", "C"}}));
    QVERIFY(m_store.commit());
    QVERIFY(m_store.inTransaction());
    QVERIFY(m_store.commit());
    QVERIFY(!m_store.inTransaction());
    QCOMPARE(column(m_store.select(StandinStore::Query{
                        QStringLiteral("t_tx"), {}, {}, {{"no", false}}, 0, -1, {}, {}, {}, {}, {}}),
                    "no"),
             (QStringList{"A", "C"}));
    // An outer transaction undone takes what its parts kept with it.
    QVERIFY(m_store.transaction());
    QVERIFY(m_store.transaction());
    QVERIFY(m_store.insert(QStringLiteral("t_tx"), {{"no", "D"}}));
    QVERIFY(m_store.commit());
    QVERIFY(m_store.rollback());
    QCOMPARE(m_store.count(QStringLiteral("t_tx")), 2);
}

// Two readers read a table forty times over again and again, each read a slice of 32 rows at a time
// from the last key read, while the writer rewrites a quarter of it (256 KiB) a transaction at a time, 50 MiB
// in all: between its transactions it has the log begin again once its file passes the limit, so that the
// file stays within a few times the limit (a read holding one state throughout would let it grow by all 50
// MiB); once the reads end, the log is emptied.
void TestStandinStore::logStaysWithinItsLimitBesideReadsInSlices()
{
    const qint64 limit = 2 * 1024 * 1024;
    const int rows = 256;
    const int passes = 40;
    QVERIFY(m_store.declare(declared("t_log", "no", {"no", "body"})));
    QVERIFY(m_store.setLogLimit(limit));
    const auto key = [](int i) {
        return QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0'));
    };
    QVERIFY(m_store.transaction());
    for (int i = 0; i < rows; ++i)
        QVERIFY(m_store.insert(QStringLiteral("t_log"), {{"no", key(i)}, {"body", QString(4000, 'a')}}));
    QVERIFY(m_store.commit());

    std::atomic<bool> writing{true};
    std::atomic<int> reads{0};
    std::atomic<int> wrong{0};
    std::vector<std::unique_ptr<QThread>> readers;
    for (int r = 0; r < 2; ++r) {
        readers.emplace_back(QThread::create([&] {
            StandinStore reader;
            QString error;
            if (!reader.openLike(m_store, true, &error)) {
                ++wrong;
                return;
            }
            while (writing) {
                // A long read: the table over and over, as a list of thousands of rows.
                reader.transaction();
                int seen = 0;
                for (int pass = 0; pass < passes; ++pass) {
                    QString last;
                    for (;;) {
                        StandinStore::Query slice{
                            QStringLiteral("t_log"), {}, {}, {{"no", false}}, 0, 32, {}, {}, {}, {}, {}};
                        if (!last.isEmpty())
                            slice.after = {{QStringLiteral("no"), last}};
                        const QList<QVariantMap> got = reader.select(slice);
                        if (got.isEmpty())
                            break;
                        seen += int(got.size());
                        last = got.last().value(QStringLiteral("no")).toString();
                        reader.renewRead();
                    }
                }
                reader.commit();
                wrong += seen == rows * passes ? 0 : 1;
                ++reads;
            }
        }));
        readers.back()->start();
    }
    qint64 largest = 0;
    for (int t = 0; t < 200; ++t) {
        QVERIFY(m_store.transaction());
        const QString body(4000, QChar('b' + t % 20));
        for (int i = (t % 4) * rows / 4; i < (t % 4 + 1) * rows / 4; ++i)
            QCOMPARE(m_store.update(QStringLiteral("t_log"), {{"no", key(i)}}, {{"body", body}}), 1);
        QVERIFY(m_store.commit());
        m_store.restartLogIfLarge(100);
        largest = qMax(largest, m_store.logBytes());
    }
    writing = false;
    for (const auto &reader : readers)
        QVERIFY(reader->wait(YVTestStoreWaitMs));
    qInfo("beside %d reads in slices, 50 MiB written: the log's file at most %lld KiB (limit %lld KiB)",
          reads.load(), largest / 1024, limit / 1024);
    QCOMPARE(wrong.load(), 0);
    QVERIFY(reads > 0);
    QVERIFY2(largest <= 4 * limit, qPrintable(QString::number(largest)));
    QVERIFY(m_store.truncateLog());
    QCOMPARE(m_store.logBytes(), 0);
}

QTEST_GUILESS_MAIN(TestStandinStore)
#include "tst_standin_store.moc"

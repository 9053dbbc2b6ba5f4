#include "BusyWorkers.h"
#include "TestRecords.h"
#include "YVQDtoModel.h"
#include "YVQJson.h"
#include "YVQRowFilter.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

QVariant json(const char *text)
{
    bool ok = false;
    const QVariant value = YVQJson::parse(QByteArray(text), &ok);
    Q_ASSERT(ok);
    return value;
}

// Ships of every kind of value a column shows: texts in both cases, counts, amounts, dates.
const char *const kShips = R"([
    {"shipNo": "S1", "shipName": "Alpha Star", "crewCount": 12, "tonnage": 0.5, "built": "2019-03-04"},
    {"shipNo": "S2", "shipName": "alpha bay", "crewCount": 7, "tonnage": 300000, "built": "2020-11-30"},
    {"shipNo": "S3", "shipName": "Beta", "crewCount": 21, "tonnage": 12.25, "built": "2021-01-15"},
    {"shipNo": "S4", "shipName": "Gamma", "crewCount": 3, "tonnage": 7, "built": "2019-12-01"},
    {"shipNo": "S5", "shipName": "Delta One", "crewCount": 112, "tonnage": 1, "built": "2022-06-20"}])";

// Columns: shipNo 0, shipName 1, crewCount 2, tonnage 3, built 4.
std::unique_ptr<YVQDtoModel> ships(const char *data = kShips)
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "shipName", "crewCount", "tonnage", "built"});
    auto model = std::make_unique<YVQDtoModel>(nullptr, &prototype);
    QVariant rows = json(data);
    model->fillDataToList(&rows);
    return model;
}

QStringList shown(const QAbstractItemModel &model, int column = 0)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

// Runs a search to its end.
bool searched(YVQRowFilter &filter, int column, const QString &text)
{
    bool done = false;
    filter.search(column, text, [&done] { done = true; });
    return QTest::qWaitFor([&] { return done; });
}

// A model that counts the values a search reads of it.
class CountingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == YVQDtoModel::ValueRole)
            ++valuesRead;
        return QStandardItemModel::data(index, role == YVQDtoModel::ValueRole ? Qt::DisplayRole : role);
    }
    mutable int valuesRead = 0;
};

} // namespace

class TestRowFilter : public QObject
{
    Q_OBJECT
private slots:
    void searchKeepsMatchingRows_data();
    void searchKeepsMatchingRows();
    void searchMatchesOnAWorker();
    void searchOfAChangedModelIsMadeAgain();
    void longListIsReadASliceATurn();
    void laterSearchWins();
    void sortMovesTheKeptRowsWithTheModel();
    void rowsFollowTheModel();
    void otherModelShowsEveryRow();
    void columnTitlesStandOverNoRow();
};

void TestRowFilter::searchKeepsMatchingRows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("a column, letter case significant") << 1 << "alpha" << QStringList{"S2"};
    QTest::newRow("every column, letter case ignored") << -1 << "ALPHA" << QStringList{"S1", "S2"};
    QTest::newRow("a number column as its text") << 2 << "12" << QStringList{"S1", "S5"};
    QTest::newRow("an amount as shown, not in exponent form") << -1 << "300000" << QStringList{"S2"};
    QTest::newRow("an amount's decimals") << 3 << ".25" << QStringList{"S3"};
    QTest::newRow("a date column") << 4 << "2019-" << QStringList{"S1", "S4"};
    QTest::newRow("a text in no row") << -1 << "Omega" << QStringList{};
    QTest::newRow("an empty text keeps every row") << 1 << "" << QStringList{"S1", "S2", "S3", "S4", "S5"};
    QTest::newRow("a column past the last searches every one") << 9 << "gamma" << QStringList{"S4"};
}

void TestRowFilter::searchKeepsMatchingRows()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    const auto model = ships();
    YVQRowFilter filter;
    filter.setSourceModel(model.get());
    QVERIFY(searched(filter, column, text));
    QCOMPARE(shown(filter), rows);
    QCOMPARE(filter.isFiltered(), !text.isEmpty());
    // The model keeps every row: the filter shows them, no copy is made.
    QCOMPARE(model->rowCount(), 5);
    for (int row = 0; row < filter.rowCount(); ++row)
        QCOMPARE(filter.mapToSource(filter.index(row, 1)), model->index(model->rowOfKey(rows.at(row)), 1));
    filter.showAll();
    QCOMPARE(filter.rowCount(), 5);
    QVERIFY(!filter.isFiltered());
}

// The values are read at once; the match is made on a worker: while every worker is busy, the rows
// shown stay what they were however often the event loop comes round.
void TestRowFilter::searchMatchesOnAWorker()
{
    const auto model = ships();
    YVQRowFilter filter;
    filter.setSourceModel(model.get());
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    bool done = false;
    {
        BusyWorkers busy;
        filter.search(-1, QStringLiteral("beta"), [&done] { done = true; });
        QVERIFY(filter.isFiltered());
        BusyWorkers::turns(50);
        QVERIFY(!done);
        QCOMPARE(filter.rowCount(), 5);
        QCOMPARE(resets.count(), 0);
    }
    QTRY_VERIFY(done);
    QCOMPARE(shown(filter), QStringList{"S3"});
    QCOMPARE(resets.count(), 1);
}

// A row changed while the match runs on the values read before: the search is made again.
void TestRowFilter::searchOfAChangedModelIsMadeAgain()
{
    const auto model = ships();
    YVQRowFilter filter;
    filter.setSourceModel(model.get());
    bool done = false;
    {
        BusyWorkers busy;
        filter.search(1, QStringLiteral("Gamma"), [&done] { done = true; });
        model->updateRecord(QStringLiteral("S1"), json(R"({"shipNo": "S1", "shipName": "Gamma Two"})"));
    }
    QTRY_VERIFY(done);
    QCOMPARE(shown(filter), QStringList({"S1", "S4"}));
}

// A long list's values are read a slice of cells a turn of the event loop, never all in one; a row
// changed between two slices has the search begin again, and it finds the row as it is now.
void TestRowFilter::longListIsReadASliceATurn()
{
    const int count = 2 * YVQRowFilter::SliceCells + 10;
    CountingModel model(count, 1);
    for (int row = 0; row < count; ++row)
        model.setItem(row, 0,
                      new QStandardItem(row == count - 1 ? QStringLiteral("Gamma")
                                                         : QStringLiteral("Ship %1").arg(row)));
    YVQRowFilter filter;
    filter.setSourceModel(&model);
    bool done = false;
    filter.search(0, QStringLiteral("Gamma"), [&done] { done = true; });
    // One slice read now, the others on the next turns.
    QCOMPARE(model.valuesRead, YVQRowFilter::SliceCells);
    QVERIFY(!done);
    model.item(0, 0)->setText(QStringLiteral("Gamma Ray"));
    QTRY_VERIFY(done);
    QCOMPARE(shown(filter), QStringList({QStringLiteral("Gamma Ray"), QStringLiteral("Gamma")}));
    // Read again from its first row once the row changed.
    QVERIFY(model.valuesRead > count);
}

void TestRowFilter::laterSearchWins()
{
    const auto model = ships();
    YVQRowFilter filter;
    filter.setSourceModel(model.get());
    int firstDone = 0;
    {
        BusyWorkers busy;
        filter.search(1, QStringLiteral("Beta"), [&firstDone] { ++firstDone; });
        filter.search(1, QStringLiteral("Delta"));
    }
    QTRY_COMPARE(shown(filter), QStringList{"S5"});
    BusyWorkers::turns(20);
    QCOMPARE(firstDone, 0);
    QCOMPARE(shown(filter), QStringList{"S5"});

    // Every row asked for while a search is under way: the search's rows never come.
    {
        BusyWorkers busy;
        filter.search(1, QStringLiteral("Beta"));
        filter.showAll();
        QVERIFY(!filter.isFiltered());
    }
    BusyWorkers::turns(20);
    QCOMPARE(filter.rowCount(), 5);
    QVERIFY(!filter.isFiltered());
}

// Sorting the filter sorts the model: the rows kept follow their records, the view's current row
// its record, and every row shows in the new order once the search is gone.
void TestRowFilter::sortMovesTheKeptRowsWithTheModel()
{
    const auto model = ships();
    YVQRowFilter filter;
    filter.setSourceModel(model.get());
    QVERIFY(searched(filter, -1, QStringLiteral("a")));
    QCOMPARE(shown(filter), QStringList({"S1", "S2", "S3", "S4", "S5"}));
    QVERIFY(searched(filter, 1, QStringLiteral("a")));
    QCOMPARE(shown(filter), QStringList({"S1", "S2", "S3", "S4", "S5"}));
    QVERIFY(searched(filter, 1, QStringLiteral("t")));
    QCOMPARE(shown(filter), QStringList({"S1", "S3", "S5"}));
    const QPersistentModelIndex current = filter.index(1, 0); // S3
    filter.sort(2, Qt::DescendingOrder);                      // by crew: S5 112, S3 21, S1 12
    QCOMPARE(shown(filter), QStringList({"S5", "S3", "S1"}));
    QCOMPARE(current.data().toString(), QStringLiteral("S3"));
    QCOMPARE(current.row(), 1);
    filter.sort(3); // by tonnage: S1 0.5, S5 1, S3 12.25
    QCOMPARE(shown(filter), QStringList({"S1", "S5", "S3"}));
    QCOMPARE(current.row(), 2);
    filter.showAll();
    QCOMPARE(shown(filter), QStringList({"S1", "S5", "S4", "S3", "S2"}));
    QCOMPARE(shown(*model), shown(filter));
}

// Rows the model loses leave the filter; rows it gains are shown only while it shows every row; the
// rows kept go on showing their records.
void TestRowFilter::rowsFollowTheModel()
{
    const auto model = ships();
    YVQRowFilter filter;
    filter.setSourceModel(model.get());
    QVERIFY(searched(filter, 1, QStringLiteral("a")));
    QCOMPARE(shown(filter), QStringList({"S1", "S2", "S3", "S4", "S5"}));
    QVERIFY(searched(filter, -1, QStringLiteral("e")));
    QCOMPARE(shown(filter), QStringList({"S3", "S5"}));
    QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&filter, &QAbstractItemModel::dataChanged);

    // A row not shown goes: nothing the view shows changes.
    model->updateRecord(QStringLiteral("S1"), QVariant());
    QCOMPARE(shown(filter), QStringList({"S3", "S5"}));
    QCOMPARE(removed.count(), 0);
    // A row shown goes.
    model->updateRecord(QStringLiteral("S3"), QVariant());
    QCOMPARE(shown(filter), QStringList{"S5"});
    QCOMPARE(removed.count(), 1);
    // A new record is added to the model, not to the search's rows.
    model->updateRecord(QStringLiteral("S6"), json(R"({"shipNo": "S6", "shipName": "Epsilon"})"));
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(shown(filter), QStringList{"S5"});
    // A row shown changes: the view is told of its row.
    model->updateRecord(QStringLiteral("S5"), json(R"({"shipNo": "S5", "shipName": "Delta Two"})"));
    QCOMPARE(shown(filter, 1), QStringList{"Delta Two"});
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
    filter.showAll();
    QCOMPARE(shown(filter), QStringList({"S2", "S4", "S5", "S6"}));

    // The model deleted: nothing is shown.
    YVQRowFilter other;
    auto gone = ships();
    other.setSourceModel(gone.get());
    gone.reset();
    QCOMPARE(other.rowCount(), 0);
    QCOMPARE(other.columnCount(), 0);
}

void TestRowFilter::otherModelShowsEveryRow()
{
    const auto first = ships();
    const auto second = ships(R"([{"shipNo": "T1", "shipName": "Beta"}, {"shipNo": "T2"}])");
    YVQRowFilter filter;
    filter.setSourceModel(first.get());
    QVERIFY(searched(filter, 1, QStringLiteral("Beta")));
    QCOMPARE(filter.rowCount(), 1);
    bool done = false;
    {
        BusyWorkers busy;
        filter.search(1, QStringLiteral("Gamma"), [&done] { done = true; });
        filter.setSourceModel(second.get());
        QVERIFY(!filter.isFiltered());
    }
    QCOMPARE(shown(filter), QStringList({"T1", "T2"}));
    BusyWorkers::turns(20);
    QVERIFY(!done);
    QCOMPARE(shown(filter), QStringList({"T1", "T2"}));
}

void TestRowFilter::columnTitlesStandOverNoRow()
{
    const auto model = ships();
    YVQRowFilter filter;
    filter.setSourceModel(model.get());
    QVERIFY(searched(filter, -1, QStringLiteral("Omega")));
    QCOMPARE(filter.rowCount(), 0);
    QCOMPARE(filter.columnCount(), 5);
    QCOMPARE(filter.headerData(1, Qt::Horizontal).toString(), QStringLiteral("shipName"));
}

QTEST_MAIN(TestRowFilter)
#include "tst_rowfilter.moc"

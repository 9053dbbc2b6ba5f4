/*
 * Exercises YVQDtoModel, a standard item model filled from parsed JSON by way of a prototype
 * record that decides columns, titles, check boxes and keys. Each test builds its own records and
 * models, fills them as a list, a filtered list or a tree, and reads the result back through
 * items, roles and signals. Sorting is tested both at once and aside, with a plain
 * QStandardItemModel or a model sorted directly as the measure of the right order. Fills on a
 * worker and sorts aside finish only when the event loop runs, so those tests wait on a signal or
 * a flag before they look at the rows.
 */
#include "BusyWorkers.h"
#include "TestRecords.h"
#include "YVQDtoHirarchy.h"
#include "YVQDtoModel.h"
#include "YVQJson.h"
#include "YVTestWait.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Turns a JSON literal into the variant form a reply has: a list of maps, a single map, or a list
// with nulls in it. With assertions on, a mistyped literal stops the run here and not later as a
// puzzling row count.
QVariant json(const char *text)
{
    bool ok = false;
    const QVariant value = YVQJson::parse(QByteArray(text), &ok);
    Q_ASSERT(ok);
    return value;
}

// Reads the titles from the model's column count, not from its rows, so it also serves to show
// that a model without rows still has its columns.
QStringList headers(const QStandardItemModel &model)
{
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c)
        titles.append(model.headerData(c, Qt::Horizontal).toString());
    return titles;
}

// Gives one column's texts from top to bottom, which is how the tests compare row order. Every row
// must have an item in column c, since the item is used without a check; in a tree only the
// top-level rows are read.
QStringList column(const QStandardItemModel &model, int c)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts.append(model.item(r, c)->text());
    return texts;
}

// stdNo, stdParent, stdLevel, stdName
QVariant tree(const QList<std::tuple<int, int, int, const char *>> &nodes)
{
    // The position in the list is kept because siblings are expected in the order they were sent.
    // The parent is given by number, not by nesting, so a test can describe two roots, an orphan
    // or a cycle just by the numbers it passes.
    QVariantList list;
    for (const auto &[no, parent, level, name] : nodes)
        list.append(
            QVariantMap{{"stdNo", no}, {"stdParent", parent}, {"stdLevel", level}, {"stdName", name}});
    return list;
}

// The prototype is a local that is gone once this returns, which works because the model takes a
// copy of its settings. With checkable false no checkable property is named, and the nodes then
// get no check box.
std::unique_ptr<YVQDtoModel> treeModel(bool checkable = true)
{
    YVQDtoHirarchy prototype;
    prototype.setShowProperties({"stdName"});
    if (checkable)
        prototype.setCheckableProperty("stdName");
    return std::make_unique<YVQDtoModel>(nullptr, &prototype);
}

// A list of three slices of a sort aside: keys, names with equal values and letter cases, crews,
// times (some missing) and flags, in an order unlike any column's.
QVariantList sortableShips()
{
    constexpr int columns = 5;
    // Slices are measured in cells, so the number of records is worked out from the width: one
    // slice is SortSliceCells / 5 records, and three of them make the list. A column added to
    // sortableModel must be counted in the constant above too, or the list no longer spans three
    // slices.
    const int records = 3 * (YVQDtoModel::SortSliceCells / columns);
    const QStringList names{"Bay", "bay", "Ocean", "ocean", "Reef"};
    QVariantList list;
    for (int i = 0; i < records; ++i) {
        // The factors scatter the values but keep them repeatable. Names take the indexes 0, 2, 4,
        // 1, 3 and start over, so records 0 to 4 are Bay, Ocean, Reef, bay, ocean. Crews start 0,
        // 62, 27, 89 and repeat after 97 records, so a long list holds many equal crews whose
        // order among themselves can be checked.
        QVariantMap ship{{"shipNo", QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'))},
                         {"shipName", names.at((i * 7) % names.size())},
                         {"crewCount", (i * 7919) % 97},
                         {"active", i % 3 == 0}};
        // Every tenth record, starting with the first, has no time at all, so the sort by this
        // column also meets empty values. Days stay within 1 to 28 and hours within 0 to 23, which
        // keeps each text a valid time; record 1 gets day 14, hour 05.
        if (i % 10 != 0)
            ship.insert("updated", QStringLiteral("2026-12-%1T%2:00:00")
                                       .arg(1 + (i * 13) % 28, 2, 10, QLatin1Char('0'))
                                       .arg((i * 5) % 24, 2, 10, QLatin1Char('0')));
        list.append(ship);
    }
    return list;
}

// The order of the shown properties fixes the column numbers the sort tests use: 0 key, 1 name, 2
// crew, 3 time, 4 flag. The key in column 0 is different for each record, so that column alone
// tells exactly which record stands in which row.
std::unique_ptr<YVQDtoModel> sortableModel(const QVariantList &list)
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "shipName", "crewCount", "updated", "active"});
    auto model = std::make_unique<YVQDtoModel>(nullptr, &prototype);
    QVariant data = list;
    model->fillDataToList(&data);
    return model;
}

// The keys of the model's rows in the order the base class puts them in, sorting a model of the
// same values in the same order by that column.
QStringList baseOrder(const YVQDtoModel &model, int by, Qt::SortOrder order)
{
    // The plain model has a single column: its text is the record's key, and under ValueRole it
    // carries the value of the column to sort by. Sorting by that role orders the values, while
    // the texts read back afterwards name the records. The base class sorts stably, so equal
    // values stay in the order the rows have in the given model now; call this before that model
    // is sorted.
    QStandardItemModel plain;
    plain.setSortRole(YVQDtoModel::ValueRole);
    for (int row = 0; row < model.rowCount(); ++row) {
        auto *item = new QStandardItem(model.item(row, 0)->text());
        item->setData(model.item(row, by)->data(YVQDtoModel::ValueRole), YVQDtoModel::ValueRole);
        plain.appendRow(item);
    }
    plain.sort(0, order);
    return column(plain, 0);
}

} // namespace

// Qt Test runs the slots in the order they are declared here, and a slot ending in _data supplies
// the rows for the one it is named after. The class has no fields, so no test depends on what an
// earlier one left.
class TestDtoModel : public QObject
{
    Q_OBJECT
private slots:
    void nullDataFails();
    void modelWithoutPrototypeFailsSafely();
    void columnsWithoutShownProperties();
    void columnsHeadersAndRoles();
    void keyRoleHoldsKeyOrBoundValues();
    void duplicateColumnsAndCheckableColumn();
    void nullRecordsAreSkippedButCounted();
    void singleMapFillsPrototype();
    void invalidDataGivesNoRows();
    void refillDropsSurplusRows();
    void sortsByValue();
    void sortMovesRecordsWithTheirMarks_data();
    void sortMovesRecordsWithTheirMarks();
    void longSortedListGoesInSlices();
    void longListMadeInTheOrderItIsShown();
    void listInOrderIsSortedAgainOnceChanged();
    void longListSortedAsideAsTheBaseClassSorts_data();
    void longListSortedAsideAsTheBaseClassSorts();
    void latestSortWins();
    void sortAsideReadsChangedRowsAgainAndDropsReplacedOnes();
    void everyListIsMadeOnAWorker_data();
    void everyListIsMadeOnAWorker();
    void modelOwnsItsPrototype();
    void oneResetPerFill();
    void filteredFill_data();
    void filteredFill();
    void propertyFill_data();
    void propertyFill();
    void treeFill();
    void treeRefusesTwoRootsAndSkipsOrphans();
    void treeStopsAtCycles();
    void treeKeyRoleWithBoundValues();
    void treeDepthIsBounded();
    void listCellsAnswerEveryRole();
    void checkPropagation();
    void selectionByKeysInList();
    void selectionByKeysInTree();
    void selectionWithMapKeys();
    void selectionWalksRowsThatExist();
};

// A null pointer is a failure for all the ways of filling, unlike a variant that is merely
// invalid, which invalidDataGivesNoRows expects to succeed.
void TestDtoModel::nullDataFails()
{
    ShipRecord prototype;
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "1"}])");
    QVERIFY(model.fillDataToList(&data));
    QVERIFY(!model.fillDataToList(nullptr));
    // The good fill before it matters: the failed one must also drop the answer the model held, so
    // that a caller does not go on reading data from the earlier reply.
    QVERIFY(!model.getData()->isValid());
    QVERIFY(!model.fillFilteredDataToList(nullptr, "x"));
    QVERIFY(!model.fillDataToList(nullptr, "shipNo", "1", true));
    QVERIFY(!model.fillDataToTree(nullptr));
}

// Without a prototype the model knows no columns or keys, so filling and selecting report false,
// the getters give empty lists, and no row appears even though the data itself is good.
void TestDtoModel::modelWithoutPrototypeFailsSafely()
{
    YVQDtoModel model;
    QVERIFY(!model.getDtoObject());
    QVariant data = json(R"([{"shipNo": "1"}])");
    QVERIFY(!model.fillDataToList(&data));
    QVERIFY(!model.fillFilteredDataToList(&data, ""));
    QVERIFY(!model.fillDataToList(&data, "shipNo", "1", true));
    QVERIFY(!model.fillDataToTree(&data));
    QVERIFY(!model.selectItemsByKeyList({"1"}));
    QVERIFY(model.getSelectedKeyList().isEmpty());
    QVERIFY(model.getSelectedList().isEmpty());
    QCOMPARE(model.rowCount(), 0);
}

// When no shown properties are named, the record's own properties become the columns, under their
// own names. The data is also kept as it was handed over and can be read back through getData.
void TestDtoModel::columnsWithoutShownProperties()
{
    PortRecord prototype;
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"portNo": "P1", "portName": "Dalian"}])");
    QVERIFY(model.fillDataToList(&data));
    QCOMPARE(headers(model), (QStringList{"portNo", "portName"}));
    QCOMPARE(model.item(0, 1)->text(), QString("Dalian"));
    QCOMPARE(*model.getData(), data);
}

void TestDtoModel::columnsHeadersAndRoles()
{
    ShipRecord prototype;
    prototype.setShowProperties({"shipName", "crewCount", "built", "tonnage", "active"});
    // Three cases of a title: an alias that is used, an empty alias that falls back to the
    // property's name, and, for tonnage and active, no alias at all, which gives the property's
    // name too.
    prototype.setPropertyAlias({{"shipName", "Ship"}, {"crewCount", ""}, {"built", "Built"}});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "S1", "shipName": "Ocean", "crewCount": 21, "built": "2019-06-30",
                              "tonnage": 1234.5, "active": true}])");
    QVERIFY(model.fillDataToList(&data));
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(headers(model), (QStringList{"Ship", "crewCount", "Built", "tonnage", "active"}));
    QCOMPARE(model.rowCount(), 1);
    // These are the texts shown; the typed values behind them are checked further down under
    // ValueRole, where the crew is a number and the build day a QDate.
    const QStringList texts{"Ocean", "21", "2019-06-30", "1234.5", "true"};
    for (int c = 0; c < 5; ++c) {
        QStandardItem *item = model.item(0, c);
        QCOMPARE(item->text(), texts.at(c));
        QVERIFY(!item->isEditable());
        QVERIFY(!item->isCheckable());
    }
    QCOMPARE(model.item(0, 1)->data(YVQDtoModel::ValueRole), QVariant(21));
    QCOMPARE(model.item(0, 2)->data(YVQDtoModel::ValueRole), QVariant(QDate(2019, 6, 30)));
    // The numbers are pinned because callers may use them through Qt's defaults: QStandardItem's
    // data() and setData() work on Qt::UserRole + 1 when no role is given, which is the key here.
    QCOMPARE(int(YVQDtoModel::KeyRole), Qt::UserRole + 1);
    QCOMPARE(int(YVQDtoModel::ValueRole), Qt::UserRole + 2);
    QCOMPARE(model.sortRole(), int(YVQDtoModel::ValueRole));
    QCOMPARE(model.recordCount(), 1ul);
}

// The key is on each cell of a row, so a caller can find the record from whichever column was
// clicked. A key property alone gives its plain value; once bound properties are named, the key
// becomes a map of them, and the key property no longer shows in its form.
void TestDtoModel::keyRoleHoldsKeyOrBoundValues()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipName", "crewCount"});
    QVariant data = json(R"([{"shipNo": "S1", "shipName": "A", "crewCount": 1},
                              {"shipNo": "S2", "shipName": "B", "crewCount": 2}])");
    {
        YVQDtoModel model(nullptr, &prototype);
        QVERIFY(model.fillDataToList(&data));
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(model.item(0, c)->data(YVQDtoModel::KeyRole), QVariant("S1"));
            QCOMPARE(model.item(1, c)->data(YVQDtoModel::KeyRole), QVariant("S2"));
        }
    }
    prototype.setBindProperties({"shipNo", "shipName"});
    YVQDtoModel model(nullptr, &prototype);
    QVERIFY(model.fillDataToList(&data));
    const QVariantMap expected{{"shipNo", "S2"}, {"shipName", "B"}};
    QCOMPARE(model.item(1, 0)->data(YVQDtoModel::KeyRole).toMap(), expected);
    QCOMPARE(model.item(1, 1)->data(YVQDtoModel::KeyRole).toMap(), expected);

    // No key property: the key is empty text.
    ShipRecord keyless;
    keyless.setShowProperties({"shipName"});
    YVQDtoModel plain(nullptr, &keyless);
    QVERIFY(plain.fillDataToList(&data));
    QCOMPARE(plain.item(0, 0)->data(YVQDtoModel::KeyRole), QVariant(QString("")));
}

// A property listed twice gives two columns with the same text, but just the first of them gets
// the check box. Two boxes for one record could disagree about whether it is selected.
void TestDtoModel::duplicateColumnsAndCheckableColumn()
{
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo", "shipName", "shipNo"});
    prototype.setCheckableProperty("shipNo");
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "S1", "shipName": "A"}])");
    QVERIFY(model.fillDataToList(&data));
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.item(0, 2)->text(), model.item(0, 0)->text());
    QVERIFY(model.item(0, 0)->isCheckable());
    QCOMPARE(model.item(0, 0)->checkState(), Qt::Unchecked);
    QVERIFY(!model.item(0, 1)->isCheckable());
    QVERIFY(!model.item(0, 2)->isCheckable());
}

// A null in the list makes no row, yet recordCount still gives 3 for the 2 rows. Code that walks
// the model must therefore go by rowCount.
void TestDtoModel::nullRecordsAreSkippedButCounted()
{
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "1"}, null, {"shipNo": "3"}])");
    QVERIFY(model.fillDataToList(&data));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(column(model, 0), (QStringList{"1", "3"}));
    QCOMPARE(model.recordCount(), 3ul);
}

// A reply with a single map makes one row and also writes its values into the model's own copy of
// the prototype, which getDtoObject hands out. The caller's record stays empty, as the copy is a
// separate object.
void TestDtoModel::singleMapFillsPrototype()
{
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo", "crewCount"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"({"shipNo": "S9", "crewCount": 4})");
    QVERIFY(model.fillDataToList(&data));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.item(0, 0)->text(), QString("S9"));
    auto *copy = qobject_cast<ShipRecord *>(model.getDtoObject());
    QVERIFY(copy);
    QCOMPARE(copy->shipNo, QString("S9"));
    QCOMPARE(copy->crewCount, 4);
    QCOMPARE(prototype.shipNo, QString());

    // A list fill leaves the prototype's values alone.
    QVariant list = json(R"([{"shipNo": "L1"}])");
    QVERIFY(model.fillDataToList(&list));
    QCOMPARE(copy->shipNo, QString("S9"));
}

// Absent data is an ordinary empty result here: the fill succeeds with no rows and a count of 0.
// An empty list does the same and still sets the column titles, so a view shows its header over
// nothing.
void TestDtoModel::invalidDataGivesNoRows()
{
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant absent; // the reply carried no data under its key
    QVERIFY(model.fillDataToList(&absent));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.recordCount(), 0ul);
    QVariant empty = QVariantList();
    QVERIFY(model.fillDataToList(&empty));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(headers(model), QStringList{"shipNo"});
}

// A shorter second fill must leave no rows of the first behind: three rows become one, and the
// count follows. setRecordCount then changes the count by itself, without adding rows.
void TestDtoModel::refillDropsSurplusRows()
{
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant three = json(R"([{"shipNo": "1"}, {"shipNo": "2"}, {"shipNo": "3"}])");
    QVariant one = json(R"([{"shipNo": "9"}])");
    QVERIFY(model.fillDataToList(&three));
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(model.fillDataToList(&one));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.item(0, 0)->text(), QString("9"));
    QCOMPARE(model.recordCount(), 1ul);
    model.setRecordCount(40);
    QCOMPARE(model.recordCount(), 40ul);
}

void TestDtoModel::sortsByValue()
{
    ShipRecord prototype;
    prototype.setShowProperties({"crewCount", "built"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data =
        json(R"([{"crewCount": 100, "built": "2001-01-01"}, {"crewCount": 9, "built": "1999-12-31"},
                              {"crewCount": 10, "built": "2010-05-05"}])");
    QVERIFY(model.fillDataToList(&data));
    model.sort(0);
    // By text the order would be 10, 100, 9. The expected 9, 10, 100 shows that the numbers under
    // ValueRole are compared and not what the cells display.
    QCOMPARE(column(model, 0), (QStringList{"9", "10", "100"}));
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(column(model, 1), (QStringList{"2010-05-05", "2001-01-01", "1999-12-31"}));
}

void TestDtoModel::sortMovesRecordsWithTheirMarks_data()
{
    QTest::addColumn<bool>("touched");
    QTest::newRow("cells as made") << false;
    QTest::newRow("a cell set since") << true;
}

// Sorted twice, by a text with equal values and by a number: each row keeps its record's cells,
// key, colour and the view's current row and selection, and rows of equal values their order.
void TestDtoModel::sortMovesRecordsWithTheirMarks()
{
    QFETCH(bool, touched);
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipName", "crewCount", "shipNo"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "S1", "shipName": "Ocean", "crewCount": 100},
                             {"shipNo": "S2", "shipName": "Bay", "crewCount": 9},
                             {"shipNo": "S3", "shipName": "Ocean", "crewCount": 10},
                             {"shipNo": "S4", "shipName": "bay", "crewCount": 5},
                             {"shipNo": "S5", "shipName": "Bay", "crewCount": 7}])");
    QVERIFY(model.fillDataToList(&data));
    model.setRowRole(Qt::ForegroundRole,
                     [](const QVariant &key) { return QVariant(key.toString() + "-colour"); });
    // The text set is the one the cell showed already, so both data rows expect the same order.
    // What differs is the cell itself, which now has a role set from outside, and must move with
    // its row just like the others.
    if (touched)
        model.item(3, 0)->setData(QStringLiteral("bay"), Qt::DisplayRole);
    QItemSelectionModel selection(&model);
    // The current row is S2, at row 1. The first sort should carry it to row 3 and the second to
    // row 2, and the selection model must follow both times through the persistent indexes the
    // model updates.
    selection.setCurrentIndex(model.index(1, 1),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    model.sort(0, Qt::DescendingOrder);
    // By code points: capitals first, so "bay" is the greatest; equal names keep their order.
    QCOMPARE(column(model, 2), (QStringList{"S4", "S1", "S3", "S2", "S5"}));
    QCOMPARE(column(model, 1), (QStringList{"5", "100", "10", "9", "7"}));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString key = model.item(row, 2)->text();
        QCOMPARE(model.index(row, 0).data(YVQDtoModel::KeyRole).toString(), key);
        QCOMPARE(model.index(row, 1).data(Qt::ForegroundRole).toString(), key + "-colour");
        // Each cell knows its place.
        QCOMPARE(model.item(row, 1)->index(), model.index(row, 1));
    }
    QCOMPARE(selection.currentIndex(), model.index(3, 1));
    QVERIFY(selection.isRowSelected(3, QModelIndex()));
    // One selected row of three columns. More would mean that the selection had spread to other
    // rows, fewer that some cells' indexes were not moved along.
    QCOMPARE(selection.selectedIndexes().size(), 3);

    model.sort(1);
    // By crew the order is 5, 7, 9, 10, 100. This second sort starts from rows already moved once,
    // so it also shows that the first one left cells and keys in step.
    QCOMPARE(column(model, 2), (QStringList{"S4", "S5", "S2", "S3", "S1"}));
    QCOMPARE(selection.currentIndex(), model.index(2, 1));
    QCOMPARE(model.item(0, 0)->text(), QString("bay"));
}

// A long list sorted, then given up: it goes a slice of rows at a time as the event loop comes
// round, each slice a share of the list; a short one goes at once.
void TestDtoModel::longSortedListGoesInSlices()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "shipName", "crewCount", "built"});
    constexpr int records = 40000;
    QVariantList list;
    for (int i = 0; i < records; ++i) {
        // An order of names unlike the order of the records.
        list.append(
            QVariantMap{{"shipNo", QString::number(i)},
                        {"shipName", QStringLiteral("%1").arg((i * 7919) % records, 5, 10, QLatin1Char('0'))},
                        {"crewCount", i % 97},
                        {"built", "2020-01-01"}});
    }
    QPointer<YVQDtoModel> model = new YVQDtoModel(nullptr, &prototype);
    QVariant data = list;
    list.clear();
    QVERIFY(model->fillDataToList(&data));
    data.clear();
    model->sort(1, Qt::DescendingOrder);
    QCOMPARE(model->item(0, 1)->text(), QString::number(records - 1));
    QCOMPARE(model->item(records - 1, 1)->text(), QString("00000"));
    model->sort(2);
    model->deleteInSlices();
    // The call returns with the model still there, as its rows go in later turns. The QPointer
    // becomes null by itself when the model is deleted, which is what the loop below watches for.
    QVERIFY(model);
    int turns = 0;
    while (model && turns < 1000) {
        QCoreApplication::sendPostedEvents();
        // Deferred deletes are asked for by name because a plain sendPostedEvents, called outside
        // a running event loop, can leave them in the queue. The limit of 1000 turns ends the loop
        // should the model never go away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++turns;
    }
    QVERIFY(!model);
    // A slice a turn. (How long a slice of a sorted list takes, where a cell that lost its place in
    // a sort would make each look-up search the list, is bench_dtomodel's.)
    QCOMPARE(turns, records / YVQDtoModel::DeleteSliceRows);

    QPointer<YVQDtoModel> shortList = new YVQDtoModel(nullptr, &prototype);
    QVariant few = json(R"([{"shipNo": "1"}, {"shipNo": "2"}])");
    QVERIFY(shortList->fillDataToList(&few));
    shortList->deleteInSlices();
    // No event has been processed since the call, so a null pointer here means that the short list
    // was deleted before deleteInSlices returned.
    QVERIFY(!shortList);
}

// A long list made on a worker in the order the view will sort it by: the same rows in the same
// order as the list sorted once made, equal values keeping the order they came in.
void TestDtoModel::longListMadeInTheOrderItIsShown()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "shipName", "crewCount", "built"});
    QVariantList list;
    for (int i = 0; i < 3000; ++i) {
        // Few distinct values on purpose: a fifth of the names are empty and the others come from
        // 13 texts, crews from 17 numbers, days from 29. Each sort thus has long runs of equal
        // values, where a sort that is not stable would show.
        list.append(
            QVariantMap{{"shipNo", QString::number(i)},
                        {"shipName", i % 5 == 0 ? QString() : QStringLiteral("Ship %1").arg(i * 7 % 13)},
                        {"crewCount", i * 31 % 17},
                        {"built", QDate(2020, 1, 1).addDays(i % 29).toString(Qt::ISODate)}});
    }
    for (int by : {1, 2, 3}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            YVQDtoModel made(nullptr, &prototype);
            // The order must be set before the fill, since it is the worker that puts the rows in
            // order while making them.
            made.setFillOrder(by, order);
            bool filled = false;
            made.fillDataToListThen(list, [&filled](bool ok) { filled = ok; });
            QTRY_VERIFY_WITH_TIMEOUT(filled, YVTestWaitMs);
            YVQDtoModel sorted(nullptr, &prototype);
            QVariant data = list;
            QVERIFY(sorted.fillDataToList(&data));
            sorted.sort(by, order);
            // Comparing the keys, and not the sorted column, is the stricter check: two lists with
            // equal crews could hold their records in different order, and only the keys would
            // tell.
            QCOMPARE(column(made, 0), column(sorted, 0));
        }
    }
}

// A list made in the order it is shown is not sorted again, but a row changed since, or a value
// told apart only by its text, is put in its place.
void TestDtoModel::listInOrderIsSortedAgainOnceChanged()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "crewCount", "updated"});
    QVariantList list;
    for (int i = 0; i < 50; ++i)
        list << QVariantMap{{"shipNo", QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'))},
                            {"crewCount", (i * 37) % 50},
                            {"updated", QStringLiteral("2026-12-%1T%2:00:00")
                                            .arg(1 + (i * 7) % 28, 2, 10, QLatin1Char('0'))
                                            .arg((i * 13) % 24, 2, 10, QLatin1Char('0'))}};
    YVQDtoModel model(nullptr, &prototype);
    model.setFillOrder(1, Qt::DescendingOrder);
    bool filled = false;
    model.fillDataToListThen(list, [&filled](bool ok) { filled = ok; });
    QTRY_VERIFY(filled);
    const auto crews = [&model] {
        QList<int> values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.item(row, 1)->data(YVQDtoModel::ValueRole).toInt();
        return values;
    };
    QList<int> expected;
    for (int crew = 49; crew >= 0; --crew)
        expected << crew;
    QCOMPARE(crews(), expected);
    QSignalSpy moved(&model, &QAbstractItemModel::layoutChanged);
    model.sort(1, Qt::DescendingOrder);
    // The rows stand in this order since the fill, so the sort has nothing to do. A layout change
    // would make attached views redo their work for no gain.
    QCOMPARE(moved.count(), 0);
    // The first row's crew (S27's 49) changed to the smallest: sorted again, it goes last.
    QCOMPARE(model.item(0, 0)->text(), QStringLiteral("S27"));
    // The update changes the record in the row where it stands and does not sort. It must,
    // however, make the model forget that its rows are in order, or the next sort by the same
    // column would be skipped and S27 would stay first with a crew of -1.
    model.updateRecord(QStringLiteral("S27"), QVariantMap{{"shipNo", "S27"}, {"crewCount", -1}});
    moved.clear();
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(moved.count(), 1);
    expected.removeFirst();
    expected << -1;
    QCOMPARE(crews(), expected);
    QCOMPARE(model.item(model.rowCount() - 1, 0)->text(), QStringLiteral("S27"));

    // Values the worker orders by their texts (times): the model's own sort has the last word.
    YVQDtoModel times(nullptr, &prototype);
    times.setFillOrder(2, Qt::DescendingOrder);
    // The flag is shared with the first fill and still true from it. Without the reset the wait
    // below would end at once, and the rows would be compared before the worker had delivered
    // them.
    filled = false;
    times.fillDataToListThen(list, [&filled](bool ok) { filled = ok; });
    QTRY_VERIFY(filled);
    YVQDtoModel sorted(nullptr, &prototype);
    QVariant data = list;
    QVERIFY(sorted.fillDataToList(&data));
    sorted.sort(2, Qt::DescendingOrder);
    times.sort(2, Qt::DescendingOrder);
    QCOMPARE(column(times, 0), column(sorted, 0));
}

void TestDtoModel::longListSortedAsideAsTheBaseClassSorts_data()
{
    // The numbers are column positions in sortableModel: names with many equal values, crews as
    // numbers, times with some missing, and flags with just two values.
    QTest::addColumn<int>("by");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::newRow("names rising") << 1 << Qt::AscendingOrder;
    QTest::newRow("names falling") << 1 << Qt::DescendingOrder;
    QTest::newRow("crews rising") << 2 << Qt::AscendingOrder;
    QTest::newRow("times falling") << 3 << Qt::DescendingOrder;
    QTest::newRow("flags rising") << 4 << Qt::AscendingOrder;
}

// A long list sorted aside: its rows stay until ordered, the event loop turns between the slices
// of values read, and the rows come in the base class's order (equal values keeping theirs), as
// they do sorted at once.
void TestDtoModel::longListSortedAsideAsTheBaseClassSorts()
{
    QFETCH(int, by);
    QFETCH(Qt::SortOrder, order);
    const QVariantList ships = sortableShips();
    const auto model = sortableModel(ships);
    const QStringList before = column(*model, 0);
    const QStringList expected = baseOrder(*model, by, order);
    // Guards the test itself: if the rows already stood in the expected order, a sort that did
    // nothing would pass.
    QVERIFY(expected != before);

    QSignalSpy moved(model.get(), &QAbstractItemModel::layoutChanged);
    int turns = 0;
    QTimer turning;
    connect(&turning, &QTimer::timeout, [&turns] { ++turns; });
    // A timer of interval 0 fires once for each round of the event loop, so the count shows
    // whether the sort gives way between slices or holds the thread until it is done.
    turning.start(0);
    model->sortAside(by, order);
    // Right after the call no row has moved. The views keep a complete list in the old order until
    // the new one is ready, and then get a single layout change.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(column(*model, 0), before);
    QVERIFY(moved.wait(YVTestWaitMs));
    turning.stop();
    QCOMPARE(column(*model, 0), expected);
    // Three slices read: the event loop came round at least between them.
    QVERIFY2(turns >= 2, qPrintable(QString::number(turns)));
    // Sorted already: the same sort again moves nothing.
    model->sortAside(by, order);
    QCOMPARE(moved.count(), 1);

    const auto atOnce = sortableModel(ships);
    atOnce->sort(by, order);
    QCOMPARE(column(*atOnce, 0), expected);
}

// A sort asked for while another is under way wins, whichever way it is made, also when it asks
// for the order the rows stand in already.
void TestDtoModel::latestSortWins()
{
    const auto model = sortableModel(sortableShips());
    QSignalSpy moved(model.get(), &QAbstractItemModel::layoutChanged);

    QStringList expected = baseOrder(*model, 1, Qt::DescendingOrder);
    model->sortAside(2, Qt::AscendingOrder);
    // The second request comes before the event loop has run, so the sort by crew must be dropped
    // and the first layout change to arrive has to be the one by names.
    model->sortAside(1, Qt::DescendingOrder);
    QVERIFY(moved.wait(YVTestWaitMs));
    QCOMPARE(column(*model, 0), expected);

    // Back to the order the rows stand in: nothing moves, and the crews' sort never comes.
    model->sortAside(2, Qt::AscendingOrder);
    // One round of events lets the sort by crew get under way, so that what follows withdraws a
    // sort in progress and not merely one that was asked for.
    QCoreApplication::processEvents();
    model->sortAside(1, Qt::DescendingOrder);
    QCOMPARE(column(*model, 0), expected);
    // A sort made at once overtakes one aside as well.
    model->sortAside(3, Qt::AscendingOrder);
    model->sort(4, Qt::DescendingOrder);
    // Two moves so far: the names sorted aside and the flags sorted at once. The sorts by crew and
    // by time were overtaken and must not be counted.
    QCOMPARE(moved.count(), 2);

    // Each sort after these is the only one to move the rows.
    expected = baseOrder(*model, 2, Qt::DescendingOrder);
    model->sortAside(2, Qt::DescendingOrder);
    QVERIFY(moved.wait(YVTestWaitMs));
    // The count goes from 2 to 3. Had one of the overtaken sorts still been delivered during the
    // wait, the count or the order of the rows would be off.
    QCOMPARE(moved.count(), 3);
    QCOMPARE(column(*model, 0), expected);
}

// Rows changed while their values are read are read again; a model filled again meanwhile is not
// sorted by the values of the rows it held.
void TestDtoModel::sortAsideReadsChangedRowsAgainAndDropsReplacedOnes()
{
    const QVariantList ships = sortableShips();
    const auto model = sortableModel(ships);
    model->sortAside(2, Qt::AscendingOrder);
    const QString last = model->item(model->rowCount() - 1, 0)->text();
    // Crews run from 0 to 96, so -1 is the smallest and must take the last row to the top. The
    // sort has already been started, so a value read before the update would leave the record in
    // its old place. The expected order is taken after the update for the same reason.
    model->updateRecord(last, QVariantMap{{"shipNo", last}, {"shipName", "Bay"}, {"crewCount", -1}});
    const QStringList expected = baseOrder(*model, 2, Qt::AscendingOrder);
    QCOMPARE(expected.first(), last);
    QTRY_COMPARE_WITH_TIMEOUT(column(*model, 0), expected, YVTestWaitMs);

    // Filled again with the records the other way round while a sort by names is under way.
    QSignalSpy moved(model.get(), &QAbstractItemModel::layoutChanged);
    model->sortAside(1, Qt::DescendingOrder);
    QVariantList reversed = ships;
    // The same records in reverse give rows whose positions mean other records than before. An
    // order worked out for the old rows and applied to these would mix them up without any error.
    std::reverse(reversed.begin(), reversed.end());
    QVariant data = reversed;
    QVERIFY(model->fillDataToList(&data));
    const QStringList filled = column(*model, 0);
    // The next sort moves the rows as filled; the one of the rows before never comes.
    const QStringList byCrew = baseOrder(*model, 2, Qt::DescendingOrder);
    model->sortAside(2, Qt::DescendingOrder);
    QVERIFY(moved.wait(YVTestWaitMs));
    // A single move means that the abandoned sort by names was not applied to the new rows. The
    // count starts at 0 although the model was sorted before, because the spy was made after that.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(column(*model, 0), byCrew);
    QVERIFY(byCrew != filled);
}

void TestDtoModel::everyListIsMadeOnAWorker_data()
{
    // The cases cover the shapes an answer can take: several records, a null that counts as a
    // record but makes no row, a single map, and an empty list.
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<unsigned long>("records");
    QTest::newRow("two records") << json(R"([{"shipNo": "1"}, {"shipNo": "2"}])") << QStringList{"1", "2"}
                                 << 2ul;
    QTest::newRow("a null among them") << json(R"([{"shipNo": "1"}, null])") << QStringList{"1"} << 2ul;
    QTest::newRow("a single map") << json(R"({"shipNo": "3"})") << QStringList{"3"} << 1ul;
    QTest::newRow("an empty list") << json("[]") << QStringList{} << 0ul;
}

// A short list too is made on a worker: while every worker is busy, the model gets no row and done
// is not called, however often the event loop comes round; once they are free it is filled. The
// model keeps no copy of the answer.
void TestDtoModel::everyListIsMadeOnAWorker()
{
    QFETCH(QVariant, data);
    QFETCH(QStringList, rows);
    QFETCH(unsigned long, records);
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "shipName"});
    YVQDtoModel model(nullptr, &prototype);
    int called = 0;
    bool filled = false;
    {
        // The workers are held for as long as this object lives, so the inner block sets the time
        // in which the fill must not finish. At its closing brace they are free again, and the
        // wait that follows can succeed.
        BusyWorkers busy;
        model.fillDataToListThen(data, [&](bool ok) {
            ++called;
            filled = ok;
        });
        BusyWorkers::turns(50);
        QCOMPARE(called, 0);
        QCOMPARE(model.rowCount(), 0);
    }
    QTRY_COMPARE(called, 1);
    QVERIFY(filled);
    QCOMPARE(column(model, 0), rows);
    QCOMPARE(model.recordCount(), records);
    // Here the worker's way of filling differs from fillDataToList, after which getData returns
    // the whole answer. Code that needs the raw answer has to keep it itself.
    QVERIFY(!model.getData()->isValid());
    QCOMPARE(headers(model), QStringList({"shipNo", "shipName"}));

    // Filled again before the first rows came: only the second fill's rows are put in.
    YVQDtoModel twice(nullptr, &prototype);
    int firstCalled = 0;
    {
        BusyWorkers busy;
        // The callback of a replaced fill is not called at all, not even with false. A caller must
        // not wait for it in order to free something or to end a busy sign.
        twice.fillDataToListThen(json(R"([{"shipNo": "old"}])"), [&firstCalled](bool) { ++firstCalled; });
        twice.fillDataToListThen(data, [](bool) {});
    }
    QTRY_COMPARE(column(twice, 0), rows);
    // The rows of the second fill may arrive before the work of the first has ended. Some further
    // turns give a late result the chance to show up, so that the checks below mean something.
    BusyWorkers::turns(20);
    QCOMPARE(firstCalled, 0);
    QCOMPARE(column(twice, 0), rows);
}

void TestDtoModel::modelOwnsItsPrototype()
{
    QObject parent;
    auto *prototype = new ShipRecord;
    prototype->shipNo = "not copied";
    prototype->setKeyProperty("shipNo");
    prototype->setShowProperties({"shipName"});
    auto *model = new YVQDtoModel(&parent, prototype);
    delete prototype;
    // Given a prototype, the model does not take the parent passed with it, so nothing deletes it
    // for the caller, and the test does so itself below. Made without a prototype, as at the end,
    // it does take the parent.
    QVERIFY(model->parent() == nullptr);
    auto *copy = qobject_cast<ShipRecord *>(model->getDtoObject());
    QVERIFY(copy);
    // The copy takes the settings, such as key and shown properties, but not the values: the ship
    // number set above is absent. That the settings can be read at all after the original is
    // deleted shows that they are the model's own.
    QCOMPARE(copy->shipNo, QString());
    QCOMPARE(copy->getKeyProperty(), QString("shipNo"));
    QCOMPARE(copy->getShowProperties(), QStringList{"shipName"});
    QVariant data = json(R"([{"shipName": "A"}])");
    QVERIFY(model->fillDataToList(&data));
    delete model;

    YVQDtoModel withParent(&parent);
    QCOMPARE(withParent.parent(), &parent);
    withParent.setParent(nullptr);
}

void TestDtoModel::oneResetPerFill()
{
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo"});
    YVQDtoModel model(nullptr, &prototype);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QVariant data = json(R"([{"shipNo": "1"}, {"shipNo": "2"}])");
    QVERIFY(model.fillDataToList(&data));
    // One reset for the whole fill, and no insertions row by row, keeps the cost of a long list
    // down for attached views. It also means that selections and persistent indexes do not outlive
    // a fill.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
}

void TestDtoModel::filteredFill_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<unsigned long>("records");
    const QVariant ships = json(R"([{"shipNo": "1", "shipName": "alpha"}, {"shipNo": "2", "shipName": "Beta"},
                                    {"shipNo": "3"}, null])");
    // The filter ignores case and looks through the shown columns. The record count stays at 4 in
    // these cases, since it counts the answer, with its null, and not the rows that passed.
    QTest::newRow("upper case finds lower") << ships << "ALPHA" << QStringList{"1"} << 4ul;
    QTest::newRow("any column") << ships << "2" << QStringList{"2"} << 4ul;
    QTest::newRow("empty keeps all") << ships << "" << QStringList{"1", "2", "3"} << 4ul;
    QTest::newRow("nothing") << ships << "zeta" << QStringList{} << 4ul;
    // The third record has no name: it must not inherit the name of the one before it.
    QTest::newRow("no carry-over") << ships << "beta" << QStringList{"2"} << 4ul;
    // A single map is shown whatever the filter says, which differs from the fill by one property,
    // where a single map is tested like the rest.
    QTest::newRow("single map ignores filter")
        << json(R"({"shipNo": "7", "shipName": "x"})") << "zeta" << QStringList{"7"} << 1ul;
}

void TestDtoModel::filteredFill()
{
    QFETCH(QVariant, data);
    QFETCH(QString, filter);
    QFETCH(QStringList, rows);
    QFETCH(unsigned long, records);
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo", "shipName"});
    YVQDtoModel model(nullptr, &prototype);
    QVERIFY(model.fillFilteredDataToList(&data, filter));
    QCOMPARE(model.rowCount() ? column(model, 0) : QStringList(), rows);
    QCOMPARE(model.recordCount(), records);
    QCOMPARE(headers(model), (QStringList{"shipNo", "shipName"}));
}

void TestDtoModel::propertyFill_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("contains");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<unsigned long>("records");
    const QVariant ships =
        json(R"([{"shipNo": "1", "shipName": "Ocean A"}, {"shipNo": "2", "shipName": "ocean B"},
                                    {"shipNo": "3"}])");
    // Unlike the free filter, this test looks at one named property and respects case, so Ocean
    // does not match ocean B. The flag tells whether rows with the text or rows without it are
    // kept.
    QTest::newRow("contains, case counts") << ships << "shipName"
                                           << "Ocean" << true << QStringList{"1"} << 3ul;
    QTest::newRow("does not contain") << ships << "shipName"
                                      << "Ocean" << false << QStringList{"2", "3"} << 3ul;
    // Every text contains the empty text, so asking for the records that do not contain it leaves
    // none.
    QTest::newRow("all contain, flag false") << ships << "shipNo"
                                             << "" << false << QStringList{} << 3ul;
    // An unknown property counts as an empty text. That does not contain x, so with the flag false
    // all three records stay.
    QTest::newRow("unknown property is empty") << ships << "nothing"
                                               << "x" << false << QStringList{"1", "2", "3"} << 3ul;
    QTest::newRow("single map fails test") << json(R"({"shipNo": "5", "shipName": "Ocean"})") << "shipName"
                                           << "Ocean" << false << QStringList{} << 1ul;
    QTest::newRow("single map passes") << json(R"({"shipNo": "5", "shipName": "Ocean"})") << "shipName"
                                       << "Ocean" << true << QStringList{"5"} << 1ul;
}

void TestDtoModel::propertyFill()
{
    QFETCH(QVariant, data);
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(bool, contains);
    QFETCH(QStringList, rows);
    QFETCH(unsigned long, records);
    ShipRecord prototype;
    prototype.setShowProperties({"shipNo", "shipName"});
    YVQDtoModel model(nullptr, &prototype);
    QVERIFY(model.fillDataToList(&data, property, text, contains));
    QCOMPARE(model.rowCount() ? column(model, 0) : QStringList(), rows);
    QCOMPARE(model.recordCount(), records);
}

void TestDtoModel::treeFill()
{
    auto model = treeModel();
    // Node 1 is the root by its level of 0; nodes 2 and 3 hang under it, 4 and 6 under node 2, and
    // 5 under node 3. Engine and Hull are apart in the list, so finding them side by side shows
    // that children are gathered by parent number and not by position.
    QVariant data = tree({{1, 0, 0, "Fleet"},
                          {2, 1, 1, "Ship A"},
                          {3, 1, 1, "Ship B"},
                          {4, 2, 2, "Engine"},
                          {5, 3, 2, "Deck"},
                          {6, 2, 2, "Hull"}});
    QVERIFY(model->fillDataToTree(&data));
    QCOMPARE(model->rowCount(), 1);
    QStandardItem *root = model->item(0, 0);
    QCOMPARE(root->text(), QString("Fleet"));
    // With no bound properties a tree node's key is its stdNo as a 64-bit number, where a list row
    // has the value of the key property.
    QCOMPARE(root->data(YVQDtoModel::KeyRole), QVariant(qint64(1)));
    QVERIFY(root->isCheckable());
    QVERIFY(!root->isEditable());
    QCOMPARE(root->rowCount(), 2);
    QCOMPARE(root->child(0)->text(), QString("Ship A"));
    QCOMPARE(root->child(1)->text(), QString("Ship B"));
    QCOMPARE(root->child(0)->rowCount(), 2);
    QCOMPARE(root->child(0)->child(0)->text(), QString("Engine"));
    QCOMPARE(root->child(0)->child(1)->text(), QString("Hull"));
    QCOMPARE(root->child(1)->child(0)->data(YVQDtoModel::KeyRole), QVariant(qint64(5)));

    auto plain = treeModel(false);
    QVERIFY(plain->fillDataToTree(&data));
    QVERIFY(!plain->item(0, 0)->isCheckable());
    QVERIFY(!plain->item(0, 0)->child(0)->isCheckable());

    QVariant empty = QVariantList();
    // An empty list has no root to build from, so the tree fill reports false where a list fill
    // would succeed. A single map is refused as well.
    QVERIFY(!plain->fillDataToTree(&empty));
    QVariant map = QVariantMap{{"stdNo", 1}};
    QVERIFY(!plain->fillDataToTree(&map));
}

void TestDtoModel::treeRefusesTwoRootsAndSkipsOrphans()
{
    auto model = treeModel();
    // Two nodes of level 0 leave no single root to choose, so the fill fails and puts in no rows,
    // not even the first root's.
    QVariant twoRoots = tree({{1, 0, 0, "A"}, {2, 0, 0, "B"}, {3, 1, 1, "C"}});
    QVERIFY(!model->fillDataToTree(&twoRoots));
    QCOMPARE(model->rowCount(), 0);

    QVariant noRoot = tree({{2, 1, 1, "B"}});
    QVERIFY(!model->fillDataToTree(&noRoot));

    QVariantList withGaps = tree({{1, 0, 0, "Root"}, {2, 1, 1, "Child"}, {3, 99, 1, "Orphan"}}).toList();
    // The null sits between root and child to show that it is stepped over and does not end the
    // search for children. The orphan, whose parent 99 does not exist, is left out without failing
    // the fill.
    withGaps.insert(1, QVariant::fromValue(nullptr));
    QVariant data = withGaps;
    QVERIFY(model->fillDataToTree(&data));
    QCOMPARE(model->item(0, 0)->rowCount(), 1);
    QCOMPARE(model->item(0, 0)->child(0)->text(), QString("Child"));
}

void TestDtoModel::treeStopsAtCycles()
{
    auto model = treeModel();
    // The root names itself as parent: shown once under itself, not descended into.
    QVariant selfRoot = tree({{1, 1, 0, "Root"}, {2, 1, 1, "Child"}});
    QVERIFY(model->fillDataToTree(&selfRoot));
    QStandardItem *root = model->item(0, 0);
    QCOMPARE(root->rowCount(), 2);
    QCOMPARE(root->child(0)->text(), QString("Root"));
    QCOMPARE(root->child(0)->rowCount(), 0);
    QCOMPARE(root->child(1)->text(), QString("Child"));

    // Two nodes naming each other below the root end too.
    auto cyclic = treeModel();
    // A leads to B, and B to a second node with A's number, which would lead to B again without
    // end. The check is loose, as the point is that the fill returns; how often the names repeat
    // is not fixed here.
    QVariant loop = tree({{1, 0, 0, "Root"}, {2, 1, 1, "A"}, {3, 2, 2, "B"}, {2, 3, 3, "A again"}});
    QVERIFY(cyclic->fillDataToTree(&loop));
    QVERIFY(cyclic->item(0, 0)->rowCount() >= 1);
}

void TestDtoModel::treeKeyRoleWithBoundValues()
{
    ShipRecord prototype;
    prototype.setBindProperties({"shipNo", "shipName"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data =
        json(R"([{"stdNo": 1, "stdLevel": 0, "stdName": "Fleet", "shipNo": "F", "shipName": "All"},
                              {"stdNo": 2, "stdParent": 1, "stdLevel": 1, "stdName": "A", "shipNo": "S1"}])");
    QVERIFY(model.fillDataToTree(&data));
    QCOMPARE(model.item(0, 0)->data(YVQDtoModel::KeyRole).toMap(),
             (QVariantMap{{"shipNo", "F"}, {"shipName", "All"}}));
    // Each node's values come from its own element only.
    QCOMPARE(model.item(0, 0)->child(0)->data(YVQDtoModel::KeyRole).toMap(),
             (QVariantMap{{"shipNo", "S1"}, {"shipName", ""}}));
}

// A reply whose nodes form one long chain must neither exhaust the stack nor leave half a tree.
void TestDtoModel::treeDepthIsBounded()
{
    auto chain = [](int length) {
        QVariantList list{QVariantMap{{"stdNo", 1}, {"stdLevel", 0}, {"stdName", "Root"}}};
        for (int i = 2; i <= length; ++i)
            list.append(
                QVariantMap{{"stdNo", i}, {"stdParent", i - 1}, {"stdLevel", i - 1}, {"stdName", "N"}});
        return QVariant(list);
    };
    auto model = treeModel();
    QVariant deep = chain(30000);
    // Announces the expected warning. Qt Test also fails the test if the message does not come, so
    // this line checks that the limit is reported and not just applied.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("deeper than 1000 levels"));
    QVERIFY(!model->fillDataToTree(&deep));
    QCOMPARE(model->rowCount(), 0);

    // As deep as allowed: built whole.
    QVariant allowed = chain(1000);
    QVERIFY(model->fillDataToTree(&allowed));
    QStandardItem *item = model->item(0, 0);
    int depth = 0;
    while (item->rowCount() == 1) {
        item = item->child(0);
        ++depth;
    }
    // A chain of 1000 nodes has 999 steps below the root. One node more falls outside this test,
    // while the 30000 above are far beyond the limit.
    QCOMPARE(depth, 999);
    QCOMPARE(item->rowCount(), 0);
}

// List cells make their text only when asked; what they answer must not differ from stored data.
void TestDtoModel::listCellsAnswerEveryRole()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "crewCount", "built"});
    prototype.setCheckableProperty("shipNo");
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "S1", "crewCount": 21, "built": "2019-06-30"}])");
    QVERIFY(model.fillDataToList(&data));
    const QModelIndex count = model.index(0, 1);
    // A standard item treats the edit and display roles as one, so a cell that makes its text on
    // demand must answer both alike.
    QCOMPARE(model.data(count, Qt::EditRole), QVariant("21"));
    const QMap<int, QVariant> roles = model.itemData(count);
    QCOMPARE(roles.value(Qt::DisplayRole), QVariant("21"));
    QCOMPARE(roles.value(YVQDtoModel::ValueRole), QVariant(21));
    QCOMPARE(roles.value(YVQDtoModel::KeyRole), QVariant("S1"));
    QVERIFY(!roles.contains(Qt::CheckStateRole));
    QCOMPARE(model.itemData(model.index(0, 0)).value(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The flags are compared exactly: a cell in another column than the checkable one must be
    // neither checkable nor editable, while keeping the other flags a standard item starts with.
    QCOMPARE(model.flags(count),
             Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);

    // Setting a role replaces what the cell made, and tells the views.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(count, "twenty-one"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.item(0, 1)->text(), QString("twenty-one"));
    // The text was replaced, but the value behind it is still 21. Sorting goes by the value, so a
    // changed text alone does not change the cell's place.
    QCOMPARE(model.item(0, 1)->data(YVQDtoModel::ValueRole), QVariant(21));
    QVERIFY(model.setData(count, "twenty-one"));
    QCOMPARE(changed.count(), 1); // the same value again is no change
    model.item(0, 1)->setEditable(true);
    QVERIFY(model.flags(count) & Qt::ItemIsEditable);

    // A copy and a stream carry the cell's roles.
    std::unique_ptr<QStandardItem> copy(model.item(0, 2)->clone());
    QCOMPARE(copy->text(), QString("2019-06-30"));
    QCOMPARE(copy->data(YVQDtoModel::ValueRole), QVariant(QDate(2019, 6, 30)));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        model.item(0, 0)->write(out);
    }
    // Reading into an ordinary item shows that text, key, check state and flags were really
    // written to the stream, since this class cannot make any of them on demand from a record.
    QStandardItem plain;
    QDataStream in(bytes);
    plain.read(in);
    QCOMPARE(plain.text(), QString("S1"));
    QCOMPARE(plain.data(YVQDtoModel::KeyRole), QVariant("S1"));
    QCOMPARE(plain.checkState(), Qt::Unchecked);
    QVERIFY(plain.isCheckable());
    QVERIFY(!plain.isEditable());
}

void TestDtoModel::checkPropagation()
{
    // The tree is Root with the children A and B, and A1 under A. The two methods do not act by
    // themselves when a box changes: the state is set first, then the call passes it on.
    auto model = treeModel();
    QVariant data = tree({{1, 0, 0, "Root"}, {2, 1, 1, "A"}, {3, 2, 2, "A1"}, {4, 1, 1, "B"}});
    QVERIFY(model->fillDataToTree(&data));
    QStandardItem *root = model->item(0, 0);
    QStandardItem *a = root->child(0);
    QStandardItem *a1 = a->child(0);
    QStandardItem *b = root->child(1);

    root->setCheckState(Qt::Checked);
    model->changeCheckStateByParent(root);
    for (QStandardItem *item : {a, a1, b})
        QCOMPARE(item->checkState(), Qt::Checked);

    a1->setCheckState(Qt::Unchecked);
    model->changeCheckStateByChild(a1);
    // Unchecking passes upward nowhere: A and Root stay checked although A1 no longer is.
    // Checking, tried further down, does go up to both, but not sideways to B.
    QCOMPARE(a->checkState(), Qt::Checked);
    QCOMPARE(root->checkState(), Qt::Checked);

    root->setCheckState(Qt::Unchecked);
    model->changeCheckStateByParent(root);
    for (QStandardItem *item : {a, a1, b})
        QCOMPARE(item->checkState(), Qt::Unchecked);

    a1->setCheckState(Qt::Checked);
    model->changeCheckStateByChild(a1);
    QCOMPARE(a->checkState(), Qt::Checked);
    QCOMPARE(root->checkState(), Qt::Checked);
    QCOMPARE(b->checkState(), Qt::Unchecked);

    // A half-checked parent is no order to its children. A1 is unchecked first, so a state passed
    // down from A would be seen.
    a->setCheckState(Qt::PartiallyChecked);
    a1->setCheckState(Qt::Unchecked);
    model->changeCheckStateByParent(a);
    QCOMPARE(a1->checkState(), Qt::Unchecked);

    model->changeCheckStateByParent(nullptr);
    model->changeCheckStateByChild(nullptr);
}

void TestDtoModel::selectionByKeysInList()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipName", "shipNo"});
    prototype.setCheckableProperty("shipNo");
    prototype.setBindProperties({});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "S1", "shipName": "A"}, {"shipNo": "S2", "shipName": "B"},
                              {"shipNo": "s3", "shipName": "C"}])");
    QVERIFY(model.fillDataToList(&data));
    // S1 is checked, while S3 finds nothing because the record's key is s3: keys respect case. A
    // key that is not found does not make the call fail.
    QVERIFY(model.selectItemsByKeyList({"S1", "S3"}));
    QCOMPARE(model.item(0, 1)->checkState(), Qt::Checked);
    QCOMPARE(model.item(1, 1)->checkState(), Qt::Unchecked);
    QCOMPARE(model.item(2, 1)->checkState(), Qt::Unchecked);
    QCOMPARE(model.getSelectedKeyList(), QStringList{"S1"});
    QVERIFY(model.selectItemsByKeyList({"S2"}));
    // A new selection replaces the old one, so S1 is unchecked without having to be named.
    QCOMPARE(model.getSelectedKeyList(), QStringList{"S2"});

    ShipRecord unchecked;
    unchecked.setShowProperties({"shipNo"});
    YVQDtoModel noChecks(nullptr, &unchecked);
    QVERIFY(noChecks.fillDataToList(&data));
    // With no checkable property there is no column to hold the marks, so the call reports false
    // and no key counts as selected.
    QVERIFY(!noChecks.selectItemsByKeyList({"S1"}));
    QVERIFY(noChecks.getSelectedKeyList().isEmpty());
}

void TestDtoModel::selectionByKeysInTree()
{
    auto model = treeModel();
    QVariant data = tree({{1, 0, 0, "Root"}, {2, 1, 1, "A"}, {3, 2, 2, "A1"}, {4, 1, 1, "B"}});
    QVERIFY(model->fillDataToTree(&data));
    // The keys are given as text and matched with the numbers the nodes hold. Node 3 is marked
    // without its parent, node 2, so this selection does not pass marks up the tree as
    // changeCheckStateByChild does.
    QVERIFY(model->selectItemsByKeyList({"3", "4"}));
    QCOMPARE(model->getSelectedKeyList(), (QStringList{"3", "4"}));
    QStandardItem *root = model->item(0, 0);
    root->setCheckState(Qt::Checked);
    // The order follows the tree from the top, each branch to its end: Root, then A1 below A, then
    // B. It is not the order in which the boxes were checked.
    QCOMPARE(model->getSelectedKeyList(), (QStringList{"1", "3", "4"}));
    // Bound values come only from top-level rows: here the root, which has no map.
    QCOMPARE(model->getSelectedList().size(), 1);
}

void TestDtoModel::selectionWithMapKeys()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo", "shipName"});
    prototype.setCheckableProperty("shipNo");
    prototype.setBindProperties({"shipNo", "crewCount"});
    YVQDtoModel model(nullptr, &prototype);
    QVariant data = json(R"([{"shipNo": "S1", "crewCount": 5}, {"shipNo": "S2", "crewCount": 6}])");
    QVERIFY(model.fillDataToList(&data));
    model.item(0, 0)->setCheckState(Qt::Checked);
    // With bound properties the key is a map, which has no plain text form and reads as empty. So
    // S1 matches no row, and the box set just before is cleared; the empty key in the next call
    // matches both rows.
    QVERIFY(model.selectItemsByKeyList({"S1"}));
    QCOMPARE(model.item(0, 0)->checkState(), Qt::Unchecked);
    QVERIFY(model.selectItemsByKeyList({""}));
    QCOMPARE(model.item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(model.item(1, 0)->checkState(), Qt::Checked);

    model.item(1, 0)->setCheckState(Qt::Unchecked);
    const QList<QMap<QString, QVariant>> selected = model.getSelectedList();
    // Here the bound maps are what counts: getSelectedList gives one map for the row still
    // checked, and the caller finds the ship number in it although the key list could not name it.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().value("shipNo"), QVariant("S1"));
    QCOMPARE(selected.first().value("crewCount"), QVariant("5"));
}

void TestDtoModel::selectionWalksRowsThatExist()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    prototype.setShowProperties({"shipNo"});
    prototype.setCheckableProperty("shipNo");
    YVQDtoModel model(nullptr, &prototype);
    // Three records, one skipped: the record count (3) exceeds the rows (2).
    QVariant data = json(R"([{"shipNo": "S1"}, null, {"shipNo": "S3"}])");
    QVERIFY(model.fillDataToList(&data));
    // The count is raised to 10 with just two rows there. Selection must go by the rows, as a walk
    // up to the count would ask for items that do not exist.
    model.setRecordCount(10);
    QVERIFY(model.selectItemsByKeyList({"S3"}));
    QCOMPARE(model.getSelectedKeyList(), QStringList{"S3"});
}

// The application object made here carries the event loop that brings in worker fills and sorts
// aside. The moc include after it has to stay, because the class with Q_OBJECT is defined in this
// source and not in a header.
QTEST_MAIN(TestDtoModel)
#include "tst_dtomodel.moc"

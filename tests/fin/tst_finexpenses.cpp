// The expense and settlement windows of the finance plug-in against the stand-in: an expense
// entered on a budget item of the ship, edited and deleted in "Fin. Expense" and its list bounded by
// dates; in "Fin. Fin Settle" a ship's first settlement entered once, a settlement run up to a date
// with its lines, a line's amounts edited; the rights of a user holding only some actions.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestStoreRows.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQPaneRequest.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {
// Searches the whole tree under root by object name and gives nullptr when nothing of type T bears
// it. Most callers use the result unchecked, so renaming a control in the plug-in means renaming
// it here too.
template<class T> T *named(QObject *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

// The budget item numbers the picker's tree holds once loaded.
QStringList treeItems(QWidget *tree)
{
    auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    // The tree fills only once its answer is in, so this waits for the first top-level row. A null
    // tree, a missing view or a timeout gives an empty list, which fails the caller's comparison
    // instead of crashing.
    if (!view ||
        !QTest::qWaitFor([&] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs))
        return {};
    QStringList items;
    // The wildcard matches any text, -1 lifts the limit on hits and MatchRecursive goes down into
    // the children, so one call flattens the tree. The start must be row 0: without MatchWrap,
    // rows before the start are left out.
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("*"), -1,
                             Qt::MatchRecursive | Qt::MatchWildcard);
    for (const QModelIndex &index : found)
        items.append(index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString());
    // Sorted as text, so callers compare the set of numbers and not the order in which the tree
    // shows them.
    items.sort();
    return items;
}

// Makes the node with this number current, as a click would, but does not confirm the picker; that
// is left to the caller. It does not wait and uses the view's model at once, so call treeItems
// first, which returns rows only when the tree is loaded. False means no node has the number.
bool pickNode(QWidget *tree, const QString &stdNo)
{
    auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    if (!view)
        return false;
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("*"), -1,
                             Qt::MatchRecursive | Qt::MatchWildcard);
    for (const QModelIndex &index : found) {
        // Compared by the number in the node's key and not by the displayed text, so a change of
        // wording in the tree does not matter.
        if (index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString() == stdNo) {
            view->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}
} // namespace

// The windows the suite opens.
const QStringList kWindows = {QStringLiteral("Fin. Expense"), QStringLiteral("Fin. Fin Settle")};

class TstFinExpenses : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstFinExpenses()
        : YVTestWindowSuite(yvTestPath(YV_FIN_PLUGIN), QStringLiteral("Yorvan.TivApp.Fin"), {}, {})
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void expenseAddedEditedDeleted();
    void dollarsShownWithTheirValueInYuan();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row it adds. The suffix must stay in step when a test is renamed.
    void expenseAmountTyped_data();
    void expenseAmountTyped();
    void dateRange_data();
    void dateRange();
    void rightsHideAndRefuse();
    // The settlement run adds one the counts above do not hold.
    void settlementInitialisedOnce();
    void settlementRunAndLineEdited();
    void lineKeepsUnknownCurrency();
    void shipColumnKeepsToThePicker_data();
    void shipColumnKeepsToThePicker();

private:
    YVQRecordDialog *openDialog(YVQAppMainWin *win, YVQRecordListPane *list, const char *action);
    bool closeAll();
};

// Runs once before the tests. If the window does not start, the QVERIFY fails here and Qt Test
// skips the test functions instead of letting each fail on its own.
void TstFinExpenses::initTestCase()
{
    m_env.addModuleDir(yvTestPath(YV_FIN_TEST_MODULES));
    QVERIFY(startWindow());
}

void TstFinExpenses::cleanupTestCase()
{
    stopWindow(kWindows);
}

// Qt Test calls this before each test and also before each data row, so no row starts with the
// dialog state of the row before it.
void TstFinExpenses::init()
{
    resetDialogs();
}

// Returns its result instead of checking it, because QVERIFY only leaves the function it stands
// in; callers wrap the call so that a false result fails the test itself.
bool TstFinExpenses::closeAll()
{
    return m_env.closeWithChildren(kWindows);
}

// Opens the dialog behind an action and returns it only when its fields can be filled. The inner
// call is qualified because this member hides the free function of the same name. Gives nullptr
// when another kind of dialog opens or the wait runs out, so callers check it before use.
YVQRecordDialog *TstFinExpenses::openDialog(YVQAppMainWin *win, YVQRecordListPane *list, const char *action)
{
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(YVTestPanes::openDialog(win, list, action, "YVQRecordDialog"));
    // Ready once its lookups and record are in; a new record without lookups is editable at once.
    const auto editable = [&] {
        // StateNew counts as ready only in AddMode: a dialog on an existing record that is still
        // in StateNew has no record yet, and values filled in then could be overwritten when it
        // arrives.
        return state(dialog) == YVQRecordDialog::StateReady ||
               (state(dialog) == YVQRecordDialog::StateNew && dialog->mode() == YVQRecordDialog::AddMode);
    };
    // The null test must come first, as the lambda reads dialog->mode().
    if (!dialog || !QTest::qWaitFor(editable, YVTestWaitMs))
        return nullptr;
    return dialog;
}

// Takes one expense through its whole life and ends with the two rows S002 had at the start.
// dollarsShownWithTheirValueInYuan counts on that, expecting those two and its own one.
void TstFinExpenses::expenseAddedEditedDeleted()
{
    YVQAppMainWin *win = m_env.openGranted("FIN_Expense", "Fin. Expense", QStringLiteral("S002"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finExpenseList");
    auto *detail = find<YVQRecordDetailPane>(win, "finExpenseDetail");
    QVERIFY(list && detail);
    named<QDateEdit>(list, "startDate")->setDate(QDate(2026, 1, 1));
    named<QDateEdit>(list, "endDate")->setDate(QDate(2026, 12, 31));
    // Each date change can send a new request. The count is trusted only once none is pending,
    // since the rows of the earlier period could also happen to number two.
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(QStringLiteral("YVFinExpenseList_GetFinExpenseList")),
                             YVTestWaitMs);
    QVERIFY(waitForRows(list, 2));

    // Added on a budget item of the ship: the picker shows the ship's items and the groups above.
    YVQRecordDialog *add = openDialog(win, list, "YVQSYSACTION_ADD");
    QVERIFY(add);
    QCOMPARE(value(add, QStringLiteral("unitNo")), QStringLiteral("100801"));
    QCOMPARE(value(add, QStringLiteral("disburseCost")), QStringLiteral("0"));
    QCOMPARE(named<QLineEdit>(add, "disburseCostCount")->text(), QStringLiteral("0"));
    QCOMPARE(value(add, QStringLiteral("disburseDate")),
             YVQClock::today().toString(QStringLiteral("yyyy-MM-dd")));
    fill(add, QStringLiteral("disburseCost"), QStringLiteral("123456.7"));
    // 123456.7 / 10000 = 12.34567. The dialog shows the count in full, while the detail pane
    // rounds the same amount to four decimals, 12.3457.
    QCOMPARE(named<QLineEdit>(add, "disburseCostCount")->text(), QStringLiteral("12.34567"));
    // Saved without a budget item on purpose. The refusal leaves the dialog open with the amount
    // kept, and the second save below stores it.
    save(add);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input budget project."));
    add->openPicker(QStringLiteral("stdName"));
    auto *picker = qobject_cast<YVQPickerWin *>(add->pickWindow(QStringLiteral("stdName")));
    QVERIFY(picker);
    QWidget *tree = picker->pane(QStringLiteral("tree"));
    // Besides checking the items, this call waits for the tree to load, which pickNode needs.
    QCOMPARE(treeItems(tree), QStringList({"7000", "7100", "7111", "7200", "7211", "7221"}));
    QVERIFY(pickNode(tree, QStringLiteral("7221")));
    picker->confirm();
    QCOMPARE(value(add, QStringLiteral("stdName")), QStringLiteral("Lube oil"));
    fill(add, QStringLiteral("disburseDate"), QStringLiteral("2026-08-02"));
    fill(add, QStringLiteral("memo"), QStringLiteral("Cylinder oil"));
    save(add);
    // The number is given on saving and cannot be known beforehand, so the row is found by its
    // memo. The text must therefore be one that no other expense in the store carries.
    QTRY_COMPARE_WITH_TIMEOUT(m_env.rowsOf("fin_disburse", "memo", QStringLiteral("Cylinder oil")).size(), 1,
                              YVTestWaitMs);
    const QVariantMap stored = m_env.rowsOf("fin_disburse", "memo", QStringLiteral("Cylinder oil")).first();
    // From here on the new number identifies the expense in the list, the edit and the deletion.
    const QString no = stored.value(QStringLiteral("disburseNo")).toString();
    QCOMPARE(stored.value(QStringLiteral("orgNo")).toString(), QStringLiteral("S002"));
    QCOMPARE(stored.value(QStringLiteral("stdNo")).toString(), QStringLiteral("7221"));
    QCOMPARE(stored.value(QStringLiteral("disburseCost")).toDouble(), 123456.7);
    // The test never fills in the unit: what is stored is the value the dialog offered when it
    // opened.
    QCOMPARE(stored.value(QStringLiteral("unitNo")).toString(), QStringLiteral("100801"));
    QCOMPARE(stored.value(QStringLiteral("disburseDate")).toString(), QStringLiteral("2026-08-02"));
    // The list selects the new expense; its detail in yuan and in wan yuan.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), no, YVTestWaitMs);
    // The detail pane pads the amount to two decimals, 123456.70, while the edit dialog below
    // shows it as stored, 123456.7.
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("disburseCost")), QStringLiteral("123456.70"),
                              YVTestWaitMs);
    QCOMPARE(detail->fieldText(QStringLiteral("disburseCostWan")), QStringLiteral("12.3457"));
    QCOMPARE(detail->fieldText(QStringLiteral("stdName")), QStringLiteral("Lube oil"));

    // Edited: the budget item stays, the amount changes.
    YVQRecordDialog *edit = openDialog(win, list, "YVQSYSACTION_EDIT");
    QVERIFY(edit);
    QCOMPARE(value(edit, QStringLiteral("stdName")), QStringLiteral("Lube oil"));
    QCOMPARE(value(edit, QStringLiteral("disburseCost")), QStringLiteral("123456.7"));
    // The budget item can be chosen only when the expense is added. The button is locked here, and
    // the check of stdNo after the save shows that the edit sends the old item along unchanged.
    QVERIFY(!named<QWidget>(edit, "pickBudgetItem")->isEnabled());
    fill(edit, QStringLiteral("disburseCost"), QStringLiteral("99.5"));
    save(edit);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_env.server()->record(QStringLiteral("fin_disburse"), no).value("disburseCost").toDouble(), 99.5,
        YVTestWaitMs);
    QCOMPARE(m_env.server()->record(QStringLiteral("fin_disburse"), no).value("stdNo").toString(),
             QStringLiteral("7221"));

    // Deleted after the question.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), no, YVTestWaitMs);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("fin_disburse"), no).isEmpty(),
                             YVTestWaitMs);
    QVERIFY(waitForRows(list, 2));
    QVERIFY(closeAll());
}

// An expense paid in dollars shows its amount beside its currency, and its count in wan yuan at the
// dollar's exchange (7.1), as the settlements count it; the next one shown is in yuan again.
void TstFinExpenses::dollarsShownWithTheirValueInYuan()
{
    // The row is built from an existing expense of S002, so the fields that are not replaced stay
    // plausible. It goes into the store before the window opens, so the list's first answers
    // already hold it.
    QVariantMap dollars = m_env.server()->record(QStringLiteral("fin_disburse"), QStringLiteral("DIS003"));
    dollars.insert(QStringLiteral("unitNo"), QStringLiteral("100014"));
    dollars.insert(QStringLiteral("disburseCost"), QStringLiteral("1000"));
    QVERIFY(yvTestCopyRow(m_env.storePath(), QStringLiteral("fin_disburse"), QStringLiteral("disburseNo"),
                          dollars, {QStringLiteral("DISUSD")}));
    YVQAppMainWin *win = m_env.openGranted("FIN_Expense", "Fin. Expense", QStringLiteral("S002"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finExpenseList");
    auto *detail = find<YVQRecordDetailPane>(win, "finExpenseDetail");
    QVERIFY(list && detail);
    named<QDateEdit>(list, "startDate")->setDate(QDate(2026, 1, 1));
    named<QDateEdit>(list, "endDate")->setDate(QDate(2026, 12, 31));
    // The rows of the year, not those of the period shown before: a row chosen among those would
    // give way to the year's first row as it lands.
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(QStringLiteral("YVFinExpenseList_GetFinExpenseList")),
                             YVTestWaitMs);
    // The ship's own two expenses and DISUSD.
    QVERIFY(waitForRows(list, 3));
    QVERIFY(selectKey(list, QStringLiteral("DISUSD")));
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("unitName")), QStringLiteral("US Dollar"),
                              YVTestWaitMs);
    QCOMPARE(detail->fieldText(QStringLiteral("disburseCost")), QStringLiteral("1000.00"));
    QCOMPARE(named<QLabel>(detail, "costCurrency")->text(), QStringLiteral("US Dollar"));
    // 1000 dollars x 7.1 = 7100 yuan, and 7100 / 10000 = 0.71.
    QCOMPARE(detail->fieldText(QStringLiteral("disburseCostWan")), QStringLiteral("0.71"));
    // Read again, the record keeps its currency beside its amount while the answer is out.
    detail->refresh();
    // No events are processed between refresh and these checks, so the answer cannot have landed
    // yet. Waiting macros must not replace the plain ones here: they would let it in, and the
    // state under test would be gone.
    QVERIFY(detail->requests()->isWaiting(QStringLiteral("YVFinExpenseDetail_GetFinExpenseInfo")));
    QCOMPARE(detail->fieldText(QStringLiteral("disburseCost")), QStringLiteral("1000.00"));
    QCOMPARE(named<QLabel>(detail, "costCurrency")->text(), QStringLiteral("US Dollar"));
    QVERIFY(selectKey(list, QStringLiteral("DIS003")));
    // 4.2 stands for 42000 yuan. Were the exchange kept from the dollar row, the count would come
    // out 7.1 times as high.
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("disburseCostWan")), QStringLiteral("4.2"),
                              YVTestWaitMs);
    QCOMPARE(named<QLabel>(detail, "costCurrency")->text(), QStringLiteral("Yuan"));
    QVERIFY(closeAll());
    // Removed only after the window is closed, and S002 is left with its own two expenses again.
    QVERIFY(yvTestDeleteRows(m_env.storePath(), QStringLiteral("fin_disburse"), QStringLiteral("disburseNo"),
                             {QStringLiteral("DISUSD")}));
}

void TstFinExpenses::expenseAmountTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("count");
    // Ten digits and two decimals, as every money field of the client takes them: what the server
    // stores, so nothing typed is refused or cut there.
    QTest::newRow("ten digits, two decimals")
        << "1234567890.12345" << "1234567890.12" << "123456.789012";
    // The eleventh digit is dropped and the ten before it stay: 1234567890 / 10000 = 123456.789,
    // with no trailing zero shown.
    QTest::newRow("an eleventh digit") << "12345678901" << "1234567890" << "123456.789";
    // 1.12 / 10000 = 0.000112, so the dialog's count is not rounded to four decimals as in the
    // detail pane.
    QTest::newRow("a third decimal") << "1.123" << "1.12" << "0.000112";
    // The letter is passed over without ending the input: the 3 typed after it still counts,
    // giving 123 and 123 / 10000 = 0.0123.
    QTest::newRow("a letter") << "12a3" << "123" << "0.0123";
}

// Checks what the amount field lets through as it is typed. Nothing is saved, so the rows leave no
// expense behind.
void TstFinExpenses::expenseAmountTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    QFETCH(QString, count);
    YVQAppMainWin *win = m_env.openGranted("FIN_Expense", "Fin. Expense", QStringLiteral("S002"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finExpenseList");
    QVERIFY(list);
    YVQRecordDialog *add = openDialog(win, list, "YVQSYSACTION_ADD");
    QVERIFY(add);
    auto *field = qobject_cast<QLineEdit *>(add->input(QStringLiteral("disburseCost")));
    QVERIFY(field);
    // A new expense starts with "0" in this field; left in place, it would be one more digit in
    // front of what is typed.
    field->clear();
    // Sent as single key presses, so the field judges each character as it would a user's.
    // QLineEdit::setText would go past a validator and prove nothing.
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), amount);
    QCOMPARE(named<QLineEdit>(add, "disburseCostCount")->text(), count);
    QVERIFY(closeAll());
}

void TstFinExpenses::dateRange_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("rows");
    // The demo expenses of S001: 10 February and 18 April 2026.
    QTest::newRow("the end day included") << QDate(2026, 1, 1) << QDate(2026, 2, 10) << 1;
    QTest::newRow("one day, start and end") << QDate(2026, 4, 18) << QDate(2026, 4, 18) << 1;
    // Differs from the first row only in its end, one day earlier, and loses the expense of 10
    // February. Together the two rows pin down that the end day itself counts.
    QTest::newRow("the day before") << QDate(2026, 1, 1) << QDate(2026, 2, 9) << 0;
    // Both limits fall on the day of an expense, and both expenses are listed.
    QTest::newRow("both") << QDate(2026, 2, 10) << QDate(2026, 4, 18) << 2;
}

void TstFinExpenses::dateRange()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, rows);
    YVQAppMainWin *win = m_env.openGranted("FIN_Expense", "Fin. Expense", QStringLiteral("S001"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finExpenseList");
    // The start goes far back first so that it never lies after the end while the two are changed
    // one by one; that would bring up the refusal tested below. The real start comes last, when
    // the end is already in place.
    named<QDateEdit>(list, "startDate")->setDate(QDate(2000, 1, 1));
    named<QDateEdit>(list, "endDate")->setDate(end);
    named<QDateEdit>(list, "startDate")->setDate(start);
    // Needed above all for the row that expects none: a list still loading could show 0 rows and
    // pass too early.
    QTRY_VERIFY_WITH_TIMEOUT(!list->isLoading(), YVTestWaitMs);
    QVERIFY(waitForRows(list, rows));

    // A start after the end is refused before anything is sent: the rows stay.
    named<QDateEdit>(list, "startDate")->setDate(end.addDays(1));
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("DateStart can be early than DateEnd."));
    // Checked directly after the change, without a wait, so a request sent in spite of the refusal
    // would still be under way and show here.
    QVERIFY(!list->isLoading());
    QCOMPARE(YVTestPanes::rows(list), rows);
    QVERIFY(closeAll());
}

// Needs S002 without a settlement and leaves it with one, so it can pass only once on the same
// store.
void TstFinExpenses::settlementInitialisedOnce()
{
    YVQAppMainWin *win = m_env.openGranted("FIN_Payment", "Fin. Fin Settle", QStringLiteral("S002"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finSettleList");
    QVERIFY(waitForRows(list, 0));
    YVQRecordDialog *init = openDialog(win, list, "INITSETTLE");
    QVERIFY(init);
    QCOMPARE(init->windowTitle(), QStringLiteral("Init Fin Expense"));
    // No sum yet, so no count; the sum in yuan, its count in wan yuan.
    QCOMPARE(value(init, QStringLiteral("sum")), QString());
    QCOMPARE(named<QLineEdit>(init, "sumCount")->text(), QString());
    QCOMPARE(named<QLabel>(init, "sumUnit")->text(), QStringLiteral("Yuan"));
    QCOMPARE(named<QLabel>(init, "sumCountUnit")->text(), QStringLiteral("Wan Yuan"));
    // The sum is still empty. The dialog offers no 0 by itself, unlike a new expense, so a
    // forgotten sum is refused instead of being saved as nothing.
    save(init);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input sum."));
    fill(init, QStringLiteral("sum"), QStringLiteral("25000"));
    // 25000 / 10000 = 2.5; the count follows the sum and cannot be typed.
    QCOMPARE(named<QLineEdit>(init, "sumCount")->text(), QStringLiteral("2.5"));
    QVERIFY(named<QLineEdit>(init, "sumCount")->isReadOnly());
    // Reset offers a zero sum.
    init->resetInput();
    QCOMPARE(value(init, QStringLiteral("sum")), QStringLiteral("0"));
    QCOMPARE(named<QLineEdit>(init, "sumCount")->text(), QStringLiteral("0"));
    // Reset has wiped the sum, so it is entered again; otherwise the settlement would be saved
    // with 0.
    fill(init, QStringLiteral("sum"), QStringLiteral("25000"));
    // The start lies a single day after the end, the closest range that must be refused.
    fill(init, QStringLiteral("startDate"), QStringLiteral("2026-01-02"));
    fill(init, QStringLiteral("endDate"), QStringLiteral("2026-01-01"));
    save(init);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Start Date can not late End Date."));
    fill(init, QStringLiteral("startDate"), QStringLiteral("2025-07-01"));
    fill(init, QStringLiteral("endDate"), QStringLiteral("2025-12-31"));
    fill(init, QStringLiteral("settleAccountDate"), QStringLiteral("2026-01-05"));
    save(init);
    // Exactly one row also shows that the two refused saves above wrote nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_env.rowsOf("fin_settle_account", "orgNo", QStringLiteral("S002")).size(), 1,
                              YVTestWaitMs);
    const QVariantMap stored = m_env.rowsOf("fin_settle_account", "orgNo", QStringLiteral("S002")).first();
    QCOMPARE(stored.value(QStringLiteral("startDate")).toString(), QStringLiteral("2025-07-01"));
    QCOMPARE(stored.value(QStringLiteral("endDate")).toString(), QStringLiteral("2025-12-31"));
    // The store holds the sum in yuan, not the 2.5 shown beside it.
    QCOMPARE(stored.value(QStringLiteral("sum")).toDouble(), 25000.0);
    QVERIFY(waitForRows(list, 1));

    // Once per ship: the list refuses a second (the server does too, see tst_standin_fin).
    const int children = win->childWins().size();
    action(list, "INITSETTLE")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This ship has ready doing settle init,can not init Settle info again."));
    QCOMPARE(win->childWins().size(), children);
    QCOMPARE(m_env.rowsOf("fin_settle_account", "orgNo", QStringLiteral("S002")).size(), 1);
    QVERIFY(closeAll());
}

// Starts from the two settlements S001 has and leaves a third in the store. The new settlement and
// its lines get their numbers during the run, so the test looks them up by end date and by budget
// item name.
void TstFinExpenses::settlementRunAndLineEdited()
{
    YVQAppMainWin *win = m_env.openGranted("FIN_Payment", "Fin. Fin Settle", QStringLiteral("S001"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finSettleList");
    auto *header = find<YVQRecordDetailPane>(win, "finSettleDetail");
    auto *lines = find<YVQRecordListPane>(win, "finSettleDetailList");
    QVERIFY(waitForRows(list, 2));

    // Settled up to a date not after today.
    YVQRecordDialog *run = openDialog(win, list, "SETTLE");
    QVERIFY(run);
    QCOMPARE(value(run, QStringLiteral("endDate")), YVQClock::today().toString(QStringLiteral("yyyy-MM-dd")));
    // Its toolbar: "OK" and Reset.
    QStringList commands;
    for (QAction *command : run->editToolBar()->actions())
        commands.append(command->text());
    QCOMPARE(commands, QStringList({"OK", "Reset"}));
    // One day past today is refused. The dialog stays open, so the same one is used for the valid
    // run.
    fill(run, QStringLiteral("endDate"), YVQClock::today().addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
    save(run);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The end date must be earlier than today."));
    // A fixed date keeps the sums below constant. It is accepted only while YVQClock::today() is
    // not before 30 June 2026.
    fill(run, QStringLiteral("endDate"), QStringLiteral("2026-06-30"));
    save(run);
    QTRY_COMPARE_WITH_TIMEOUT(m_env.rowsOf("fin_settle_account", "orgNo", QStringLiteral("S001")).size(), 3,
                              YVTestWaitMs);
    QString no;
    // Picks out the new settlement by its end date, so no other settlement of S001 may end on that
    // day; with two of them the last would win.
    for (const QVariantMap &row : m_env.rowsOf("fin_settle_account", "orgNo", QStringLiteral("S001"))) {
        if (row.value(QStringLiteral("endDate")).toString() == QLatin1String("2026-06-30"))
            no = row.value(QStringLiteral("settleAccountNo")).toString();
    }
    QVERIFY(!no.isEmpty());
    // The new settlement is selected, its header and lines shown: Port charges holds the expense
    // of 10 February and the filed bill as settled, the submitted bill as unpaid.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), no, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(header->fieldText(QStringLiteral("startDate")), QStringLiteral("2026-01-01"),
                              YVTestWaitMs);
    QVERIFY(waitForRows(lines, 4));
    const int port = rowOf(lines, QStringLiteral("Port charges"));
    QVERIFY(port >= 0);
    // Cells are read by position: column 1 is the settled sum, 2 what is left of the budget, 4 the
    // unpaid sum and 5 the currency. Moving a column in the list breaks these checks.
    QCOMPARE(cell(lines, port, 1), QStringLiteral("1840.5"));
    QCOMPARE(cell(lines, port, 3), QStringLiteral("1200.5"));
    QCOMPARE(cell(lines, port, 4), QStringLiteral("15800.5"));
    QCOMPARE(cell(lines, port, 5), QStringLiteral("Renminbi"));
    // Repairs was given 80,000 and settled 98,000: overspent, what is left shows below 0, and the
    // line is saved so.
    const int repairs = rowOf(lines, QStringLiteral("Repairs"));
    QVERIFY(repairs >= 0);
    QCOMPARE(cell(lines, repairs, 1), QStringLiteral("98000"));
    // 80000 - 98000 = -18000.
    QCOMPARE(cell(lines, repairs, 2), QStringLiteral("-18000"));
    QVERIFY(selectRow(lines, QStringLiteral("Repairs")));
    const QString repairsLine = lines->currentKey();
    YVQRecordDialog *overspent = openDialog(win, lines, "YVQSYSACTION_EDIT");
    QVERIFY(overspent);
    QCOMPARE(value(overspent, QStringLiteral("budgetRemain")), QStringLiteral("-18000"));
    fill(overspent, QStringLiteral("stockSum"), QStringLiteral("12.5"));
    save(overspent);
    // The stock sum is the only value changed, so its arrival shows that the save is through. The
    // remaining budget has the same value before and after and could not show that; it is compared
    // only afterwards, to see that the negative amount survived.
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()
                                  ->record(QStringLiteral("fin_settle_account_detail"), repairsLine)
                                  .value("stockSum")
                                  .toString(),
                              QStringLiteral("12.5"), YVTestWaitMs);
    QCOMPARE(m_env.server()
                 ->record(QStringLiteral("fin_settle_account_detail"), repairsLine)
                 .value("budgetRemain")
                 .toString(),
             QStringLiteral("-18000"));

    // A line's amounts edited under its currency; none may be left empty.
    QVERIFY(selectRow(lines, QStringLiteral("Port charges")));
    const QString line = lines->currentKey();
    YVQRecordDialog *edit = openDialog(win, lines, "YVQSYSACTION_EDIT");
    QVERIFY(edit);
    QCOMPARE(value(edit, QStringLiteral("stdName")), QStringLiteral("Port charges"));
    QCOMPARE(value(edit, QStringLiteral("cryCd")), QStringLiteral("CNY001"));
    // The currency is shown but locked: the amounts are edited under it, and the save must hand it
    // back unchanged.
    QVERIFY(!edit->input(QStringLiteral("cryCd"))->isEnabled());
    fill(edit, QStringLiteral("stockSum"), QString());
    save(edit);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input Stock Sum"));
    fill(edit, QStringLiteral("stockSum"), QStringLiteral("300.25"));
    fill(edit, QStringLiteral("settleAccountSum"), QStringLiteral("2000"));
    save(edit);
    // Once the new stock sum is in the record, the other fields are read from one copy of it
    // without further waits. The unpaid sum was not touched in the dialog and must still be
    // 15800.5.
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()
                                  ->record(QStringLiteral("fin_settle_account_detail"), line)
                                  .value("stockSum")
                                  .toString(),
                              QStringLiteral("300.25"), YVTestWaitMs);
    const QVariantMap saved = m_env.server()->record(QStringLiteral("fin_settle_account_detail"), line);
    QCOMPARE(saved.value(QStringLiteral("settleAccountSum")).toDouble(), 2000.0);
    QCOMPARE(saved.value(QStringLiteral("unpaidAccount")).toDouble(), 15800.5);
    QCOMPARE(saved.value(QStringLiteral("cryCd")).toString(), QStringLiteral("CNY001"));
    QTRY_COMPARE_WITH_TIMEOUT(lines->currentKey(), line, YVTestWaitMs);
    QVERIFY(closeAll());
}

void TstFinExpenses::lineKeepsUnknownCurrency()
{
    // The older settlement's line names a currency the company no longer lists: it keeps it.
    YVQAppMainWin *win = m_env.openGranted("FIN_Payment", "Fin. Fin Settle", QStringLiteral("S001"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finSettleList");
    auto *lines = find<YVQRecordListPane>(win, "finSettleDetailList");
    // Selecting is tried again until the list holds SET900. The number of rows is not checked, as
    // it depends on whether the settlement run came before.
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("SET900")), YVTestWaitMs);
    QVERIFY(waitForRows(lines, 1));
    QVERIFY(selectRow(lines, QStringLiteral("Provisions")));
    YVQRecordDialog *edit = openDialog(win, lines, "YVQSYSACTION_EDIT");
    QVERIFY(edit);
    // The currency is not among those offered, so the field stays empty. Saving must not take that
    // for a choice and overwrite the stored code.
    QCOMPARE(value(edit, QStringLiteral("cryCd")), QString());
    QCOMPARE(value(edit, QStringLiteral("settleAccountSum")), QStringLiteral("5000"));
    fill(edit, QStringLiteral("budgetRemain"), QStringLiteral("10"));
    save(edit);
    // A lambda and not a variable, so that each try of the waiting macro reads the record again.
    const auto line = [this] {
        return m_env.server()->record(QStringLiteral("fin_settle_account_detail"), QStringLiteral("SAD900"));
    };
    QTRY_COMPARE_WITH_TIMEOUT(line().value("budgetRemain").toString(), QStringLiteral("10"), YVTestWaitMs);
    QCOMPARE(line().value("cryCd").toString(), QStringLiteral("OLD001"));
    QVERIFY(closeAll());
}

// Checks the rights twice over: the actions a user lacks are hidden, and the server refuses the
// same work when it is asked for past the hidden action.
void TstFinExpenses::rightsHideAndRefuse()
{
    // The officer may read and enter expenses and read settlements, nothing more.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *expenses = m_env.openGranted("FIN_Expense", "Fin. Expense", QStringLiteral("S001"));
    QVERIFY(expenses);
    auto *list = find<YVQRecordListPane>(expenses, "finExpenseList");
    named<QDateEdit>(list, "startDate")->setDate(QDate(2026, 1, 1));
    QVERIFY(waitForRows(list, 2));
    for (const char *shown : {"YVQSYSACTION_ADD", "YVQSYSACTION_REFRESH"})
        QVERIFY2(action(list, shown)->isVisible(), shown);
    for (const char *hidden : {"YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "YVQSYSACTION_PRINT"})
        QVERIFY2(!action(list, hidden)->isVisible(), hidden);
    const QString kept = list->currentKey();
    QVERIFY(!kept.isEmpty());
    // Called on the list directly, as the delete action is hidden. The request thus reaches the
    // server, whose refusal comes back later in the detail of a message, hence the wait.
    list->deleteBaseList();
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    QVERIFY(!m_env.server()->record(QStringLiteral("fin_disburse"), kept).isEmpty());

    YVQAppMainWin *settle = m_env.openGranted("FIN_Payment", "Fin. Fin Settle", QStringLiteral("S001"));
    QVERIFY(settle);
    auto *settlements = find<YVQRecordListPane>(settle, "finSettleList");
    auto *lines = find<YVQRecordListPane>(settle, "finSettleDetailList");
    QVERIFY(waitForRows(settlements, 2));
    QVERIFY(action(settlements, "YVQSYSACTION_REFRESH")->isVisible());
    for (const char *hidden : {"INITSETTLE", "SETTLE", "YVQSYSACTION_PRINT"})
        QVERIFY2(!action(settlements, hidden)->isVisible(), hidden);
    QVERIFY(!action(lines, "YVQSYSACTION_EDIT")->isVisible());
    QVERIFY(action(lines, "YVQSYSACTION_REFRESH")->isVisible());
    // A run asked for all the same is refused by the server.
    const int before = m_env.rowsOf("fin_settle_account", "orgNo", QStringLiteral("S001")).size();
    const int children = settle->childWins().size();
    // Called by name, so openSettleWin must remain a slot or invokable; otherwise invokeMethod
    // returns false. In the same thread the call runs at once, and the new child window can be
    // counted on the next line.
    QVERIFY(QMetaObject::invokeMethod(settlements, "openSettleWin"));
    QCOMPARE(settle->childWins().size(), children + 1);
    auto *run = qobject_cast<YVQRecordDialog *>(settle->childWins().last());
    QVERIFY(run);
    // Saved with the end date the dialog offers, so the dialog itself has no cause to object and
    // the refusal comes from the server.
    save(run);
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    QCOMPARE(m_env.rowsOf("fin_settle_account", "orgNo", QStringLiteral("S001")).size(), before);
    QVERIFY(closeAll());
    // The settlement tests declared after this one start and run settlements, which the officer
    // may not do, so the administrator is logged in again.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstFinExpenses::shipColumnKeepsToThePicker_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::newRow("expenses") << "FIN_Expense"
                              << "Fin. Expense";
    QTest::newRow("settlements") << "FIN_Payment"
                                 << "Fin. Fin Settle";
}

void TstFinExpenses::shipColumnKeepsToThePicker()
{
    // The ship picker stands alone in the left column: the column is as wide as the picker, with
    // the ship's name whole, and the panes take the rest of the window, however wide it grows.
    QFETCH(QString, function);
    QFETCH(QString, title);
    YVQAppMainWin *win = m_env.openGranted(function, title, QStringLiteral("S001"));
    QVERIFY(win && win->shipSelect());
    QWidget *frame = win->window();
    frame->resize(1280, 800);
    frame->show();
    // The window may sit in an MDI frame or stand alone. Only in a frame does it have to be
    // maximised to follow the size of the main window.
    auto *tab = qobject_cast<QMdiSubWindow *>(win->parentWidget());
    if (tab)
        tab->showMaximized();
    QTRY_VERIFY(win->isVisible() && win->width() > 800);
    // The window grown on a larger screen: what it gains goes to the panes.
    frame->resize(1600, 1000);
    // Resizing takes effect as events are processed. Measured before the window has grown, the
    // splitter would still report the sizes of the smaller window.
    QTRY_VERIFY(win->width() > 1100);
    const QSplitter *columns = win->getHSplitter();
    const int picker = win->shipSelect()->sizeHint().width();
    // The width of the splitter's handle is allowed on top of the picker's preferred width. On
    // failure the message gives both widths in pixels.
    QVERIFY2(
        columns->sizes().value(0) <= picker + columns->handleWidth(),
        qPrintable(QStringLiteral("column %1 px, picker %2 px").arg(columns->sizes().value(0)).arg(picker)));
    const auto *name = win->shipSelect()->findChild<QLineEdit *>();
    QVERIFY(name);
    QVERIFY(!name->text().isEmpty());
    // The text's own width in the field's font is the least the field needs to show the name
    // uncut.
    QVERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->text()));
    // Puts the sub-window back to normal and hides the main window, so the second data row goes
    // through the same steps from the same start.
    if (tab)
        tab->showNormal();
    frame->hide();
    QVERIFY(closeAll());
}

// QTEST_MAIN supplies main with the application object that widgets need. The .moc include belongs
// after the class, because Q_OBJECT is used in a source file and the generated code must see the
// definition.
QTEST_MAIN(TstFinExpenses)
#include "tst_finexpenses.moc"

// The bill windows of the finance plug-in against the stand-in: a bill entered in "Bill
// Management", applied for, approved in "Bill Approval", paid in "Fin. Bill Payment", checked and
// filed in "Fin. ShipBudget Bill Check", the store and the lists agreeing at each step; the budget
// item picker; the date range; the server's refusals and the rights of a user holding only some
// of the actions.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQPaneRequest.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The plug-in's own widgets, by their object names.
template<class T> T *named(QObject *root, const char *name)
{
    // Searches all descendants, not just direct children, and gives null when none has both the
    // object name and the type T. paymentSwitch relies on that null to show that a button is
    // absent.
    return root->findChild<T *>(QLatin1String(name));
}

// Makes the tree's node of that budget item number current; false when there is none.
bool pickNode(QWidget *tree, const QString &stdNo)
{
    // A null tree gives a null view and so false, which lets a caller pass on a pane it did not
    // find without checking it first.
    auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    // The tree fills asynchronously, and a search run at once could meet an empty model. After
    // YVTestWaitMs without rows the function gives up and returns false.
    if (!view ||
        !QTest::qWaitFor([&] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs))
        return false;
    // match() serves here as a flat walk of the tree: the wildcard accepts any display text, -1
    // lifts the limit on hits and MatchRecursive descends into the children. The items are told
    // apart by their key afterwards, since the display text need not hold the number.
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("*"), -1,
                             Qt::MatchRecursive | Qt::MatchWildcard);
    for (const QModelIndex &index : found) {
        // The key role holds a map of key fields. An entry without stdNo yields an empty string
        // and so cannot match a number such as 7111.
        if (index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString() == stdNo) {
            view->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

// Collects the header texts in column order, so one comparison with an expected list covers names,
// order and number of columns. A list without a model gives an empty result.
QStringList headers(YVQDataListView *list)
{
    QStringList titles;
    QAbstractItemModel *model = list->getTableView()->model();
    for (int column = 0; model && column < model->columnCount(); ++column)
        titles.append(model->headerData(column, Qt::Horizontal).toString());
    return titles;
}

} // namespace

// The windows the suite opens.
const QStringList kWindows = {QStringLiteral("Bill Management"), QStringLiteral("Bill Approval"),
                              QStringLiteral("Fin. Bill Payment"),
                              QStringLiteral("Fin. ShipBudget Bill Check")};

class TstFinBills : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstFinBills()
        : YVTestWindowSuite(yvTestPath(YV_FIN_PLUGIN), QStringLiteral("Yorvan.TivApp.Fin"), {}, {})
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void menuOpensEachWindowOnce();
    void columnsOfEachWindow_data();
    void columnsOfEachWindow();
    void commentDialogs_data();
    void commentDialogs();
    void dateRange_data();
    void dateRange();
    void editKeepsMissingDates();
    void serverRefusesOutOfTurn();
    void rightsHideAndRefuse();
    // Last: they add bills the counts above do not hold.
    void billFromEntryToFiling();
    void paymentSwitch_data();
    void paymentSwitch();
    void lockedBillsRefused_data();
    void lockedBillsRefused();
    void commandsWithoutBillSayWhich_data();
    void commandsWithoutBillSayWhich();

private:
    // Reads the record anew on each call, straight from the server's store and not from a list,
    // which lets the QTRY macros poll it until a status changes.
    QVariantMap bill(const QString &accountNo) const
    {
        return m_env.server()->record(QStringLiteral("fin_account_info"), accountNo);
    }
    QString billNo(const QString &accountCd) const;
    // The comments of the bill's approval steps as the server keeps them.
    QStringList historyComments(const QString &accountNo) const;
    // Waits for the transition dialog the command opened in the window, ready.
    YVQTransitionDialog *transitionDialog(YVQAppMainWin *win, int before);
    // Used at the end of a test, and also in the middle of one before another user logs in.
    bool closeAll();
};

void TstFinBills::initTestCase()
{
    QVERIFY(startWindow());
}

void TstFinBills::cleanupTestCase()
{
    stopWindow(kWindows);
}

void TstFinBills::init()
{
    // Runs before each test function and each data row, so that what the dialogs of one row left
    // behind does not reach the next.
    resetDialogs();
}

// Closes the four windows of kWindows together with their child windows. Callers verify the
// result, so a window that stays open fails the test that opened it.
bool TstFinBills::closeAll()
{
    return m_env.closeWithChildren(kWindows);
}

// Turns the bill code a user sees (accountCd) into the key the server stores the bill under
// (accountNo). The first record with the code wins, so tests that add bills use codes of their
// own, such as BILL-T-001. An empty result means that no such bill is stored yet, and the tests
// poll for that to change after a save.
QString TstFinBills::billNo(const QString &accountCd) const
{
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("fin_account_info"))) {
        if (row.value(QStringLiteral("accountCd")).toString() == accountCd)
            return row.value(QStringLiteral("accountNo")).toString();
    }
    return QString();
}

// Picks the bill's rows out of the history table in the order the server gives them. A step
// without a comment still adds an empty string, so the length of the list equals the number of
// steps; a bill without steps gives an empty list.
QStringList TstFinBills::historyComments(const QString &accountNo) const
{
    QStringList comments;
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("fin_bill_hist"))) {
        if (row.value(QStringLiteral("accountNo")).toString() == accountNo)
            comments.append(row.value(QStringLiteral("applyComment")).toString());
    }
    return comments;
}

// The argument before is the number of child windows counted just ahead of the command, which
// tells the new dialog from those already open. The result is null when no transition dialog gets
// ready, so callers verify it before use.
YVQTransitionDialog *TstFinBills::transitionDialog(YVQAppMainWin *win, int before)
{
    return qobject_cast<YVQTransitionDialog *>(
        newChild(win, before, "YVQTransitionDialog", YVQTransitionDialog::StateReady));
}

// Builds the menus on a bare menu bar that is never shown, so the entries can be read and
// triggered directly.
void TstFinBills::menuOpensEachWindowOnce()
{
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Fin Management"));
    QStringList entries;
    for (QAction *entry : bar.actions().first()->menu()->actions()) {
        QVERIFY(!entry->isSeparator());
        entries.append(entry->text());
    }
    // Fixes the order as well as the texts. The index 2 used below depends on it, since it picks
    // "Ship Budget Item Config" as the third entry.
    QCOMPARE(entries, (QStringList{"Ship Budget", "Budget Approve", "Ship Budget Item Config", "Bill Basic",
                                   "Bill Approve", "Bill Pay", "Bill Check", "Expense Actually", "Payment"}));
    // "Ship Budget Item Config" opens the configuration window; a second choice only brings it
    // forward.
    bar.actions().first()->menu()->actions().at(2)->trigger();
    // Held in a QPointer: had the second trigger destroyed this window and made a new one, the
    // comparison below would see null instead of a stale address.
    QPointer<YVQAppWinBase> config = m_env.window(QStringLiteral("Ship Budget Config"));
    QVERIFY(config);
    bar.actions().first()->menu()->actions().at(2)->trigger();
    QCOMPARE(m_env.window(QStringLiteral("Ship Budget Config")), config.data());
    // The configuration window is not in kWindows, so closeAll would leave it open; it is closed
    // by its own title.
    QVERIFY(m_env.closeWindows({QStringLiteral("Ship Budget Config")}));
}

// Takes one bill through the status codes 010001 (entered), 020001 (applied for), 030001
// (approved), 050001 (paid) and 060001 (filed), while its check code collateCd goes from 010001
// over 020001 to 040001. Each stage starts from what the one before left on the server, so the
// stages cannot change places.
void TstFinBills::billFromEntryToFiling()
{
    // Entry: the bill dialog with its budget item picker and money field.
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    auto *detail = find<YVQRecordDetailPane>(manage, "finBillInfoDetail");
    auto *steps = find<YVQWorkflowHistory>(manage, "finBillApprovalHisList");
    QVERIFY(bills && detail && steps);
    // The six bills the ship has before this test adds one. The wait also makes sure that the list
    // has loaded before the dialog opens on it.
    QVERIFY(waitForRows(bills, 6));
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(manage, bills, "YVQSYSACTION_ADD", "YVQRecordDialog"));
    QVERIFY(dialog);
    // The proposed values are read only after the dialog has reached this state, since they may
    // not have arrived earlier.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100801"));
    fill(dialog, QStringLiteral("accountCd"), QStringLiteral("BILL-T-001"));
    fill(dialog, QStringLiteral("accountCost"), QStringLiteral("123456.78"));
    // The wan yuan field divides by 10000: 123456.78 / 10000 = 12.345678. The dialog keeps all the
    // decimals, unlike the detail pane checked further down.
    QCOMPARE(named<QLineEdit>(dialog, "accountCostWan")->text(), QStringLiteral("12.345678"));

    dialog->openPicker(QStringLiteral("stdName"));
    auto *picker = qobject_cast<YVQPickerWin *>(dialog->pickWindow(QStringLiteral("stdName")));
    QVERIFY(picker);
    // The items as a tree under one root; a group is no item to book on: refused, the picker stays.
    QWidget *items = picker->pane(QStringLiteral("tree"));
    QVERIFY(pickNode(items, QStringLiteral("7100")));
    picker->confirm();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select concrete fin item"));
    QVERIFY(picker->isVisible());
    // 7111 is a single item, so this confirm goes through and puts the item's name into the
    // dialog. The number itself is checked on the stored bill, as stdNo.
    QVERIFY(pickNode(items, QStringLiteral("7111")));
    picker->confirm();
    QCOMPARE(value(dialog, QStringLiteral("stdName")), QStringLiteral("Port charges"));
    save(dialog);
    // The save is asynchronous and the test does not know the key of the new bill, so it polls for
    // the code it typed.
    QTRY_VERIFY_WITH_TIMEOUT(!billNo(QStringLiteral("BILL-T-001")).isEmpty(), YVTestWaitMs);
    const QString no = billNo(QStringLiteral("BILL-T-001"));
    QCOMPARE(bill(no).value("accountStatusCd").toString(), QStringLiteral("010001"));
    // Neither the ship nor the unit was typed by the test: the ship is the one the window was
    // opened for, the unit is the value the dialog proposed.
    QCOMPARE(bill(no).value("orgNo").toString(), QStringLiteral("S001"));
    QCOMPARE(bill(no).value("stdNo").toString(), QStringLiteral("7111"));
    QCOMPARE(bill(no).value("unitNo").toString(), QStringLiteral("100801"));
    // The list has to select the new bill by itself after the save; the detail pane read next
    // shows the bill that is current in the list.
    QTRY_COMPARE_WITH_TIMEOUT(bills->currentKey(), no, YVTestWaitMs);
    // The detail of the bill now selected, in yuan and in wan yuan.
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("accountCost")), QStringLiteral("123456.78"),
                              YVTestWaitMs);
    // Shortened to six significant digits, 12.345678 becoming 12.3457. It is not a limit of four
    // decimals, as 1234.5 yuan below shows as 0.12345.
    QCOMPARE(detail->fieldText(QStringLiteral("accountCostWan")), QStringLiteral("12.3457"));
    QCOMPARE(named<QLabel>(detail, "accountCostUnit")->text(), QStringLiteral("Yuan"));
    QCOMPARE(named<QLabel>(detail, "accountCostWanUnit")->text(), QStringLiteral("Wan Yuan"));
    // A whole amount shows without a decimal point; a fraction keeps its own digits.
    const QList<QPair<QString, QStringList>> amounts = {
        {QStringLiteral("2300"), {QStringLiteral("2300"), QStringLiteral("0.23")}},
        {QStringLiteral("1234.5"), {QStringLiteral("1234.5"), QStringLiteral("0.12345")}}};
    // Writes each amount straight into the store and refreshes the pane, which tests the display
    // without another pass through the dialog. The second text is the first divided by 10000, 2300
    // giving 0.23.
    for (const auto &amount : amounts) {
        QVERIFY(m_env.server()->writeRecord(QStringLiteral("fin_account_info"), no,
                                            {{QStringLiteral("accountCost"), amount.first}}));
        detail->refresh();
        QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("accountCost")), amount.second.at(0),
                                  YVTestWaitMs);
        // Compared without a wait, because both amounts are expected in the same update of the
        // pane.
        QCOMPARE(detail->fieldText(QStringLiteral("accountCostWan")), amount.second.at(1));
    }
    // Puts the typed amount back, since the check after the unknown bill expects 123456.78 again.
    QVERIFY(m_env.server()->writeRecord(QStringLiteral("fin_account_info"), no,
                                        {{QStringLiteral("accountCost"), QStringLiteral("123456.78")}}));
    // The person who entered it, by his name.
    const QString person = m_env.server()
                               ->record(QStringLiteral("auth_user"), bill(no).value("applyUserNo").toString())
                               .value("empName")
                               .toString();
    // With an empty name the next comparison would pass on a blank field, so the lookup itself
    // must have found a user.
    QVERIFY(!person.isEmpty());
    QCOMPARE(detail->fieldText(QStringLiteral("empName")), person);
    // A bill the server does not know: every value cleared, and the pane says so.
    detail->changeByKey(QStringLiteral("ACC999"));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Failed to get the account information detail."), YVTestWaitMs);
    QCOMPARE(detail->fieldText(QStringLiteral("accountCost")), QString());
    QCOMPARE(detail->fieldText(QStringLiteral("accountCd")), QString());
    // Returns to the stored bill to show that the fields fill again after a failed load.
    detail->changeByKey(no);
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("accountCost")), QStringLiteral("123456.78"),
                              YVTestWaitMs);

    // Applied for payment: the work item goes to the approver of the ship, the officer.
    YVQAction *apply = action(bills, "APPLYPAYMENT");
    QVERIFY(apply && apply->isEnabled());
    apply->trigger();
    // No answer was queued, so the seam lets the question pass and the application is sent.
    // commentDialogs queues a No to test the other way.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to apply this bill?"));
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("020001"),
                              YVTestWaitMs);
    // workHolder names the user whose turn it is. The approval empties it again, which is checked
    // below.
    QCOMPARE(bill(no).value("workHolder").toString(), QStringLiteral("U002"));
    // Column 2 is the account status. The list catches up with the server on its own, so its text
    // is waited for separately from the record.
    QTRY_COMPARE_WITH_TIMEOUT(cell(bills, rowOf(bills, QStringLiteral("BILL-T-001")), 2),
                              QStringLiteral("Submitted"), YVTestWaitMs);
    // Applied once: a second application says so and sends nothing.
    QTRY_COMPARE_WITH_TIMEOUT(bills->getCurrentRowData().value("accountStatusCd").toString(),
                              QStringLiteral("020001"), YVTestWaitMs);
    // Triggered only after the row in the list holds 020001; with the old row data the command
    // could still take the bill for one not yet applied for.
    apply->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This bill has apply to pay the monye.you can not apply."));
    // The message alone would not prove that nothing was sent, so the window is also asked for a
    // request under way.
    QVERIFY(!bills->owningWindow()->isPending(QStringLiteral("YVFinBillInfoList_applyPayment")));

    // Approved from the officer's inbox with a comment (nobody approves his own bill).
    QVERIFY(closeAll());
    // The windows are closed before the user changes and opened anew under the new rights.
    // Pointers into the old windows are not used after this; those needed again are fetched again.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *approve = m_env.openGranted("FIN_BillApprove", "Bill Approval", QStringLiteral("S001"));
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "finBillApprovalList");
    // This bill is the one entry the inbox has on S001, so the list must be empty again once it is
    // approved.
    QVERIFY(waitForRows(inbox, 1));
    QVERIFY(selectRow(inbox, QStringLiteral("BILL-T-001")));
    int children = approve->childWins().size();
    action(inbox, "APPROVE")->trigger();
    YVQTransitionDialog *decide = transitionDialog(approve, children);
    QVERIFY(decide);
    QCOMPARE(decide->windowTitle(), QStringLiteral("Approved"));
    QCOMPARE(value(decide, QStringLiteral("comment")), QStringLiteral("Approved"));
    // Saved with the proposed comment untouched, so "Approved" is the text that has to turn up in
    // the bill's history.
    save(decide);
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("030001"),
                              YVTestWaitMs);
    QCOMPARE(bill(no).value("workHolder").toString(), QString());
    QVERIFY(historyComments(no).contains(QStringLiteral("Approved")));
    QVERIFY(waitForRows(inbox, 0));
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // The window is a new object, and with it the list and the history pane, so both pointers are
    // looked up again.
    manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    steps = find<YVQWorkflowHistory>(manage, "finBillApprovalHisList");
    // The history of the bill holds both steps.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(bills, QStringLiteral("BILL-T-001")), YVTestWaitMs);
    bills->refresh();
    // One row for the application by the administrator, one for the approval by the officer.
    QVERIFY(waitForRows(steps, 2));

    // Paid with payee, date and memo.
    YVQAppMainWin *pay = m_env.openGranted("FIN_BillPay", "Fin. Bill Payment", QStringLiteral("S001"));
    QVERIFY(pay);
    auto *payments = find<YVQWorkflowList>(pay, "finBillPaymentInfoList");
    // This bill and one demo bill are waiting for payment; after the payment below one row is
    // left.
    QVERIFY(waitForRows(payments, 2));
    QVERIFY(selectRow(payments, QStringLiteral("BILL-T-001")));
    children = pay->childWins().size();
    action(payments, "SUREPAYMENT")->trigger();
    YVQTransitionDialog *payment = transitionDialog(pay, children);
    QVERIFY(payment);
    // Payee, date and memo: the payer stays the bill's, the memo starts the bill's check comment.
    QCOMPARE(payment->windowTitle(), QStringLiteral("Bill Payment Info"));
    // Comparing the whole list fixes the order of the fields and rules out any further one.
    QCOMPARE(payment->properties(), (QStringList{QStringLiteral("payee"), QStringLiteral("paymentDate"),
                                                 QStringLiteral("collateOpinion")}));
    fill(payment, QStringLiteral("payee"), QStringLiteral("Harbour Supplies"));
    fill(payment, QStringLiteral("paymentDate"), QStringLiteral("2026-06-30"));
    fill(payment, QStringLiteral("collateOpinion"), QStringLiteral("Paid by transfer"));
    save(payment);
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("050001"),
                              YVTestWaitMs);
    QCOMPARE(bill(no).value("payee").toString(), QStringLiteral("Harbour Supplies"));
    // Only the first ten characters, the year, month and day, are compared, so a time of day
    // stored after them does not matter.
    QCOMPARE(bill(no).value("paymentDate").toString().left(10), QStringLiteral("2026-06-30"));
    QCOMPARE(bill(no).value("collateOpinion").toString(), QStringLiteral("Paid by transfer"));
    // The memo typed in the payment dialog travels as collateOpinion; the bill's own memo field
    // has to stay empty.
    QCOMPARE(bill(no).value("memo").toString(), QString());
    // The unchecked state, in which the filing tried below is refused.
    QCOMPARE(bill(no).value("collateCd").toString(), QStringLiteral("010001"));
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("A piece of fin bill payment information has been edited successfully.")),
        YVTestWaitMs);
    QVERIFY(waitForRows(payments, 1));

    // Checked, then filed: filing waits for the check.
    YVQAppMainWin *check =
        m_env.openGranted("FIN_BillCheck", "Fin. ShipBudget Bill Check", QStringLiteral("S001"));
    QVERIFY(check);
    auto *checks = find<YVQWorkflowList>(check, "finBillCheckList");
    // The bill just paid joins BILL-2026-021, which was already waiting for its check. Filing
    // takes the new one out again, so one row is left at the end.
    QVERIFY(waitForRows(checks, 2));
    QVERIFY(selectRow(checks, QStringLiteral("BILL-T-001")));
    // Filing waits for the check.
    action(checks, "FILED")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This piece of bill has not been checked can not file on."));
    QVERIFY(!check->isPending(QStringLiteral("YVFinBillCheckList_SureToFileOn")));
    children = check->childWins().size();
    action(checks, "CHECKCORRECT")->trigger();
    YVQTransitionDialog *correct = transitionDialog(check, children);
    QVERIFY(correct);
    // The payment's memo is the comment the check starts from; the new one takes its place.
    QCOMPARE(value(correct, QStringLiteral("comment")), QStringLiteral("Paid by transfer"));
    fill(correct, QStringLiteral("comment"), QStringLiteral("Checked against the receipt"));
    save(correct);
    // The question comes up inside the save and before the request goes out, so it can be read at
    // once. The seam lets it pass, and the new comment is stored.
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The check idea will mearge the last,are you sure?"));
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("collateCd").toString(), QStringLiteral("020001"), YVTestWaitMs);
    QCOMPARE(bill(no).value("collateOpinion").toString(), QStringLiteral("Checked against the receipt"));
    // The next commands act on the current row, so the test waits until the list has reloaded with
    // this bill still selected and its check code up to date.
    QTRY_VERIFY_WITH_TIMEOUT(checks->currentKey() == no &&
                                 checks->getCurrentRowData().value("collateCd").toString() ==
                                     QLatin1String("020001"),
                             YVTestWaitMs);
    // Counted afresh for the second check, which has to be refused with a message and must not add
    // a dialog.
    children = check->childWins().size();
    action(checks, "CHECKCORRECT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The Bill has already pass check"));
    QCOMPARE(check->childWins().size(), children);
    action(checks, "FILED")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("060001"),
                              YVTestWaitMs);
    // Filing moves both codes at once, the account status to 060001 and the check code to 040001.
    QCOMPARE(bill(no).value("collateCd").toString(), QStringLiteral("040001"));
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("A pice of Bill Check has been file on  successfully.")), YVTestWaitMs);
    QVERIFY(waitForRows(checks, 1));
    QVERIFY(closeAll());
}

void TstFinBills::columnsOfEachWindow_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("columns");
    // Entry and approval share these seven columns. Payment and check share the six listed further
    // down, to which the check window adds the state of the check.
    const QStringList decided = {"Account Code", "Account Project", "Account Status", "Account Cost",
                                 "Currency",     "Payment Person",  "Payment Date"};
    QTest::newRow("bill management") << "FIN_BillBasic"
                                     << "Bill Management"
                                     << "finBillInfoList" << decided;
    QTest::newRow("bill approval") << "FIN_BillApprove"
                                   << "Bill Approval"
                                   << "finBillApprovalList" << decided;
    const QStringList paid = {"Account Cd",   "Std Name", "Org Name",
                              "Account Cost", "Cry Name", "Account Status Name"};
    QTest::newRow("bill payment") << "FIN_BillPay"
                                  << "Fin. Bill Payment"
                                  << "finBillPaymentInfoList" << paid;
    QTest::newRow("bill check") << "FIN_BillCheck"
                                << "Fin. ShipBudget Bill Check"
                                << "finBillCheckList" << (paid + QStringList{"Collate StatusName"});
}

void TstFinBills::columnsOfEachWindow()
{
    QFETCH(QString, function);
    QFETCH(QString, title);
    QFETCH(QString, list);
    QFETCH(QStringList, columns);
    // The byte arrays made by toLatin1() live until the end of this statement, long enough for the
    // call; their constData() must not be kept in a variable.
    YVQAppMainWin *win = m_env.openGranted(function.toLatin1().constData(), title.toLatin1().constData(),
                                           QStringLiteral("S001"));
    QVERIFY(win);
    auto *bills = find<YVQWorkflowList>(win, list.toLatin1().constData());
    QVERIFY(bills);
    // Waiting for rows makes sure that the model is in place before its headers are read, as
    // headers() gives an empty list without one.
    QTRY_VERIFY_WITH_TIMEOUT(YVTestPanes::rows(bills) > 0, YVTestWaitMs);
    QCOMPARE(headers(bills), columns);
    if (function == QLatin1String("FIN_BillBasic")) {
        // A paid bill shows who paid it and when.
        named<QDateEdit>(bills, "startDate")->setDate(QDate(2000, 1, 1));
        // The start date moved back to 2000 widens the range so that this bill is listed. The list
        // reloads asynchronously, and rowOf stays negative until the row is there.
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(bills, QStringLiteral("BILL-2026-021")) >= 0, YVTestWaitMs);
        const int row = rowOf(bills, QStringLiteral("BILL-2026-021"));
        // Columns 5 and 6 are "Payment Person" and "Payment Date" in the list of expected headers.
        QCOMPARE(cell(bills, row, 5), QStringLiteral("J. Harlow"));
        QCOMPARE(cell(bills, row, 6), QStringLiteral("2026-04-01"));
    }
    QVERIFY(closeAll());
}

void TstFinBills::commentDialogs_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("ship");
    QTest::addColumn<QString>("bill");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("comment");
    // Empty where the save asks nothing; the test then leaves out the part with the declined save.
    QTest::addColumn<QString>("question");
    // The decisions start with their own word; a check starts with the comment the bill holds
    // (the payment's memo, say), or its own word when it holds none, and asks before replacing it.
    QTest::newRow("approve") << "FIN_BillApprove"
                             << "Bill Approval"
                             << "finBillApprovalList"
                             << "S002"
                             << "BILL-2026-033"
                             << "APPROVE"
                             << "Approved"
                             << "Approval message"
                             << "Approved" << QString();
    // The same bill as in the row above can be used, because the test discards the dialog without
    // deciding anything.
    QTest::newRow("reject") << "FIN_BillApprove"
                            << "Bill Approval"
                            << "finBillApprovalList"
                            << "S002"
                            << "BILL-2026-033"
                            << "REJECT"
                            << "Reject"
                            << "Approval message"
                            << "Rejected" << QString();
    QTest::newRow("check correct, comment stored") << "FIN_BillCheck"
                                                   << "Fin. ShipBudget Bill Check"
                                                   << "finBillCheckList"
                                                   << "S001"
                                                   << "BILL-2026-021"
                                                   << "CHECKCORRECT"
                                                   << "Check Correct"
                                                   << "Bill Check Idea"
                                                   << "Receipt from the agent attached."
                                                   << "The check idea will mearge the last,are you sure?";
    // This bill holds no check comment, so the dialog proposes the command's own text, and the
    // question before saving comes up all the same.
    QTest::newRow("check error, none stored") << "FIN_BillCheck"
                                              << "Fin. ShipBudget Bill Check"
                                              << "finBillCheckList"
                                              << "S002"
                                              << "BILL-2026-032"
                                              << "CHECKERROR"
                                              << "Check Error"
                                              << "Bill Check Idea"
                                              << "Approve fail"
                                              << "The check idea will mearge the last,are you sure?";
}

// Opens the dialog of one command and leaves it without sending anything, so rows may share a bill
// and later tests find the demo bills as they were.
void TstFinBills::commentDialogs()
{
    QFETCH(QString, function);
    QFETCH(QString, title);
    QFETCH(QString, list);
    QFETCH(QString, ship);
    QFETCH(QString, bill);
    QFETCH(QString, command);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, caption);
    QFETCH(QString, comment);
    QFETCH(QString, question);
    YVQAppMainWin *win =
        m_env.openGranted(function.toLatin1().constData(), title.toLatin1().constData(), ship);
    QVERIFY(win);
    auto *bills = find<YVQWorkflowList>(win, list.toLatin1().constData());
    // The window opens on the ship chosen before, whose rows show until the ship's own come.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(bills, bill), YVTestWaitMs);
    // The data rows name a bill by its visible code; the key for reading the stored record comes
    // from the list once the bill is selected.
    const QString accountNo = bills->currentKey();
    QVERIFY(!accountNo.isEmpty());
    // The fetched column named bill hides the member function, hence this->.
    const QVariantMap before = this->bill(accountNo);
    const int children = win->childWins().size();
    action(bills, command.toLatin1().constData())->trigger();
    QPointer<YVQTransitionDialog> dialog = transitionDialog(win, children);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), dialogTitle);
    // The caption is looked for among all labels of the dialog, and only the start has to fit, so
    // text after it does not matter.
    bool captioned = false;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        captioned = captioned || label->text().startsWith(caption);
    QVERIFY(captioned);
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    // A reset brings the first comment back; nothing typed counts as a change until then.
    QVERIFY(!dialog->getSaveOrNot());
    fill(dialog, QStringLiteral("comment"), QStringLiteral("Counted twice"));
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    if (!question.isEmpty()) {
        // Declined, nothing is sent and the dialog stays as it was.
        fill(dialog, QStringLiteral("comment"), QStringLiteral("Counted twice"));
        // Queued before the save, because the question is raised and answered inside that call.
        YVQDialogSeam::pushAnswer(QMessageBox::No);
        save(dialog);
        QCOMPARE(YVQDialogSeam::lastShown().text, question);
        QCOMPARE(state(dialog), int(YVQTransitionDialog::StateReady));
        // Compares the whole stored record and not just the comment, so a check carried out in
        // part would show as well.
        QCOMPARE(this->bill(accountNo), before);
    }
    // After a declined save the dialog still holds the typed comment; it is deleted first, so that
    // closeAll meets no dialog with unsaved input.
    delete dialog.data();
    QVERIFY(closeAll());
}

void TstFinBills::dateRange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("rows");
    // Demo bills of the ship: business date 2 March, invoice 5 March, account 6 March 2026.
    QTest::newRow("business date in range") << "businessDate"
                                            << "Business Date" << QDate(2026, 3, 1) << QDate(2026, 3, 2) << 6;
    // Start and end are the same day, 6 March, and the six bills of that day are still found, so
    // both ends of the range count.
    QTest::newRow("end day included") << "accountDate"
                                      << "Bill Date" << QDate(2026, 3, 6) << QDate(2026, 3, 6) << 6;
    // The range begins one day after the invoices of 5 March, which is enough to leave nothing.
    QTest::newRow("invoice date before the range")
        << "invoiceDate"
        << "Receipt Date" << QDate(2026, 3, 6) << QDate(2026, 3, 31) << 0;
    // A bill without a payment date falls outside however wide the range is, so the whole of 2026
    // yields two rows.
    QTest::newRow("payment date: only paid bills")
        << "paymentDate"
        << "Payment Date" << QDate(2026, 1, 1) << QDate(2026, 12, 31) << 2; // the two paid demo bills
}

void TstFinBills::dateRange()
{
    // The list reads the ship's bills again by itself whenever the kind or a date changes.
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, rows);
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    // The kind is also the object name of its radio button, so the data row picks the widget
    // directly.
    auto *button = named<QRadioButton>(bills, kind.toLatin1().constData());
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    // Lets the load of the opening window end first; its answer could otherwise be taken for that
    // of the new range.
    QTRY_VERIFY_WITH_TIMEOUT(!bills->isLoading(), YVTestWaitMs);
    button->click();
    QVERIFY(button->isChecked());
    named<QDateEdit>(bills, "startDate")->setDate(start);
    named<QDateEdit>(bills, "endDate")->setDate(end);
    // Several reloads may follow one another, as the kind and each date can start one, so the test
    // waits for the list to be idle and the count to fit. The function is written with its
    // namespace because the fetched column rows hides it.
    QTRY_VERIFY_WITH_TIMEOUT(!bills->isLoading() && YVTestPanes::rows(bills) == rows, YVTestWaitMs);

    // A start after the end is refused before anything is sent: the rows stay.
    named<QDateEdit>(bills, "startDate")->setDate(end.addDays(1));
    // One day past the end is the nearest start that must be refused: with the end on 2 March, the
    // start is 3 March. The message comes within the call, so nothing is waited for.
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The start date can not be after the end date."));
    QVERIFY(!bills->isLoading());
    QCOMPARE(YVTestPanes::rows(bills), rows);
    QVERIFY(closeAll());
}

void TstFinBills::editKeepsMissingDates()
{
    // A new bill without an invoice date: an edit of its memo leaves the date missing.
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    // The early start date brings in all six bills of the ship, whatever range the window opens
    // with.
    named<QDateEdit>(bills, "startDate")->setDate(QDate(2000, 1, 1));
    QVERIFY(waitForRows(bills, 6));
    // This bill is stored under the key ACC002, by which the checks after the save read it.
    QVERIFY(selectRow(bills, QStringLiteral("BILL-2026-018")));
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(manage, bills, "YVQSYSACTION_EDIT", "YVQRecordDialog"));
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("stdName")), QStringLiteral("Provisions"));
    QCOMPARE(value(dialog, QStringLiteral("accountCost")), QStringLiteral("2300"));
    QCOMPARE(named<QLineEdit>(dialog, "accountCostWan")->text(), QStringLiteral("0.23"));
    // The missing date has to read as an empty string. If the field filled in some day of its own,
    // the save would store a date nobody entered.
    QCOMPARE(value(dialog, QStringLiteral("invoiceDate")), QString());
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Second delivery"));
    save(dialog);
    // The new memo is the sign that the save has arrived. Only then are the fields compared that
    // the edit did not touch: date, item and ship.
    QTRY_COMPARE_WITH_TIMEOUT(bill(QStringLiteral("ACC002")).value("memo").toString(),
                              QStringLiteral("Second delivery"), YVTestWaitMs);
    QCOMPARE(bill(QStringLiteral("ACC002")).value("invoiceDate").toString(), QString());
    QCOMPARE(bill(QStringLiteral("ACC002")).value("stdNo").toString(), QStringLiteral("7112"));
    QCOMPARE(bill(QStringLiteral("ACC002")).value("orgNo").toString(), QStringLiteral("S001"));
    QVERIFY(closeAll());
}

void TstFinBills::paymentSwitch_data()
{
    QTest::addColumn<bool>("paid");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("payee");
    // Not paid: the payment fields stay hidden and are not sent, whatever they hold.
    QTest::newRow("not paid") << false << "010001"
                              << "";
    // With the switch on, the new bill is stored at once as 050001, the status the payment window
    // also leads to, without an application or an approval.
    QTest::newRow("already paid") << true << "050001"
                                  << "Harbour Supplies";
}

void TstFinBills::paymentSwitch()
{
    QFETCH(bool, paid);
    QFETCH(QString, status);
    QFETCH(QString, payee);
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    QTRY_VERIFY_WITH_TIMEOUT(YVTestPanes::rows(bills) > 0, YVTestWaitMs);
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(manage, bills, "YVQSYSACTION_ADD", "YVQRecordDialog"));
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *already = named<QRadioButton>(dialog, "alreadyPaid");
    QVERIFY(already && !already->isChecked());
    // isHidden() reports whether the field itself was hidden, whereas isVisible() would also
    // depend on the windows around it being shown.
    QVERIFY(dialog->input(QStringLiteral("payee"))->isHidden());
    // The code proposed names the ship and the moment; a reset brings the same code back.
    const QString proposed = value(dialog, QStringLiteral("accountCd"));
    // The digits depend on the time of the run, so only the shape is checked: fourteen of them, as
    // in 20260504093000.
    QVERIFY2(QRegularExpression(QStringLiteral("^BILL-S001-[0-9]{14}$")).match(proposed).hasMatch(),
             qPrintable(proposed));
    fill(dialog, QStringLiteral("accountCd"), QStringLiteral("typed"));
    dialog->resetInput();
    // A code made anew could differ in its last digits, so equality shows that the reset brings
    // back the first proposal.
    QCOMPARE(value(dialog, QStringLiteral("accountCd")), proposed);
    // Three letters of the row's tag make the code distinct, BILL-P-not and BILL-P-alr, so billNo
    // finds the bill of the row being run.
    const QString code = QStringLiteral("BILL-P-") + QLatin1String(QTest::currentDataTag()).left(3);
    fill(dialog, QStringLiteral("accountCd"), code);
    fill(dialog, QStringLiteral("accountCost"), QStringLiteral("80"));
    // Payee and date are filled in both rows before the switch is set, so the unpaid row shows
    // that values in hidden fields are dropped on saving.
    fill(dialog, QStringLiteral("payee"), QStringLiteral("Harbour Supplies"));
    fill(dialog, QStringLiteral("paymentDate"), QStringLiteral("2026-05-04"));
    // Hands over number and name as a pick would, without opening the picker.
    dialog->takePick(QStringLiteral("stdName"), {{QStringLiteral("stdNo"), QStringLiteral("7112")},
                                                 {QStringLiteral("stdName"), QStringLiteral("Provisions")}});
    already->setChecked(paid);
    QCOMPARE(dialog->input(QStringLiteral("payee"))->isHidden(), !paid);
    QCOMPARE(dialog->input(QStringLiteral("paymentDate"))->isHidden(), !paid);
    // A caller drives the switch by name as "Not Payment" toggles: on, the payment's fields hide.
    QVERIFY(QMetaObject::invokeMethod(dialog, "toggledSlots", Q_ARG(bool, !paid)));
    // The slot takes the opposite sense of "alreadyPaid": for a paid bill it gets false and the
    // fields stay shown, so the state has to be the one setChecked already made.
    QCOMPARE(dialog->input(QStringLiteral("payee"))->isHidden(), !paid);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!billNo(code).isEmpty(), YVTestWaitMs);
    const QVariantMap stored = bill(billNo(code));
    QCOMPARE(stored.value("accountStatusCd").toString(), status);
    QCOMPARE(stored.value("payee").toString(), payee);
    // An unpaid bill must have no date at all; the first ten characters of an empty string are
    // empty too.
    QCOMPARE(stored.value("paymentDate").toString().left(10),
             paid ? QStringLiteral("2026-05-04") : QString());

    // An edit neither shows the switch nor the payment fields.
    QTRY_COMPARE_WITH_TIMEOUT(bills->currentKey(), billNo(code), YVTestWaitMs);
    // Only the unpaid bill, still at 010001, is taken into an edit.
    if (!paid) {
        auto *edit = qobject_cast<YVQRecordDialog *>(
            openDialog(manage, bills, "YVQSYSACTION_EDIT", "YVQRecordDialog"));
        QVERIFY(edit);
        QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
        // The lookup would find a hidden button too, so null means that the edit form has none.
        QVERIFY(!named<QRadioButton>(edit, "alreadyPaid"));
        QVERIFY(edit->input(QStringLiteral("payee"))->isHidden());
    }
    QVERIFY(closeAll());
}

void TstFinBills::lockedBillsRefused_data()
{
    QTest::addColumn<QString>("bill");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("refusal");
    // The three rows take bills at different stages past entry, approved, submitted and filed,
    // each of which has its own wording for the refusal.
    QTest::newRow("edit approved") << "BILL-2026-019"
                                   << "YVQSYSACTION_EDIT"
                                   << "This bill has pass approve.you can not edit.";
    QTest::newRow("delete submitted") << "BILL-2026-017"
                                      << "YVQSYSACTION_DEL"
                                      << "This bill has apply to pay the monye.you can not delete.";
    QTest::newRow("delete filed") << "BILL-2026-022"
                                  << "YVQSYSACTION_DEL"
                                  << "This bill has already file on.you can not delete.";
}

void TstFinBills::lockedBillsRefused()
{
    QFETCH(QString, bill);
    QFETCH(QString, action);
    QFETCH(QString, refusal);
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    named<QDateEdit>(bills, "startDate")->setDate(QDate(2000, 1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(bills, bill), YVTestWaitMs);
    const int children = manage->childWins().size();
    // Taken before the command runs; comparing the whole table afterwards shows that neither this
    // bill nor another was changed or removed.
    const auto before = m_env.server()->records(QStringLiteral("fin_account_info"));
    // Forgets what was shown while the window loaded, so the text read next belongs to this
    // command.
    YVQDialogSeam::reset();
    // The namespace is needed because the fetched column action hides the helper function.
    YVTestPanes::action(bills, action.toLatin1().constData())->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, refusal);
    QCOMPARE(manage->childWins().size(), children);
    // No delete request is waiting, so the refusal was given before anything went to the server.
    QVERIFY(!bills->requests()->isWaiting(QStringLiteral("YVFinBillInfoList_DelBillInfo")));
    QCOMPARE(m_env.server()->records(QStringLiteral("fin_account_info")), before);
    QVERIFY(closeAll());
}

// Goes past the client's own checks twice to see the server refuse: once with a dialog built by
// hand for a bill the inbox does not offer, once with a filing request sent without its command.
// Both times the stored bill must be the same as before.
void TstFinBills::serverRefusesOutOfTurn()
{
    // Another user's work item: the administrator may approve, but not in the officer's place.
    YVQAppMainWin *approve = m_env.openGranted("FIN_BillApprove", "Bill Approval", QStringLiteral("S002"));
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "finBillApprovalList");
    // Once the ship's own rows show: not the officer's bill, which waits for him.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, QStringLiteral("BILL-2026-033")) >= 0, YVTestWaitMs);
    QCOMPARE(YVTestPanes::rows(inbox), 1);
    const QVariantMap before = bill(QStringLiteral("ACC007"));
    // A copy of the inbox's first transition, completed with the module that takes the request and
    // the name of the key parameter, so the dialog can run without the list.
    YVQTransition decide = inbox->workflow().transitions.first();
    decide.request.module = QStringLiteral("fin");
    decide.keyParam = QStringLiteral("accountNo");
    QPointer<YVQTransitionDialog> dialog =
        new YVQTransitionDialog(YVQTransitionDialog::staticMetaObject, approve, approve, decide,
                                QStringLiteral("ACC007"), before.value("workItemId").toString());
    approve->addChildWin(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    save(dialog);
    // The server's reason is recognised by the word notHolder in the detail of the message; its
    // arrival also means that the stored bill can be compared.
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().detail.contains(QLatin1String("notHolder")),
                             YVTestWaitMs);
    QCOMPARE(bill(QStringLiteral("ACC007")), before);
    delete dialog.data();

    // Filing an unchecked bill, whatever the client offers.
    YVQAppMainWin *check =
        m_env.openGranted("FIN_BillCheck", "Fin. ShipBudget Bill Check", QStringLiteral("S001"));
    QVERIFY(check);
    auto *checks = find<YVQWorkflowList>(check, "finBillCheckList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(checks, QStringLiteral("BILL-2026-021")), YVTestWaitMs);
    // BILL-2026-021, stored as ACC005, is the one bill waiting for a check on this ship here.
    // billFromEntryToFiling, which adds a second, runs later.
    QCOMPARE(YVTestPanes::rows(checks), 1);
    const QVariantMap unchecked = bill(QStringLiteral("ACC005"));
    YVQDialogSeam::reset();
    // The client refuses before anything is sent ...
    checks->commands()->start(QStringLiteral("FILED"));
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This piece of bill has not been checked can not file on."));
    QVERIFY(!check->isPending(QStringLiteral("YVFinBillCheckList_SureToFileOn")));
    // ... and the server refuses what a client sends without asking.
    const YVTestPanes::Answer filed =
        YVTestPanes::ask(check, QStringLiteral("test_file"), QStringLiteral("fin"),
                         QStringLiteral("YVFinBillCheckList_SureToFileOn"),
                         {{QStringLiteral("accountNo"), QStringLiteral("ACC005")}});
    // Checked apart from the error code, so that a request that never left is not taken for one
    // the server refused.
    QVERIFY(filed.sent);
    QVERIFY2(filed.errorCode.startsWith(QLatin1String("tiv-standin-transition")),
             qPrintable(filed.errorCode));
    QCOMPARE(bill(QStringLiteral("ACC005")), unchecked);
    QVERIFY(closeAll());
}

void TstFinBills::rightsHideAndRefuse()
{
    // The officer may enter bills and read them, but not edit, delete or apply for payment.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    named<QDateEdit>(bills, "startDate")->setDate(QDate(2000, 1, 1));
    QVERIFY(waitForRows(bills, 6));
    QVERIFY(action(bills, "YVQSYSACTION_ADD")->isVisible());
    QVERIFY(action(bills, "YVQSYSACTION_REFRESH")->isVisible());
    // A missing right takes the action out of sight instead of greying it out. The name is passed
    // as the message, so a failure tells which action was still visible.
    for (const char *hidden : {"YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "APPLYPAYMENT"})
        QVERIFY2(!action(bills, hidden)->isVisible(), hidden);
    QVERIFY(selectRow(bills, QStringLiteral("BILL-2026-018")));
    const QVariantMap before = bill(QStringLiteral("ACC002"));
    // Started by its name, past the hidden action, so that the request reaches the server and the
    // refusal is the server's own.
    bills->commands()->start(QStringLiteral("APPLYPAYMENT"));
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    QCOMPARE(bill(QStringLiteral("ACC002")), before);
    QVERIFY(closeAll());
    // The tests after this one open their windows with the administrator's rights, so he is logged
    // in again here.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstFinBills::commandsWithoutBillSayWhich_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    // The members are plain C strings; streaming them into a row turns each into a QString, which
    // the columns are declared with.
    const struct
    {
        const char *function, *title, *list, *command, *text, *detail;
    } rows[] = {
        {"FIN_BillBasic", "Bill Management", "finBillInfoList", "YVQSYSACTION_EDIT",
         "Please select a bill information to edit.",
         "Please select a bill information to edit,or you won't edit"},
        {"FIN_BillBasic", "Bill Management", "finBillInfoList", "YVQSYSACTION_DEL",
         "Please select a bill information to delete.",
         "Please select a bill information to delete,or you won't delete"},
        {"FIN_BillBasic", "Bill Management", "finBillInfoList", "APPLYPAYMENT",
         "Please select a bill information to apply.",
         "Please select a bill information to apply,or you won't apply"},
        {"FIN_BillApprove", "Bill Approval", "finBillApprovalList", "APPROVE",
         "Please select a bill of unapproved.", "Please select a bill of unapproved,or you can't approve."},
        {"FIN_BillApprove", "Bill Approval", "finBillApprovalList", "REJECT",
         "Please select a bill of unapproved.", "Please select a bill of unapproved,or you can't approve."},
    };
    // The tag joins list and command, as in "finBillInfoList YVQSYSACTION_EDIT", a pair that
    // occurs once in the table.
    for (const auto &r : rows)
        QTest::newRow(
            qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.list), QLatin1String(r.command))))
            << r.function << r.title << r.list << r.command << r.text << r.detail;
}

void TstFinBills::commandsWithoutBillSayWhich()
{
    QFETCH(QString, function);
    QFETCH(QString, title);
    QFETCH(QString, list);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    YVQAppMainWin *win = m_env.openGranted(function.toLatin1().constData(), title.toLatin1().constData(),
                                           QStringLiteral("S001"));
    QVERIFY(win);
    auto *bills = find<YVQWorkflowList>(win, list.toLatin1().constData());
    QVERIFY(bills);
    // Waits out the load of the opening window, whose answer could otherwise fill the list again
    // after it is emptied below.
    QTRY_VERIFY_WITH_TIMEOUT(YVTestPanes::rows(bills) >= 0 &&
                                 !bills->isLoading(),
                             YVTestWaitMs);
    if (function == QLatin1String("FIN_BillBasic")) {
        // Apply Payment | Add, Edit, Delete | Refresh | Print.
        QStringList layout;
        // actions() also returns actions that are not visible, so the comparison covers the
        // complete layout, with each separator written as a bar.
        for (QAction *action : bills->getToolbar()->actions())
            layout << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        QCOMPARE(layout, (QStringList{"FIN_BILLBASIC_LIST_APPLYPAYMENT", "|", "FIN_BILLBASIC_LIST_ADD",
                                      "FIN_BILLBASIC_LIST_EDIT", "FIN_BILLBASIC_LIST_DEL", "|",
                                      "FIN_BILLBASIC_LIST_REFRESH", "|", "FIN_BILLBASIC_LIST_PRINT"}));
    }
    // No ship chosen: no bill listed, and the commands stay at hand.
    bills->follow({{QStringLiteral("orgNo"), QString()}});
    // Compared without a wait: following an empty ship has to clear the rows within the call.
    QCOMPARE(YVTestPanes::rows(bills), 0);
    QVERIFY(bills->currentKey().isEmpty());
    // A disabled action ignores trigger(), so with the tool bar switched off the messages tested
    // next could not appear.
    QVERIFY(bills->getToolbar()->isEnabled());
    const int children = win->childWins().size();
    YVQDialogSeam::reset();
    YVTestPanes::action(bills, command.toLatin1().constData())->trigger();
    // Counted from the reset just above, so one means that the command gave its message and
    // stopped there.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, text);
    // Section 1 is everything after the marker, which leaves out the text put before it. Without
    // the marker the result would be empty and the comparison would fail.
    QCOMPARE(YVQDialogSeam::lastShown().detail.section(QStringLiteral("DetailedMessage:"), 1), detail);
    QCOMPARE(win->childWins().size(), children);
    QVERIFY(closeAll());
}

QTEST_MAIN(TstFinBills)
#include "tst_finbills.moc"

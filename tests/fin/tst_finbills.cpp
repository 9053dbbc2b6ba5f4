// The bill windows of the finance plug-in against the stand-in: a bill entered in "Bill
// Management", applied for, approved in "Bill Approval", paid in "Fin. Bill Payment", checked and
// filed in "Fin. ShipBudget Bill Check", the store and the lists agreeing at each step; the budget
// item picker; the date range; the server's refusals and the rights of a user holding only some
// of the actions.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQPaneRequest.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include <QComboBox>
#include <QDateEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The plug-in's own widgets, by their object names.
template<class T> T *named(QObject *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

// Makes the tree's node of that budget item number current; false when there is none.
bool pickNode(QWidget *tree, const QString &stdNo)
{
    auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    if (!view || !QTest::qWaitFor([&] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs))
        return false;
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("*"),
                                                       -1, Qt::MatchRecursive | Qt::MatchWildcard);
    for (const QModelIndex &index : found) {
        if (index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString() == stdNo) {
            view->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}
} // namespace

class TstFinBills : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void billFromEntryToFiling();
    void dateRange_data();
    void dateRange();
    void editKeepsMissingDates();
    void serverRefusesOutOfTurn();
    void rightsHideAndRefuse();
    // Last: they add bills the counts above do not hold.
    void paymentSwitch_data();
    void paymentSwitch();
    void lockedBillsRefused_data();
    void lockedBillsRefused();

private:
    QVariantMap bill(const QString &accountNo) const
    {
        return m_env.server()->record(QStringLiteral("fin_account_info"), accountNo);
    }
    QString billNo(const QString &accountCd) const;
    // Waits for the transition dialog the command opened in the window, ready.
    YVQTransitionDialog *transitionDialog(YVQAppMainWin *win, int before);
    bool closeAll();

    YVTestEnv m_env{QStringLiteral(YV_FIN_PLUGIN), QStringLiteral("Yorvan.TivApp.Fin")};
};

void TstFinBills::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstFinBills::cleanupTestCase()
{
    closeAll();
    m_env.stop();
}

void TstFinBills::init()
{
    YVQDialogSeam::reset();
}

bool TstFinBills::closeAll()
{
    const QStringList titles = {QStringLiteral("Bill Management"), QStringLiteral("Bill Approval"),
                                QStringLiteral("Fin. Bill Payment"),
                                QStringLiteral("Fin. ShipBudget Bill Check")};
    return m_env.closeWithChildren(titles);
}

QString TstFinBills::billNo(const QString &accountCd) const
{
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("fin_account_info"))) {
        if (row.value(QStringLiteral("accountCd")).toString() == accountCd)
            return row.value(QStringLiteral("accountNo")).toString();
    }
    return QString();
}

YVQTransitionDialog *TstFinBills::transitionDialog(YVQAppMainWin *win, int before)
{
    if (win->childWins().size() != before + 1)
        return nullptr;
    auto *dialog = qobject_cast<YVQTransitionDialog *>(win->childWins().last());
    if (!dialog ||
        !QTest::qWaitFor([&] { return state(dialog) == YVQTransitionDialog::StateReady; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

void TstFinBills::billFromEntryToFiling()
{
    // Entry: the bill dialog with its budget item picker and money field.
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    auto *detail = find<YVQRecordDetailPane>(manage, "finBillInfoDetail");
    auto *steps = find<YVQWorkflowHistory>(manage, "finBillApprovalHisList");
    QVERIFY(bills && detail && steps);
    QVERIFY(waitForRows(bills, 6));
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(manage, bills, "YVQSYSACTION_ADD", "YVQRecordDialog"));
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100801"));
    fill(dialog, QStringLiteral("accountCd"), QStringLiteral("BILL-T-001"));
    fill(dialog, QStringLiteral("accountCost"), QStringLiteral("123456.78"));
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
    QVERIFY(pickNode(items, QStringLiteral("7111")));
    picker->confirm();
    QCOMPARE(value(dialog, QStringLiteral("stdName")), QStringLiteral("Port charges"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!billNo(QStringLiteral("BILL-T-001")).isEmpty(), YVTestWaitMs);
    const QString no = billNo(QStringLiteral("BILL-T-001"));
    QCOMPARE(bill(no).value("accountStatusCd").toString(), QStringLiteral("010001"));
    QCOMPARE(bill(no).value("orgNo").toString(), QStringLiteral("S001"));
    QCOMPARE(bill(no).value("stdNo").toString(), QStringLiteral("7111"));
    QCOMPARE(bill(no).value("unitNo").toString(), QStringLiteral("100801"));
    QTRY_COMPARE_WITH_TIMEOUT(bills->currentKey(), no, YVTestWaitMs);
    // The detail of the bill now selected, in yuan and in wan yuan.
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("accountCost")), QStringLiteral("123456.78"),
                              YVTestWaitMs);
    QCOMPARE(detail->fieldText(QStringLiteral("accountCostWan")), QStringLiteral("12.3457"));

    // Applied for payment: the work item goes to the approver of the ship, the officer.
    YVQAction *apply = action(bills, "APPLYPAYMENT");
    QVERIFY(apply && apply->isEnabled());
    apply->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to apply this bill?"));
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("020001"),
                              YVTestWaitMs);
    QCOMPARE(bill(no).value("workHolder").toString(), QStringLiteral("U002"));
    QTRY_VERIFY_WITH_TIMEOUT(!apply->isEnabled(), YVTestWaitMs);
    QCOMPARE(cell(bills, rowOf(bills, QStringLiteral("BILL-T-001")), 5), QStringLiteral("Submitted"));

    // Approved from the officer's inbox with a comment (nobody approves his own bill).
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *approve = m_env.openGranted("FIN_BillApprove", "Bill Approval", QStringLiteral("S001"));
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "finBillApprovalList");
    QVERIFY(waitForRows(inbox, 1));
    QVERIFY(selectRow(inbox, QStringLiteral("BILL-T-001")));
    int children = approve->childWins().size();
    action(inbox, "APPROVE")->trigger();
    YVQTransitionDialog *decide = transitionDialog(approve, children);
    QVERIFY(decide);
    QCOMPARE(value(decide, QStringLiteral("comment")), QStringLiteral("Approve pass"));
    save(decide);
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("030001"),
                              YVTestWaitMs);
    QCOMPARE(bill(no).value("workHolder").toString(), QString());
    QVERIFY(waitForRows(inbox, 0));
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    steps = find<YVQWorkflowHistory>(manage, "finBillApprovalHisList");
    // The history of the bill holds both steps.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(bills, QStringLiteral("BILL-T-001")), YVTestWaitMs);
    bills->refresh();
    QVERIFY(waitForRows(steps, 2));

    // Paid with payee, date and memo.
    YVQAppMainWin *pay = m_env.openGranted("FIN_BillPay", "Fin. Bill Payment", QStringLiteral("S001"));
    QVERIFY(pay);
    auto *payments = find<YVQWorkflowList>(pay, "finBillPaymentInfoList");
    QVERIFY(waitForRows(payments, 2));
    QVERIFY(selectRow(payments, QStringLiteral("BILL-T-001")));
    children = pay->childWins().size();
    action(payments, "SUREPAYMENT")->trigger();
    YVQTransitionDialog *payment = transitionDialog(pay, children);
    QVERIFY(payment);
    QCOMPARE(value(payment, QStringLiteral("accountCd")), QStringLiteral("BILL-T-001"));
    fill(payment, QStringLiteral("payee"), QStringLiteral("Harbour Supplies"));
    fill(payment, QStringLiteral("paymentDate"), QStringLiteral("2026-06-30"));
    fill(payment, QStringLiteral("memo"), QStringLiteral("Paid by transfer"));
    save(payment);
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("050001"),
                              YVTestWaitMs);
    QCOMPARE(bill(no).value("payee").toString(), QStringLiteral("Harbour Supplies"));
    QCOMPARE(bill(no).value("paymentDate").toString().left(10), QStringLiteral("2026-06-30"));
    QCOMPARE(bill(no).value("memo").toString(), QStringLiteral("Paid by transfer"));
    QCOMPARE(bill(no).value("collateCd").toString(), QStringLiteral("010001"));
    QVERIFY(waitForRows(payments, 1));

    // Checked, then filed: filing waits for the check.
    YVQAppMainWin *check =
        m_env.openGranted("FIN_BillCheck", "Fin. ShipBudget Bill Check", QStringLiteral("S001"));
    QVERIFY(check);
    auto *checks = find<YVQWorkflowList>(check, "finBillCheckList");
    QVERIFY(waitForRows(checks, 2));
    QVERIFY(selectRow(checks, QStringLiteral("BILL-T-001")));
    QVERIFY(!action(checks, "FILED")->isEnabled());
    children = check->childWins().size();
    action(checks, "CHECKCORRECT")->trigger();
    YVQTransitionDialog *correct = transitionDialog(check, children);
    QVERIFY(correct);
    save(correct);
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("collateCd").toString(), QStringLiteral("020001"), YVTestWaitMs);
    QCOMPARE(bill(no).value("collateOpinion").toString(), QStringLiteral("Approve pass"));
    QTRY_VERIFY_WITH_TIMEOUT(checks->currentKey() == no && action(checks, "FILED")->isEnabled() &&
                                 !action(checks, "CHECKCORRECT")->isEnabled(),
                             YVTestWaitMs);
    action(checks, "FILED")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(bill(no).value("accountStatusCd").toString(), QStringLiteral("060001"),
                              YVTestWaitMs);
    QCOMPARE(bill(no).value("collateCd").toString(), QStringLiteral("040001"));
    QTRY_VERIFY_WITH_TIMEOUT(
        shownWith(QStringLiteral("A pice of Bill Check has been file on  successfully.")), YVTestWaitMs);
    QVERIFY(waitForRows(checks, 1));
    QVERIFY(closeAll());
}

void TstFinBills::dateRange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("rows");
    // Demo bills of the ship: business date 2 March, invoice 5 March, account 6 March 2026.
    QTest::newRow("business date in range") << "businessDate" << QDate(2026, 3, 1) << QDate(2026, 3, 2) << 6;
    QTest::newRow("end day included") << "accountDate" << QDate(2026, 3, 6) << QDate(2026, 3, 6) << 6;
    QTest::newRow("invoice date before the range")
        << "invoiceDate" << QDate(2026, 3, 6) << QDate(2026, 3, 31) << 0;
    QTest::newRow("payment date: only paid bills")
        << "paymentDate" << QDate(2026, 1, 1) << QDate(2026, 12, 31)
        << 3; // the two paid demo bills and the one paid above
}

void TstFinBills::dateRange()
{
    QFETCH(QString, kind);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, rows);
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    auto *kinds = named<QComboBox>(bills, "dateKind");
    kinds->setCurrentIndex(kinds->findData(kind));
    named<QDateEdit>(bills, "startDate")->setDate(start);
    named<QDateEdit>(bills, "endDate")->setDate(end);
    bills->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(!bills->requests()->isWaiting(QStringLiteral("YVFinBillInfoList_GetInfoList")),
                             YVTestWaitMs);
    QCOMPARE(YVTestPanes::rows(bills), rows);

    // A start after the end is refused before anything is sent: the rows stay.
    named<QDateEdit>(bills, "startDate")->setDate(end.addDays(1));
    bills->refresh();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The start date can not be after the end date."));
    QVERIFY(!bills->requests()->isWaiting(QStringLiteral("YVFinBillInfoList_GetInfoList")));
    QCOMPARE(YVTestPanes::rows(bills), rows);
    QVERIFY(closeAll());
}

void TstFinBills::editKeepsMissingDates()
{
    // A new bill without an invoice date: an edit of its memo leaves the date missing.
    YVQAppMainWin *manage = m_env.openGranted("FIN_BillBasic", "Bill Management", QStringLiteral("S001"));
    QVERIFY(manage);
    auto *bills = find<YVQWorkflowList>(manage, "finBillInfoList");
    named<QDateEdit>(bills, "startDate")->setDate(QDate(2000, 1, 1));
    bills->refresh();
    QVERIFY(waitForRows(bills, 7));
    QVERIFY(selectRow(bills, QStringLiteral("BILL-2026-018")));
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(manage, bills, "YVQSYSACTION_EDIT", "YVQRecordDialog"));
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("stdName")), QStringLiteral("Provisions"));
    QCOMPARE(value(dialog, QStringLiteral("accountCost")), QStringLiteral("2300"));
    QCOMPARE(named<QLineEdit>(dialog, "accountCostWan")->text(), QStringLiteral("0.23"));
    QCOMPARE(value(dialog, QStringLiteral("invoiceDate")), QString());
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Second delivery"));
    save(dialog);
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
    QVERIFY(dialog->input(QStringLiteral("payee"))->isHidden());
    // The code proposed names the ship and the moment; a reset brings the same code back.
    const QString proposed = value(dialog, QStringLiteral("accountCd"));
    QVERIFY2(QRegularExpression(QStringLiteral("^BILL-S001-[0-9]{14}$")).match(proposed).hasMatch(),
             qPrintable(proposed));
    fill(dialog, QStringLiteral("accountCd"), QStringLiteral("typed"));
    dialog->resetInput();
    QCOMPARE(value(dialog, QStringLiteral("accountCd")), proposed);
    const QString code = QStringLiteral("BILL-P-") + QLatin1String(QTest::currentDataTag()).left(3);
    fill(dialog, QStringLiteral("accountCd"), code);
    fill(dialog, QStringLiteral("accountCost"), QStringLiteral("80"));
    fill(dialog, QStringLiteral("payee"), QStringLiteral("Harbour Supplies"));
    fill(dialog, QStringLiteral("paymentDate"), QStringLiteral("2026-05-04"));
    dialog->takePick(QStringLiteral("stdName"), {{QStringLiteral("stdNo"), QStringLiteral("7112")},
                                                 {QStringLiteral("stdName"), QStringLiteral("Provisions")}});
    already->setChecked(paid);
    QCOMPARE(dialog->input(QStringLiteral("payee"))->isHidden(), !paid);
    QCOMPARE(dialog->input(QStringLiteral("paymentDate"))->isHidden(), !paid);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!billNo(code).isEmpty(), YVTestWaitMs);
    const QVariantMap stored = bill(billNo(code));
    QCOMPARE(stored.value("accountStatusCd").toString(), status);
    QCOMPARE(stored.value("payee").toString(), payee);
    QCOMPARE(stored.value("paymentDate").toString().left(10),
             paid ? QStringLiteral("2026-05-04") : QString());

    // An edit neither shows the switch nor the payment fields.
    QTRY_COMPARE_WITH_TIMEOUT(bills->currentKey(), billNo(code), YVTestWaitMs);
    if (!paid) {
        auto *edit = qobject_cast<YVQRecordDialog *>(
            openDialog(manage, bills, "YVQSYSACTION_EDIT", "YVQRecordDialog"));
        QVERIFY(edit);
        QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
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
    bills->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(bills, bill), YVTestWaitMs);
    const int children = manage->childWins().size();
    const auto before = m_env.server()->records(QStringLiteral("fin_account_info"));
    YVQDialogSeam::reset();
    YVTestPanes::action(bills, action.toLatin1().constData())->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, refusal);
    QCOMPARE(manage->childWins().size(), children);
    QVERIFY(!bills->requests()->isWaiting(QStringLiteral("YVFinBillInfoList_DelBillInfo")));
    QCOMPARE(m_env.server()->records(QStringLiteral("fin_account_info")), before);
    QVERIFY(closeAll());
}

void TstFinBills::serverRefusesOutOfTurn()
{
    // Another user's work item: the administrator may approve, but not in the officer's place.
    YVQAppMainWin *approve = m_env.openGranted("FIN_BillApprove", "Bill Approval", QStringLiteral("S002"));
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "finBillApprovalList");
    QVERIFY(waitForRows(inbox, 1)); // not the officer's bill, which waits for him
    const QVariantMap before = bill(QStringLiteral("ACC007"));
    YVQTransition decide = inbox->workflow().transitions.first();
    decide.request.module = QStringLiteral("fin");
    decide.keyParam = QStringLiteral("accountNo");
    QPointer<YVQTransitionDialog> dialog = new YVQTransitionDialog(
        approve, approve, decide, QStringLiteral("ACC007"), before.value("workItemId").toString());
    approve->addChildWin(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().detail.contains(QLatin1String("notHolder")),
                             YVTestWaitMs);
    QCOMPARE(bill(QStringLiteral("ACC007")), before);
    delete dialog.data();

    // Filing an unchecked bill, whatever the client offers.
    YVQAppMainWin *check =
        m_env.openGranted("FIN_BillCheck", "Fin. ShipBudget Bill Check", QStringLiteral("S001"));
    QVERIFY(check);
    auto *checks = find<YVQWorkflowList>(check, "finBillCheckList");
    QVERIFY(waitForRows(checks, 1));
    QVERIFY(selectRow(checks, QStringLiteral("BILL-2026-021")));
    const QVariantMap unchecked = bill(QStringLiteral("ACC005"));
    YVQDialogSeam::reset();
    checks->commands()->start(QStringLiteral("FILED"));
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-transition")), YVTestWaitMs);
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
    bills->refresh();
    QVERIFY(waitForRows(bills, 7));
    QVERIFY(action(bills, "YVQSYSACTION_ADD")->isVisible());
    QVERIFY(action(bills, "YVQSYSACTION_REFRESH")->isVisible());
    for (const char *hidden : {"YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "APPLYPAYMENT"})
        QVERIFY2(!action(bills, hidden)->isVisible(), hidden);
    QVERIFY(selectRow(bills, QStringLiteral("BILL-2026-018")));
    const QVariantMap before = bill(QStringLiteral("ACC002"));
    bills->commands()->start(QStringLiteral("APPLYPAYMENT"));
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    QCOMPARE(bill(QStringLiteral("ACC002")), before);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstFinBills)
#include "tst_finbills.moc"

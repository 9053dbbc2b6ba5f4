// The budget windows of the finance plug-in against the stand-in: a budget added in "Fin.
// ShipBudget", its item amounts edited while it is new, submitted, then passed or rejected in
// "Budget Approvel", the store and the history agreeing at each step; the refusals by status; the
// budget items of a ship ticked in "Ship Budget Config"; the rights of a user holding only some of
// the actions.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQLinkEditor.h"
#include "YVQPaneRequest.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItem>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The items of the check tree by key, depth first.
QList<QStandardItem *> treeItems(QStandardItem *parent)
{
    QList<QStandardItem *> items;
    for (int row = 0; row < parent->rowCount(); ++row) {
        items.append(parent->child(row, 0));
        items.append(treeItems(parent->child(row, 0)));
    }
    return items;
}

// Makes the row of the record with that key current; false when the list has none.
bool selectRowByKey(YVQRecordListPane *list, const QString &key)
{
    QTableView *table = list->getTableView();
    QAbstractItemModel *model = table->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QVariant data = model->index(row, 0).data(YVQDtoModel::KeyRole);
        const QString rowKey = data.typeId() == QMetaType::QVariantMap
                                   ? data.toMap().value(list->family().keyProperty).toString()
                                   : data.toString();
        if (rowKey == key) {
            table->setCurrentIndex(model->index(row, 0));
            return true;
        }
    }
    return false;
}

void tick(YVQDtoModel *model, const QString &key, bool on)
{
    for (QStandardItem *item : treeItems(model->invisibleRootItem())) {
        if (item->data(YVQDtoModel::KeyRole).toString() == key)
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}
} // namespace

// The windows the suite opens.
const QStringList kWindows = {QStringLiteral("Fin. ShipBudget"), QStringLiteral("Budget Approvel"),
                              QStringLiteral("Ship Budget Config")};

class TstFinBudgets : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstFinBudgets()
        : YVTestWindowSuite(yvTestPath(YV_FIN_PLUGIN), QStringLiteral("Yorvan.TivApp.Fin"), {}, {})
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void budgetToDecision_data();
    void budgetToDecision();
    void refusedByStatus();
    void endDateOnlyForNewBudgets();
    void showAllShips_data();
    void showAllShips();
    void configTicksItems();
    void rightsHideAndRefuse();

private:
    QVariantMap budget(const QString &no) const
    {
        return m_env.server()->record(QStringLiteral("fin_budget_info"), no);
    }
    QString budgetByMemo(const QString &memo) const;
    QStringList itemsOf(const QString &ship) const;
    YVQTransitionDialog *transitionDialog(YVQAppMainWin *win, int before);
    YVQRecordDialog *childDialog(YVQAppMainWin *win, int before);
    bool closeAll();
};

void TstFinBudgets::initTestCase()
{
    QVERIFY(startWindow());
}

void TstFinBudgets::cleanupTestCase()
{
    stopWindow(kWindows);
}

void TstFinBudgets::init()
{
    resetDialogs();
}

bool TstFinBudgets::closeAll()
{
    return m_env.closeWithChildren(kWindows);
}

QString TstFinBudgets::budgetByMemo(const QString &memo) const
{
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("fin_budget_info"))) {
        if (row.value(QStringLiteral("memo")).toString() == memo)
            return row.value(QStringLiteral("budgetNo")).toString();
    }
    return QString();
}

QStringList TstFinBudgets::itemsOf(const QString &ship) const
{
    QStringList items;
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("fin_org_budget_item"))) {
        if (row.value(QStringLiteral("orgNo")).toString() == ship)
            items.append(row.value(QStringLiteral("stdNo")).toString());
    }
    items.sort();
    return items;
}

YVQTransitionDialog *TstFinBudgets::transitionDialog(YVQAppMainWin *win, int before)
{
    return qobject_cast<YVQTransitionDialog *>(
        newChild(win, before, "YVQTransitionDialog", YVQTransitionDialog::StateReady));
}

YVQRecordDialog *TstFinBudgets::childDialog(YVQAppMainWin *win, int before)
{
    return qobject_cast<YVQRecordDialog *>(
        newChild(win, before, "YVQRecordDialog", YVQRecordDialog::StateReady));
}

void TstFinBudgets::budgetToDecision_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("status");
    QTest::newRow("passed") << "Budget to pass"
                            << "2029-12-31"
                            << "APPROVE"
                            << "Approved"
                            << "030001";
    QTest::newRow("rejected") << "Budget to reject"
                              << "2030-12-31"
                              << "REJECT"
                              << "Rejected"
                              << "040001";
}

void TstFinBudgets::budgetToDecision()
{
    QFETCH(QString, memo);
    QFETCH(QString, end);
    QFETCH(QString, command);
    QFETCH(QString, comment);
    QFETCH(QString, status);
    YVQAppMainWin *win = m_env.openGranted("FIN_ShipBudget", "Fin. ShipBudget", QStringLiteral("S001"));
    QVERIFY(win);
    auto *budgets = find<YVQWorkflowList>(win, "finBudgetList");
    auto *detail = find<YVQRecordDetailPane>(win, "finBudgetDetail");
    auto *items = find<YVQRecordListPane>(win, "finBudgetDetailList");
    auto *steps = find<YVQWorkflowHistory>(win, "finBudgetApproveHisList");
    QVERIFY(budgets && detail && items && steps);
    QTRY_VERIFY_WITH_TIMEOUT(rows(budgets) >= 3, YVTestWaitMs);

    // Added: the server numbers it, gives it the ship's items at 0 and the list selects it.
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(win, budgets, "YVQSYSACTION_ADD", "YVQRecordDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(state(dialog) == 0 || state(dialog) == 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("endDate"), end);
    fill(dialog, QStringLiteral("memo"), memo);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!budgetByMemo(memo).isEmpty(), YVTestWaitMs);
    const QString no = budgetByMemo(memo);
    QCOMPARE(budget(no).value("budgetStatusCd").toString(), QStringLiteral("010001"));
    QCOMPARE(budget(no).value("orgNo").toString(), QStringLiteral("S001"));
    QCOMPARE(budget(no).value("endDate").toString().left(10), end);
    QTRY_COMPARE_WITH_TIMEOUT(budgets->currentKey(), no, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(items->listParam(QStringLiteral("budgetNo")) == no && !items->isLoading(),
                             YVTestWaitMs);
    QCOMPARE(rows(items), 4);

    // An item amount, while the budget is new: in yuan and wan yuan; the sum follows.
    QVERIFY(selectRow(items, QStringLiteral("Port charges")));
    YVQAction *editItem = action(items, "YVQSYSACTION_EDIT");
    QVERIFY(editItem->isEnabled());
    int children = win->childWins().size();
    editItem->trigger();
    YVQRecordDialog *amount = childDialog(win, children);
    QVERIFY(amount);
    QCOMPARE(value(amount, QStringLiteral("unitNo")), QStringLiteral("100801"));
    QVERIFY(!amount->input(QStringLiteral("unitNo"))->isEnabled());
    fill(amount, QStringLiteral("budgetAmount"), QStringLiteral("123456.78"));
    QCOMPARE(amount->findChild<QLineEdit *>(QStringLiteral("budgetAmountWan"))->text(),
             QStringLiteral("12.345678"));
    save(amount);
    QTRY_COMPARE_WITH_TIMEOUT(budget(no).value("sum").toString(), QStringLiteral("123456.78"), YVTestWaitMs);
    // The list and the detail show the new sum without a refresh, the budget still chosen.
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("sumWan")), QStringLiteral("12.3457"),
                              YVTestWaitMs);
    const auto currentRow = [budgets] {
        const QModelIndex current = budgets->getTableView()->currentIndex();
        QStringList texts;
        for (int column = 0; current.isValid() && column < current.model()->columnCount(); ++column)
            texts << current.siblingAtColumn(column).data().toString();
        return texts;
    };
    QTRY_VERIFY_WITH_TIMEOUT(currentRow().contains(QStringLiteral("123456.78")), YVTestWaitMs);
    QCOMPARE(budgets->currentKey(), no);
    // The units stand beside the sums, not inside their captions.
    QStringList captions;
    for (const QLabel *label : detail->findChildren<QLabel *>())
        captions << label->text();
    QVERIFY(captions.contains(QStringLiteral("Budget Sum")) &&
            captions.contains(QStringLiteral("Total Budget Sum")));
    QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("sumUnit"))->text(), QStringLiteral("Yuan"));
    QCOMPARE(detail->findChild<QLabel *>(QStringLiteral("sumWanUnit"))->text(), QStringLiteral(" Wan Yuan"));

    // Submitted after the question: the approver of the ship, the officer, holds it; its amounts stay.
    QTRY_COMPARE_WITH_TIMEOUT(budgets->currentKey(), no, YVTestWaitMs);
    action(budgets, "SUBMIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to submit budget information?"));
    QTRY_COMPARE_WITH_TIMEOUT(budget(no).value("budgetStatusCd").toString(), QStringLiteral("020001"),
                              YVTestWaitMs);
    QCOMPARE(budget(no).value("workHolder").toString(), QStringLiteral("U002"));
    QTRY_VERIFY_WITH_TIMEOUT(budgets->currentKey() == no && !editItem->isEnabled(), YVTestWaitMs);

    // The decision in the approver's inbox, with its comment: never its author's.
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *approve =
        m_env.openGranted("FIN_BudgetApprove", "Budget Approvel", QStringLiteral("S001"));
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "finBudgetApprovalList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRowByKey(inbox, no), YVTestWaitMs);
    children = approve->childWins().size();
    action(inbox, command.toLatin1().constData())->trigger();
    YVQTransitionDialog *decide = transitionDialog(approve, children);
    QVERIFY(decide);
    QCOMPARE(value(decide, QStringLiteral("comment")), comment);
    save(decide);
    QTRY_COMPARE_WITH_TIMEOUT(budget(no).value("budgetStatusCd").toString(), status, YVTestWaitMs);
    QCOMPARE(budget(no).value("workHolder").toString(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!selectRowByKey(inbox, no), YVTestWaitMs);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    win = m_env.openGranted("FIN_ShipBudget", "Fin. ShipBudget", QStringLiteral("S001"));
    QVERIFY(win);
    budgets = find<YVQWorkflowList>(win, "finBudgetList");
    steps = find<YVQWorkflowHistory>(win, "finBudgetApproveHisList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRowByKey(budgets, no), YVTestWaitMs);

    // The history shows both steps.
    budgets->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(budgets->currentKey(), no, YVTestWaitMs);
    QVERIFY(waitForRows(steps, 2));
    // The decision's step carries its comment. Both steps may fall in one second, and the view
    // orders them by their time, so the test does not count on their order.
    const QStringList comments = {cell(steps, 0, 1), cell(steps, 1, 1)};
    QVERIFY2(comments.contains(comment), qPrintable(comments.join(QLatin1Char('|'))));
    QVERIFY(closeAll());
}

void TstFinBudgets::refusedByStatus()
{
    // Submitted (BUD001) and passed (BUD003) budgets are neither edited nor deleted from the
    // ship's window, and their amounts stay; the stand-in refuses the same.
    YVQAppMainWin *win = m_env.openGranted("FIN_ShipBudget", "Fin. ShipBudget", QStringLiteral("S001"));
    QVERIFY(win);
    auto *budgets = find<YVQWorkflowList>(win, "finBudgetList");
    auto *items = find<YVQRecordListPane>(win, "finBudgetDetailList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRowByKey(budgets, QStringLiteral("BUD001")), YVTestWaitMs);
    const int children = win->childWins().size();
    action(budgets, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This piece of budget has already been submitted.you can not edit"));
    QCOMPARE(win->childWins().size(), children);
    QTRY_VERIFY_WITH_TIMEOUT(rows(items) == 4 && !action(items, "YVQSYSACTION_EDIT")->isEnabled(),
                             YVTestWaitMs);
    QVERIFY(selectRowByKey(budgets, QStringLiteral("BUD003")));
    action(budgets, "YVQSYSACTION_DEL")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This piece of bugdet information has already pass checked you can not delete"));
    QVERIFY(!budget(QStringLiteral("BUD003")).isEmpty());
    // Submit stays enabled and says why it does nothing.
    action(budgets, "SUBMIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This piece of budget has already pass check ."));
    QVERIFY(!win->isPending(QStringLiteral("YVFinBudgetList_SubmitFinBudget")));
    QCOMPARE(budget(QStringLiteral("BUD003")).value("budgetStatusCd").toString(), QStringLiteral("030001"));
    QVERIFY(closeAll());
}

void TstFinBudgets::endDateOnlyForNewBudgets()
{
    YVQAppMainWin *win = m_env.openGranted("FIN_ShipBudget", "Fin. ShipBudget", QStringLiteral("S002"));
    QVERIFY(win);
    auto *budgets = find<YVQWorkflowList>(win, "finBudgetList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(budgets) >= 2, YVTestWaitMs);
    // A new budget ending before today is refused before anything is sent.
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(win, budgets, "YVQSYSACTION_ADD", "YVQRecordDialog"));
    QVERIFY(dialog);
    fill(dialog, QStringLiteral("endDate"), QStringLiteral("2020-01-01"));
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Too late"));
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Budget date can be early than today."));
    QVERIFY(budgetByMemo(QStringLiteral("Too late")).isEmpty());
    // The hint says the rule the stand-in holds a new budget to: it ends after the ship's last one.
    auto *hint = dialog->findChild<QLabel *>(QStringLiteral("endDateHint"));
    QVERIFY(hint);
    QCOMPARE(hint->text(), QStringLiteral("End date must be later than end date of previous budget information."));
    const QString previousEnd = budget(QStringLiteral("BUD002")).value("endDate").toString().left(10);
    fill(dialog, QStringLiteral("endDate"), previousEnd);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().text,
        QStringLiteral("The end date must be after %1, the end date of the ship's previous budget.").arg(previousEnd),
        YVTestWaitMs);
    QVERIFY(budgetByMemo(QStringLiteral("Too late")).isEmpty());

    // The failed budget BUD004 ended last June: its memo is still corrected, its end stays.
    QVERIFY(selectRowByKey(budgets, QStringLiteral("BUD004")));
    auto *edit =
        qobject_cast<YVQRecordDialog *>(openDialog(win, budgets, "YVQSYSACTION_EDIT", "YVQRecordDialog"));
    QVERIFY(edit);
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    QVERIFY(!edit->input(QStringLiteral("endDate"))->isEnabled());
    fill(edit, QStringLiteral("memo"), QStringLiteral("Revised after the check"));
    save(edit);
    QTRY_COMPARE_WITH_TIMEOUT(budget(QStringLiteral("BUD004")).value("memo").toString(),
                              QStringLiteral("Revised after the check"), YVTestWaitMs);
    QCOMPARE(budget(QStringLiteral("BUD004")).value("endDate").toString().left(10),
             QStringLiteral("2026-06-30"));
    QVERIFY(closeAll());
}

void TstFinBudgets::showAllShips_data()
{
    QTest::addColumn<QString>("ship");
    // A shore installation before a ship is chosen, and a ship whose budgets wait for nobody here.
    QTest::newRow("no ship chosen") << QString();
    QTest::newRow("another ship") << QStringLiteral("S002");
}

void TstFinBudgets::showAllShips()
{
    // The admin approves the first ship's budgets only; "Show All" lists every ship's that wait
    // for him, replacing the rows, whether a ship is chosen or not; unticked, the ship's again.
    QFETCH(QString, ship);
    YVQAppMainWin *approve = m_env.openGranted("FIN_BudgetApprove", "Budget Approvel", ship);
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "finBudgetApprovalList");
    QTRY_VERIFY_WITH_TIMEOUT(!inbox->isLoading(), YVTestWaitMs);
    QVERIFY(rows(inbox) <= 0);
    inbox->findChild<QCheckBox *>(QStringLiteral("showAll"))->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(selectRowByKey(inbox, QStringLiteral("BUD001")), YVTestWaitMs);
    QVERIFY(inbox->getToolbar()->isEnabled());
    inbox->findChild<QCheckBox *>(QStringLiteral("showAll"))->setChecked(false);
    QTRY_VERIFY_WITH_TIMEOUT(rows(inbox) <= 0, YVTestWaitMs);
    QVERIFY(closeAll());
}

void TstFinBudgets::configTicksItems()
{
    YVQAppMainWin *win = m_env.openGranted("FIN_Config", "Ship Budget Config", QStringLiteral("S002"));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "finShipBudgetList");
    QVERIFY(waitForRows(list, 3));
    // Each item by its name and English name.
    QCOMPARE(list->getTableView()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(list->getTableView()->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("English Name"));
    const auto openEditor = [&] {
        const int before = win->childWins().size();
        action(list, "CONFIG")->trigger();
        auto *editor = win->childWins().size() == before + 1
                           ? qobject_cast<YVQLinkEditor *>(win->childWins().last())
                           : nullptr;
        if (editor && !QTest::qWaitFor([&] { return editor->winState() == 2; }, YVTestWaitMs))
            return static_cast<YVQLinkEditor *>(nullptr);
        return editor;
    };

    // Two removals and two additions at once: the store holds exactly the ticks.
    QPointer<YVQLinkEditor> editor = openEditor();
    QVERIFY(editor);
    QStringList linked = editor->linkedKeys();
    linked.sort();
    QCOMPARE(linked, itemsOf(QStringLiteral("S002")));
    // A second editor opened on the same items, to be saved after the first.
    QPointer<YVQLinkEditor> late = openEditor();
    QVERIFY(late);
    tick(editor->candidates(), QStringLiteral("7211"), false);
    tick(editor->candidates(), QStringLiteral("7221"), false);
    tick(editor->candidates(), QStringLiteral("7112"), true);
    tick(editor->candidates(), QStringLiteral("7121"), true);
    editor->saveInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);
    QCOMPARE(itemsOf(QStringLiteral("S002")),
             (QStringList{QStringLiteral("7111"), QStringLiteral("7112"), QStringLiteral("7121")}));
    QVERIFY(waitForRows(list, 3));
    // The other ship keeps its items.
    QCOMPARE(itemsOf(QStringLiteral("S001")).size(), 4);

    // The late editor removes an item already gone: that failure is reported, the addition is
    // kept, and the editor stays open.
    tick(late->candidates(), QStringLiteral("7221"), false);
    tick(late->candidates(), QStringLiteral("7200"), true);
    late->saveInfo();
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Some changes could not be saved."), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(late->winState(), 2, YVTestWaitMs);
    QVERIFY(itemsOf(QStringLiteral("S002")).contains(QStringLiteral("7200")));
    delete late.data();
    QVERIFY(closeAll());
}

void TstFinBudgets::rightsHideAndRefuse()
{
    // The officer approves the ships' budgets: he may pass and reject them, not edit them.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *approve =
        m_env.openGranted("FIN_BudgetApprove", "Budget Approvel", QStringLiteral("S002"));
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, "finBudgetApprovalList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRowByKey(inbox, QStringLiteral("BUD002")), YVTestWaitMs);
    QVERIFY(action(inbox, "APPROVE")->isVisible() && action(inbox, "REJECT")->isVisible());
    QVERIFY(!action(inbox, "YVQSYSACTION_EDIT")->isVisible());
    // The budget the administrator holds is not the officer's to decide.
    const QVariantMap before = budget(QStringLiteral("BUD001"));
    YVQTransition reject = inbox->workflow().transitions.first();
    for (const YVQTransition &t : inbox->workflow().transitions) {
        if (t.name == QLatin1String("REJECT"))
            reject = t;
    }
    reject.request.module = QStringLiteral("fin");
    reject.keyParam = QStringLiteral("budgetNo");
    const int children = approve->childWins().size();
    QPointer<YVQTransitionDialog> decide =
        new YVQTransitionDialog(YVQTransitionDialog::staticMetaObject, approve, approve, reject,
                                QStringLiteral("BUD001"), before.value("workItemId").toString());
    approve->addChildWin(decide);
    QCOMPARE(approve->childWins().size(), children + 1);
    QTRY_COMPARE_WITH_TIMEOUT(state(decide), int(YVQTransitionDialog::StateReady), YVTestWaitMs);
    save(decide);
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().detail.contains(QLatin1String("notHolder")),
                             YVTestWaitMs);
    QCOMPARE(budget(QStringLiteral("BUD001")), before);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstFinBudgets)
#include "tst_finbudgets.moc"

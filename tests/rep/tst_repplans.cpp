// Annual repair plans against the stand-in: the plug-in's entry and hand-over, "Annual Plan
// Management" (a ship's plans, the plan dialog, submit), "Annual Plan Approve" (the approver's
// inbox, pass and fail with their history), "Annual Plan Arrange" (the arrangements of an approved
// plan), the server's refusals, and the actions a user without them neither sees nor may use.
#include "YVTestEnv.h"
#include "YVQRecordFamily.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQReply.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkbench.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {
// The three titles serve as menu texts in entryAndHandOver and as the names under which the test
// environment looks windows up. A changed caption therefore breaks both the menu comparison and
// every openGranted call that uses it.
const QString kManage = QStringLiteral("Annual Plan Management");
const QString kApprove = QStringLiteral("Annual Plan Approve");
const QString kArrange = QStringLiteral("Annual Plan Arrange");
const QString kPlans = QStringLiteral("rep_annual_plan");
const QString kArranges = QStringLiteral("rep_repair_arrange");
const QString kHistory = QStringLiteral("rep_plan_hist");
// Holds each window this plug-in opens here, so one closeWithChildren call clears whatever a test
// left behind. A new window has to be added, or it stays open across a change of user.
const QStringList kWindows{kManage, kApprove, kArrange};

} // namespace

class TstRepPlans : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void entryAndHandOver();
    void planLifecycle();
    void budgetShown_data();
    void budgetShown();
    void serverRefuses_data();
    void serverRefuses();
    void arrange();
    void decide_data();
    void decide();
    void rightsHideAndRefuse();

private:

    // Built with the plug-in under test and its application key, but started only in initTestCase.
    // The server, the login and the records behind it last for the whole run, so changes made by
    // one case are seen by the next.
    YVTestEnv m_env{yvTestPath(YV_REP_PLUGIN), QStringLiteral("Yorvan.TivApp.Rep")};
};

// Prepares the run in a fixed order: the finance peer is added before the environment starts, and
// the login needs the started environment. If a check fails here, Qt Test skips the test
// functions.
void TstRepPlans::initTestCase()
{
    // Registers the pointer type so that replies can travel in QVariants and queued signals.
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(yvTestPath(YV_REP_PEER_FIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // The dialogs are expected to propose this name: planLifecycle finds it in createPerson and
    // arrange in arrangePerson.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"), QStringLiteral("System Administrator"));
}

// Clears the clock first, because a failed QVERIFY returns from its test at once and may skip the
// line that clears a fixed time. Windows are closed before the server stops, for the same reason.
void TstRepPlans::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    m_env.closeWithChildren(kWindows);
    m_env.stop();
}

// Runs before every test function and every data row, so messages shown and answers queued by one
// row cannot satisfy the checks of the next.
void TstRepPlans::init()
{
    YVQDialogSeam::reset();
}

// Covers the ways into the plug-in: its menu, the call it passes on to the finance plug-in, and
// externalCall with known and unknown keys. No login or record is changed.
void TstRepPlans::entryAndHandOver()
{
    YVQApp *app = m_env.app();
    QVERIFY(app);
    QVERIFY(!app->createMenus(nullptr));
    QMenuBar bar;
    QVERIFY(app->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Repair Management"));
    QStringList entries;
    for (QAction *a : bar.actions().first()->menu()->actions())
        entries.append(a->text());
    // The order is part of the check, because the finance entry is triggered below by its
    // position: index 3, counted from zero, is "Repair Finance Management".
    QCOMPARE(entries, (QStringList{"Repair Project Management", kArrange, kManage, "Repair Finance Management",
                                   kApprove}));
    // The finance entry opens the ships' budgets of the finance plug-in.
    bar.actions().first()->menu()->actions().at(3)->trigger();
    // The peer keeps the calls it received in its "calls" property, each a map with "command" and
    // "arg". Reading the property through QObject spares the test the peer's own class.
    const QVariantList fin =
        YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Fin"))->property("calls").toList();
    // Exactly one call is expected, so an entry that fired twice would be noticed.
    QCOMPARE(fin.size(), 1);
    QCOMPARE(fin.first().toMap().value("command").toString(), QStringLiteral("YVQCORE_OpenAppWin"));
    QCOMPARE(fin.first().toMap().value("arg").toMap().value(QStringLiteral("function")).toString(),
             QStringLiteral("FIN_ShipBudget"));
    // Unknown keys, arguments and commands do nothing and answer false.
    for (const QVariant &arg : {QVariant(QVariantMap{{QStringLiteral("function"), QStringLiteral("REP_Nothing")}}),
                                QVariant(QVariantMap()), QVariant(7)})
        QCOMPARE(app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg), QVariant(false));
    QCOMPARE(app->externalCall(QStringLiteral("REP_NoSuchCommand"), QVariant()), QVariant(false));
    QVERIFY(!m_env.window(kManage));
    // Opened by its key whatever the param says, and once only.
    QCOMPARE(app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                               QVariantMap{{QStringLiteral("function"), QStringLiteral("REP_YearPlanApprove")},
                                           {QStringLiteral("param"), QStringLiteral("anything")}}),
             QVariant(false));
    // externalCall answered false here as well, although the window did open. Its answer therefore
    // cannot tell success from an unknown key, and only looking the window up shows that it
    // worked.
    QPointer<YVQAppWinBase> first = m_env.window(kApprove);
    QVERIFY(first);
    m_env.open(QStringLiteral("REP_YearPlanApprove"));
    // If the second call had closed and rebuilt the window, the QPointer would be null and the
    // comparison would fail, so this proves the same window was kept.
    QCOMPARE(m_env.window(kApprove), first.data());
    QVERIFY(m_env.closeWithChildren(kWindows));
}

// Takes two new plans through their life: one is added and finally deleted, the other is copied
// from RAP004, edited and submitted. The submitted copy stays on the server, so the first ship has
// one plan more for the cases that follow.
void TstRepPlans::planLifecycle()
{
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("REP_PlanManagementInfo"), kManage);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "repAnnualPlanList");
    auto *detail = find<YVQRecordDetailPane>(win, "repAnnualPlanDetail");
    auto *history = find<YVQWorkflowHistory>(win, "repAnnualPlanApproveHistoryList");
    QVERIFY(list && detail && history);
    // Calls the slot by name, which needs no header of the concrete list class. invokeMethod
    // returns false when the name or the argument type no longer matches, so a renamed slot fails
    // here and not in a later wait.
    QVERIFY(QMetaObject::invokeMethod(list, "changeByShip", Q_ARG(QString, QStringLiteral("S001"))));
    // The starting count for the sums below: four stored plans, one added and one copied make six,
    // and the deletion at the end leaves five.
    QVERIFY(waitForRows(list, 4));
    // The detail and history follow the chosen plan.
    QVERIFY(waitForKey(list, QStringLiteral("RAP004")));
    // The detail is filled some time after the choice, so the plan code is polled. The vendor name
    // is then read without a wait, which relies on the pane filling its fields together.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("annualPlanCd")), QStringLiteral("AP-S001-20261114090000"),
                              YVTestWaitMs);
    QCOMPARE(value(detail, QStringLiteral("vendorName")), QStringLiteral("Straits Ship Repair"));
    QVERIFY(waitForRows(history, 2));
    // Without a plan the history is empty, its Refresh and Print still there to use.
    history->changeByKey(QString());
    // Checked without waiting: the pane has to drop the old plan's steps at once, not when some
    // later reply arrives. The comparison accepts a negative count as well as zero.
    QVERIFY(rows(history) <= 0);
    QVERIFY(history->getToolbar()->isEnabled());
    history->changeByKey(QStringLiteral("RAP004"));
    QVERIFY(waitForRows(history, 2));
    // The plan's facts on the first page of the detail, what is to be done on the second.
    auto *detailPages = detail->findChild<QTabWidget *>(QStringLiteral("formPages"));
    QVERIFY(detailPages);
    QCOMPARE(detailPages->count(), 2);
    QCOMPARE(detailPages->tabText(0), QStringLiteral("Plan Detail"));
    QCOMPARE(detailPages->tabText(1), QStringLiteral("Plan Content"));
    // Checks on which page the field really sits, not just that it exists. isAncestorOf also
    // answers false for a null widget, so a missing field fails too.
    QVERIFY(detailPages->widget(0)->isAncestorOf(detail->field(QStringLiteral("memo"))));
    QVERIFY(detailPages->widget(1)->isAncestorOf(detail->field(QStringLiteral("planContent"))));
    QCOMPARE(value(detail, QStringLiteral("planContent")), m_env.stored(kPlans, QStringLiteral("RAP004"), "planContent"));
    // Without this, a record with no content would let the comparison above pass on two empty
    // strings.
    QVERIFY(!value(detail, QStringLiteral("planContent")).isEmpty());

    // A new plan proposes its code from the ship and the clock, this year and the user.
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", "YVRepAnnualPlanAdd");
    QVERIFY(dialog);
    // The proposed values are read only after the dialog has reached this state; every record
    // dialog in these tests is awaited in the same way before its fields are used.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Ship S001 and the clock's 2027-05-06 07:08:09 give AP-S001- followed by 20270506070809. The
    // single-digit parts of the date and time show that each is padded to two digits.
    QCOMPARE(value(dialog, QStringLiteral("annualPlanCd")), QStringLiteral("AP-S001-20270506070809"));
    QCOMPARE(value(dialog, QStringLiteral("planYear")), QStringLiteral("2027"));
    QCOMPARE(value(dialog, QStringLiteral("createPerson")), QStringLiteral("System Administrator"));
    QCOMPARE(value(dialog, QStringLiteral("budgetUnit")), QStringLiteral("100801"));
    QCOMPARE(value(dialog, QStringLiteral("budget")), QStringLiteral("0"));
    // Two pages, their tabs below them: the plan's facts (the budget with its count beside it),
    // and what is to be done.
    auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("formPages"));
    QVERIFY(pages);
    QCOMPARE(pages->tabPosition(), QTabWidget::South);
    QCOMPARE(pages->tabText(0), QStringLiteral("Plan Basic Info"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Plan Content"));
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    QVERIFY(pages->widget(0)->isAncestorOf(form->input(QStringLiteral("budget"))));
    QVERIFY(pages->widget(0)->isAncestorOf(dialog->findChild<QWidget *>(QStringLiteral("budgetWan"))));
    QVERIFY(pages->widget(1)->isAncestorOf(form->input(QStringLiteral("planContent"))));
    // The fixed time is needed only until the code and the year have been proposed. It is cleared
    // before saving, so the rest of the test does not run on it.
    YVQClock::setNow(QDateTime());
    fill(dialog, {{QStringLiteral("annualPlanName"), QStringLiteral("2027 shaft survey")},
                  {QStringLiteral("budget"), QStringLiteral("250000")},
                  {QStringLiteral("estRepairStartDate"), QStringLiteral("2027-04-02")},
                  {QStringLiteral("estRepairFinishDate"), QStringLiteral("2027-04-01")}});
    // The finish date is one day before the start, so saving is refused and the dialog stays open
    // for another try. The next attempt uses 2027-04-02 for both dates and is accepted: finishing
    // on the starting day is allowed.
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Finish date can not be earlier than begin date")));
    fill(dialog, {{QStringLiteral("estRepairFinishDate"), QStringLiteral("2027-04-02")},
                  {QStringLiteral("repairPort"), QStringLiteral("100003")}});
    save(dialog);
    // The QPointer turns null once the dialog has been destroyed, and that is the sign of an
    // accepted save. A refused save leaves it set, and the wait would time out.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> added = m_env.rowsOf(kPlans, QStringLiteral("annualPlanCd"), QStringLiteral("AP-S001-20270506070809"));
    QCOMPARE(added.size(), 1);
    // The plan's key does not come from the dialog, so the record is found by its proposed code.
    // The key read here is used to follow the plan until its deletion.
    const QString planNo = added.first().value(QStringLiteral("annualPlanNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("annualPlanStatCd")).toString(), QStringLiteral("010001"));
    QCOMPARE(added.first().value(QStringLiteral("shipNo")).toString(), QStringLiteral("S001"));
    QCOMPARE(added.first().value(QStringLiteral("budget")).toDouble(), 250000.0);
    QCOMPARE(added.first().value(QStringLiteral("budgetUnit")).toString(), QStringLiteral("100801"));
    // After saving, the list has to reload and choose the new plan by itself. The detail follows
    // that choice and shows the port by its name, though the dialog was given the code 100003.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), planNo, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("portName")), QStringLiteral("Pasir Panjang"),
                              YVTestWaitMs);

    // Copy without a plan says what to choose.
    list->getTableView()->setCurrentIndex(QModelIndex());
    // Clears the record of earlier messages, so the text compared next can only come from this
    // COPY.
    YVQDialogSeam::reset();
    action(list, "COPY")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a piece of plan to copy."));
    QVERIFY(YVQDialogSeam::lastShown().detail.endsWith(
        QStringLiteral("DetailedMessage:Please select a piece of plan to copy,or you won't copy")));

    // A copy is a new plan of its own, also of a submitted or approved source.
    QVERIFY(waitForKey(list, QStringLiteral("RAP004")));
    dialog = openDialog(win, list, "COPY", "YVRepAnnualPlanAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("annualPlanName")), QStringLiteral("2026 voyage repairs"));
    // The name is changed so that exactly one record can be found by it afterwards, because the
    // proposed name is that of the source plan.
    fill(dialog, QStringLiteral("annualPlanName"), QStringLiteral("2027 voyage repairs"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    added = m_env.rowsOf(kPlans, QStringLiteral("annualPlanName"), QStringLiteral("2027 voyage repairs"));
    QCOMPARE(added.size(), 1);
    const QString copyNo = added.first().value(QStringLiteral("annualPlanNo")).toString();
    // The copy starts with the same status as the plan added above, whatever the status of its
    // source, while the budget of 1500000 is carried over.
    QCOMPARE(added.first().value(QStringLiteral("annualPlanStatCd")).toString(), QStringLiteral("010001"));
    QCOMPARE(added.first().value(QStringLiteral("budget")).toDouble(), 1500000.0);
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);

    // Edited, the plan is chosen again.
    dialog = openDialog(win, list, "YVQSYSACTION_EDIT", "YVRepAnnualPlanAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Owner agreed"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.stored(kPlans, copyNo, "memo"), QStringLiteral("Owner agreed"));
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);

    // Submitted, it goes to its ship's approver (the officer: never to its author) with a step in
    // its history and cannot change.
    YVQAction *submit = action(list, "SUBMIT");
    QVERIFY(submit);
    // The list reloads after the edit, so the action may be disabled for a moment. Triggering a
    // disabled action does nothing, and the test would then wait in vain for the new status.
    QTRY_VERIFY_WITH_TIMEOUT(submit->isEnabled(), YVTestWaitMs);
    // The answer has to be queued before the trigger, because the confirmation is answered from
    // this queue and no user is there to press a button.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    submit->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(kPlans, copyNo, "annualPlanStatCd"), QStringLiteral("020001"), YVTestWaitMs);
    QCOMPARE(m_env.stored(kPlans, copyNo, "workHolder"), QStringLiteral("U002"));
    QCOMPARE(m_env.rowsOf(kHistory, QStringLiteral("annualPlanNo"), copyNo).size(), 1);
    QVERIFY(waitForRows(history, 1));
    // Waits until the list's own row carries the new status, not only the server's record. The
    // three refusals that follow are read straight after their triggers, so the list must already
    // know that the plan is submitted.
    QTRY_COMPARE_WITH_TIMEOUT(list->getCurrentRowData().value("annualPlanStatCd").toString(), QStringLiteral("020001"),
                              YVTestWaitMs);
    YVQDialogSeam::reset();
    submit->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This piece of annual plan has been submitted."));
    action(list, "YVQSYSACTION_EDIT")->trigger();
    action(list, "YVQSYSACTION_DEL")->trigger();
    // One message for each of submit, edit and delete since the reset. The last one comes from the
    // delete, which uses the wording of the edit refusal.
    QCOMPARE(YVQDialogSeam::shown().size(), 3);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This piece of annual plan has already been submitted.you can not edited"));
    QCOMPARE(m_env.stored(kPlans, copyNo, "annualPlanStatCd"), QStringLiteral("020001"));

    // A new plan is deleted.
    QVERIFY(waitForKey(list, planNo));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kPlans, planNo).isEmpty(), YVTestWaitMs);
    QVERIFY(waitForRows(list, 5));
    QVERIFY(m_env.closeWithChildren(kWindows));
}

void TstRepPlans::budgetShown_data()
{
    QTest::addColumn<double>("budget");
    QTest::addColumn<QString>("shown");
    // Money as everywhere: every digit, never an exponent ("3e+05"), and the two decimals the
    // server keeps.
    QTest::newRow("one significant digit") << 300000.0 << "300000.00";
    // A general number format with six digits would turn this into "1e+06".
    QTest::newRow("a million") << 1000000.0 << "1000000.00";
    // Six significant digits would give "1.23457e+06" and lose the cents.
    QTest::newRow("cents") << 1234567.89 << "1234567.89";
    QTest::newRow("below one") << 0.5 << "0.50";
    // The quarter is exact in binary and fourteen digits fit within a double's precision, so the
    // text has to match to the last digit.
    QTest::newRow("twelve digits") << 123456789012.25 << "123456789012.25";
}

// Writes the budget straight into RAP004's record and checks how the detail and the list show it.
// The old amount is read first and put back at the end.
void TstRepPlans::budgetShown()
{
    QFETCH(double, budget);
    QFETCH(QString, shown);
    const QString plan = QStringLiteral("RAP004");
    const QVariant before = m_env.server()->record(kPlans, plan).value(QStringLiteral("budget"));
    // Written before the window opens, so the window's first load already brings the new amount
    // and no refresh is needed.
    QVERIFY(m_env.server()->writeRecord(kPlans, plan, {{QStringLiteral("budget"), budget}}));
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("REP_PlanManagementInfo"), kManage);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "repAnnualPlanList");
    auto *detail = find<YVQRecordDetailPane>(win, "repAnnualPlanDetail");
    QVERIFY(list && detail);
    QVERIFY(QMetaObject::invokeMethod(list, "changeByShip", Q_ARG(QString, QStringLiteral("S001"))));
    QVERIFY(waitForKey(list, plan));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("budget")), shown, YVTestWaitMs);
    // The list's budget column (the fifth) as well.
    QCOMPARE(cell(list, list->getTableView()->currentIndex().row(), 4), shown);
    QVERIFY(m_env.server()->writeRecord(kPlans, plan, {{QStringLiteral("budget"), before}}));
    QVERIFY(m_env.closeWithChildren(kWindows));
}

// Each row names a request, the record it must leave untouched, its parameters and the end of the
// expected answer. The requests are made as the administrator, which is why RAP002's own work item
// counts as another's.
void TstRepPlans::serverRefuses_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    // A short name for the shared helper, to keep the rows readable. auto can take its address
    // only while the helper has a single overload.
    const auto p = &values;
    QTest::newRow("submit an approved plan") << "YVRepAnnualPlanList_SubmitAnnualPlan" << kPlans << "RAP004"
                                             << p({{"annualPlanNo", "RAP004"}}) << "wrongStatus";
    QTest::newRow("pass with a wrong work item")
        << "YVRepAnnualPlanApproveAdd_Approve" << kPlans << "RAP001"
        << p({{"annualPlanNo", "RAP001"}, {"workItemId", "RW999"}, {"comment", "Pass"}}) << "notHolder";
    // RW002 belongs to RAP002, as the next row shows, so both values exist and only their pairing
    // is wrong.
    QTest::newRow("pass with another plan's work item")
        << "YVRepAnnualPlanApproveAdd_Approve" << kPlans << "RAP001"
        << p({{"annualPlanNo", "RAP001"}, {"workItemId", "RW002"}, {"comment", "Pass"}}) << "notHolder";
    QTest::newRow("fail another's work item")
        << "YVRepAnnualPlanApproveAdd_Reject" << kPlans << "RAP002"
        << p({{"annualPlanNo", "RAP002"}, {"workItemId", "RW002"}, {"comment", "Fail"}}) << "notHolder";
    // Plan and work item are the right ones here, so the two blanks in the comment are the only
    // reason left to refuse.
    QTest::newRow("pass without a comment")
        << "YVRepAnnualPlanApproveAdd_Approve" << kPlans << "RAP001"
        << p({{"annualPlanNo", "RAP001"}, {"workItemId", "RW001"}, {"comment", "  "}}) << "missing";
    QTest::newRow("delete a submitted plan") << "YVRepAnnualPlanList_DelAnnualPlan" << kPlans << "RAP001"
                                             << p({{"annualPlanNo", "RAP001"}}) << "wrongStatus";
    QTest::newRow("edit an approved plan") << "YVRepAnnualPlanAdd_EditPlan" << kPlans << "RAP004"
                                           << p({{"annualPlanNo", "RAP004"}, {"memo", "changed"}}) << "wrongStatus";
    // The request would create an arrangement, so the record watched is the plan. A row added by
    // mistake shows up in the count of arrangements that serverRefuses compares.
    QTest::newRow("arrange a plan not approved")
        << "YVRepAnnualPlanArrangeAdd_AddArrange" << kPlans << "RAP003"
        << p({{"TDto.annualPlanNo", "RAP003"}, {"TDto.arrangeContent", "Work"}}) << "wrongStatus";
    QTest::newRow("arrange twice") << "YVRepAnnualPlanArrangeList_Arrange" << kArranges << "RA0001"
                                   << p({{"arrangeNo", "RA0001"}}) << "wrongStatus";
    QTest::newRow("edit an arranged one") << "YVRepAnnualPlanArrangeAdd_EditArrange" << kArranges << "RA0001"
                                          << p({{"arrangeNo", "RA0001"}, {"memo", "changed"}}) << "wrongStatus";
    QTest::newRow("delete an arranged one") << "YVRepAnnualPlanArrangeList_DeleteArrange" << kArranges << "RA0001"
                                            << p({{"arrangeNo", "RA0001"}}) << "wrongStatus";
}

// Sends each request directly, past the checks that the lists and dialogs make themselves, and so
// tests the server's own rules. The record and the two row counts taken beforehand must be the
// same afterwards.
void TstRepPlans::serverRefuses()
{
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    // The window serves only as the sender of the request; none of its controls are used.
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("REP_PlanManagementInfo"), kManage);
    QVERIFY(win);
    const QVariantMap before = m_env.server()->record(table, key);
    const int arranges = m_env.server()->records(kArranges).size();
    const int steps = m_env.server()->records(kHistory).size();
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QString answer = answerCode(win, QStringLiteral("rep"), service, sent);
    // The table holds only the end of the code, because the answer carries a prefix before it.
    QVERIFY2(!answer.isEmpty() && answer.endsWith(code), qPrintable(answer));
    QCOMPARE(m_env.server()->record(table, key), before);
    QCOMPARE(m_env.server()->records(kArranges).size(), arranges);
    QCOMPARE(m_env.server()->records(kHistory).size(), steps);
}

// Follows an arrangement of the approved plan RAP004 from adding through editing to arranging,
// then deletes another that is still open. It also checks that plans and arrangements in the wrong
// status are refused in the window itself.
void TstRepPlans::arrange()
{
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("REP_ArrangeInfo"), kArrange);
    QVERIFY(win);
    auto *plans = find<YVQWorkflowList>(win, "repAnnualPlanList");
    auto *list = find<YVQWorkflowList>(win, "repAnnualPlanArrangeList");
    auto *detail = find<YVQRecordDetailPane>(win, "repAnnualPlanArrangeDetail");
    QVERIFY(plans && list && detail);
    // Here the plans are only submitted and refreshed.
    QVERIFY(action(plans, "SUBMIT") && action(plans, "YVQSYSACTION_REFRESH"));
    QVERIFY(!action(plans, "YVQSYSACTION_ADD") && !action(plans, "COPY") && !action(plans, "YVQSYSACTION_DEL"));
    QVERIFY(QMetaObject::invokeMethod(plans, "changeByShip", Q_ARG(QString, QStringLiteral("S001"))));
    QVERIFY(waitForKey(plans, QStringLiteral("RAP003")));
    // RAP003 has no arrangements, and waiting for zero rows makes sure that none of another plan's
    // are left in the list when Add is tried.
    QVERIFY(waitForRows(list, 0));
    action(list, "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(QStringLiteral("The current plan also does not approve the annual maintenance by or has been "
                                     "completed, maintenance arrangements can not be added")));

    QVERIFY(waitForKey(plans, QStringLiteral("RAP004")));
    QVERIFY(waitForRows(list, 2));
    // Money with two decimals, however large.
    // The list's budget column (the fifth) shows what the detail shows.
    QVERIFY(waitForKey(list, QStringLiteral("RA0002")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("budget")), QStringLiteral("1234567.89"), YVTestWaitMs);
    QCOMPARE(cell(list, list->getTableView()->currentIndex().row(), 4), QStringLiteral("1234567.89"));
    QVERIFY(waitForKey(list, QStringLiteral("RA0001")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("budget")), QStringLiteral("180000.00"), YVTestWaitMs);
    QCOMPARE(cell(list, list->getTableView()->currentIndex().row(), 4), QStringLiteral("180000.00"));
    YVQDialogSeam::reset();
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("This arrange has been arranged,not allowed to edit."));
    action(list, "ARRANGE")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This arrange has been arranged,not allowed to arrange again."));
    // Nothing may have been sent: the refusal has to come before the request, not as the server's
    // answer to it.
    QVERIFY(!win->isPending(QStringLiteral("YVRepAnnualPlanArrangeList_Arrange")));

    YVQClock::setNow(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)));
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", "YVRepAnnualPlanArrangeAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    YVQClock::setNow(QDateTime());
    // The plan's key and the fixed time 2027-01-02 03:04:05 make up the code; a plan's own code is
    // built from its ship instead.
    QCOMPARE(value(dialog, QStringLiteral("arrangeCd")), QStringLiteral("APP-RAP004-20270102030405"));
    QCOMPARE(value(dialog, QStringLiteral("arrangePerson")), QStringLiteral("System Administrator"));
    QCOMPARE(value(dialog, QStringLiteral("budgetUnit")), QStringLiteral("100801"));
    // Budget and content are both unfilled now, and the message is about the budget. Once that is
    // filled in, the next save asks for the content, so the budget is checked first.
    fill(dialog, QStringLiteral("budget"), QString());
    save(dialog);
    QVERIFY(YVQDialogSeam::lastShown().detail.endsWith(
        QStringLiteral("A expense budget of annual plan arrange can be null")));
    // Start and finish on the same day are accepted, as for a plan. The amount is entered with one
    // decimal, and the detail shows it as 7500.50 after saving.
    fill(dialog, {{QStringLiteral("budget"), QStringLiteral("7500.5")},
                  {QStringLiteral("execStartDate"), QStringLiteral("2027-01-10")},
                  {QStringLiteral("execFinishDate"), QStringLiteral("2027-01-10")}});
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please input content of arrange.")));
    fill(dialog, QStringLiteral("arrangeContent"), QStringLiteral("Steering gear"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> added =
        m_env.rowsOf(kArranges, QStringLiteral("arrangeCd"), QStringLiteral("APP-RAP004-20270102030405"));
    QCOMPARE(added.size(), 1);
    const QString arrangeNo = added.first().value(QStringLiteral("arrangeNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("annualPlanNo")).toString(), QStringLiteral("RAP004"));
    QCOMPARE(added.first().value(QStringLiteral("repairArrangeStatCd")).toString(), QStringLiteral("100010"));
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), arrangeNo, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("budget")), QStringLiteral("7500.50"), YVTestWaitMs);

    dialog = openDialog(win, list, "YVQSYSACTION_EDIT", "YVRepAnnualPlanArrangeAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("arrangeContent")), QStringLiteral("Steering gear"));
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Yard slot confirmed"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.stored(kArranges, arrangeNo, "memo"), QStringLiteral("Yard slot confirmed"));

    YVQAction *arrangeAction = action(list, "ARRANGE");
    // The reload after the edit has to choose the arrangement again before ARRANGE is triggered,
    // otherwise the action would have no row or the wrong one to work on.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == arrangeNo && arrangeAction->isEnabled(), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    arrangeAction->trigger();
    // Arranging moves the status from 100010, checked after adding, to 100020, and the date of
    // arranging must be filled as well.
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(kArranges, arrangeNo, "repairArrangeStatCd"), QStringLiteral("100020"),
                              YVTestWaitMs);
    QVERIFY(!m_env.stored(kArranges, arrangeNo, "arrangeDate").isEmpty());

    QVERIFY(waitForKey(list, QStringLiteral("RA0002")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kArranges, QStringLiteral("RA0002")).isEmpty(), YVTestWaitMs);
    // Two arrangements at the start, one added and one deleted make two again.
    QVERIFY(waitForRows(list, 2));
    QVERIFY(m_env.closeWithChildren(kWindows));
}

void TstRepPlans::decide_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("ship");
    QTest::addColumn<QString>("planNo");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("comment");
    // The names have to be listed in sorted order, because decide sorts the people it finds before
    // comparing.
    QTest::addColumn<QStringList>("steps");
    // The administrator approves the first ship's plans, the chief engineer the second's.
    QTest::newRow("the admin fails") << "C001-admin" << YVTestEnv::adminPassword() << "S001"
                                     << "RAP001"
                                     << "FAIL"
                                     << "040001"
                                     << "Approve Fail" << QStringList{"Chief Engineer", "System Administrator"};
    QTest::newRow("the chief engineer passes") << "C001-officer" << YVTestEnv::officerPassword() << "S002"
                                               << "RAP002"
                                               << "PASS"
                                               << "030001"
                                               << "Approve Pass" << QStringList{"Chief Engineer", "Jian Chen"};
}

// Signs in as the approver, checks the inbox, settles the plan with PASS or FAIL, then signs in as
// the administrator to read the history in the management window. Each row uses up its plan, so a
// second run needs fresh records.
void TstRepPlans::decide()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, ship);
    QFETCH(QString, planNo);
    QFETCH(QString, command);
    QFETCH(QString, status);
    QFETCH(QString, comment);
    QFETCH(QStringList, steps);
    // Closes windows left by earlier cases, such as the one serverRefuses keeps open, before the
    // user changes.
    QVERIFY(m_env.closeWithChildren(kWindows));
    QVERIFY(m_env.login(user, password));
    YVQAppMainWin *win = m_env.openGranted(QStringLiteral("REP_YearPlanApprove"), kApprove);
    QVERIFY(win);
    auto *inbox = find<YVQWorkflowList>(win, "repAnnualPlanApproveList");
    auto *history = find<YVQWorkflowHistory>(win, "repAnnualPlanApproveHistoryList");
    QVERIFY(QMetaObject::invokeMethod(inbox, "changeByShip", Q_ARG(QString, ship)));
    // Only the plans waiting for this user.
    QVERIFY(waitForKey(inbox, planNo));
    // The holder is taken from the stored plan, not from the test data. Any plan of the ship with
    // another holder, or with none, must be missing from the inbox.
    const QString holder = m_env.stored(kPlans, planNo, "workHolder");
    for (const QVariantMap &row : m_env.rowsOf(kPlans, QStringLiteral("shipNo"), ship)) {
        if (row.value(QStringLiteral("workHolder")).toString() != holder)
            QVERIFY(!selectKey(inbox, row.value(QStringLiteral("annualPlanNo")).toString()));
    }
    // Chosen again, because the attempts above may have moved the choice. The one step in the
    // history is the submission.
    QVERIFY(selectKey(inbox, planNo));
    QVERIFY(waitForRows(history, 1));
    YVQAction *edit = action(inbox, "YVQSYSACTION_EDIT");
    // The officer has no right to edit here, as rightsHideAndRefuse shows, so this branch runs for
    // the administrator's row only.
    if (edit->isVisible()) {
        // Edited by the approver, the plan is chosen again.
        QPointer<YVQAppWinBase> dialog = openDialog(win, inbox, "YVQSYSACTION_EDIT", "YVRepAnnualPlanAdd");
        QVERIFY(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        fill(dialog, QStringLiteral("memo"), QStringLiteral("Budget checked"));
        save(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
        QCOMPARE(m_env.stored(kPlans, planNo, "memo"), QStringLiteral("Budget checked"));
        QTRY_COMPARE_WITH_TIMEOUT(inbox->currentKey(), planNo, YVTestWaitMs);
    }
    // Counted before the trigger, so that the dialog can be recognised as the one new child
    // window, the last in the list. Its class is then checked, because the edit dialog is a child
    // window too.
    const int children = win->childWins().size();
    YVQAction *decision = action(inbox, command.toLatin1().constData());
    QTRY_VERIFY_WITH_TIMEOUT(decision->isEnabled(), YVTestWaitMs);
    decision->trigger();
    QCOMPARE(win->childWins().size(), children + 1);
    QPointer<YVQAppWinBase> dialog = win->childWins().last();
    QVERIFY(qobject_cast<YVQTransitionDialog *>(dialog.data()));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The dialog proposes a remark that matches the decision: "Approve Pass" or "Approve Fail".
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    // Blanks are no comment.
    fill(dialog, QStringLiteral("comment"), QStringLiteral("   "));
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please input a approve remark.")));
    fill(dialog, QStringLiteral("comment"), comment);
    // Queued only now, for the save that gets as far as asking; the save with blanks was stopped
    // by the missing remark.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(kPlans, planNo, "annualPlanStatCd"), status, YVTestWaitMs);
    // Each decision asks its own question.
    const QString question = command == QLatin1String("PASS")
                                 ? QStringLiteral("Are you sure to approve a piece of rep application?")
                                 : QStringLiteral("Are you sure to reject a piece of rep application?");
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(question), YVTestWaitMs);
    QVERIFY(m_env.stored(kPlans, planNo, "workHolder").isEmpty());
    // Decided, the plan leaves the inbox; both users' steps stand in its history.
    QTRY_VERIFY_WITH_TIMEOUT(!selectKey(inbox, planNo), YVTestWaitMs);
    QVERIFY(m_env.closeWithChildren(kWindows));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    win = m_env.openGranted(QStringLiteral("REP_PlanManagementInfo"), kManage);
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, "repAnnualPlanList");
    QVERIFY(QMetaObject::invokeMethod(list, "changeByShip", Q_ARG(QString, ship)));
    QVERIFY(waitForKey(list, planNo));
    history = find<YVQWorkflowHistory>(win, "repAnnualPlanApproveHistoryList");
    QVERIFY(waitForRows(history, 2));
    QStringList people;
    QStringList comments;
    for (int row = 0; row < rows(history); ++row) {
        comments.append(cell(history, row, 1));
        people.append(cell(history, row, 2));
    }
    // Sorted so that the check does not depend on whether the history lists the newest or the
    // oldest step first.
    std::sort(people.begin(), people.end());
    QCOMPARE(people, steps);
    QVERIFY(comments.contains(comment));
    QVERIFY(m_env.closeWithChildren(kWindows));
}

// Signs in as the officer and checks both sides of a missing right: the action is hidden in the
// window, and the matching request is refused when it is sent anyway.
void TstRepPlans::rightsHideAndRefuse()
{
    QVERIFY(m_env.closeWithChildren(kWindows));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    // Each entry holds the function key, the window title, the actions that must be hidden and
    // those that must be visible. The second list guards against a window that simply hides
    // everything.
    const QList<std::tuple<QString, QString, QStringList, QStringList>> windows = {
        {QStringLiteral("REP_PlanManagementInfo"), kManage,
         {"REP_YEARPLAN_LIST_ADD", "REP_YEARPLAN_LIST_COPY", "REP_YEARPLAN_LIST_EDIT", "REP_YEARPLAN_LIST_DEL",
          "REP_YEARPLAN_LIST_SUBMIT", "REP_PLAN_APPROVEHISTORY_PRINT"},
         {"REP_YEARPLAN_LIST_REFRESH", "REP_PLAN_APPROVEHISTORY_REFRESH"}},
        {QStringLiteral("REP_YearPlanApprove"), kApprove,
         {"REP_YEARPLANAPPROVE_LIST_FAIL", "REP_YEARPLANAPPROVE_LIST_EDIT", "REP_YEARPLANAPPROVE_LIST_PRINT"},
         {"REP_YEARPLANAPPROVE_LIST_PASS", "REP_YEARPLANAPPROVE_LIST_REFRESH"}},
        {QStringLiteral("REP_ArrangeInfo"), kArrange,
         {"REP_ARRANGE_LIST_ADD", "REP_ARRANGE_LIST_EDIT", "REP_ARRANGE_LIST_DEL", "REP_ARRANGE_LIST_ARRANGE",
          "REP_YEARPLAN_LIST_SUBMIT"},
         {"REP_ARRANGE_LIST_REFRESH", "REP_YEARPLAN_LIST_REFRESH"}}};
    YVQAppMainWin *any = nullptr;
    for (const auto &w : windows) {
        YVQAppMainWin *win = m_env.openGranted(std::get<0>(w), std::get<1>(w));
        QVERIFY(win);
        // Keeps the last window opened as the sender for the direct requests below; any of the
        // three would do.
        any = win;
        for (const QString &name : std::get<2>(w)) {
            const QList<YVQAction *> actions = win->findChildren<YVQAction *>(name);
            // A mistyped or renamed action would be found nowhere and would otherwise count as
            // hidden.
            QVERIFY2(!actions.isEmpty(), qPrintable(name));
            // The same name may occur more than once in a window, for instance in a menu and on a
            // tool bar, so each one found has to be hidden.
            for (YVQAction *a : actions)
                QVERIFY2(!a->isVisible(), qPrintable(name));
        }
        for (const QString &name : std::get<3>(w)) {
            YVQAction *a = win->findChild<YVQAction *>(name);
            QVERIFY2(a && a->isVisible(), qPrintable(name));
        }
    }
    // What is hidden the stand-in refuses.
    const QList<QPair<QString, QMap<QString, QString>>> hidden = {
        {QStringLiteral("YVRepAnnualPlanAdd_AddPlan"), {{QStringLiteral("TDto.annualPlanName"), QStringLiteral("X")}}},
        {QStringLiteral("YVRepAnnualPlanList_SubmitAnnualPlan"), {{QStringLiteral("annualPlanNo"), QStringLiteral("RAP003")}}},
        {QStringLiteral("YVRepAnnualPlanList_DelAnnualPlan"), {{QStringLiteral("annualPlanNo"), QStringLiteral("RAP003")}}},
        {QStringLiteral("YVRepAnnualPlanAdd_EditPlan"), {{QStringLiteral("annualPlanNo"), QStringLiteral("RAP003")}}},
        {QStringLiteral("YVRepAnnualPlanApproveAdd_Reject"),
         {{QStringLiteral("annualPlanNo"), QStringLiteral("RAP002")}, {QStringLiteral("comment"), QStringLiteral("x")}}},
        {QStringLiteral("YVRepAnnualPlanArrangeAdd_AddArrange"),
         {{QStringLiteral("TDto.annualPlanNo"), QStringLiteral("RAP007")}}},
        {QStringLiteral("YVRepAnnualPlanArrangeList_Arrange"), {{QStringLiteral("arrangeNo"), QStringLiteral("RA0003")}}},
        {QStringLiteral("YVRepAnnualPlanArrangeList_DeleteArrange"),
         {{QStringLiteral("arrangeNo"), QStringLiteral("RA0003")}}}};
    const int plans = m_env.server()->records(kPlans).size();
    const int arranges = m_env.server()->records(kArranges).size();
    // Three of the requests aim at this plan: submit, delete and edit. Comparing the whole record
    // shows that none of them changed it.
    const QVariantMap rap003 = m_env.server()->record(kPlans, QStringLiteral("RAP003"));
    for (const auto &request : hidden) {
        // Several requests are incomplete or no longer fit, such as rejecting RAP002 without a
        // work item after decide has passed it. The answer must still be the missing right, which
        // shows that the right is checked before the contents.
        QVERIFY2(answerCode(any, QStringLiteral("rep"), request.first, request.second) ==
                     QLatin1String("tiv-standin-right-missing"),
                 qPrintable(request.first));
    }
    QCOMPARE(m_env.server()->records(kPlans).size(), plans);
    QCOMPARE(m_env.server()->records(kArranges).size(), arranges);
    QCOMPARE(m_env.server()->record(kPlans, QStringLiteral("RAP003")), rap003);
    QVERIFY(m_env.closeWithChildren(kWindows));
    // Leaves the run with the user that initTestCase signed in, which the cases without a login of
    // their own rely on.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Creates the application object and runs the slots. The moc output is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstRepPlans)
#include "tst_repplans.moc"

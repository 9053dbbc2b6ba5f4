// The voyage plug-in loaded by the workbench against the stand-in: the shipping lines with their
// preparation items, the plan window (a voyage planned on a picked line, taken over from another
// voyage, edited, started, deleted; its preparation items, anchorages, item plans and crew), the
// trace window (finishing, filing, actual anchorages), the plan form's hours and checks,
// what the stand-in refuses whatever a client sends, and the rights of the actions. Every change is
// checked in the store.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQFamilyRegistry.h"
#include "YVQPaneRequest.h"
#include "YVQPaneWindow.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQSelect.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"
#include "YVQToolButton.h"

#include "YVStandinServer.h"

#include <YVQDtoRtn.h>

#include "YVTestPath.h"
#include "YVTestStoreRows.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The four window titles double as keys: openWin passes one to the environment together with the
// function key, and window(title) and closeWindows find the open window again by the same text. A
// title that differs from the one the window really carries therefore breaks the lookups in
// cleanup as well as the opening.
const QString kLineWin = QStringLiteral("Vyg. LineManagement");
const QString kPlanWin = QStringLiteral("Vyg. PlanManagement");
const QString kTraceWin = QStringLiteral("Vyg. TraceManagement");
const QString kItemWin = QStringLiteral("Vyg. ItemManagement");
const QString kVoyages = QStringLiteral("vyg_voyage");
const QString kVoyagePrepares = QStringLiteral("vyg_voyage_prepare");
const QString kLines = QStringLiteral("vyg_company_passage");
const QString kLinePrepares = QStringLiteral("vyg_com_passage_prepare");
const char *const kPlanForm = "YVVygPlanInfoAdd";
// The day the application clock is held at from initTestCase on. Expected texts are built from it,
// such as the voyage code starting VYG-S001-20261214, the line code starting PASSAGE-20261214 and
// the voyage name ending _2026-12-14. Changing the date means changing those literals too.
const QDate kToday(2026, 12, 14);

// The list of a tab of the window, by its object name, once the voyage's rows are in.
YVQRecordListPane *tab(QObject *win, const char *name, const QString &voyage, int rowCount)
{
    // A null return covers both a list that does not exist and one that never settled, so callers
    // need a single QVERIFY on the result.
    auto *list = find<YVQRecordListPane>(win, name);
    if (!list || !QTest::qWaitFor(
                     [&] {
                         // The row count alone proves little, because the voyage shown before may
                         // have had as many rows. The voyageNo parameter ties the rows to the
                         // voyage asked for, the loading flag excludes rows of an earlier answer,
                         // and the enabled toolbar means commands can be triggered at once. All
                         // four must hold at the same moment.
                         return list->listParam(QStringLiteral("voyageNo")) == voyage &&
                                rows(list) == rowCount && list->getToolbar()->isEnabled() &&
                                !list->isLoading();
                     },
                     YVTestWaitMs))
        return nullptr;
    // The count passed in is part of the check. It depends on what earlier functions left in the
    // store, so a function that leaves an extra row behind shifts the number expected here by
    // later ones.
    return list;
}

// The editors carry the name of the record property they edit, so the property is enough to find
// one. The result is null when the dialog has no such editor, and callers use it without a check,
// so the name must be exact.
QDateTimeEdit *timeInput(QWidget *dialog, const char *property)
{
    return dialog->findChild<QDateTimeEdit *>(QLatin1String(property));
}

// The employee codes the crew plug-in's person picker lists for the whole company (its
// include-children box ticked), once they are in.
QStringList pickerCodes(YVQPickerWin *picker)
{
    // A missing picker, box or list, or a wait that runs out, ends in an empty list. Callers
    // compare the result with onShore, so such a failure shows up as a difference between the two
    // lists as long as someone is on shore.
    auto *box = picker ? picker->findChild<QCheckBox *>(QStringLiteral("includeChildren")) : nullptr;
    YVQRecordListPane *list = picker ? picker->list() : nullptr;
    if (!box || !list ||
        !QTest::qWaitFor([&] { return !list->listParam(QStringLiteral("deptNo")).isEmpty(); }, YVTestWaitMs))
        return {};
    // The box is clicked after the list has received its department, so that the click widens a
    // list that already has a unit to start from. If the box is already ticked, a click would
    // untick it, hence the check.
    if (!box->isChecked())
        box->click();
    // The queryType parameter turning to 1 shows that the list has taken the box into account.
    // Without that condition the rows of the narrower list could be read as if they were the whole
    // company's.
    if (!QTest::qWaitFor(
            [&] {
                return list->listParam(QStringLiteral("queryType")) == QLatin1String("1") &&
                       !list->isLoading() && rows(list) > 0;
            },
            YVTestWaitMs))
        return {};
    QStringList codes;
    for (int row = 0; row < rows(list); ++row)
        codes << cell(list, row, 0);
    // Sorted because the list has an order of its own; onShore sorts as well, so the two can be
    // compared as plain lists.
    codes.sort();
    return codes;
}

// The codes of the company's employees on shore: those free to go on board.
// Who may go on board: the company's employees who have not left and are not on board, that is
// have no assignment signed on and not off.
QStringList onShore(YVStandinServer *server)
{
    // Collects the people with at least one open assignment. A row with realUpDate 2026-12-09 and
    // no realDownDate puts its person in the set; a plan with both dates empty does not, nor does
    // a row that has both. One open row is enough, however many closed ones the same person has.
    QSet<QString> aboard;
    for (const QVariantMap &row : server->records(QStringLiteral("psn_employee_on_ship"))) {
        if (!row.value("realUpDate").toString().isEmpty() && row.value("realDownDate").toString().isEmpty())
            aboard.insert(row.value("empNo").toString());
    }
    QStringList codes;
    for (const QVariantMap &row : server->records(QStringLiteral("psn_employee"))) {
        // People are matched against the set by empNo (E101) but returned by empCd (EMP101), since
        // the code is what the first column of the picker shows. Mixing the two up would give
        // lists that can never agree.
        if (row.value("companyNo").toString() == QLatin1String("C001") &&
            row.value("empStatCd").toString() != QLatin1String("100003") &&
            !aboard.contains(row.value("empNo").toString()))
            codes << row.value("empCd").toString();
    }
    codes.sort();
    return codes;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and they share one store and one
// session, so that order is part of the test. The functions that work on VY003 stand before
// deleteOnlyAPlannedVoyage, which removes it. officerSeesAndDoesLess logs in as the officer and no
// function after it logs in again. Move a slot only after checking which records and which login
// it expects to find and what it leaves behind.
class TstVyg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuAndWindows();
    void finishedRecordsStayFinished_data();
    void finishedRecordsStayFinished();
    void planOnAPickedLineEditStart();
    void planFormTakesALineByName();
    void moreLinesThanAPage();
    void takeOverAnotherVoyage();
    void planTabsKeepTheVoyage();
    void voyageListAnnouncesWithAnEmptyText();
    void crewAssignment();
    void crewOnBoardStays();
    void assignmentTakesTheFirstRecord_data();
    void assignmentTakesTheFirstRecord();
    void personPickerGoesWithTheForm();
    void plannerWithoutCrewRightsPicks();
    void anchorageChecks_data();
    void anchorageChecks();
    void traceFinishesAStartedVoyage();
    void deleteOnlyAPlannedVoyage();
    void planFormHours_data();
    void planFormHours();
    void planFormChecks_data();
    void planFormChecks();
    void traceFilesAFinishedVoyage();
    void itemWindowTabsAndExecutions();
    void executionsFollowTheItemByName();
    void linesAndTheirPreparation();
    void officerSeesAndDoesLess();
    void tabOrders_data();
    void tabOrders();
    void unitsBesideTheirValues();
    void lineListPicksALine();

private:
    // Leaving the ship out passes an empty number on to chooseShip. The title is used to get hold
    // of the window, so it has to belong to the function key.
    YVQPaneWindow *openWin(const char *function, const QString &title, const QString &shipNo = QString());
    YVQRecordListPane *voyages(QObject *win) const
    {
        // The plan window and the trace window both hold their voyage list under this name, so one
        // helper serves both. The difference between the two lists lies in their commands and
        // columns.
        return find<YVQRecordListPane>(win, "YVVygPlanInfoList");
    }
    // An add form of the plan window, ready.
    QPointer<YVQRecordDialog> addForm();

    YVTestEnv m_env{yvTestPath(YV_VYG_PLUGIN), QStringLiteral("Yorvan.TivApp.Vyg")};
    QPointer<YVQPaneWindow> m_plan;
};

void TstVyg::initTestCase()
{
    // Registers the pointer type with Qt's meta-object system, so that signals carrying a reply
    // can be queued and recorded by type name.
    qRegisterMetaType<YVQReply *>();
#ifdef YV_PSN_PLUGIN
    // Added before the start, and only in a build that has the crew plug-in. In the others
    // personPickerGoesWithTheForm and plannerWithoutCrewRightsPicks skip themselves, as they need
    // its person picker.
    m_env.addPlugin(yvTestPath(YV_PSN_PLUGIN));
#endif
    m_env.addModuleDir(yvTestPath(YV_VYG_TEST_MODULES));
    QString error;
    // Passing the error text on makes a failed start readable in the test log. A failure here ends
    // the whole run, since Qt Test calls none of the test functions when initTestCase fails.
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // The clock is fixed before the first window is opened, so that each proposed code, name and
    // date in the functions below comes from the same day.
    YVQClock::setNow(QDateTime(kToday, QTime(9, 0)));
    // The plan window is opened once, on ship S001, and kept for most functions through m_plan.
    // Most counts of voyages and most voyage names below rest on that ship being chosen.
    m_plan = openWin("VYG_PassagePlan", kPlanWin, QStringLiteral("S001"));
    QVERIFY(m_plan);
}

void TstVyg::cleanupTestCase()
{
    // An empty date-time takes the place of the fixed one set in initTestCase. This happens before
    // the windows are closed and the environment is stopped.
    YVQClock::setNow(QDateTime());
    m_env.closeWindows({kPlanWin, kTraceWin, kLineWin, kItemWin});
    m_env.stop();
}

void TstVyg::init()
{
    // Clears what an earlier function left in the seam. Answers are queued ahead of the boxes they
    // are meant for, so one left over would answer the wrong question in the next function, and
    // counts such as shown().size() would include old messages.
    YVQDialogSeam::reset();
}

void TstVyg::cleanup()
{
    // Runs after each function and each data row, also when a QVERIFY returned early with a form
    // open. The windows stay and only what they opened is closed. planFormHours relies on this: it
    // leaves its form standing after the comparison.
    for (const QString &title : {kPlanWin, kTraceWin, kLineWin, kItemWin})
        closeChildren(m_env.window(title));
}

YVQPaneWindow *TstVyg::openWin(const char *function, const QString &title, const QString &shipNo)
{
    // Used for the first opening as well as for coming back to an open window. In the second case
    // the same object is returned, which menuAndWindows checks, so a window may still show the
    // voyage or tab an earlier function left in it.
    auto *win = m_env.openWindow<YVQPaneWindow>(QLatin1String(function), title);
    chooseShip(win, shipNo);
    return win;
}

QPointer<YVQRecordDialog> TstVyg::addForm()
{
    // The add command is given after the voyage list has rows, so the form does not open in the
    // middle of the list's first read.
    YVQRecordListPane *list = voyages(m_plan);
    if (!list || !QTest::qWaitFor([&] { return rows(list) > 0; }, YVTestWaitMs))
        return nullptr;
    // Returned as a QPointer because a form that has been saved or closed deletes itself. Callers
    // wait for the pointer to become null to learn that a save has gone through, and a plain
    // pointer would be left dangling.
    QPointer<YVQRecordDialog> form =
        qobject_cast<YVQRecordDialog *>(openDialog(m_plan, list, "YVQSYSACTION_ADD", kPlanForm));
    // State 1 is waited out before anyone types into the form, as a value arriving afterwards
    // could replace what the test has filled in. If the dialog did not open, the wait is skipped
    // and null goes back to the caller.
    if (form && !QTest::qWaitFor([&] { return state(form) != 1; }, YVTestWaitMs))
        return nullptr;
    return form;
}

void TstVyg::menuAndWindows()
{
    // The menus are built into a bar of the test's own, so that no main window of the workbench is
    // needed to look at them.
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Vyg. Management"));
    // Opened again, the window is the one open; each window lists the ship's voyages.
    QCOMPARE(openWin("VYG_PassagePlan", kPlanWin), m_plan.data());
    // Three voyages is the number before anything has been added for S001. This function can
    // expect it because it runs first; planOnAPickedLineEditStart adds a fourth.
    QTRY_COMPARE_WITH_TIMEOUT(rows(voyages(m_plan)), 3, YVTestWaitMs);
    // The list follows its own ship selector, and the detail the chosen voyage.
    voyages(m_plan)->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S002"),
                                                               QStringLiteral("S002"));
    // Both conditions are tried again together. selectKey reports whether it found the row, so
    // VY006 can be chosen only once the rows of S002 have replaced those of S001.
    QTRY_VERIFY_WITH_TIMEOUT(
        rows(voyages(m_plan)) == 4 && selectKey(voyages(m_plan), QStringLiteral("VY006")), YVTestWaitMs);
    // Checked through the names of line and port, which the detail gets by following the chosen
    // voyage. After the switch of ship, a detail that stayed behind would still show a line of
    // S001.
    auto *detail = find<YVQRecordDetailPane>(m_plan, "vygNumInfoDetail");
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("comPassgaeName")),
                              QStringLiteral("Singapore - Tilbury"), YVTestWaitMs);
    QCOMPARE(value(detail, QStringLiteral("planStartPortName")), QStringLiteral("Pasir Panjang"));
    voyages(m_plan)->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"),
                                                               QStringLiteral("S001"));
    QTRY_COMPARE_WITH_TIMEOUT(rows(voyages(m_plan)), 3, YVTestWaitMs);
    // The plan list's commands: a new plan first, each voyage command on its own.
    QStringList commands;
    // Separators are written as a bar, so the comparison covers the grouping of the commands as
    // well as their order. A command moved into another group fails here even if all the texts are
    // present.
    for (QAction *action : voyages(m_plan)->getToolbar()->actions())
        commands << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(commands, QStringList({"NewPlanVyg", "|", "AssignPsn", "|", "StartNavigation", "|", "Edit",
                                    "Delete", "|", "Refresh", "|", "Print"}));
}

void TstVyg::planOnAPickedLineEditStart()
{
    // The longest path through the plan window: pick a line, save, edit the saved voyage, then
    // start it. Each stage works on the voyage made by the one before, found again by the key held
    // in added.
    QPointer<YVQRecordDialog> form = addForm();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Add Plan Info."));
    // Only the beginning of the proposed code is compared: ship and fixed date. What follows is
    // chosen by the program, and the code is kept later on to check that an edit does not replace
    // it.
    QVERIFY(value(form, QStringLiteral("voyageCd")).startsWith(QStringLiteral("VYG-S001-20261214")));
    // Above the inputs, what taking over another voyage brings along; the take-over stands
    // before Close.
    QCOMPARE(
        form->findChild<QLabel *>(QStringLiteral("yvFormHint"))->text(),
        QStringLiteral("If you select from exist voyage,the system will acquiescently \n add sail prepare "
                       "information which you selected."));
    QStringList commands;
    // Separators are skipped here, unlike in menuAndWindows, because only the order of the
    // commands matters on this toolbar.
    for (QAction *action : form->editToolBar()->actions()) {
        if (!action->isSeparator())
            commands << action->text();
    }
    QCOMPARE(commands, QStringList({QStringLiteral("Save"), QStringLiteral("Reset"),
                                    QStringLiteral("selectFromVoyage"), QStringLiteral("Close")}));
    // The line picker: moving the cursor picks nothing, OK does.
    form->findChild<YVQToolButton *>(QStringLiteral("selectLine"))->click();
    // The picker is asked for by the property it fills, not by the name of the button. The
    // QPointer then shows when it is gone, since it deletes itself after handing over the line.
    QPointer<YVQPickerWin> picker =
        qobject_cast<YVQPickerWin *>(form->pickWindow(QStringLiteral("comPassgaeName")));
    QVERIFY(picker);
    QCOMPARE(picker->size(), QSize(400, 300));
    QTRY_COMPARE_WITH_TIMEOUT(rows(picker->list()), 3, YVTestWaitMs);
    QVERIFY(selectKey(picker->list(), QStringLiteral("CP002")));
    // The field is still empty after the row has been chosen. Only confirm carries the line over,
    // so someone browsing the list does not change the form.
    QCOMPARE(value(form, QStringLiteral("comPassgaeName")), QString());
    picker->confirm();
    QTRY_VERIFY_WITH_TIMEOUT(!picker, YVTestWaitMs);
    // One pick fills four fields: the line, the two port names that belong to it, and the voyage
    // name. The last is built from the line's name, an underscore and today's date, here Qingdao -
    // Shanghai_2026-12-14.
    QCOMPARE(value(form, QStringLiteral("comPassgaeName")), QStringLiteral("Qingdao - Shanghai"));
    QCOMPARE(value(form, QStringLiteral("planStartPortName")), QStringLiteral("Qianwan"));
    QCOMPARE(value(form, QStringLiteral("planArrivePortName")), QStringLiteral("Yangshan"));
    QCOMPARE(value(form, QStringLiteral("voyageName")), QStringLiteral("Qingdao - Shanghai_2026-12-14"));
    timeInput(form, "planLeaveTime")->setDateTime(QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
    timeInput(form, "planArriveTime")->setDateTime(QDateTime(QDate(2026, 12, 21), QTime(9, 30)));
    // From 20 December 8:00 to 21 December 9:30 is 25 hours and 30 minutes, shown as 25.5. The
    // form works it out itself when the two times are set.
    QCOMPARE(value(form, QStringLiteral("sailingTime")), QStringLiteral("25.5"));
    fill(form, QStringLiteral("range"), QStringLiteral("420.5"));
    // Code and count are noted before the save because the form will be gone afterwards.
    const QString code = value(form, QStringLiteral("voyageCd"));
    const int before = m_env.server()->records(kVoyages).size();
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("A piece of vyg information has been added successfully.")), YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kVoyages).size(), before + 1);
    YVQRecordListPane *list = voyages(m_plan);
    // The list moves to the new voyage by itself after reading again. Its key starts with VY1,
    // which sets it apart from the demo's keys such as VY002, so the wait cannot be satisfied by
    // an old row.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey().startsWith(QStringLiteral("VY1")), YVTestWaitMs);
    const QString added = list->currentKey();
    // Ports are stored by number although the form shows names: Qianwan is 100002 and Yangshan
    // 100001. Line and ship are stored as keys too, so a renamed port or line does not touch the
    // voyage.
    QVariantMap stored = m_env.server()->record(kVoyages, added);
    QCOMPARE(stored.value("shipNo").toString(), QStringLiteral("S001"));
    QCOMPARE(stored.value("comPassgaeNo").toString(), QStringLiteral("CP002"));
    QCOMPARE(stored.value("planStartPort").toString(), QStringLiteral("100002"));
    QCOMPARE(stored.value("planArrivePort").toString(), QStringLiteral("100001"));
    // Times are stored in the record's form, whatever the editor shows ("2026-12-20 8:00:00").
    QCOMPARE(stored.value("planLeaveTime").toString(), QStringLiteral("2026-12-20 08:00:00"));
    QCOMPARE(stored.value("planArriveTime").toString(), QStringLiteral("2026-12-21 09:30:00"));
    // A new voyage has status 100010. Starting takes it to 100020, finishing to 100030 and filing
    // to 100040. The refusals tested below depend on these steps being taken in this order and
    // none of them twice.
    QCOMPARE(stored.value("voyageStatusCd").toString(), QStringLiteral("100010"));
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));

    // An edit starts from the stored code and times, times of day included, and keeps them.
    form = qobject_cast<YVQRecordDialog *>(openDialog(m_plan, list, "YVQSYSACTION_EDIT", kPlanForm));
    QVERIFY(form);
    // State 2 is reached when the stored record has been loaded into the edit form. Filling the
    // memo before that would risk having it overwritten by the loaded value.
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit Plan Info."));
    // An add proposes a new code, so an edit that did the same would give the voyage another
    // identity. The comparison with the noted code guards against that, in the form here and in
    // the store after saving.
    QCOMPARE(value(form, QStringLiteral("voyageCd")), code);
    QCOMPARE(timeInput(form, "planLeaveTime")->dateTime(), QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
    QCOMPARE(value(form, QStringLiteral("comPassgaeName")), QStringLiteral("Qingdao - Shanghai"));
    QCOMPARE(value(form, QStringLiteral("voyageName")), QStringLiteral("Qingdao - Shanghai_2026-12-14"));
    fill(form, QStringLiteral("memo"), QStringLiteral("Pilot booked"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QVERIFY(dialogShown(QStringLiteral("A piece of vyg budget information has been edited successfully.")));
    // Read again, since stored still holds the row as it was before the edit. Besides the memo,
    // the code, time and line are compared, which shows that fields nobody touched survive an
    // edit.
    stored = m_env.server()->record(kVoyages, added);
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Pilot booked"));
    QCOMPARE(stored.value("voyageCd").toString(), code);
    QCOMPARE(stored.value("planLeaveTime").toString(), QStringLiteral("2026-12-20 08:00:00"));
    QCOMPARE(stored.value("comPassgaeNo").toString(), QStringLiteral("CP002"));

    // Start after the question: No sends nothing, Yes starts it; then it cannot start again.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == added, YVTestWaitMs);
    // The action is looked up by its object name, the same name by which rights are checked in
    // officerSeesAndDoesLess. It must be enabled for the planned voyage before triggering it
    // proves anything.
    auto *start = m_plan->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_LIST_START"));
    QVERIFY(start && start->isEnabled());
    // The answer has to be queued before the trigger, because the question is put and answered
    // while the command runs. After No, nothing may be pending under the name of the start
    // request.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    start->trigger();
    QVERIFY(!m_plan->isPending(QStringLiteral("YVVygPlanInfoList_StartNavigation")));
    // The ship is under way on another voyage: the start is refused, naming it.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    start->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("NORTHERN STAR is under way on the voyage Qingdao - "
                                   "Shanghai_2026-12-10: finish it before another voyage "
                                   "starts.")),
        YVTestWaitMs);
    // The refused start must leave the status as planned. The message alone would not show whether
    // the server changed the record before it answered.
    QCOMPARE(m_env.server()->record(kVoyages, added).value("voyageStatusCd").toString(),
             QStringLiteral("100010"));
    // That voyage over, this one starts (the demo's voyage is put back under way afterwards).
    QVERIFY(m_env.server()->writeRecord(kVoyages, QStringLiteral("VY002"), {{"voyageStatusCd", "100030"}}));
    // The refused attempt used up its answer, so the repeated start needs another Yes.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    start->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(kVoyages, added).value("voyageStatusCd").toString(),
                              QStringLiteral("100020"), YVTestWaitMs);
    // Written straight into the store. Later functions need VY002 under way: anchorages are
    // checked against its real start, crew is planned and signed on for it, and
    // deleteOnlyAPlannedVoyage expects it to be refused as started.
    QVERIFY(m_env.server()->writeRecord(kVoyages, QStringLiteral("VY002"), {{"voyageStatusCd", "100020"}}));
    // The start records the time of leaving by itself; no form asked for it.
    QVERIFY(!m_env.server()->record(kVoyages, added).value("realLeaveTime").toString().isEmpty());
    // The store already has the new status, but the list decides from its own row whether a start
    // fits. Triggering before the row shows 100020 would bring up the question again instead of
    // the refusal.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == added &&
                                 list->getCurrentRowData().value(QStringLiteral("voyageStatusCd")) ==
                                     QStringLiteral("100020"),
                             YVTestWaitMs);
    // No answer is queued, as the list refuses before asking. The request sent right after it goes
    // past the list to the server, which has to refuse a second start on its own.
    start->trigger();
    QVERIFY(dialogShown(QStringLiteral("This of plan has already started,can not start again.")));
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_StartNavigation"),
                        {{QStringLiteral("voyageNo"), added}}),
             QStringLiteral("tiv-standin-transition-wrongStatus"));
    // A finished voyage does not start anew: the list says its status does not fit.
    QVERIFY(selectKey(list, QStringLiteral("VY001")));
    // Emptied so that lastShown can only be the message of the next trigger.
    YVQDialogSeam::reset();
    start->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The voyage status did't match operate processing."));
    QVERIFY(!m_plan->isPending(QStringLiteral("YVVygPlanInfoList_StartNavigation")));
}

// The plan form's getLineInfo, as a line picker calls it: the line and its ports go into the form
// and the voyage is named after the line; nothing is sent.
void TstVyg::planFormTakesALineByName()
{
    // Calls the form's slot by name with six strings in a fixed order: line number and name, start
    // port number and name, arrival port number and name. All are strings, so two swapped
    // arguments would still be accepted by the call and show up only in the values compared below.
    QPointer<YVQRecordDialog> form = addForm();
    QVERIFY(form);
    const int stateBefore = state(form);
    const int voyagesBefore = m_env.server()->records(kVoyages).size();
    // invokeMethod returns false when no slot fits the name and the argument types, so the QVERIFY
    // also notices a slot that was renamed or got another signature.
    QVERIFY(QMetaObject::invokeMethod(
        form, "getLineInfo", Q_ARG(QString, QStringLiteral("CP002")),
        Q_ARG(QString, QStringLiteral("Qingdao - Shanghai")), Q_ARG(QString, QStringLiteral("100002")),
        Q_ARG(QString, QStringLiteral("Qianwan")), Q_ARG(QString, QStringLiteral("100001")),
        Q_ARG(QString, QStringLiteral("Yangshan"))));
    QCOMPARE(value(form, QStringLiteral("comPassgaeName")), QStringLiteral("Qingdao - Shanghai"));
    QCOMPARE(value(form, QStringLiteral("planStartPortName")), QStringLiteral("Qianwan"));
    QCOMPARE(value(form, QStringLiteral("planArrivePortName")), QStringLiteral("Yangshan"));
    QCOMPARE(value(form, QStringLiteral("voyageName")), QStringLiteral("Qingdao - Shanghai_2026-12-14"));
    // An unchanged form state and an unchanged number of voyages together show that taking over a
    // line is purely a matter of the form.
    QCOMPARE(state(form), stateBefore);
    QCOMPARE(m_env.server()->records(kVoyages).size(), voyagesBefore);
    // The form now has input that was not saved, so closing it asks. No is queued first to let it
    // go without saving.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    form->close();
}

void TstVyg::takeOverAnotherVoyage()
{
    const int voyagesBefore = m_env.server()->records(kVoyages).size();
    const int itemsBefore = m_env.server()->records(kVoyagePrepares).size();
    // The same take-over is done twice. The first round closes the form unsaved and must leave no
    // trace; the second saves, so exactly one voyage may have been added after both.
    for (bool kept : {false, true}) {
        QPointer<YVQRecordDialog> form = addForm();
        QVERIFY(form);
        // Times of day planned before the pick stay; the days become today's.
        timeInput(form, "planLeaveTime")->setDateTime(QDateTime(QDate(2027, 2, 1), QTime(8, 30)));
        // The days typed lie in February 2027, away from today and from the days planned for the
        // voyage picked. When the form later shows 14 December 2026, 8:30 and 17:45, the day must
        // have come from the clock and the time of day from this input.
        timeInput(form, "planArriveTime")->setDateTime(QDateTime(QDate(2027, 2, 3), QTime(17, 45)));
        auto *select = form->editToolBar()->findActionByName(QStringLiteral("selectFromVoyage"));
        QVERIFY(select);
        select->trigger();
        QPointer<YVQPickerWin> picker;
        // This picker is a child window of the plan window and is found there by its object name,
        // whereas the line picker is asked for through the form's pickWindow.
        for (YVQAppWinBase *child : m_plan->childWins()) {
            if (child->objectName() == QLatin1String("YVVygAllInfoList"))
                picker = qobject_cast<YVQPickerWin *>(child);
        }
        QVERIFY(picker);
        // At least three, not exactly three, because planOnAPickedLineEditStart has already added
        // a voyage for this ship.
        QTRY_VERIFY_WITH_TIMEOUT(rows(picker->list()) >= 3, YVTestWaitMs);
        QVERIFY(selectKey(picker->list(), QStringLiteral("VY003")));
        picker->confirm();
        QTRY_VERIFY_WITH_TIMEOUT(!picker, YVTestWaitMs);
        // The plan is taken over under a code of its own; nothing is copied yet.
        QCOMPARE(value(form, QStringLiteral("comPassgaeName")), QStringLiteral("Shanghai - Hamburg"));
        // The name is taken over as the template has it, with its date 2027-01-05. A line picked
        // by hand would have given a name ending in today's date.
        QCOMPARE(value(form, QStringLiteral("voyageName")), QStringLiteral("Shanghai - Hamburg_2027-01-05"));
        QCOMPARE(value(form, QStringLiteral("planStartPortName")), QStringLiteral("Yangshan"));
        QVERIFY(value(form, QStringLiteral("voyageCd")).startsWith(QStringLiteral("VYG-S001-")));
        QCOMPARE(timeInput(form, "planLeaveTime")->dateTime(), QDateTime(kToday, QTime(8, 30)));
        QCOMPARE(timeInput(form, "planArriveTime")->dateTime(), QDateTime(kToday, QTime(17, 45)));
        // Still the old number of voyages: up to the save the take-over exists in the form alone.
        // That is why closing the form has nothing to undo.
        QCOMPARE(m_env.server()->records(kVoyages).size(), voyagesBefore);
        if (!kept) {
            // Closed unsaved: no voyage is left behind.
            YVQDialogSeam::pushAnswer(QMessageBox::No);
            form->close();
            QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
            QCOMPARE(m_env.server()->records(kVoyages).size(), voyagesBefore);
            QCOMPARE(m_env.server()->records(kVoyagePrepares).size(), itemsBefore);
            continue;
        }
        // Times of its own for the second round. The leaving time also serves as the mark by which
        // the stored copy is found below, so it must not be used by another voyage.
        timeInput(form, "planLeaveTime")->setDateTime(QDateTime(QDate(2027, 3, 1), QTime(8, 0)));
        timeInput(form, "planArriveTime")->setDateTime(QDateTime(QDate(2027, 4, 2), QTime(8, 0)));
        save(form);
        QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    }
    QCOMPARE(m_env.server()->records(kVoyages).size(), voyagesBefore + 1);
    // The copy shares its name with the template and has a key the test cannot know, so it is
    // looked up by the leaving time set above. If no voyage has it, the string stays empty and the
    // next check fails.
    QString copy;
    for (const QVariantMap &voyage : m_env.server()->records(kVoyages)) {
        if (voyage.value("planLeaveTime").toString() == QLatin1String("2027-03-01 08:00:00"))
            copy = voyage.value("voyageNo").toString();
    }
    QVERIFY(!copy.isEmpty());
    QCOMPARE(m_env.server()->record(kVoyages, copy).value("comPassgaeNo").toString(),
             QStringLiteral("CP001"));
    // The template's preparation items come with the copy, open again as one added by hand.
    QStringList copied;
    // Of the template's two items VP002, the Suez canal papers, is finished with dictId 120001. In
    // the copy both must have 120002, the value of an open item, since work done for one voyage
    // says nothing about the next.
    for (const QVariantMap &item : m_env.server()->records(kVoyagePrepares)) {
        if (item.value("voyageNo").toString() == copy) {
            copied.append(item.value("prepareContent").toString());
            QCOMPARE(item.value("dictId").toString(), QStringLiteral("120002"));
        }
    }
    copied.sort();
    QCOMPARE(copied,
             QStringList({QStringLiteral("Bunkers for 40 days"), QStringLiteral("Suez canal papers")}));
    // A voyage of nobody's company cannot be the template.
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoAdd_AddPlanInfo"),
                        {{QStringLiteral("TDto.shipNo"), QStringLiteral("S001")},
                         {QStringLiteral("TDto.voyageName"), QStringLiteral("Ghost")},
                         {QStringLiteral("copyFrom"), QStringLiteral("VY999")}}),
             QStringLiteral("tiv-standin-request-refused"));
}

// Goes through three tabs of VY003 in turn. The anchorage and the item plan added here are deleted
// again, while the preparation item stays behind as finished, so the voyage has one item more
// afterwards.
void TstVyg::planTabsKeepTheVoyage()
{
    YVQRecordListPane *list = voyages(m_plan);
    // Once the list read again after the last save (which chooses the saved voyage) is in.
    QTRY_VERIFY_WITH_TIMEOUT(!list->isLoading() &&
                                 selectKey(list, QStringLiteral("VY003")),
                             YVTestWaitMs);

    // Preparation items: add, edit; a finished one is neither edited nor finished again.
    YVQRecordListPane *prepare = tab(m_plan, "vygPrepareList", QStringLiteral("VY003"), 2);
    // The two rows are the demo's VP001 and VP002. Had the edit in finishedRecordsStayFinished
    // moved VP001 to VY002, as its request tries to, the count would already be wrong here.
    QVERIFY(prepare);
    // The first save is refused by the form itself, as a description does not replace the content.
    // The form stays open and the same one is completed and saved.
    QPointer<YVQAppWinBase> form = openDialog(m_plan, prepare, "YVQSYSACTION_ADD", "YVVygPrePareAdd");
    QVERIFY(form);
    fill(form, QStringLiteral("prepareDesc"), QStringLiteral("Only a description"));
    save(form);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Prepare contrant can not be null,Please input at lest one of them."));
    fill(form, QStringLiteral("prepareContent"), QStringLiteral("Fresh water"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(prepare->currentKey().startsWith(QStringLiteral("VP1")), YVTestWaitMs);
    const QString item = prepare->currentKey();
    QVariantMap stored = m_env.server()->record(kVoyagePrepares, item);
    // Neither the voyage nor the status is an input of this form. The voyage comes from the list
    // the form was opened on, and a new item starts as open, 120002.
    QCOMPARE(stored.value("voyageNo").toString(), QStringLiteral("VY003"));
    QCOMPARE(stored.value("dictId").toString(), QStringLiteral("120002"));
    auto *finish = m_plan->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_PRELIST_FINISH"));
    QVERIFY(finish && finish->isEnabled());
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    finish->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(kVoyagePrepares, item).value("dictId").toString(),
                              QStringLiteral("120001"), YVTestWaitMs);
    // Finishing is judged by the list from its own row, so the row must show 120001 before the
    // second attempt. Waiting for the store alone would leave a moment in which the command still
    // asks its question.
    QTRY_VERIFY_WITH_TIMEOUT(prepare->currentKey() == item &&
                                 prepare->getCurrentRowData().value(QStringLiteral("dictId")) ==
                                     QStringLiteral("120001"),
                             YVTestWaitMs);
    finish->trigger();
    QVERIFY(dialogShown(QStringLiteral("The prepare info has been finished, can't be finished again.")));
    action(prepare, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The piece of prepare info has been finished , can't be edited again."));
    // The same request sent without the list. The window's messages are a convenience; the rule
    // itself is kept by the server.
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygPrePareList_FinishedPrepare"),
                        {{QStringLiteral("voyagePrepareNo"), item}}),
             QStringLiteral("tiv-standin-transition-wrongStatus"));

    // Planned anchorages: the stay in hours, planned ("0") and counted in hours.
    YVQRecordListPane *anchors = tab(m_plan, "vygPlanAnchorList", QStringLiteral("VY003"), 1);
    QVERIFY(anchors);
    form = openDialog(m_plan, anchors, "YVQSYSACTION_ADD", "YVVygPlanAnchorAdd");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Add Anchorage Budget"));
    // The port picker is filled with the port's number, which is also what is stored.
    fill(form, QStringLiteral("portNo"), QStringLiteral("100003"));
    timeInput(form, "arrivePortTime")->setDateTime(QDateTime(QDate(2027, 1, 20), QTime(6, 0)));
    timeInput(form, "leavePortTime")->setDateTime(QDateTime(QDate(2027, 1, 21), QTime(7, 30)));
    // From 20 January 6:00 to 21 January 7:30 is one day and an hour and a half, so 25.5 hours.
    // The stay is worked out by the form as soon as both times are set.
    QCOMPARE(value(form, QStringLiteral("anchorageTime")), QStringLiteral("25.5"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(anchors->currentKey().startsWith(QStringLiteral("AN1")), YVTestWaitMs);
    const QString anchorage = anchors->currentKey();
    stored = m_env.server()->record(QStringLiteral("vyg_anchorage"), anchorage);
    // Planned and actual anchorages share one table and one form, told apart by recordType: 0 when
    // added in the plan window, 1 when added in the trace window. anchorageChecks tests the other
    // value.
    QCOMPARE(stored.value("recordType").toString(), QStringLiteral("0"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100011"));
    QCOMPARE(stored.value("arrivePortTime").toString(), QStringLiteral("2027-01-20 06:00:00"));
    QCOMPARE(stored.value("voyageNo").toString(), QStringLiteral("VY003"));
    form = openDialog(m_plan, anchors, "YVQSYSACTION_EDIT", "YVVygPlanAnchorAdd");
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    QCOMPARE(timeInput(form, "leavePortTime")->dateTime(), QDateTime(QDate(2027, 1, 21), QTime(7, 30)));
    fill(form, QStringLiteral("memo"), QStringLiteral("Crew change"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(QStringLiteral("vyg_anchorage"), anchorage).value("memo").toString(),
             QStringLiteral("Crew change"));
    // The list reads again after the edit. Delete works on the current row, so the test waits
    // until the anchorage is current once more before it queues the Yes.
    QTRY_VERIFY_WITH_TIMEOUT(anchors->currentKey() == anchorage, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(anchors, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("vyg_anchorage"), anchorage).isEmpty(),
                             YVTestWaitMs);

    // Item plans: no Finished here; add, edit, delete.
    YVQRecordListPane *items = tab(m_plan, "vygPlanItemList", QStringLiteral("VY003"), 1);
    QVERIFY(items);
    // Item plans are finished elsewhere: the trace and item windows have this action, the plan
    // window must not.
    QVERIFY(!m_plan->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_ITEMLIST_FINISH")));
    form = openDialog(m_plan, items, "YVQSYSACTION_ADD", "YVVygPlanItemAdd");
    QVERIFY(form);
    fill(form, QStringLiteral("itemPlanName"), QStringLiteral("Garbage landing"));
    timeInput(form, "planTime")->setDateTime(QDateTime(QDate(2027, 1, 15), QTime(14, 0)));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(items->currentKey().startsWith(QStringLiteral("IP1")), YVTestWaitMs);
    const QString plan = items->currentKey();
    stored = m_env.server()->record(QStringLiteral("vyg_item_plan"), plan);
    QCOMPARE(stored.value("planTime").toString(), QStringLiteral("2027-01-15 14:00:00"));
    // An open item plan has status 100010 like a planned voyage, but a finished one has 100040, as
    // IP003 shows. The voyage's 100030 must not be carried over to item plans by analogy.
    QCOMPARE(stored.value("itemStatusCd").toString(), QStringLiteral("100010"));
    form = openDialog(m_plan, items, "YVQSYSACTION_EDIT", "YVVygPlanItemAdd");
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    fill(form, QStringLiteral("planDesc"), QStringLiteral("Receipt kept in the record book."));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(QStringLiteral("vyg_item_plan"), plan).value("planDesc").toString(),
             QStringLiteral("Receipt kept in the record book."));
    QTRY_VERIFY_WITH_TIMEOUT(items->currentKey() == plan, YVTestWaitMs);
    // The item plan is removed again so that VY003 ends with the one it had before.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(items, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("vyg_item_plan"), plan).isEmpty(),
                             YVTestWaitMs);
}

void TstVyg::voyageListAnnouncesWithAnEmptyText()
{
    YVQRecordListPane *list = voyages(m_plan);
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) > 1, YVTestWaitMs);
    // The two signals share a name and differ in their arguments, so they are given by full
    // signature. A spy on a signal that does not exist records nothing, hence the validity check
    // before relying on the counts.
    QSignalSpy pair(list, SIGNAL(selectedItemChangedSignal(QString, QString)));
    QSignalSpy alone(list, SIGNAL(selectedItemChangedSignal(QString)));
    QVERIFY(pair.isValid() && alone.isValid());
    // Each voyage chosen goes out by both signals: alone, and with an empty second text.
    const QModelIndex current = list->getTableView()->currentIndex();
    // Chooses two rows such that the first differs from the current one, since setting the row
    // already current announces nothing. With row 0 current the order is 1, 0; with row 2 current,
    // or none, it is 0, 1.
    for (int row : {current.row() == 0 ? 1 : 0, current.row() == 0 ? 0 : 1}) {
        list->getTableView()->setCurrentIndex(list->getTableView()->model()->index(row, 0));
        const QString voyage = list->currentKey();
        QVERIFY(!voyage.isEmpty());
        QCOMPARE(alone.last().at(0).toString(), voyage);
        QCOMPARE(pair.last().at(0).toString(), voyage);
        QCOMPARE(pair.last().at(1).toString(), QString());
    }
    // Equal totals show that neither signal went out without the other, not even once between the
    // two selections.
    QCOMPARE(pair.size(), alone.size());
}

void TstVyg::crewAssignment()
{
    YVQRecordListPane *list = voyages(m_plan);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY003")), YVTestWaitMs);
    YVQRecordListPane *crew = tab(m_plan, "vygAssignList", QStringLiteral("VY003"), 1);
    // One assignment still to go on board is listed for VY003 at this point.
    // assignmentTakesTheFirstRecord later expects the same number, which is why the person added
    // here has to be gone by the end.
    QVERIFY(crew);
    const int before = m_env.server()->records(QStringLiteral("psn_employee_on_ship")).size();
    // A new assignment starts from the voyage's planned dates and ports.
    m_plan->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_LIST_ASSIGN"))->trigger();
    // The form is taken up by name from the plan window, where the command puts it. The wait
    // assigns the pointer and tests it in one expression, so it ends as soon as the form exists.
    QPointer<YVQRecordDialog> form;
    QTRY_VERIFY_WITH_TIMEOUT(
        (form = m_plan->findChild<YVQRecordDialog *>(QStringLiteral("YVVygAssignmentWin"))), YVTestWaitMs);
    QCOMPARE(form->windowTitle(), QStringLiteral("Assign Person"));
    // The planned leaving day of VY003 without its time: assignments are kept by day, unlike the
    // voyage's own times.
    QCOMPARE(value(form, QStringLiteral("planUpDate")), QStringLiteral("2027-01-05"));
    QCOMPARE(value(form, QStringLiteral("planDownPort")), QStringLiteral("100004"));
    // Both port pickers show their port's name, though they look it up under one request name.
    for (const auto &port : {qMakePair(QStringLiteral("planUpPort"), QStringLiteral("Yangshan")),
                             qMakePair(QStringLiteral("planDownPort"), QStringLiteral("Waltershof"))})
        QTRY_COMPARE_WITH_TIMEOUT(form->findChild<YVQSelect *>(port.first)->getItemName(), port.second,
                                  YVTestWaitMs);
    // With everything proposed but the person, the save stops in the form. This check comes first,
    // so the missing duty is not mentioned yet.
    save(form);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a person."));
    // The person as the crew plug-in's picker hands it back, by the form's slot's name.
    QVERIFY(QMetaObject::invokeMethod(form, "setEmpInfo", Q_ARG(QString, QStringLiteral("E104")),
                                      Q_ARG(QString, QStringLiteral("Marco Rossi"))));
    QCOMPARE(value(form, QStringLiteral("empName")), QStringLiteral("Marco Rossi"));
    // The duty is given by its code, while lists and pickers show its name, such as Cook for COOK.
    fill(form, QStringLiteral("shipDutiesNo"), QStringLiteral("COOK"));
    // One day before the proposed date of going on board, 5 January, which is refused. The next
    // attempt uses that very day and is accepted, so leaving on the day of boarding is allowed
    // although the message speaks of an earlier date.
    fill(form, QStringLiteral("planDownDate"), QStringLiteral("2027-01-04"));
    save(form);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Plan abroad date should be earlier than plan disembark date."));
    fill(form, QStringLiteral("planDownDate"), QStringLiteral("2027-01-05"));
    // The add names the voyage the server stored it under, as an edit of the crew.
    QSignalSpy announced(form.data(), SIGNAL(assignmentUpdateSignal(QString, int)));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    // Checked after the form has gone. The spy keeps what it recorded, so it can still be read
    // when its sender no longer exists.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().at(0).toString(), QStringLiteral("VY003"));
    QCOMPARE(announced.first().at(1).toInt(), 1);
    QCOMPARE(m_env.server()->records(QStringLiteral("psn_employee_on_ship")).size(), before + 1);
    // The key was given by the server, so the row is found by person and voyage. The key is then
    // used for the edit, the failed save and the deletion behind the form's back.
    QString added;
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("psn_employee_on_ship"))) {
        if (row.value("empNo").toString() == QLatin1String("E104") &&
            row.value("voyageNo").toString() == QLatin1String("VY003"))
            added = row.value("eosNo").toString();
    }
    QVERIFY(!added.isEmpty());
    QVariantMap stored = m_env.server()->record(QStringLiteral("psn_employee_on_ship"), added);
    // The duty is stored by its code.
    QCOMPARE(stored.value("shipDutiesNo").toString(), QStringLiteral("COOK"));
    QCOMPARE(stored.value("planUpPort").toString(), QStringLiteral("100001"));
    QCOMPARE(stored.value("planDownDate").toString(), QStringLiteral("2027-01-05"));
    // The voyage stays chosen, and its crew shows the new person.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == QLatin1String("VY003") && selectKey(crew, added),
                             YVTestWaitMs);

    // An edit keeps the person: the picker is off, the stored person is sent.
    form =
        qobject_cast<YVQRecordDialog *>(openDialog(m_plan, crew, "YVQSYSACTION_EDIT", "YVVygAssignmentWin"));
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    QCOMPARE(value(form, QStringLiteral("empName")), QStringLiteral("Marco Rossi"));
    // The button must exist and be off. Another person on the same assignment would be another
    // assignment, so an edit may change duty, dates and ports but not the person.
    QVERIFY(!form->findChild<QAbstractButton *>(QStringLiteral("selectPerson"))->isEnabled());
    QCOMPARE(value(form, QStringLiteral("shipDutiesNo")), QStringLiteral("COOK"));
    fill(form, QStringLiteral("shipDutiesNo"), QStringLiteral("2NDENG"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    stored = m_env.server()->record(QStringLiteral("psn_employee_on_ship"), added);
    QCOMPARE(stored.value("shipDutiesNo").toString(), QStringLiteral("2NDENG"));
    // Column 2 shows the duty by name, so Second Engineer appearing there means the list has read
    // the edited row again. Without this wait the next edit could be opened on the old row.
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(crew, added) && cell(crew, crew->getTableView()->currentIndex().row(),
                                                            2) == QLatin1String("Second Engineer"),
                             YVTestWaitMs);
    QCOMPARE(stored.value("empNo").toString(), QStringLiteral("E104"));
    QCOMPARE(stored.value("voyageNo").toString(), QStringLiteral("VY003"));
    // A failed save keeps the form open with its input.
    form =
        qobject_cast<YVQRecordDialog *>(openDialog(m_plan, crew, "YVQSYSACTION_EDIT", "YVVygAssignmentWin"));
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    // Gone meanwhile (another user deleted it): the save fails.
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_DelPersonOnShip"),
                        {{QStringLiteral("eosNo"), added}}),
             QString());
    // The input given after the row has gone. It must still be in the form when the save has
    // failed, so the user can copy or correct it.
    fill(form, QStringLiteral("planUpDate"), QStringLiteral("2027-01-03"));
    save(form);
    // The form goes through the save and back to state 2, ready for input, instead of closing. A
    // successful save would have made the pointer null.
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    QVERIFY(form && form->isVisible());
    QCOMPARE(value(form, QStringLiteral("planUpDate")), QStringLiteral("2027-01-03"));
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    form->close();

    // No voyage any more: the crew goes, the commands stay and ask for a person.
    QVERIFY(QMetaObject::invokeMethod(crew, "changeByVyg", Q_ARG(QString, QString())));
    // An empty voyage number empties the list, yet the toolbar stays usable. Edit and Delete then
    // find no current row and each has a sentence of its own for that, compared one by one after a
    // reset of the seam.
    QTRY_COMPARE_WITH_TIMEOUT(rows(crew), 0, YVTestWaitMs);
    QVERIFY(crew->getToolbar()->isEnabled());
    const QList<QPair<const char *, QString>> commands = {
        {"YVQSYSACTION_EDIT", QStringLiteral("Please select an assign person to edit.")},
        {"YVQSYSACTION_DEL", QStringLiteral("Please select a empName to delete.")}};
    for (const auto &command : commands) {
        YVQDialogSeam::reset();
        action(crew, command.first)->trigger();
        QCOMPARE(YVQDialogSeam::lastShown().text, command.second);
    }
}

// The plan window lists the crew still to go on board. Whoever has signed on meanwhile keeps his
// assignment, and so does the crew of a voyage that is over; a plan alone goes.
void TstVyg::crewOnBoardStays()
{
    // Prepares three kinds of assignment: one that signs on after the list was read, one that
    // stays a plan, and one on a finished voyage. Delete is then tried on each, and only the plan
    // may go.
    const QString assignments = QStringLiteral("psn_employee_on_ship");
    // A new plan of the voyage: its assignment number.
    const auto assign = [&](const QString &voyage, const QString &emp) {
        // The helper sends the add directly and answers with the key of the new row, or with an
        // empty string if the server refused. It takes the first row that fits voyage and person,
        // so the pair must not be in the table already.
        const QString code =
            answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                       {{QStringLiteral("TDto.voyageNo"), voyage},
                        {QStringLiteral("TDto.empNo"), emp},
                        {QStringLiteral("TDto.shipDutiesNo"), QStringLiteral("COOK")}});
        for (const QVariantMap &row : m_env.server()->records(assignments)) {
            if (code.isEmpty() && row.value("voyageNo").toString() == voyage &&
                row.value("empNo").toString() == emp)
                return row.value("eosNo").toString();
        }
        return QString();
    };
    const QString boarding = assign(QStringLiteral("VY002"), QStringLiteral("E103"));
    const QString staying = assign(QStringLiteral("VY002"), QStringLiteral("E104"));
    // An empty key means that the add was refused. Stopping here avoids later checks that would
    // run on a record with no key.
    QVERIFY(!boarding.isEmpty() && !staying.isEmpty());
    // Nobody is assigned to a voyage that is over, finished or filed ...
    for (const char *over : {"VY001", "VY004"})
        QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"),
                            QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                            {{QStringLiteral("TDto.voyageNo"), QString::fromLatin1(over)},
                             {QStringLiteral("TDto.empNo"), QStringLiteral("E102")},
                             {QStringLiteral("TDto.shipDutiesNo"), QStringLiteral("COOK")}}),
                 QStringLiteral("tiv-standin-record-wrongStatus"));
    // ... and the crew planned for it before it finished is its record.
    const QString afterTheVoyage = QStringLiteral("EOS901");
    // Inserted directly into the store, because the server has just been shown to refuse crew for
    // a finished voyage. It stands for a plan made while the voyage was still open.
    QVERIFY(
        m_env.server()->insertRecord(assignments, {{QStringLiteral("eosNo"), afterTheVoyage},
                                                   {QStringLiteral("voyageNo"), QStringLiteral("VY001")},
                                                   {QStringLiteral("empNo"), QStringLiteral("E102")},
                                                   {QStringLiteral("shipDutiesNo"), QStringLiteral("COOK")},
                                                   {QStringLiteral("companyNo"), QStringLiteral("C001")}}));

    // VY002's on board EOS001 is not listed; its plans are.
    YVQRecordListPane *list = voyages(m_plan);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY002")), YVTestWaitMs);
    // Three rows: the two plans made above and one the voyage had already. EOS001 is left out
    // because he has signed on, so a count of four would mean that the list shows people on board.
    YVQRecordListPane *crew = tab(m_plan, "vygAssignList", QStringLiteral("VY002"), 3);
    QVERIFY(crew);
    QVERIFY(!selectKey(crew, QStringLiteral("EOS001")));
    // Signed on after the list was read: the delete is the server's to refuse.
    QCOMPARE(answerCode(m_plan, QStringLiteral("psn"), QStringLiteral("YVPsnAboardAdd_AddAboardInfo"),
                        {{QStringLiteral("eosNo"), boarding},
                         {QStringLiteral("realUpDate"), QStringLiteral("2026-12-14")},
                         {QStringLiteral("realUpPort"), QStringLiteral("100001")}}),
             QString());
    // A copy of the whole row after signing on. Comparing it after the refused delete shows that
    // no field was touched, not just that the row is still there.
    const QVariantMap onBoard = m_env.server()->record(assignments, boarding);
    // The list has not been read again and still offers the person as a plan. This stale row is
    // what lets the delete reach the server.
    QVERIFY(selectKey(crew, boarding));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(crew, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("The person is on board: his assignment is kept until he signs off.")),
        YVTestWaitMs);
    QCOMPARE(m_env.server()->record(assignments, boarding), onBoard);
    // Reading again takes the list from three rows to two, as the person on board drops out and
    // the other plans stay.
    crew->refresh();
    QVERIFY(tab(m_plan, "vygAssignList", QStringLiteral("VY002"), 2));
    QVERIFY(!selectKey(crew, boarding));

    // A plan goes.
    QVERIFY(selectKey(crew, staying));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(crew, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A esoNo has been deleted successfully.")),
                             YVTestWaitMs);
    QVERIFY(m_env.server()->record(assignments, staying).isEmpty());

    // The finished voyage's crew stays: the client says so and sends nothing, as the server holds.
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY001")), YVTestWaitMs);
    crew = tab(m_plan, "vygAssignList", QStringLiteral("VY001"), 1);
    QVERIFY(crew && selectKey(crew, afterTheVoyage));
    YVQDialogSeam::reset();
    action(crew, "YVQSYSACTION_DEL")->trigger();
    QCOMPARE(
        YVQDialogSeam::lastShown().text,
        QStringLiteral("The voyage is over: its crew assignments are its record and cannot be deleted."));
    // One box in all means the list refused without asking first. The check works because the seam
    // was emptied just before the trigger.
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_DelPersonOnShip"),
                        {{QStringLiteral("eosNo"), afterTheVoyage}}),
             QStringLiteral("tiv-standin-record-wrongStatus"));
    QVERIFY(!m_env.server()->record(assignments, afterTheVoyage).isEmpty());

    // Nor is crew assigned to it: the command refuses as it is asked, with the server's words, and
    // no form opens.
    QVERIFY(selectKey(list, QStringLiteral("VY001")));
    YVQDialogSeam::reset();
    m_plan->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_LIST_ASSIGN"))->trigger();
    // Again a single message and no question. The missing form is checked by name below, so a form
    // that opened behind the message would be noticed.
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The voyage is over: no crew can be assigned to it."));
    QVERIFY(!m_plan->findChild<YVQRecordDialog *>(QStringLiteral("YVVygAssignmentWin")));
}

// The assignment form's setPsnInfo, as callers name it: the first of the records a load answers
// fills the form, the duty's name looked up by its code; what is no record leaves the form.
void TstVyg::assignmentTakesTheFirstRecord_data()
{
    // The first column is a plain QVariant, so that a row can hold a list of records, an empty
    // list or something that is no list at all. The second holds what the form has to show
    // afterwards.
    QTest::addColumn<QVariant>("records");
    QTest::addColumn<QVariantMap>("shown");
    // The record has no name for the duty and has a time in planDownDate. The form must look up
    // Cook for COOK and show 2027-02-10 00:00:00 as 2027-02-10; both appear in the expected values
    // further down.
    const QVariantMap first{{"eosNo", "EOS003"},
                            {"empNo", "E104"},
                            {"empName", "Marco Rossi"},
                            {"shipDutiesNo", "COOK"},
                            {"planUpDate", "2027-02-01"},
                            {"planUpPort", "100004"},
                            {"planUpPortName", "Waltershof"},
                            {"planDownDate", "2027-02-10 00:00:00"},
                            {"planDownPort", "100001"},
                            {"planDownPortName", "Yangshan"}};
    // Differs from the first record in name and date, so a form filled from the last record, or
    // from a mixture of both, would not match.
    const QVariantMap second{{"eosNo", "EOS009"}, {"empName", "Someone Else"}, {"planUpDate", "2027-03-01"}};
    const QVariantMap shown{
        {"empName", "Marco Rossi"},       {"shipDutiesNo", "COOK"},       {"shipDutiesName", "Cook"},
        {"planUpDate", "2027-02-01"},     {"planDownDate", "2027-02-10"}, {"planUpPort", "100004"},
        {"planUpPortName", "Waltershof"}, {"planDownPort", "100001"},     {"planDownPortName", "Yangshan"}};
    // The list is wrapped in a QVariant explicitly, because the column was declared with that type
    // and Qt Test does not convert the values of a row.
    QTest::newRow("the first of two") << QVariant(QVariantList{first, second}) << shown;
    QTest::newRow("one alone") << QVariant(QVariantList{first}) << shown;
    // An empty map in the second column is a sign to the test function: the form must look exactly
    // as it did before the call.
    QTest::newRow("no record") << QVariant(QVariantList()) << QVariantMap();
    QTest::newRow("no list") << QVariant(QStringLiteral("<html>")) << QVariantMap();
}

void TstVyg::assignmentTakesTheFirstRecord()
{
    QFETCH(QVariant, records);
    QFETCH(QVariantMap, shown);
    YVQRecordListPane *list = voyages(m_plan);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY003")), YVTestWaitMs);
    // The crew tab reads the voyage's crew afresh: an earlier function may have left it showing a
    // row deleted behind its back.
    find<YVQRecordListPane>(m_plan, "vygAssignList")->refresh();
    // One row again, EOS003, the assignment that belongs to VY003 from the start. It is opened for
    // an edit, so that the form already holds values that could be overwritten.
    YVQRecordListPane *crew = tab(m_plan, "vygAssignList", QStringLiteral("VY003"), 1);
    QVERIFY(crew);
    QVERIFY(selectKey(crew, QStringLiteral("EOS003")));
    QPointer<YVQRecordDialog> form =
        qobject_cast<YVQRecordDialog *>(openDialog(m_plan, crew, "YVQSYSACTION_EDIT", "YVVygAssignmentWin"));
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    // The pickers are found by property, like the inputs. value() gives their code, while
    // getItemName gives the text the user sees, and both are compared.
    const auto picker = [&form](const QString &property) {
        return form->findChild<YVQSelect *>(property);
    };
    // What the form shows: the inputs' values and the pickers' names.
    const auto onShow = [&] {
        QVariantMap values;
        for (const char *property :
             {"empName", "shipDutiesNo", "planUpDate", "planDownDate", "planUpPort", "planDownPort"})
            values.insert(QLatin1String(property), value(form, QLatin1String(property)));
        values.insert(QStringLiteral("shipDutiesName"),
                      picker(QStringLiteral("shipDutiesNo"))->getItemName());
        values.insert(QStringLiteral("planUpPortName"), picker(QStringLiteral("planUpPort"))->getItemName());
        values.insert(QStringLiteral("planDownPortName"),
                      picker(QStringLiteral("planDownPort"))->getItemName());
        return values;
    };
    // The name of the duty arrives after the form is ready, by a lookup of its own. Taking the
    // snapshot earlier would record an empty name and make the rows without a record fail as soon
    // as it comes in.
    QTRY_VERIFY_WITH_TIMEOUT(!onShow().value(QStringLiteral("shipDutiesName")).toString().isEmpty(),
                             YVTestWaitMs);
    const QVariantMap loaded = onShow();
    QVERIFY(QMetaObject::invokeMethod(form, "setPsnInfo", Q_ARG(QVariant, records)));
    // For the two rows without a usable record the snapshot itself is what is expected. For the
    // others it is the map from the data function.
    const QVariantMap expected = shown.isEmpty() ? loaded : shown;
    // Retried, because the looked-up name of the duty follows after the other values.
    QTRY_COMPARE_WITH_TIMEOUT(onShow(), expected, YVTestWaitMs);
    // Nothing was sent: the form stays ready, and the stored assignment as it was.
    QCOMPARE(state(form), 2);
    // The form now shows Marco Rossi, E104, while the store must still have E103. Filling the form
    // is not saving it.
    QCOMPARE(m_env.server()
                 ->record(QStringLiteral("psn_employee_on_ship"), QStringLiteral("EOS003"))
                 .value("empNo")
                 .toString(),
             QStringLiteral("E103"));
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    form->close();
}

void TstVyg::personPickerGoesWithTheForm()
{
#ifndef YV_PSN_PLUGIN
    QSKIP("The crew plug-in is not built.");
#else
    YVQRecordListPane *list = voyages(m_plan);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY003")), YVTestWaitMs);
    m_plan->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_LIST_ASSIGN"))->trigger();
    QPointer<YVQRecordDialog> form;
    QTRY_VERIFY_WITH_TIMEOUT(
        (form = m_plan->findChild<YVQRecordDialog *>(QStringLiteral("YVVygAssignmentWin"))), YVTestWaitMs);
    // The crew plug-in's picker belongs to the form that borrowed it, and goes when the form goes.
    form->findChild<QAbstractButton *>(QStringLiteral("selectPerson"))->click();
    // Kept as a plain widget pointer so that its end can be watched, whatever class the other
    // plug-in uses. The cast to the picker class follows where its list is needed.
    QPointer<QWidget> picker = form->pickWindow(QStringLiteral("empName"));
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Select Person"));
    // It offers only those free to go on board: nobody on board now (Wang Hai and Marco Rossi have
    // signed on), whatever the status his record keeps.
    auto *persons = qobject_cast<YVQPickerWin *>(picker.data());
    QVERIFY(persons);
    // The picker must read through a service of its own for people free to go on board. Whether it
    // uses the right one cannot be told from the rows if everybody happens to be free, so the name
    // is compared too.
    QCOMPARE(persons->list()->listGet().id, QStringLiteral("YVPsnInfoList_GetToBoardPsnInfoList"));
    const QStringList listed = pickerCodes(persons);
    // The expected codes are worked out from the store at this moment rather than written down,
    // since crewOnBoardStays has signed another person on in the meantime.
    QCOMPARE(listed, onShore(m_env.server()));
    for (const char *aboard : {"EMP101", "EMP104"})
        QVERIFY2(!listed.contains(QLatin1String(aboard)), aboard);
    // Being listed under the form and not under the plan window decides when the picker is closed.
    // Under the plan window it would outlive the form that is waiting for its answer.
    QVERIFY(form->childWins().contains(qobject_cast<YVQAppWinBase *>(picker.data())));
    QVERIFY(!m_plan->childWins().contains(qobject_cast<YVQAppWinBase *>(picker.data())));
    // The person chosen stays chosen in a unit with nobody free to go on board: OK hands him to
    // the form.
    QVERIFY(listed.contains(QStringLiteral("EMP102")));
    QVERIFY(selectRow(persons->list(), QStringLiteral("EMP102")));
    // Moves the picker to a unit whose list is empty. The row chosen before is no longer visible,
    // but the choice must survive, so OK stays enabled and still hands over Olga Petrova.
    QVERIFY(clickTreeNode(persons, QStringLiteral("stdNo"), QStringLiteral("521")));
    QVERIFY(waitForRows(persons->list(), 0));
    QVERIFY(persons->okAction()->isEnabled());
    persons->okAction()->trigger();
    QCOMPARE(value(form, QStringLiteral("empName")), QStringLiteral("Olga Petrova"));
    // After OK the picker is out of sight, but it need not be gone yet. What is required is that
    // it goes together with the form, which the last two waits check.
    QVERIFY(!picker->isVisible());
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!picker, YVTestWaitMs);
#endif
}

// A voyage planner who holds the plan window's actions and no crew window assigns a person: the
// crew plug-in's picker (its tree, list and card) answers him, and the crew windows' lists do not.
void TstVyg::plannerWithoutCrewRightsPicks()
{
#ifndef YV_PSN_PLUGIN
    QSKIP("The crew plug-in is not built.");
#else
    // The password is set by the administrator, who is still logged in at this point, so the test
    // can log in as the planner afterwards. The empty answer code means that the request was
    // accepted.
    const QString password = QStringLiteral("Planner-pass-1");
    QCOMPARE(answerCode(m_plan, QStringLiteral("auth"), QStringLiteral("YVAuthUserResetPsw_ResetPassword"),
                        {{QStringLiteral("loginName"), QStringLiteral("C001-planner")},
                         {QStringLiteral("password"), password}}),
             QString());
    // The windows belong to the administrator's login and carry his rights, so they are closed
    // before the planner logs in.
    QVERIFY(m_env.closeWindows({kPlanWin, kTraceWin, kLineWin, kItemWin}));
    // Whatever happens below, the tests after this one find the administrator's plan window.
    const auto asAdministrator = qScopeGuard([this] {
        closeChildren(m_env.window(kPlanWin));
        m_env.closeWindows({kPlanWin});
        if (m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()))
            m_plan = openWin("VYG_PassagePlan", kPlanWin, QStringLiteral("S001"));
    });
    QVERIFY(m_env.login(QStringLiteral("C001-planner"), password));
    QPointer<YVQPaneWindow> plan = openWin("VYG_PassagePlan", kPlanWin, QStringLiteral("S001"));
    QVERIFY(plan);
    // The spy is set up before the state is looked at. If the rights are already there, nothing is
    // waited for; otherwise their arrival is recorded. Looking for a command before this point
    // could find it hidden merely because the rights are not in.
    QSignalSpy rights(plan.data(), &YVQAppMainWin::rightsApplied);
    QVERIFY(plan->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    // The premise of the whole function: the planner may not read the crew window's list. If this
    // request were answered, the picker working for him below would prove nothing about the
    // rights.
    QCOMPARE(answerCode(plan, QStringLiteral("psn"), QStringLiteral("YVPsnInfoList_GetPsnInfoList"),
                        {{QStringLiteral("deptNo"), QStringLiteral("200")}}),
             QStringLiteral("tiv-standin-right-missing"));

    YVQRecordListPane *list = voyages(plan);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY003")), YVTestWaitMs);
    YVQAction *assign = plan->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_LIST_ASSIGN"));
    QVERIFY(assign && assign->isVisible());
    assign->trigger();
    QPointer<YVQRecordDialog> form;
    QTRY_VERIFY_WITH_TIMEOUT(
        (form = plan->findChild<YVQRecordDialog *>(QStringLiteral("YVVygAssignmentWin"))), YVTestWaitMs);
    form->findChild<QAbstractButton *>(QStringLiteral("selectPerson"))->click();
    QPointer<YVQPickerWin> picker = qobject_cast<YVQPickerWin *>(form->pickWindow(QStringLiteral("empName")));
    QVERIFY(picker);
    QCOMPARE(pickerCodes(picker), onShore(m_env.server()));
    QVERIFY(selectRow(picker->list(), QStringLiteral("EMP102")));
    // The card beside the list is read by a request of its own, so it is checked separately. The
    // list answering him does not mean that the card does.
    auto *card = picker->findChild<QWidget *>(QStringLiteral("psnInfoDetail"));
    QTRY_COMPARE_WITH_TIMEOUT(value(card, QStringLiteral("empName")), QStringLiteral("Olga Petrova"),
                              YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(picker->okAction()->isEnabled(), YVTestWaitMs);
    picker->okAction()->trigger();
    QCOMPARE(value(form, QStringLiteral("empName")), QStringLiteral("Olga Petrova"));
    fill(form, QStringLiteral("shipDutiesNo"), QStringLiteral("CHENG"));
    const int before = m_env.server()->records(QStringLiteral("psn_employee_on_ship")).size();
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(QStringLiteral("psn_employee_on_ship")).size(), before + 1);
    // The rows of VY003 are searched for the pair of person and duty. The voyage may have other
    // crew, so the loop only needs one row that fits both, E102 with CHENG.
    const QList<QVariantMap> stored = m_env.rowsOf(QStringLiteral("psn_employee_on_ship"),
                                                   QStringLiteral("voyageNo"), QStringLiteral("VY003"));
    bool assigned = false;
    for (const QVariantMap &row : stored)
        assigned = assigned || (row.value("empNo").toString() == QLatin1String("E102") &&
                                row.value("shipDutiesNo").toString() == QLatin1String("CHENG"));
    QVERIFY(assigned);
#endif
}

void TstVyg::anchorageChecks_data()
{
    // Each row is one attempt at an actual anchorage on VY002. An empty warning means the form
    // must accept it; any other text is the message that must come up while nothing is stored.
    QTest::addColumn<QString>("port");
    QTest::addColumn<QDateTime>("arrive");
    QTest::addColumn<QDateTime>("leave");
    QTest::addColumn<QString>("warning");
    const QDate start(2026, 12, 10); // the real start of VY002, at 6:40
    QTest::newRow("no port") << QString() << QDateTime(start, QTime(8, 0)) << QDateTime(start, QTime(9, 0))
                             << "Please select a plan anchor port.";
    // Arrival on 12 December and leaving on the 11th: the days are already the wrong way round.
    // The message speaks of dates, while the row with equal times below gets the one that speaks
    // of times.
    QTest::newRow("arrival the day after")
        << "100002" << QDateTime(start.addDays(2), QTime(8, 0)) << QDateTime(start.addDays(1), QTime(9, 0))
        << "Arriving date should be earlier than leaving date.";
    // Arrival on 9 December at 23:00 and leaving two hours later, so the order is right and only
    // the comparison with the start of the voyage on the 10th can stop it.
    QTest::newRow("before the real start")
        << "100002" << QDateTime(start.addDays(-1), QTime(23, 0)) << QDateTime(start, QTime(1, 0))
        << "The arriving date can not be earlier than the voyage's real start.";
    QTest::newRow("equal times") << "100002" << QDateTime(start, QTime(9, 0)) << QDateTime(start, QTime(9, 0))
                                 << "Arriving time should be earlier than leaving time.";
    // Arrival at 1:00 on the day the voyage started at 6:40. It is accepted, so the comparison
    // with the start goes by the day and not by the hour.
    QTest::newRow("the start day, before its hour")
        << "100002" << QDateTime(start, QTime(1, 0)) << QDateTime(start, QTime(2, 0)) << QString();
}

void TstVyg::anchorageChecks()
{
    // Called once per data row. cleanup closes the form between rows but not the trace window, so
    // openWin finds it still open from the second row on.
    QFETCH(QString, port);
    QFETCH(QDateTime, arrive);
    QFETCH(QDateTime, leave);
    QFETCH(QString, warning);
    QPointer<YVQPaneWindow> trace = openWin("VYG_PassageTrace", kTraceWin, QStringLiteral("S001"));
    QVERIFY(trace);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(voyages(trace), QStringLiteral("VY002")), YVTestWaitMs);
    YVQRecordListPane *anchors = find<YVQRecordListPane>(trace, "vygRealAnchorList");
    // At least one row rather than an exact number, as the accepted data row adds an anchorage and
    // leaves it there.
    QTRY_VERIFY_WITH_TIMEOUT(rows(anchors) >= 1 && anchors->getToolbar()->isEnabled(), YVTestWaitMs);
    QPointer<YVQAppWinBase> form = openDialog(trace, anchors, "YVQSYSACTION_ADD", "YVVygPlanAnchorAdd");
    QVERIFY(form);
    // The form is the same as in the plan window but carries another title. It shows that the form
    // was opened for an actual stay.
    QCOMPARE(form->windowTitle(), QStringLiteral("Add practicalAnchorage Budget"));
    // For the row without a port the field is not touched at all, since filling in an empty text
    // is not the same as leaving the picker alone.
    if (!port.isEmpty())
        fill(form, QStringLiteral("portNo"), port);
    timeInput(form, "arrivePortTime")->setDateTime(arrive);
    timeInput(form, "leavePortTime")->setDateTime(leave);
    const int before = m_env.server()->records(QStringLiteral("vyg_anchorage")).size();
    save(form);
    // A refused attempt ends here: the form is still open, the table has not grown, and the
    // unsaved input needs a No when closing. The lines after this block are reached by the
    // accepted row.
    if (!warning.isEmpty()) {
        QCOMPARE(YVQDialogSeam::lastShown().text, warning);
        QVERIFY(form);
        QCOMPARE(m_env.server()->records(QStringLiteral("vyg_anchorage")).size(), before);
        YVQDialogSeam::pushAnswer(QMessageBox::No);
        form->close();
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(QStringLiteral("vyg_anchorage")).size(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(anchors->currentKey().startsWith(QStringLiteral("AN1")), YVTestWaitMs);
    // recordType 1 marks an actual anchorage, against 0 for the planned one added in
    // planTabsKeepTheVoyage.
    QCOMPARE(m_env.server()
                 ->record(QStringLiteral("vyg_anchorage"), anchors->currentKey())
                 .value("recordType")
                 .toString(),
             QStringLiteral("1"));
}

void TstVyg::traceFinishesAStartedVoyage()
{
    // Finishing takes two steps: a question, then a form for the real arrival. The voyage changes
    // only when the form is saved, so the refusals in between must leave it started.
    QPointer<YVQPaneWindow> trace = openWin("VYG_PassageTrace", kTraceWin, QStringLiteral("S002"));
    QVERIFY(trace);
    YVQRecordListPane *list = voyages(trace);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY006")), YVTestWaitMs);
    // The crew on board: signed on and not yet off.
    QVERIFY(tab(trace, "vygOnBoardList", QStringLiteral("VY006"), 1));
    auto *finish = trace->findChild<YVQAction *>(QStringLiteral("VYG_TRACE_LIST_FINISH"));
    QVERIFY(finish && finish->isEnabled());
    // This Yes answers the question and opens the form; it does not finish anything yet.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    finish->trigger();
    QPointer<YVQRecordDialog> form;
    QTRY_VERIFY_WITH_TIMEOUT((form = trace->findChild<YVQRecordDialog *>(QStringLiteral("YVVygFinishEdit"))),
                             YVTestWaitMs);
    QCOMPARE(form->windowTitle(), QStringLiteral("Voyage Finish Edit"));
    // The form proposes the port the voyage was bound for, Tilbury, so that in the usual case only
    // the time is left to fill in.
    QCOMPARE(value(form, QStringLiteral("realArrivePort")), QStringLiteral("100005"));
    // Left 2026-12-01 1:15: an arrival before it is refused by the form and by the server.
    timeInput(form, "realArriveTime")->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    save(form);
    QVERIFY(dialogShown(QStringLiteral("The real arrival must not be before the real departure.")));
    // Both halves matter: the form is still open for a correction, and nothing was sent.
    QVERIFY(form && !trace->isPending(QStringLiteral("YVVygFinishEdit_EditRealInfo")));
    // The server is tried with 1:14:59, one second before the departure at 1:15, and must refuse.
    // The form's own check was tried with midnight, so together they cover a clear mistake and the
    // edge.
    QCOMPARE(answerCode(trace, QStringLiteral("vyg"), QStringLiteral("YVVygFinishEdit_EditRealInfo"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY006")},
                         {QStringLiteral("realArrivePort"), QStringLiteral("100005")},
                         {QStringLiteral("realArriveTime"), QStringLiteral("2026-12-1 1:14:59")}}),
             QStringLiteral("tiv-standin-transition-refused"));
    QCOMPARE(m_env.server()->record(kVoyages, QStringLiteral("VY006")).value("voyageStatusCd").toString(),
             QStringLiteral("100020"));
    // Midnight 29 days and 22.75 hours later: the record sends the day alone, the store keeps the time.
    timeInput(form, "realArriveTime")->setDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    // From 1 December 1:15 to 31 December 0:00 is 30 days less an hour and a quarter, so 720 minus
    // 1.25 gives 718.75 hours.
    QCOMPARE(value(form, QStringLiteral("sailingTime")), QStringLiteral("718.75"));
    fill(form, QStringLiteral("range"), QStringLiteral("8310.5"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kVoyages, QStringLiteral("VY006"));
    QCOMPARE(stored.value("voyageStatusCd").toString(), QStringLiteral("100030"));
    QCOMPARE(stored.value("realArrivePort").toString(), QStringLiteral("100005"));
    // Midnight is the awkward time here, as a date-time at 0:00 may be written as a bare day. The
    // stored value must have the full form all the same.
    QCOMPARE(stored.value("realArriveTime").toString(), QStringLiteral("2026-12-31 00:00:00"));
    QCOMPARE(stored.value("sailingTime").toString(), QStringLiteral("718.75"));
    QCOMPARE(stored.value("range").toString(), QStringLiteral("8310.5"));
    QVERIFY(dialogShown(QStringLiteral("A piece of vyg real information has been finished successfully.")));
    // As with the start of a voyage, the list refuses by the status in its own row, so the test
    // waits for the row to show 100030 before it triggers the command again.
    QTRY_VERIFY_WITH_TIMEOUT(list->currentKey() == QLatin1String("VY006") &&
                                 list->getCurrentRowData().value(QStringLiteral("voyageStatusCd")) ==
                                     QStringLiteral("100030"),
                             YVTestWaitMs);
    finish->trigger();
    QVERIFY(dialogShown(QStringLiteral("The voyage has been finished,can't be finished again.")));
    // Not twice, whatever a client sends.
    QCOMPARE(answerCode(trace, QStringLiteral("vyg"), QStringLiteral("YVVygFinishEdit_EditRealInfo"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY006")},
                         {QStringLiteral("realArrivePort"), QStringLiteral("100003")},
                         {QStringLiteral("realArriveTime"), QStringLiteral("2027-1-1 0:00:00")}}),
             QStringLiteral("tiv-standin-transition-wrongStatus"));
}

void TstVyg::deleteOnlyAPlannedVoyage()
{
    // Tries to delete a voyage in each status, then one whose crew is on board, and finally the
    // planned VY003. The last deletion is for good, which is why the functions that work on VY003
    // come earlier.
    YVQRecordListPane *list = voyages(m_plan);
    // A started voyage: the list says so and sends nothing; the stand-in refuses it all the same.
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, QStringLiteral("VY002")), YVTestWaitMs);
    // No answer is queued, since a started voyage must be refused before any question.
    action(list, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(dialogShown(QStringLiteral("This plan started,can not delete.")));
    QVERIFY(!m_plan->isPending(QStringLiteral("YVVygPlanInfoList_DelPlanInfo")));
    QVERIFY(selectKey(list, QStringLiteral("VY001")));
    action(list, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(dialogShown(QStringLiteral("The voyage has been finished,can not delete.")));
    // One voyage each that is finished, started and filed. The server has to refuse all three by
    // itself, as a client could send the request without the list's check.
    for (const char *voyage : {"VY001", "VY002", "VY004"})
        QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_DelPlanInfo"),
                            {{QStringLiteral("voyageNo"), QLatin1String(voyage)}}),
                 QStringLiteral("tiv-standin-record-wrongStatus"));
    // Nor does an edit move a voyage on.
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoAdd_EditPlanInfo"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY003")},
                         {QStringLiteral("voyageStatusCd"), QStringLiteral("100030")},
                         {QStringLiteral("memo"), QStringLiteral("Moved on?")}}),
             QString());
    // The edit above was accepted, but the status it tried to bring along was left out. Status
    // changes go through the start, finish and file requests, which have conditions of their own.
    QCOMPARE(m_env.server()->record(kVoyages, QStringLiteral("VY003")).value("voyageStatusCd").toString(),
             QStringLiteral("100010"));
    // A planned voyage whose crew member has signed on in port stays, and the list tells why.
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoAdd_AddPlanInfo"),
                        {{QStringLiteral("TDto.shipNo"), QStringLiteral("S001")},
                         {QStringLiteral("TDto.voyageName"), QStringLiteral("Crew in port")}}),
             QString());
    // The voyage was added by a direct request that returns only an error code, so its key is
    // looked up by the name just given.
    QString boarded;
    for (const QVariantMap &voyage : m_env.server()->records(kVoyages)) {
        if (voyage.value("voyageName").toString() == QLatin1String("Crew in port"))
            boarded = voyage.value("voyageNo").toString();
    }
    QVERIFY(!boarded.isEmpty());
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                        {{QStringLiteral("TDto.voyageNo"), boarded},
                         {QStringLiteral("TDto.empNo"), QStringLiteral("E007")},
                         {QStringLiteral("TDto.shipDutiesNo"), QStringLiteral("COOK")}}),
             QString());
    // The new voyage has this one assignment, so the voyage number is enough to find it.
    QString eosNo;
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("psn_employee_on_ship"))) {
        if (row.value("voyageNo").toString() == boarded)
            eosNo = row.value("eosNo").toString();
    }
    // Signing on goes through the crew module, which turns the plan into a person on board. The
    // voyage itself stays planned, so its status would still allow the deletion.
    QCOMPARE(answerCode(m_plan, QStringLiteral("psn"), QStringLiteral("YVPsnAboardAdd_AddAboardInfo"),
                        {{QStringLiteral("eosNo"), eosNo},
                         {QStringLiteral("realUpDate"), QStringLiteral("2027-01-04")},
                         {QStringLiteral("realUpPort"), QStringLiteral("100001")}}),
             QString());
    // Voyage and crew were added behind the list's back, so it has to read again before the row
    // can be chosen.
    list->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(list, boarded), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("It cannot be deleted: the crew assignment Peter Hansen (%1) would "
                                   "go with it. The person is on board: his assignment is kept "
                                   "until he signs off.")
                        .arg(boarded)),
        YVTestWaitMs);
    // Both records must still exist. Deleting the voyage takes its records along, and a refusal
    // over the crew must not leave half of that done.
    QVERIFY(!m_env.server()->record(kVoyages, boarded).isEmpty());
    QVERIFY(!m_env.server()->record(QStringLiteral("psn_employee_on_ship"), eosNo).isEmpty());
    // A planned one goes after the question, with its preparation items.
    QVERIFY(selectKey(list, QStringLiteral("VY003")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kVoyages, QStringLiteral("VY003")).isEmpty(),
                             YVTestWaitMs);
    // The preparation items go with their voyage. An item still naming VY003 would belong to
    // nothing and could not be reached from a window.
    for (const QVariantMap &item : m_env.server()->records(kVoyagePrepares))
        QVERIFY(item.value("voyageNo").toString() != QLatin1String("VY003"));
    for (const char *voyage : {"VY001", "VY002", "VY004"})
        QVERIFY(!m_env.server()->record(kVoyages, QLatin1String(voyage)).isEmpty());
}

void TstVyg::planFormHours_data()
{
    // Seconds between leaving and arriving, and the hours the form must show. At most two decimals
    // appear and zeros at the end are dropped: 94800 seconds are 26.333 hours and show as 26.33,
    // 5400 as 1.5.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("hours");
    QTest::newRow("an hour and a half") << 5400 << "1.5";
    QTest::newRow("ninety seconds") << 90 << "0.03";
    QTest::newRow("eighteen seconds") << 18 << "0";
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("26 h 20 min") << 94800 << "26.33";
    // With the arrival first the hours appear without a sign. The field shows the distance between
    // the two times, and it is the check on saving that refuses the wrong order.
    QTest::newRow("arrival first") << -5400 << "1.5";
}

void TstVyg::planFormHours()
{
    // Nothing is saved here. The hours are compared as soon as both times are set, and the form is
    // left for cleanup to close.
    QFETCH(int, seconds);
    QFETCH(QString, hours);
    QPointer<YVQRecordDialog> form = addForm();
    QVERIFY(form);
    const QDateTime start(QDate(2027, 1, 1), QTime(12, 0));
    timeInput(form, "planLeaveTime")->setDateTime(start);
    timeInput(form, "planArriveTime")->setDateTime(start.addSecs(seconds));
    QCOMPARE(value(form, QStringLiteral("sailingTime")), hours);
}

void TstVyg::planFormChecks_data()
{
    // The flag says whether a line is picked first. The row without one has times in the right
    // order, so that only the missing line can be the reason for the warning.
    QTest::addColumn<bool>("line");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no line") << false << 3600 << "Plan line name can not be null.";
    // Zero seconds apart is refused as well, so a voyage must take some time; the last row is the
    // arrival one minute too early.
    QTest::newRow("equal times") << true << 0 << "Start Time can not beyoned Arrive Time.";
    QTest::newRow("arrival first") << true << -60 << "Start Time can not beyoned Arrive Time.";
}

void TstVyg::planFormChecks()
{
    QFETCH(bool, line);
    QFETCH(int, seconds);
    QFETCH(QString, warning);
    QPointer<YVQRecordDialog> form = addForm();
    QVERIFY(form);
    // The line is handed to the form in the shape a picker would hand it over, without opening the
    // picker. This keeps the test on the checks of the save.
    if (line)
        form->takePick(QStringLiteral("comPassgaeName"),
                       {{QStringLiteral("comPassgaeNo"), QStringLiteral("CP001")},
                        {QStringLiteral("comPassgaeName"), QStringLiteral("Shanghai - Hamburg")},
                        {QStringLiteral("startPort"), QStringLiteral("100001")},
                        {QStringLiteral("startPortName"), QStringLiteral("Yangshan")},
                        {QStringLiteral("arrivePort"), QStringLiteral("100004")},
                        {QStringLiteral("arrivePortName"), QStringLiteral("Waltershof")}});
    const QDateTime start(QDate(2027, 1, 1), QTime(12, 0));
    timeInput(form, "planLeaveTime")->setDateTime(start);
    timeInput(form, "planArriveTime")->setDateTime(start.addSecs(seconds));
    // Counted just before the save, because other functions have added voyages by now. Together
    // with the check for a pending request it shows that the refusal happens in the form.
    const int before = m_env.server()->records(kVoyages).size();
    save(form);
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    QVERIFY(form);
    QVERIFY(!form->isPending(QStringLiteral("YVVygPlanInfoAdd_AddPlanInfo")));
    QCOMPARE(m_env.server()->records(kVoyages).size(), before);
}

void TstVyg::traceFilesAFinishedVoyage()
{
    QPointer<YVQPaneWindow> trace = openWin("VYG_PassageTrace", kTraceWin, QStringLiteral("S002"));
    QVERIFY(trace);
    YVQRecordListPane *list = voyages(trace);
    // All four voyages of S002 are still there, as the functions before this one add voyages to
    // S001 only.
    QTRY_COMPARE_WITH_TIMEOUT(rows(list), 4, YVTestWaitMs);
    // The trace window shows the same list with other columns. Column 4 holding the real time of
    // leaving shows that the window got its own set.
    QCOMPARE(list->getTableView()->model()->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("Real Leave Time"));
    // No planning here.
    QVERIFY(!action(list, "YVQSYSACTION_ADD"));
    QVERIFY(!trace->findChild<YVQAction *>(QStringLiteral("VYG_PLAN_LIST_START")));
    auto *file = trace->findChild<YVQAction *>(QStringLiteral("VYG_TRACE_LIST_FILE"));
    QVERIFY(file);
    // VY007 is still planned, so filing is refused by the list without a question. VY005 below is
    // finished and may be filed.
    QVERIFY(selectKey(list, QStringLiteral("VY007")));
    file->trigger();
    QVERIFY(dialogShown(QStringLiteral("The voyage status did't match operate processing.")));
    QVERIFY(selectKey(list, QStringLiteral("VY005")));
    QVERIFY(file->isEnabled());
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    file->trigger();
    // The message follows the server's reply, so the store holds the change once it shows.
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("A piece of plan voyage has been filed Navigation successfully.")),
        YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kVoyages, QStringLiteral("VY005")).value("voyageStatusCd").toString(),
             QStringLiteral("100040"));
    // A finished or filed voyage neither starts again nor is filed twice, whatever a client sends.
    for (const char *voyage : {"VY001", "VY005"})
        QCOMPARE(answerCode(trace, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_StartNavigation"),
                            {{QStringLiteral("voyageNo"), QLatin1String(voyage)}}),
                 QStringLiteral("tiv-standin-transition-wrongStatus"));
    // Also refused when the request is sent directly: a planned voyage cannot skip starting and
    // finishing.
    QCOMPARE(answerCode(trace, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_filedNavigation"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY007")}}),
             QStringLiteral("tiv-standin-transition-wrongStatus"));
    QCOMPARE(m_env.server()->record(kVoyages, QStringLiteral("VY001")).value("voyageStatusCd").toString(),
             QStringLiteral("100030"));
}

void TstVyg::itemWindowTabsAndExecutions()
{
    // Both item keys open one window; "param" alone picks the tab, and another number leaves it.
    auto openItem = [this](const char *function, const char *param) {
        // Opens the window the way another part of the workbench would, by a call carrying the
        // function key and a parameter as text.
        m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                  QVariantMap{{QStringLiteral("function"), QLatin1String(function)},
                                              {QStringLiteral("param"), QLatin1String(param)}});
        // Fetched by title after the call, as the helper takes the window from the environment and
        // not from the call itself.
        return qobject_cast<YVQPaneWindow *>(m_env.window(kItemWin));
    };
    QPointer<YVQPaneWindow> win = openItem("VYG_ItemAlarm", "1");
    QVERIFY(win);
    YVQTabWidget *tabs = win->getTabWidget(YVQAppMainWinRightTop);
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 1);
    // Run in turn from tab 1. Parameter 0 leads to tab 0, 1 to tab 1, 0 back to tab 0, and 5 has
    // no tab, so tab 0 stays. The keys are mixed on purpose: if the key had a say, the same
    // parameter would lead to different tabs.
    const QList<QPair<const char *, const char *>> opens = {{"VYG_ItemImplement", "0"},
                                                            {"VYG_ItemImplement", "1"},
                                                            {"VYG_ItemAlarm", "0"},
                                                            {"VYG_ItemAlarm", "5"}};
    const QList<int> expected = {0, 1, 0, 0};
    for (int i = 0; i < opens.size(); ++i) {
        QCOMPARE(openItem(opens.at(i).first, opens.at(i).second), win.data());
        QCOMPARE(tabs->currentIndex(), expected.at(i));
    }
    // The plug-in's own menu entry brings the window forward on the tab it shows.
    tabs->setCurrentIndex(1);
    // The entry is found by its text, which is the same as the window's title. It passes no
    // parameter, so the window must come forward with the tab it was left on.
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QAction *entry = nullptr;
    for (QAction *action : bar.actions().first()->menu()->actions())
        entry = action->text() == kItemWin ? action : entry;
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(m_env.window(kItemWin), win.data());
    QCOMPARE(tabs->currentIndex(), 1);
    // Back to the item list, which the next part works with; on the alarm tab another list would
    // drive the records.
    tabs->setCurrentIndex(0);

    // The window's ship, its voyages (as the crew module lists them), the chosen voyage's items.
    win->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    auto *voyageList = find<YVQRecordListPane>(win, "vygItemVoyageList");
    // The voyages in this window are read from the crew module, not from the voyage module. A
    // change to that service therefore affects this window as well.
    QCOMPARE(voyageList->family().listGet.module, QStringLiteral("psn"));
    QCOMPARE(voyageList->family().listGet.service, QStringLiteral("YVPsnVoyageList_GetVoyageList"));
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(voyageList, QStringLiteral("VY002")), YVTestWaitMs);
    QVERIFY(!cell(voyageList, voyageList->getTableView()->currentIndex().row(), 5).isEmpty());
    auto *items = find<YVQRecordListPane>(win, "vygPlanItemList");
    auto *executions = find<YVQRecordListPane>(win, "vygExecutionList");
    // VY002 has two items: the open IP002 and the finished IP003. They are chosen one after the
    // other to see the records under each.
    QTRY_COMPARE_WITH_TIMEOUT(rows(items), 2, YVTestWaitMs);
    // A finished item: its records are listed and read only, here and on the server.
    QVERIFY(selectKey(items, QStringLiteral("IP003")));
    QTRY_COMPARE_WITH_TIMEOUT(rows(executions), 1, YVTestWaitMs);
    // The toolbar is greyed as a whole for a finished item. The two requests after it show that
    // the server refuses adding a record as well as deleting one.
    QVERIFY(!executions->getToolbar()->isEnabled());
    QCOMPARE(answerCode(win, QStringLiteral("vyg"), QStringLiteral("YVVygTraceItemAdd_AddItem"),
                        {{QStringLiteral("TDto.itemPlanNo"), QStringLiteral("IP003")},
                         {QStringLiteral("TDto.itemExecuteName"), QStringLiteral("Sneaked in")}}),
             QStringLiteral("tiv-standin-record-wrongStatus"));
    QCOMPARE(answerCode(win, QStringLiteral("vyg"), QStringLiteral("YVVygTraceItemList_DelItemList"),
                        {{QStringLiteral("itemExecuteNo"), QStringLiteral("IE001")}}),
             QStringLiteral("tiv-standin-record-wrongStatus"));
    // An open item: a record added to it.
    QVERIFY(selectKey(items, QStringLiteral("IP002")));
    // Waiting for the enabled toolbar matters because it was grey for the item before. The add
    // command cannot be used until the switch to the open item is complete.
    QTRY_VERIFY_WITH_TIMEOUT(rows(executions) == 0 && executions->getToolbar()->isEnabled(), YVTestWaitMs);
    QPointer<YVQAppWinBase> form = openDialog(win, executions, "YVQSYSACTION_ADD", "YVVygTraceItemAdd");
    QVERIFY(form);
    fill(form, QStringLiteral("itemExecuteNameEn"), QStringLiteral("Fire drill held"));
    save(form);
    // A name alone is not enough; the form asks for the description of what was done. The same
    // form is then completed and saved.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please set the implement context"));
    fill(form, QStringLiteral("executeDesc"), QStringLiteral("All hands mustered in four minutes."));
    timeInput(form, "executeDate")->setDateTime(QDateTime(QDate(2026, 12, 11), QTime(10, 20)));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(executions->currentKey().startsWith(QStringLiteral("IE1")), YVTestWaitMs);
    const QVariantMap stored =
        m_env.server()->record(QStringLiteral("vyg_item_execute"), executions->currentKey());
    // The form has neither item nor voyage among its inputs. Both come from the item chosen in the
    // window and end up in the record.
    QCOMPARE(stored.value("itemPlanNo").toString(), QStringLiteral("IP002"));
    QCOMPARE(stored.value("voyageNo").toString(), QStringLiteral("VY002"));
    QCOMPARE(stored.value("executeDate").toString(), QStringLiteral("2026-12-11 10:20:00"));

    // The alarms (the overdue open item): bringing the tab forward reads it; its pick drives the records.
    tabs->setCurrentIndex(1);
    auto *alarms = find<YVQRecordListPane>(win, "vygItemAlarmList");
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(alarms, QStringLiteral("IP002")), YVTestWaitMs);
    // The one record is the drill added a moment ago. It appears under the alarm because both
    // lists lead to the same item, IP002.
    QTRY_COMPARE_WITH_TIMEOUT(rows(executions), 1, YVTestWaitMs);
    QVERIFY(executions->getToolbar()->isEnabled());
}

// The execution records follow the item handed to them by name, as the item lists hand it: built
// grey, with nothing to act on; a finished item's records are listed with the whole toolbar grey;
// an open item's, and an alarm's (which comes without its status), can be changed. Once an item
// was shown the toolbar stays as it is without one, and the commands that need a record say so.
// The window's tab slot brings the list of the index up.
void TstVyg::executionsFollowTheItemByName()
{
    // Closed first so that a window built from scratch can be examined. The one left by
    // itemWindowTabsAndExecutions has already shown items, and the grey toolbar before the first
    // item could not be seen there.
    QVERIFY(m_env.closeWindows({kItemWin}));
    QPointer<YVQPaneWindow> win =
        m_env.openWindow<YVQPaneWindow>(QStringLiteral("VYG_ItemImplement"), kItemWin);
    QVERIFY(win);
    auto *executions = find<YVQRecordListPane>(win, "vygExecutionList");
    QVERIFY(executions);
    // The name of the list's read request. It is used to ask the window whether a read is still on
    // its way, which the row counts below cannot tell.
    const QString get = executions->family().listGet.id;
    QVERIFY(!executions->getToolbar()->isEnabled());
    // The window's ship, voyages and items are in before the items are handed by name.
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(QStringLiteral("YVVygItemVygNumList_GetItemVygList")) &&
                                 !win->isPending(QStringLiteral("YVVygPlanItemList_GetPlanItemList")) &&
                                 !win->isPending(QStringLiteral("YVVygItemAlarmList_GetAlarmList")) &&
                                 !win->isPending(get),
                             YVTestWaitMs);
    // One hand-over to the execution list: the three values passed to it, then the number of
    // records and the state of the toolbar that must follow.
    struct Step
    {
        const char *voyage;
        const char *item;
        const char *status;
        int rows;
        bool enabled;
    };
    // IP003 appears twice on purpose. Passed with status 100040 its record is read only; passed
    // without a status, as an alarm is, the toolbar is enabled, since the list goes by what it is
    // told. The last step has no item, so the rows vanish and the toolbar keeps its state.
    const QList<Step> steps = {{"VY002", "IP003", "100040", 1, false},
                               {"VY006", "IP004", "100010", 1, true},
                               {"VY002", "IP003", "", 1, true},
                               {"VY006", "", "", 0, true}};
    for (const Step &step : steps) {
        QVERIFY(QMetaObject::invokeMethod(
            executions, "changeByKey", Q_ARG(QString, QLatin1String(step.voyage)),
            Q_ARG(QString, QLatin1String(step.item)), Q_ARG(QString, QLatin1String(step.status))));
        // The first three steps all expect one record, so the count cannot show whether the new
        // rows have come. Waiting until the read is no longer pending does.
        QTRY_VERIFY2_WITH_TIMEOUT(!win->isPending(get) && rows(executions) == step.rows, step.item,
                                  YVTestWaitMs);
        QVERIFY2(executions->getToolbar()->isEnabled() == step.enabled, step.item);
        QCOMPARE(executions->listParam(QStringLiteral("itemPlanNo")), QLatin1String(step.item));
    }
    // The toolbar is enabled but there is no record, so each command must answer with its own
    // sentence, and no form may open.
    action(executions, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select an item implement to edit."));
    action(executions, "YVQSYSACTION_DEL")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select an item implement to delete."));
    QVERIFY(win->childWins().isEmpty());
    // Add opens its form all the same; the server takes no record of no item, and the form keeps
    // its input.
    const int stored = m_env.server()->records(QStringLiteral("vyg_item_execute")).size();
    QPointer<YVQAppWinBase> form = openDialog(win, executions, "YVQSYSACTION_ADD", "YVVygTraceItemAdd");
    QVERIFY(form);
    fill(form, QStringLiteral("itemExecuteNameEn"), QStringLiteral("Drill of no item"));
    fill(form, QStringLiteral("executeDesc"), QStringLiteral("Nothing to hang it on."));
    // The number of boxes is noted before the save, so the wait can tell a new message from the
    // two shown above.
    const int shown = YVQDialogSeam::shownCount();
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::shownCount() > shown && state(form) == 2, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().icon, int(QMessageBox::Warning));
    QVERIFY(form->isVisible());
    QCOMPARE(value(form, QStringLiteral("itemExecuteNameEn")), QStringLiteral("Drill of no item"));
    // The count is the same as before the save. The refusal came from the server, so the store is
    // the place to look.
    QCOMPARE(m_env.server()->records(QStringLiteral("vyg_item_execute")).size(), stored);
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    form->close();

    YVQTabWidget *tabs = win->getTabWidget(YVQAppMainWinRightTop);
    // The slot is called with two valid indexes and two without a tab. After 1 and 0 the window is
    // on tab 0, and neither 2 nor -1 may move it from there.
    for (const int index : {1, 0, 2, -1}) {
        const int before = tabs->currentIndex();
        QVERIFY(QMetaObject::invokeMethod(win, "tabIndexChangedSlot", Q_ARG(int, index)));
        QCOMPARE(tabs->currentIndex(), index == 0 || index == 1 ? index : before);
    }
}

// Whatever a client sends: a finished preparation item or item plan is neither changed nor deleted,
// and an edit of an open one moves neither its status nor its voyage.
void TstVyg::finishedRecordsStayFinished_data()
{
    // Each row sends one request and names the record it concerns. The answer code and a few
    // stored fields are compared afterwards; an empty code means that the request must be
    // accepted.
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QVariantMap>("stored");

    const QString refused = QStringLiteral("tiv-standin-record-wrongStatus");
    QTest::newRow("edit a finished preparation item")
        << "YVVygPrePareAdd_EditPrepare" << kVoyagePrepares << "VP002"
        << QVariantMap{{"voyagePrepareNo", "VP002"}, {"prepareContent", "Changed after the fact"}} << refused
        << QVariantMap{{"prepareContent", "Suez canal papers"}, {"dictId", "120001"}};
    QTest::newRow("delete a finished preparation item")
        << "YVVygPrePareList_DelPrepareInfo" << kVoyagePrepares << "VP002"
        << QVariantMap{{"voyagePrepareNo", "VP002"}} << refused
        << QVariantMap{{"prepareContent", "Suez canal papers"}};
    // Item plans count as finished with status 100040, preparation items with dictId 120001. The
    // two tables have different fields for the same rule, so both are tried.
    QTest::newRow("edit a finished item plan")
        << "YVVygPlanItemAdd_EditPlanItem"
        << "vyg_item_plan"
        << "IP003" << QVariantMap{{"itemPlanNo", "IP003"}, {"itemPlanName", "Changed after the fact"}}
        << refused << QVariantMap{{"itemPlanName", "Hold inspection"}, {"itemStatusCd", "100040"}};
    QTest::newRow("delete a finished item plan") << "YVVygPlanItemList_DelPlanItemInfo"
                                                 << "vyg_item_plan"
                                                 << "IP003" << QVariantMap{{"itemPlanNo", "IP003"}} << refused
                                                 << QVariantMap{{"itemPlanName", "Hold inspection"}};
    // The request is accepted, yet the status and voyage it carries must be ignored. VP001 keeps
    // 120002 and VY003. The content sent is the one it already has, so takeOverAnotherVoyage finds
    // the item unchanged.
    QTest::newRow("an edit does not finish a preparation item")
        << "YVVygPrePareAdd_EditPrepare" << kVoyagePrepares << "VP001"
        << QVariantMap{{"voyagePrepareNo", "VP001"},
                       {"prepareContent", "Bunkers for 40 days"},
                       {"dictId", "120001"},
                       {"voyageNo", "VY002"}}
        << QString() << QVariantMap{{"dictId", "120002"}, {"voyageNo", "VY003"}};
    QTest::newRow("an edit does not finish an item plan")
        << "YVVygPlanItemAdd_EditPlanItem"
        << "vyg_item_plan"
        << "IP001"
        << QVariantMap{{"itemPlanNo", "IP001"},
                       {"itemPlanName", "Lifeboat drill"},
                       {"itemStatusCd", "100040"},
                       {"voyageNo", "VY002"}}
        << QString() << QVariantMap{{"itemStatusCd", "100010"}, {"voyageNo", "VY003"}};
    // This and the next row delete crew assignments: one of a person on board, one signed off from
    // a voyage that is finished. Neither is a plan any longer, so both have to stay.
    QTest::newRow("delete an assignment on board")
        << "YVVygAssignmentWin_DelPersonOnShip"
        << "psn_employee_on_ship"
        << "EOS001" << QVariantMap{{"eosNo", "EOS001"}} << refused
        << QVariantMap{{"empNo", "E101"}, {"realUpDate", "2026-12-09"}};
    QTest::newRow("delete a finished voyage's signed-off assignment")
        << "YVVygAssignmentWin_DelPersonOnShip"
        << "psn_employee_on_ship"
        << "EOS503" << QVariantMap{{"eosNo", "EOS503"}} << refused
        << QVariantMap{{"empNo", "E101"}, {"realDownDate", "2026-11-29"}};
    // A key that does not exist gets an error of its own, not the one for a wrong status. No
    // stored fields are given, so nothing is compared afterwards.
    QTest::newRow("a record of nobody")
        << "YVVygPlanItemAdd_EditPlanItem"
        << "vyg_item_plan"
        << "IP999" << QVariantMap{{"itemPlanNo", "IP999"}, {"itemPlanName", "Nothing"}}
        << "tiv-standin-record-notFound" << QVariantMap();
}

void TstVyg::finishedRecordsStayFinished()
{
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QVariantMap, params);
    QFETCH(QString, errorCode);
    QFETCH(QVariantMap, stored);

    // The table holds variants, while the request takes its parameters as text, so they are
    // converted one by one.
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    QCOMPARE(answerCode(m_plan, QStringLiteral("vyg"), service, sent), errorCode);
    const QVariantMap row = m_env.server()->record(table, key);
    // Only the fields named in the row are compared. The rest of the record is not part of the
    // claim, so the demo data may grow without touching this function.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QCOMPARE(row.value(it.key()).toString(), it.value().toString());
}

void TstVyg::linesAndTheirPreparation()
{
    // Works mostly on a line of its own, added, edited and deleted again, so that the table ends
    // with the three lines that lineListPicksALine expects later.
    QPointer<YVQPaneWindow> win = openWin("VYG_ShippingLine", kLineWin);
    QVERIFY(win);
    auto *lines = find<YVQRecordListPane>(win, "YVVygLineInfoList");
    auto *items = find<YVQRecordListPane>(win, "YVVygLinePrePareList");
    QVERIFY(lines && items);
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 3, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(selectKey(lines, QStringLiteral("CP001")) && rows(items) == 2, YVTestWaitMs);

    // A line's detail the server refuses: the server's word first, then the pane's own, empty.
    auto *detail = find<YVQRecordDetailPane>(win, "vygLineDetail");
    const QString detailGet = QStringLiteral("YVVygLineInfoDetail_getInfo");
    // The detail's own read for the line must be finished before the refusal is staged. Otherwise
    // the pending request checked below could be the earlier one.
    QTRY_VERIFY_WITH_TIMEOUT(
        !win->isPending(detailGet) && !value(detail, QStringLiteral("comPassgaeCd")).isEmpty(), YVTestWaitMs);
    const int shownBefore = YVQDialogSeam::shownCount();
    detail->changeByKey(QStringLiteral("CP001"));
    QVERIFY(win->isPending(detailGet));
    // The refusal is made by hand: a result with status and message, wrapped in a reply marked as
    // failed. The result is declared before the reply that points to it, so it is still there for
    // as long as the reply is.
    YVQDtoRtn rtn;
    rtn.setStatus(QStringLiteral("failed"));
    rtn.setMessage(QStringLiteral("The line is being renamed."));
    YVQReply refused;
    refused.setRtnStatus(YVQReplyFailed);
    refused.setRtn(&rtn);
    // Passed to the window under the name of the pending read, as if the server had answered. This
    // reaches the pane's handling of a refusal without needing a server that refuses.
    win->requestFinished(detailGet, &refused);
    // Two boxes must have appeared, read by position: at index shownBefore the server's message,
    // after it the pane's own. The order tells the user the reason before the consequence.
    QCOMPARE(YVQDialogSeam::shownCount(), shownBefore + 2);
    QCOMPARE(YVQDialogSeam::shown().at(shownBefore).text, QStringLiteral("The line is being renamed."));
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Failed to get the Crop. shipLine's detail info."));
    QCOMPARE(value(detail, QStringLiteral("comPassgaeCd")), QString());
    // The next steps read the detail again, so no earlier read may still be on its way.
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(detailGet), YVTestWaitMs);

    // Add a line: a code proposed, the type and both ports picked.
    QPointer<YVQRecordDialog> form =
        qobject_cast<YVQRecordDialog *>(openDialog(win, lines, "YVQSYSACTION_ADD", "YVVygLineInfoAdd"));
    QVERIFY(form);
    QTRY_VERIFY_WITH_TIMEOUT(state(form) == 2 || state(form) == 0, YVTestWaitMs);
    QVERIFY(value(form, QStringLiteral("comPassgaeCd")).startsWith(QStringLiteral("PASSAGE-20261214")));
    // The first save has no name in either language and is refused. Giving the English one is then
    // enough, as the message says at least one.
    save(form);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Please input Chinese name or English name of the shipLine at least one"));
    // Type and ports are given by code and number. The detail shows them by name afterwards: 3 as
    // Feeder line and 100005 as Tilbury.
    fill(form, {{QStringLiteral("comPassgaeNameEn"), QStringLiteral("Hamburg - Tilbury")},
                {QStringLiteral("passageTypeCd"), QStringLiteral("3")},
                {QStringLiteral("startPort"), QStringLiteral("100004")},
                {QStringLiteral("arrivePort"), QStringLiteral("100005")}});
    const int before = m_env.server()->records(kLines).size();
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kLines).size(), before + 1);
    // Keys of added lines start with CP1, which sets them apart from the demo's CP001 to CP003
    // style. The list moves to the new line by itself.
    QTRY_VERIFY_WITH_TIMEOUT(lines->currentKey().startsWith(QStringLiteral("CP1")), YVTestWaitMs);
    const QString line = lines->currentKey();
    QVariantMap stored = m_env.server()->record(kLines, line);
    QCOMPARE(stored.value("arrivePort").toString(), QStringLiteral("100005"));
    QCOMPARE(stored.value("passageTypeCd").toString(), QStringLiteral("3"));
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("arrivePortName")), QStringLiteral("Tilbury"),
                              YVTestWaitMs);
    QCOMPARE(value(detail, QStringLiteral("passageTypeName")), QStringLiteral("Feeder line"));

    // Edit it: the stored ports shown, a remark added.
    form = qobject_cast<YVQRecordDialog *>(openDialog(win, lines, "YVQSYSACTION_EDIT", "YVVygLineInfoAdd"));
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    // The edit form holds the number of the port, not its name; the picker supplies the name for
    // display.
    QCOMPARE(value(form, QStringLiteral("startPort")), QStringLiteral("100004"));
    fill(form, QStringLiteral("memo"), QStringLiteral("Short sea feeder."));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kLines, line).value("memo").toString(),
             QStringLiteral("Short sea feeder."));

    // Its preparation items: none yet; add, edit, delete.
    QTRY_VERIFY_WITH_TIMEOUT(
        lines->currentKey() == line && rows(items) == 0 && items->getToolbar()->isEnabled(), YVTestWaitMs);
    form = qobject_cast<YVQRecordDialog *>(openDialog(win, items, "YVQSYSACTION_ADD", "YVVygLinePrePareAdd"));
    QVERIFY(form);
    fill(form, {{QStringLiteral("prepareContent"), QStringLiteral("Elbe pilot")},
                {QStringLiteral("prepareDesc"), QStringLiteral("Book 24 hours ahead.")}});
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(items->currentKey().startsWith(QStringLiteral("CPP1")), YVTestWaitMs);
    const QString item = items->currentKey();
    // The item has to name the line it was added under, which is no input of the form. The same is
    // compared again after the edit, which must not lose it.
    QCOMPARE(m_env.server()->record(kLinePrepares, item).value("comPassgaeNo").toString(), line);
    form =
        qobject_cast<YVQRecordDialog *>(openDialog(win, items, "YVQSYSACTION_EDIT", "YVVygLinePrePareAdd"));
    QVERIFY(form);
    QTRY_COMPARE_WITH_TIMEOUT(state(form), 2, YVTestWaitMs);
    fill(form, QStringLiteral("memo"), QStringLiteral("Agent: Elbe Marine"));
    save(form);
    QTRY_VERIFY_WITH_TIMEOUT(!form, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kLinePrepares, item).value("memo").toString(),
             QStringLiteral("Agent: Elbe Marine"));
    QCOMPARE(m_env.server()->record(kLinePrepares, item).value("comPassgaeNo").toString(), line);
    // A line with items stays; once they are gone, it goes.
    QVERIFY(selectKey(lines, line));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    // This waits for the answer, not for a change in the store, because nothing is supposed to
    // change. Looking at the store at once would find the line even if the server were about to
    // delete it.
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(QStringLiteral("YVVygLineInfoList_DelShipLineList")),
                             YVTestWaitMs);
    QVERIFY(!m_env.server()->record(kLines, line).isEmpty());
    // The lists may have been read again after the refusal, so both the line and its item are
    // chosen anew before the item is deleted.
    QTRY_VERIFY_WITH_TIMEOUT(lines->currentKey() == line && selectKey(items, item), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(items, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kLinePrepares, item).isEmpty(), YVTestWaitMs);
    // The deleted item leaves the list once the reply is in; only then is the line deleted.
    QTRY_VERIFY_WITH_TIMEOUT(!selectKey(items, item), YVTestWaitMs);
    QVERIFY(selectKey(lines, line));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kLines, line).isEmpty(), YVTestWaitMs);
}

void TstVyg::officerSeesAndDoesLess()
{
    // The officer gets windows of his own: the administrator's are closed first, so none of them
    // can still show commands under the old rights.
    QVERIFY(m_env.closeWindows({kPlanWin, kTraceWin, kLineWin, kItemWin}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    // What one window must look like for the officer: the function key and title to open it, the
    // actions he sees, and those that are built but hidden from him.
    struct Expect
    {
        const char *function;
        QString title;
        QStringList shown;
        QStringList hidden;
    };
    const QList<Expect> windows = {
        {"VYG_PassagePlan",
         kPlanWin,
         {"VYG_PLAN_LIST_ADD", "VYG_PLAN_LIST_EDIT", "VYG_PLAN_LIST_REFRESH", "VYG_PLAN_PRELIST_ADD",
          "VYG_PLAN_ANCHORLIST_REFRESH", "VYG_PLAN_ASSIGNLIST_REFRESH"},
         {"VYG_PLAN_LIST_START", "VYG_PLAN_LIST_DEL", "VYG_PLAN_LIST_ASSIGN", "VYG_PLAN_PRELIST_FINISH",
          "VYG_PLAN_ANCHORLIST_ADD", "VYG_PLAN_ITEMLIST_DEL", "VYG_PLAN_ASSIGNLIST_EDIT"}},
        // The trace's reads go with finishing or filing a voyage, which he may not: no command is
        // offered there, not even the plan's Refresh lent to it, which would send a refused read.
        {"VYG_PassageTrace",
         kTraceWin,
         {},
         {"VYG_PLAN_LIST_REFRESH", "VYG_PLAN_ITEMLIST_REFRESH", "VYG_TRACE_LIST_FILE",
          "VYG_TRACE_LIST_FINISH", "VYG_PLAN_ITEMLIST_FINISH"}},
        {"VYG_ItemImplement",
         kItemWin,
         {"VYG_ITME_VYGLIST_REFRESH", "VYG_PLAN_ITEMLIST_REFRESH"},
         {"VYG_TRACE_ITEMLIST_ADD", "VYG_PLAN_ITEMLIST_FINISH"}},
        {"VYG_ShippingLine",
         kLineWin,
         {"VYG_PASSAGEINFO_LIST_REFRESH", "VYG_PASSAGEINFO_PRELIST_REFRESH"},
         {"VYG_PASSAGEINFO_LIST_ADD", "VYG_PASSAGEINFO_LIST_DEL", "VYG_PASSAGEINFO_PRELIST_ADD"}}};
    // Emptied once before the loop, so that the count after it covers the opening of all four
    // windows. It must be zero.
    YVQDialogSeam::reset();
    for (const Expect &e : windows) {
        QPointer<YVQPaneWindow> win = openWin(e.function, e.title, QStringLiteral("S001"));
        QVERIFY(win);
        // Visibility is decided when the rights have been applied, so this waits for them unless
        // they are already there. Checking earlier could pass the hidden ones for the wrong
        // reason.
        QSignalSpy rights(win.data(), &YVQAppMainWin::rightsApplied);
        QVERIFY(win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
        for (const QString &name : e.shown) {
            YVQAction *a = win->findChild<YVQAction *>(name);
            QVERIFY2(a && a->isVisible(), qPrintable(name));
        }
        for (const QString &name : e.hidden) {
            YVQAction *a = win->findChild<YVQAction *>(name);
            // The action must exist and be invisible. A mere absence would fail here, which also
            // catches a misspelt name in the table above that would otherwise pass for hidden.
            QVERIFY2(a && !a->isVisible(), qPrintable(name));
        }
    }
    // The trace's refused reads say why in the refused panes' own lines, without a box; the
    // windows he may read say nothing.
    const auto refusals = [this](const QString &title) {
        // Gathers the texts of the notice lines in a window and skips the empty ones. A window
        // that is not open gives an empty list, the same as one without refusals.
        QStringList texts;
        if (YVQAppWinBase *win = m_env.window(title)) {
            for (const QLabel *line : win->findChildren<QLabel *>(QStringLiteral("noticeLine"))) {
                if (!line->text().isEmpty())
                    texts << line->text();
            }
        }
        return texts;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!refusals(kTraceWin).isEmpty(), YVTestWaitMs);
    QVERIFY(refusals(kLineWin).isEmpty());
    // No box at all may have come up while the four windows were opened. Refused reads belong in
    // the notice lines; a box for each would greet the officer with a series of messages.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    // What is hidden, the stand-in refuses.
    YVQAppWinBase *plan = m_env.window(kPlanWin);
    const QString missing = QStringLiteral("tiv-standin-right-missing");
    // From here on the requests behind hidden commands are sent directly. The answer must be the
    // missing right and not a wrong status, even where the status would not fit either, as with
    // starting or deleting being tried on a voyage that is open to both.
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_StartNavigation"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY007")}}),
             missing);
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_DelPlanInfo"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY007")}}),
             missing);
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_filedNavigation"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY001")}}),
             missing);
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygLineInfoAdd_AddShipLine"),
                        {{QStringLiteral("TDto.comPassgaeName"), QStringLiteral("Sneaked in")}}),
             missing);
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygFinishEdit_EditRealInfo"),
                        {{QStringLiteral("voyageNo"), QStringLiteral("VY002")},
                         {QStringLiteral("realArrivePort"), QStringLiteral("100001")},
                         {QStringLiteral("realArriveTime"), QStringLiteral("2026-12-12 6:00:00")}}),
             missing);
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                        {{QStringLiteral("TDto.voyageNo"), QStringLiteral("VY007")},
                         {QStringLiteral("TDto.empNo"), QStringLiteral("E101")}}),
             missing);
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanItemList_FinishedPlanItem"),
                        {{QStringLiteral("itemPlanNo"), QStringLiteral("IP002")}}),
             missing);
    // The three voyages named in the refused requests still have their statuses: VY007 planned,
    // VY002 started and VY001 finished.
    QCOMPARE(m_env.server()->record(kVoyages, QStringLiteral("VY007")).value("voyageStatusCd").toString(),
             QStringLiteral("100010"));
    QCOMPARE(m_env.server()->record(kVoyages, QStringLiteral("VY002")).value("voyageStatusCd").toString(),
             QStringLiteral("100020"));
    QCOMPARE(m_env.server()->record(kVoyages, QStringLiteral("VY001")).value("voyageStatusCd").toString(),
             QStringLiteral("100030"));
    // The officer plans: the add is his.
    QCOMPARE(answerCode(plan, QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoAdd_AddPlanInfo"),
                        {{QStringLiteral("TDto.shipNo"), QStringLiteral("S001")},
                         {QStringLiteral("TDto.voyageName"), QStringLiteral("Officer's plan")}}),
             QString());
}

void TstVyg::tabOrders_data()
{
    // A form's family name and the properties of its inputs in the order the Tab key must visit
    // them. Fields filled by a picker are included, and so is the button selectLine.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("plan form")
        << "YVVygPlanInfoAdd"
        << QStringList{"voyageCd",           "comPassgaeName", "selectLine",   "planStartPortName",
                       "planArrivePortName", "voyageName",     "voyageNameEn", "planLeaveTime",
                       "planArriveTime",     "sailingTime",    "range",        "memo"};
    QTest::newRow("finish form") << "YVVygFinishEdit"
                                 << QStringList{"realArrivePort", "realArriveTime", "sailingTime", "range"};
    QTest::newRow("preparation") << "YVVygPrePareAdd" << QStringList{"prepareContent", "prepareDesc", "memo"};
    QTest::newRow("line") << "YVVygLineInfoAdd"
                          << QStringList{
                                 "comPassgaeName", "comPassgaeNameEn", "comPassgaeCd", "passageTypeCd",
                                 "startPort",      "arrivePort",       "memo"};
    QTest::newRow("line preparation")
        << "YVVygLinePrePareAdd" << QStringList{"prepareContent", "prepareDesc", "memo"};
    QTest::newRow("execution") << "YVVygTraceItemAdd"
                               << QStringList{"itemExecuteName", "itemExecuteNameEn", "executeDate",
                                              "executeDesc", "memo"};
}

void TstVyg::tabOrders()
{
    QFETCH(QString, family);
    QFETCH(QStringList, order);
    // The dialog is made directly from its family name and not through a command, so each form can
    // be tried without a record being chosen.
    QPointer<YVQRecordDialog> dialog = declaredDialog(family, m_plan);
    QVERIFY(dialog);
    // Deletes the dialog on every way out, also after a failed check. If it is already gone, the
    // QPointer is null and deleting null does nothing.
    const auto gone = qScopeGuard([&] { delete dialog.data(); });
    QTRY_VERIFY_WITH_TIMEOUT(state(dialog) != 1, YVTestWaitMs);
    // The walk returns the order in which the inputs were reached, and the comparison of whole
    // lists reveals a missing or doubled stop as well as a wrong order.
    QCOMPARE(tabWalk(dialog, order), order);
}

void TstVyg::unitsBesideTheirValues()
{
    // The hours and the range stand with their units, not in their captions.
    const struct
    {
        const char *family;
        const char *property;
        const char *unit;
    } cases[] = {{"YVVygPlanInfoAdd", "sailingTime", "Hour"},
                 {"YVVygPlanInfoAdd", "range", "nautical mile "},
                 {"YVVygFinishEdit", "sailingTime", "Hour"},
                 {"YVVygPlanAnchorAdd/planned", "anchorageTime", "Hour"}};
    // The label with the unit is found by the property's name followed by Unit, for example
    // sailingTimeUnit. The text is compared exactly, so the space at the end of the nautical mile
    // entry counts.
    for (const auto &c : cases) {
        QPointer<YVQRecordDialog> dialog = declaredDialog(QLatin1String(c.family), m_plan);
        QVERIFY2(dialog, c.family);
        const auto gone = qScopeGuard([&] { delete dialog.data(); });
        QTRY_VERIFY_WITH_TIMEOUT(state(dialog) != 1, YVTestWaitMs);
        // Shown because positions and visibility mean something only once the dialog has been laid
        // out.
        dialog->show();
        auto *unit = dialog->findChild<QLabel *>(QLatin1String(c.property) + QStringLiteral("Unit"));
        QVERIFY2(unit, c.property);
        QCOMPARE(unit->text(), QLatin1String(c.unit));
        QWidget *input = dialog->input(QLatin1String(c.property));
        QTRY_VERIFY_WITH_TIMEOUT(unit->isVisible() && input->isVisible(), YVTestWaitMs);
        // Right of its value, on its line.
        QVERIFY(unit->mapTo(dialog, QPoint()).x() >= input->mapTo(dialog, QPoint(input->width(), 0)).x());
        // On the same line means that the centres lie less than the height of the input apart. An
        // exact match would fail over a pixel of difference between label and input.
        QVERIFY(qAbs(unit->mapTo(dialog, unit->rect().center()).y() -
                     input->mapTo(dialog, input->rect().center()).y()) < input->height());
        // A unit still in a caption would now appear twice, so no label of the form may contain it
        // in brackets.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(QLatin1String("(Hour)")), qPrintable(label->text()));
    }
}

void TstVyg::lineListPicksALine()
{
    // The line list made to pick (no window of the system makes it so): "Ok" and a double click
    // hand the current line over; without one "Ok" says so. It adds, edits and deletes nothing.
    QPointer<YVQPaneWindow> win = openWin("VYG_ShippingLine", kLineWin);
    QVERIFY(win);
    // The pane is looked up in the registry of families under the name of its picking variant. The
    // variable stays null if the entry is missing or has no pane, and the check after the loop
    // stops the test there.
    const QMetaObject *meta = nullptr;
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        if (entry.name == QLatin1String("YVVygLineInfoList/pick"))
            meta = entry.panes.value(0);
    }
    QVERIFY(meta);
    // Creates the pane through its meta-object, so the test does not need the class itself. The
    // constructor must be invokable with exactly these argument types; otherwise newInstance
    // returns null and the next check fails.
    QPointer<YVQRecordListPane> lines = qobject_cast<YVQRecordListPane *>(
        meta->newInstance(Q_ARG(YVQAppWinBase *, win.data()), Q_ARG(QWidget *, nullptr), Q_ARG(bool, false)));
    QVERIFY(lines);
    // No window was asked to manage this list, so the test deletes it itself, also when a check
    // fails.
    const auto gone = qScopeGuard([&] { delete lines.data(); });
    lines->show();
    for (const char *absent : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"})
        QVERIFY2(!lines->getToolbar()->findActionByName(QLatin1String(absent)), absent);
    YVQAction *ok = action(lines, "OK");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QVERIFY(!ok->icon().isNull());
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 3, YVTestWaitMs);
    // The six strings come in the order of the plan form's getLineInfo: number and name of the
    // line, then number and name of each port. planFormTakesALineByName tests the receiving side.
    QSignalSpy picked(lines.data(),
                      SIGNAL(selectedLineInfoSignal(QString, QString, QString, QString, QString, QString)));
    QVERIFY(selectKey(lines, QStringLiteral("CP001")));
    ok->trigger();
    QCOMPARE(picked.size(), 1);
    // The expected values are taken from the stored line, so the test does not repeat the demo
    // data.
    const QVariantMap line = m_env.server()->record(kLines, QStringLiteral("CP001"));
    QStringList expected;
    for (const char *property :
         {"comPassgaeNo", "comPassgaeName", "startPort", "startPortName", "arrivePort", "arrivePortName"})
        expected << line.value(QLatin1String(property)).toString();
    QStringList handed;
    for (const QVariant &value : picked.first())
        handed << value.toString();
    // Numbers and the line's name are compared with the store, at positions 0 to 2 and 4. The port
    // names at 3 and 5 are compared with the columns the user sees instead.
    QCOMPARE(handed.mid(0, 3), expected.mid(0, 3));
    QCOMPARE(handed.at(4), expected.at(4));
    // The ports' names as the list shows them.
    const int row = lines->getTableView()->currentIndex().row();
    QCOMPARE(handed.at(3), cell(lines, row, 1));
    QCOMPARE(handed.at(5), cell(lines, row, 2));
    QVERIFY(!handed.at(3).isEmpty());
    // A double click on another line hands that one over.
    QTableView *table = lines->getTableView();
    // Yields the row of CP002, or -1 if it is not listed, which the check below catches before an
    // index is built from it.
    const int other = selectKey(lines, QStringLiteral("CP002")) ? table->currentIndex().row() : -1;
    QVERIFY(other >= 0);
    // The table's signal is emitted directly, so no mouse position has to be worked out. What is
    // tested is the list's answer to the double click.
    emit table->doubleClicked(table->model()->index(other, 0));
    QCOMPARE(picked.size(), 2);
    QCOMPARE(picked.last().at(0).toString(), QStringLiteral("CP002"));
    // No line chosen.
    table->setCurrentIndex(QModelIndex());
    // Both the current row and the selection are cleared, so that nothing remains from which the
    // command could still take a line.
    table->selectionModel()->clear();
    const int shown = YVQDialogSeam::shownCount();
    ok->trigger();
    // No further line may be announced, only the message shown. The count of two is from the Ok
    // and the double click before.
    QCOMPARE(picked.size(), 2);
    QCOMPARE(YVQDialogSeam::shownCount(), shown + 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a ship"));
}

// Supplies main and runs the slots of the class. moreLinesThanAPage is defined below this line,
// but its turn follows from its declaration in the class, after planFormTakesALineByName.
QTEST_MAIN(TstVyg)
// More lines than a page of ten: the plan form's picker lists every one and takes one past the
// tenth; the line list pages by ten, and "All Display" shows every line on one page.
void TstVyg::moreLinesThanAPage()
{
    // Keys CPZ01 to CPZ10, padded to two digits. With the three lines of the demo this makes
    // thirteen, three more than fit on a page.
    QStringList added;
    for (int i = 1; i <= 10; ++i)
        added << QStringLiteral("CPZ%1").arg(i, 2, 10, QLatin1Char('0'));
    // The rows are written into the store's file as copies of CP002 under new keys. They therefore
    // all have its name, and a pick is told apart by key, not by what the form shows.
    QVERIFY(yvTestCopyRow(m_env.storePath(), kLines, QStringLiteral("comPassgaeNo"),
                          m_env.server()->record(kLines, QStringLiteral("CP002")), added));
    // Takes the copies out again even if a check fails midway. Left in place, they would upset the
    // functions that expect exactly three lines.
    const auto removeAdded = qScopeGuard([this, &added] {
        yvTestDeleteRows(m_env.storePath(), kLines, QStringLiteral("comPassgaeNo"), added);
    });

    QPointer<YVQRecordDialog> form = addForm();
    QVERIFY(form);
    form->findChild<YVQToolButton *>(QStringLiteral("selectLine"))->click();
    QPointer<YVQPickerWin> picker =
        qobject_cast<YVQPickerWin *>(form->pickWindow(QStringLiteral("comPassgaeName")));
    QVERIFY(picker);
    // All thirteen at once: the picker must not stop at ten, since it would then hide lines from
    // whoever plans a voyage.
    QTRY_COMPARE_WITH_TIMEOUT(rows(picker->list()), 13, YVTestWaitMs);
    QVERIFY(selectKey(picker->list(), QStringLiteral("CPZ10")));
    picker->confirm();
    QTRY_VERIFY_WITH_TIMEOUT(!picker, YVTestWaitMs);
    // The name of CP002, which CPZ10 was copied from. It shows that a line beyond the tenth can
    // really be taken over.
    QCOMPARE(value(form, QStringLiteral("comPassgaeName")), QStringLiteral("Qingdao - Shanghai"));
    form->close();

    QPointer<YVQPaneWindow> win = openWin("VYG_ShippingLine", kLineWin);
    QVERIFY(win);
    auto *lines = find<YVQRecordListPane>(win, "YVVygLineInfoList");
    QVERIFY(lines);
    lines->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 10, YVTestWaitMs);
    auto *pageLabel = lines->findChild<QLabel *>(QStringLiteral("pageLabel"));
    // Thirteen lines at ten a page make two pages, so the label reads 1/2. With everything
    // displayed it must turn to 1/1, and back again once the box is cleared.
    QTRY_COMPARE_WITH_TIMEOUT(pageLabel->text(), QStringLiteral("1/2"), YVTestWaitMs);
    lines->findChild<QCheckBox *>(QStringLiteral("allDisplayBox"))->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 13, YVTestWaitMs);
    QCOMPARE(pageLabel->text(), QStringLiteral("1/1"));
    QVERIFY(selectKey(lines, QStringLiteral("CPZ10")));
    lines->findChild<QCheckBox *>(QStringLiteral("allDisplayBox"))->setChecked(false);
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 10, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pageLabel->text(), QStringLiteral("1/2"), YVTestWaitMs);
    // The window is closed while the copies still exist and opened afresh by
    // linesAndTheirPreparation, which then reads the three lines that are left.
    QVERIFY(m_env.closeWindows({kLineWin}));
}

#include "tst_vyg.moc"

// The repair orders of a work against the stand-in, with the equipment, spare-parts and
// work-order plug-ins lending their pickers: the order dialog in its five kinds and the statuses
// the server sets, the scheduled and consumed parts, the work orders an order affects and their
// editor, the rules the server keeps, and the actions a user without them neither sees nor may use.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQBorrow.h"
#include "YVQClock.h"
#include "YVQLinkEditor.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQReply.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include "YVTestPath.h"
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItem>
#include <QTableView>
#include <QtTest>
#include <algorithm>

using namespace YVTestPanes;

namespace {
// Passed to openGranted() together with kFunction and to closeWithChildren(), so the same text
// both opens the main window and finds it again at the end of a test.
const QString kTitle = QStringLiteral("Repair Project Management");
const QString kFunction = QStringLiteral("REP_ProjectInfo");
const QString kOrders = QStringLiteral("rep_repair");
// One row per link between a repair order and a work order. A row has a key of its own,
// repairWoNo, beside repairNo and woNo, and unlinking goes by that key.
const QString kLinks = QStringLiteral("rep_repair_wo");

// Takes the list by value, so the caller's own list keeps its order. Sorting lets a result be
// compared with a fixed list whatever order the server holds its rows in.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Whether a caption of the form reads the text (a required one carries its mark after it).
bool captioned(const QWidget *form, const QString &text)
{
    // findChildren() goes down through nested widgets, so a caption inside a group or tab counts
    // too. A form without labels gives false, so a negative check on its own would also pass on an
    // empty form; orders() therefore asks for a caption that must be there first.
    const QList<QLabel *> labels = form->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&](const QLabel *label) { return label->text().startsWith(text); });
}
} // namespace

// What a pane of another plug-in hears of the order list, connected by name.
class OrderListener : public QObject
{
    Q_OBJECT
public:
    // Both slots append to this one list, so it records the order in which the two signals arrive
    // as well as their values.
    QStringList heard;

public slots:
    // The bar keeps the two arguments apart: RR0002 with its name gives "RR0002|Generator cooler
    // cleaning", and two empty strings give "|", which cannot be mistaken for the empty entry
    // equipment() adds.
    void order(QString repairNo, QString repairName) { heard << repairNo + QLatin1Char('|') + repairName; }
    void equipment(QString repairEqu) { heard << repairEqu; }
};

// Runs against one server started once for the whole class, so what a test adds, changes or
// deletes is still there for the next one. Each test opens the repair window, walks to a work
// through ordersOf(), acts through toolbar actions and dialogs, and then compares the panes with
// the records the server really holds.
class TstRepOrders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Qt Test runs these slots in the order they are declared, and the order matters: parts()
    // needs RR0001 with its single scheduled part, while affectedWorkOrders() deletes that order
    // at its end. rightsHideAndRefuse() comes last because it changes the user.
    void orders();
    void parts();
    void panesReachedByTheirNames();
    void affectedWorkOrders();
    void serverRules_data();
    void serverRules();
    void rightsHideAndRefuse();

private:
    // The window on the work of that ship and project, its orders listed.
    YVQWorkflowList *ordersOf(YVQAppMainWin *win, const QString &ship, const QString &project,
                              const QString &work);
    // Null when the window has no child, so the result is checked before it is used.
    YVQAppWinBase *lastChild(YVQAppMainWin *win) const;
    QStringList linkedTo(const QString &repairNo) const;

    // Lives as long as the test object, so the login, the plug-ins and the server's records carry
    // over from one test function to the next.
    YVTestEnv m_env{yvTestPath(YV_REP_PLUGIN), QStringLiteral("Yorvan.TivApp.Rep")};
};

// The plug-ins and the module directory are all added before start(). A check that fails here
// makes Qt Test skip the test functions, so none of them runs against a half-built environment.
void TstRepOrders::initTestCase()
{
    // affectedWorkOrders() hands a YVQReply pointer to a slot called by name through Q_ARG, so the
    // type is made known to the meta-object system beforehand.
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(yvTestPath(YV_EQU_PLUGIN));
    m_env.addPlugin(yvTestPath(YV_PRT_PLUGIN));
    m_env.addPlugin(yvTestPath(YV_WOS_PLUGIN));
    m_env.addModuleDir(yvTestPath(YV_REP_TEST_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    // The tests up to serverRules() count on this user's rights. rightsHideAndRefuse() logs in as
    // another user and has to come back to this one.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstRepOrders::cleanupTestCase()
{
    // orders() fixes the clock and clears it with a null QDateTime a few lines later. A failing
    // check returns from the function at once and could skip that step, so it is repeated here.
    YVQClock::setNow(QDateTime());
    m_env.closeWithChildren({kTitle});
    m_env.stop();
}

void TstRepOrders::init()
{
    // Runs before each test function and before each data row of serverRules(). Without it a
    // message left by the test before could satisfy a check on lastShown().
    YVQDialogSeam::reset();
}

// Goes down the chain of lists as a user would: the ship sets the projects, the chosen project
// sets the works, the chosen work sets the orders. It returns null when a pane is missing, a key
// does not turn up or the orders do not follow in time, so callers check the result before using
// it. Called again for another work in the same window, it gives back the same list object, now
// with other rows.
YVQWorkflowList *TstRepOrders::ordersOf(YVQAppMainWin *win, const QString &ship, const QString &project,
                                        const QString &work)
{
    auto *projects = find<YVQWorkflowList>(win, "repProjectList");
    auto *works = find<YVQWorkflowList>(win, "repWorkList");
    auto *orders = find<YVQWorkflowList>(win, "repInfoList");
    if (!projects || !works || !orders)
        return nullptr;
    // A list takes no empty value it follows: the ship's name goes along.
    if (projects->listParam(QStringLiteral("shipNo")) != ship)
        projects->follow({{QStringLiteral("shipNo"), ship}, {QStringLiteral("shipName"), ship}});
    // The order of the two waits matters: the work can be found in its list once its project has
    // been chosen, and || evaluates the project first.
    if (!waitForKey(projects, project) || !waitForKey(works, work))
        return nullptr;
    // Checking workNo keeps the rows of a work chosen earlier from passing as the new ones. An
    // empty list counts as ready: RW0003 has no orders and passes with 0 rows.
    if (!QTest::qWaitFor(
            [&] { return orders->listParam(QStringLiteral("workNo")) == work && rows(orders) >= 0; },
            YVTestWaitMs))
        return nullptr;
    return orders;
}

YVQAppWinBase *TstRepOrders::lastChild(YVQAppMainWin *win) const
{
    // Taken right after an action was triggered, the last child is the window that action opened.
    // Tests that expect a refusal compare the number of children instead.
    return win->childWins().isEmpty() ? nullptr : win->childWins().last();
}

QStringList TstRepOrders::linkedTo(const QString &repairNo) const
{
    // Reads the link records on the server and not the pane, so it shows what was saved even while
    // the list is still reloading. An order without links gives an empty list.
    QStringList found;
    for (const QVariantMap &row : m_env.rowsOf(kLinks, QStringLiteral("repairNo"), repairNo))
        found.append(row.value(QStringLiteral("woNo")).toString());
    return sorted(found);
}

// Follows one new order through its life: added (100010), edited, finished (100030) and confirmed
// (100040), with a copy made on the way and deleted at the end. Each stage needs the state the one
// before left, and repairNo, the number the server gave the order, ties them together.
void TstRepOrders::orders()
{
    YVQAppMainWin *win = m_env.openGranted(kFunction, kTitle);
    QVERIFY(win);
    YVQWorkflowList *orders =
        ordersOf(win, QStringLiteral("S001"), QStringLiteral("RP0001"), QStringLiteral("RW0001"));
    QVERIFY(orders);
    // The later counts build on these three: the new order and its copy make 5, and deleting the
    // copy leaves 4.
    QVERIFY(waitForRows(orders, 3));
    auto *detail = find<YVQRecordDetailPane>(win, "repInfoDetail");
    QVERIFY(detail);

    // A new order: its code from the work and the clock, its equipment from the borrowed picker.
    YVQClock::setNow(QDateTime(QDate(2027, 3, 8), QTime(9, 10, 11)));
    // The dialog goes away after a successful save. The QPointer then turns null, which is what
    // the waits on !dialog look for; a plain pointer would be left dangling.
    QPointer<YVQAppWinBase> dialog = openDialog(win, orders, "YVQSYSACTION_ADD", "YVRepInfoAdd");
    QVERIFY(dialog);
    // Values are read and filled in once the dialog reports state 2. Before that the form may
    // still be loading, and the checks below could see empty fields.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The code is already in the form by now, so the clock can be let go. Clearing it before the
    // dialog was ready could put another time into the code.
    YVQClock::setNow(QDateTime());
    // The code is "REP-", the work number, a dash and the time as year to second: RW0001 on
    // 2027-03-08 at 09:10:11 gives REP-RW0001-20270308091011.
    QCOMPARE(value(dialog, QStringLiteral("repairCd")), QStringLiteral("REP-RW0001-20270308091011"));
    QCOMPARE(value(dialog, QStringLiteral("moneyUnit")), QStringLiteral("100801"));
    QCOMPARE(value(dialog, QStringLiteral("cost")), QStringLiteral("0"));
    // The execution belongs to finishing.
    QCOMPARE(value(dialog, QStringLiteral("repairStartDate")), QStringLiteral("<none>"));
    // The system's own caption of the plan's finish date.
    QVERIFY(captioned(dialog, QStringLiteral("Plan Finish Person")));
    QVERIFY(!captioned(dialog, QStringLiteral("Plan Finish Date")));
    // Start and finish fall on the same day, and the save below stops at the missing equipment
    // without a word about the dates.
    fill(dialog, {{QStringLiteral("repairName"), QStringLiteral("Turbocharger nozzle ring renewal")},
                  {QStringLiteral("repairPlanStartDate"), QStringLiteral("2027-03-10")},
                  {QStringLiteral("repairPlanFinishDate"), QStringLiteral("2027-03-10")}});
    // A refused save leaves the dialog and its input in place, so the same form is completed step
    // by step until it is accepted.
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please input Equ")));
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    // The picker hangs on the field that shows the equipment's name. The equipment's number
    // travels with the choice and is what the server stores as repairEqu, checked further down as
    // 100001.
    form->openPicker(QStringLiteral("compName"));
    auto *picker = qobject_cast<YVQPickerWin *>(form->pickWindow(QStringLiteral("compName")));
    QVERIFY(picker);
    // The lender lists the equipment of the order's ship under the code chosen in its tree.
    QVERIFY(clickTreeNode(find(picker, "YVEquCwbtTree"), 601));
    QVERIFY(waitForKey(picker->list(), QStringLiteral("100001")));
    // Confirming hands the row chosen by waitForKey() back to the form, so this must follow the
    // wait for 100001.
    picker->confirm();
    QCOMPARE(value(dialog, QStringLiteral("compName")), QStringLiteral("Main engine"));
    // With the finish still at 2027-03-10, a start on 2027-03-11 runs backwards and must be
    // refused. Moving the finish to 2027-03-12 below puts it right.
    fill(dialog, QStringLiteral("repairPlanStartDate"), QStringLiteral("2027-03-11"));
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Plan begin date should be eariler than plan end date.")));
    fill(dialog, {{QStringLiteral("repairPlanFinishDate"), QStringLiteral("2027-03-12")},
                  {QStringLiteral("cost"), QStringLiteral("85000")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Looked up by its code, which is known beforehand, because the server assigns the order's
    // number during the save. The size check guards the first() calls that follow.
    QList<QVariantMap> added =
        m_env.rowsOf(kOrders, QStringLiteral("repairCd"), QStringLiteral("REP-RW0001-20270308091011"));
    QCOMPARE(added.size(), 1);
    const QString repairNo = added.first().value(QStringLiteral("repairNo")).toString();
    QCOMPARE(added.first().value(QStringLiteral("repairEqu")).toString(), QStringLiteral("100001"));
    QCOMPARE(added.first().value(QStringLiteral("workNo")).toString(), QStringLiteral("RW0001"));
    QCOMPARE(added.first().value(QStringLiteral("shipNo")).toString(), QStringLiteral("S001"));
    // The form was given no status; a new order starts at 100010.
    QCOMPARE(added.first().value(QStringLiteral("repairStatCd")).toString(), QStringLiteral("100010"));
    // After the save the list reloads and makes the new order current, and the detail pane follows
    // it. Both happen after the dialog has closed, so they are waited for.
    QTRY_COMPARE_WITH_TIMEOUT(orders->currentKey(), repairNo, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("compName")), QStringLiteral("Main engine"),
                              YVTestWaitMs);

    // Copied into the same work, its code kept.
    dialog = openDialog(win, orders, "COPY", "YVRepInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The clock was released before, so a newly built code would differ from this one. Keeping it
    // means that two orders now share a code, which is why the copy is looked up by its name
    // below.
    QCOMPARE(value(dialog, QStringLiteral("repairCd")), QStringLiteral("REP-RW0001-20270308091011"));
    fill(dialog, QStringLiteral("repairName"), QStringLiteral("Turbocharger nozzle ring spare"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    added =
        m_env.rowsOf(kOrders, QStringLiteral("repairName"), QStringLiteral("Turbocharger nozzle ring spare"));
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().value(QStringLiteral("workNo")).toString(), QStringLiteral("RW0001"));
    QCOMPARE(added.first().value(QStringLiteral("repairEqu")).toString(), QStringLiteral("100001"));
    QVERIFY(waitForRows(orders, 5));

    // Edited: a real date that runs backwards is no business of an edit.
    QVERIFY(waitForKey(orders, repairNo));
    dialog = openDialog(win, orders, "YVQSYSACTION_EDIT", "YVRepInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("supervisor"), QStringLiteral("Technical superintendent"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.stored(kOrders, repairNo, "supervisor"), QStringLiteral("Technical superintendent"));

    // Not finished: it cannot be confirmed yet.
    QTRY_VERIFY_WITH_TIMEOUT(orders->currentKey() == repairNo, YVTestWaitMs);
    YVQAction *finish = action(orders, "ADDFINISH");
    YVQAction *confirm = action(orders, "CONFIRM");
    QVERIFY(finish && confirm);
    // Checks the key before the status, so that while the list reloads the status of another
    // current row is not taken for this order's. Both captures are copies, so the test can go on
    // using the lambda after later changes.
    const auto statusIs = [orders, repairNo](const char *code) {
        return orders->currentKey() == repairNo &&
               orders->getCurrentRowData().value("repairStatCd").toString() == QLatin1String(code);
    };
    // Either code will do here, as both come before finishing. What counts is that the edited
    // order is back as the current row, because the actions work on that row.
    QTRY_VERIFY_WITH_TIMEOUT(statusIs("100010") || statusIs("100020"), YVTestWaitMs);
    // Empties the record of messages, so the text checked next can come from the confirm action
    // alone.
    YVQDialogSeam::reset();
    const int opened = win->childWins().size();
    // The refusal is expected at once, as a message and without a new window; comparing the number
    // of children shows that no dialog opened behind it.
    confirm->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This rep had not been finished,you should finish firstly."));
    QCOMPARE(win->childWins().size(), opened);

    // Finished with its real dates: they may not run backwards.
    finish->trigger();
    // Finish and confirm open their dialogs while trigger() runs, so the last child can be taken
    // straight away. The object name tells which kind of dialog it is.
    dialog = lastChild(win);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("repInfoFinish"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("repairName")), QStringLiteral("Turbocharger nozzle ring renewal"));
    // A start on the 12th with a finish on the 11th is refused. Moving the start to the 11th makes
    // the dates equal, and that is accepted: finishing on the day the work began is allowed.
    fill(dialog, {{QStringLiteral("repairStartDate"), QStringLiteral("2027-03-12")},
                  {QStringLiteral("repairFinishDate"), QStringLiteral("2027-03-11")},
                  {QStringLiteral("finishMemo"), QStringLiteral("Nozzle ring renewed")}});
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Fact begin date should be eariler than Fact end date.")));
    fill(dialog, QStringLiteral("repairStartDate"), QStringLiteral("2027-03-11"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Neither the status nor finishOprNo was filled in by the test; both come with the finish
    // operation itself.
    QCOMPARE(m_env.stored(kOrders, repairNo, "repairStatCd"), QStringLiteral("100030"));
    QCOMPARE(m_env.stored(kOrders, repairNo, "repairFinishDate"), QStringLiteral("2027-03-11"));
    QCOMPARE(m_env.stored(kOrders, repairNo, "finishOprNo"), QStringLiteral("U001"));
    // The confirm action refuses an order that is not finished, so the current row has to show
    // 100030 before it is triggered.
    QTRY_VERIFY_WITH_TIMEOUT(statusIs("100030"), YVTestWaitMs);

    // Confirmed, with the work orders it affects shown below the form.
    confirm->trigger();
    dialog = lastChild(win);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("repInfoConfirm"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(find(dialog, "repEffectWosList"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The message and its detail are both compared, word for word as the application shows them.
    QVERIFY(dialogShown(QStringLiteral("an confirm has been edit successfully."),
                        QStringLiteral("an confirm infor has been edit successfully.")));
    QCOMPARE(m_env.stored(kOrders, repairNo, "repairStatCd"), QStringLiteral("100040"));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QStringLiteral("repairStatName")), QStringLiteral("Confirmed"),
                              YVTestWaitMs);

    // Confirmed: neither edited, finished nor deleted, but copied.
    QTRY_VERIFY_WITH_TIMEOUT(statusIs("100040"), YVTestWaitMs);
    // Taken once and used twice: after the refused actions here, and again after the refused add
    // to the completed work further down.
    const int children = win->childWins().size();
    YVQDialogSeam::reset();
    finish->trigger();
    confirm->trigger();
    // One message for each of the two actions. lastShown() alone would not show whether both had
    // spoken.
    QCOMPARE(YVQDialogSeam::shown().size(), 2);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This rep had been confirmed,you can not edit."));
    action(orders, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This rep had been confirmed,you can not edit."));
    action(orders, "YVQSYSACTION_DEL")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This rep had been confirmed,you can not delete."));
    QCOMPARE(win->childWins().size(), children);
    QVERIFY(!m_env.server()->record(kOrders, repairNo).isEmpty());

    // The copy goes, with its parts and links.
    const QString copyNo = added.first().value(QStringLiteral("repairNo")).toString();
    QVERIFY(waitForKey(orders, copyNo));
    // The answer has to be queued before the action, because the question is asked and answered
    // while trigger() runs.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(orders, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kOrders, copyNo).isEmpty(), YVTestWaitMs);
    // The three orders from the start plus the confirmed one, which could not be deleted.
    QVERIFY(waitForRows(orders, 4));

    // Adding to a completed work asks first; No opens nothing.
    orders = ordersOf(win, QStringLiteral("S001"), QStringLiteral("RP0002"), QStringLiteral("RW0003"));
    QVERIFY(orders);
    QVERIFY(waitForRows(orders, 0));
    // The work has no orders, so the detail pane must drop the order shown before and not keep its
    // values on screen.
    QTRY_VERIFY_WITH_TIMEOUT(value(detail, QStringLiteral("repairName")).isEmpty(), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(orders, "YVQSYSACTION_ADD")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The work has already finished,are you sure add repair to this work."));
    QCOMPARE(win->childWins().size(), children);
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// Adds a scheduled and a consumed part to RR0001, then edits and deletes the consumed one. The
// second scheduled part stays on the server until the order itself is deleted in
// affectedWorkOrders().
void TstRepOrders::parts()
{
    YVQAppMainWin *win = m_env.openGranted(kFunction, kTitle);
    QVERIFY(win);
    YVQWorkflowList *orders =
        ordersOf(win, QStringLiteral("S001"), QStringLiteral("RP0001"), QStringLiteral("RW0001"));
    QVERIFY(orders);
    QVERIFY(waitForKey(orders, QStringLiteral("RR0001")));
    auto *scheduled = find<YVQRecordListPane>(win, "repScheduledPrtList");
    auto *consumed = find<YVQRecordListPane>(win, "repPrtConsumptionList");
    QVERIFY(scheduled && consumed);
    // Waits until the part list has moved on to this order; otherwise a row count could belong to
    // the order that was current before.
    QTRY_COMPARE_WITH_TIMEOUT(scheduled->listParam(QStringLiteral("repairNo")), QStringLiteral("RR0001"),
                              YVTestWaitMs);
    QVERIFY(waitForRows(scheduled, 1));
    QVERIFY(waitForRows(consumed, 0));
    QCOMPARE(cell(scheduled, 0, 1), QStringLiteral("Fuel injection valve"));

    // A scheduled part from the catalogue the spare-parts plug-in lends.
    QPointer<YVQAppWinBase> dialog = openDialog(win, scheduled, "YVQSYSACTION_ADD", "YVRepScheduledPrtAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // A quantity without a part: the save must be refused for the missing part, and the form stays
    // open for the choice below.
    fill(dialog, QStringLiteral("neededPartQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, QStringLiteral("Please select part."),
                              YVTestWaitMs);
    press(dialog, "Part");
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    auto *catalogue = qobject_cast<YVQPickerWin *>(form->pickWindow(QStringLiteral("prtName")));
    QVERIFY(catalogue);
    QCOMPARE(catalogue->objectName(), QStringLiteral("prtCmnWin"));
    // Feeds the form the values a chosen catalogue row would bring, without working through the
    // catalogue's own list. The unit arrives as unitNo and ends up in the form's qtyUnit field.
    catalogue->handBack({{QStringLiteral("prtNo"), QStringLiteral("100004")},
                         {QStringLiteral("prtName"), QStringLiteral("Lube oil filter element")},
                         {QStringLiteral("unitNo"), QStringLiteral("100007")}});
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Lube oil filter element"));
    QCOMPARE(value(dialog, QStringLiteral("qtyUnit")), QStringLiteral("100007"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> stored =
        m_env.rowsOf(QStringLiteral("rep_needed_part"), QStringLiteral("repairNo"), QStringLiteral("RR0001"));
    // The part the order came with and the one just added.
    QCOMPARE(stored.size(), 2);
    QVERIFY(waitForRows(scheduled, 2));

    // A consumed part from the parts fitted to the order's equipment, lent by the work-order plug-in.
    dialog = openDialog(win, consumed, "YVQSYSACTION_ADD", "YVRepPrtConsumptionAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a part."),
                              YVTestWaitMs);
    form = qobject_cast<YVQRecordDialog *>(dialog.data());
    form->openPicker(QStringLiteral("prtName"));
    auto *fitted = qobject_cast<YVQPickerWin *>(form->pickWindow(QStringLiteral("prtName")));
    QVERIFY(fitted);
    // One part is fitted to this order's equipment, and it must be listed before it can be
    // selected and confirmed.
    QVERIFY(waitForRows(fitted->list(), 1));
    QVERIFY(selectRow(fitted->list(), QStringLiteral("100001")));
    fitted->confirm();
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Fuel injection valve"));
    QCOMPARE(value(dialog, QStringLiteral("qtyUnit")), QStringLiteral("100005"));
    // A fraction is a valid quantity here, and the form accepts it.
    fill(dialog, QStringLiteral("usedPartQty"), QStringLiteral("2.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    stored =
        m_env.rowsOf(QStringLiteral("rep_used_part"), QStringLiteral("repairNo"), QStringLiteral("RR0001"));
    QCOMPARE(stored.size(), 1);
    // The key the server gave the new row; the edit and the delete below both go by it.
    const QString usedNo = stored.first().value(QStringLiteral("usedPartNo")).toString();
    QCOMPARE(stored.first().value(QStringLiteral("prtNo")).toString(), QStringLiteral("100001"));
    QTRY_COMPARE_WITH_TIMEOUT(consumed->currentKey(), usedNo, YVTestWaitMs);

    // Edited: the quantity changes, the part stays.
    dialog = openDialog(win, consumed, "YVQSYSACTION_EDIT", "YVRepPrtConsumptionAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Fuel injection valve"));
    fill(dialog, QStringLiteral("usedPartQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.stored(QStringLiteral("rep_used_part"), usedNo, "usedPartQty"), QStringLiteral("3"));
    // The edit changed the quantity alone, so the part and the order of the row must come through
    // the save unaltered.
    QCOMPARE(m_env.stored(QStringLiteral("rep_used_part"), usedNo, "prtNo"), QStringLiteral("100001"));
    QCOMPARE(m_env.stored(QStringLiteral("rep_used_part"), usedNo, "repairNo"), QStringLiteral("RR0001"));

    // Deleted after the question.
    QTRY_COMPARE_WITH_TIMEOUT(consumed->currentKey(), usedNo, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(consumed, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("rep_used_part"), usedNo).isEmpty(),
                             YVTestWaitMs);
    QVERIFY(waitForRows(consumed, 0));
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// Exercises the names other plug-ins rely on: signals connected and slots invoked by text. A
// renamed signal or slot still compiles and shows up when the call is made, so each connect() and
// invokeMethod() result is verified.
void TstRepOrders::panesReachedByTheirNames()
{
    YVQAppMainWin *win = m_env.openGranted(kFunction, kTitle);
    QVERIFY(win);
    YVQWorkflowList *orders =
        ordersOf(win, QStringLiteral("S001"), QStringLiteral("RP0001"), QStringLiteral("RW0001"));
    QVERIFY(orders);
    QVERIFY(waitForKey(orders, QStringLiteral("RR0003")));

    // The order list names the current order, then its equipment; empty strings without one.
    OrderListener listener;
    QVERIFY(
        connect(orders, SIGNAL(selectedRepInfo(QString, QString)), &listener, SLOT(order(QString, QString))));
    QVERIFY(connect(orders, SIGNAL(selectedEquID(QString)), &listener, SLOT(equipment(QString))));
    // RR0003 was made current before the listener was connected, so moving to RR0002 is a real
    // change of order, and the list heard must hold exactly one name and one equipment for it.
    QVERIFY(waitForKey(orders, QStringLiteral("RR0002")));
    QCOMPARE(listener.heard,
             (QStringList{QStringLiteral("RR0002|Generator cooler cleaning"), QStringLiteral("100003")}));
    // Cleared so that the next comparison covers just the signals sent on the way to a work
    // without orders.
    listener.heard.clear();
    YVQWorkflowList *none =
        ordersOf(win, QStringLiteral("S001"), QStringLiteral("RP0002"), QStringLiteral("RW0003"));
    // The window keeps one order list and refills it for the other work, so the listener's
    // connections are still good.
    QVERIFY(none == orders);
    QVERIFY(waitForRows(orders, 0));
    QTRY_COMPARE_WITH_TIMEOUT(listener.heard, (QStringList{QStringLiteral("|"), QString()}), YVTestWaitMs);
    // Delete without an order says what is lost in its detail.
    action(orders, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(dialogShown(
        QStringLiteral("Please select a piece of rep Information to delete."),
        QStringLiteral("Please select a piece of rep Information to delete,or you won't delete")));

    // A part list follows an order and its equipment handed over by name.
    auto *scheduled = find<YVQRecordListPane>(win, "repScheduledPrtList");
    QVERIFY(scheduled);
    // The order list now stands on a work without orders, so RR0002 can reach the part list
    // through this call alone, not through the selection.
    QVERIFY(QMetaObject::invokeMethod(scheduled, "changeByKey", Q_ARG(QString, QStringLiteral("RR0002"))));
    QVERIFY(waitForRows(scheduled, 1));
    QVERIFY(scheduled->getToolbar()->isEnabled());
    // The equipment is handed over separately from the order. The add dialog opened below receives
    // it as its "equipment" context value.
    QVERIFY(QMetaObject::invokeMethod(scheduled, "changeByEquKey", Q_ARG(QString, QStringLiteral("100003"))));
    const int before = win->childWins().size();
    QVERIFY(QMetaObject::invokeMethod(scheduled, "openShdPrtAddWin"));
    QTRY_COMPARE_WITH_TIMEOUT(win->childWins().size(), before + 1, YVTestWaitMs);
    QPointer<YVQAppWinBase> dialog = lastChild(win);
    QVERIFY(dialog->inherits("YVRepScheduledPrtAdd"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    // "..." offers the parts fitted to that equipment; a part handed back by name fills the form.
    QCOMPARE(form->contextValue(QStringLiteral("equipment")), QStringLiteral("100003"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "openPartWin"));
    QVERIFY(qobject_cast<YVQPickerWin *>(form->pickWindow(QStringLiteral("prtName"))));
    // The arguments are the part's number, its name and its unit, in that order; name and unit
    // show in the form, and the number is checked in the saved row.
    QVERIFY(QMetaObject::invokeMethod(dialog, "getShdPrtInfo", Q_ARG(QString, QStringLiteral("100004")),
                                      Q_ARG(QString, QStringLiteral("Lube oil filter element")),
                                      Q_ARG(QString, QStringLiteral("100007"))));
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Lube oil filter element"));
    QCOMPARE(value(dialog, QStringLiteral("qtyUnit")), QStringLiteral("100007"));
    // The quantity 6 doubles as a search key: the saved row is looked up by it below, and exactly
    // one row may carry it.
    fill(dialog, QStringLiteral("neededPartQty"), QStringLiteral("6"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> stored =
        m_env.rowsOf(QStringLiteral("rep_needed_part"), QStringLiteral("neededPartQty"), QStringLiteral("6"));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("repairNo")).toString(), QStringLiteral("RR0002"));
    QCOMPARE(stored.first().value(QStringLiteral("prtNo")).toString(), QStringLiteral("100004"));
    QVERIFY(waitForRows(scheduled, 2));

    // No order: no rows, and the commands go grey.
    QVERIFY(QMetaObject::invokeMethod(scheduled, "changeByKey", Q_ARG(QString, QString())));
    QVERIFY(waitForRows(scheduled, 0));
    QVERIFY(!scheduled->getToolbar()->isEnabled());
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// Follows the links of RR0001 from WO101 and WO109, to WO109 alone, to WO9101 and WO9102, and at
// last to none when the order is deleted. Each save in the editor starts from the links the one
// before left, so the steps cannot be reordered.
void TstRepOrders::affectedWorkOrders()
{
    YVQAppMainWin *win = m_env.openGranted(kFunction, kTitle);
    QVERIFY(win);
    YVQWorkflowList *orders =
        ordersOf(win, QStringLiteral("S001"), QStringLiteral("RP0001"), QStringLiteral("RW0001"));
    QVERIFY(orders);
    QVERIFY(waitForKey(orders, QStringLiteral("RR0001")));
    auto *effects = find<YVQRecordListPane>(win, "repEffectWosList");
    QVERIFY(effects);
    QVERIFY(waitForRows(effects, 2));
    // The server names each work order's department (WO101's engine, WO109's deck department).
    QCOMPARE(sortedColumn(effects, 4),
             (QStringList{QStringLiteral("Deck Department"), QStringLiteral("Engine Department")}));

    // A failed list answer is said in the list, which keeps no row of the answer before, and still
    // tells a dialog waiting for the list that it is in; read again, the rows are back.
    QSignalSpy listed(effects, SIGNAL(signalToSetInitValue()));
    effects->refreshList();
    // Filled in by hand to play a failed answer, delivered under the name of a real request. It
    // lives on the stack, so it must outlast its uses; it serves again for the editor at the end
    // of the test.
    YVQReply refused;
    refused.setRtnStatus(YVQReplyFailed);
    QVERIFY(QMetaObject::invokeMethod(effects, "reply",
                                      Q_ARG(QString, QStringLiteral("YVRepEffectWosList_GetWosList")),
                                      Q_ARG(YVQReply *, &refused)));
    QVERIFY(!listed.isEmpty());
    QCOMPARE(rows(effects), 0);
    // The refresh sent a real request as well, and its answer may still be on the way. Waiting
    // until it is no longer pending keeps it from mixing with the next refresh.
    QTRY_VERIFY_WITH_TIMEOUT(
        !effects->owningWindow()->isPending(QStringLiteral("YVRepEffectWosList_GetWosList")), YVTestWaitMs);
    effects->refreshList();
    QVERIFY(waitForRows(effects, 2));

    // The ship's work orders on offer, the linked one ticked; WO101 is linked but no longer offered.
    YVQAction *config = action(effects, "CONFIG");
    QVERIFY(config && config->isEnabled());
    // Finds the editor by its object name after the action has opened it. The test waits for each
    // editor to be gone before opening the next, so the search cannot return the old one.
    const auto openEditor = [&]() -> YVQLinkEditor * {
        config->trigger();
        return win->findChild<YVQLinkEditor *>(QStringLiteral("repEffectWosUpdateList"));
    };
    QPointer<YVQLinkEditor> editor = openEditor();
    QVERIFY(editor);
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    YVQDtoModel *offered = editor->candidates();
    // WO109, WO9101 and WO9102 are offered. WO101 is linked to the order but missing here, so just
    // one row is ticked.
    QCOMPARE(offered->rowCount(), 3);
    QCOMPARE(offered->getSelectedKeyList(), QStringList{QStringLiteral("WO109")});
    // The offered work orders name their duty and department.
    const QList<QStandardItem *> wo109 = offered->findItems(QStringLiteral("WO109"));
    QCOMPARE(wo109.size(), 1);
    QCOMPARE(offered->item(wo109.first()->row(), 5)->text(), QStringLiteral("Chief Officer"));
    QCOMPARE(offered->item(wo109.first()->row(), 6)->text(), QStringLiteral("Deck Department"));
    // Ticks unchanged: the link to WO101, no longer offered, goes alone.
    editor->saveInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);
    QCOMPARE(linkedTo(QStringLiteral("RR0001")), QStringList{QStringLiteral("WO109")});
    QVERIFY(waitForRows(effects, 1));

    // Every linked work order offered: unchanged ticks warn, send nothing, and the editor stays.
    editor = openEditor();
    QVERIFY(editor);
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    // The order's links are now WO109 alone, which is also the one tick, so nothing remains to be
    // added or removed. In the save before, WO101 still made a difference.
    editor->saveInfo();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("You didn't config, it is no needed to save."));
    QCOMPARE(editor->winState(), 2);

    // One batch: WO109 unlinked, WO9101 and WO9102 linked.
    offered = editor->candidates();
    for (int row = 0; row < offered->rowCount(); ++row) {
        // The first column carries both the tick and, under KeyRole, the work order's number.
        // Clearing WO109 and ticking the other two asks for one removal and two additions in a
        // single save.
        QStandardItem *item = offered->item(row, 0);
        const QString key = item->data(YVQDtoModel::KeyRole).toString();
        item->setCheckState(key == QLatin1String("WO109") ? Qt::Unchecked : Qt::Checked);
    }
    editor->saveInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);
    QCOMPARE(linkedTo(QStringLiteral("RR0001")),
             (QStringList{QStringLiteral("WO9101"), QStringLiteral("WO9102")}));
    QVERIFY(waitForRows(effects, 2));

    // The offered work orders failing to come: the warning, and the editor closes.
    editor = openEditor();
    // The request must still be open at this point. Had the real answer already arrived, the
    // refused one below would come too late to test the failure.
    QVERIFY(editor && editor->isPending(QStringLiteral("YVRepEffectWosUpdateList_GetAllWosList")));
    editor->reply(QStringLiteral("YVRepEffectWosUpdateList_GetAllWosList"), &refused);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Current repair wos have no effective wos."));
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);

    // A deleted order takes its parts and links along.
    QVERIFY(waitForKey(orders, QStringLiteral("RR0001")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(orders, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kOrders, QStringLiteral("RR0001")).isEmpty(),
                             YVTestWaitMs);
    // The links and the scheduled parts are read from their own tables, since an empty order list
    // would not show whether rows were left behind there.
    QVERIFY(linkedTo(QStringLiteral("RR0001")).isEmpty());
    QVERIFY(
        m_env.rowsOf(QStringLiteral("rep_needed_part"), QStringLiteral("repairNo"), QStringLiteral("RR0001"))
            .isEmpty());
    QVERIFY(m_env.closeWithChildren({kTitle}));
}

// Each row is one request sent straight to the server. The key names the repair order to watch,
// the status is what it must have afterwards, and an empty code means the request has to succeed.
// The first three rows share RR0004 and depend on their order: two expect it still at 100010, and
// the third finishes it.
void TstRepOrders::serverRules_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("code");
    // A short name for the helper that builds the parameter map. In these rows the requests that
    // add something put "TDto." before their field names, while edits, deletes and status moves
    // send the bare names.
    const auto p = &values;
    // The order of the moves, and the status from the operation, never from the request.
    QTest::newRow("confirm a not finished order")
        << "YVRepInfoAdd_Confirm" << p({{"repairNo", "RR0004"}}) << "RR0004"
        << "100010"
        << "wrongStatus";
    // The request asks for 100040, but the order stays at 100010: the edit is accepted and the
    // status it sent is ignored.
    QTest::newRow("an edit sending confirmed")
        << "YVRepInfoAdd_EditRepire"
        << p({{"repairNo", "RR0004"}, {"repairStatCd", "100040"}, {"repairName", "Unit 3 liner measurement"}})
        << "RR0004"
        << "100010"
        << "";
    // The same attempt through finishing: the order moves to 100030, the status that belongs to
    // the operation, and not to the 100040 that was sent.
    QTest::newRow("a finish sending confirmed")
        << "YVRepInfoAdd_FinishRepire"
        << p({{"repairNo", "RR0004"}, {"repairStatCd", "100040"}, {"repairStartDate", "2026-12-16"}})
        << "RR0004"
        << "100030"
        << "";
    QTest::newRow("edit a confirmed order")
        << "YVRepInfoAdd_EditRepire" << p({{"repairNo", "RR0003"}, {"memo", "x"}}) << "RR0003"
        << "100040"
        << "wrongStatus";
    QTest::newRow("finish a confirmed order")
        << "YVRepInfoAdd_FinishRepire" << p({{"repairNo", "RR0003"}}) << "RR0003"
        << "100040"
        << "wrongStatus";
    QTest::newRow("delete a confirmed order")
        << "YVRepInfoList_DelRepInfo" << p({{"repairNo", "RR0003"}}) << "RR0003"
        << "100040"
        << "wrongStatus";
    // A work order of another ship, or one linked already (the row sends its link twice).
    QTest::newRow("link another ship's work order")
        << "YVRepEffectWosUpdateList_AddEffectWos" << p({{"TDto.repairNo", "RR0002"}, {"TDto.woNo", "WO120"}})
        << "RR0002"
        << "100030"
        << "notFound";
    // The work order belongs to the right ship, so the first request links it; the second must
    // then fail with "linked". serverRules() sends the first one before it takes its snapshots.
    QTest::newRow("link a work order twice")
        << "YVRepEffectWosUpdateList_AddEffectWos" << p({{"TDto.repairNo", "RR0002"}, {"TDto.woNo", "WO103"}})
        << "RR0002"
        << "100030"
        << "linked";
    // What a confirmed order holds is locked with it: its parts and its work orders; a finished one's
    // are not. A part consumed is consumed in a quantity above 0.
    QTest::newRow("link to a confirmed order")
        << "YVRepEffectWosUpdateList_AddEffectWos" << p({{"TDto.repairNo", "RR0003"}, {"TDto.woNo", "WO109"}})
        << "RR0003"
        << "100040"
        << "wrongStatus";
    // The request names just the link, so the server has to find the order behind RWO0003 to see
    // that it is confirmed. The rows that go by neededPartNo or usedPartNo test the same for
    // parts.
    QTest::newRow("unlink from a confirmed order")
        << "YVRepEffectWosUpdateList_DelEffectWos" << p({{"repairWoNo", "RWO0003"}}) << "RR0003"
        << "100040"
        << "wrongStatus";
    QTest::newRow("schedule a part on a confirmed order") << "YVRepScheduledPrtAdd_AddShdPart"
                                                          << p({{"TDto.repairNo", "RR0003"},
                                                                {"TDto.prtNo", "100003"},
                                                                {"TDto.neededPartQty", "1"},
                                                                {"TDto.qtyUnit", "100005"}})
                                                          << "RR0003"
                                                          << "100040"
                                                          << "wrongStatus";
    QTest::newRow("edit a scheduled part of a confirmed order")
        << "YVRepScheduledPrtAdd_EditShdPart" << p({{"neededPartNo", "RNP0003"}, {"neededPartQty", "5"}})
        << "RR0003"
        << "100040"
        << "wrongStatus";
    QTest::newRow("consume a part on a confirmed order") << "YVRepPrtConsumptionAdd_AddComPrt"
                                                         << p({{"TDto.repairNo", "RR0003"},
                                                               {"TDto.prtNo", "100003"},
                                                               {"TDto.usedPartQty", "1"},
                                                               {"TDto.qtyUnit", "100005"}})
                                                         << "RR0003"
                                                         << "100040"
                                                         << "wrongStatus";
    QTest::newRow("delete a consumed part of a confirmed order")
        << "YVRepPrtConsumptionList_DeletePrtCmp" << p({{"usedPartNo", "RUP0002"}}) << "RR0003"
        << "100040"
        << "wrongStatus";
    // The counterpart to the refusals above: a finished order at 100030 still takes a consumed
    // part, and 0.5 is enough to count as above 0.
    QTest::newRow("consume a part on a finished order") << "YVRepPrtConsumptionAdd_AddComPrt"
                                                        << p({{"TDto.repairNo", "RR0002"},
                                                              {"TDto.prtNo", "100004"},
                                                              {"TDto.usedPartQty", "0.5"},
                                                              {"TDto.qtyUnit", "100007"}})
                                                        << "RR0002"
                                                        << "100030"
                                                        << "";
    QTest::newRow("consume nothing") << "YVRepPrtConsumptionAdd_AddComPrt"
                                     << p({{"TDto.repairNo", "RR0002"},
                                           {"TDto.prtNo", "100004"},
                                           {"TDto.usedPartQty", "0"},
                                           {"TDto.qtyUnit", "100007"}})
                                     << "RR0002"
                                     << "100030"
                                     << "quantity";
    // A quantity left out is refused in the same way as a quantity of 0.
    QTest::newRow("consume no quantity")
        << "YVRepPrtConsumptionAdd_AddComPrt"
        << p({{"TDto.repairNo", "RR0002"}, {"TDto.prtNo", "100004"}, {"TDto.qtyUnit", "100007"}}) << "RR0002"
        << "100030"
        << "quantity";
    QTest::newRow("edit a consumed part to nothing")
        << "YVRepPrtConsumptionAdd_EditComPrt" << p({{"usedPartNo", "RUP0001"}, {"usedPartQty", "0"}})
        << "RR0002"
        << "100030"
        << "quantity";
}

// Sends the request of one data row and compares the server before and after. The status is
// checked in either case; after a refusal the order's record, its links and its parts must also be
// exactly as they were.
void TstRepOrders::serverRules()
{
    QFETCH(QString, service);
    QFETCH(QVariantMap, params);
    QFETCH(QString, key);
    QFETCH(QString, status);
    QFETCH(QString, code);
    YVQAppMainWin *win = m_env.openGranted(kFunction, kTitle);
    QVERIFY(win);
    // The data table holds variants, while answerCode() is given plain strings.
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    // For this row the link has to exist already, so the request is sent once and must succeed.
    // This happens before the snapshots, so that the link it makes counts as part of the state to
    // be kept.
    if (code == QLatin1String("linked"))
        QCOMPARE(answerCode(win, QStringLiteral("rep"), service, sent), QString());
    const QVariantMap before = m_env.server()->record(kOrders, key);
    const QStringList links = linkedTo(key);
    // Joins the scheduled and the consumed parts of the order. As a lambda it can be read twice,
    // before and after the request, in the same order both times.
    const auto parts = [this, &key] {
        return m_env.rowsOf(QStringLiteral("rep_needed_part"), QStringLiteral("repairNo"), key) +
               m_env.rowsOf(QStringLiteral("rep_used_part"), QStringLiteral("repairNo"), key);
    };
    const QList<QVariantMap> partsBefore = parts();
    const QString answer = answerCode(win, QStringLiteral("rep"), service, sent);
    QCOMPARE(m_env.stored(kOrders, key, "repairStatCd"), status);
    // The two cases need separate checks: endsWith() with an empty code is true for any answer, so
    // a request expected to succeed would pass even when refused.
    if (code.isEmpty()) {
        QCOMPARE(answer, QString());
    } else {
        // Just the end of the answer is compared, as the table leaves out what comes before the
        // code.
        QVERIFY2(answer.endsWith(code), qPrintable(answer));
        QCOMPARE(m_env.server()->record(kOrders, key), before);
        QCOMPARE(linkedTo(key), links);
        QCOMPARE(parts(), partsBefore);
    }
}

// Tests the rights twice as a user with fewer of them: the window must hide the actions, and the
// server must refuse the same kind of requests when they are sent without the window.
void TstRepOrders::rightsHideAndRefuse()
{
    // serverRules() leaves its window open. It is closed before the login, so the window checked
    // below is built for the officer.
    QVERIFY(m_env.closeWithChildren({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *win = m_env.openGranted(kFunction, kTitle);
    QVERIFY(win);
    // The officer may finish an order, never confirm one nor change what it holds.
    const QStringList hidden = {
        QStringLiteral("REP_PROJECT_REPINFO_ADD"),         QStringLiteral("REP_PROJECT_REPINFO_COPY"),
        QStringLiteral("REP_PROJECT_REPINFO_EDIT"),        QStringLiteral("REP_PROJECT_REPINFO_DEL"),
        QStringLiteral("REP_PROJECT_REPINFO_CONFIRM"),     QStringLiteral("REP_PROJECT_PARTSCHEDULED_ADD"),
        QStringLiteral("REP_PROJECT_PARTSCHEDULED_DEL"),   QStringLiteral("REP_PROJECT_PARTCONSUMPTION_EDIT"),
        QStringLiteral("REP_PROJECT_EFFECTWOSLIST_CONFIG")};
    for (const QString &right : hidden) {
        YVQAction *a = win->findChild<YVQAction *>(right);
        // The action must exist and be hidden. Without the null check a misspelt name would crash
        // the test, and testing for absence would let it pass unnoticed.
        QVERIFY2(a && !a->isVisible(), qPrintable(right));
    }
    // These must be visible, which shows that the window hides actions one by one and does not
    // simply hide them all.
    for (const char *right : {"REP_PROJECT_REPINFO_ADDFINISH", "REP_PROJECT_REPINFO_REFRESH",
                              "REP_PROJECT_EFFECTWOSLIST_REFRESH"}) {
        YVQAction *a = win->findChild<YVQAction *>(QLatin1String(right));
        QVERIFY2(a && a->isVisible(), right);
    }
    // Most of these would also fail or succeed on other grounds for the administrator: RWO0003
    // belongs to a confirmed order and gives "wrongStatus" in serverRules(). Here the missing
    // right must be the answer, so it is checked first. RR0002 is finished and could be confirmed,
    // so the right is all that stops that request.
    const QList<QPair<QString, QMap<QString, QString>>> refused = {
        {QStringLiteral("YVRepInfoAdd_AddRepair"),
         {{QStringLiteral("TDto.repairName"), QStringLiteral("X")}}},
        {QStringLiteral("YVRepInfoAdd_EditRepire"), {{QStringLiteral("repairNo"), QStringLiteral("RR0004")}}},
        {QStringLiteral("YVRepInfoAdd_Confirm"), {{QStringLiteral("repairNo"), QStringLiteral("RR0002")}}},
        {QStringLiteral("YVRepInfoList_DelRepInfo"),
         {{QStringLiteral("repairNo"), QStringLiteral("RR0004")}}},
        {QStringLiteral("YVRepScheduledPrtAdd_AddShdPart"),
         {{QStringLiteral("TDto.repairNo"), QStringLiteral("RR0004")}}},
        {QStringLiteral("YVRepPrtConsumptionList_DeletePrtCmp"),
         {{QStringLiteral("usedPartNo"), QStringLiteral("RUP0001")}}},
        {QStringLiteral("YVRepEffectWosUpdateList_DelEffectWos"),
         {{QStringLiteral("repairWoNo"), QStringLiteral("RWO0003")}}}};
    // Taken before the requests, so the comparison after the loop shows that the refused
    // confirmation left no trace on the order.
    const QVariantMap order = m_env.server()->record(kOrders, QStringLiteral("RR0002"));
    for (const auto &request : refused) {
        QVERIFY2(answerCode(win, QStringLiteral("rep"), request.first, request.second) ==
                     QLatin1String("tiv-standin-right-missing"),
                 qPrintable(request.first));
    }
    QCOMPARE(m_env.server()->record(kOrders, QStringLiteral("RR0002")), order);
    // The answers alone do not prove that nothing was done, so the consumed part and the link the
    // refused deletes named are looked up as well.
    QVERIFY(!m_env.server()->record(QStringLiteral("rep_used_part"), QStringLiteral("RUP0001")).isEmpty());
    QVERIFY(!m_env.server()->record(kLinks, QStringLiteral("RWO0003")).isEmpty());
    QVERIFY(m_env.closeWithChildren({kTitle}));
    // Puts back the user initTestCase() logged in, so that a test added after this one starts with
    // the same rights as the others.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Both classes with Q_OBJECT are declared in this source file, so the code moc generates for them
// has to be included here; without it the test would not link.
QTEST_MAIN(TstRepOrders)
#include "tst_reporders.moc"

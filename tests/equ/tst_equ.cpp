// The equipment plug-in as a user meets it, against the stand-in: the window "Equ." on each of
// its tabs, the selection from ship to code tree to equipment list to detail, the equipment
// dialog's add, copy, edit and delete checked in the store, and the panes other plug-ins borrow.
#include "YVQRecordFamily.h"
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWizardCompany.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQEditToolBar.h"
#include "YVQPaneRequest.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQSelect.h"
#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"
#include "YVQTableView.h"
#include "YVQToolBar.h"
#include "YVQWidget.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {

// A dated job filled in the job dialog: class "B", whose calendar cycle (1) fills in.
bool datedJobFilled(QWidget *dialog)
{
    fill(dialog, {{"jobName", "Safety valve test"},
                  {"jobClassCd", "B"},
                  {"jobTypeCd", "100002"},
                  {"jobDept", "D101"},
                  {"shipDutiesNo", "100003"},
                  {"jobDesc", "Lift test"}});
    // The cycle is missing from the fields filled above, so a "1" here must come from the dialog's
    // own answer to the class. Callers overwrite the unit or save next; without this wait a late
    // answer could replace what they typed.
    return QTest::qWaitFor([&] { return value(dialog, QStringLiteral("jobCycle")) == QLatin1String("1"); },
                           YVTestWaitMs);
}

// Title under which the environment finds the equipment window; openWin() looks it up by this text
// and rightsHideListActions() closes the window by it.
const QString kTitle = QStringLiteral("Equ.");

// Unpacks a lender's answer. A variant that holds no object pointer, such as the plain false of a
// refusal, converts to nullptr, which is what lendingNeedsOwnerAndParent() compares with.
QObject *objectOf(const QVariant &value)
{
    return value.value<QObject *>();
}

} // namespace

// The test functions run in the order of their declaration and share one environment, one server
// store and, as far as possible, one window. Records made by one function stay for the next:
// addCopyEditDeleteEquipment() leaves one generator more under node 602 and
// jobsAddedCopiedEditedDeleted() leaves two more jobs. A fixed row count therefore depends on what
// ran before it, and a new test that leaves records behind can change later counts.
class TstEqu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnceOnEachTab();
    void shipTreeListAndDetailFollowEachOther();
    void addCopyEditDeleteEquipment();
    void lentPanesComeAndGo_data();
    void lentPanesComeAndGo();
    void lendingNeedsOwnerAndParent();
    void pickerHandsBackTheEquipmentOnShow();
    void shipFieldLooksUpTheChosenShip();
    void jobsAddedCopiedEditedDeleted();
    void aCycleUnitGivingNoLengthIsRefused();
    void clearedEquipmentEmptiesJobsSilently();
    void templateFillsNewJobKeepingTypedFields();
    void fittedPartsFromThePartPicker();
    void counterBoundSummedAndUnbound();
    void newShipsFirstCounter();
    void drawingsUploadedLinkedPreviewedAndUnlinked();
    void rightsHideListActions();
    void listAsksForAShipBeforeItLoads_data();
    void listAsksForAShipBeforeItLoads();
    void emptiedListKeepsItsCommandsAndSaysWhatIsMissing();
    void standardNodeTakesNoNewEquipment();
    void listColumnsAtTheirWidths_data();
    void listColumnsAtTheirWidths();

private:
    YVQAppMainWin *openWin(const QString &function = QStringLiteral("EQU_BasicInfo"));
    // These three accessors search the window on each call instead of keeping a pointer, so they
    // stay right after the window was closed and opened again, as rightsHideListActions() does.
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "YVEquInfoList"); }
    QWidget *tree() const { return find(m_win, "YVEquCwbtTree"); }
    QWidget *detail() const { return find(m_win, "YVEquInfoDetail"); }
    // Chooses the ship in the window's ship field and waits for its tree's first node.
    bool chooseShip(const QString &shipNo, const QString &shipName);
    bool includeChildren(QWidget *treePane, bool on);
    QList<QVariantMap> equipment(const QString &shipNo) const;
    // Opens the window on the tab and lists the equipment of the ship S001 with the row of the
    // equipment current.
    bool showEquipment(const QString &function, const QString &compNo);
    // Calls the lender the way a borrowing plug-in does.
    QVariant lend(const QString &command, const QVariant &arg) const
    {
        // A "New" command answers with the pane as an object pointer, a "Del" command with true or
        // false, so callers unpack the first with objectOf() and compare the second with a
        // QVariant.
        return m_env.app()->externalCall(command, arg);
    }

    // Built with the plug-in's path and key, but usable only after initTestCase() has started it.
    YVTestEnv m_env{yvTestPath(YV_EQU_PLUGIN), QStringLiteral("Yorvan.TivApp.Equ")};
    // A guarded pointer, because the window is also destroyed from outside this class's own
    // deletes, for instance by closeWindows(); it then reads as null and cleanup() leaves it
    // alone.
    QPointer<YVQAppMainWin> m_win;
};

// A failed check in here makes Qt Test skip all the test functions, so a server that does not
// start shows up as one failure with its own error text.
void TstEqu::initTestCase()
{
    // This second plug-in answers the part dialog's request for a picker in
    // fittedPartsFromThePartPicker(); it is added before the start so that it is there with the
    // equipment plug-in.
    m_env.addPlugin(yvTestPath(YV_EQU_PART_PICKER));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    // The test functions count on this login. Those that sign in as somebody else,
    // rightsHideListActions() and newShipsFirstCounter(), sign the admin in again before they end.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstEqu::cleanupTestCase()
{
    // The window goes first, while the environment it works with is still running; deleting a null
    // pointer does nothing, so this also holds when no window was opened.
    delete m_win.data();
    m_env.stop();
}

void TstEqu::init()
{
    // Forgets the messages of the previous function. Without it a check such as shownCount() being
    // 0 would count them too, and dialogShown() could be satisfied by an old message.
    YVQDialogSeam::reset();
}

void TstEqu::cleanup()
{
    // The main window stays open for the next function, but its child windows go. A failed QVERIFY
    // returns at once and leaves its dialog open, and later functions count child windows or take
    // the last one as the newest.
    if (m_win) {
        for (YVQAppWinBase *child : m_win->childWins())
            delete child;
    }
}

// Opens the window on the tab of the function, or brings the open one to it, and keeps it in
// m_win. The answer of open() is not looked at because it is false even on success; the window is
// searched by title instead, and the result is null if there is none or it is of another class.
YVQAppMainWin *TstEqu::openWin(const QString &function)
{
    m_env.open(function);
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    return m_win;
}

// Goes through the window's ship field, as a user's choice does, so the tree and the list follow
// by themselves. The name must be the text of the ship's root node, since that is how the new tree
// is recognised; any other name ends in a timeout and false.
bool TstEqu::chooseShip(const QString &shipNo, const QString &shipName)
{
    if (!m_win || !m_win->shipSelect())
        return false;
    m_win->shipSelect()->changeByKey(shipNo, shipName);
    auto *view = tree() ? tree()->findChild<QTreeView *>() : nullptr;
    return view && QTest::qWaitFor(
                       [&] {
                           // Rows alone would not do: the previous ship's tree may still be on
                           // show and has rows too. Only the root's text tells that the new tree
                           // has arrived. If the wanted ship is already shown, the wait ends at
                           // once.
                           return view->model() && view->model()->rowCount() > 0 &&
                                  view->model()->index(0, 0).data().toString() == shipName;
                       },
                       YVTestWaitMs);
}

// Brings the tree's box to the wanted state. False means that the pane or the box is missing; true
// says nothing about the list, whose new rows the caller has to wait for. The pane is a parameter
// because the equipment picker has a tree with the same box.
bool TstEqu::includeChildren(QWidget *treePane, bool on)
{
    auto *box = treePane ? treePane->findChild<QCheckBox *>(QStringLiteral("includeChildren")) : nullptr;
    if (!box)
        return false;
    // Clicks only on a difference, because a click toggles the box: an unconditional one would
    // turn it off where it was already on.
    if (box->isChecked() != on)
        box->click();
    return true;
}

// Reads the server's store directly, so the expected row counts do not depend on the client under
// test. The size is taken afresh by each caller, which keeps the comparison right after earlier
// functions have added equipment; an unknown ship gives an empty list.
QList<QVariantMap> TstEqu::equipment(const QString &shipNo) const
{
    QList<QVariantMap> result;
    for (const QVariantMap &record : m_env.server()->records(QStringLiteral("equ_component"))) {
        if (record.value(QStringLiteral("shipNo")).toString() == shipNo)
            result.append(record);
    }
    return result;
}

// Common start of the tests on the lower tabs. The equipment must be filed at node 6 of S001 or
// below it: 100001 and 100003 are found there, while 100004, which the picker test finds under
// node 701, would make this return false.
bool TstEqu::showEquipment(const QString &function, const QString &compNo)
{
    // The order matters: the ship field belongs to the window, the nodes belong to the ship, and
    // the box is ticked before the click so that the answer to the click holds the children's
    // equipment as well.
    if (!openWin(function) || !chooseShip(QStringLiteral("S001"), QStringLiteral("Northern Star")) ||
        !includeChildren(tree(), true) || !clickTreeNode(tree(), 6)) {
        // The caller's QVERIFY prints no more than the failed call, so this line tells a missing
        // window, ship or node from an equipment that was not found in the list.
        qWarning("showEquipment: the window, the ship or the node is missing");
        return false;
    }
    // The click has sent the list's request: the row is chosen once its answer's rows are shown.
    return QTest::qWaitFor([&] { return !list()->isLoading(); }, YVTestWaitMs) && selectKey(list(), compNo);
}

// A function key's place in the list below is the index of the tab it must open, from
// EQU_BasicInfo at 0 to EQU_BluePrintInfo at 4.
void TstEqu::opensOnceOnEachTab()
{
    const QStringList functions{QStringLiteral("EQU_BasicInfo"), QStringLiteral("EQU_PartInfo"),
                                QStringLiteral("EQU_WorkInfo"), QStringLiteral("EQU_CounterInfo"),
                                QStringLiteral("EQU_BluePrintInfo")};
    QPointer<YVQAppMainWin> first;
    // Runs from tab 4 down to 0. A window that ignored the function key and came up on its first
    // tab would already fail in the first round, whereas an upward run would let it pass there.
    for (int tab = functions.size() - 1; tab >= 0; --tab) {
        // The answer is false even when a window opened.
        QCOMPARE(m_env.open(functions.at(tab)), QVariant(false));
        YVQAppMainWin *win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
        QVERIFY(win);
        // The first round records the window and the later rounds must find the same one. Being a
        // guarded pointer, it turns null if the window was replaced, and the comparison then
        // fails.
        if (!first)
            first = win;
        QCOMPARE(win, first.data());
        QCOMPARE(win->getTabWidget(YVQAppMainWinRightBottom)->currentIndex(), tab);
    }
    QCOMPARE(first->getTabWidget(YVQAppMainWinRightBottom)->count(), 5);

    // The menu entries choose the tabs of the same window; an unknown key does nothing.
    QMenuBar bar;
    // The plug-in fills an empty menu bar of the test's own, so the first menu on it can only be
    // the plug-in's, with one entry per tab in tab order.
    QVERIFY(m_env.app()->createMenus(&bar));
    const QList<QAction *> entries = bar.actions().first()->menu()->actions();
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.at(3)->text(), QStringLiteral("Equipment Counter Info"));
    // The loop above ended on tab 0, so finding tab 3 afterwards shows that the entry really
    // switched. The unknown key below is then tried from tab 3, where a fall back to the first tab
    // would be seen.
    entries.at(3)->trigger();
    QCOMPARE(first->getTabWidget(YVQAppMainWinRightBottom)->currentIndex(), 3);
    m_env.open(QStringLiteral("EQU_Nothing"));
    QCOMPARE(first->getTabWidget(YVQAppMainWinRightBottom)->currentIndex(), 3);
    // Hands the window to the fixture, since it was opened here without openWin(); cleanup() and
    // cleanupTestCase() look after m_win alone.
    m_win = first;
}

// Walks the chain of ship, tree, list and detail in one window, each step starting from the state
// the step before left. The answers come from the server one after the other, so what depends on a
// later link is polled rather than compared once.
void TstEqu::shipTreeListAndDetailFollowEachOther()
{
    QVERIFY(openWin());
    // Unticked before the ship is chosen, so the first list asked for is the root's own and not
    // the whole ship's.
    QVERIFY(includeChildren(tree(), false));
    QVERIFY(chooseShip(QStringLiteral("S001"), QStringLiteral("Northern Star")));
    // The root holds no equipment of its own.
    QVERIFY(waitForRows(list(), 0));

    // With the children, the root lists the ship's equipment, the first row in the detail.
    QVERIFY(includeChildren(tree(), true));
    // The expected number comes from the store, so it stays right when the ship's equipment in the
    // test data grows.
    QVERIFY(waitForRows(list(), equipment(QStringLiteral("S001")).size()));
    QCOMPARE(list()->getTableView()->currentIndex().row(), 0);
    // Column 0 holds the equipment's code. Both sides are read again on each try, so the
    // comparison settles once the detail's own answer for the first row has come.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("compCd")), cell(list(), 0, 0), YVTestWaitMs);

    // A node lists its own equipment and its children's.
    QVERIFY(clickTreeNode(tree(), 601));
    QVERIFY(waitForRows(list(), 2));
    // In both codes X fills the places the node's code leaves free, so the engine at 601 and the
    // part at its child node 60101 stay apart as whole codes.
    QVERIFY(rowOf(list(), QStringLiteral("601XXXXXXXXXXX")) >= 0);
    QVERIFY(rowOf(list(), QStringLiteral("60101XXXXXXXXX")) >= 0);
    // The node stays 601 and only the box changes: of the two rows, the child's goes and the main
    // engine, filed at 601 itself, remains. Column 1 holds the name.
    includeChildren(tree(), false);
    QVERIFY(waitForRows(list(), 1));
    QCOMPARE(cell(list(), 0, 1), QStringLiteral("Main engine"));

    // The detail follows the row; the counter values carry their unit.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("compName")), QStringLiteral("Main engine"),
                              YVTestWaitMs);
    QVERIFY(!value(detail(), QStringLiteral("makerName")).isEmpty());
    // isVisibleTo() asks whether the label would show if the detail did, so the answer does not
    // depend on the tab or window being on screen. The unit shows for the main engine and must be
    // gone below for the generator.
    QVERIFY(detail()->findChild<QWidget *>(QStringLiteral("cntrCurUnit"))->isVisibleTo(detail()));
    QVERIFY(clickTreeNode(tree(), 602));
    QVERIFY(waitForRows(list(), 1));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("compName")),
                              QStringLiteral("Diesel generator No. 1"), YVTestWaitMs);
    QVERIFY(!detail()->findChild<QWidget *>(QStringLiteral("cntrCurUnit"))->isVisibleTo(detail()));

    // An empty node empties the list and the detail.
    QVERIFY(clickTreeNode(tree(), 101));
    QVERIFY(waitForRows(list(), 0));
    // The detail held the generator before, so an empty name proves it was cleared and not just
    // left without a first value.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("compName")), QString(), YVTestWaitMs);

    // Another ship reloads the tree, and the list follows its first node.
    includeChildren(tree(), true);
    QVERIFY(chooseShip(QStringLiteral("S002"), QStringLiteral("Southern Cross")));
    QTRY_COMPARE_WITH_TIMEOUT(rows(list()), int(equipment(QStringLiteral("S002")).size()), YVTestWaitMs);
    QVERIFY(rowOf(list(), QStringLiteral("601XXXXXXXXXXX")) >= 0);
    // The detail was empty after node 101, so any model at all shows that it was filled again for
    // the new ship's first row.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("compModel")).isEmpty(), false, YVTestWaitMs);

    // The standard tree replaces the ship's; a ship change then reloads only the list.
    auto *standard = tree()->findChild<QCheckBox *>(QStringLiteral("standardCwbt"));
    standard->click();
    auto *view = tree()->findChild<QTreeView *>();
    // The standard tree is told from a ship's by the number of its root, 300000, taken from the
    // key data of the model; the way back is seen by the ship's name on the root.
    QTRY_COMPARE_WITH_TIMEOUT(
        view->model()->index(0, 0).data(YVQDtoModel::KeyRole).toMap().value("stdNo").toString(),
        QStringLiteral("300000"), YVTestWaitMs);
    standard->click();
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->index(0, 0).data().toString(), QStringLiteral("Southern Cross"),
                              YVTestWaitMs);
    // None of these steps may raise a message, not even the empty node or the change of tree. It
    // can be counted here because init() cleared the record of shown dialogs.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// Follows one generator through the list's commands. The first added record is copied, the copy is
// edited and deleted, and the first stays in the store, so node 602 holds one equipment more for
// the functions that follow.
void TstEqu::addCopyEditDeleteEquipment()
{
    QVERIFY(openWin());
    QVERIFY(chooseShip(QStringLiteral("S001"), QStringLiteral("Northern Star")));
    // Without the children the list holds node 602's own equipment alone, which makes the counts
    // below simple: 1, then 2 after the add and 3 after the copy.
    QVERIFY(includeChildren(tree(), false));
    QVERIFY(clickTreeNode(tree(), 602));
    QVERIFY(waitForRows(list(), 1));

    // Add under the node: the code is made from the node's code, the lookups preselect.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", "YVEquInfoAdd");
    QVERIFY(dialog);
    // The preset values come from lookups that take time, so they are compared after the dialog
    // has reached state 2 and not right after it opened.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Equ."));
    QCOMPARE(value(dialog, QStringLiteral("compCd")), QStringLiteral("602XXXXXXXXXXX"));
    QCOMPARE(value(dialog, QStringLiteral("compClassCd")), QStringLiteral("100001"));
    QCOMPARE(value(dialog, QStringLiteral("cosCd")), QStringLiteral("100001"));
    // No department is preset, which the first save below relies on: with the names filled in, the
    // department is the one thing still missing.
    QCOMPARE(value(dialog, QStringLiteral("supervisorDeptCd")), QString());
    fill(dialog, QStringLiteral("compName"), QStringLiteral("Diesel generator No. 2"));
    fill(dialog, QStringLiteral("compNameEn"), QStringLiteral("Diesel generator No. 2"));
    // The last check: no supervising department.
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please select a supervisor department")));
    // A refused save leaves the dialog open and in the same state, so the missing fields can be
    // filled in and the same dialog saved again.
    QCOMPARE(state(dialog), 2);
    fill(dialog, QStringLiteral("supervisorDeptCd"), QStringLiteral("100002"));
    fill(dialog, QStringLiteral("compModel"), QStringLiteral("6L23-B"));
    fill(dialog, QStringLiteral("compMaker"), QStringLiteral("100002"));
    save(dialog);
    // The dialog deletes itself when the save has succeeded, and the guarded pointer then turns
    // null. If the server refused, it would stay and this wait would run out.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("an equipment has been added successfully.")),
                             YVTestWaitMs);
    QVERIFY(waitForRows(list(), 2));
    // After an add the list makes the new row current, and its key is how the number given by the
    // server becomes known here.
    const QString added = list()->currentKey();
    QVariantMap record = m_env.server()->record(QStringLiteral("equ_component"), added);
    QCOMPARE(record.value("compName").toString(), QStringLiteral("Diesel generator No. 2"));
    QCOMPARE(record.value("compCd").toString(), QStringLiteral("602XXXXXXXXXXX"));
    // Neither the node's number nor its code was typed: both come from the tree's current node,
    // 310220 being the number that goes with code 602.
    QCOMPARE(record.value("stdNo").toString(), QStringLiteral("310220"));
    QCOMPARE(record.value("compCwbtCd").toString(), QStringLiteral("602"));
    QCOMPARE(record.value("shipNo").toString(), QStringLiteral("S001"));
    QCOMPARE(record.value("compMaker").toString(), QStringLiteral("100002"));
    QCOMPARE(record.value("supervisorDeptCd").toString(), QStringLiteral("100002"));

    // Copy the new equipment under a node with a longer code: every field but the code is copied.
    QVERIFY(clickTreeNode(tree(), 60101));
    QVERIFY(waitForRows(list(), 1));
    // Visiting 60101 and coming back makes the list load again from the server, so the new
    // equipment is found among fresh rows and no longer as the row the add had made current.
    QVERIFY(clickTreeNode(tree(), 602));
    QVERIFY(waitForRows(list(), 2));
    // Searches by equipment number in the rows' key data, as the code shown in the cells comes
    // from the node and can be the same for several rows. Gives -1 when the row is missing, which
    // the check below turns into a failure.
    const int addedRow = [&] {
        for (int row = 0; row < rows(list()); ++row) {
            if (list()
                    ->getTableView()
                    ->model()
                    ->index(row, 0)
                    .data(YVQDtoModel::KeyRole)
                    .toMap()
                    .value("compNo") == added)
                return row;
        }
        return -1;
    }();
    QVERIFY(addedRow >= 0);
    list()->getTableView()->setCurrentIndex(list()->getTableView()->model()->index(addedRow, 0));
    // The commands of the list work on its current row, so this makes sure the copy starts from
    // the right equipment before the dialog opens.
    QCOMPARE(list()->currentKey(), added);
    dialog = openDialog(m_win, list(), "COPY", "YVEquInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy Equ."));
    QCOMPARE(value(dialog, QStringLiteral("compName")), QStringLiteral("Diesel generator No. 2"));
    QCOMPARE(value(dialog, QStringLiteral("compCd")), QStringLiteral("602XXXXXXXXXXX"));
    // Only the name is changed. The model 6L23-B and the maker 100002 found in the new record
    // below can therefore only have come from the copied equipment.
    fill(dialog, QStringLiteral("compName"), QStringLiteral("Diesel generator No. 3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(list(), 3));
    const QString copied = list()->currentKey();
    // A different number shows that a second record was made and the first not overwritten.
    QVERIFY(copied != added);
    record = m_env.server()->record(QStringLiteral("equ_component"), copied);
    QCOMPARE(record.value("compName").toString(), QStringLiteral("Diesel generator No. 3"));
    QCOMPARE(record.value("compModel").toString(), QStringLiteral("6L23-B"));
    QCOMPARE(record.value("compMaker").toString(), QStringLiteral("100002"));
    QCOMPARE(record.value("stdNo").toString(), QStringLiteral("310220"));

    // Edit from a parent node listing its children's equipment: the equipment stays under its
    // own node.
    QVERIFY(clickTreeNode(tree(), 6));
    QVERIFY(includeChildren(tree(), true));
    // Five rows: two from 601 with its child 60101, and three from 602, namely the generator of
    // the test data, the added one and its copy.
    QVERIFY(waitForRows(list(), 5));
    // The added generator and its copy carry the same code here, so the row can be told by its
    // number only.
    const int copiedRow = [&] {
        for (int row = 0; row < rows(list()); ++row) {
            if (list()
                    ->getTableView()
                    ->model()
                    ->index(row, 0)
                    .data(YVQDtoModel::KeyRole)
                    .toMap()
                    .value("compNo") == copied)
                return row;
        }
        return -1;
    }();
    QVERIFY(copiedRow >= 0);
    list()->getTableView()->setCurrentIndex(list()->getTableView()->model()->index(copiedRow, 0));
    dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", "YVEquInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Equ."));
    // The tree stands on node 6, yet the code must be the one of the equipment's own node, 602.
    QCOMPARE(value(dialog, QStringLiteral("compCd")), QStringLiteral("602XXXXXXXXXXX"));
    QCOMPARE(value(dialog, QStringLiteral("supervisorDeptCd")), QStringLiteral("100002"));
    // Changes a single field; name and node are compared in the store afterwards, so an edit that
    // dropped or moved them would be noticed.
    fill(dialog, QStringLiteral("compModel"), QStringLiteral("6L23-C"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("an equipment has been edit successfully.")),
                             YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_env.server()->record(QStringLiteral("equ_component"), copied).value("compModel").toString(),
        QStringLiteral("6L23-C"), YVTestWaitMs);
    QCOMPARE(m_env.server()->record(QStringLiteral("equ_component"), copied).value("compCwbtCd").toString(),
             QStringLiteral("602"));
    QCOMPARE(m_env.server()->record(QStringLiteral("equ_component"), copied).value("compName").toString(),
             QStringLiteral("Diesel generator No. 3"));
    // The list loads again after an edit and has to return to the edited row. The delete below
    // takes the current row, so going on earlier could hit another equipment.
    QTRY_COMPARE_WITH_TIMEOUT(list()->currentKey(), copied, YVTestWaitMs);

    // Delete after the question.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // The Yes is queued before the trigger because the question is asked while the action runs;
    // there is no later moment to answer it.
    action(list(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("equ_component"), copied).isEmpty(),
                             YVTestWaitMs);
    // The store changes before the client reads the answer that brings the message.
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("An equipment has been deleted successfully.")),
                             YVTestWaitMs);
    QVERIFY(waitForRows(list(), 4));
    // Only the current row may go: the generator the copy was made from is still stored, and five
    // rows less one gives the four counted above.
    QVERIFY(!m_env.server()->record(QStringLiteral("equ_component"), added).isEmpty());
}

// One row for each pane lent: the name completes the commands "YVEQU_New" and "YVEQU_Del", the
// class name is what the answer must inherit, and the extra values join the owner and parent in
// the argument.
void TstEqu::lentPanesComeAndGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVariantMap>("extra");
    QTest::newRow("code tree") << QStringLiteral("CwbtTree") << QStringLiteral("YVEquCwbtTree")
                               << QVariantMap{{"group", "equ"},
                                              {"requestKey", "YVEquCwbtTree_GetNoStandardTreeList"},
                                              {"returnMessage", "equIndustryStdList"},
                                              {"checkBoxShow", "Include Child Equ."}};
    QTest::newRow("equipment list") << QStringLiteral("EquList") << QStringLiteral("YVEquInfoList")
                                    << QVariantMap{};
    QTest::newRow("equipment detail")
        << QStringLiteral("EquInfoDetail") << QStringLiteral("YVEquInfoDetail") << QVariantMap{};
    QTest::newRow("job list") << QStringLiteral("JobList") << QStringLiteral("YVEquJobList") << QVariantMap{};
    // The picker is given the ship whose tree it is to show; pickerHandsBackTheEquipmentOnShow()
    // uses the same argument to work with that tree.
    QTest::newRow("equipment picker")
        << QStringLiteral("CmnWin") << QStringLiteral("YVEquCmnWin") << QVariantMap{{"param", "S001"}};
    QTest::newRow("ship field") << QStringLiteral("ShipSelect") << QStringLiteral("YVEquShipSelect")
                                << QVariantMap{};
}

// Checks the lending contract alike for all panes: what comes has the right class and parent, what
// was not lent is refused, and the pane goes either through the lender or together with its
// parent.
void TstEqu::lentPanesComeAndGo()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QVariantMap, extra);
    YVQAppMainWin borrower;
    // The holder is made on the heap because it is deleted halfway through to play a borrower that
    // goes first. If a check fails before that, the borrower, as its parent, deletes it.
    YVQWidget *holder = new YVQWidget(&borrower);
    QVariantMap arg = extra;
    // Wrapped explicitly as a QObject pointer: a variant made from the window's own pointer type
    // would carry that type instead, which is not the form the lending commands are called with
    // here.
    arg.insert(QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower));
    arg.insert(QStringLiteral("parent"), QVariant::fromValue<QObject *>(holder));
    QPointer<QObject> pane = objectOf(lend(QStringLiteral("YVEQU_New") + name, arg));
    QVERIFY(pane);
    QVERIFY(pane->inherits(className.toLatin1().constData()));
    QCOMPARE(pane->parent(), holder);

    // Only what was lent is taken back, once.
    QObject stranger;
    QCOMPARE(lend(QStringLiteral("YVEQU_Del") + name, QVariant::fromValue<QObject *>(&stranger)),
             QVariant(false));
    QCOMPARE(lend(QStringLiteral("YVEQU_Del") + name, QVariant::fromValue<QObject *>(holder)),
             QVariant(false));
    QVERIFY(holder);
    QCOMPARE(lend(QStringLiteral("YVEQU_Del") + name, QVariant::fromValue<QObject *>(nullptr)),
             QVariant(false));
    QCOMPARE(lend(QStringLiteral("YVEQU_Del") + name, QVariant::fromValue<QObject *>(pane.data())),
             QVariant(true));
    // Gone as soon as the command returns, with no wait: taking back deletes the pane at once and
    // not on a later turn of the event loop.
    QVERIFY(!pane);
    QCOMPARE(lend(QStringLiteral("YVEQU_Del") + name, QVariant::fromValue<QObject *>(pane.data())),
             QVariant(false));

    // A pane whose borrower went first is not deleted twice.
    pane = objectOf(lend(QStringLiteral("YVEQU_New") + name, arg));
    QVERIFY(pane);
    // The pane is a child of the holder, so Qt deletes it with the holder, and the lender has to
    // notice that without being told.
    delete holder;
    QVERIFY(!pane);
    QCOMPARE(lend(QStringLiteral("YVEQU_Del") + name, QVariant::fromValue<QObject *>(pane.data())),
             QVariant(false));
}

void TstEqu::lendingNeedsOwnerAndParent()
{
    YVQAppMainWin borrower;
    // Declared after the borrower and therefore destroyed before it, so the panes inside it still
    // have their owning window when they go.
    YVQWidget holder;
    const QVariant owner = QVariant::fromValue<QObject *>(&borrower);
    const QVariant parent = QVariant::fromValue<QObject *>(&holder);
    QCOMPARE(objectOf(lend(QStringLiteral("YVEQU_NewEquList"), QVariantMap{{"parentWin", owner}})), nullptr);
    QCOMPARE(objectOf(lend(QStringLiteral("YVEQU_NewEquList"), QVariantMap{{"parent", parent}})), nullptr);
    // A parent that is no window is no owner.
    QCOMPARE(objectOf(lend(QStringLiteral("YVEQU_NewEquList"),
                           QVariantMap{{"parentWin", parent}, {"parent", parent}})),
             nullptr);
    // A refused request must leave nothing behind: not one widget was put into the parent, not
    // even by the call that had a parent but no owner.
    QVERIFY(holder.findChildren<QWidget *>().isEmpty());
    QCOMPARE(lend(QStringLiteral("YVEQU_Unknown"), QVariant()), QVariant(false));

    // Borrowed without the full toolbar, the list only refreshes and prints; a tree without a
    // request key never loads a ship's tree.
    auto *borrowedList = qobject_cast<YVQDataListView *>(objectOf(
        lend(QStringLiteral("YVEQU_NewEquList"), QVariantMap{{"parentWin", owner}, {"parent", parent}})));
    // A null here would mean either a refusal or a pane of another class, as the cast gives null
    // for both.
    QVERIFY(borrowedList);
    QVERIFY(!borrowedList->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_ADD")));
    QVERIFY(borrowedList->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")));
    QVERIFY(borrowedList->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")));
    auto *borrowedTree = qobject_cast<QWidget *>(objectOf(
        lend(QStringLiteral("YVEQU_NewCwbtTree"), QVariantMap{{"parentWin", owner}, {"parent", parent}})));
    QVERIFY(borrowedTree);
    // The caption of this box comes from the borrower's "checkBoxShow" value; left out here, it
    // stays empty.
    QCOMPARE(borrowedTree->findChild<QCheckBox *>(QStringLiteral("includeChildren"))->text(), QString());
    // Called by name through the meta-object, since the tree is known here as a plain QWidget. The
    // call gives false if the slot does not exist, so a renamed slot is caught.
    QVERIFY(
        QMetaObject::invokeMethod(borrowedTree, "changeByShipID", Q_ARG(QString, QStringLiteral("S001"))));
    QVERIFY(!borrower.isPending(QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList")));
    // The standard tree does not need the borrower's request key, so it still loads; that also
    // shows that the tree works and was merely not asked to load the ship's.
    borrowedTree->findChild<QCheckBox *>(QStringLiteral("standardCwbt"))->click();
    auto *view = borrowedTree->findChild<QTreeView *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() > 0, YVTestWaitMs);
}

// Takes one picker through two rounds: first with an empty list, where nothing may be handed back,
// then with an equipment on show. Closing hides the picker without deleting it, which is why the
// same one can be shown again and is given back at the end.
void TstEqu::pickerHandsBackTheEquipmentOnShow()
{
    YVQAppMainWin borrower;
    YVQWidget *holder = new YVQWidget(&borrower);
    const QVariantMap arg{{"parentWin", QVariant::fromValue<QObject *>(&borrower)},
                          {"parent", QVariant::fromValue<QObject *>(holder)},
                          {"param", QStringLiteral("S001")}};
    QPointer<YVQAppWinBase> picker = qobject_cast<YVQAppWinBase *>(objectOf(lend("YVEQU_NewCmnWin", arg)));
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Select Equipment"));
    picker->show();
    // The spy is connected by the signal's text because the picker is known here by its base class
    // only. The count of 1 at the end proves that the connection was made, so the 0 in between
    // means something.
    QSignalSpy handed(picker, SIGNAL(sendEquInfoSignal(QString, QString)));
    auto *pickList = find<YVQRecordListPane>(picker, "YVEquInfoList");
    YVQAction *ok = qobject_cast<YVQToolBar *>(picker->findChild<YVQToolBar *>())->findActionByName("OK");
    QVERIFY(ok);

    // The ship's tree loads; with the children the root lists the ship's equipment.
    QWidget *pickTree = find(picker, "YVEquCwbtTree");
    QVERIFY(includeChildren(pickTree, true));
    QVERIFY(waitForRows(pickList, equipment(QStringLiteral("S001")).size()));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    QVERIFY(clickTreeNode(pickTree, 701));
    QVERIFY(waitForRows(pickList, 1));
    // Waits until the picker has taken up an equipment, so that the next step really tests that it
    // lets go of one.
    QTRY_COMPARE_WITH_TIMEOUT(picker->property("pickedNo").toString().isEmpty(), false, YVTestWaitMs);

    // A node without equipment empties the list: nothing on show, nothing to hand back.
    QVERIFY(includeChildren(pickTree, false));
    QVERIFY(clickTreeNode(pickTree, 101));
    QVERIFY(waitForRows(pickList, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!ok->isEnabled(), YVTestWaitMs);
    // Called directly because OK is disabled by now, and triggering a disabled action does
    // nothing. Even when called like this it hands nothing back, says why and closes the picker.
    QVERIFY(QMetaObject::invokeMethod(picker, "selected"));
    QCOMPARE(handed.count(), 0);
    QVERIFY(dialogShown(QStringLiteral("Please select a equipmet.")));
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), YVTestWaitMs);

    // The equipment chosen on screen is handed back, and the picker closes.
    picker->show();
    QVERIFY(clickTreeNode(pickTree, 701));
    QVERIFY(waitForRows(pickList, 1));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    ok->trigger();
    // Still the first signal in all, as the round without equipment sent none. Its arguments are
    // the number and then the name.
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.at(0).at(0).toString(), QStringLiteral("100004"));
    QCOMPARE(handed.at(0).at(1).toString(), QStringLiteral("Lifeboat davit"));
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), YVTestWaitMs);
    QCOMPARE(lend(QStringLiteral("YVEQU_DelCmnWin"), QVariant::fromValue<QObject *>(picker.data())),
             QVariant(true));
}

// The field works in two steps: the chooser gives it a ship, then it looks that ship up and fills
// in the name. The signal is counted throughout, to show that a failed look-up announces nothing.
void TstEqu::shipFieldLooksUpTheChosenShip()
{
    YVQAppMainWin borrower;
    YVQWidget *holder = new YVQWidget(&borrower);
    QWidget *field = qobject_cast<QWidget *>(objectOf(
        lend("YVEQU_NewShipSelect", QVariantMap{{"parentWin", QVariant::fromValue<QObject *>(&borrower)},
                                                {"parent", QVariant::fromValue<QObject *>(holder)}})));
    QVERIFY(field);
    QSignalSpy chosen(field, SIGNAL(shipSelectIDSignal(QString)));

    // "Choose Ship" lists the company's ships; OK hands the chosen one to the field.
    YVQAction *choose = field->findChild<YVQToolBar *>()->findActionByName("YVQSYSACTION_SAVE");
    // The button is registered under the general save action's name, so the caption is compared to
    // make sure the right one is triggered.
    QCOMPARE(choose->text(), QStringLiteral("Choose Ship"));
    choose->trigger();
    // The chooser is listed among the windows of the borrower that was passed as "parentWin", and
    // not with the equipment window.
    QTRY_COMPARE_WITH_TIMEOUT(borrower.childWins().size(), 1, YVTestWaitMs);
    YVQAppWinBase *ships = borrower.childWins().first();
    QCOMPARE(ships->windowTitle(), QStringLiteral("Ship Choose"));
    auto *shipList = find<YVQRecordListPane>(ships, "shipList");
    QVERIFY(waitForRows(shipList, 2));
    QVERIFY(selectRow(shipList, QStringLiteral("S002")));
    shipList->getToolbar()->findActionByName("OK")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(chosen.count(), 1, YVTestWaitMs);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("S002"));
    QCOMPARE(field->findChild<YVQLineEdit *>(QStringLiteral("shipName"))->text(),
             QStringLiteral("Southern Cross"));

    // A ship the server does not know: the server's word, then the field's, and no ship announced.
    QVERIFY(QMetaObject::invokeMethod(field, "changeByKey", Q_ARG(QString, QStringLiteral("S999"))));
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("Failed to get the ship's information.")),
                             YVTestWaitMs);
    QCOMPARE(field->findChild<YVQLineEdit *>(QStringLiteral("shipName"))->text(), QString());
    // Still the one signal for S002: the unknown ship emptied the name and was not passed on.
    QCOMPARE(chosen.count(), 1);
}

// Keeps count of the engine's jobs: 2 to begin with, 3 with the timed one, 4 with the dated one, 5
// with the copy and 4 after the delete. Two jobs more than at the start stay in the store, so
// later functions ask for more than zero instead of a number.
void TstEqu::jobsAddedCopiedEditedDeleted()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_WorkInfo"), QStringLiteral("100001")));
    QCOMPARE(m_win->getTabWidget(YVQAppMainWinRightBottom)->currentIndex(), 2);
    auto *jobs = find<YVQRecordListPane>(m_win, "YVEquJobList");
    QVERIFY(waitForRows(jobs, 2));

    // A timed job: the class's running-hour cycle and tolerances fill in; no start date.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, jobs, "YVQSYSACTION_ADD", "YVEquJobAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("jobStatus")), QStringLiteral("110001"));
    QCOMPARE(value(dialog, QStringLiteral("jobDept")), QString());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("equName"))->text(),
             QStringLiteral("Main engine"));
    // Class and job type decide the cycle together: class B with type 100001 gives 720 in unit
    // 100011, while datedJobFilled() takes the same class with type 100002 and gets 1.
    fill(dialog, {{"jobName", "Turbocharger wash"},
                  {"jobTypeCd", "100001"},
                  {"jobDept", "D101"},
                  {"shipDutiesNo", "100003"},
                  {"jobDesc", "Water wash of the turbine side"},
                  {"jobClassCd", "B"}});
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, QStringLiteral("jobCycle")), QStringLiteral("720"), YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("jobCycleUnit")), QStringLiteral("100011"));
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("backward"))->text(), QStringLiteral("50"));
    // Filling in the class sets off another look-up, so the dialog is waited for once more before
    // it is saved.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A job has been added successfully.")), YVTestWaitMs);
    QVERIFY(waitForRows(jobs, 3));
    const QString timed = jobs->currentKey();
    QVariantMap job = m_env.server()->record(QStringLiteral("equ_job"), timed);
    QCOMPARE(job.value("jobName").toString(), QStringLiteral("Turbocharger wash"));
    QCOMPARE(job.value("jobCycle").toString(), QStringLiteral("720"));
    QCOMPARE(job.value("jobCycleUnit").toString(), QStringLiteral("100011"));
    // The start box was not ticked, so no date may be stored. Equipment and ship below were not
    // typed either; they come from what is selected in the window.
    QCOMPARE(job.value("jobStartDate").toString(), QString());
    QCOMPARE(job.value("compNo").toString(), QStringLiteral("100001"));
    QCOMPARE(job.value("shipNo").toString(), QStringLiteral("S001"));
    QCOMPARE(job.value("shipDutiesNo").toString(), QStringLiteral("100003"));

    // A dated job with a start date: the class's calendar cycle.
    dialog = openDialog(m_win, jobs, "YVQSYSACTION_ADD", "YVEquJobAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(datedJobFilled(dialog));
    // Remembers the unit the dialog filled in, so the stored record is compared with what was on
    // show and not with a number written here.
    const QString dateUnit = value(dialog, QStringLiteral("jobCycleUnit"));
    QVERIFY(!dateUnit.isEmpty());
    dialog->findChild<QCheckBox *>(QStringLiteral("start"))->setChecked(true);
    // The date stands on the row of its "Start" box, right of it, with no caption of its own.
    QWidget *startBox = dialog->findChild<QCheckBox *>(QStringLiteral("start"));
    QWidget *startDate = dialog->findChild<QWidget *>(QStringLiteral("jobStartDate"));
    // The date field shows up after its box has been ticked, and its place can be measured only
    // once it has been laid out.
    QTRY_VERIFY_WITH_TIMEOUT(startDate->isVisible(), YVTestWaitMs);
    // Both places are turned into the dialog's coordinates, since the box and the field may lie in
    // different containers, where their own positions could not be compared.
    const QRect boxAt(startBox->mapTo(dialog, QPoint(0, 0)), startBox->size());
    const QRect dateAt(startDate->mapTo(dialog, QPoint(0, 0)), startDate->size());
    // Centres less than 4 pixels apart count as the same row, which leaves room for the different
    // heights of a check box and a date field.
    QVERIFY(qAbs(boxAt.center().y() - dateAt.center().y()) < 4);
    QVERIFY(dateAt.left() > boxAt.right());
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(QLatin1String("Start Date")), qPrintable(label->text()));
    fill(dialog, QStringLiteral("jobStartDate"), QStringLiteral("2027-02-03"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(jobs, 4));
    const QString dated = jobs->currentKey();
    job = m_env.server()->record(QStringLiteral("equ_job"), dated);
    QCOMPARE(job.value("jobTypeCd").toString(), QStringLiteral("100002"));
    QCOMPARE(job.value("jobCycle").toString(), QStringLiteral("1"));
    QCOMPARE(job.value("jobCycleUnit").toString(), dateUnit);
    QCOMPARE(job.value("jobStartDate").toString(), QStringLiteral("2027-02-03"));

    // A copy is a new job with the same figures.
    QVERIFY(selectKey(jobs, timed));
    dialog = openDialog(m_win, jobs, "COPY", "YVEquJobAdd");
    QVERIFY(dialog);
    // The new dated job had become current, so the timed one was selected again before this copy
    // was opened; the name and cycle compared below tell which of the two was taken.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy Job"));
    QCOMPARE(value(dialog, QStringLiteral("jobName")), QStringLiteral("Turbocharger wash"));
    fill(dialog, QStringLiteral("jobName"), QStringLiteral("Turbocharger wash, compressor side"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(jobs, 5));
    const QString copied = jobs->currentKey();
    QVERIFY(copied != timed);
    job = m_env.server()->record(QStringLiteral("equ_job"), copied);
    QCOMPARE(job.value("jobName").toString(), QStringLiteral("Turbocharger wash, compressor side"));
    QCOMPARE(job.value("jobCycle").toString(), QStringLiteral("720"));

    // A stored job whose cycle differs from its class's keeps it when saved unchanged; the class
    // still shows its tolerances.
    QVERIFY(selectKey(jobs, QStringLiteral("100001")));
    dialog = openDialog(m_win, jobs, "YVQSYSACTION_EDIT", "YVEquJobAdd");
    QVERIFY(dialog);
    // The tolerance of 50 comes with the class's answer. Waiting for it first makes the next check
    // meaningful: by then the class could have overwritten the stored 8000 with its own cycle, and
    // must not have done so.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->findChild<QLineEdit *>(QStringLiteral("backward"))->text(),
                              QStringLiteral("50"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("jobCycle")), QStringLiteral("8000"));
    QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("start"))->isChecked());
    // Filling the dialog from the record does not count as a change by the user, although the
    // class's answer arrives later and sets fields as well.
    QVERIFY(!qobject_cast<YVQRecordDialog *>(dialog.data())->getSaveOrNot());
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A job has been edited successfully.")),
                             YVTestWaitMs);
    job = m_env.server()->record(QStringLiteral("equ_job"), QStringLiteral("100001"));
    QCOMPARE(job.value("jobCycle").toString(), QStringLiteral("8000"));
    QCOMPARE(job.value("jobStartDate").toString(), QStringLiteral("2026-01-05"));
    // The edit below takes the current row, so the list must have loaded again and returned to
    // this job first.
    QTRY_COMPARE_WITH_TIMEOUT(jobs->currentKey(), QStringLiteral("100001"), YVTestWaitMs);

    // A change of class takes the class's cycle.
    dialog = openDialog(m_win, jobs, "YVQSYSACTION_EDIT", "YVEquJobAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("jobClassCd"), QStringLiteral("A"));
    // Here the user changes the class, unlike the plain opening above, and so the cycle of class
    // A, 24, replaces the stored 8000.
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, QStringLiteral("jobCycle")), QStringLiteral("24"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    job = m_env.server()->record(QStringLiteral("equ_job"), QStringLiteral("100001"));
    QCOMPARE(job.value("jobClassCd").toString(), QStringLiteral("A"));
    QCOMPARE(job.value("jobCycle").toString(), QStringLiteral("24"));

    // Delete after the question.
    QVERIFY(selectKey(jobs, dated));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(jobs, "YVQSYSACTION_DEL")->trigger();
    // The server drops the record before the client has its answer, so the store is polled first
    // and the list's rows are waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("equ_job"), dated).isEmpty(),
                             YVTestWaitMs);
    QVERIFY(waitForRows(jobs, 4));
}

// A cycle in a unit whose data gives no length of time (an exchange of 0, whatever its name says) is
// refused before anything is sent, in the words the server's refusal has too.
void TstEqu::aCycleUnitGivingNoLengthIsRefused()
{
    // A date unit of the users' own whose exchange says no length (the needed units keep theirs).
    QVariantMap noLength = m_env.server()->record(QStringLiteral("cmn_unit"), QStringLiteral("100009"));
    // The new unit is a copy of 100009, the unit that goes with class B's dated cycle, under a
    // number of its own. Since only the name and the exchange differ, a refusal can be put down to
    // the exchange of 0.
    const QString unit = QStringLiteral("100699");
    noLength.insert(QStringLiteral("unitNo"), unit);
    noLength.insert(QStringLiteral("unitName"), QStringLiteral("Month, no length"));
    noLength.insert(QStringLiteral("unitExchange"), QStringLiteral("0"));
    // Stored before the dialog is opened, so that the unit is among those the dialog can offer.
    QVERIFY(m_env.server()->insertRecord(QStringLiteral("cmn_unit"), noLength));
    QVERIFY(showEquipment(QStringLiteral("EQU_WorkInfo"), QStringLiteral("100001")));
    auto *jobs = find<YVQRecordListPane>(m_win, "YVEquJobList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(jobs) > 0, YVTestWaitMs);
    // Counts the jobs of all ships, not just the listed ones, so a job stored under another
    // equipment would be noticed too.
    const int stored = m_env.server()->records(QStringLiteral("equ_job")).size();
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, jobs, "YVQSYSACTION_ADD", "YVEquJobAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(datedJobFilled(dialog));
    fill(dialog, QStringLiteral("jobCycleUnit"), unit);
    // Makes sure the field accepted the unit. A number it did not know would leave it with another
    // value, and the refusal would then not be about this unit.
    QCOMPARE(value(dialog, QStringLiteral("jobCycleUnit")), unit);
    save(dialog);
    // Compared at once, without waiting: the refusal is the dialog's own and comes during the
    // save, so no answer from the server is needed.
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral(
                 "The chosen unit gives no length of time: choose a unit whose standard and exchange say "
                 "how long it is."));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(m_env.server()->records(QStringLiteral("equ_job")).size(), stored);
    // The dialog still holds what was typed, so it is deleted directly instead of being closed and
    // perhaps asking about it.
    delete dialog;
}

void TstEqu::clearedEquipmentEmptiesJobsSilently()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_WorkInfo"), QStringLiteral("100001")));
    auto *jobs = find<YVQRecordListPane>(m_win, "YVEquJobList");
    // Waits for the rows and for the end of the request. An answer still on its way would fill the
    // list again after it has been cleared below.
    QTRY_VERIFY_WITH_TIMEOUT(rows(jobs) > 0 && !m_win->isPending(jobs->family().listGet.id), YVTestWaitMs);
    QVERIFY(jobs->getToolbar()->isEnabled());
    // The spy starts after the first load, so the selection announced by that load is not counted.
    QSignalSpy announced(jobs, SIGNAL(selectedItemChangedSignal(QString)));
    // No equipment: the rows go and the toolbar greys, and no selection is announced.
    QVERIFY(
        QMetaObject::invokeMethod(jobs, "changeByKey", Q_ARG(QString, QString()), Q_ARG(QString, QString())));
    // No wait on purpose: the rows have to be gone when the call returns, as clearing needs
    // nothing from the server. The pending check below confirms that nothing was asked.
    QCOMPARE(rows(jobs), 0);
    QVERIFY(!jobs->getToolbar()->isEnabled());
    QVERIFY(!m_win->isPending(jobs->family().listGet.id));
    QCOMPARE(announced.size(), 0);
    // The equipment chosen again: its jobs come back and the current one is announced.
    QVERIFY(QMetaObject::invokeMethod(jobs, "changeByKey", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("Main engine"))));
    QVERIFY(announced.wait(YVTestWaitMs));
    // The last announcement is the one that counts, should the reload have sent more than one, and
    // it must name a job.
    QVERIFY(!announced.last().value(0).toString().isEmpty());
    QVERIFY(rows(jobs) > 0);
}

void TstEqu::templateFillsNewJobKeepingTypedFields()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_WorkInfo"), QStringLiteral("100001")));
    auto *jobs = find<YVQRecordListPane>(m_win, "YVEquJobList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(jobs) > 0, YVTestWaitMs);
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, jobs, "YVQSYSACTION_ADD", "YVEquJobAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The name "typed" is there to be replaced, since the template has a name of its own. Code,
    // department and class are fields the template leaves alone, and they must still be there at
    // the end.
    fill(dialog, {{"jobCd", "FV-01"}, {"jobDept", "D101"}, {"jobClassCd", "B"}, {"jobName", "typed"}});
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);

    // "Select" opens the template picker; with the children the root lists every template.
    const int before = m_win->childWins().size();
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->editToolBar()
        ->findActionByName("YVQSYSACTION_COPY_NAME")
        ->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_win->childWins().size(), before + 1, YVTestWaitMs);
    // A new window is added at the end of the list, so after the count has grown the last one is
    // the picker; the job dialog stands before it.
    QPointer<YVQAppWinBase> picker = m_win->childWins().last();
    QCOMPARE(picker->windowTitle(), QStringLiteral("Select Job"));
    auto *templates = find<YVQRecordListPane>(picker, "pmsList");
    // Without the children the root lists the templates filed under no node (the enabled ones) alone.
    QTRY_COMPARE_WITH_TIMEOUT(rows(templates), 3, YVTestWaitMs);
    QVERIFY(rowOf(templates, QStringLiteral("PMS001")) >= 0);
    QVERIFY(rowOf(templates, QStringLiteral("PMS101")) < 0);
    // The box adds the templates filed under the nodes below. PMS101 was missing from the three
    // rows of the root and now turns up.
    picker->findChild<QCheckBox *>(QStringLiteral("displayChildJob"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(templates, QStringLiteral("PMS101")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(templates, QStringLiteral("PMS101")));
    // The detail loads on its own after the row was selected; this waits for the right template
    // before its units are read and it is taken over.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(picker, "pmsDetail"), QStringLiteral("pmsCd")),
                              QStringLiteral("PMS101"), YVTestWaitMs);
    // Both units: the cycle's and the tolerances'.
    QCOMPARE(value(find(picker, "pmsDetail"), QStringLiteral("pmsWorkCycleUnitName")),
             QStringLiteral("Hour"));
    QCOMPARE(value(find(picker, "pmsDetail"), QStringLiteral("pmsWorkCycleErrUnitName")),
             QStringLiteral("Hour"));
    picker->findChild<YVQToolBar *>()->findActionByName("YVQSYSACTION_RESET")->trigger();
    // Accepts both ends, a picker that was deleted and one that is merely hidden; in the first
    // case the guarded pointer is null and must not be followed.
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);

    // The template names the job and makes it dated; what was typed and it does not name stays.
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, QStringLiteral("jobPmsCd")), QStringLiteral("PMS101"),
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("jobName")), QStringLiteral("Main engine fuel valve overhaul"));
    // Type 100002 makes the job a dated one, as in datedJobFilled(), and that change of type is
    // what asks for the class's cycle again.
    QCOMPARE(value(dialog, QStringLiteral("jobTypeCd")), QStringLiteral("100002"));
    QCOMPARE(value(dialog, QStringLiteral("jobStatus")), QStringLiteral("110001"));
    QCOMPARE(value(dialog, QStringLiteral("jobCd")), QStringLiteral("FV-01"));
    QCOMPARE(value(dialog, QStringLiteral("jobDept")), QStringLiteral("D101"));
    QCOMPARE(value(dialog, QStringLiteral("jobClassCd")), QStringLiteral("B"));
    QCOMPARE(value(dialog, QStringLiteral("jobDesc")), QStringLiteral("Dismantle, clean, pressure test"));
    // Dated now, the job takes the chosen class's dated cycle over the template's.
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, QStringLiteral("jobCycle")), QStringLiteral("1"), YVTestWaitMs);
    // The template counts its own cycle in hours, so 1 with unit 100009 shows that class B's dated
    // cycle has won.
    QCOMPARE(value(dialog, QStringLiteral("jobCycleUnit")), QStringLiteral("100009"));
    // The dialog is dropped without saving, so this function adds no job to the store.
    delete dialog.data();
}

// The part itself cannot be typed: the dialog borrows a picker from the test's own spare-parts
// plug-in and takes number, name and unit from what that hands back.
void TstEqu::fittedPartsFromThePartPicker()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_PartInfo"), QStringLiteral("100001")));
    QCOMPARE(m_win->getTabWidget(YVQAppMainWinRightBottom)->currentIndex(), 1);
    auto *parts = find<YVQRecordListPane>(m_win, "YVEquPartList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(parts) > 0, YVTestWaitMs);
    // Counted and not assumed, so the checks below are before + 1 after the add and before again
    // after the removal.
    const int before = rows(parts);

    // The part comes from the part picker, whose owner is the dialog.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, parts, "YVQSYSACTION_ADD", "YVEquPartAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("Please select part name.")), YVTestWaitMs);
    // Taken with the part dialog open, so one window more means the picker and nothing else.
    const int windows = m_win->childWins().size();
    dialog->findChild<QToolButton *>(QStringLiteral("pickPart"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_win->childWins().size(), windows + 1, YVTestWaitMs);
    QPointer<YVQAppWinBase> picker = m_win->childWins().last();
    QCOMPARE(picker->windowTitle(), QStringLiteral("Select Prt"));
    // The owner is asked by name, as the picker's class is not included here. It must be the part
    // dialog, although the picker is listed with the main window's children.
    QObject *pickerOwner = nullptr;
    QVERIFY(QMetaObject::invokeMethod(picker, "owner", Q_RETURN_ARG(QObject *, pickerOwner)));
    QCOMPARE(pickerOwner, dialog.data());
    // Plays the user's choice with the same three keys that choose() hands back in the picker's
    // own class.
    QVERIFY(announce(picker,
                     {{"prtNo", "100002"}, {"prtName", "Crosshead bearing shell"}, {"unitNo", "100005"}}));
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("partName"))->text(),
             QStringLiteral("Crosshead bearing shell"));
    // The unit was not chosen in the dialog: it came with the part as its "unitNo" and can be
    // stored without further input.
    QCOMPARE(value(dialog, QStringLiteral("ecpUnit")), QStringLiteral("100005"));
    // Zero is the edge of what is refused, as the message says "<=0"; the same dialog is then
    // saved with 3.
    fill(dialog, QStringLiteral("ecpUsedNum"), QStringLiteral("0"));
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("The use quantity of part can not <=0.")));
    fill(dialog, QStringLiteral("ecpUsedNum"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A part has been added successfully.")),
                             YVTestWaitMs);
    QVERIFY(waitForRows(parts, before + 1));
    const QString added = parts->currentKey();
    QVariantMap part = m_env.server()->record(QStringLiteral("equ_comp_part"), added);
    QCOMPARE(part.value("ecpPartNo").toString(), QStringLiteral("100002"));
    QCOMPARE(part.value("compNo").toString(), QStringLiteral("100001"));
    QCOMPARE(part.value("shipNo").toString(), QStringLiteral("S001"));
    QCOMPARE(part.value("ecpUnit").toString(), QStringLiteral("100005"));
    QCOMPARE(part.value("ecpUsedNum").toDouble(), 3.0);
    QCOMPARE(cell(parts, parts->getTableView()->currentIndex().row(), 1),
             QStringLiteral("Crosshead bearing shell"));

    // Edit: the part stays, the quantity changes.
    dialog = openDialog(m_win, parts, "YVQSYSACTION_EDIT", "YVEquPartAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // An existing entry keeps its part, so the button for picking one is off and only the rest can
    // be edited.
    QVERIFY(!dialog->findChild<QToolButton *>(QStringLiteral("pickPart"))->isEnabled());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("partName"))->text(),
             QStringLiteral("Crosshead bearing shell"));
    QCOMPARE(value(dialog, QStringLiteral("ecpUsedNum")), QStringLiteral("3"));
    fill(dialog, QStringLiteral("ecpUsedNum"), QStringLiteral("5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_env.server()->record(QStringLiteral("equ_comp_part"), added).value("ecpUsedNum").toDouble(), 5.0,
        YVTestWaitMs);

    // Remove.
    QTRY_COMPARE_WITH_TIMEOUT(parts->currentKey(), added, YVTestWaitMs);
    // The wait above makes sure the edited entry is current again, since the removal takes the
    // current row and this queued Yes confirms whatever it asks about.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(parts, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("equ_comp_part"), added).isEmpty(),
                             YVTestWaitMs);
    QVERIFY(waitForRows(parts, before));
}

// Goes through a binding from start to end on an equipment that has none yet: bind it, refuse a
// second one, book hours on it and unbind it.
void TstEqu::counterBoundSummedAndUnbound()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_CounterInfo"), QStringLiteral("100003")));
    QCOMPARE(m_win->getTabWidget(YVQAppMainWinRightBottom)->currentIndex(), 3);
    auto *counters = find<YVQRecordListPane>(m_win, "YVEquCounterList");
    QVERIFY(waitForRows(counters, 0));
    // Looks in the store for the group bound to equipment 100003 and gives an empty text if there
    // is none, so the same call serves to check the binding and its removal.
    const auto binding = [this] {
        for (const QVariantMap &row : m_env.server()->records(QStringLiteral("equ_comp_ctg"))) {
            if (row.value("compNo").toString() == QLatin1String("100003"))
                return row.value("ctgNo").toString();
        }
        return QString();
    };

    // Bind the generators' counter group.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, counters, "YVQSYSACTION_ADD", "YVEquCounterAdd");
    QVERIFY(dialog);
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please select a counter")));
    fill(dialog, QStringLiteral("ctgNo"), QStringLiteral("100002"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A counter has been added successfully.")),
                             YVTestWaitMs);
    QCOMPARE(binding(), QStringLiteral("100002"));
    QVERIFY(waitForRows(counters, 1));
    // The key of a row in this list is the number of the counter group, the same 100002 that was
    // chosen in the dialog.
    QTRY_COMPARE_WITH_TIMEOUT(counters->currentKey(), QStringLiteral("100002"), YVTestWaitMs);
    // One counter per equipment.
    const int windows = m_win->childWins().size();
    // Triggered directly and not through openDialog(), because no dialog is expected: the message
    // has to come at once and the number of windows has to stay.
    action(counters, "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(QStringLiteral("The equipment has been bind a counter , can't bind another.")));
    QCOMPARE(m_win->childWins().size(), windows);

    // Its time sums: 10 000 h, then half an hour; the server's total is listed.
    action(counters, "TOTALTIME")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_win->childWins().size(), windows + 1, YVTestWaitMs);
    QPointer<YVQAppWinBase> sums = m_win->childWins().last();
    QCOMPARE(sums->windowTitle(), QStringLiteral("Time Sum"));
    auto *sumList = find<YVQRecordListPane>(sums, "timeSumList");
    QVERIFY(waitForRows(sumList, 0));
    // Books one interval. "shown" is what the dialog works out from the two dates and "typed" is
    // what is stored in its place. A failed check in here leaves this lambda only, so each call is
    // followed by a wait for the new row in the test itself.
    const auto book = [&](const QDateTime &start, const QDateTime &end, const QString &typed,
                          const QString &shown) {
        QPointer<YVQAppWinBase> add = openDialog(sums, sumList, "YVQSYSACTION_ADD", "YVEquCounterTimeSumAdd");
        // The dialog is opened from the sums window but may be listed with the main window's
        // children, so the newest of those is taken when openDialog() does not find it; the class
        // is checked next.
        if (!add)
            add = m_win->childWins().last();
        QVERIFY(add && add->inherits("YVEquCounterTimeSumAdd"));
        QTRY_COMPARE_WITH_TIMEOUT(state(add), 2, YVTestWaitMs);
        qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclStartDate")))
            ->setDateTime(start);
        qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclEndDate")))
            ->setDateTime(end);
        // The first interval, 1 January 2023 to 1 March 2024, is 365 + 31 + 29 = 425 days, and 425
        // times 24 gives the 10200 shown. The 10000 typed is less than that and therefore allowed.
        QCOMPARE(value(add, QStringLiteral("wclValue")), shown);
        fill(add, QStringLiteral("wclValue"), typed);
        // Saving hours asks for a confirmation, which has to be queued before the save.
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        save(add);
        QTRY_VERIFY_WITH_TIMEOUT(!add, YVTestWaitMs);
    };
    // Hours are booked up to today (17 December 2026), none ahead.
    book(QDateTime(QDate(2023, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
         QStringLiteral("10000"), QStringLiteral("10200"));
    QVERIFY(waitForRows(sumList, 1));
    // The total follows the typed 10000 and not the 10200 worked out from the dates. It is read
    // from the counter list behind the sums window, which has to refresh itself.
    QTRY_COMPARE_WITH_TIMEOUT(cell(counters, 0, 2), QStringLiteral("10000"), YVTestWaitMs);
    book(QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 1), QTime(0, 30)),
         QStringLiteral("0.5"), QStringLiteral("0.5"));
    QVERIFY(waitForRows(sumList, 2));
    QTRY_COMPARE_WITH_TIMEOUT(cell(counters, 0, 2), QStringLiteral("10000.5"), YVTestWaitMs);
    // Row 0 is the entry booked last, so the newest stands on top; its column 4 holds the total up
    // to then, 10000 + 0.5.
    QCOMPARE(cell(sumList, 0, 2), QStringLiteral("2024-03-01 00:30:00"));
    QCOMPARE(cell(sumList, 0, 4), QStringLiteral("10000.5"));

    // An interval of 1 h 20 min is 1.33 h; more hours than the interval are refused.
    QPointer<YVQAppWinBase> add = openDialog(sums, sumList, "YVQSYSACTION_ADD", "YVEquCounterTimeSumAdd");
    if (!add)
        add = m_win->childWins().last();
    QTRY_COMPARE_WITH_TIMEOUT(state(add), 2, YVTestWaitMs);
    qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclStartDate")))
        ->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclEndDate")))
        ->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 20)));
    // From 8:00 to 9:20 is 80 minutes, and 80 / 60 = 1.333 is shown with two decimals. The
    // expected sum next to it is 10000.5 + 1.33 = 10001.83.
    QCOMPARE(value(add, QStringLiteral("wclValue")), QStringLiteral("1.33"));
    QCOMPARE(value(add, QStringLiteral("wclSumValue")), QStringLiteral("10001.83"));
    // Two hours do not fit into an interval of 1.33, so the save is refused and nothing is added
    // to the total.
    fill(add, QStringLiteral("wclValue"), QStringLiteral("2"));
    save(add);
    QVERIFY(dialogShown(QStringLiteral("sum time can not large than count time.")));
    // The refused entry goes without being saved, and before the sums window it was opened from.
    delete add.data();
    delete sums.data();

    // Unbind.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(counters, "YVQSYSACTION_DEL")->trigger();
    // The store is asked first, then the list: the row may go only because the binding is gone.
    QTRY_VERIFY_WITH_TIMEOUT(binding().isEmpty(), YVTestWaitMs);
    QVERIFY(waitForRows(counters, 0));
}

void TstEqu::drawingsUploadedLinkedPreviewedAndUnlinked()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_BluePrintInfo"), QStringLiteral("100003")));
    QCOMPARE(m_win->getTabWidget(YVQAppMainWinRightBottom)->currentIndex(), 4);
    auto *drawings = find<YVQRecordListPane>(m_win, "YVEquBlueprintList");
    QVERIFY(waitForRows(drawings, 0));
    // Holds both the picture to upload and the copy saved later; the folder is removed with its
    // files when the function ends.
    QTemporaryDir dir;
    // The small and uneven size serves as a mark: 40 by 30 is looked for again in the preview and
    // in the saved copy.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = dir.filePath(QStringLiteral("pump section.png"));
    QVERIFY(picture.save(file));

    // Opened with its proposed code and closed untouched, it asks nothing.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, drawings, "YVQSYSACTION_ADD", "YVEquBlueprintAdd");
    QVERIFY(dialog);
    // The proposed code carries the equipment's number, 100003; what follows it is left open, as
    // the comparison stops at the prefix.
    QVERIFY(value(dialog, QStringLiteral("blueprintCd")).startsWith(QLatin1String("E-BP-100003-")));
    // Clears the record right before closing, so the 0 below speaks for the closing alone. The
    // proposed code must not count as something the user typed.
    YVQDialogSeam::reset();
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    // A new picture: chosen, uploaded, then the drawing made and linked.
    dialog = openDialog(m_win, drawings, "YVQSYSACTION_ADD", "YVEquBlueprintAdd");
    QVERIFY(dialog);
    QVERIFY(value(dialog, QStringLiteral("blueprintCd")).startsWith(QLatin1String("E-BP-100003-")));
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please select a Blueprint")));
    // The path is queued as the answer to the file dialog that the click opens; the filter that
    // dialog was given is then read from the record of the last one shown.
    YVQDialogSeam::pushFile(file);
    dialog->findChild<QToolButton *>(QStringLiteral("scan"))->click();
    QCOMPARE(YVQDialogSeam::lastShown().detail, QStringLiteral("(*.bmp *.jpg *.png)"));
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("localFile"))->text(), file);
    fill(dialog, QStringLiteral("blueprintName"), QStringLiteral("Generator cooling section"));
    fill(dialog, QStringLiteral("blueprintCd"), QStringLiteral("BP-602-01"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("New blueprint has been added successfully.")),
                             YVTestWaitMs);
    QVERIFY(waitForRows(drawings, 1));
    // The list's key is the number of the link between equipment and drawing. The drawing is a
    // record of its own, reached through the link's "blueprintNo", and the two are told apart to
    // the end of this function.
    const QString link = drawings->currentKey();
    const QVariantMap linkRow = m_env.server()->record(QStringLiteral("equ_comp_bp"), link);
    QCOMPARE(linkRow.value("compNo").toString(), QStringLiteral("100003"));
    const QVariantMap drawing =
        m_env.server()->record(QStringLiteral("cmn_blueprint"), linkRow.value("blueprintNo").toString());
    QCOMPARE(drawing.value("blueprintName").toString(), QStringLiteral("Generator cooling section"));
    QVERIFY(drawing.value("blueprintPath").toString().endsWith(QLatin1String(".png")));

    // The preview downloads the stored picture and shows it at its size; Save As writes it out.
    const int windows = m_win->childWins().size();
    action(drawings, "PREVIEW")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_win->childWins().size(), windows + 1, YVTestWaitMs);
    QPointer<YVQAppWinBase> preview = m_win->childWins().last();
    QCOMPARE(preview->windowTitle(), QStringLiteral("Blueprint Preview"));
    auto *view = preview->findChild<QGraphicsView *>();
    QVERIFY(view);
    // The picture is downloaded after the window has opened, so the scene may be missing or empty
    // at first.
    QTRY_VERIFY_WITH_TIMEOUT(view->scene() && !view->scene()->items().isEmpty(), YVTestWaitMs);
    QCOMPARE(view->scene()->itemsBoundingRect().size().toSize(), QSize(40, 30));
    QCOMPARE(preview->findChild<QLineEdit *>(QStringLiteral("blueprintCd"))->text(),
             QStringLiteral("BP-602-01"));
    // The picture's place is 800 wide (less only where the screen is narrower than that), and
    // the window holds it whole.
    QWidget *graph = preview->findChild<QWidget *>(QStringLiteral("graph"));
    // Twelve pixels are kept free beside the picture. A screen 1920 wide leaves 1908, so the width
    // is 800; one that is 800 wide leaves 788, and that is used instead.
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width() - 12;
    QTRY_COMPARE_WITH_TIMEOUT(graph->width(), qMin(800, room), YVTestWaitMs);
    QVERIFY(preview->rect().contains(QRect(graph->mapTo(preview, QPoint(0, 0)), graph->size())));
    const QString copy = dir.filePath(QStringLiteral("copy.png"));
    YVQDialogSeam::pushFile(copy);
    QVERIFY(QMetaObject::invokeMethod(preview->findChild<QWidget *>(QStringLiteral("graph")), "saveAs"));
    // A file that is missing or not yet complete gives a null image, whose size is 0 by 0, so
    // polling the size waits for a finished picture.
    QTRY_VERIFY_WITH_TIMEOUT(QImage(copy).size() == QSize(40, 30), YVTestWaitMs);
    delete preview.data();

    // A stored drawing picked from the list is linked as it is.
    dialog = openDialog(m_win, drawings, "YVQSYSACTION_ADD", "YVEquBlueprintAdd");
    QVERIFY(dialog);
    const int before = m_win->childWins().size();
    qobject_cast<YVQRecordDialog *>(dialog.data())->editToolBar()->findActionByName("SELECT")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_win->childWins().size(), before + 1, YVTestWaitMs);
    QPointer<YVQAppWinBase> picker = m_win->childWins().last();
    auto *stored = find<YVQRecordListPane>(picker, "blueprintSelectList");
    // The stored drawings include the one made above, so at least three are asked for and not an
    // exact number.
    QTRY_VERIFY_WITH_TIMEOUT(rows(stored) >= 3, YVTestWaitMs);
    QVERIFY(selectRow(stored, QStringLiteral("100002")));
    stored->getToolbar()->findActionByName("OK")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, QStringLiteral("blueprintName")),
                              QStringLiteral("Fuel oil booster pump section"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // A stored drawing already has its picture, so the field for a local file is hidden and there
    // is nothing to upload.
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("localFile"))->isVisibleTo(dialog));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(drawings, 2));
    // The new link must point to drawing 100002 itself; a fresh number here would mean that a copy
    // had been made.
    QCOMPARE(m_env.server()
                 ->record(QStringLiteral("equ_comp_bp"), drawings->currentKey())
                 .value("blueprintNo")
                 .toString(),
             QStringLiteral("100002"));

    // Edit the new drawing's data; unlink it.
    QVERIFY(selectKey(drawings, link));
    dialog = openDialog(m_win, drawings, "YVQSYSACTION_EDIT", "YVEquBlueprintAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("blueprintCd")), QStringLiteral("BP-602-01"));
    fill(dialog, QStringLiteral("blueprintNameEn"), QStringLiteral("Generator cooling section (en)"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The edit is opened from the link's row but changes the drawing's record, so the new name is
    // looked up under the drawing's number.
    QCOMPARE(m_env.stored(QStringLiteral("cmn_blueprint"), linkRow.value("blueprintNo").toString(),
                          QStringLiteral("blueprintNameEn")),
             QStringLiteral("Generator cooling section (en)"));
    QTRY_COMPARE_WITH_TIMEOUT(drawings->currentKey(), link, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(drawings, "YVQSYSACTION_DEL")->trigger();
    // What is removed is the link. The other drawing's link stays, hence the one row left below.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(QStringLiteral("equ_comp_bp"), link).isEmpty(),
                             YVTestWaitMs);
    QVERIFY(waitForRows(drawings, 1));
}

void TstEqu::rightsHideListActions()
{
    QVERIFY(openWin());
    // The rights are fetched after the window opens, so the visibility of the commands says
    // something only when they have arrived.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    for (const char *name : {"YVQSYSACTION_ADD", "COPY", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL",
                             "YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"})
        QVERIFY2(action(list(), name)->isVisible(), name);
    // The window took its rights for the admin. It is closed before the officer signs in, so the
    // next openWin() builds one that asks again.
    QVERIFY(m_env.closeWindows({kTitle}));

    // The officer may refresh and print only.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    QVERIFY(openWin());
    // The officer's window reaches this same state: it tells that the rights have arrived, and the
    // actions below show which ones they are.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    for (const char *name : {"YVQSYSACTION_ADD", "COPY", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"})
        QVERIFY2(!action(list(), name)->isVisible(), name);
    for (const char *name : {"YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"})
        QVERIFY2(action(list(), name)->isVisible(), name);
    QVERIFY(m_env.closeWindows({kTitle}));
    // The functions after this one expect the admin's rights.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// The same steps run with a node and without one. Whether the node's number is empty is what the
// test derives its expectations from, so a further row needs no other change.
void TstEqu::listAsksForAShipBeforeItLoads_data()
{
    QTest::addColumn<QString>("stdNo");
    QTest::addColumn<QString>("stdCode");
    QTest::newRow("a node") << QStringLiteral("310210") << QStringLiteral("601");
    QTest::newRow("no node") << QString() << QString();
}

void TstEqu::listAsksForAShipBeforeItLoads()
{
    QFETCH(QString, stdNo);
    QFETCH(QString, stdCode);
    YVQAppMainWin borrower;
    YVQWidget holder;
    auto *lent = qobject_cast<YVQRecordListPane *>(
        objectOf(lend(QStringLiteral("YVEQU_NewEquList"),
                      QVariantMap{{"parentWin", QVariant::fromValue<QObject *>(&borrower)},
                                  {"parent", QVariant::fromValue<QObject *>(&holder)}})));
    QVERIFY(lent);
    // A list that knows no ship starts with its commands off, and the refused call below must not
    // turn them on.
    QVERIFY(!lent->getToolbar()->isEnabled());

    // Whatever the tree hands over, without a ship the list says what it needs and asks nothing.
    QVERIFY(QMetaObject::invokeMethod(lent, "changeByStdID", Q_ARG(QString, stdNo), Q_ARG(QString, "1"),
                                      Q_ARG(QString, stdCode)));
    QVERIFY(dialogShown(QStringLiteral("You can see equipment information after selecting a ship.")));
    QVERIFY(!borrower.isPending(QStringLiteral("YVEquInfoList_GetInfoList")));
    QVERIFY(!lent->getToolbar()->isEnabled());

    // With the ship, a node loads the list and its commands come.
    QVERIFY(QMetaObject::invokeMethod(lent, "changeByShip", Q_ARG(QString, QStringLiteral("S001"))));
    // The node handed over before was kept although the list had refused to load. The ship alone
    // is therefore enough to start the request for 310210, while without a node nothing is asked
    // and the toolbar stays off.
    QCOMPARE(borrower.isPending(QStringLiteral("YVEquInfoList_GetInfoList")), !stdNo.isEmpty());
    QCOMPARE(lent->getToolbar()->isEnabled(), !stdNo.isEmpty());
    // Lets a running request finish before the borrower and the holder are destroyed at the end of
    // the function.
    QTRY_VERIFY_WITH_TIMEOUT(!borrower.isPending(QStringLiteral("YVEquInfoList_GetInfoList")), YVTestWaitMs);
}

// The counterpart of a list without a ship: here the ship is known and only the node is lost, so
// the commands stay on and each one explains itself when triggered.
void TstEqu::emptiedListKeepsItsCommandsAndSaysWhatIsMissing()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_BasicInfo"), QStringLiteral("100001")));
    QVERIFY(list()->getToolbar()->isEnabled());
    // A ship tree without nodes hands over no node: the list empties, its commands stay and say
    // what they lack.
    QVERIFY(QMetaObject::invokeMethod(list(), "changeByStdID", Q_ARG(QString, QString()),
                                      Q_ARG(QString, QStringLiteral("1")), Q_ARG(QString, QString())));
    QVERIFY(waitForRows(list(), 0));
    QVERIFY(list()->getToolbar()->isEnabled());
    for (const char *name : {"YVQSYSACTION_ADD", "COPY", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"})
        QVERIFY2(action(list(), name)->isEnabled(), name);
    // Add misses the node, whereas edit and delete miss a row, so their messages differ; none of
    // them may open a window, which the last check confirms.
    action(list(), "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(QStringLiteral("You can't add equ. information before you choose a specific CWBT.")));
    action(list(), "YVQSYSACTION_EDIT")->trigger();
    QVERIFY(dialogShown(QStringLiteral("Please select an equipment to edit.")));
    action(list(), "YVQSYSACTION_DEL")->trigger();
    QVERIFY(dialogShown(QStringLiteral("Please select an equipment to delete.")));
    QVERIFY(m_win->childWins().isEmpty());
}

// An equipment is filed under a node of its ship's own tree: on a node of the standard tree, Add and
// Copy say so at once, open nothing and send nothing; back on the ship's tree they open.
void TstEqu::standardNodeTakesNoNewEquipment()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_BasicInfo"), QStringLiteral("100001")));
    // Compared again at the very end: neither the refusals nor the dialog that is opened but not
    // saved may change the ship's equipment.
    const int stored = int(equipment(QStringLiteral("S001")).size());
    auto *standard = tree()->findChild<QCheckBox *>(QStringLiteral("standardCwbt"));
    standard->click();
    auto *view = tree()->findChild<QTreeView *>();
    QTRY_COMPARE_WITH_TIMEOUT(
        view->model()->index(0, 0).data(YVQDtoModel::KeyRole).toMap().value("stdNo").toString(),
        QStringLiteral("300000"), YVTestWaitMs);
    QVERIFY(clickTreeNode(tree(), QStringLiteral("stdNo"), QStringLiteral("300210")));
    // Waits until the list itself has taken over the standard node. The commands judge by the
    // list's node, so an earlier trigger would still find the ship's.
    QTRY_COMPARE_WITH_TIMEOUT(list()->listValue(QStringLiteral("stdNo")), QStringLiteral("300210"), YVTestWaitMs);
    QVERIFY(QTest::qWaitFor([&] { return !list()->isLoading(); }, YVTestWaitMs));
    // Drops whatever was shown on the way here, so the two messages below can only come from the
    // two commands.
    YVQDialogSeam::reset();
    action(list(), "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(QStringLiteral("You can't add equ. information before you choose a specific CWBT.")));
    action(list(), "COPY")->trigger();
    QVERIFY(dialogShown(QStringLiteral("You can't copy and add equ. information before you choose a specific CWBT.")));
    QVERIFY(m_win->childWins().isEmpty());

    // The ship's tree again: a node of it takes a new equipment.
    standard->click();
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->index(0, 0).data().toString(), QStringLiteral("Northern Star"),
                              YVTestWaitMs);
    QVERIFY(clickTreeNode(tree(), QStringLiteral("stdCode"), QStringLiteral("601")));
    // Two conditions, because the list may pass through a moment without any node while the trees
    // change: it must have left 300210 and must have a new node.
    QTRY_VERIFY_WITH_TIMEOUT(list()->listValue(QStringLiteral("stdNo")) != QLatin1String("300210") && !list()->listValue(QStringLiteral("stdNo")).isEmpty(),
                             YVTestWaitMs);
    action(list(), "YVQSYSACTION_ADD")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_win->childWins().size(), 1, YVTestWaitMs);
    // The dialog is opened only to show that the node is accepted. It is not saved, and cleanup()
    // deletes it.
    QVERIFY(m_win->childWins().first()->inherits("YVEquInfoAdd"));
    QCOMPARE(int(equipment(QStringLiteral("S001")).size()), stored);
}

// Each list's columns are at least the widths the window gives them, and never cut their titles.
void TstEqu::listColumnsAtTheirWidths_data()
{
    // The widths are listed in the order of the columns, and the pane's class name says which list
    // on the opened tab they belong to.
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("compNo");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("equipment") << QStringLiteral("EQU_BasicInfo") << QStringLiteral("100001")
                               << QStringLiteral("YVEquInfoList") << QList<int>{95, 150, 70, 75, 160, 80};
    QTest::newRow("jobs") << QStringLiteral("EQU_WorkInfo") << QStringLiteral("100001")
                          << QStringLiteral("YVEquJobList") << QList<int>{200, 80, 100, 100, 90, 100, 90};
    QTest::newRow("drawings") << QStringLiteral("EQU_BluePrintInfo") << QStringLiteral("100003")
                              << QStringLiteral("YVEquBlueprintList") << QList<int>{235, 120, 180};
}

void TstEqu::listColumnsAtTheirWidths()
{
    QFETCH(QString, function);
    QFETCH(QString, compNo);
    QFETCH(QString, pane);
    QFETCH(QList<int>, widths);
    // Compares the widths the pane declares with the list first, without a window. The measuring
    // below then shows whether the table on screen keeps to them.
    QCOMPARE(declaredWidths(pane), widths);
    QVERIFY(showEquipment(function, compNo));
    auto *shown = find<YVQRecordListPane>(m_win, qPrintable(pane));
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(rows(shown) >= 0 && !shown->isLoading(),
                             YVTestWaitMs);
    // Collects all columns that are too narrow before failing, so one run names every one of them
    // in the message.
    const QStringList narrow = narrowColumns(shown, widths);
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral("; "))));
}

// A ship added to a company the wizard made starts with counter groups, as the demo's first ship has
// them: its first equipment is bound to one in the counter dialog, whose pick list offers them.
void TstEqu::newShipsFirstCounter()
{
    QString error;
    QVERIFY2(YVTestWizardCompany::make(m_env.server(), QStringLiteral("C063"), QStringLiteral("Sixty Three Lines"),
                                       QStringLiteral("C063-boss"), QStringLiteral("Boss-of-C063"), &error),
             qPrintable(error));
    // The open window belongs to the old login and company, so it goes before either of them
    // changes.
    delete m_win.data();
    // Runs on every way out, also when a failed check returns early, and puts the admin's login
    // and company C001 back. Without it the next function to run would work in the new company.
    const auto back = qScopeGuard([this] {
        delete m_win.data();
        m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword());
        YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    });
    QVERIFY(m_env.login(QStringLiteral("C063-boss"), QStringLiteral("Boss-of-C063")));
    // The company is set in the session as well as through the login, and the guard above puts
    // both back.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C063"));
    QString root;
    for (const QVariantMap &node : m_env.rowsOf(QStringLiteral("org_info"), QStringLiteral("companyNo"),
                                                QStringLiteral("C063")))
        root = node.value("stdNo").toString();
    // The ship is added by calling the server directly, since only the outcome matters here; its
    // number is taken from the answer, as the server assigns it.
    const YVTestAnswer added = YVTestWizardCompany::call(
        QStringLiteral("psn"), QStringLiteral("YVPsnShipAdd_AddShipInfo"), QStringLiteral("orgShip"),
        {{QStringLiteral("TDto.StdParent"), root},
         {QStringLiteral("TDto.shipNameCn"), QStringLiteral("New Star")},
         {QStringLiteral("TDto.shipNameEn"), QStringLiteral("New Star")}});
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString ship = added.record().value("shipNo").toString();
    QString treeRoot, leaf, leafCode;
    // The new ship already has its own tree. The root is the node without a parent, and the first
    // node marked as a leaf will take the equipment; both numbers are new for each ship and have
    // to be looked up.
    for (const QVariantMap &node : m_env.rowsOf(QStringLiteral("equ_industry_std"), QStringLiteral("shipNo"), ship)) {
        if (node.value("stdParent").toString().isEmpty())
            treeRoot = node.value("stdNo").toString();
        if (leaf.isEmpty() && node.value("stdLeaf").toString() == QLatin1String("1")) {
            leaf = node.value("stdNo").toString();
            leafCode = node.value("stdCode").toString();
        }
    }
    QVERIFY(!treeRoot.isEmpty() && !leaf.isEmpty());
    // The equipment is also made by a direct call, with the leaf's number and code sent along,
    // because there is no dialog here to take them from the tree.
    const YVTestAnswer engine = YVTestWizardCompany::call(
        QStringLiteral("equ"), QStringLiteral("YVEquInfoAdd_AddEqu"), QStringLiteral("equComponentAdd"),
        {{QStringLiteral("TDto.shipNo"), ship},
         {QStringLiteral("TDto.stdNo"), leaf},
         {QStringLiteral("TDto.compCwbtCd"), leafCode},
         {QStringLiteral("TDto.compCd"), leafCode + QStringLiteral("X")},
         {QStringLiteral("TDto.supervisorDeptCd"), QStringLiteral("100002")},
         {QStringLiteral("TDto.compClassCd"), QStringLiteral("100001")},
         {QStringLiteral("TDto.cosCd"), QStringLiteral("100001")},
         {QStringLiteral("TDto.compName"), QStringLiteral("Main engine")}});
    QVERIFY2(engine.ok(), qPrintable(engine.message));
    const QString compNo = engine.record().value("compNo").toString();

    QVERIFY(openWin(QStringLiteral("EQU_CounterInfo")));
    QVERIFY(chooseShip(ship, QStringLiteral("New Star")));
    QVERIFY(includeChildren(tree(), true));
    // With the children ticked, the root lists the equipment of the leaf as well, so the leaf need
    // not be found and clicked in the tree.
    QVERIFY2(clickTreeNode(tree(), QStringLiteral("stdNo"), treeRoot), qPrintable(treeRoot));
    QVERIFY(QTest::qWaitFor([&] { return !list()->isLoading(); }, YVTestWaitMs));
    QVERIFY(selectKey(list(), compNo));
    auto *counters = find<YVQRecordListPane>(m_win, "YVEquCounterList");
    QVERIFY(waitForRows(counters, 0));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, counters, "YVQSYSACTION_ADD", "YVEquCounterAdd");
    QVERIFY(dialog);
    // The pick list offers the ship's own groups, the copies of the demo's first ship's.
    const int windows = int(m_win->childWins().size());
    // Opens the pick list through the field's own button, as a user would; setting the value
    // directly would not show what is on offer.
    dialog->findChild<YVQSelect *>()->findChild<QToolButton *>()->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(m_win->childWins().size()), windows + 1, YVTestWaitMs);
    QPointer<YVQAppWinBase> picks = m_win->childWins().last();
    auto *table = picks->findChild<QTableView *>();
    QTRY_VERIFY_WITH_TIMEOUT(table->model() && table->model()->rowCount() > 0, YVTestWaitMs);
    QStringList offered;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        offered << table->model()->index(row, 1).data().toString();
    // Sorted because the order of the rows is not what is tested, only that both names are there
    // and no others.
    offered.sort();
    QCOMPARE(offered, (QStringList{"Generators", "Main engine"}));
    QVERIFY(picks->findChild<QLabel *>(QStringLiteral("noticeLine"))->isHidden());
    picks->close();
    // Read by ship from the store, so these are the new ship's own two groups and not those of the
    // demo's ship, which may carry the same names.
    const QList<QVariantMap> groups = m_env.rowsOf(QStringLiteral("equ_counter_group"), QStringLiteral("shipNo"), ship);
    QCOMPARE(groups.size(), 2);
    fill(dialog, QStringLiteral("ctgNo"), groups.first().value("ctgNo").toString());
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> bound = m_env.rowsOf(QStringLiteral("equ_comp_ctg"), QStringLiteral("compNo"), compNo);
    // Exactly one binding for this equipment, and it points to the group that was chosen.
    QCOMPARE(bound.size(), 1);
    QCOMPARE(bound.first().value("ctgNo").toString(), groups.first().value("ctgNo").toString());
}

// Provides main() with an application object that can show widgets. The moc include after it is
// needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstEqu)
#include "tst_equ.moc"

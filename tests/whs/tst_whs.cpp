// The warehouse plug-in loaded by the workbench against the stand-in: its menu and commands,
// "Warehouse Info" (department tree, warehouses, the warehouse dialog), "Warehouse Type", the
// warehouse list it lends, "Warehouse Alarm" (alarm rules with their pick fields) and the rights
// of their actions.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWizardCompany.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQNoticeLine.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kInfoTitle = QStringLiteral("Warehouse Info");
const QString kTypeTitle = QStringLiteral("Warehouse Type");
const QString kAlarmTitle = QStringLiteral("Warehouse Alarm");
const QString kIoTitle = QStringLiteral("Whs.IO");
const QString kWarehouses = QStringLiteral("whs_warehouse");
const QString kTypes = QStringLiteral("whs_warehouse_type");
const QString kAlarms = QStringLiteral("whs_alarm");
const QString kStock = QStringLiteral("whs_stock");
const QString kInfoGet = QStringLiteral("YVWhsInfoList_GetWhsList");

// Sorted, so a comparison doesn't depend on the order in which the list shows its rows. Duplicates
// are kept: a warehouse listed twice fails the comparison. With no rows the loop isn't entered and
// the result is empty.
QStringList firstColumn(YVQDataListView *list)
{
    QStringList texts;
    for (int row = 0; row < rows(list); ++row)
        texts.append(cell(list, row, 0));
    texts.sort();
    return texts;
}

// The key is the same one m_env is built with; the two must agree, or the plug-in that was loaded
// isn't the one looked up here.
YVQApp *app()
{
    return YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Whs"));
}

// The argument of YVQCORE_OpenAppWin. Without a valid param the map has no "param" entry at all,
// rather than one holding an invalid value.
QVariantMap openArg(const QString &function, const QVariant &param = QVariant())
{
    QVariantMap arg{{QStringLiteral("function"), function}};
    if (param.isValid())
        arg.insert(QStringLiteral("param"), param);
    return arg;
}
} // namespace

// Qt Test runs the slots in declaration order, with init() and cleanup() around each data row too.
// The order matters at the end: rightsHideAndRefuse closes the window in m_info and doesn't set it
// again, and newCompanysFirstWarehouse leaves a second company with a warehouse. A new test that
// uses m_info belongs before those two.
class TstWhs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuAndCommands();
    void warehousesFollowTheTree();
    void addEditDeleteWarehouse();
    void warehouseDialogChecks_data();
    void warehouseDialogChecks();
    void warehouseDialogKeepsItsSize();
    void typesAddEditDelete();
    void alarmRulesFollowTheWarehouse();
    void alarmRuleAddEditDelete();
    void alarmRuleChecks_data();
    void alarmRuleChecks();
    void lendWarehouseList();
    void rightsHideAndRefuse();
    void newCompanysFirstWarehouse();

private:
    YVQAppMainWin *open(const QString &function, const QString &title);
    // Looked up by object name at each call instead of being stored, so it follows m_info when a
    // test opens the window anew.
    YVQRecordListPane *infoList() const { return find<YVQRecordListPane>(m_info, "whsInfoList"); }
    QWidget *tree() const { return find(m_info, "whsTree"); }
    // Chooses a department in the tree of m_info and waits for its warehouses; false when the node
    // isn't found or the wait runs out.
    bool showDept(const QString &stdNo);
    YVQRecordDialog *openWarehouseAdd(const QString &stdNo);
    YVQRecordDialog *openAlarmAdd(const QString &whsNo);

    // Built with the test object but started in initTestCase(), so a failed start is reported as a
    // failed test with its error text.
    YVTestEnv m_env{yvTestPath(YV_WHS_PLUGIN), QStringLiteral("Yorvan.TivApp.Whs")};
    // A QPointer, since the window belongs to the workbench and tests close it: the pointer turns
    // null when the window is destroyed instead of dangling.
    QPointer<YVQAppMainWin> m_info;
};

void TstWhs::initTestCase()
{
    // Registers the reply pointer with Qt's type system, which signal spies and queued connections
    // need to carry an argument of that type.
    qRegisterMetaType<YVQReply *>();
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    // The login comes before the first window is opened, because the window asks the server for
    // its data under the session of the user signed in.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_info = open(QStringLiteral("WHS_BasicInfo"), kInfoTitle);
    QVERIFY(m_info);
}

// Windows go first and the server after them, so no window is still open with requests when its
// server stops.
void TstWhs::cleanupTestCase()
{
    m_env.closeWindows({kInfoTitle, kTypeTitle, kAlarmTitle, kIoTitle});
    m_env.stop();
}

// Dialogs shown and answers queued by an earlier test must not count in the next one: tests
// compare shownCount() with 0 and read lastShown().
void TstWhs::init()
{
    YVQDialogSeam::reset();
}

// Removes dialogs still open on the three main windows, such as those warehouseDialogChecks leaves
// after a refused save. The main windows themselves stay open for the next test.
void TstWhs::cleanup()
{
    for (const QString &title : {kInfoTitle, kTypeTitle, kAlarmTitle}) {
        // A title with no open window gives a null pointer, which qobject_cast passes on as null,
        // so closed windows are skipped.
        if (auto *win = qobject_cast<YVQAppWinBase *>(m_env.window(title))) {
            for (YVQAppWinBase *child : win->childWins())
                delete child;
        }
    }
}

// Gives the window already open under this title if there is one, as menuAndCommands checks for
// "Warehouse Info". Tests may therefore call it again to get at a window.
YVQAppMainWin *TstWhs::open(const QString &function, const QString &title)
{
    return m_env.openWindow<YVQAppMainWin>(function, title);
}

bool TstWhs::showDept(const QString &stdNo)
{
    if (!clickTreeNode(tree(), QStringLiteral("stdNo"), stdNo))
        return false;
    // Two conditions: no list request is under way, and the list has a row count. Zero counts as
    // loaded, so this also works for a company or ship, which has no warehouses of its own.
    return QTest::qWaitFor([&] { return !m_info->isPending(kInfoGet) && rows(infoList()) >= 0; },
                           YVTestWaitMs);
}

// The department has to be listed first, since the add action takes the department for the new
// warehouse from the tree. Null means the node, the dialog or its readiness was missing, and
// callers check for it.
YVQRecordDialog *TstWhs::openWarehouseAdd(const QString &stdNo)
{
    if (!showDept(stdNo))
        return nullptr;
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(m_info, infoList(), "YVQSYSACTION_ADD", "YVWhsInfoAdd"));
    // Callers read and fill fields straight away, so the dialog is handed out only after it has
    // reached state 2. One that doesn't get there in time is reported as null.
    if (dialog && !QTest::qWaitFor([&] { return state(dialog) == 2; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

void TstWhs::menuAndCommands()
{
    // Asking for a window that is open gives the same object back, not a second one.
    QCOMPARE(open(QStringLiteral("WHS_BasicInfo"), kInfoTitle), m_info.data());
    QMenuBar bar;
    QVERIFY(app()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Warehouse Management"));
    QStringList entries;
    for (QAction *a : bar.actions().first()->menu()->actions())
        entries.append(a->text());
    // The whole list is compared, so an entry added, renamed or moved in the menu fails here and
    // has to be entered at its place.
    QCOMPARE(entries, (QStringList{"Warehouse Info", "Stock Out", "Stock In", "Warehouse Type",
                                   "Warehouse Alarm", "Stock Info", "Stock Alarm", "Stock Check"}));
    // Unknown commands and keys (case counts) answer false and open nothing.
    QCOMPARE(app()->externalCall(QStringLiteral("YVWHS_NoSuchCommand"), QVariant()), QVariant(false));
    // The function that opens this window is "WHS_Type", as typesAddEditDelete uses it; "whs_type"
    // differs in case alone and must not be found.
    QCOMPARE(app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), openArg(QStringLiteral("whs_type"))),
             QVariant(false));
    QVERIFY(!m_env.window(kTypeTitle));
    // The hand-over word of other modules answers true.
    QCOMPARE(app()->externalCall(QStringLiteral("YVWHS_OpenIOWin"), QVariant()), QVariant(true));
}

void TstWhs::warehousesFollowTheTree()
{
    // The company at the root is no department: the window opens on its first department, which
    // lists its warehouses.
    QTRY_VERIFY_WITH_TIMEOUT(tree()->findChild<QTreeView *>()->model(), YVTestWaitMs);
    // Nothing has been clicked yet: the department number in the list's parameters comes from the
    // choice the tree made when it loaded.
    QTRY_COMPARE_WITH_TIMEOUT(infoList()->listParam(QStringLiteral("orgNo")), QStringLiteral("100"), YVTestWaitMs);
    QCOMPARE(tree()->findChild<QTreeView *>()->currentIndex().data().toString(),
             QStringLiteral("Technical Department"));
    // The parameter is set before the answer arrives, so the rows need a wait of their own.
    QTRY_COMPARE_WITH_TIMEOUT(firstColumn(infoList()), QStringList{QStringLiteral("WH001")}, YVTestWaitMs);
    QVERIFY(infoList()->getToolbar()->isEnabled());
    QVERIFY(showDept(QStringLiteral("100")));
    QVERIFY(infoList()->getToolbar()->isEnabled());
    QCOMPARE(firstColumn(infoList()), QStringList{QStringLiteral("WH001")});
    QCOMPARE(cell(infoList(), 0, 2), QStringLiteral("Spare-part warehouse"));
    QCOMPARE(cell(infoList(), 0, 3), QStringLiteral("Technical Department"));
    // With child departments: the tree reads itself again and chooses its first department again,
    // now with those below it.
    auto *box = find<QCheckBox>(tree(), "includeChildren");
    QCOMPARE(box->text(), QStringLiteral("Include Child Department Warehouse"));
    // Connected by signature text because tree() gives a plain QWidget, which doesn't declare this
    // signal. The spy has to exist before the click, or the announcement could be missed.
    QSignalSpy shown(tree(), SIGNAL(showChildDeptSignal(QString, QString, QString, QString)));
    box->click();
    QVERIFY(shown.wait(YVTestWaitMs));
    // Compares the department and the child flag; the last two arguments are left unchecked.
    QCOMPARE(shown.takeFirst().mid(0, 2), (QVariantList{QStringLiteral("100"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(infoList()->listParam(QStringLiteral("queryType")), QStringLiteral("1"), YVTestWaitMs);
    // WH001 belongs to department 100 and WH002 to 110 below it, so the list grows from one
    // warehouse to two. Alone, 110 lists WH002 as well, which addEditDeleteWarehouse relies on.
    QTRY_COMPARE_WITH_TIMEOUT(firstColumn(infoList()), (QStringList{QStringLiteral("WH001"), QStringLiteral("WH002")}),
                              YVTestWaitMs);
    // A ship is no department; its own departments hold its stores. The tree says so.
    auto *notice = qobject_cast<YVQRecordTreePane *>(tree())->noticeLine();
    // isHidden() looks at the notice's own flag, not at whether its parents are on screen, so the
    // check holds wherever the window stands.
    QVERIFY(notice->isHidden());
    QVERIFY(showDept(QStringLiteral("510")));
    QCOMPARE(rows(infoList()), 0);
    // No rows alone would also fit an empty department; the disabled toolbar tells that nothing
    // can be added at this node.
    QVERIFY(!infoList()->getToolbar()->isEnabled());
    QCOMPARE(notice->text(), QStringLiteral("Choose a department: a warehouse belongs to a department, not to a "
                                            "company, fleet or ship."));
    QVERIFY(!notice->isHidden());
    // The box is still ticked here. Moving from ship 510 to its department 511 must take the
    // notice away again and list WH004.
    QVERIFY(showDept(QStringLiteral("511")));
    QVERIFY(notice->isHidden());
    QCOMPARE(firstColumn(infoList()), QStringList{QStringLiteral("WH004")});
    box->click();
    QVERIFY(showDept(QStringLiteral("100")));
    // Unticking makes the tree read itself again, so the list may be asked for more than once. The
    // waits let the last request settle before the rows are compared.
    QTRY_COMPARE_WITH_TIMEOUT(infoList()->listParam(QStringLiteral("queryType")), QStringLiteral("0"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(firstColumn(infoList()), QStringList{QStringLiteral("WH001")}, YVTestWaitMs);
    // The notice in the tree is the only message for a wrong choice; merely browsing must not
    // bring up a message box.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// Follows one warehouse through its whole life: added in department 110, edited, given an alarm
// rule and deleted. The table ends as it began, which the tests after it build on.
void TstWhs::addEditDeleteWarehouse()
{
    // Not at the company itself.
    QVERIFY(showDept(QStringLiteral("1")));
    QVERIFY(!infoList()->getToolbar()->isEnabled());
    const int children = int(m_info->childWins().size());
    // The toolbar is disabled, but trigger() calls the action directly, so this reaches the check
    // behind the button. The refusal must leave the number of child windows as it was.
    action(infoList(), "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(QStringLiteral("You can't add warehouse information before you choose a department.")));
    QCOMPARE(int(m_info->childWins().size()), children);

    const int before = m_env.server()->records(kWarehouses).size();
    // The QPointer turns null when the dialog is destroyed. After a save that is the sign of
    // success waited for below; a refused save leaves the dialog standing.
    QPointer<YVQRecordDialog> dialog = openWarehouseAdd(QStringLiteral("110"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Warehouse"));
    // The department chosen in the tree; no type chosen yet.
    QCOMPARE(value(dialog, QStringLiteral("orgNo")), QStringLiteral("110"));
    QCOMPARE(value(dialog, QStringLiteral("whsTypeNo")), QString());
    // The spaces around the name are deliberate. They must arrive in the record unchanged,
    // although a name made of spaces alone is refused in warehouseDialogChecks.
    fill(dialog, {{QStringLiteral("whsTypeNo"), QStringLiteral("WT002")},
                  {QStringLiteral("whsName"), QStringLiteral(" Paint Store ")},
                  {QStringLiteral("whsPhone"), QStringLiteral("021-5550199")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Read without a further wait: the dialog closes after the server has taken the record, so the
    // new row is already there.
    QCOMPARE(m_env.server()->records(kWarehouses).size(), before + 1);
    // The new warehouse is current after the reload; its name went as typed.
    QTRY_COMPARE_WITH_TIMEOUT(cell(infoList(), infoList()->getTableView()->currentIndex().row(), 1),
                              QStringLiteral(" Paint Store "), YVTestWaitMs);
    // The server gives the key, so the test can't know it beforehand. It is taken from the current
    // row and names this warehouse in the rest of the test.
    const QString added = infoList()->currentKey();
    QVariantMap stored = m_env.server()->record(kWarehouses, added);
    QCOMPARE(stored.value("orgNo").toString(), QStringLiteral("110"));
    QCOMPARE(stored.value("whsTypeNo").toString(), QStringLiteral("WT002"));
    // No field of the dialog was filled with a company; it has to come from the session of the
    // user signed in.
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));

    dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(m_info, infoList(), "YVQSYSACTION_EDIT", "YVWhsInfoAdd"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Warehouse"));
    // An edit has to load the stored record first. Comparing or filling before that would meet
    // empty fields or be overwritten by the answer.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("whsTypeNo")), QStringLiteral("WT002"));
    QCOMPARE(value(dialog, QStringLiteral("orgNo")), QStringLiteral("110"));
    fill(dialog, {{QStringLiteral("whsTypeNo"), QStringLiteral("WT001")},
                  {QStringLiteral("whsLocation"), QStringLiteral("Dock 7")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The list read again after the save, before another department is asked for.
    QTRY_VERIFY_WITH_TIMEOUT(!m_info->isPending(kInfoGet), YVTestWaitMs);
    stored = m_env.server()->record(kWarehouses, added);
    QCOMPARE(stored.value("whsTypeNo").toString(), QStringLiteral("WT001"));
    QCOMPARE(stored.value("whsLocation").toString(), QStringLiteral("Dock 7"));
    // The edit touched the type and the location. A field left alone must keep its stored value,
    // here including the outer spaces.
    QCOMPARE(stored.value("whsName").toString(), QStringLiteral(" Paint Store "));

    // Delete: No sends nothing.
    QVERIFY(showDept(QStringLiteral("110")));
    // Deleting works on the current row, and the warehouse added above is still listed beside
    // WH002, so the row is chosen explicitly.
    QVERIFY(selectRow(infoList(), QStringLiteral("WH002")));
    // Queued before the trigger because the question is asked and answered inside trigger(); the
    // next line can already read its text.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(infoList(), "YVQSYSACTION_DEL")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Are you sure to delete a warehouse?(Its alarm rules are deleted with it; a warehouse "
                            "holding stock or stock checks is not deleted)"));
    // A request would be pending as soon as it was sent, so checking right after the trigger is
    // enough to show that No stopped it.
    QVERIFY(!m_info->isPending(QStringLiteral("YVWhsAdd_DelWhs")));
    // Yes on a warehouse holding stock and checks, that sheets name: it stays, with its stock, and the
    // user is told what holds it.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(infoList(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("The record is still used by stock-in sheets, stock-out sheets, warehouse "
                                   "stock, stock checks: it cannot be deleted. Stock leaves a warehouse only by "
                                   "the sheets and checks that move it, and its stock checks stay as its record.")),
        YVTestWaitMs);
    // Both records are read from the server, because a list that still shows the row wouldn't
    // prove that its stock survived.
    QVERIFY(!m_env.server()->record(kWarehouses, QStringLiteral("WH002")).isEmpty());
    QVERIFY(!m_env.server()->record(kStock, QStringLiteral("ST003")).isEmpty());
    // The warehouse added above holds nothing: Yes takes it, with its alarm rule.
    QVERIFY(answerCode(m_info, QStringLiteral("whs"), QStringLiteral("YVWhsAlertAdd_AddAlert"),
                       {{QStringLiteral("WhsAlarm.whsNo"), added},
                        {QStringLiteral("WhsAlarm.entityNo"), QStringLiteral("100101")},
                        {QStringLiteral("WhsAlarm.unitNo"), QStringLiteral("100005")},
                        {QStringLiteral("WhsAlarm.alarmHi"), QStringLiteral("9")},
                        {QStringLiteral("WhsAlarm.alarmLo"), QStringLiteral("1")}})
                .isEmpty());
    // Makes sure the rule exists before the deletion. Otherwise the later check that no rule is
    // left would pass without anything having been deleted.
    QCOMPARE(m_env.rowsOf(kAlarms, QStringLiteral("whsNo"), added).size(), 1);
    // The refused deletion left WH002 as the current row; without this choice the second Yes would
    // be asked for WH002 again.
    QVERIFY(selectRow(infoList(), added));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(infoList(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kWarehouses, added).isEmpty(), YVTestWaitMs);
    // The rule was never deleted by itself: it has to go together with its warehouse, as the
    // question promised.
    QVERIFY(m_env.rowsOf(kAlarms, QStringLiteral("whsNo"), added).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A warehouse has been deleted successfully.")),
                             YVTestWaitMs);
    // The deletion took the chosen warehouse and not its neighbour in the same department.
    QVERIFY(!m_env.server()->record(kWarehouses, QStringLiteral("WH002")).isEmpty());
}

// Each row breaks one rule and keeps the other two, so its warning can't be the work of another
// check. The order in which the dialog checks its fields is not tested.
void TstWhs::warehouseDialogChecks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("dept");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // An empty type means the field is left as the dialog opened it, with nothing chosen.
    QTest::newRow("no type") << "" << true << "Store"
                             << "Please select a warehouse type name"
                             << "whsTypeNo";
    // The dialog starts with the department from the tree, so false makes the test empty that
    // field.
    QTest::newRow("no department") << "WT001" << false << "Store"
                                   << "Please select a warehouse department"
                                   << "orgNo";
    // Three spaces, not an empty text: a name without any visible character has to count as
    // missing.
    QTest::newRow("blank name") << "WT001" << true << "   "
                                << "Please input a warehouse name"
                                << "whsName";
}

// A warehouse type of a hundred characters: the dialog keeps the size the usual types give it, the
// long type elides in its box (whole in its tooltip), and the department's name shows whole; a
// department whose name needs more room than the dialog's row gives widens the dialog, never cut.
void TstWhs::warehouseDialogKeepsItsSize()
{
    const QString typeName =
        m_env.server()->record(kTypes, QStringLiteral("WT002")).value("whsTypeName").toString();
    const QVariantMap dept = m_env.server()->record(QStringLiteral("org_info"), QStringLiteral("110"));
    auto *deptTree = qobject_cast<YVQRecordTreePane *>(tree());
    QVERIFY(deptTree && !dept.isEmpty());
    // Read again, and the department it then announces listed.
    const auto refreshTree = [&] {
        // Starts the reading and returns at once. The wait covers two requests, the tree's own and
        // the list of the department it announces after loading.
        deptTree->refreshTree();
        return QTest::qWaitFor(
            [&] {
                return !m_info->isPending(QStringLiteral("YVWhsTree_GetTreeList")) &&
                       !m_info->isPending(kInfoGet);
            },
            YVTestWaitMs);
    };
    // Runs at every way out of the test, including a failed QVERIFY, so later tests find the usual
    // names. It uses typeName, dept and refreshTree by reference, and these must stay declared
    // above it, since locals are destroyed in reverse order.
    const auto restore = qScopeGuard([&] {
        m_env.server()->writeRecord(kTypes, QStringLiteral("WT002"),
                                    {{QStringLiteral("whsTypeName"), typeName}});
        m_env.server()->writeRecord(QStringLiteral("org_info"), QStringLiteral("110"),
                                    {{QStringLiteral("stdName"), dept.value("stdName")},
                                     {QStringLiteral("stdNameEn"), dept.value("stdNameEn")}});
        // The records alone aren't enough: the tree keeps the long name until it is read again.
        refreshTree();
    });
    // The dialog with the type chosen: its size, whether the type elides, whether the department's
    // name shows whole.
    struct Shown
    {
        // Plain values copied out of the dialog, so the comparisons can be made after the dialog
        // is gone. The flags start as false, so a measurement that wasn't taken doesn't pass for a
        // good one.
        QSize size;
        bool elided = false;
        bool deptWhole = false;
        bool onScreen = false;
    };
    // Opens a fresh dialog per call, measures it and deletes it. False means it didn't open, and
    // then the values in shown are not to be used.
    const auto show = [&](Shown *shown) {
        QPointer<YVQRecordDialog> dialog = openWarehouseAdd(QStringLiteral("110"));
        if (!dialog)
            return false;
        fill(dialog, {{QStringLiteral("whsTypeNo"), QStringLiteral("WT002")}});
        // Choosing a type can change size hints, and Qt posts the layout requests that follow.
        // They are carried out here, or the sizes below would be those from before the choice.
        QCoreApplication::sendPostedEvents();
        auto *types = qobject_cast<YVQComboBox *>(dialog->input(QStringLiteral("whsTypeNo")));
        // The department input is a composite widget; the text that may be cut stands in the line
        // edit inside it.
        auto *department = dialog->input(QStringLiteral("orgNo"))->findChild<YVQLineEdit *>();
        shown->size = dialog->size();
        shown->elided = types && types->elidesChoice();
        // Checks the value and the text too, since an empty field would always be wide enough. The
        // name is whole when the edit's width is at least what that text needs.
        shown->deptWhole = department && value(dialog, QStringLiteral("orgNo")) == QLatin1String("110") &&
                           !department->text().isEmpty() &&
                           department->width() >= department->widthShowing(department->text());
        // Uses the frame rather than the client area, so the title bar and borders must fit on the
        // screen as well.
        shown->onScreen = dialog->screen()->availableGeometry().contains(dialog->frameGeometry());
        // Deleted at once, so the next call can't meet this dialog and its size still open.
        delete dialog.data();
        return true;
    };

    // Measured first with the ordinary names. The two flags also show that the starting point is
    // sound: nothing elides, so eliding later comes from the long name.
    Shown usual;
    QVERIFY(show(&usual));
    QVERIFY(!usual.elided);
    QVERIFY(usual.deptWhole);

    const QString longType =
        QStringLiteral("Bonded store for dangerous goods awaiting customs clearance at the "
                       "quay, sealed by the port office");
    QVERIFY(m_env.server()->writeRecord(kTypes, QStringLiteral("WT002"),
                                        {{QStringLiteral("whsTypeName"), longType}}));
    Shown withLongType;
    QVERIFY(show(&withLongType));
    // The exact size is compared, so even a small growth caused by the long type name fails.
    QCOMPARE(withLongType.size, usual.size);
    QVERIFY(withLongType.elided);
    QVERIFY(withLongType.deptWhole);

    // Written to both name fields below, so the result doesn't depend on which of the two the
    // window displays.
    const QString longDept = QStringLiteral("Marine Superintendence Department");
    QVERIFY(m_env.server()->writeRecord(
        QStringLiteral("org_info"), QStringLiteral("110"),
        {{QStringLiteral("stdName"), longDept}, {QStringLiteral("stdNameEn"), longDept}}));
    QVERIFY(refreshTree());
    Shown withLongDept;
    QVERIFY(show(&withLongDept));
    QVERIFY(withLongDept.deptWhole);
    // Showing the name whole could also mean that the usual width had room for it. The wider
    // dialog proves that the long name really needed more space.
    QVERIFY(withLongDept.size.width() > usual.size.width());
    QVERIFY(withLongDept.onScreen);
}

// Runs once per row of warehouseDialogChecks_data. The dialog is left open at the end and
// cleanup() removes it.
void TstWhs::warehouseDialogChecks()
{
    QFETCH(QString, type);
    QFETCH(bool, dept);
    QFETCH(QString, name);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    const int before = m_env.server()->records(kWarehouses).size();
    QPointer<YVQRecordDialog> dialog = openWarehouseAdd(QStringLiteral("200"));
    QVERIFY(dialog);
    fill(dialog, QStringLiteral("whsName"), name);
    if (!type.isEmpty())
        fill(dialog, QStringLiteral("whsTypeNo"), type);
    if (!dept)
        fill(dialog, QStringLiteral("orgNo"), QString());
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    QWidget *focused = dialog->focusWidget();
    QWidget *input = dialog->input(focus);
    // The focus may be on the input itself or on a widget inside it, as with the department field
    // and its line edit; both count.
    QVERIFY(focused && (focused == input || input->isAncestorOf(focused)));
    // Still in the state that takes input, so the user can correct the field. The unchanged record
    // count shows that nothing was stored.
    QCOMPARE(state(dialog), 2);
    QCOMPARE(m_env.server()->records(kWarehouses).size(), before);
}

void TstWhs::typesAddEditDelete()
{
    QPointer<YVQAppMainWin> win = open(QStringLiteral("WHS_Type"), kTypeTitle);
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, "whsTypeList");
    // Waits for the three types in the list before the count is taken and the first dialog opened,
    // so a late first answer can't disturb the current row.
    QVERIFY(waitForRows(list, 3));
    const int before = m_env.server()->records(kTypes).size();
    QPointer<YVQRecordDialog> dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(win, list, "YVQSYSACTION_ADD", "YVWhsTypeAdd"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Warehouse Type"));
    fill(dialog, {{QStringLiteral("whsTypeName"), QStringLiteral("Bonded store")},
                  {QStringLiteral("memo"), QStringLiteral("Customs seal")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kTypes).size(), before + 1);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list, list->getTableView()->currentIndex().row(), 1),
                              QStringLiteral("Bonded store"), YVTestWaitMs);
    const QString added = list->currentKey();
    // The dialog has no company filled in, yet the type must be stored under the company of the
    // user signed in.
    QCOMPARE(m_env.server()->record(kTypes, added).value("whsCompanyNo").toString(), QStringLiteral("C001"));

    dialog = qobject_cast<YVQRecordDialog *>(openDialog(win, list, "YVQSYSACTION_EDIT", "YVWhsTypeAdd"));
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("memo")), QStringLiteral("Customs seal"));
    fill(dialog, QStringLiteral("whsTypeName"), QStringLiteral("Bonded warehouse"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTypes, added).value("whsTypeName").toString(),
             QStringLiteral("Bonded warehouse"));

    // No row is chosen here: the type just edited is still the current one, so the deletion
    // applies to it.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kTypes, added).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A warehouse type has been deleted successfully.")),
                             YVTestWaitMs);
    // A type a warehouse still has stays, and the refusal says so.
    QVERIFY(waitForRows(list, 3));
    // The list has gone from three types to four and back to three. WT003 is chosen after that
    // reload, because a reload may move the current row.
    QVERIFY(selectRow(list, QStringLiteral("WT003")));
    // Forgets the success message of the first deletion, so lastShown() below speaks of the second
    // one.
    YVQDialogSeam::reset();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    // The reason may stand in the message or in its detail part; either will do, as long as the
    // user can find it.
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().detail.contains(QLatin1String("used by warehouses")) ||
                                 YVQDialogSeam::lastShown().text.contains(QLatin1String("used by warehouses")),
                             YVTestWaitMs);
    QVERIFY(!m_env.server()->record(kTypes, QStringLiteral("WT003")).isEmpty());
    QVERIFY(m_env.closeWindows({kTypeTitle}));
}

// Opens the alarm window or takes the one already open, chooses the warehouse and starts a new
// rule for it. Null means that a list, the row or the dialog didn't come in time.
YVQRecordDialog *TstWhs::openAlarmAdd(const QString &whsNo)
{
    YVQAppMainWin *win = open(QStringLiteral("WHS_Alarm"), kAlarmTitle);
    auto *warehouses = find<YVQRecordListPane>(win, "whsList");
    auto *rules = find<YVQRecordListPane>(win, "whsAlertList");
    if (!QTest::qWaitFor([&] { return rows(warehouses) >= 4; }, YVTestWaitMs) ||
        !selectRow(warehouses, whsNo))
        return nullptr;
    // The window announces a warehouse by itself after loading, so rows alone could belong to
    // another one. The parameter proves that the rules list has turned to whsNo; no rules at all
    // is fine.
    if (!QTest::qWaitFor(
            [&] { return rules->listParam(QStringLiteral("whsNo")) == whsNo && rows(rules) >= 0; },
            YVTestWaitMs))
        return nullptr;
    auto *dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(win, rules, "YVQSYSACTION_ADD", "YVWhsAlertAdd"));
    // A new rule waits for no lookup: it takes input at once.
    if (dialog && !QTest::qWaitFor([&] { return dialog->editToolBar()->isEnabled(); }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

void TstWhs::alarmRulesFollowTheWarehouse()
{
    QPointer<YVQAppMainWin> win = open(QStringLiteral("WHS_Alarm"), kAlarmTitle);
    QVERIFY(win);
    auto *warehouses = find<YVQRecordListPane>(win, "whsList");
    auto *rules = find<YVQRecordListPane>(win, "whsAlertList");
    QVERIFY(warehouses && rules);
    // The first warehouse is announced once the list is in.
    QTRY_VERIFY_WITH_TIMEOUT(rows(warehouses) >= 4, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rules->listParam(QStringLiteral("whsNo")), cell(warehouses, 0, 0),
                              YVTestWaitMs);
    QVERIFY(selectRow(warehouses, QStringLiteral("WH001")));
    // The warehouses chosen in turn have 2, 1 and 0 rules. The counts differ, so each wait can end
    // only when the list has really changed.
    QTRY_COMPARE_WITH_TIMEOUT(rows(rules), 2, YVTestWaitMs);
    QVERIFY(rules->getToolbar()->isEnabled());
    // Sorted before the comparison, since the order of the rules is not part of this test.
    QStringList entities{cell(rules, 0, 1), cell(rules, 1, 1)};
    entities.sort();
    QCOMPARE(entities, (QStringList{"Fuel injection valve", "Lube oil filter element"}));
    QCOMPARE(cell(rules, 0, 0), QStringLiteral("Shore Warehouse A"));
    QVERIFY(selectRow(warehouses, QStringLiteral("WH004")));
    QTRY_COMPARE_WITH_TIMEOUT(rows(rules), 1, YVTestWaitMs);
    QCOMPARE(cell(rules, 0, 1), QStringLiteral("Mooring rope 64 mm"));
    QVERIFY(selectRow(warehouses, QStringLiteral("WH003")));
    QTRY_COMPARE_WITH_TIMEOUT(rows(rules), 0, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// Uses WH003 because it has no rules, as the test before shows. The new rule is therefore the
// single row 0, and the list is empty again at the end.
void TstWhs::alarmRuleAddEditDelete()
{
    QPointer<YVQRecordDialog> dialog = openAlarmAdd(QStringLiteral("WH003"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Warehouse Alarm Rule"));
    // The warehouse chosen on the left.
    QCOMPARE(value(dialog, QStringLiteral("whsNo")), QStringLiteral("WH003"));
    fill(dialog, {{QStringLiteral("entityNo"), QStringLiteral("100103")},
                  {QStringLiteral("alarmHi"), QStringLiteral("10.5")},
                  {QStringLiteral("alarmLo"), QStringLiteral("3")}});
    // Counted after the dialog is filled and before it is saved; filling sends no record, so the
    // difference is due to the save.
    const int before = m_env.server()->records(kAlarms).size();
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kAlarms).size(), before + 1);
    auto *win = qobject_cast<YVQAppMainWin *>(m_env.window(kAlarmTitle));
    auto *rules = find<YVQRecordListPane>(win, "whsAlertList");
    QTRY_COMPARE_WITH_TIMEOUT(rows(rules), 1, YVTestWaitMs);
    QCOMPARE(cell(rules, 0, 1), QStringLiteral("Cotton waste"));
    // The fraction has to survive the way to the server and back into the list.
    QCOMPARE(cell(rules, 0, 3), QStringLiteral("10.5"));
    const QString added = rules->currentKey();
    QVariantMap stored = m_env.server()->record(kAlarms, added);
    QCOMPARE(stored.value("whsNo").toString(), QStringLiteral("WH003"));
    QCOMPARE(stored.value("entityNo").toString(), QStringLiteral("100103"));

    // Edit: both pick fields show the stored rule; equal limits pass.
    dialog = qobject_cast<YVQRecordDialog *>(openDialog(win, rules, "YVQSYSACTION_EDIT", "YVWhsAlertAdd"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Warehouse Alarm Rule"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("entityNo")), QStringLiteral("100103"));
    QCOMPARE(value(dialog, QStringLiteral("alarmHi")), QStringLiteral("10.5"));
    // High is 10.5 and low becomes 10.5. The limit is refused when low is above high, so equality
    // is the highest low value that passes.
    fill(dialog, QStringLiteral("alarmLo"), QStringLiteral("10.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kAlarms, added).value("alarmLo").toString(), QStringLiteral("10.5"));

    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(rules, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kAlarms, added).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("An alert has been deleted successfully.")),
                             YVTestWaitMs);
    QVERIFY(waitForRows(rules, 0));
}

// Each row breaks one rule. In "no sign" the high is 2 and the low typed as "-4" is held as 4;
// since 4 is above 2, the warning must come. Had the sign been kept, -4 would be below 2 and the
// rule would be saved.
void TstWhs::alarmRuleChecks_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no entity") << ""
                               << "5"
                               << "1"
                               << "Please select a material name";
    QTest::newRow("no high") << "100101"
                             << ""
                             << "1"
                             << "Please select a Alter High";
    QTest::newRow("no low") << "100101"
                            << "5"
                            << ""
                            << "Please select a Alter Low";
    // The two differ in the fraction alone. Cut to whole numbers both would be 10, and equal
    // limits pass, so this row also proves that fractions are compared.
    QTest::newRow("low above high") << "100101"
                                    << "10"
                                    << "10.5"
                                    << "Alarm low can't higher than alarm high.";
    // The limits take no sign: typed "-4" stays "4".
    QTest::newRow("no sign") << "100101"
                             << "2"
                             << "-4"
                             << "Alarm low can't higher than alarm high.";
}

void TstWhs::alarmRuleChecks()
{
    QFETCH(QString, entity);
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(QString, warning);
    QPointer<YVQRecordDialog> dialog = openAlarmAdd(QStringLiteral("WH005"));
    QVERIFY(dialog);
    const int before = m_env.server()->records(kAlarms).size();
    // An empty limit is filled like any other text, while an empty material leaves its pick field
    // untouched.
    fill(dialog, {{QStringLiteral("alarmHi"), high}, {QStringLiteral("alarmLo"), low}});
    if (!entity.isEmpty())
        fill(dialog, QStringLiteral("entityNo"), entity);
    save(dialog);
    // Read without a wait: the check runs inside save(), before anything is sent.
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    // Nothing went out: the dialog still takes input.
    QVERIFY(dialog->editToolBar()->isEnabled());
    QCOMPARE(m_env.server()->records(kAlarms).size(), before);
}

void TstWhs::lendWarehouseList()
{
    YVQAppMainWin borrower;
    // Both objects are handed over as QObject pointers in a map, and the list comes back the same
    // way, so the caller needs no type of the plug-in's own.
    const QVariant lent = app()->externalCall(
        QStringLiteral("YVWHS_NewWarehouseList"),
        QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)}});
    QPointer<YVQRecordListPane> list = qobject_cast<YVQRecordListPane *>(lent.value<QObject *>());
    QVERIFY(list);
    // Set up before the event loop runs again. The rows arrive through that loop, so the first
    // announcement can't slip past the spy.
    QSignalSpy announced(list.data(), SIGNAL(selectItemSignals(QString, QString)));
    // Counts the whole table, whatever the company. A warehouse stored for another company, as
    // newCompanysFirstWarehouse does later, would be counted here too, so that test has to stay
    // behind this one.
    QVERIFY(waitForRows(list, m_env.server()->records(kWarehouses).size()));
    QTRY_VERIFY_WITH_TIMEOUT(!announced.isEmpty(), YVTestWaitMs);
    // The borrower isn't told to choose anything: the list announces its first row by itself once
    // loaded.
    QCOMPARE(announced.last().first().toString(), cell(list, 0, 0));
    QCOMPARE(app()->externalCall(QStringLiteral("YVWHS_DelWarehouseList"),
                                 QVariant::fromValue<QObject *>(list.data())),
             QVariant(true));
    // Checked right after the call, so the list is destroyed within it, not at some later turn of
    // the event loop.
    QVERIFY(!list);
    // Another object, or none, is not taken.
    QObject stranger;
    // The stranger lives on the stack, so it must be left alone: deleting it would destroy it
    // twice.
    QCOMPARE(app()->externalCall(QStringLiteral("YVWHS_DelWarehouseList"),
                                 QVariant::fromValue<QObject *>(&stranger)),
             QVariant(false));
    QCOMPARE(app()->externalCall(QStringLiteral("YVWHS_DelWarehouseList"),
                                 QVariant::fromValue<QObject *>(nullptr)),
             QVariant(false));
    // Without a parent nothing is made.
    QVERIFY(!app()
                 ->externalCall(
                     QStringLiteral("YVWHS_NewWarehouseList"),
                     QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)}})
                 .value<QObject *>());
    // Covers both the list returned earlier and the refused call, neither of which may leave a
    // pane behind in the borrower.
    QCOMPARE(borrower.findChildren<YVQRecordListPane *>().size(), 0);
}

void TstWhs::rightsHideAndRefuse()
{
    // Rights are applied when a window opens, so the administrator's windows have to be closed
    // before the officer signs in.
    QVERIFY(m_env.closeWindows({kInfoTitle, kTypeTitle, kAlarmTitle, kIoTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    // What the officer must and must not see in one window. On the alarm window adding is allowed
    // while editing and deleting are not, so rights apply to single actions, not to whole windows.
    struct Expect
    {
        const char *function;
        QString title;
        QStringList hidden;
        QStringList shown;
    };
    const QList<Expect> windows = {
        {"WHS_BasicInfo",
         kInfoTitle,
         {"WHS_WHSMANAGE_LIST_ADD", "WHS_WHSMANAGE_LIST_EDIT", "WHS_WHSMANAGE_LIST_DEL"},
         {"WHS_WHSMANAGE_LIST_REFRESH", "WHS_WHSMANAGE_LIST_PRINT", "WHS_STD_REFRESH"}},
        {"WHS_Type",
         kTypeTitle,
         {"WHS_TYPEMANAGE_LIST_ADD", "WHS_TYPEMANAGE_LIST_EDIT", "WHS_TYPEMANAGE_LIST_DEL"},
         {"WHS_TYPEMANAGE_LIST_REFRESH", "WHS_TYPEMANAGE_LIST_PRINT"}},
        {"WHS_Alarm",
         kAlarmTitle,
         {"WHS_ALARMMANAGE_LIST_EDIT", "WHS_ALARMMANAGE_LIST_DEL"},
         {"WHS_ALARMMANAGE_LIST_ADD", "WHS_ALARMMANAGE_LIST_REFRESH", "WHS_WAREHOUSELIST_REFRESH"}}};
    for (const Expect &e : windows) {
        QPointer<YVQAppMainWin> win = open(QLatin1String(e.function), e.title);
        QVERIFY(win);
        QSignalSpy rights(win.data(), &YVQAppMainWin::rightsApplied);
        // Rights may have arrived before this line, and then no signal would follow; the state is
        // asked first and the wait used only when they are still missing.
        QVERIFY(win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
        for (const QString &name : e.hidden) {
            // The action has to exist and be hidden. Testing for the pointer makes a misspelt or
            // removed name fail instead of passing as hidden.
            YVQAction *a = win->findChild<YVQAction *>(name);
            QVERIFY2(a && !a->isVisible(), qPrintable(name));
        }
        for (const QString &name : e.shown) {
            YVQAction *a = win->findChild<YVQAction *>(name);
            QVERIFY2(a && a->isVisible(), qPrintable(name));
        }
    }
    // The stand-in refuses what is hidden.
    auto *alarmWin = qobject_cast<YVQAppMainWin *>(m_env.window(kAlarmTitle));
    auto *warehouses = find<YVQRecordListPane>(alarmWin, "whsList");
    auto *rules = find<YVQRecordListPane>(alarmWin, "whsAlertList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(warehouses) >= 4, YVTestWaitMs);
    QVERIFY(selectRow(warehouses, QStringLiteral("WH004")));
    QTRY_COMPARE_WITH_TIMEOUT(rows(rules), 1, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // A hidden action can still be triggered from code. The request therefore goes out and the
    // server has to refuse it by itself.
    action(rules, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    QVERIFY(!m_env.server()->record(kAlarms, QStringLiteral("WA003")).isEmpty());
    QVERIFY(m_env.closeWindows({kInfoTitle, kTypeTitle, kAlarmTitle, kIoTitle}));
    // Back to the administrator, whose session the other tests expect. The windows stay closed and
    // m_info is not opened again here.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// A company the wizard made has no department yet: the window says where departments are made. Once
// it has one, its first warehouse is added in the dialog with the warehouse types the company starts
// with.
void TstWhs::newCompanysFirstWarehouse()
{
    // Filled by the helper and printed when making the company fails, since the later steps have
    // nothing to work on without it.
    QString error;
    QVERIFY2(YVTestWizardCompany::make(m_env.server(), QStringLiteral("C062"), QStringLiteral("Sixty Two Lines"),
                                       QStringLiteral("C062-boss"), QStringLiteral("Boss-of-C062"), &error),
             qPrintable(error));
    QVERIFY(m_env.closeWindows({kInfoTitle, kTypeTitle, kAlarmTitle, kIoTitle}));
    // Puts user, company and window back even if a check below fails. The window of the new
    // company is closed before the user changes, and m_info is opened last, under the restored
    // session.
    const auto back = qScopeGuard([this] {
        m_env.closeWindows({kInfoTitle});
        m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword());
        YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
        m_info = open(QStringLiteral("WHS_BasicInfo"), kInfoTitle);
    });
    QVERIFY(m_env.login(QStringLiteral("C062-boss"), QStringLiteral("Boss-of-C062")));
    // The company kept in the session is set separately from the login and before the window
    // opens, so that the window reads the new company's data.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C062"));
    m_info = open(QStringLiteral("WHS_BasicInfo"), kInfoTitle);
    QVERIFY(m_info);
    QVERIFY(treeLoaded(tree()));
    auto *notice = qobject_cast<YVQRecordTreePane *>(tree())->noticeLine();
    QTRY_COMPARE_WITH_TIMEOUT(notice->text(),
                              QStringLiteral("A warehouse belongs to a department, and there is none yet: "
                                             "departments are made in Crew Management: Organization."),
                              YVTestWaitMs);
    QVERIFY(!infoList()->getToolbar()->isEnabled());

    // Takes the company's own node as the parent for the new department. Before that department is
    // made it is the node to be found; with several matches the last one would win.
    QString root;
    for (const QVariantMap &node : m_env.rowsOf(QStringLiteral("org_info"), QStringLiteral("companyNo"),
                                                QStringLiteral("C062")))
        root = node.value("stdNo").toString();
    QVERIFY(YVTestWizardCompany::call(QStringLiteral("psn"), QStringLiteral("YVPsnCorpDeptAdd_AddCurInfo"),
                                      QStringLiteral("orgDept"),
                                      {{QStringLiteral("TDto.StdParent"), root},
                                       {QStringLiteral("TDto.deptName"), QStringLiteral("Stores")}})
                .ok());
    // The call's answer isn't used for the number; it is looked up by the department's name. This
    // search isn't limited to the company, so the name has to be one no other department has.
    QString dept;
    for (const QVariantMap &node : m_env.rowsOf(QStringLiteral("org_info"), QStringLiteral("stdName"),
                                                QStringLiteral("Stores")))
        dept = node.value("stdNo").toString();
    // With an empty number the comparison of orgNo below could pass while the list still has no
    // department.
    QVERIFY(!dept.isEmpty());
    // The department was made by a direct call, which the open window knows nothing of, so the
    // tree must be told to read again. It then chooses its first department, and the list follows.
    find<YVQRecordTreePane>(m_info, "whsTree")->refreshTree();
    QTRY_COMPARE_WITH_TIMEOUT(infoList()->listParam(QStringLiteral("orgNo")), dept, YVTestWaitMs);
    QVERIFY(notice->isHidden());

    QPointer<YVQRecordDialog> dialog = openWarehouseAdd(dept);
    QVERIFY(dialog);
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("whsTypeNo"));
    QVERIFY(types);
    // Collects the texts so that a failure can print what was offered.
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    QVERIFY2(offered.contains("Spare-part warehouse") && offered.contains("Material warehouse"),
             qPrintable(offered.join(", ")));
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("yvNoChoices"))->isHidden());
    // The keys of these types are given when the company is made, so the test reads the first one
    // from the combo box's model. fill() takes the key, not the visible text.
    fill(dialog, {{QStringLiteral("whsTypeNo"), types->itemData(0, YVQDtoModel::KeyRole).toString()},
                  {QStringLiteral("whsName"), QStringLiteral("Main store")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> stored =
        m_env.rowsOf(kWarehouses, QStringLiteral("whsName"), QStringLiteral("Main store"));
    // Exactly one record, which also rules out a save that was sent twice.
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value("orgNo").toString(), dept);
    QCOMPARE(stored.first().value("companyNo").toString(), QStringLiteral("C062"));
    // Follows the stored type number to its record: the type offered has to be the new company's
    // own, not one of the same name belonging to C001.
    QCOMPARE(m_env.server()
                 ->record(QStringLiteral("whs_warehouse_type"), stored.first().value("whsTypeNo").toString())
                 .value("whsCompanyNo")
                 .toString(),
             QStringLiteral("C062"));
}

QTEST_MAIN(TstWhs)
#include "tst_whs.moc"

// The spare-parts plug-in loaded by the workbench against the stand-in: the part catalogue window
// (type tree, paged list, detail, warehouse movements, the part dialog), the drawing cache, the
// panes it lends to other plug-ins, and the rights of the catalogue's actions.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQDownloadCache.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQSelect.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"
#include "YVQTreeView.h"
#include "YVQWidget.h"

#include "YVStandinServer.h"

#include <YVQDataEngine.h>
#include <YVQDtoModel.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Part Information");
const QString kParts = QStringLiteral("prt_part_info");
const QString kListGet = QStringLiteral("YVPrtInfoList_GetPrtInfoList");
const QString kDetailGet = QStringLiteral("YVPrtInfoDetail_GetPrtInfoDetail");
const QString kTraceGet = QStringLiteral("YVPrtStatusTraceList_GetStatusInfo");
const QString kDrawing = QStringLiteral("YVPrtInfoDetail_DownBlueprint");
const char *const kDialog = "YVPrtInfoAdd";

// The application object is looked up afresh on each call, so nothing here outlives the
// environment. It answers the plug-in's commands through externalCall, and it can be found only
// once m_env has started and the plug-in is loaded.
YVQApp *lender()
{
    return YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Prt"));
}
} // namespace

class TstPrt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openOnceMenuAndUnknownKeys();
    void catalogueFollowsTypeNodes();
    void detailAndTraceFollowTheRow();
    void addCopyEditDelete();
    void addAndCopyNeedATypeBelowTheRoot();
    void failedSaveKeepsTheDialog();
    void dialogChecks_data();
    void dialogChecks();
    void drawingFetchedOnce();
    void drawingCache_data();
    void drawingCache();
    void borrowOrganisationTree();
    void borrowPartPicker();
    void pickerRecordsAPartHandedInByName();
    void applicationSlotsInTheirOrder();
    void lendCommandsRefuseMissingArguments();
    void rightsShowOrHideActions_data();
    void rightsShowOrHideActions();

private:
    YVQAppMainWin *openCatalogue();
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "prtInfoList"); }
    YVQRecordListPane *trace() const { return find<YVQRecordListPane>(m_win, "prtStatusTraceList"); }
    QWidget *detail() const { return find(m_win, "prtInfoDetail"); }
    QWidget *tree() const { return find(m_win, "prtTypeTree"); }
    // Clicks the type node and waits until its parts (and the detail of the first) are in.
    bool showType(const QString &stdNo);
    // True when none of the list, detail and movement requests is under way. The drawing request
    // is not among them, so a test that needs the drawing waits for it separately.
    bool settled() const;

    YVTestEnv m_env{yvTestPath(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
    // A QPointer because the window is closed and opened again in rightsShowOrHideActions; it
    // turns null when the window is deleted instead of pointing at a dead object.
    QPointer<YVQAppMainWin> m_win;
};

// Brings up the whole fixture: both peer plug-ins, the server, an administrator session and the
// catalogue window. The later tests use m_win without checking it, so a failure has to surface
// here.
void TstPrt::initTestCase()
{
    // QSignalSpy can record only argument types known to the meta-object system, so the reply
    // pointer is registered before any spy is made.
    qRegisterMetaType<YVQReply *>();
    // The peers stand at the other end of the warehouse and finance menu entries;
    // openOnceMenuAndUnknownKeys finds them by key and reads the calls they recorded.
    m_env.addPlugin(yvTestPath(YV_PRT_PEER_WHS));
    m_env.addPlugin(yvTestPath(YV_PRT_PEER_FIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_win = openCatalogue();
    QVERIFY(m_win);
}

// The catalogue goes before the environment stops, so no window is left using a server that has
// gone.
void TstPrt::cleanupTestCase()
{
    m_env.closeWindows({kTitle});
    m_env.stop();
}

// Runs before each test function and each data row. Forgetting the dialogs shown so far is what
// lets a test expect shownCount() to be 0 or look for a message of its own.
void TstPrt::init()
{
    YVQDialogSeam::reset();
}

// Runs after each test and data row, also when one failed half way. Some tests end with a dialog
// still open, such as the refused forms of dialogChecks, and it must not count as a child window
// of the next test.
void TstPrt::cleanup()
{
    closeChildren(m_win);
}

// Used both to open the window and to find it again: asked a second time while the catalogue is
// open, it returns the same window.
YVQAppMainWin *TstPrt::openCatalogue()
{
    return m_env.openWindow<YVQAppMainWin>(QStringLiteral("PRT_BasicInfo"), kTitle);
}

// The detail and the movements follow the list's current row, so the end of the list request alone
// does not mean that the window has come to rest. All three are asked about by request name.
bool TstPrt::settled() const
{
    return !m_win->isPending(kListGet) && !m_win->isPending(kDetailGet) && !m_win->isPending(kTraceGet) &&
           rows(list()) >= 0;
}

// Gives false at once when the tree has no such node, and false after YVTestWaitMs when the panes
// don't come to rest. qWaitFor tries the condition before it processes events, so this counts on
// the list request being pending when the click returns.
bool TstPrt::showType(const QString &stdNo)
{
    if (!clickTreeNode(tree(), QStringLiteral("stdNo"), stdNo))
        return false;
    return QTest::qWaitFor([&] { return settled(); }, YVTestWaitMs);
}

void TstPrt::openOnceMenuAndUnknownKeys()
{
    // Opened again, the window is found by its title, not made twice; the part types on the left.
    QCOMPARE(openCatalogue(), m_win.data());
    QCOMPARE(m_win->getTabWidget(YVQAppMainWinLeft)->tabText(0), QStringLiteral("Cwbt Tree"));
    QCOMPARE(lender()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                    QVariantMap{{QStringLiteral("function"), QStringLiteral("PRT_NoSuchKey")}}),
             QVariant(false));
    QCOMPARE(lender()->externalCall(QStringLiteral("YVPRT_NoSuchCommand"), QVariant()), QVariant(false));

    // Without a menu bar there is nowhere to put the menu, and the call must answer false instead
    // of failing.
    QVERIFY(!lender()->createMenus(nullptr));
    QMenuBar bar;
    QVERIFY(lender()->createMenus(&bar));
    QCOMPARE(bar.actions().size(), 1);
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Part Management"));
    QStringList entries;
    for (QAction *a : bar.actions().first()->menu()->actions())
        entries.append(a->text());
    // Kept as a list of its own because it serves twice: as the middle entries of the menu and,
    // further down, as the window titles that belong to shipKeys.
    const QStringList ship = {"Ship Part Information", "Part Ship Setting", "Part Stock Alarm"};
    QCOMPARE(entries, (QStringList{kTitle, "Part Apply", "Part Approve", "Part Send Detail Sheet"} + ship +
                       QStringList{"Part Warehouse", "Part Finance"}));
    // The ship's stock windows open by their keys.
    const QStringList shipKeys = {"PRT_ShipPartInfo", "PRT_PrtShipSetting", "PRT_StockAlarm"};
    for (int i = 0; i < shipKeys.size(); ++i) {
        // Reset in each round so that the check for an empty list of dialogs speaks for this
        // window alone.
        YVQDialogSeam::reset();
        lender()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                               QVariantMap{{QStringLiteral("function"), shipKeys.at(i)}});
        // The titles and keys are paired by position: PRT_ShipPartInfo at 0 must open "Ship Part
        // Information" at 0. A change in the order of one list needs the same change in the other.
        QVERIFY2(m_env.window(ship.at(i)), qPrintable(ship.at(i)));
        QVERIFY(YVQDialogSeam::shown().isEmpty());
    }
    QVERIFY(m_env.closeWindows(ship));
    // The hand-overs: the warehouse's stock-in and stock-out window, the finance's expenses.
    bar.actions().first()->menu()->actions().at(7)->trigger();
    // The positions come from the entry list compared above: four entries at 0 to 3, the three
    // ship windows at 4 to 6, then "Part Warehouse" at 7 and "Part Finance" at 8. A new entry
    // before them shifts both.
    bar.actions().first()->menu()->actions().at(8)->trigger();
    const QVariantList whs = YVQWorkbench::instance()
                                 ->findAppByKey(QStringLiteral("Yorvan.TivApp.Whs"))
                                 ->property("calls")
                                 .toList();
    // The peer keeps its calls from the start of the run, so exactly one call is expected only
    // because no earlier test has used this entry. The same holds for the finance peer below.
    QCOMPARE(whs.size(), 1);
    QCOMPARE(whs.first().toMap().value("command").toString(), QStringLiteral("YVWHS_OpenIOWin"));
    const QVariantList fin = YVQWorkbench::instance()
                                 ->findAppByKey(QStringLiteral("Yorvan.TivApp.Fin"))
                                 ->property("calls")
                                 .toList();
    QCOMPARE(fin.size(), 1);
    // Finance is reached through the general command for opening a window, with the window's key
    // in the argument, whereas the warehouse has a command of its own.
    QCOMPARE(fin.first().toMap().value("command").toString(), QStringLiteral("YVQCORE_OpenAppWin"));
    QCOMPARE(fin.first().toMap().value("arg").toMap().value(QStringLiteral("function")).toString(),
             QStringLiteral("FIN_Expense"));
    // The menu entry of the window brings the open one forward.
    bar.actions().first()->menu()->actions().at(0)->trigger();
    QCOMPARE(m_env.window(kTitle), m_win.data());
}

void TstPrt::catalogueFollowsTypeNodes()
{
    // The root type is announced once the tree is in: every part of the company.
    QTRY_VERIFY_WITH_TIMEOUT(rows(list()) >= 5 && settled(), YVTestWaitMs);
    // The type is clicked only after the root's own answer has settled; otherwise that late answer
    // could be mistaken for the one to this click.
    QVERIFY(showType(QStringLiteral("100001")));
    // "Mechanical" has no parts of its own: those of its child types are listed.
    QCOMPARE(sortedColumn(list(), 0), (QStringList{QStringLiteral("Booster pump mechanical seal"),
                                             QStringLiteral("Crosshead bearing shell"),
                                             QStringLiteral("Fuel injection valve")}));
    QCOMPARE(cell(list(), 0, 3).isEmpty(), false); // unit name
    QVERIFY(showType(QStringLiteral("100031")));
    QCOMPARE(sortedColumn(list(), 0), QStringList{QStringLiteral("Lube oil filter element")});

    // Asked for that type alone, a type without parts of its own shows none, and the panes clear.
    auto *parts = qobject_cast<YVQRecordListPane *>(list());
    // Called by name, so the call goes through the slot's string signature; invokeMethod answers
    // false when no slot takes these four strings. The second argument, "0", is what leaves out
    // the child types: the same number 100001 gave three parts when it was clicked.
    QVERIFY(QMetaObject::invokeMethod(
        parts, "changeByStdID", Q_ARG(QString, QStringLiteral("100001")), Q_ARG(QString, QStringLiteral("0")),
        Q_ARG(QString, QStringLiteral("100001")), Q_ARG(QString, QStringLiteral("100000"))));
    QVERIFY(waitForRows(list(), 0));
    // The detail and the movement list clear on their own once the list has no current row, each
    // in its own time, so each is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("prtName")), QString(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rows(trace()), 0, YVTestWaitMs);
    // An empty type is an ordinary answer and must not bring up a message.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstPrt::detailAndTraceFollowTheRow()
{
    // Node 100001 lists the parts of its child types, which puts a part without movements and one
    // with three into the same list.
    QVERIFY(showType(QStringLiteral("100001")));
    QVERIFY(selectRow(list(), QStringLiteral("Crosshead bearing shell")));
    // The model is what tells the two parts apart: once it reads CBS-50 the detail belongs to the
    // new row, and the fields after it can be compared without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("prtModel")), QStringLiteral("CBS-50"),
                              YVTestWaitMs);
    QCOMPARE(value(detail(), QStringLiteral("stdName")), QStringLiteral("Bearings and seals"));
    QCOMPARE(value(detail(), QStringLiteral("unitName")), QStringLiteral("Set"));
    QVERIFY(!value(detail(), QStringLiteral("prtMakerName")).isEmpty());
    // No movements for that part.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kTraceGet) && rows(trace()) == 0, YVTestWaitMs);

    QVERIFY(selectRow(list(), QStringLiteral("Fuel injection valve")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("prtModel")), QStringLiteral("FIV-50"),
                              YVTestWaitMs);
    // The movements come with a request of their own, so the detail being in says nothing about
    // them yet.
    QVERIFY(waitForRows(trace(), 3));
    // The ways are compared sorted, so the test does not depend on the order in which the server
    // lists the movements.
    QStringList ways = sortedColumn(trace(), 4);
    QCOMPARE(ways, (QStringList{QStringLiteral("Purchase stock-in"), QStringLiteral("Return from ship"),
                                QStringLiteral("Send to ship")}));
    QCOMPARE(cell(trace(), 0, 2), QStringLiteral("Fuel injection valve"));
    QVERIFY(trace()->getToolbar()->isEnabled());
}

void TstPrt::addCopyEditDelete()
{
    QVERIFY(showType(QStringLiteral("100011")));
    // Counted on the server just before adding, not written as a fixed number, since other tests
    // add and delete parts in the same store.
    const int before = m_env.server()->records(kParts).size();

    // Add under the chosen type.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Part"));
    QCOMPARE(qobject_cast<YVQRecordDialog *>(dialog.data())->input(QStringLiteral("prtSpec"))->statusTip(),
             QStringLiteral("Please input number of specification."));
    // The tests type into a dialog only after its state has reached 2. A refused save or a failed
    // check is expected to bring the form back to this same state, or leave it there.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, {{QStringLiteral("prtName"), QStringLiteral("Exhaust valve spindle")},
                  {QStringLiteral("prtModel"), QStringLiteral("EVS-9")},
                  {QStringLiteral("prtMaker"), QStringLiteral("100001")},
                  {QStringLiteral("unitNo"), QStringLiteral("100006")},
                  {QStringLiteral("memo"), QStringLiteral("Spare for cylinder 3")}});
    save(dialog);
    // A dialog whose save succeeded is deleted, which sets the QPointer to null. That is the sign
    // used throughout for an accepted save.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kParts).size(), before + 1);
    // The list reads itself again and makes the new part current.
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(), list()->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("Exhaust valve spindle"), YVTestWaitMs);
    // Read only after the new part has become the current row; earlier, this would still be the
    // key of the row selected before.
    const QString added = list()->currentKey();
    QVariantMap stored = m_env.server()->record(kParts, added);
    // Neither stdNo nor prtTypeCd was typed into the form. Both have to come from the type node
    // chosen in the tree, here 100011.
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("100011"));
    QCOMPARE(stored.value("prtTypeCd").toString(), QStringLiteral("100011"));
    QCOMPARE(stored.value("prtMaker").toString(), QStringLiteral("100001"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100006"));
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Spare for cylinder 3"));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("prtModel")), QStringLiteral("EVS-9"),
                              YVTestWaitMs);

    // Copy: the form is the source part's, saved as a new part of the chosen type.
    QVERIFY(showType(QStringLiteral("100012")));
    QVERIFY(selectRow(list(), QStringLiteral("Crosshead bearing shell")));
    dialog = openDialog(m_win, list(), "COPY", kDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Part"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Compared before anything is typed, so these values can come only from the source part.
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Crosshead bearing shell"));
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100006"));
    // The user sees the unit's name, not its symbol.
    QCOMPARE(qobject_cast<YVQComboBox *>(
                 qobject_cast<YVQRecordDialog *>(dialog.data())->input(QStringLiteral("unitNo")))
                 ->currentText(),
             QStringLiteral("Set"));
    QCOMPARE(value(dialog, QStringLiteral("prtMaker")), QStringLiteral("100002"));
    // The maker's number is there at once, but its name may come in later, hence the wait. An
    // empty name would leave the user with a maker field that shows nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->findChild<YVQSelect *>()->getItemName().isEmpty(), YVTestWaitMs);
    fill(dialog, QStringLiteral("prtName"), QStringLiteral("Crosshead bearing shell copy"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(), list()->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("Crosshead bearing shell copy"), YVTestWaitMs);
    // The copy has become the current row by now, so its key is the one the edit and the delete
    // below work with.
    const QString copied = list()->currentKey();
    // 100002 is the source part's number. A copy saved under it would have overwritten the source,
    // which is also why the source's name is read back below.
    QVERIFY(copied != QStringLiteral("100002"));
    stored = m_env.server()->record(kParts, copied);
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("100012"));
    QCOMPARE(stored.value("prtModel").toString(), QStringLiteral("CBS-50"));
    QCOMPARE(m_env.server()->record(kParts, QStringLiteral("100002")).value("prtName").toString(),
             QStringLiteral("Crosshead bearing shell"));

    // Edit: the request names the part's type node, never the part's own number.
    dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Part"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("prtName"), QStringLiteral("Crosshead shell, spare"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Read back under the copy's key, which shows that the edit changed this record in place and
    // did not store another one.
    stored = m_env.server()->record(kParts, copied);
    QCOMPARE(stored.value("prtName").toString(), QStringLiteral("Crosshead shell, spare"));
    QCOMPARE(stored.value("prtTypeCd").toString(), QStringLiteral("100012"));
    // The list reads itself again after the edit and must come back to the same part, because the
    // delete below acts on the current row.
    QTRY_COMPARE_WITH_TIMEOUT(list()->currentKey(), copied, YVTestWaitMs);

    // Delete, after the question; No sends nothing.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    // The answer has to be queued before the action is triggered, since the question is asked and
    // answered inside this call.
    action(list(), "YVQSYSACTION_DEL")->trigger();
    // Checked straight after the trigger, before any event is processed: a delete that had been
    // sent would still be pending here.
    QVERIFY(!m_win->isPending(QStringLiteral("YVPrtInfoList_DeletePrtInfo")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(), "YVQSYSACTION_DEL")->trigger();
    // The server gives an empty record for an unknown key. The record, the message and the list
    // are waited for one by one, as they change at different moments.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kParts, copied).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A part has been deleted successfully.")),
                             YVTestWaitMs);
    // With the copy gone, type 100012 holds only its first part again. The part added under 100011
    // is not removed and stays for the tests that follow.
    QTRY_COMPARE_WITH_TIMEOUT(sortedColumn(list(), 0), QStringList{QStringLiteral("Crosshead bearing shell")},
                              YVTestWaitMs);
}

void TstPrt::addAndCopyNeedATypeBelowTheRoot()
{
    QVERIFY(showType(QStringLiteral("100000")));
    // The root does list parts, so the refusal of the copy below is due to the chosen node and not
    // to a missing row.
    QVERIFY(rows(list()) > 0);
    const int children = int(m_win->childWins().size());
    action(list(), "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(QStringLiteral("You can't add part. information before you choose a specific type.")));
    action(list(), "COPY")->trigger();
    QVERIFY(dialogShown(
        QStringLiteral("You can't copy and add part. information before you choose a specific CWBT.")));
    // The same number of child windows as before proves that neither refused action opened a
    // dialog beside its message.
    QCOMPARE(int(m_win->childWins().size()), children);
    // Edit works on the selected row at the root all the same.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
}

void TstPrt::failedSaveKeepsTheDialog()
{
    // A part edited in a dialog while the list deletes it: the server refuses the edit.
    QVERIFY(showType(QStringLiteral("100021")));
    // The test makes a part of its own to delete, so the parts the other tests look for stay in
    // the store.
    QPointer<YVQAppWinBase> copy = openDialog(m_win, list(), "COPY", kDialog);
    QVERIFY(copy);
    QTRY_COMPARE_WITH_TIMEOUT(state(copy), 2, YVTestWaitMs);
    fill(copy, QStringLiteral("prtName"), QStringLiteral("Fan motor, short-lived"));
    save(copy);
    QTRY_VERIFY_WITH_TIMEOUT(!copy, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(), list()->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("Fan motor, short-lived"), YVTestWaitMs);
    const QString doomed = list()->currentKey();
    QPointer<YVQAppWinBase> edit = openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(edit);
    // The form must have been loaded before the part is deleted; otherwise the test would meet a
    // failed read and not a refused save.
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // The list's current row is still the part open in the dialog, so the delete takes that very
    // record away beneath it.
    action(list(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A part has been deleted successfully.")),
                             YVTestWaitMs);
    QVERIFY(m_env.server()->record(kParts, doomed).isEmpty());
    QLineEdit *name = edit->findChild<QLineEdit *>(QStringLiteral("prtName"));
    name->clear();
    fill(edit, QStringLiteral("prtName"), QStringLiteral("Typed, not lost"));
    // The delete has already shown its question and its success message. Counting from here makes
    // sure that the dialog waited for below is the answer to the save.
    const int shown = YVQDialogSeam::shownCount();
    save(edit);
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::shownCount() > shown, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().icon, int(QMessageBox::Warning));
    // Back at state 2 the form can be corrected and saved again. The checks below make sure that
    // it is still open and still holds what was typed.
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    QVERIFY(edit && edit->isVisible());
    QCOMPARE(value(edit, QStringLiteral("prtName")), QStringLiteral("Typed, not lost"));
    // A refused edit must not bring the deleted part back as a new record.
    QVERIFY(m_env.server()->record(kParts, doomed).isEmpty());
}

// Each row spoils one field and fills the other two, so the warning can be traced to that field.
// An empty maker or unit means that the field is left as the dialog opened it.
void TstPrt::dialogChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("warning");
    // Three blanks are not an empty string; the row makes sure that a name made of spaces alone
    // counts as no name.
    QTest::newRow("name of blanks") << "   "
                                    << "100001"
                                    << "100005"
                                    << "Name in Chinese or English, Please fill at least one name .";
    QTest::newRow("no maker") << "Seal"
                              << ""
                              << "100005"
                              << "Please select a maker.";
    QTest::newRow("no unit") << "Seal"
                             << "100001"
                             << ""
                             << "Please select a part unit.";
}

void TstPrt::dialogChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, maker);
    QFETCH(QString, unit);
    QFETCH(QString, warning);
    QVERIFY(showType(QStringLiteral("100011")));
    const int before = m_env.server()->records(kParts).size();
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, {{QStringLiteral("prtName"), name}, {QStringLiteral("prtNameEn"), QStringLiteral("Seal")}});
    if (!maker.isEmpty())
        fill(dialog, QStringLiteral("prtMaker"), maker);
    if (!unit.isEmpty())
        fill(dialog, QStringLiteral("unitNo"), unit);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, warning, YVTestWaitMs);
    // The form stays ready for input and the server's count is unchanged: the check stops the save
    // before a part is stored.
    QCOMPARE(state(dialog), 2);
    QCOMPARE(m_env.server()->records(kParts).size(), before);
}

void TstPrt::drawingFetchedOnce()
{
    const QString file =
        QDir(YVQDataEngine::downloadFolder()).filePath(QStringLiteral("injection-valve.png"));
    // An earlier test has already shown this part, so its drawing may be in the folder. Removing
    // it forces a real fetch, since the cache does not trust an entry whose file has gone.
    QFile::remove(file);
    // The spy starts before the part is shown, so the end of the first fetch cannot slip past it.
    QSignalSpy downloads(m_win.data(), &YVQAppWinBase::requestEnd);
    QVERIFY(showType(QStringLiteral("100011")));
    QVERIFY(selectRow(list(), QStringLiteral("Fuel injection valve")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), YVTestWaitMs);
    // The file can appear before its request has ended. The spy counts ended requests, so the end
    // is waited for too.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDrawing), YVTestWaitMs);
    // Shown again, the part's drawing is found in the download folder.
    QVERIFY(selectRow(list(), QStringLiteral("Booster pump mechanical seal")));
    // The detail has to have moved to the other part before the valve is chosen again, or the
    // second showing would not take place at all.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("prtModel")), QStringLiteral("MS-40"),
                              YVTestWaitMs);
    QVERIFY(selectRow(list(), QStringLiteral("Fuel injection valve")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("prtModel")), QStringLiteral("FIV-50"),
                              YVTestWaitMs);
    int fetched = 0;
    // The spy holds the end of every request of the window; the first argument is the request's
    // name, and only the drawing's are counted.
    for (const QList<QVariant> &signal : std::as_const(downloads))
        fetched += signal.first().toString() == kDrawing ? 1 : 0;
    QCOMPARE(fetched, 1);
    // The pattern also catches a second copy stored under a slightly different name, which a plain
    // test for the file would miss.
    const QStringList saved =
        QDir(YVQDataEngine::downloadFolder()).entryList({QStringLiteral("injection-valve*")});
    QCOMPARE(saved, QStringList{QStringLiteral("injection-valve.png")});
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstPrt::drawingCache_data()
{
    // "path" is what the server may name as a drawing, "base" the file name expected from it. An
    // empty base stands for a path that names no file: nothing at all, a folder with a closing
    // slash, or one of the dot entries.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::newRow("folder and name") << "0001/drawing.png"
                                     << "drawing.png";
    QTest::newRow("name alone") << "drawing.png"
                                << "drawing.png";
    QTest::newRow("backslashes") << "a\\b\\drawing.png"
                                 << "drawing.png";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("folder only") << "0001/"
                                 << "";
    QTest::newRow("dot dot") << "0001/.."
                             << "";
    QTest::newRow("dot") << "."
                         << "";
}

void TstPrt::drawingCache()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QCOMPARE(YVQDownloadCache::baseName(path), base);

    QTemporaryDir dir;
    YVQDownloadCache cache(dir.path(), QStringLiteral("drawings"));
    // The folder is new and empty, so no path can have a file yet, whether it has a usable name or
    // not.
    QVERIFY(cache.localFile(path).isEmpty());
    // Four of the seven rows end here: without a file name there is nothing to look up or
    // remember.
    if (base.isEmpty())
        return;
    // A file of the base name counts as the path's drawing ...
    QFile plain(dir.filePath(base));
    // Opening for writing creates the file. It stays empty, as the cache is asked only whether it
    // is there.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(cache.localFile(path), dir.filePath(base));
    // From here on the file belongs to this path. For "0001/drawing.png" the plain "drawing.png"
    // is now taken, and "0002/drawing.png" can no longer claim it by its name alone.
    cache.remember(path, dir.filePath(base));
    // ... but not as another path's of the same base name, which is fetched anew and kept apart.
    const QString other = QStringLiteral("0002/") + base;
    QVERIFY(cache.localFile(other).isEmpty());
    QFile second(dir.filePath(QStringLiteral("second-") + base));
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.close();
    cache.remember(other, second.fileName());
    // Two paths with the same base name now lead to two files, and remembering the second must not
    // have moved the first.
    QCOMPARE(cache.localFile(other), second.fileName());
    QCOMPARE(cache.localFile(path), dir.filePath(base));
    // A remembered file that has gone is fetched again.
    QVERIFY(QFile::remove(second.fileName()));
    QVERIFY(cache.localFile(other).isEmpty());
}

void TstPrt::borrowOrganisationTree()
{
    YVQAppMainWin borrower;
    YVQWidget holder(&borrower);
    // Windows and widgets travel as QObject pointers inside a QVariant, in both directions, and
    // are cast back on arrival. The caption under checkBoxShow decides whether the tree offers its
    // check box.
    QVariant lent = lender()->externalCall(
        QStringLiteral("YVPRT_NewOrgTree"),
        QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&holder)},
                    {QStringLiteral("checkBoxShow"), QStringLiteral("Include Child Department")}});
    QPointer<QWidget> tree = qobject_cast<QWidget *>(lent.value<QObject *>());
    QVERIFY(tree);
    QCOMPARE(tree->parentWidget(), &holder);
    // The tree's class belongs to the plug-in and is not known here, so its signals are named as
    // strings. The spies are connected before events run again, in time for the first
    // announcement.
    QSignalSpy announced(tree.data(),
                         SIGNAL(selectedItemChangedSignalAddName(QString, QString, QString, QString)));
    QSignalSpy twoArgs(tree.data(), SIGNAL(selectedItemChangedSignal(QString, QString)));
    // Its root, the company, is no department: announced without a number.
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, YVTestWaitMs);
    QCOMPARE(announced.first(), (QList<QVariant>{QString(), QStringLiteral("0"), QString(), QString()}));
    // The short signal goes along with the long one and carries its first two values, the number
    // and the flag.
    QCOMPARE(twoArgs.size(), 1);
    QCheckBox *box = tree->findChild<QCheckBox *>();
    QVERIFY(box && !box->isHidden());
    QCOMPARE(box->text(), QStringLiteral("Include Child Department"));

    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("110")));
    QCOMPARE(announced.last(), (QList<QVariant>{QStringLiteral("110"), QStringLiteral("0"),
                                                QStringLiteral("Marine Engineering"), QStringLiteral("1")}));
    QCOMPARE(twoArgs.last(), (QList<QVariant>{QStringLiteral("110"), QStringLiteral("0")}));
    // A fleet is no department either.
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("500")));
    QCOMPARE(announced.last(), (QList<QVariant>{QString(), QStringLiteral("0"), QString(), QString()}));
    // Ticking the box reads the tree again; the answer announces the root with the new flag.
    const int before = int(announced.size());
    box->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(announced.size()), before + 1, YVTestWaitMs);
    QCOMPARE(announced.last().at(1).toString(), QStringLiteral("1"));

    // Handed back once; a second time, or something never lent, answers false.
    QCOMPARE(lender()->externalCall(QStringLiteral("YVPRT_DelOrgTree"),
                                    QVariant::fromValue<QObject *>(tree.data())),
             QVariant(true));
    // No events run between the hand-back and this check, so the tree is deleted within the call
    // and not some time later.
    QVERIFY(!tree);
    QCOMPARE(
        lender()->externalCall(QStringLiteral("YVPRT_DelOrgTree"), QVariant::fromValue<QObject *>(&holder)),
        QVariant(false));

    // Without a caption there is no check box, and the flag is "0".
    lent = lender()->externalCall(
        QStringLiteral("YVPRT_NewOrgTree"),
        QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&holder)}});
    tree = qobject_cast<QWidget *>(lent.value<QObject *>());
    QVERIFY(tree);
    // The box exists in either case and is merely hidden, so it is the hidden state that is tested
    // and not its absence.
    QVERIFY(tree->findChild<QCheckBox *>()->isHidden());
    QSignalSpy plain(tree.data(), SIGNAL(selectedItemChangedSignal(QString, QString)));
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("200")));
    QCOMPARE(plain.last(), (QList<QVariant>{QStringLiteral("200"), QStringLiteral("0")}));
    // The borrower's parent takes it down; handing it back then answers false.
    delete tree.data();
    QCOMPARE(
        lender()->externalCall(QStringLiteral("YVPRT_DelOrgTree"), QVariant::fromValue<QObject *>(nullptr)),
        QVariant(false));
}

void TstPrt::borrowPartPicker()
{
    YVQAppMainWin borrower;
    // This command takes the borrowing window under pParentAppWin, whereas YVPRT_NewOrgTree reads
    // it from parentWin.
    const QVariant lent = lender()->externalCall(
        QStringLiteral("YVPRT_NewPrtCmnWin"),
        QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("param"), QVariant()}});
    QPointer<YVQAppSubWin> picker = qobject_cast<YVQAppSubWin *>(lent.value<QObject *>());
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Select Prt"));
    QSignalSpy picked(picker.data(), SIGNAL(sendPrtInfoSignal(QString, QString, QString)));
    QSignalSpy pickedShort(picker.data(), SIGNAL(sendPrtSignal(QString, QString)));
    picker->show();
    auto *parts = find<YVQRecordListPane>(picker, "prtInfoList");
    QVERIFY(parts);
    // The catalogue's actions are not offered; OK waits for a part.
    QVERIFY(parts->getToolbar()->isHidden());
    // The picker is handled here as a plain sub-window, so OK is found by its text among all of
    // the picker's actions.
    YVQAction *ok = nullptr;
    for (YVQAction *a : picker->findChildren<YVQAction *>()) {
        if (a->text() == QLatin1String("OK"))
            ok = a;
    }
    QVERIFY(ok);
    QVERIFY(clickTreeNode(find(picker, "prtTypeTree"), QStringLiteral("stdNo"), QStringLiteral("100031")));
    QVERIFY(waitForRows(parts, 1));
    // OK becomes available only after the list has come in and a part is current, a moment later
    // than the row itself.
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(find(picker, "prtInfoDetail"), QStringLiteral("prtModel")),
                              QStringLiteral("LOF-23"), YVTestWaitMs);
    ok->trigger();
    // The signal goes out inside trigger(), so it can be counted at once, before the picker
    // closes.
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first(),
             (QList<QVariant>{QStringLiteral("100004"), QStringLiteral("Lube oil filter element"),
                              QStringLiteral("100007")}));
    // The short signal leaves out the name and carries the first and third values of the long one.
    QCOMPARE(pickedShort.first(), (QList<QVariant>{QStringLiteral("100004"), QStringLiteral("100007")}));
    // After OK the picker may be deleted already or only hidden; both count as closed, and the
    // hand-back below is tried only if it still exists.
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // Handed back while it still exists; the borrower's own window saw none of its requests.
    if (picker) {
        // The picker is handed back under a name that begins with YVEQU, though it was lent under
        // YVPRT_NewPrtCmnWin. Both are commands of this plug-in, and borrowers depend on the exact
        // names.
        QCOMPARE(lender()->externalCall(QStringLiteral("YVEQU_DelPrtCmnWin"),
                                        QVariant::fromValue<QObject *>(picker.data())),
                 QVariant(true));
    }
    QVERIFY(!picker);
    QCOMPARE(
        lender()->externalCall(QStringLiteral("YVEQU_DelPrtCmnWin"), QVariant::fromValue<QObject *>(nullptr)),
        QVariant(false));
}

void TstPrt::pickerRecordsAPartHandedInByName()
{
    YVQAppMainWin borrower;
    QPointer<YVQPickerWin> picker = qobject_cast<YVQPickerWin *>(
        lender()
            ->externalCall(
                QStringLiteral("YVPRT_NewPrtCmnWin"),
                QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower)},
                            {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)}})
            .value<QObject *>());
    QVERIFY(picker);
    QSignalSpy picked(picker.data(), SIGNAL(sendPrtInfoSignal(QString, QString, QString)));
    picker->show();
    YVQAction *ok = picker->okAction();
    // Nothing waits for events until the picker closes at the end, so no answer to its own
    // requests can select a part meanwhile. Each change of OK below is therefore the work of
    // setPrt.
    QVERIFY(ok && !ok->isEnabled());

    // A part handed in is recorded for OK; the picker stays open.
    QVERIFY(QMetaObject::invokeMethod(picker, "setPrt", Q_ARG(QString, QStringLiteral("100004")),
                                      Q_ARG(QString, QStringLiteral("Lube oil filter element")),
                                      Q_ARG(QString, QStringLiteral("100007"))));
    QVERIFY(ok->isEnabled());
    QVERIFY(picker->isVisible());
    // Handing a part in must not count as choosing it: the borrower hears of it only when OK is
    // given.
    QCOMPARE(picked.size(), 0);
    // An empty one only greys OK; the part recorded before stays, and OK by name hands it back.
    QVERIFY(QMetaObject::invokeMethod(picker, "setPrt", Q_ARG(QString, QString()), Q_ARG(QString, QString()),
                                      Q_ARG(QString, QString())));
    QVERIFY(!ok->isEnabled());
    QVERIFY(picker->isVisible());
    // Called by name, because the greyed OK action can no longer be triggered. This gives back the
    // part recorded before the empty one.
    QVERIFY(QMetaObject::invokeMethod(picker, "selected"));
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first(),
             (QList<QVariant>{QStringLiteral("100004"), QStringLiteral("Lube oil filter element"),
                              QStringLiteral("100007")}));
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // This picker is not handed back by command. If closing has already deleted it, the QPointer
    // is null and the delete does nothing.
    delete picker.data();
}

void TstPrt::applicationSlotsInTheirOrder()
{
    const QMetaObject *meta = lender()->metaObject();
    QCOMPARE(QByteArray(meta->className()), QByteArray("YVPrtApp"));
    QStringList declared;
    // Starting at methodOffset() leaves out the inherited methods, and the meta-object lists slots
    // in the order of their declaration. A slot that is added, renamed or moved therefore fails
    // the comparison, as callers may reach slots by name or position.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            declared.append(QString::fromLatin1(meta->method(i).methodSignature()));
    }
    QCOMPARE(declared, (QStringList{"openApplyWin()", "openApproveWin()", "openInfoWin()",
                                    "openShipPartWin()", "openSdsWin()", "openPrtWhsWin()", "openPrtFinWin()",
                                    "openPrtShipSettingWin()", "openPrtStockAlarmWin()"}));
}

void TstPrt::lendCommandsRefuseMissingArguments()
{
    YVQAppMainWin borrower;
    for (const QString &command :
         {QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVPRT_NewOrgTree")}) {
        // The borrowing window is given under both keys, since the two commands read it under
        // different names. One map then serves both, and the parent is the only thing missing.
        const QVariant noParent = lender()->externalCall(
            command, QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower)},
                                 {QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(&borrower)}});
        QVERIFY(!noParent.value<QObject *>());
        // The other half: a parent is given but no window to send requests through, and again no
        // pane may come back.
        const QVariant noWindow = lender()->externalCall(
            command, QVariantMap{{QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)}});
        QVERIFY(!noWindow.value<QObject *>());
    }
    // An empty answer is not enough; a pane made and then given up would still hang under the
    // borrower, so its children are searched by object name.
    QCOMPARE(borrower.findChildren<QWidget *>(QStringLiteral("prtStdTree")).size(), 0);
    QCOMPARE(borrower.findChildren<QWidget *>(QStringLiteral("prtCmnWin")).size(), 0);
}

void TstPrt::rightsShowOrHideActions_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("changes");
    // The flag tells whether the user may change parts. It is compared with the visibility of the
    // add, copy, edit and delete actions.
    QTest::newRow("officer: no changes") << "C001-officer" << YVTestEnv::officerPassword() << false;
    QTest::newRow("administrator: every action") << "C001-admin" << YVTestEnv::adminPassword() << true;
}

void TstPrt::rightsShowOrHideActions()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, changes);
    // The window must be closed first: while it is open, openCatalogue would find the old one by
    // its title, with the actions the previous user was given.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(user, password));
    m_win = openCatalogue();
    QVERIFY(m_win);
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The rights may have arrived before the spy was connected, and then the signal would not come
    // again. So the state is looked at first, and the signal is waited for only if they are still
    // to come.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *name : {"PRT_CORPLIST_LIST_ADD", "PRT_CORPLIST_LIST_COPY", "PRT_CORPLIST_LIST_EDIT",
                             "PRT_CORPLIST_LIST_DEL"}) {
        // Actions are found by object name, which is also the name of the right. One that is not
        // found fails with its own message, apart from one with the wrong visibility.
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a, name);
        QVERIFY2(a->isVisible() == changes, name);
    }
    // Refresh and print change nothing on the server, so they stay visible for both users,
    // whatever the flag says.
    for (const char *name :
         {"PRT_CORPLIST_LIST_REFRESH", "PRT_CORPLIST_LIST_PRINT", "PRT_CORPLIST_STATUSLIST_REFRESH",
          "PRT_CORPLIST_STATUSLIST_PRINT", "PRT_TYPETREE_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a, name);
        QVERIFY2(a->isVisible(), name);
    }
    // Both read the catalogue.
    QTRY_VERIFY_WITH_TIMEOUT(rows(list()) >= 5, YVTestWaitMs);
}

// The tests need a QApplication, which QTEST_MAIN creates for a program with widgets. The moc
// include after it is needed because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TstPrt)
#include "tst_prt.moc"

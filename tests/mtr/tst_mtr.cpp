// The materials plug-in loaded by the workbench against the stand-in: the company material
// catalogue (standard tree, paged list, detail with its drawing, warehouse movements), the material
// dialog with the standard manual, the material picker it lends to other plug-ins, and the rights
// of the catalogue's actions.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"
#include "YVQToolBar.h"

#include "YVStandinServer.h"

#include <YVQDataEngine.h>
#include <YVQDtoModel.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {
// Windows are found and closed by this title, so it must match the window's own text letter for
// letter. The menu entry that opens the window has a different text.
const QString kTitle = QStringLiteral("Mtr. Corporation Manaul");
const QString kMaterials = QStringLiteral("mtr_material_info");
// This and the next three are request names as the window knows them: isPending() takes them, and
// requestEnd gives them as its first argument.
const QString kListGet = QStringLiteral("YVMtrCorpInfoList_GetCorpInfoList");
const QString kDetailGet = QStringLiteral("YVMtrCorpInfoDetail_GetCorpMtrInfoDetail");
const QString kTraceGet = QStringLiteral("YVMtrStatusTraceList_GetStatusInfo");
const QString kDrawing = QStringLiteral("YVMtrCorpInfoDetail_DownBlueprint");
const char *const kDialog = "YVMtrCorpInfoAdd";

// The materials plug-in as other plug-ins reach it: looked up by key in the workbench and driven
// through externalCall().
YVQApp *lender()
{
    return YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Mtr"));
}

// Gives the first action below the window with exactly this text, or null when there is none, so
// callers check the result before they use it.
YVQAction *toolAction(QWidget *window, const QString &text)
{
    for (YVQAction *a : window->findChildren<YVQAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}
} // namespace

// The tests share one running environment and one catalogue window, m_win, opened in initTestCase
// and replaced only by rightsHideAndRefuse, which logs in as another user. Most tests choose a
// tree node through showNode, wait for the answers to settle, then work on the list or on a dialog
// opened from it. Records saved by one test stay in the store for the next, so counts are compared
// with a value taken at the start of the test.
class TstMtr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openOnceMenuAndFinance();
    void catalogueFollowsTreeNodes();
    void addByHandAndFromManualEditDelete();
    void addNeedsANodeBelowTheRoot();
    void dialogChecks_data();
    void dialogChecks();
    void drawingFetchedOnce();
    void borrowMaterialPicker();
    void pickersRecordAMaterialHandedInByName_data();
    void pickersRecordAMaterialHandedInByName();
    void applyWithoutTheTree();
    void rightsHideAndRefuse();

private:
    YVQAppMainWin *openCatalogue();
    // The panes are looked up anew at each call, because rightsHideAndRefuse puts another window
    // into m_win and a kept pane pointer would then dangle.
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "mtrCorpInfoList"); }
    YVQRecordListPane *trace() const { return find<YVQRecordListPane>(m_win, "mtrStatusTraceList"); }
    QWidget *detail() const { return find(m_win, "mtrCorpInfoDetail"); }
    QWidget *tree() const { return find(m_win, "mtrCorpTree"); }
    bool showNode(const QString &stdNo);
    bool settled() const;
    YVQRecordDialog *openAdd(const QString &stdNo);

    YVTestEnv m_env{yvTestPath(YV_MTR_PLUGIN), QStringLiteral("Yorvan.TivApp.Mtr")};
    // A QPointer turns null when the window is destroyed, which is what cleanup() tests before it
    // touches the window.
    QPointer<YVQAppMainWin> m_win;
};

void TstMtr::initTestCase()
{
    // Makes the pointer type known to Qt's meta-type system, as queued signals and signal spies
    // need for arguments of this type.
    qRegisterMetaType<YVQReply *>();
    // The finance plug-in used here keeps the calls it gets; openOnceMenuAndFinance reads them
    // back.
    m_env.addPlugin(yvTestPath(YV_MTR_PEER_FIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_win = openCatalogue();
    // A failed check in initTestCase makes Qt Test skip the test functions, so they can rely on
    // m_win being there.
    QVERIFY(m_win);
}

void TstMtr::cleanupTestCase()
{
    m_env.closeWindows({kTitle});
    m_env.stop();
}

void TstMtr::init()
{
    // Tests count the dialogs shown and read the last one, so nothing from the test before may be
    // left over.
    YVQDialogSeam::reset();
}

void TstMtr::cleanup()
{
    if (m_win) {
        // A test that stops at a failed check leaves its dialog open. Removing the child windows
        // here keeps it out of the next test, where addNeedsANodeBelowTheRoot counts them.
        for (YVQAppWinBase *child : m_win->childWins())
            delete child;
    }
}

YVQAppMainWin *TstMtr::openCatalogue()
{
    m_env.open(QStringLiteral("MTR_BasicInfo"));
    // The cast gives null when no window has the title or it is of another type; callers check for
    // that.
    return qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
}

bool TstMtr::settled() const
{
    // All three requests must be answered, as choosing a node or a row can set off more than one.
    // A negative row count is taken as a list not filled yet, while 0 rows is a settled, empty
    // list.
    return !m_win->isPending(kListGet) && !m_win->isPending(kDetailGet) && !m_win->isPending(kTraceGet) &&
           rows(list()) >= 0;
}

bool TstMtr::showNode(const QString &stdNo)
{
    // A node that cannot be clicked fails at once instead of using up the waiting time.
    if (!clickTreeNode(tree(), QStringLiteral("stdNo"), stdNo))
        return false;
    return QTest::qWaitFor([&] { return settled(); }, YVTestWaitMs);
}

YVQRecordDialog *TstMtr::openAdd(const QString &stdNo)
{
    // The node comes first because a new material is stored under the node chosen in the tree.
    if (!showNode(stdNo))
        return nullptr;
    auto *dialog = qobject_cast<YVQRecordDialog *>(openDialog(m_win, list(), "YVQSYSACTION_ADD", kDialog));
    // The form is handed out only in state 2, the state in which the tests fill and save it; too
    // early, an answer still to come could overwrite what was typed. A null dialog skips the wait
    // and is returned as null.
    if (dialog && !QTest::qWaitFor([&] { return state(dialog) == 2; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

void TstMtr::openOnceMenuAndFinance()
{
    // Opening the same function again must give the very window opened in initTestCase, not a
    // second one.
    QCOMPARE(openCatalogue(), m_win.data());
    // An unknown function key and an unknown command both answer a plain false, which a caller can
    // tell from an invalid QVariant.
    QCOMPARE(
        lender()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                               QVariantMap{{QStringLiteral("function"), QStringLiteral("MTR_NoSuchKey")}}),
        QVariant(false));
    QCOMPARE(lender()->externalCall(QStringLiteral("MTR_NoSuchCommand"), QVariant()), QVariant(false));

    // The menus are built on a bare menu bar, so the plug-in's entries are seen without those of
    // others.
    QMenuBar bar;
    QVERIFY(lender()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Mtr. Management"));
    QList<QAction *> entries = bar.actions().first()->menu()->actions();
    QStringList texts;
    for (QAction *entry : entries)
        texts.append(entry->text());
    // The order counts as well as the texts, since the entries are triggered below by position: 7
    // is the stock alarm, 5 finance and 0 the manual.
    QCOMPARE(texts, (QStringList{QStringLiteral("Mtr. Corporation Manual"), QStringLiteral("Mtr. Ship Configure"),
                                 QStringLiteral("Mtr. Apply"), QStringLiteral("Mtr. Send Sheet"),
                                 QStringLiteral("Mtr. Approve"), QStringLiteral("Mtr. Finance"),
                                 QStringLiteral("Mtr. Ship Setting"), QStringLiteral("Mtr. Stock Alarm")}));
    entries.at(7)->trigger();
    QTRY_VERIFY(m_env.window(QStringLiteral("Mtr. Stock Alarm")));
    // The finance entry opens the finance plug-in's expenses.
    entries.at(5)->trigger();
    // Each recorded call is a map with the command under "command" and its argument under "arg".
    const QVariantList fin = YVQWorkbench::instance()
                                 ->findAppByKey(QStringLiteral("Yorvan.TivApp.Fin"))
                                 ->property("calls")
                                 .toList();
    // Exactly one call: neither building the menu nor the stock alarm entry may have reached the
    // finance plug-in.
    QCOMPARE(fin.size(), 1);
    QCOMPARE(fin.first().toMap().value("command").toString(), QStringLiteral("YVQCORE_OpenAppWin"));
    QCOMPARE(fin.first().toMap().value("arg").toMap().value(QStringLiteral("function")).toString(),
             QStringLiteral("FIN_Expense"));
    entries.at(0)->trigger();
    QCOMPARE(m_env.window(kTitle), m_win.data());
}

void TstMtr::catalogueFollowsTreeNodes()
{
    // The root is announced once the tree is in; it holds no material of its own.
    QTRY_VERIFY_WITH_TIMEOUT(rows(list()) == 0 && settled(), YVTestWaitMs);
    QVERIFY(showNode(QStringLiteral("200110")));
    // Compared sorted, so the order in which the list shows its rows does not matter here.
    QCOMPARE(sortedColumn(list(), 1),
             (QStringList{QStringLiteral("Heaving line"), QStringLiteral("Mooring rope 64 mm")}));
    QVERIFY(selectRow(list(), QStringLiteral("211464")));
    // The detail has a request of its own, so one field is waited for; the next two belong to the
    // same record and can be read at once.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("materialInfoModel")),
                              QStringLiteral("8-strand polypropylene, 220 m"), YVTestWaitMs);
    QCOMPARE(value(detail(), QStringLiteral("unitName")), QStringLiteral("Piece"));
    QCOMPARE(value(detail(), QStringLiteral("msiCd")), QStringLiteral("211464"));
    // The movements tab lists the material's movements, newest first.
    QVERIFY(waitForRows(trace(), 2));
    QCOMPARE(cell(trace(), 0, 4), QStringLiteral("Send to ship"));
    QCOMPARE(cell(trace(), 1, 4), QStringLiteral("Purchase stock-in"));
    QVERIFY(trace()->getToolbar()->isEnabled());
    // The material chosen before had two movements, so 0 rows now show that the movements follow
    // the selection.
    QVERIFY(selectRow(list(), QStringLiteral("211801")));
    QVERIFY(waitForRows(trace(), 0));

    // A node without materials empties the list, the detail and the movements, without a word.
    QVERIFY(showNode(QStringLiteral("200100")));
    // One row here, then none under 200000: the second count can only come from the list being
    // emptied.
    QVERIFY(waitForRows(list(), 1));
    QVERIFY(showNode(QStringLiteral("200000")));
    QVERIFY(waitForRows(list(), 0));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("materialInfoName")), QString(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rows(trace()), 0, YVTestWaitMs);
    // An empty answer is no error, so no message box may have come up on the way through the
    // nodes.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstMtr::addByHandAndFromManualEditDelete()
{
    const int before = m_env.server()->records(kMaterials).size();

    // By hand: the unit is the first the server answers.
    QPointer<YVQRecordDialog> dialog = openAdd(QStringLiteral("200300"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Corporation Material"));
    // The preselected unit is 100005. The form is then set to 100007, so the stored value shows
    // that the choice was used and not the default.
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100005"));
    fill(dialog, {{QStringLiteral("materialInfoName"), QStringLiteral("Dish soap")},
                  {QStringLiteral("materialInfoNameEn"), QStringLiteral("Dish soap")},
                  {QStringLiteral("otherName"), QStringLiteral("Detergent")},
                  {QStringLiteral("unitNo"), QStringLiteral("100007")}});
    save(dialog);
    // The pointer turns null when the dialog is destroyed, so this waits until the save has been
    // answered and the dialog has closed.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kMaterials).size(), before + 1);
    // The list is fetched again after the save and makes the new material its current row.
    // currentKey() may be read only after that, or it would name the row that was current before.
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(), list()->getTableView()->currentIndex().row(), 1),
                              QStringLiteral("Dish soap"), YVTestWaitMs);
    const QString byHand = list()->currentKey();
    QVariantMap stored = m_env.server()->record(kMaterials, byHand);
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("200300"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100007"));
    QCOMPARE(stored.value("otherName").toString(), QStringLiteral("Detergent"));

    // From the manual: the entry's seven texts fill the form; the other names stay as typed.
    dialog = openAdd(QStringLiteral("200110"));
    QVERIFY(dialog);
    // Typed before the manual is opened, so that the check after the pick can show the picker
    // leaves this field alone.
    fill(dialog, QStringLiteral("otherName"), QStringLiteral("Fibre rope"));
    press(dialog, "SELECTFROMMANUAL");
    // The picker is kept by the dialog under the field it fills, here materialInfoName.
    QPointer<YVQPickerWin> manual =
        qobject_cast<YVQPickerWin *>(dialog->pickWindow(QStringLiteral("materialInfoName")));
    QVERIFY(manual);
    QCOMPARE(manual->windowTitle(), QStringLiteral("Select Material"));
    // 300210 is a node of the manual's tree, while the dialog was opened under 200110 of the
    // catalogue. The record stored below must carry 200110.
    QVERIFY(clickTreeNode(find(manual, "mtrManualTypeTree"), QStringLiteral("stdNo"), QStringLiteral("300210")));
    auto *entries = find<YVQRecordListPane>(manual, "mtrManualInfoList");
    QVERIFY(waitForRows(entries, 2));
    QVERIFY(selectRow(entries, QStringLiteral("210101")));
    // The pick is confirmed only when the detail shows the chosen entry, so the fields checked
    // below cannot come from an earlier one.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(manual, "mtrManualInfoDetail"), QStringLiteral("stdNo")),
                              QStringLiteral("300210"), YVTestWaitMs);
    manual->confirm();
    // After the pick the window may be destroyed or only hidden; either counts as closed.
    QTRY_VERIFY_WITH_TIMEOUT(!manual || !manual->isVisible(), YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("materialInfoName")), QStringLiteral("Manila rope 24 mm"));
    QCOMPARE(value(dialog, QStringLiteral("materialInfoNameEn")), QStringLiteral("Manila rope 24 mm"));
    QCOMPARE(value(dialog, QStringLiteral("materialInfoModel")), QStringLiteral("3-strand, 24 mm"));
    // The English model differs from the other by its ", 220 m", so swapped fields would be
    // noticed.
    QCOMPARE(value(dialog, QStringLiteral("materialInfoModelEn")), QStringLiteral("3-strand, 24 mm, 220 m"));
    QCOMPARE(value(dialog, QStringLiteral("msiCd")), QStringLiteral("210101"));
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100005"));
    QCOMPARE(value(dialog, QStringLiteral("memo")), QStringLiteral("Coil of 220 m"));
    QCOMPARE(value(dialog, QStringLiteral("otherName")), QStringLiteral("Fibre rope"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(), list()->getTableView()->currentIndex().row(), 0),
                              QStringLiteral("210101"), YVTestWaitMs);
    const QString fromManual = list()->currentKey();
    stored = m_env.server()->record(kMaterials, fromManual);
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("200110"));
    QCOMPARE(stored.value("msiCd").toString(), QStringLiteral("210101"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100005"));
    QCOMPARE(stored.value("materialInfoModelEn").toString(), QStringLiteral("3-strand, 24 mm, 220 m"));

    // Edit: the material stays under its node.
    dialog = qobject_cast<YVQRecordDialog *>(openDialog(m_win, list(), "YVQSYSACTION_EDIT", kDialog));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Corporation Material"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("msiCd")), QStringLiteral("210101"));
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Spare coil"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    stored = m_env.server()->record(kMaterials, fromManual);
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Spare coil"));
    // Only the memo was changed in the form; the node must come back as it was, or the edit would
    // have moved the material.
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("200110"));
    // The refreshed list must keep the edited material current, because the delete below acts on
    // the current row.
    QTRY_COMPARE_WITH_TIMEOUT(list()->currentKey(), fromManual, YVTestWaitMs);

    // Delete after the question; No sends nothing.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(list(), "YVQSYSACTION_DEL")->trigger();
    // Checked straight after the trigger: with No as the answer, no delete request may be on its
    // way.
    QVERIFY(!m_win->isPending(QStringLiteral("YVMtrCorpInfoList_DelCorpInfoList")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kMaterials, fromManual).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(QStringLiteral("A piece of corp. information has been deleted successfully.")),
        YVTestWaitMs);
    // Node 200110 began with two materials, the manual's entry made three, and the delete brings
    // it back to two. "Dish soap" is stored under 200300 and does not count here.
    QVERIFY(waitForRows(list(), 2));
}

void TstMtr::addNeedsANodeBelowTheRoot()
{
    QVERIFY(showNode(QStringLiteral("200000")));
    // The number of child windows before and after shows that the refusal comes before any dialog
    // is made.
    const int children = int(m_win->childWins().size());
    action(list(), "YVQSYSACTION_ADD")->trigger();
    QVERIFY(dialogShown(
        QStringLiteral("You can't add corporation material mannual before you choose a specific material.")));
    QCOMPARE(int(m_win->childWins().size()), children);
}

void TstMtr::dialogChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("impa");
    QTest::addColumn<bool>("unit");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // Each row leaves one thing wrong, so the warning and the focused field can be tied to it. A
    // form with several faults would only show which check runs first.
    QTest::newRow("no name") << ""
                             << "Rope"
                             << "" << true << "Please input a name of mtr."
                             << "materialInfoName";
    QTest::newRow("no English name") << "Rope"
                                     << ""
                                     << "" << true << "Please input a english name of mtr."
                                     << "materialInfoNameEn";
    // "21010" has five characters and is refused. No code at all is accepted: "Dish soap" is saved
    // in another test without one.
    QTest::newRow("IMPA of five") << "Rope"
                                  << "Rope"
                                  << "21010" << true << "Please update the IMPA code set six chars."
                                  << "msiCd";
    // The code has its six characters here, so the missing unit is all that is left to complain
    // about.
    QTest::newRow("no unit") << "Rope"
                             << "Rope"
                             << "210101" << false << "Please select the material unit."
                             << "unitNo";
}

void TstMtr::dialogChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, impa);
    QFETCH(bool, unit);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    // Counted now and not written as a fixed number, as "Dish soap" from an earlier test is still
    // in the store.
    const int before = m_env.server()->records(kMaterials).size();
    QPointer<YVQRecordDialog> dialog = openAdd(QStringLiteral("200200"));
    QVERIFY(dialog);
    fill(dialog, {{QStringLiteral("materialInfoName"), name},
                  {QStringLiteral("materialInfoNameEn"), english},
                  {QStringLiteral("msiCd"), impa}});
    // A new form comes with a unit already chosen, so the choice has to be taken away to reach
    // this check.
    if (!unit)
        qobject_cast<YVQComboBox *>(dialog->input(QStringLiteral("unitNo")))->setCurrentIndex(-1);
    save(dialog);
    // Read at once, without waiting: the form is checked on the client when it is saved, before
    // anything is sent.
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    // The dialog's own focusWidget() is asked, not the application's, so the check holds even when
    // the test window is not the active one.
    QCOMPARE(dialog->focusWidget(), dialog->input(focus));
    // Still in state 2, the dialog stays open for the user to correct the input.
    QCOMPARE(state(dialog), 2);
    QCOMPARE(m_env.server()->records(kMaterials).size(), before);
}

void TstMtr::drawingFetchedOnce()
{
    const QString file = QDir(YVQDataEngine::downloadFolder()).filePath(QStringLiteral("mooring-rope.png"));
    // A copy may be left from an earlier test or run. Without removing it, the check that the file
    // exists would pass before anything was downloaded.
    QFile::remove(file);
    // The spy starts before the first selection, so that no download is missed in the count at the
    // end.
    QSignalSpy downloads(m_win.data(), &YVQAppWinBase::requestEnd);
    QVERIFY(showNode(QStringLiteral("200110")));
    QVERIFY(selectRow(list(), QStringLiteral("211464")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), YVTestWaitMs);
    // The file can be on the disk while its request is still open; the request must end too, or
    // the spy would not have it yet.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(kDrawing), YVTestWaitMs);
    // The drawing is shown beside the fields; a material without one says so.
    auto *drawing = detail()->findChild<QLabel *>(QStringLiteral("drawing"));
    QVERIFY(drawing);
    QTRY_VERIFY_WITH_TIMEOUT(!drawing->pixmap().isNull(), YVTestWaitMs);
    QVERIFY(selectRow(list(), QStringLiteral("211801")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("msiCd")), QStringLiteral("211801"),
                              YVTestWaitMs);
    // The detail already shows the other material, so the drawing of the one before must be gone
    // with it.
    QVERIFY(drawing->pixmap().isNull());
    QCOMPARE(drawing->text(), QStringLiteral("No drawing"));
    QVERIFY(selectRow(list(), QStringLiteral("211464")));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(), QStringLiteral("msiCd")), QStringLiteral("211464"),
                              YVTestWaitMs);
    // No waiting this time: the file is already there and must be shown together with the detail.
    QVERIFY(!drawing->pixmap().isNull());
    int fetched = 0;
    // The spy records the end of every request of the window, so only those named kDrawing are
    // counted. The material was selected twice, and one fetch must have served both.
    for (const QList<QVariant> &signal : std::as_const(downloads))
        fetched += signal.first().toString() == kDrawing ? 1 : 0;
    QCOMPARE(fetched, 1);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstMtr::borrowMaterialPicker()
{
    // Plays the part of another plug-in's window that asks for the picker.
    YVQAppMainWin borrower;
    // An external call carries a single QVariant, so the two windows travel in a map, each as a
    // QObject pointer.
    const QVariant lent = lender()->externalCall(
        QStringLiteral("MTR_NewMtrCmnWin"),
        QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)}});
    QPointer<YVQAppSubWin> picker = qobject_cast<YVQAppSubWin *>(lent.value<QObject *>());
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Select Corp Material"));
    // The signals are named by string because the picker is known here only through its base
    // class, which is all a borrowing plug-in has as well.
    QSignalSpy picked(picker.data(), SIGNAL(sendMtrInfoSignal(QString, QString, QString)));
    QSignalSpy pickedShort(picker.data(), SIGNAL(sendMtrSignal(QString)));
    picker->show();
    auto *materials = find<YVQRecordListPane>(picker, "mtrCorpInfoList");
    QVERIFY(materials);
    // The catalogue's actions are not offered.
    QVERIFY(materials->getToolbar()->isHidden());
    QVERIFY(find<QWidget>(picker, "mtrCorpTree")->findChild<YVQToolBar *>()->isHidden());
    YVQAction *ok = toolAction(picker, QStringLiteral("OK"));
    QVERIFY(ok);
    QVERIFY(clickTreeNode(find(picker, "mtrCorpTree"), QStringLiteral("stdNo"), QStringLiteral("200200")));
    QVERIFY(waitForRows(materials, 2));
    QVERIFY(selectRow(materials, QStringLiteral("232001")));
    // OK becomes available only with a material selected, and the selection's answer may take a
    // moment.
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(find(picker, "mtrCorpInfoDetail"), QStringLiteral("materialInfoModel")),
                              QStringLiteral("White, 5 kg bale"), YVTestWaitMs);
    ok->trigger();
    QCOMPARE(picked.size(), 1);
    // The material's number, its name and its unit, in this order; the short signal carries the
    // number alone.
    QCOMPARE(picked.first(), (QList<QVariant>{QStringLiteral("MI0004"), QStringLiteral("Cotton waste"),
                                              QStringLiteral("100007")}));
    QCOMPARE(pickedShort.first(), QList<QVariant>{QStringLiteral("MI0004")});
    // Handed back while it still exists; a second time answers false.
    if (picker) {
        QCOMPARE(lender()->externalCall(QStringLiteral("MTR_DelMtrCmnWin"),
                                        QVariant::fromValue<QObject *>(picker.data())),
                 QVariant(true));
    }
    // Null straight after the call, so the window is destroyed within it and not at some later
    // turn of the event loop.
    QVERIFY(!picker);
    QCOMPARE(
        lender()->externalCall(QStringLiteral("MTR_DelMtrCmnWin"), QVariant::fromValue<QObject *>(nullptr)),
        QVariant(false));
    // Without a window or a parent nothing is made.
    QVERIFY(!lender()
                 ->externalCall(QStringLiteral("MTR_NewMtrCmnWin"),
                                QVariantMap{{QStringLiteral("pParentAppWin"),
                                             QVariant::fromValue<QObject *>(&borrower)}})
                 .value<QObject *>());
    // The refused call must not leave a half-made window below the borrower.
    QCOMPARE(borrower.findChildren<QWidget *>(QStringLiteral("mtrCorpManualSubWin")).size(), 0);
}

void TstMtr::pickersRecordAMaterialHandedInByName_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("company materials") << false;
    QTest::newRow("standard manual") << true;
}

void TstMtr::pickersRecordAMaterialHandedInByName()
{
    // One test serves both pickers: the manual's is opened from the material dialog, the company's
    // is lent through the external call. The steps after that are the same.
    QFETCH(bool, manual);
    YVQAppMainWin borrower;
    QPointer<YVQRecordDialog> dialog;
    QPointer<YVQPickerWin> picker;
    if (manual) {
        dialog = openAdd(QStringLiteral("200110"));
        QVERIFY(dialog);
        press(dialog, "SELECTFROMMANUAL");
        picker = qobject_cast<YVQPickerWin *>(dialog->pickWindow(QStringLiteral("materialInfoName")));
    } else {
        picker = qobject_cast<YVQPickerWin *>(
            lender()
                ->externalCall(
                    QStringLiteral("MTR_NewMtrCmnWin"),
                    QVariantMap{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(&borrower)},
                                {QStringLiteral("parent"), QVariant::fromValue<QObject *>(&borrower)}})
                .value<QObject *>());
    }
    QVERIFY(picker);
    picker->show();
    // Once the list has its rows (its current row is what OK would hand back otherwise).
    QVERIFY(clickTreeNode(find(picker, manual ? "mtrManualTypeTree" : "mtrCorpTree"), QStringLiteral("stdNo"),
                          QString::fromLatin1(manual ? "300210" : "200200")));
    // OK would hand back the current row if nothing were handed in, so the rows must be in place
    // to show that the given material wins over it.
    QVERIFY(waitForRows(picker->list(), 2));
    QTRY_VERIFY_WITH_TIMEOUT(picker->okAction()->isEnabled(), YVTestWaitMs);
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);

    // An empty material changes nothing; a material handed in is kept for OK, the picker open.
    const QStringList material =
        manual ? QStringList{"Hand lamp", "Hand lamp", "LED", "LED, 24 V", "219901", "100005", "Spare"}
               : QStringList{"MI0006", "Paper towels", "100007"};
    // setMaterial is called by name through the meta-object: one string list for the manual, three
    // strings for the company materials. The result tells only that a method with these arguments
    // was found and called, not that the material was taken.
    const auto handIn = [&](const QStringList &values) {
        if (manual)
            return QMetaObject::invokeMethod(picker, "setMaterial", Q_ARG(QStringList, values));
        return QMetaObject::invokeMethod(picker, "setMaterial", Q_ARG(QString, values.value(0)),
                                         Q_ARG(QString, values.value(1)), Q_ARG(QString, values.value(2)));
    };
    // Seven texts are expected by the one picker and three by the other; an empty list and three
    // null strings are their empty forms.
    QVERIFY(handIn(manual ? QStringList() : QStringList{QString(), QString(), QString()}));
    QVERIFY(handIn(material));
    QVERIFY(picker->isVisible());
    // Handing a material in only stores it; nothing is reported until "selected" is called.
    QCOMPARE(picked.size(), 0);
    QVERIFY(picker->okAction()->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(picker, "selected"));
    QCOMPARE(picked.size(), 1);
    const QVariantMap values = picked.first().first().toMap();
    const QStringList order = manual ? QStringList{"msiName", "msiNameEn", "msiModel", "materialInfoModelEn",
                                                   "msiCd",   "unitNo",    "memo"}
                                     : QStringList{"materialInfoNo", "materialInfoName", "unitNo"};
    // The values handed in by position come back by name: for the manual, position 4 is "219901"
    // and must be found under "msiCd".
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(values.value(order.at(i)).toString(), material.at(i));
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // Either pointer may already be null, and deleting null does nothing. A picker that was only
    // hidden is removed here, before the borrower it was made for goes out of scope.
    delete picker.data();
    delete dialog.data();
}

void TstMtr::applyWithoutTheTree()
{
    // Without the spare-parts plug-in no department can be chosen: the tree's tab says why, and
    // the list stays empty.
    m_env.open(QStringLiteral("MTR_MtrApply"));
    QPointer<YVQAppMainWin> apply = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Mtr. Apply")));
    QVERIFY(apply);
    QVERIFY(!find(apply, "YVPrtStdTree"));
    YVQTabWidget *left = apply->getTabWidget(YVQAppMainWinLeft);
    // The one tab is the place of the tree and holds only the label with the reason.
    QCOMPARE(left->count(), 1);
    QCOMPARE(left->tabText(0), QStringLiteral("Org Tree"));
    QLabel *said = left->widget(0)->findChild<QLabel *>();
    QVERIFY(said);
    QVERIFY(said->text().contains(QStringLiteral("spare-parts plug-in")));
    auto *sheets = find<YVQRecordListPane>(apply, "mtrApplyList");
    QVERIFY(sheets);
    // Without a department there is nothing to ask for, so the list's request must not have been
    // sent.
    QVERIFY(!apply->isPending(QStringLiteral("YVMtrApplyList_GetApplyList")));
    // Both a list that was never filled, with a negative count, and an empty one with 0 rows are
    // accepted.
    QVERIFY(rows(sheets) <= 0);
    // A caller naming a department and a sheet brings the same window forward.
    lender()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                           QVariantMap{{QStringLiteral("function"), QStringLiteral("MTR_MtrApply")},
                                       {QStringLiteral("stdNo"), QStringLiteral("100")},
                                       {QStringLiteral("apsNo"), QStringLiteral("100001")}});
    // Only the window is compared: the call must reuse the open one instead of making a second.
    QCOMPARE(m_env.window(QStringLiteral("Mtr. Apply")), apply.data());
    QVERIFY(m_env.closeWindows({QStringLiteral("Mtr. Apply")}));
}

void TstMtr::rightsHideAndRefuse()
{
    // The officer reads the catalogue but changes nothing: hidden, and refused.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    // The window is opened anew after the login, so that its actions get the officer's rights and
    // not the administrator's.
    m_win = openCatalogue();
    QVERIFY(m_win);
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The spy is set up before the state is read. If the rights are already granted no signal will
    // come, so waiting is only the second choice.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *name : {"MTR_CORPLIST_LIST_ADD", "MTR_CORPLIST_LIST_EDIT", "MTR_CORPLIST_LIST_DEL"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        // The null check comes first, so a missing action fails with its name instead of crashing
        // the test.
        QVERIFY2(a && !a->isVisible(), name);
    }
    for (const char *name :
         {"MTR_CORPLIST_LIST_REFRESH", "MTR_CORPLIST_LIST_PRINT", "MTR_CORPLIST_STATUSLIST_REFRESH",
          "MTR_CORPLIST_STATUSLIST_PRINT", "MTR_IMPA_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && a->isVisible(), name);
    }
    QVERIFY(showNode(QStringLiteral("200110")));
    QVERIFY(waitForRows(list(), 2));
    QVERIFY(selectRow(list(), QStringLiteral("211801")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // The action is triggered although it is hidden, and the question is answered with Yes, so
    // that the server's refusal is tested as well as the hiding.
    action(list(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        YVQDialogSeam::lastShown().detail.contains(QLatin1String("tiv-standin-right-missing")), YVTestWaitMs);
    // Read from the server's store and not from the list, which could still show a row that had
    // been deleted.
    QVERIFY(!m_env.server()->record(kMaterials, QStringLiteral("MI0002")).isEmpty());
    // Logs the administrator in again, as initTestCase had left it.
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstMtr)
#include "tst_mtr.moc"

// The stock check window "Stock Check" against the stand-in, with the spare-parts and materials
// plug-ins loaded for their pickers: a check recorded (its header saved first, then its lines),
// lines added through both pickers beside the warehouse's book stock, a counted quantity edited
// with the difference following, submit and regulate moving the check on and regulation booking
// the differences into stock; the commands' refusals by status; and the rights of the actions.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQPickerWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Stock Check");
const QString kChecks = QStringLiteral("whs_stock_check");
const QString kLines = QStringLiteral("whs_stock_check_diff");
const QString kStock = QStringLiteral("whs_stock");
// The demo's checks, by form number: regulated and new.
const QString kRegulatedForm = QStringLiteral("WSC-20261130160000");
// This check has the key WSC002; the lists show the form number, while the server records are
// looked up by the key. It has to stay new until the last case, because openNewCheck and the
// "regulate new" row rely on that status.
const QString kNewForm = QStringLiteral("WSC-20261212093000");

// Searches all dialogs the seam still holds, where lastShown looks at one, so a message is found
// even if another dialog came after it. The text must match whole, but the detail need only
// contain the words, which lets a code inside a longer explanation count. An empty text would
// match the first dialog held.
bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text || s.detail.contains(text))
            return true;
    }
    return false;
}
} // namespace

// Keep the slots in an order that respects the stored data: a case that adds a check belongs after
// those that count the checks, and one that moves the demo's new check on belongs at the end. The
// order of the definitions below has no effect.
class TstWhsCheck : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    // The title given here is the one rightsHideAndRefuse uses to close the window before it logs
    // in as somebody else.
    TstWhsCheck()
        : YVTestWindowSuite(yvTestPath(YV_WHS_PLUGIN), QStringLiteral("Yorvan.TivApp.Whs"),
                            QStringLiteral("WHS_StockCheck"), kTitle)
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsTheChecksAndTheirDifferences();
    void checksShownWhole();
    void checkRecordedCountedSubmittedAndRegulated();
    void commandsFollowTheStatus_data();
    void commandsFollowTheStatus();
    void differenceFollowsTheCount_data();
    void differenceFollowsTheCount();
    void lineChecks_data();
    void lineChecks();
    void rightsHideAndRefuse();

private:
    // Finds a pane of the main window by its object name. The lines inside a check dialog are a
    // different pane, reached through linesPane().
    YVQRecordListPane *list(const char *name) const { return find<YVQRecordListPane>(m_win, name); }
    bool selectCheck(const QString &formNo);
    // The demo's new check opened for editing and saved again: its lines are open.
    YVQRecordDialog *openNewCheck();
    YVQRecordDialog *openLineAdd(YVQRecordDialog *check);
    // Adds a line: the type, a pick handed back by the picker the type opens, the count.
    bool addLine(YVQRecordDialog *check, const QString &type, const QVariantMap &pick, const QString &count);
    QVariantMap lineOf(const QString &wscNo, const QString &entityNo) const;
    double stockOf(const QString &whsNo, const QString &entityNo) const;
};

// The two plug-ins are added before the window starts; addLine and lineChecks need their pickers
// for the types 030001 and 030003.
void TstWhsCheck::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_PRT_PLUGIN));
    m_env.addPlugin(yvTestPath(YV_MTR_PLUGIN));
    QVERIFY(startWindow());
}

void TstWhsCheck::cleanupTestCase()
{
    stopWindow();
}

// Qt Test calls init and cleanup around every data row, not just once for each test function, so
// each row starts with its dialogs reset.
void TstWhsCheck::init()
{
    resetDialogs();
}

void TstWhsCheck::cleanup()
{
    closeDialogs();
}

// Tries the selection again until it succeeds, since the list may still be waiting for its rows
// after a reload. Gives false once the time limit has passed, so callers must test the result
// before they trigger a command on the chosen row.
bool TstWhsCheck::selectCheck(const QString &formNo)
{
    auto *checks = list("whsHisRecordList");
    return QTest::qWaitFor([&] { return selectRow(checks, formNo); }, YVTestWaitMs);
}

// Saving the unchanged header is what enables the lines, as they stay disabled until the dialog
// reaches StateSaved. The check keeps its new status through this, so the helper can run again for
// each data row. Any step that fails or times out gives a null pointer, which callers verify
// first.
YVQRecordDialog *TstWhsCheck::openNewCheck()
{
    if (!selectCheck(kNewForm))
        return nullptr;
    auto *check = qobject_cast<YVQRecordDialog *>(
        openDialog(m_win, list("whsHisRecordList"), "YVQSYSACTION_EDIT", "YVWhsCheckRecordAdd"));
    // An opened dialog is not touched until it reaches this state; saving earlier could send a
    // header whose fields have not been filled yet.
    if (!check || !QTest::qWaitFor([&] { return state(check) == 2; }, YVTestWaitMs))
        return nullptr;
    save(check);
    if (!QTest::qWaitFor([&] { return state(check) == YVQRecordDialog::StateSaved; }, YVTestWaitMs))
        return nullptr;
    return check;
}

// Needs a check whose header is saved, as openNewCheck returns it, because the lines pane takes no
// commands before that.
YVQRecordDialog *TstWhsCheck::openLineAdd(YVQRecordDialog *check)
{
    auto *lines = qobject_cast<YVQRecordListPane *>(check->linesPane());
    auto *add =
        qobject_cast<YVQRecordDialog *>(openDialog(check, lines, "YVQSYSACTION_ADD", "YVWhsCheckEntityAdd"));
    if (!add || !QTest::qWaitFor([&] { return state(add) == 2; }, YVTestWaitMs))
        return nullptr;
    return add;
}

// Goes the way a user would: type, picker, count, save. The type comes first because it decides
// which picker opens, and without one no picker opens at all. The keys of the pick must suit that
// picker: prtNo and prtName for a spare part, materialInfoNo and materialInfoName for a material.
bool TstWhsCheck::addLine(YVQRecordDialog *check, const QString &type, const QVariantMap &pick,
                          const QString &count)
{
    // Held by a QPointer because a successful save closes and destroys the dialog; the pointer
    // turning null is the sign that the line was accepted.
    QPointer<YVQRecordDialog> add = openLineAdd(check);
    if (!add)
        return false;
    fill(add, QStringLiteral("entityType"), type);
    add->openPicker(QStringLiteral("entityName"));
    auto *picker = qobject_cast<YVQPickerWin *>(add->pickWindow(QStringLiteral("entityName")));
    if (!picker)
        return false;
    picker->handBack(pick);
    // In this dialog scdQuantity takes the counted quantity. In the stored line the same name
    // holds the difference, and the count is in wscQuantity.
    fill(add, QStringLiteral("scdQuantity"), count);
    auto *lines = qobject_cast<YVQRecordListPane *>(check->linesPane());
    const int before = rows(lines);
    save(add);
    // Both conditions are needed: the dialog gone shows the save went through, and one row more
    // shows the pane has read its lines again. A save refused with a warning leaves the dialog
    // open, so this ends in false after the time limit.
    return QTest::qWaitFor([&] { return !add && rows(lines) == before + 1; }, YVTestWaitMs);
}

// The entityNo is the warehouse's number for the entity, not the number handed back by a picker.
// With no match the map is empty, so a comparison on its values fails on an empty string.
QVariantMap TstWhsCheck::lineOf(const QString &wscNo, const QString &entityNo) const
{
    for (const QVariantMap &line : m_env.server()->records(kLines)) {
        if (line.value("wscNo").toString() == wscNo && line.value("entityNo").toString() == entityNo)
            return line;
    }
    return {};
}

// Gives 0 both for an entity without a stock row and for one whose stock is zero, so a test that
// must tell these apart has to look at the records itself.
double TstWhsCheck::stockOf(const QString &whsNo, const QString &entityNo) const
{
    for (const QVariantMap &row : m_env.server()->records(kStock)) {
        if (row.value("whsNo").toString() == whsNo && row.value("entityNo").toString() == entityNo)
            return row.value("stockQuantity").toString().toDouble();
    }
    return 0;
}

// Must run while the demo's five checks are the only ones, before
// checkRecordedCountedSubmittedAndRegulated adds its own.
void TstWhsCheck::checksShownWhole()
{
    // In the main window on a screen of 1366 by 768, beside the work station, the checks show
    // every column without scrolling sideways: the differences beside them need far less room.
    QVERIFY(window());
    // The pane has to be laid out at its real size for the scroll bar to mean anything, so the
    // whole top-level window is resized and shown, and the tab fills it if it sits in an MDI area.
    QWidget *frame = m_win->window();
    frame->resize(1366, 768);
    frame->show();
    auto *tab = qobject_cast<QMdiSubWindow *>(m_win->parentWidget());
    if (tab)
        tab->showMaximized();
    // A failing QTest macro returns from the function at once; the guard restores the tab and
    // hides the frame on that path too, so later cases do not inherit the changed window.
    const auto hide = qScopeGuard([frame, tab] {
        if (tab)
            tab->showNormal();
        frame->hide();
    });
    auto *checks = list("whsHisRecordList");
    // Waits for the rows first, so that the columns are not judged on a list that is still empty.
    QTRY_COMPARE_WITH_TIMEOUT(rows(checks), 5, YVTestWaitMs);
    QTRY_VERIFY2(!checks->getTableView()->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("columns %1 px, room %2 px")
                                .arg(checks->getTableView()->horizontalHeader()->length())
                                .arg(checks->getTableView()->viewport()->width())));
}

void TstWhsCheck::listsTheChecksAndTheirDifferences()
{
    auto *checks = list("whsHisRecordList");
    auto *differences = list("whsDetailRecList");
    QVERIFY(checks && differences);
    // Every check, the newest first and chosen, with its status in words; its lines beside it.
    QTRY_COMPARE_WITH_TIMEOUT(rows(checks), 5, YVTestWaitMs);
    QCOMPARE(cell(checks, 0, 0), QStringLiteral("WSC-20261213140000"));
    QCOMPARE(cell(checks, 0, 1), QStringLiteral("Office Supplies"));
    QCOMPARE(cell(checks, 0, 3), QStringLiteral("New"));
    QCOMPARE(cell(checks, rowOf(checks, QStringLiteral("WSC-20261205100000")), 3),
             QStringLiteral("Submitted"));
    QCOMPARE(cell(checks, rowOf(checks, kRegulatedForm), 3), QStringLiteral("Regulated"));
    // The parameter shows which check the second list was asked for, the row count below shows
    // that the reply has arrived. Waiting for both keeps rows of an earlier choice from being
    // taken for the right ones.
    QTRY_COMPARE_WITH_TIMEOUT(differences->listParam(QStringLiteral("wscNo")), QStringLiteral("WSC005"),
                              YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rows(differences) == 1 &&
                                 cell(differences, 0, 0) == QLatin1String("Mooring rope 64 mm"),
                             YVTestWaitMs);
    // Another check chosen: its lines follow, with the book stock and the difference.
    QVERIFY(selectCheck(kNewForm));
    QTRY_COMPARE_WITH_TIMEOUT(differences->listParam(QStringLiteral("wscNo")), QStringLiteral("WSC002"),
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rows(differences), 2, YVTestWaitMs);
    // The row is looked up by name, so the order of the lines does not matter. Its difference is
    // the count less the book stock: -1 against 8 means 7 were counted.
    const int row = rowOf(differences, QStringLiteral("Fuel injection valve"));
    QVERIFY(row >= 0);
    QCOMPARE(cell(differences, row, 1), QStringLiteral("Spare part"));
    QCOMPARE(cell(differences, row, 2), QStringLiteral("8"));
    QCOMPARE(cell(differences, row, 3), QStringLiteral("-1"));
    // A new check opens for editing with its warehouse fixed and its lines shown, not yet for change.
    QVERIFY(selectCheck(kNewForm));
    QPointer<YVQRecordDialog> check = qobject_cast<YVQRecordDialog *>(
        openDialog(m_win, checks, "YVQSYSACTION_EDIT", "YVWhsCheckRecordAdd"));
    QVERIFY(check);
    QCOMPARE(check->windowTitle(), QStringLiteral("Edit Check Record"));
    QTRY_COMPARE_WITH_TIMEOUT(state(check), 2, YVTestWaitMs);
    QCOMPARE(value(check, QStringLiteral("wscUser")), QStringLiteral("Wang Fang"));
    QCOMPARE(value(check, QStringLiteral("whsNo")), QStringLiteral("WH001"));
    QVERIFY(!check->input(QStringLiteral("whsNo"))->isEnabled());
    auto *lines = qobject_cast<YVQRecordListPane *>(check->linesPane());
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 2, YVTestWaitMs);
    // The lines are loaded but locked here; saving the header below is what unlocks them.
    QVERIFY(!lines->isEnabled());
    // Its header saved, its differences stay shown, in the dialog (now open for change) and in
    // the window, which reads the check again.
    save(check);
    QTRY_COMPARE_WITH_TIMEOUT(state(check), int(YVQRecordDialog::StateSaved), YVTestWaitMs);
    // The pane shows two rows before the save as well, so the count alone would prove nothing.
    // Only when its latest request is no longer pending do the rows come from the reading that
    // followed the save.
    QTRY_VERIFY_WITH_TIMEOUT(lines->isEnabled() && !check->isPending(lines->currentRequestId()),
                             YVTestWaitMs);
    QCOMPARE(rows(lines), 2);
    // The same care for the window: both lists must have their replies before the chosen check and
    // its lines are compared, or the old contents could pass.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(checks->currentRequestId()) &&
                                 !m_win->isPending(differences->currentRequestId()),
                             YVTestWaitMs);
    QCOMPARE(checks->currentKey(), QStringLiteral("WSC002"));
    QCOMPARE(differences->listParam(QStringLiteral("wscNo")), QStringLiteral("WSC002"));
    QCOMPARE(rows(differences), 2);
    delete check;
    // Another check chosen: its lines follow.
    QVERIFY(selectCheck(kRegulatedForm));
    QTRY_VERIFY_WITH_TIMEOUT(
        rows(differences) == 1 && cell(differences, 0, 0) == QLatin1String("Cotton waste"), YVTestWaitMs);
}

// Follows one check through its whole life, with wscStatus going from 100001 when recorded to
// 100002 when submitted and 100003 when regulated. It leaves a sixth check and changed stock in
// WH001 behind, so later cases must not expect the original figures for the entities used here.
void TstWhsCheck::checkRecordedCountedSubmittedAndRegulated()
{
    auto *checks = list("whsHisRecordList");
    QPointer<YVQRecordDialog> check =
        qobject_cast<YVQRecordDialog *>(openDialog(m_win, checks, "YVQSYSACTION_ADD", "YVWhsCheckRecordAdd"));
    QVERIFY(check);
    QCOMPARE(check->windowTitle(), QStringLiteral("Add Check Record"));
    // Ready at once: nothing is asked of the server before the user types.
    QVERIFY(check->editToolBar()->isEnabled());
    // A proposed number from the clock, today's date; the lines wait for the saved header.
    QVERIFY(QRegularExpression(QStringLiteral("^WSC-\\d{14}$"))
                .match(value(check, QStringLiteral("formNo")))
                .hasMatch());
    // The expected date is taken from YVQClock, the application's own clock, so it agrees with the
    // dialog even where that clock differs from the system's.
    QCOMPARE(value(check, QStringLiteral("wscTime")),
             YVQClock::today().toString(QStringLiteral("yyyy-MM-dd")));
    QVERIFY(!check->linesPane()->isEnabled());
    QCOMPARE(check->findChild<QLabel *>(QStringLiteral("yvLinesHint"))->text(),
             QStringLiteral("Please save check record at first,then you can edit the entity info."));
    // The checker and the warehouse are asked for; nothing goes out without them.
    const int stored = m_env.server()->records(kChecks).size();
    save(check);
    // The expected texts are compared character for character, the two spaces in this one
    // included.
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please putin  Checker name."));
    fill(check, QStringLiteral("wscUser"), QStringLiteral("Zhao Lei"));
    save(check);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a warehouse"));
    QCOMPARE(m_env.server()->records(kChecks).size(), stored);

    fill(check, QStringLiteral("whsNo"), QStringLiteral("WH001"));
    save(check);
    QTRY_COMPARE_WITH_TIMEOUT(state(check), int(YVQRecordDialog::StateSaved), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("A check record has been added successfully.")),
                             YVTestWaitMs);
    QVERIFY(check->linesPane()->isEnabled());
    // The key is not known until the header is saved; the dialog then passes it to its lines pane
    // as a parameter, and the test picks it up there to find the record.
    const QString wscNo =
        qobject_cast<YVQRecordListPane *>(check->linesPane())->listParam(QStringLiteral("wscNo"));
    QVERIFY(!wscNo.isEmpty());
    const QVariantMap saved = m_env.server()->record(kChecks, wscNo);
    QCOMPARE(saved.value("whsNo").toString(), QStringLiteral("WH001"));
    QCOMPARE(saved.value("wscUser").toString(), QStringLiteral("Zhao Lei"));
    QCOMPARE(saved.value("wscStatus").toString(), QStringLiteral("100001"));
    // The list reads itself again and chooses the new check.
    QTRY_COMPARE_WITH_TIMEOUT(checks->currentKey(), wscNo, YVTestWaitMs);

    // A spare part the warehouse holds 8 of, counted 10; a material it holds none of.
    QVERIFY(addLine(check, QStringLiteral("030001"),
                    {{"prtNo", "100001"}, {"prtName", "Fuel injection valve"}, {"unitNo", "100005"}},
                    QStringLiteral("10")));
    QVERIFY(addLine(
        check, QStringLiteral("030003"),
        {{"materialInfoNo", "MI0001"}, {"materialInfoName", "Mooring rope 64 mm"}, {"unitNo", "100005"}},
        QStringLiteral("2.5")));
    // The spare part was picked as 100001 but is stored under entityNo 100101, and the material
    // MI0001 under 100104. For the part the difference is 10 - 8 = 2; the material has no book
    // stock, so its difference equals the count, 2.5.
    QVariantMap part = lineOf(wscNo, QStringLiteral("100101"));
    QCOMPARE(part.value("stockQuantity").toString(), QStringLiteral("8"));
    QCOMPARE(part.value("scdQuantity").toString(), QStringLiteral("2"));
    QCOMPARE(part.value("wscQuantity").toString(), QStringLiteral("10"));
    QCOMPARE(lineOf(wscNo, QStringLiteral("100104")).value("scdQuantity").toString(), QStringLiteral("2.5"));

    // The part counted again: the difference follows, and goes out with every decimal.
    auto *lines = qobject_cast<YVQRecordListPane *>(check->linesPane());
    QVERIFY(selectRow(lines, part.value("scdNo").toString()));
    QPointer<YVQRecordDialog> edit = qobject_cast<YVQRecordDialog *>(
        openDialog(check, lines, "YVQSYSACTION_EDIT", "YVWhsEditCheckRecord"));
    QVERIFY(edit);
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    QCOMPARE(value(edit, QStringLiteral("nowQuantity")), QStringLiteral("10"));
    fill(edit, QStringLiteral("nowQuantity"), QStringLiteral("7.12345"));
    // Here nowQuantity is the count and scdQuantity the difference: 7.12345 - 8 = -0.87655. The
    // values are compared as text, so a rounding tail or a dropped decimal would fail.
    QCOMPARE(value(edit, QStringLiteral("scdQuantity")), QStringLiteral("-0.87655"));
    save(edit);
    // Unlike the check dialog, which stays open after its header is saved so that lines can be
    // added, the line dialog closes itself once the save succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(!edit, YVTestWaitMs);
    part = lineOf(wscNo, QStringLiteral("100101"));
    QCOMPARE(part.value("scdQuantity").toString(), QStringLiteral("-0.87655"));
    QCOMPARE(part.value("wscQuantity").toString(), QStringLiteral("7.12345"));
    check->close();
    QTRY_VERIFY_WITH_TIMEOUT(!check, YVTestWaitMs);

    // Submit: a question, then the server's status; a second submit and an edit are refused.
    QVERIFY(selectCheck(saved.value("formNo").toString()));
    // The answer has to be queued before the trigger, because the question is answered from the
    // queue while the command runs.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(checks, "Submit")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to submit check history record?"));
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(kChecks, wscNo).value("wscStatus").toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
    // The server changes before the list has read itself again. Choosing the row anew on each try
    // until it carries 100002 makes sure the second submit and the edit meet the new status, not a
    // stale row.
    QTRY_VERIFY_WITH_TIMEOUT(selectCheck(saved.value("formNo").toString()) &&
                                 checks->getCurrentRowData().value("wscStatus") == QLatin1String("100002"),
                             YVTestWaitMs);
    action(checks, "Submit")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This check history record has been submit so that can been submitted again."));
    // An edit that was refused only after opening its dialog would still show the right message;
    // the unchanged number of child windows rules that out.
    const int children = int(m_win->childWins().size());
    action(checks, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This record has been submitted or has been regulated."));
    QCOMPARE(int(m_win->childWins().size()), children);

    // Regulate: the warehouse's stock becomes what was counted.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(checks, "Regulate")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Are you sure to regulate? The stock will be regulate"));
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(kChecks, wscNo).value("wscStatus").toString(),
                              QStringLiteral("100003"), YVTestWaitMs);
    // The success message is awaited before going on because the stock and the movements below are
    // read just once, with no retry.
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("A check record has been regulated successfully.")),
                             YVTestWaitMs);
    QCOMPARE(stockOf(QStringLiteral("WH001"), QStringLiteral("100101")), 7.12345);
    QCOMPARE(stockOf(QStringLiteral("WH001"), QStringLiteral("100104")), 2.5);
    // Each difference booked is a movement of its entity: found short, or beyond the book stock.
    const auto movement = [this](const char *entityNo) {
        QList<QVariantMap> checked;
        for (const QVariantMap &move : m_env.rowsOf(QStringLiteral("whs_entity_dynamic_info"),
                                                    QStringLiteral("entityNo"), QLatin1String(entityNo))) {
            if (move.value("inoutWayName").toString().startsWith(QLatin1String("Stock check")))
                checked.append(move);
        }
        return checked.size() == 1 ? checked.first() : QVariantMap();
    };
    QCOMPARE(movement("100101").value("inoutWayName").toString(), QStringLiteral("Stock check shortage"));
    // The movement holds the quantity without a sign, so -0.87655 in the line becomes 0.87655
    // here, and the shortage or surplus in inoutWayName tells the direction.
    QCOMPARE(movement("100101").value("wsioQuantity").toString(), QStringLiteral("0.87655"));
    QCOMPARE(movement("100101").value("orgName").toString(), QStringLiteral("Shore Warehouse A"));
    QCOMPARE(movement("100104").value("inoutWayName").toString(), QStringLiteral("Stock check surplus"));
    QCOMPARE(movement("100104").value("entityRealNo").toString(), QStringLiteral("MI0001"));
    QCOMPARE(movement("100104").value("entityType").toString(), QStringLiteral("030003"));
}

// Each row names a check, a command and the text expected last. Every row must leave the status as
// it was, because the rows share the same two checks.
void TstWhsCheck::commandsFollowTheStatus_data()
{
    QTest::addColumn<QString>("formNo");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::newRow("edit regulated") << kRegulatedForm << "YVQSYSACTION_EDIT"
                                    << "This record has been submitted or has been regulated.";
    QTest::newRow("submit regulated")
        << kRegulatedForm << "Submit"
        << "This check history record has been regulated so that can been submitted.";
    QTest::newRow("regulate regulated") << kRegulatedForm << "Regulate"
                                        << "This record has been regulated so that can't be regulated again.";
    QTest::newRow("regulate new") << kNewForm << "Regulate"
                                  << "This record has not been submitted.";
    // Declined: nothing is sent.
    QTest::newRow("submit new, declined") << kNewForm << "Submit"
                                          << "Are you sure to submit check history record?";
}

// The commands stay enabled whatever the status of the row; a refusal comes as a message after the
// trigger. So each row checks the message, that no window opened and that the stored status is
// unchanged.
void TstWhsCheck::commandsFollowTheStatus()
{
    QFETCH(QString, formNo);
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QVERIFY(selectCheck(formNo));
    auto *checks = list("whsHisRecordList");
    const QString wscNo = checks->currentKey();
    const QString status = m_env.server()->record(kChecks, wscNo).value("wscStatus").toString();
    const int children = int(m_win->childWins().size());
    // Queued for every row, but needed by the one that gets as far as a question: there the No
    // must keep the new check from being submitted.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QVERIFY(action(checks, command.toLatin1().constData())->isEnabled());
    action(checks, command.toLatin1().constData())->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, shown);
    QCOMPARE(int(m_win->childWins().size()), children);
    QCOMPARE(m_env.server()->record(kChecks, wscNo).value("wscStatus").toString(), status);
}

void TstWhsCheck::differenceFollowsTheCount_data()
{
    // The demo line of the lube oil filter elements: 3 on the books, 5 counted.
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QString>("difference");
    QTest::newRow("as loaded") << ""
                               << ""
                               << "5"
                               << "2";
    QTest::newRow("counted more") << "nowQuantity"
                                  << "12"
                                  << "12"
                                  << "9";
    // A count below the book stock gives a negative difference: 0.5 - 3 = -2.5.
    QTest::newRow("counted less, decimals") << "nowQuantity"
                                            << "0.5"
                                            << "0.5"
                                            << "-2.5";
    // Typed into the difference, the calculation runs the other way: the count becomes 3 + 0 = 3.
    QTest::newRow("no difference") << "scdQuantity"
                                   << "0"
                                   << "3"
                                   << "0";
    // Fifteen significant digits, 3 + 1234567890.12345 = 1234567893.12345, show that large values
    // keep their decimals; formatting with Qt's default of six digits would lose them.
    QTest::newRow("difference typed") << "scdQuantity"
                                      << "1234567890.12345"
                                      << "1234567893.12345"
                                      << "1234567890.12345";
    // Reset does not return to the loaded 5 and 2. It puts the count back to the book stock, 3,
    // which leaves a difference of 0.
    QTest::newRow("reset") << "reset"
                           << ""
                           << "3"
                           << "0";
}

// Nothing is saved from the line dialog, so line SCD003 holds the same 5 counted for every row.
// Only the header of the check is saved, inside openNewCheck.
void TstWhsCheck::differenceFollowsTheCount()
{
    QFETCH(QString, typedInto);
    QFETCH(QString, typed);
    QFETCH(QString, counted);
    QFETCH(QString, difference);
    QPointer<YVQRecordDialog> check = openNewCheck();
    QVERIFY(check);
    auto *lines = qobject_cast<YVQRecordListPane *>(check->linesPane());
    // Retried because the lines may still be on their way when openNewCheck returns; it waits for
    // the header's state, not for the lines.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(lines, QStringLiteral("SCD003")), YVTestWaitMs);
    QPointer<YVQRecordDialog> edit = qobject_cast<YVQRecordDialog *>(
        openDialog(check, lines, "YVQSYSACTION_EDIT", "YVWhsEditCheckRecord"));
    QVERIFY(edit);
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    QCOMPARE(value(edit, QStringLiteral("entityName")), QStringLiteral("Lube oil filter element"));
    QCOMPARE(value(edit, QStringLiteral("stockQuantity")), QStringLiteral("3"));
    QCOMPARE(edit->findChild<QLabel *>(QStringLiteral("unit2"))->text(), QStringLiteral("Box"));
    if (typedInto == QLatin1String("reset"))
        press(edit, "YVQSYSACTION_RESET");
    else if (!typedInto.isEmpty())
        fill(edit, typedInto, typed);
    QCOMPARE(value(edit, QStringLiteral("nowQuantity")), counted);
    QCOMPARE(value(edit, QStringLiteral("scdQuantity")), difference);
    // What was typed (not what a reset put back) is asked about before the dialog closes unsaved.
    QCOMPARE(edit->getSaveOrNot(), !typedInto.isEmpty() && typedInto != QLatin1String("reset"));
    // Deleting a widget sends it no close event, so the typed rows end without the question about
    // unsaved input. The line dialog goes before the check it was opened from.
    delete edit;
    delete check;
}

// Each row gets past the checks before it and stops at the next: type, then name, then count, then
// a count of zero. Empty and zero have warnings of their own. A false pick still opens the picker
// when a type is given, but nothing is handed back.
void TstWhsCheck::lineChecks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no type") << "" << false << "1"
                             << "Please select a material type";
    QTest::newRow("nothing picked") << "030001" << false << "1"
                                    << "Please select a material name";
    QTest::newRow("no count") << "030001" << true << ""
                              << "Please input the quantity of material";
    QTest::newRow("zero") << "030001" << true << "0"
                          << "The quantity of material can not be null";
}

// A refused save must change nothing: the warning is shown, the dialog stays open in the same
// state, no line is stored and the input still counts as unsaved.
void TstWhsCheck::lineChecks()
{
    QFETCH(QString, type);
    QFETCH(bool, pick);
    QFETCH(QString, count);
    QFETCH(QString, warning);
    QPointer<YVQRecordDialog> check = openNewCheck();
    QVERIFY(check);
    QPointer<YVQRecordDialog> add = openLineAdd(check);
    QVERIFY(add);
    // Both lookups are in: the dialog watches its inputs from here.
    QVERIFY(!add->getSaveOrNot());
    if (!type.isEmpty())
        fill(add, QStringLiteral("entityType"), type);
    // "..." without a type says what is missing and opens nothing.
    add->openPicker(QStringLiteral("entityName"));
    QCOMPARE(add->pickWindow(QStringLiteral("entityName")) != nullptr, !type.isEmpty());
    if (type.isEmpty())
        QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a material type"));
    if (pick) {
        qobject_cast<YVQPickerWin *>(add->pickWindow(QStringLiteral("entityName")))
            ->handBack({{"prtNo", "100001"}, {"prtName", "Fuel injection valve"}, {"unitNo", "100005"}});
    }
    fill(add, QStringLiteral("scdQuantity"), count);
    // Counted just before the save, so lines stored by earlier cases do not matter.
    const int lines = m_env.server()->records(kLines).size();
    save(add);
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    QCOMPARE(state(add), 2);
    QCOMPARE(m_env.server()->records(kLines).size(), lines);
    QVERIFY(add->getSaveOrNot());
    delete add;
    delete check;
}

// Runs last because it really submits the demo's new check, after which openNewCheck could no
// longer open it for editing. The window is closed before the change of user and opened again, so
// that it takes up the officer's rights.
void TstWhsCheck::rightsHideAndRefuse()
{
    QVERIFY(m_env.closeWindows({kTitle}));
    // The officer may submit a check, but neither record, edit nor regulate one.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    QVERIFY(window());
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The rights may have been applied before the spy existed, so the state is tested first and
    // the signal awaited only if they are still to come. The spy is made before that test, so an
    // arrival in between is not missed.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *hidden : {"WHS_CHECK_STOCKHISTORYLIST_ADD", "WHS_CHECK_STOCKHISTORYLIST_EDIT",
                               "WHS_CHECK_STOCKHISTORYLIST_REGULATE", "WHS_CHECK_STOCKHISTORYLIST_PRINT"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(hidden));
        // The pointer is part of the condition so that a renamed or absent action fails here, and
        // does not pass as hidden.
        QVERIFY2(a && !a->isVisible(), hidden);
    }
    for (const char *shown : {"WHS_CHECK_STOCKHISTORYLIST_SUBMIT", "WHS_CHECK_STOCKHISTORYLIST_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(shown));
        QVERIFY2(a && a->isVisible(), shown);
    }
    // What is shown works; the stand-in refuses what is hidden.
    auto *checks = list("whsHisRecordList");
    QVERIFY(selectCheck(kNewForm));
    const QString wscNo = checks->currentKey();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(checks, "Submit")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(kChecks, wscNo).value("wscStatus").toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(selectCheck(kNewForm) &&
                                 checks->getCurrentRowData().value("wscStatus") == QLatin1String("100002"),
                             YVTestWaitMs);
    // Taken as a reference and not written as a number, because an earlier case has already
    // regulated the stock of this entity.
    const double held = stockOf(QStringLiteral("WH001"), QStringLiteral("100101"));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(checks, "Regulate")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("tiv-standin-right-missing")), YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kChecks, wscNo).value("wscStatus").toString(), QStringLiteral("100002"));
    QCOMPARE(stockOf(QStringLiteral("WH001"), QStringLiteral("100101")), held);
    // Puts the administrator's login back, with the officer's window closed first, so that the
    // suite does not end under the narrower rights.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstWhsCheck)
#include "tst_whscheck.moc"

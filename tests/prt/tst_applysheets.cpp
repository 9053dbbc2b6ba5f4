// Application sheets of spare parts and of materials against the stand-in, one design twice: the
// application window (a department's sheets with or without those of the departments below it,
// the sheet dialog, lines through the item picker, submit only with lines, copy into the editor),
// the approval window (the approver's inbox, approve and reject with their history), the server's
// refusals, and the actions a user without them neither sees nor may use. Each test runs once for
// the spare parts and once for the materials; YV_TEST_MODULES ("prt", "mtr") keeps the rows of
// those modules only.
#include "YVTestEnv.h"
#include "YVTestModules.h"
#include "YVTestPanes.h"
#include "YVTestSendSheets.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQFieldBinding.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQReply.h"
#include "YVQTransitionDialog.h"
#include "YVQUnitChoices.h"
#include "YVQWorkbench.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQToolButton.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include "YVTestPath.h"
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {

// An item a line can ask for. The unit is the code of the item's own unit, which a line must show
// once the item is picked: the filter element 100004 brings 100007.
struct Item
{
    const char *number, *name, *unit;
};

// What differs between the spare-part and the material application sheets.
struct Module
{
    // The row text opens the names of the data rows. The module key picks the module in direct
    // requests and, in upper case, starts the names of its actions; the prefix starts the code
    // proposed for a new sheet.
    const char *row, *module, *prefix;
    // The windows: function keys and titles, then the panes and dialogs by object or class name.
    const char *applyFunction, *applyTitle, *approveFunction, *approveTitle;
    // The panes are looked up with find, the two add dialogs are passed to openDialog, and the
    // copy's editor is searched for in the window once the copy is there.
    const char *list, *lineList, *detail, *editor, *sheetDialog, *lineDialog, *inbox, *steps;
    const char *sheets, *lines, *history;
    // A new sheet of department 110 (listed under 100 with the departments below it) and one of 100.
    const char *childSheet, *ownSheet;
    // The line's item, its picker (button, tree and node, list and the row picked) and two items.
    const char *item, *itemNumber, *pickButton, *pickerTree, *pickerNode, *pickerList;
    // How many rows the picker's list must hold after the node is clicked. The test waits for
    // exactly this number, so the stock behind the node and this field have to change together.
    int pickerRows;
    // Null where the test selects no row itself and relies on OK becoming enabled without that.
    // With two rows under the node, as for the materials, the row has to be named.
    const char *pickerRow;
    Item first, second;
    // The texts the user sees.
    const char *addTitle, *editorTitle, *noLines, *quantityZero, *submittedAgain, *submittedEdit,
        *submittedDelete;
    // The requests.
    const char *add, *submit, *copy, *remove, *edit, *approve, *reject, *lineAdd, *lineDelete;
    // Who holds a sheet of department 100 its approver submitted.
    const char *holder;
    // The decisions' commands and first comments, and the submitted sheets of 100 and 110.
    const char *approveCommand, *rejectCommand, *approveComment, *rejectComment, *submitted100, *submitted110;
    // The server's code for a line of an item it does not know.
    const char *unknownItem;
    // Whether the editor's Reset wants the sheet today (else it shows the stored date again).
    bool resetWantsToday;
};

// Filled by position, so a field added to Module needs its value at the same place in both
// entries; among so many strings a swapped pair still compiles. The order of the entries counts
// too: index 0 is taken for the spare parts below, and kSaid runs parallel to this table.
const Module kModules[] = {
    {"spare parts",
     "prt",
     "P-APS-",
     "PRT_PrtApply",
     "Part Apply",
     "PRT_PrtApprove",
     "Part Approve",
     "prtApplyList",
     "prtApplyDetailList",
     "prtSheetDetail",
     "prtApplySheetEdit",
     "YVPrtApplyAdd",
     "YVPrtApplyDetailAdd",
     "prtApproveList",
     "prtApplyApproveHis",
     "prt_apply_sheet",
     "prt_apply_detail",
     "prt_apply_hist",
     "P-APS-110-20261202101500",
     "P-APS-100-20261201093000",
     "prtName",
     "prtNo",
     "pickPart",
     "prtTypeTree",
     "100031",
     "prtInfoList",
     1,
     nullptr,
     {"100004", "Lube oil filter element", "100007"},
     {"100001", "Fuel injection valve", "100005"},
     "Add Part Apply",
     "Edit Prt. Apply Sheet",
     "This application has no detail info,can not submit",
     "The quantity of  material can not <=0",
     "This application has been submitted, can't be submitted again.",
     "This application has been submitted,can't be submitted again.",
     "This application has been submitted or approved.",
     "YVPrtApplyAdd_AddApply",
     "YVPrtApplyList_SubmitApplyList",
     "YVPrtApplyList_CopyApplySheetOrNot",
     "YVPrtApplyList_DelApplyList",
     "YVPrtApplyAdd_EditApply",
     "YVPrtApproveAdd_Approve",
     "YVPrtApproveAdd_Reject",
     "YVPrtApplyDetailAdd_AddApplyDetail",
     "YVPrtApplyDetailList_DelDetail",
     "U002",
     "APPROVE",
     "REJECT",
     "Pass",
     "Fail",
     "P-APS-100-20261203080000",
     "P-APS-110-20261204140000",
     "part",
     false},
    {"materials",
     "mtr",
     "M-APS-",
     "MTR_MtrApply",
     "Mtr. Apply",
     "MTR_MtrApprove",
     "Mtr. Approve",
     "mtrApplyList",
     "mtrApplyDetailList",
     "mtrApplyDetail",
     "mtrApplySheetEdit",
     "YVMtrApplyAdd",
     "YVMtrApplyDetailAdd",
     "mtrApproveList",
     "mtrApplyHistoryList",
     "mtr_apply_sheet",
     "mtr_apply_detail",
     "mtr_apply_hist",
     "M-APS-110-20261202090000",
     "M-APS-100-20261201090000",
     "materialInfoName",
     "materialInfoNo",
     "pickMaterial",
     "mtrCorpTree",
     "200200",
     "mtrCorpInfoList",
     2,
     "232001",
     {"MI0004", "Cotton waste", "100007"},
     {"MI0006", "Paper towels", "100007"},
     "Add Mtr. Apply",
     "Copy Mtr Apply Send Sheet",
     "This piece of mtr apply has no detail list.can not submit",
     "The quantity of mtr can not <=0.",
     "This application has been submitted ,you can not submitted again.",
     "This application has been submitted ,you can not edit again.",
     "This application has been submitted ,you can not delete .",
     "YVMtrApplyAdd_AddApply",
     "YVMtrApplyList_SubmitApplyList",
     "YVMtrApplyList_CopyApplySheetOrNot",
     "YVMtrApplyList_DelApplyList",
     "YVMtrApplyAdd_EditApply",
     "YVMtrApproveAdd_Approve",
     "YVMtrApproveAdd_Reject",
     "YVMtrApplyDetailAdd_AddApplyDetail",
     "YVMtrApplyDetailList_DeleteMtrApplyDetail",
     "U002",
     "PASS",
     "REFUSE",
     "Approve Pass",
     "Approve Fail",
     "M-APS-100-20261203090000",
     "M-APS-110-20261204090000",
     "material",
     true},
};

// What a module says after an approval and after a save in the editor: text and detail, which
// differ where the module has them differ.
struct Said
{
    // The detail is looked for behind the words "DetailedMessage:", the text without them, so the
    // two are kept apart even where they read alike.
    const char *approved, *approvedDetail, *edited, *editedDetail;
};

// Indexed like kModules, spare parts first. Spacing and wording are part of what is expected: the
// two approval texts differ from their details by one space.
const Said kSaid[] = {
    {"A  part  has been approved successfully.", "A  part has been approved successfully.",
     "A piece of part application has been edited successfully,you can edit detail infomation at part apply "
     "ui.",
     "A piece of part application has been edited successfully,you can edit detail infomation at part apply "
     "ui."},
    {"A  mrt  has been approved successfully.", "A  mrt has been approved successfully.",
     "A piece of mtr. application has been edited successfully.",
     "A piece of mtr application has been edited successfully,you can edit detail infomation at mtr apply "
     "ui."},
};

// Reads the table's text as UTF-8. A null pointer gives a null string instead of a crash, so an
// unset entry shows up as a failed comparison or search.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Whether the rows of the module run (YV_TEST_MODULES, when set, names those that do).
bool selected(const Module &m)
{
    return yvTestModuleRuns(m.module);
}

// Finds an action by the text the user sees, for windows such as the picker where the test has no
// command name at hand. The first match among the descendants wins, and null means there is none,
// so callers check before they trigger.
YVQAction *toolAction(QWidget *window, const QString &text)
{
    for (YVQAction *a : window->findChildren<YVQAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// False has two meanings here: the field can be edited, or the window is no record dialog at all.
// A check that a field is not read-only therefore proves something only after the dialog itself
// has been checked.
bool readOnly(QWidget *dialog, const char *property)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form && YVQFieldBinding::isReadOnly(form->input(QLatin1String(property)));
}

} // namespace

// The tests share one environment, one store and one login, and Qt Test runs them in the order
// they are declared. What one leaves behind the next one meets: the first adds a sheet to
// department 100 and so has to count that department's sheets before it does, and decide uses up
// the two submitted sheets. A test that changes the user logs the administrator in again at its
// end, since others open windows without logging in.
class TstApplySheets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void editAddLinesSubmitCopyDelete_data();
    void editAddLinesSubmitCopyDelete();
    void serverRefuses_data();
    void serverRefuses();
    void decide_data();
    void decide();
    void deleteOnlyANewSheet();
    void rightsHideAndRefuse_data();
    void rightsHideAndRefuse();

private:
    void modules();
    bool closeAll();

    // Made with the spare-parts plug-in; the materials plug-in joins in initTestCase before the
    // start.
    YVTestEnv m_env{yvTestPath(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
};

void TstApplySheets::initTestCase()
{
    // Registered so that the reply pointer can travel in queued signals and in QVariant, which
    // need the type known at run time.
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(yvTestPath(YV_MTR_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // What the login window keeps of the user.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"),
                                            QStringLiteral("System Administrator"));
}

void TstApplySheets::cleanupTestCase()
{
    // A failed check returns from its test at once, so the test that fixes the clock may not have
    // reached the line that lets it go. Doing it here again covers that case.
    YVQClock::setNow(QDateTime());
    closeAll();
    m_env.stop();
}

void TstApplySheets::init()
{
    // Qt Test calls init before each data row, so a row counts and reads only the dialogs it
    // raised itself, not those of the row before.
    YVQDialogSeam::reset();
}

// Adds one row for each selected module and passes its index rather than the Module, because an
// int needs no metatype declaration to go through QFETCH. The bound 2 is the size of kModules and
// has to grow with it.
void TstApplySheets::modules()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < 2; ++index) {
        if (selected(kModules[index]))
            QTest::newRow(kModules[index].row) << index;
    }
}

// Closes the windows of both modules, whichever are selected, so that no window opened under one
// user is still there when another logs in. The result tells whether that worked, and the tests
// check it before they go on to a login.
bool TstApplySheets::closeAll()
{
    QStringList titles;
    for (const Module &m : kModules)
        titles << s(m.applyTitle) << s(m.approveTitle);
    return m_env.closeWithChildren(titles);
}

void TstApplySheets::editAddLinesSubmitCopyDelete_data()
{
    modules();
}

// Follows one sheet through its life: added, given lines, submitted, copied, and the copy edited
// and deleted. The steps build on each other through apsNo, the number the server gave the new
// sheet, so a step can't be moved without those before it.
void TstApplySheets::editAddLinesSubmitCopyDelete()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    const QString sheets = s(m.sheets);
    const QString linesTable = s(m.lines);
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.applyFunction), s(m.applyTitle));
    QVERIFY(win);
    QWidget *tree = find(win, "prtStdTree");
    auto *list = find<YVQWorkflowList>(win, m.list);
    auto *lines = find<YVQRecordListPane>(win, m.lineList);
    QVERIFY(tree && list && lines);
    // The first department is chosen once the departments are there to choose from.
    QVERIFY(treeLoaded(tree));
    // The toolbar is the sign that a department has been chosen. Clicking on before that could let
    // the window's own first choice arrive after the test's.
    QTRY_VERIFY_WITH_TIMEOUT(list->getToolbar()->isEnabled(), YVTestWaitMs);
    QCheckBox *withChildren = tree->findChild<QCheckBox *>();
    QVERIFY(withChildren && !withChildren->isHidden());
    QCOMPARE(withChildren->text(), QStringLiteral("Include Child Department Apply Sheet"));

    // With the departments below it, the technical department lists marine engineering's sheets
    // too; one edited there stays in its own department.
    withChildren->setChecked(true);
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("100")));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, s(m.childSheet)) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, s(m.childSheet)));
    // A QPointer turns null when its dialog is deleted. That is how the test sees a dialog go
    // after a save, and it keeps later lines from touching a dead window.
    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_EDIT", m.sheetDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("applyDepart")), QStringLiteral("110"));
    QVERIFY(!readOnly(dialog, "apsCd"));
    fill(dialog, QStringLiteral("wantedAddr"), QStringLiteral("Hamburg"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The closed dialog is taken as the sign that the save was answered, so the store is read
    // without a further wait. 100002 is the number of the child sheet; the list knows it by its
    // code.
    QCOMPARE(m_env.stored(s(m.sheets), QStringLiteral("100002"), "wantedAddr"), QStringLiteral("Hamburg"));
    QCOMPARE(m_env.stored(s(m.sheets), QStringLiteral("100002"), "applyDepart"), QStringLiteral("110"));

    // Only the department itself: its four sheets.
    withChildren->setChecked(false);
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), QStringLiteral("100")));
    // Both halves are needed: a list that is still empty also lacks the child sheet, so its
    // absence alone would pass before the new rows have come.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, s(m.childSheet)) < 0 && rowOf(list, s(m.ownSheet)) >= 0,
                             YVTestWaitMs);
    QVERIFY(waitForRows(list, 4));

    // A new sheet proposes its code from the department and the clock, and the user as applicant.
    YVQClock::setNow(QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9)));
    dialog = openDialog(win, list, "YVQSYSACTION_ADD", m.sheetDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), s(m.addTitle));
    const QString code = s(m.prefix) + QStringLiteral("100-20270506070809");
    QCOMPARE(value(dialog, QStringLiteral("apsCd")), code);
    QCOMPARE(value(dialog, QStringLiteral("applier")), QStringLiteral("System Administrator"));
    QCOMPARE(value(dialog, QStringLiteral("applyDepart")), QStringLiteral("100"));
    YVQClock::setNow(QDateTime());
    // The wanted date may not come before the application's.
    fill(dialog, {{QStringLiteral("applyDate"), QStringLiteral("2027-05-07")},
                  {QStringLiteral("wantedDate"), QStringLiteral("2027-05-06")}});
    save(dialog);
    QVERIFY(dialogShown(QStringLiteral("Please ensure wanted date not earlier than apply date.")));
    fill(dialog, {{QStringLiteral("wantedDate"), QStringLiteral("2027-05-07")},
                  {QStringLiteral("wantedAddr"), QStringLiteral("Hamburg")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The code was proposed in the dialog, but the key apsNo comes from the server, so the new
    // sheet is looked up by its code once and by its number from here on.
    const QList<QVariantMap> added = m_env.rowsOf(sheets, QStringLiteral("apsCd"), code);
    QCOMPARE(added.size(), 1);
    const QString apsNo = added.first().value(QStringLiteral("apsNo")).toString();
    // The status codes used in this file: 100001 is a new sheet, 100002 a submitted one and 100003
    // an approved one. A rejected sheet goes back to 100001.
    QCOMPARE(added.first().value(QStringLiteral("apsStatCd")).toString(), QStringLiteral("100001"));
    QCOMPARE(added.first().value(QStringLiteral("applyDepart")).toString(), QStringLiteral("100"));
    QCOMPARE(added.first().value(QStringLiteral("oprPerson")).toString(), QStringLiteral("U001"));
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), apsNo, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 0));

    // Without lines Submit is refused, also when another sheet's count comes in.
    QVERIFY(QMetaObject::invokeMethod(list, "submitOrNot", Q_ARG(QString, QStringLiteral("100001")),
                                      Q_ARG(QString, QStringLiteral("2"))));
    YVQAction *submit = action(list, "SUBMIT");
    // Submit is enabled even without lines: the refusal is a message that tells the user why, not
    // a greyed button.
    QVERIFY(submit && submit->isEnabled());
    submit->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(s(m.noLines)), YVTestWaitMs);
    QCOMPARE(m_env.stored(s(m.sheets), apsNo, "apsStatCd"), QStringLiteral("100001"));

    // A new line closed untouched asks nothing.
    YVQDialogSeam::reset();
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", m.lineDialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    // A line through the item picker: the item brings its unit, and the units offered are those of
    // its kind (a sack of 25 kilograms, among the units of quantity, is not).
    const QString sack = QStringLiteral("Sack %1").arg(s(m.module));
    // Sent straight to the server, without a window; an empty answer code means it was accepted.
    // The module key is part of the name, giving "Sack prt" and "Sack mtr", so the second run
    // doesn't add the same unit again.
    QCOMPARE(answerCode(win, QStringLiteral("sys"), QStringLiteral("YVSysCmnUnitAdd_AddUnit"),
                        {{QStringLiteral("TDto.unitTypeCd"), QStringLiteral("100005")},
                         {QStringLiteral("TDto.unitName"), sack},
                         {QStringLiteral("TDto.unitSymbol"), QStringLiteral("sack")},
                         {QStringLiteral("TDto.unitStd"), QStringLiteral("100002")},
                         {QStringLiteral("TDto.unitExchange"), QStringLiteral("25")}}),
             QString());
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", m.lineDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    auto *pick = dialog->findChild<YVQToolButton *>(s(m.pickButton));
    QVERIFY(pick);
    pick->click();
    QPointer<QWidget> picker = qobject_cast<YVQRecordDialog *>(dialog.data())->pickWindow(s(m.item));
    QVERIFY(picker);
    auto *items = find<YVQRecordListPane>(picker, m.pickerList);
    QVERIFY(items);
    QVERIFY(clickTreeNode(find(picker, m.pickerTree), QStringLiteral("stdNo"), s(m.pickerNode)));
    QVERIFY(waitForRows(items, m.pickerRows));
    // The spare parts' node holds a single part and no row is selected by hand; the materials'
    // node holds two, so 232001 is picked. Either way the test waits for OK to be enabled, as a
    // disabled action ignores trigger.
    if (m.pickerRow)
        QVERIFY(selectRow(items, s(m.pickerRow)));
    YVQAction *ok = toolAction(picker, QStringLiteral("OK"));
    QVERIFY(ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    ok->trigger();
    // Compared without waiting: the picked values have to be in the dialog by the time trigger
    // returns.
    QCOMPARE(value(dialog, s(m.item)), s(m.first.name));
    QCOMPARE(value(dialog, QStringLiteral("asdQtyUnit")), s(m.first.unit));
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    auto *units = form ? qobject_cast<QComboBox *>(form->input(QStringLiteral("asdQtyUnit"))) : nullptr;
    QVERIFY(units);
    QStringList offered;
    // The box may hold entries that it doesn't offer, so its count and texts alone prove nothing.
    // Each row is asked for whether it is offered, and only those are collected.
    for (int row = 0; row < units->count(); ++row) {
        if (YVQUnitChoices::offered(units, row))
            offered << units->itemText(row);
    }
    QVERIFY2(offered.contains(QStringLiteral("Piece")) && offered.contains(QStringLiteral("Box")) &&
                 !offered.contains(sack),
             qPrintable(offered.join(u',')));
    // Zero is typed as "0.0", so a check that merely compared the text with "0" would let it
    // through. The 2.5 that follows shows that fractions are allowed.
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("0.0"));
    save(dialog);
    QVERIFY(dialogShown(s(m.quantityZero)));
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("2.5"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> storedLines = m_env.rowsOf(linesTable, QStringLiteral("apsNo"), apsNo);
    QCOMPARE(storedLines.size(), 1);
    QCOMPARE(storedLines.first().value(s(m.itemNumber)).toString(), s(m.first.number));
    QCOMPARE(storedLines.first().value(QStringLiteral("asdPrtQty")).toDouble(), 2.5);
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(cell(lines, 0, 0), s(m.first.name));

    // Edited, the line keeps its item; a second line added and deleted.
    dialog = openDialog(win, lines, "YVQSYSACTION_EDIT", m.lineDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, s(m.item)), s(m.first.name));
    // The item of a stored line is fixed, so its pick button is disabled; the quantity can still
    // change, here from 2.5 to 3.
    QVERIFY(!dialog->findChild<YVQToolButton *>(s(m.pickButton))->isEnabled());
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("3"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    storedLines = m_env.rowsOf(linesTable, QStringLiteral("apsNo"), apsNo);
    QCOMPARE(storedLines.first().value(QStringLiteral("asdPrtQty")).toDouble(), 3.0);
    QCOMPARE(storedLines.first().value(s(m.itemNumber)).toString(), s(m.first.number));
    dialog = openDialog(win, lines, "YVQSYSACTION_ADD", m.lineDialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The picker window was tried with the first line, so here the picked record is handed over
    // directly. The record names its unit unitNo, while the line's field is asdQtyUnit.
    qobject_cast<YVQRecordDialog *>(dialog.data())
        ->takePick(s(m.item), {{s(m.itemNumber), s(m.second.number)},
                               {s(m.item), s(m.second.name)},
                               {QStringLiteral("unitNo"), s(m.second.unit)}});
    fill(dialog, QStringLiteral("asdPrtQty"), QStringLiteral("1"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(waitForRows(lines, 2));
    // Selected by name, since Delete works on the current row and the sheet must keep the first
    // item's line for the submit that follows.
    QVERIFY(selectRow(lines, s(m.second.name)));
    // The answer is queued before the action runs, because the question comes up during trigger
    // and has to find its answer waiting.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(lines, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(waitForRows(lines, 1));
    QCOMPARE(m_env.rowsOf(linesTable, QStringLiteral("apsNo"), apsNo).size(), 1);

    // With a line the sheet goes to an approver, and its lines are locked: its department's
    // approver wrote it, so the approver above takes it.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    submit->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(s(m.sheets), apsNo, "apsStatCd"), QStringLiteral("100002"),
                              YVTestWaitMs);
    QCOMPARE(m_env.stored(s(m.sheets), apsNo, "workHolder"), s(m.holder));
    QCOMPARE(m_env.rowsOf(s(m.history), QStringLiteral("apsNo"), apsNo).size(), 1);
    // Waited for, since the lock follows the sheet's new status, which the window learns only
    // after the store has changed.
    QTRY_VERIFY_WITH_TIMEOUT(!action(lines, "YVQSYSACTION_ADD")->isEnabled(), YVTestWaitMs);
    // Submit stays enabled and says why it does nothing.
    YVQDialogSeam::reset();
    submit->trigger();
    // Read at once, without a wait: the refusal has to come from the window itself. That no submit
    // request is pending confirms the server wasn't asked a second time.
    QCOMPARE(YVQDialogSeam::lastShown().text, s(m.submittedAgain));
    QVERIFY(!win->isPending(s(m.submit)));
    // A submitted sheet is neither edited nor deleted.
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(s(m.submittedEdit)), YVTestWaitMs);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QVERIFY(dialogShown(s(m.submittedDelete)));
    // A record that is gone comes back empty, so any field at all means the sheet is still there.
    QVERIFY(m_env.server()->record(sheets, apsNo).size() > 0);

    // Copy: the server's new sheet opens in the editor, the logged-in employee its applicant.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"), QStringLiteral("Somebody Else"));
    const int before = m_env.server()->records(sheets).size();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "COPY")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->records(sheets).size(), before + 1, YVTestWaitMs);
    YVQRecordDialog *editor = nullptr;
    // The macro evaluates its condition again and again, so the assignment inside it sets the
    // pointer as soon as the editor appears. A lookup before the wait would keep its first result,
    // null.
    QTRY_VERIFY_WITH_TIMEOUT((editor = qobject_cast<YVQRecordDialog *>(find(win, m.editor))) != nullptr,
                             YVTestWaitMs);
    QCOMPARE(editor->windowTitle(), s(m.editorTitle));
    const QString copyNo = editor->key();
    QVERIFY(copyNo != apsNo);
    QCOMPARE(m_env.stored(s(m.sheets), copyNo, "apsStatCd"), QStringLiteral("100001"));
    // The original has one line left at this point, so one line here shows that the copy took its
    // lines along.
    QCOMPARE(m_env.rowsOf(linesTable, QStringLiteral("apsNo"), copyNo).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    QCOMPARE(m_env.stored(s(m.sheets), copyNo, "applier"), QStringLiteral("System Administrator"));
    QCOMPARE(value(editor, QStringLiteral("applier")), QStringLiteral("Somebody Else"));
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);
    // Reset shows the copy again (for the materials wanted today).
    fill(editor, {{QStringLiteral("wantedAddr"), QStringLiteral("Kiel")},
                  {QStringLiteral("wantedDate"), QStringLiteral("2030-01-01")}});
    press(editor, "YVQSYSACTION_RESET");
    QCOMPARE(value(editor, QStringLiteral("wantedAddr")), m_env.stored(s(m.sheets), copyNo, "wantedAddr"));
    QCOMPARE(value(editor, QStringLiteral("wantedDate")),
             m.resetWantsToday ? YVQClock::today().toString(QStringLiteral("yyyy-MM-dd"))
                               : m_env.stored(s(m.sheets), copyNo, "wantedDate"));
    // After Reset the wanted date may lie before the application date: for the materials it is
    // today, while the copied application may be dated later. Taking over the application date
    // meets the rule tested above, which accepts the same day.
    fill(editor, {{QStringLiteral("wantedAddr"), QStringLiteral("Bremen")},
                  {QStringLiteral("wantedDate"), value(editor, QStringLiteral("applyDate"))}});
    save(editor);
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(s(m.sheets), copyNo, "wantedAddr"), QStringLiteral("Bremen"),
                              YVTestWaitMs);
    QCOMPARE(m_env.stored(s(m.sheets), copyNo, "applier"), QStringLiteral("Somebody Else"));
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(s(kSaid[index].edited),
                                         QStringLiteral("DetailedMessage:") + s(kSaid[index].editedDetail)),
                             YVTestWaitMs);
    // The header pane follows the current sheet.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(win, m.detail), QStringLiteral("wantedAddr")),
                              QStringLiteral("Bremen"), YVTestWaitMs);
    // Put back because the session outlives this row: the next module's new sheet is expected to
    // propose System Administrator.
    YVQWorkbench::instance()->setAppSession(QStringLiteral("EMPLOYEE_NAME"),
                                            QStringLiteral("System Administrator"));

    // The copy, still new, goes with its line.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), copyNo, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(sheets, copyNo).isEmpty(), YVTestWaitMs);
    QCOMPARE(m_env.rowsOf(linesTable, QStringLiteral("apsNo"), copyNo).size(), 0);
}

// Each row is a request that is meant to have one thing wrong, so that the code in the answer can
// be tied to that one reason. The user is the administrator throughout.
void TstApplySheets::serverRefuses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("apsNo");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    // A pointer to the function keeps its parameter type, so the rows can still pass a braced
    // list; a generic lambda in its place couldn't deduce one.
    const auto p = &values;
    for (int index = 0; index < 2; ++index) {
        const Module &m = kModules[index];
        if (!selected(m))
            continue;
        // Fills the first three columns and returns the row so that the caller streams in the
        // other two, the parameters and the code, in column order. The return type is spelled out
        // because plain auto would try to copy the row.
        const auto row = [&m, index](const char *name, const char *service,
                                     const char *apsNo) -> QTestData & {
            return QTest::addRow("%s: %s", m.row, name) << index << s(service) << s(apsNo);
        };
        // Builds the request for one line. The item's field differs by module, partly "TDto." plus
        // prtNo and partly "TDto." plus materialInfoNo, while the unit stays the same, so a row
        // varies just sheet, item and quantity.
        const auto line = [&m](const char *apsNo, const char *item, const char *quantity) {
            return QVariantMap{{QStringLiteral("TDto.apsNo"), s(apsNo)},
                               {QStringLiteral("TDto.") + s(m.itemNumber), s(item)},
                               {QStringLiteral("TDto.asdPrtQty"), s(quantity)},
                               {QStringLiteral("TDto.asdQtyUnit"), QStringLiteral("100005")}};
        };
        // An item the module does know, so that the rows about status and quantity aren't refused
        // for the item instead.
        const char *known = index == 0 ? "100001" : "MI0001";
        row("submit an approved sheet", m.submit, "100005") << p({{"apsNo", "100005"}}) << "wrongStatus";
        row("submit a sheet without lines", m.submit, "100006") << p({{"apsNo", "100006"}}) << "noLines";
        row("approve another's work item", m.approve, "100004")
            << p({{"apsNo", "100004"}, {"workItemId", "100002"}, {"comment", "Pass"}}) << "notHolder";
        row("approve with a wrong work item", m.approve, "100003")
            << p({{"apsNo", "100003"}, {"workItemId", "999"}, {"comment", "Pass"}}) << "notHolder";
        // The same sheet as in the row before but with its right work item, 100001, which leaves
        // the blank comment as the reason. Two spaces must count as no comment.
        row("approve without a comment", m.approve, "100003")
            << p({{"apsNo", "100003"}, {"workItemId", "100001"}, {"comment", "  "}}) << "missing";
        // A new sheet has no work item yet, hence the empty one; the status is the reason
        // expected, not the holder.
        row("reject a new sheet", m.reject, "100001")
            << p({{"apsNo", "100001"}, {"workItemId", ""}, {"comment", "Fail"}}) << "wrongStatus";
        row("delete a submitted sheet", m.remove, "100003") << p({{"apsNo", "100003"}}) << "wrongStatus";
        row("a line for an approved sheet", m.lineAdd, "100005")
            << line("100005", known, "1") << "wrongStatus";
        row("a line of no quantity", m.lineAdd, "100001") << line("100001", known, "0") << "quantity";
        row("a line of an unknown item", m.lineAdd, "100001")
            << line("100001", "NOSUCH", "1") << s(m.unknownItem);
        row("edit an approved sheet", m.edit, "100005")
            << p({{"apsNo", "100005"}, {"memo", "changed"}}) << "wrongStatus";
    }
}

// Sends the request past the windows' own checks, to see that the server refuses by itself. The
// sheet and the number of its lines are compared before and after, since a refusal that had
// already written something would otherwise go unnoticed.
void TstApplySheets::serverRefuses()
{
    QFETCH(int, index);
    QFETCH(QString, service);
    QFETCH(QString, apsNo);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    const Module &m = kModules[index];
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.applyFunction), s(m.applyTitle));
    QVERIFY(win);
    const QVariantMap before = m_env.server()->record(s(m.sheets), apsNo);
    const int lines = m_env.rowsOf(s(m.lines), QStringLiteral("apsNo"), apsNo).size();
    // The row holds variants, but the request takes text, so each value is turned into a string
    // first.
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QString answer = answerCode(win, s(m.module), service, sent);
    // An empty answer would mean success. Only the end is compared, so the rows can name the bare
    // reason without whatever stands before it.
    QVERIFY2(!answer.isEmpty() && answer.endsWith(code), qPrintable(answer));
    QCOMPARE(m_env.server()->record(s(m.sheets), apsNo), before);
    QCOMPARE(m_env.rowsOf(s(m.lines), QStringLiteral("apsNo"), apsNo).size(), lines);
}

void TstApplySheets::decide_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("approving");
    for (int index = 0; index < 2; ++index) {
        if (!selected(kModules[index]))
            continue;
        QTest::addRow("%s: the admin approves", kModules[index].row) << index << true;
        // Rejected, the sheet is new again for its applicant to mend.
        QTest::addRow("%s: the second approver rejects", kModules[index].row) << index << false;
    }
}

// Each row decides a submitted sheet of its own, so approving and rejecting don't get in each
// other's way. A decided sheet has left the status this test needs, so a row can't be run twice on
// the same store.
void TstApplySheets::decide()
{
    QFETCH(int, index);
    QFETCH(bool, approving);
    const Module &m = kModules[index];
    const QString user = approving ? QStringLiteral("C001-admin") : QStringLiteral("C001-officer");
    const QString password = approving ? YVTestEnv::adminPassword() : YVTestEnv::officerPassword();
    const QString dept = approving ? QStringLiteral("100") : QStringLiteral("110");
    const QString apsCd = s(approving ? m.submitted100 : m.submitted110);
    // Sheet numbers, not statuses, though the digits look alike: sheet 100003 is approved and ends
    // in status 100003, sheet 100004 is rejected and ends in status 100001.
    const QString apsNo = approving ? QStringLiteral("100003") : QStringLiteral("100004");
    const char *command = approving ? m.approveCommand : m.rejectCommand;
    const QString status = approving ? QStringLiteral("100003") : QStringLiteral("100001");
    const QString comment = s(approving ? m.approveComment : m.rejectComment);
    const QString history = s(m.history);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(user, password));
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.approveFunction), s(m.approveTitle));
    QVERIFY(win);
    auto *inbox = find<YVQWorkflowList>(win, m.inbox);
    auto *steps = find<YVQWorkflowHistory>(win, m.steps);
    QWidget *tree = find(win, "prtStdTree");
    QVERIFY(inbox && steps && tree);
    // An inbox is one department's: the tree offers no include-children box.
    QVERIFY(!tree->findChild<QCheckBox *>() || tree->findChild<QCheckBox *>()->isHidden());
    QVERIFY(clickTreeNode(tree, QStringLiteral("stdNo"), dept));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(inbox, apsCd));
    QCOMPARE(cell(inbox, rowOf(inbox, apsCd), 6), QStringLiteral("Submitted"));
    // Counted before the decision, so that the checks below ask for one more step and don't depend
    // on how many the sheet came with.
    const int before = m_env.rowsOf(history, QStringLiteral("apsNo"), apsNo).size();
    QVERIFY(waitForRows(steps, before));
    // The approver may mend the lines of a submitted sheet (where his rights show the action).
    YVQAction *editLine = action(find<YVQRecordListPane>(win, m.lineList), "YVQSYSACTION_EDIT");
    // An action the user has no right to is hidden, and then its being enabled doesn't matter.
    // Without the second half the wait would fail for such a user.
    QTRY_VERIFY_WITH_TIMEOUT(editLine->isEnabled() || !editLine->isVisible(), YVTestWaitMs);
    // The header's edit knows the sheet is submitted: who asked, when and where stay.
    YVQAction *edit = action(inbox, "YVQSYSACTION_EDIT");
    // Skipped for a user without the right: rightsHideAndRefuse expects the approval list's edit
    // to be hidden from the officer.
    if (edit->isVisible()) {
        QPointer<YVQAppWinBase> header = openDialog(win, inbox, "YVQSYSACTION_EDIT", m.sheetDialog);
        QVERIFY(header);
        QTRY_COMPARE_WITH_TIMEOUT(state(header), 2, YVTestWaitMs);
        for (const char *locked : {"apsCd", "applier", "applyDate", "applyDepart"})
            QVERIFY2(readOnly(header, locked), locked);
        QVERIFY(!readOnly(header, "wantedAddr"));
        // Deleted rather than closed, so it is gone on the spot and can't be among the child
        // windows counted next.
        delete header.data();
    }
    const int children = win->childWins().size();
    YVQAction *decision = action(inbox, command);
    QVERIFY(decision);
    decision->trigger();
    // The dialog is expected as soon as trigger returns. The count makes sure a window was really
    // added, so that the last child is the decision's dialog and not an older one.
    QCOMPARE(win->childWins().size(), children + 1);
    QPointer<YVQAppWinBase> dialog = win->childWins().last();
    QVERIFY(qobject_cast<YVQTransitionDialog *>(dialog.data()));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The dialog proposes a comment of its own, such as "Pass" for an approved spare-part sheet.
    // It is saved unchanged and looked for again in the history at the end.
    QCOMPARE(value(dialog, QStringLiteral("comment")), comment);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(m_env.stored(s(m.sheets), apsNo, "apsStatCd"), status, YVTestWaitMs);
    if (approving)
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(s(kSaid[index].approved), QStringLiteral("DetailedMessage:") +
                                                                           s(kSaid[index].approvedDetail)),
                                 YVTestWaitMs);
    QCOMPARE(m_env.rowsOf(history, QStringLiteral("apsNo"), apsNo).size(), before + 1);
    // Decided, the sheet leaves the inbox; its history shows the new step in the other window.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, apsCd) < 0, YVTestWaitMs);
    // The inbox no longer shows the sheet, so its history is read in the application window, as
    // the administrator. This login also leaves the user the following test expects.
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    win = m_env.openGrantedByAny(s(m.applyFunction), s(m.applyTitle));
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, m.list);
    QVERIFY(clickTreeNode(find(win, "prtStdTree"), QStringLiteral("stdNo"), dept));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, apsCd));
    // The earlier pointer belonged to the approval window, which has been closed, so the pane of
    // the same name is looked up afresh.
    steps = find<YVQWorkflowHistory>(win, m.steps);
    QVERIFY(waitForRows(steps, before + 1));
    // The new step is searched for in all rows by its comment in column 1, so the test doesn't
    // depend on the order in which the history is listed.
    bool shown = false;
    for (int row = 0; row < rows(steps); ++row)
        shown = shown || cell(steps, row, 1) == comment;
    QVERIFY(shown);
}

// A spare-part sheet in any status but new, whatever status the server gave it, is not deleted:
// the list says so and asks the server nothing.
void TstApplySheets::deleteOnlyANewSheet()
{
    const Module &m = kModules[0];
    if (!selected(m))
        QSKIP("spare parts not selected");
    // The sheet is known here by its code, but the store and the requests work by number. This
    // copy of the record also keeps the old status for putting it back at the end.
    const QList<QVariantMap> own = m_env.rowsOf(s(m.sheets), QStringLiteral("apsCd"), s(m.ownSheet));
    QCOMPARE(own.size(), 1);
    const QString apsNo = own.first().value(QStringLiteral("apsNo")).toString();
    const QVariantMap before = own.first();
    // Written straight into the store, since no action of the window leads to this status. 100009
    // is none of the statuses used elsewhere in this file, so the refusal can't rest on a list of
    // known ones. It is set before the list is loaded for the department.
    QVERIFY(m_env.server()->writeRecord(s(m.sheets), apsNo,
                                        {{QStringLiteral("apsStatCd"), QStringLiteral("100009")}}));
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.applyFunction), s(m.applyTitle));
    QVERIFY(win);
    auto *list = find<YVQWorkflowList>(win, m.list);
    QVERIFY(clickTreeNode(find(win, "prtStdTree"), QStringLiteral("stdNo"), QStringLiteral("100")));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, s(m.ownSheet)) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, s(m.ownSheet)));
    YVQDialogSeam::reset();
    action(list, "YVQSYSACTION_DEL")->trigger();
    // Exactly one dialog, the refusal: a question whether to delete must not come first.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, s(m.submittedDelete));
    QVERIFY(!win->isPending(s(m.remove)));
    QVERIFY(!m_env.server()->record(s(m.sheets), apsNo).isEmpty());
    // Puts the old status back so that the shared store holds the sheet as a new one again.
    QVERIFY(m_env.server()->writeRecord(s(m.sheets), apsNo,
                                        {{QStringLiteral("apsStatCd"), before.value("apsStatCd")}}));
    QVERIFY(closeAll());
}

void TstApplySheets::rightsHideAndRefuse_data()
{
    modules();
}

// Checks both sides of a missing right as the officer: the action is hidden in the window, and the
// request behind it is refused when sent all the same.
void TstApplySheets::rightsHideAndRefuse()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    const QString prefix = s(m.module).toUpper();
    // The actions carry the module's key in upper case, so "prt" and "_APPLY_LIST_ADD" give
    // PRT_APPLY_LIST_ADD and one list of names serves both modules.
    const auto named = [&prefix](QWidget *win, const char *name) {
        return win->findChild<YVQAction *>(prefix + QLatin1String(name));
    };
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *apply = m_env.openGrantedByAny(s(m.applyFunction), s(m.applyTitle));
    QVERIFY(apply);
    for (const char *name : {"_APPLY_LIST_ADD", "_APPLY_LIST_COPY", "_APPLY_LIST_EDIT", "_APPLY_LIST_DEL",
                             "_APPLY_LIST_SUBMIT", "_APPLY_DETAILLIST_ADD", "_APPLY_DETAILLIST_DEL"}) {
        YVQAction *a = named(apply, name);
        // The action has to exist and be hidden. A misspelt name finds nothing and fails, instead
        // of passing as hidden.
        QVERIFY2(a && !a->isVisible(), name);
    }
    // The counterpart to the loop above: these stay visible, which shows that the others are
    // hidden one by one and not because the whole toolbar is.
    for (const char *name :
         {"_APPLY_LIST_REFRESH", "_APPLY_DETAILLIST_REFRESH", "_APPLY_APPROVEHISTORY_REFRESH"}) {
        YVQAction *a = named(apply, name);
        QVERIFY2(a && a->isVisible(), name);
    }
    // The department tree is shared by both modules, so its action has no module prefix and is
    // looked up without the helper.
    YVQAction *treeRefresh = apply->findChild<YVQAction *>(QStringLiteral("COMBINATION_STD_REFRESH"));
    QVERIFY(treeRefresh && treeRefresh->isVisible());
    YVQAppMainWin *approve = m_env.openGrantedByAny(s(m.approveFunction), s(m.approveTitle));
    QVERIFY(approve);
    for (const char *name : {"_APPROVE_LIST_APPROVE", "_APPROVE_LIST_REJECT", "_APPROVE_LIST_REFRESH"}) {
        YVQAction *a = named(approve, name);
        QVERIFY2(a && a->isVisible(), name);
    }
    treeRefresh = approve->findChild<YVQAction *>(QStringLiteral("COMBINATION_STD_REFRESH"));
    QVERIFY(treeRefresh && treeRefresh->isVisible());
    for (const char *name : {"_APPROVE_LIST_EDIT", "_APPROVE_DETAILLIST_ADD", "_APPROVE_DETAILLIST_EDIT"}) {
        YVQAction *a = named(approve, name);
        QVERIFY2(a && !a->isVisible(), name);
    }
    // What is hidden the stand-in refuses.
    const QMap<QString, QString> sheet{{QStringLiteral("apsNo"), QStringLiteral("100002")}};
    // Parameters are kept to the bare minimum, such as a new sheet with nothing but a code,
    // because the right is expected to be checked before the content.
    const QList<QPair<QString, QMap<QString, QString>>> hidden = {
        {s(m.add), {{QStringLiteral("TDto.apsCd"), QStringLiteral("X")}}},
        {s(m.submit), sheet},
        {s(m.copy), sheet},
        {s(m.remove), sheet},
        {s(m.edit), sheet},
        {s(m.lineAdd),
         {{QStringLiteral("TDto.apsNo"), QStringLiteral("100002")},
          {QStringLiteral("TDto.") + s(m.itemNumber), s(m.second.number)},
          {QStringLiteral("TDto.asdPrtQty"), QStringLiteral("1")}}},
        {s(m.lineDelete), {{QStringLiteral("asdNo"), QStringLiteral("100003")}}}};
    const int sheets = m_env.server()->records(s(m.sheets)).size();
    const int lines = m_env.server()->records(s(m.lines)).size();
    for (const auto &request : hidden) {
        // The whole code is compared here, unlike in serverRefuses: a refusal for any other
        // reason, such as a missing field, would not show that the right was checked.
        QVERIFY2(answerCode(apply, s(m.module), request.first, request.second) ==
                     QLatin1String("tiv-standin-right-missing"),
                 qPrintable(request.first));
    }
    // Counts are enough to show that nothing was added, copied or deleted; a changed field would
    // not show here.
    QCOMPARE(m_env.server()->records(s(m.sheets)).size(), sheets);
    QCOMPARE(m_env.server()->records(s(m.lines)).size(), lines);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstApplySheets)
#include "tst_applysheets.moc"

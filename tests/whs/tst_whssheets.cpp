// The stock in/out window "Whs.IO" against the stand-in, with the spare-parts and materials
// plug-ins loaded for their pickers: sheets saved first and then given lines through each picker,
// counts kept exactly, submit booking the lines into stock (a stock-out never above what is held),
// edit and delete by status, and the rights of the window's actions.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWhsWindow.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQFieldBinding.h"
#include "YVQPickerWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Whs.IO");
const QString kSheetsIn = QStringLiteral("whs_sheet_in");
const QString kSheetsOut = QStringLiteral("whs_sheet_out");
// Holds the lines of the sheets; a line points to its sheet by wssIoNo.
const QString kLines = QStringLiteral("whs_stock_inout");
const QString kStock = QStringLiteral("whs_stock");

// Goes through all the recorded dialogs, not just the last, so a message is still found when
// another dialog came after it. It does not wait: callers put it inside QTRY_VERIFY_WITH_TIMEOUT,
// because the server's answer arrives later.
bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        // The main text has to match whole, the detail only in part, which lets a test look for a
        // fragment such as "less than the sheet takes out (1000)".
        if (s.text == text || s.detail.contains(text))
            return true;
    }
    return false;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and tests write to the records
// they share. stockInThroughBothPickers() expects WH003 to have no stock-in sheets, while
// closedSheetAnnouncesItselfOnce() saves some there, so keep the first ahead of the second.
class TstWhsSheets : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstWhsSheets()
        : YVTestWindowSuite(yvTestPath(YV_WHS_PLUGIN), QStringLiteral("Yorvan.TivApp.Whs"),
                            QStringLiteral("WHS_StockIn"), kTitle)
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init() and cleanup() around each test function, and again around each of its
    // data rows; initTestCase() and cleanupTestCase() run once for the whole class.
    void init();
    void cleanup();

    // A slot ending in _data is no test of its own: Qt Test calls it before the slot of the same
    // name to fill the table that QFETCH reads.
    void opensOnTheTabOfItsKey_data();
    void opensOnTheTabOfItsKey();
    void warehousesShownWhole();
    void stockInThroughBothPickers();
    void stockOutTakesOnlyWhatIsHeld();
    void editAndDeleteFollowTheStatus();
    void closedSheetAnnouncesItselfOnce_data();
    void closedSheetAnnouncesItselfOnce();
    void lineChecks_data();
    void lineChecks();
    void rightsHideAndRefuse();

private:
    // Searches from m_win at each call, so panes are those of the window now open. Fetch them
    // again after a test closes and reopens the window.
    YVQRecordListPane *list(const char *name) const { return find<YVQRecordListPane>(m_win, name); }
    // The leading :: is needed: inside the class the name alone finds this one-argument member,
    // and the call with three arguments would not compile.
    bool showWarehouse(const QString &whsNo) { return ::showWarehouse(m_win, whsNo, "whsStockInList"); }
    // A new sheet of the warehouse in front, its header saved: its lines are open.
    YVQRecordDialog *newSheet(bool in, const QString &handler);
    // Null if the form does not open or is not ready in time, so callers check it before use.
    YVQRecordDialog *openLineAdd(YVQRecordDialog *sheet);
    // Adds a line: the type, a pick handed back by the picker the type opens, the count.
    bool addLine(YVQRecordDialog *sheet, const QString &type, const QVariantMap &pick, const QString &count);
    // Gives 0 both for a stock row holding nothing and for no row at all.
    double stockOf(const QString &whsNo, const QString &entityNo) const;
};

void TstWhsSheets::initTestCase()
{
    // The line form borrows its stock-in pickers from these two plug-ins, so they are added before
    // the window starts.
    m_env.addPlugin(yvTestPath(YV_PRT_PLUGIN));
    m_env.addPlugin(yvTestPath(YV_MTR_PLUGIN));
    QVERIFY(startWindow());
}

void TstWhsSheets::cleanupTestCase()
{
    stopWindow();
}

void TstWhsSheets::init()
{
    resetDialogs();
}

void TstWhsSheets::cleanup()
{
    closeDialogs();
}

// Serves both directions: the flag picks the list, the action, the form class, the type field and
// its code together. Each wait that runs out gives null instead of failing the test here, so
// callers QVERIFY the result. The sheet returned is still open and belongs to whichever warehouse
// showWarehouse() last chose.
YVQRecordDialog *TstWhsSheets::newSheet(bool in, const QString &handler)
{
    auto *sheets = list(in ? "whsStockInList" : "whsStockOutList");
    auto *sheet = qobject_cast<YVQRecordDialog *>(openDialog(
        m_win, sheets, in ? "STOCKIN" : "STOCKOUT", in ? "YvWhsStockSheetIn" : "YvWhsStockSheetOut"));
    // State 2 is a form ready for input; it is also where a refused save leaves it, as
    // lineChecks() shows.
    if (!sheet || !QTest::qWaitFor([&] { return state(sheet) == 2; }, YVTestWaitMs))
        return nullptr;
    // The type field is named differently in each direction. WIO201 is the way that
    // stockOutTakesOnlyWhatIsHeld() later finds on the movement as "Issue to ship".
    fill(sheet, {{QStringLiteral("handler"), handler},
                 {in ? QStringLiteral("ssiTypeNo") : QStringLiteral("ssoTypeNo"),
                  in ? QStringLiteral("WIO101") : QStringLiteral("WIO201")}});
    save(sheet);
    // Saving the header does not close the sheet, it moves it to StateSaved, and only then do its
    // lines accept an add.
    if (!QTest::qWaitFor([&] { return state(sheet) == YVQRecordDialog::StateSaved; }, YVTestWaitMs))
        return nullptr;
    return sheet;
}

// The same line form class serves stock-in and stock-out sheets. The sheet has to be saved first,
// since its lines pane is disabled until then.
YVQRecordDialog *TstWhsSheets::openLineAdd(YVQRecordDialog *sheet)
{
    auto *lines = qobject_cast<YVQRecordListPane *>(sheet->linesPane());
    auto *add =
        qobject_cast<YVQRecordDialog *>(openDialog(sheet, lines, "YVQSYSACTION_ADD", "YVWhsIOEntityAdd"));
    if (!add || !QTest::qWaitFor([&] { return state(add) == 2; }, YVTestWaitMs))
        return nullptr;
    return add;
}

// Walks the line form in the order a user must: type, pick, count, save. The keys in the pick must
// be those of the picker that the type and direction open: prtNo and prtName for a spare part,
// materialInfoNo and materialInfoName for a material, entityNo and entityName on a stock-out
// sheet.
bool TstWhsSheets::addLine(YVQRecordDialog *sheet, const QString &type, const QVariantMap &pick,
                           const QString &count)
{
    // A QPointer turns null when the form is destroyed, which is how the wait at the end sees that
    // the save closed it.
    QPointer<YVQRecordDialog> add = openLineAdd(sheet);
    if (!add)
        return false;
    // The type comes before the picker: it decides which picker opens, and without one none opens.
    fill(add, QStringLiteral("entityType"), type);
    add->openPicker(QStringLiteral("entityName"));
    auto *picker = qobject_cast<YVQPickerWin *>(add->pickWindow(QStringLiteral("entityName")));
    if (!picker)
        return false;
    // Hands over the values directly, with no row chosen in the picker, so this path does not
    // depend on what the picker lists.
    picker->handBack(pick);
    fill(add, QStringLiteral("wsioQuantity"), count);
    auto *lines = qobject_cast<YVQRecordListPane *>(sheet->linesPane());
    // Counted before the save, since the list may already have grown by the time the form is gone.
    const int before = rows(lines);
    save(add);
    // Both conditions are needed: the form closing shows the save was accepted, the extra row
    // shows the list was read again. A refused save leaves the form open, and the wait ends in
    // false.
    return QTest::qWaitFor([&] { return !add && rows(lines) == before + 1; }, YVTestWaitMs);
}

double TstWhsSheets::stockOf(const QString &whsNo, const QString &entityNo) const
{
    // Takes the first row matching both warehouse and entity; quantities are kept as text and
    // turned into a number here.
    for (const QVariantMap &row : m_env.server()->records(kStock)) {
        if (row.value("whsNo").toString() == whsNo && row.value("entityNo").toString() == entityNo)
            return row.value("stockQuantity").toString().toDouble();
    }
    return 0;
}

// Each row pairs a function key with the index of the tab that has to be in front once the window
// is opened by that key.
void TstWhsSheets::opensOnTheTabOfItsKey_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("tab");
    QTest::newRow("stock in") << "WHS_StockIn" << 0;
    QTest::newRow("stock out") << "WHS_StockOut" << 1;
}

void TstWhsSheets::opensOnTheTabOfItsKey()
{
    QFETCH(QString, function);
    QFETCH(int, tab);
    QVERIFY(window(function));
    auto *tabs = m_win->getTabWidget(YVQAppMainWinRightTop);
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(tabs->tabText(0), QStringLiteral("StockSheetIn"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("StockSheetOut"));
    // The lines below follow the current sheet of the tab in front.
    QVERIFY(showWarehouse(QStringLiteral("WH001")));
    auto *sheets = list(tab == 0 ? "whsStockInList" : "whsStockOutList");
    // Waits for the sheets of WH001 to arrive, two in either direction, before one is chosen by
    // its number.
    QTRY_COMPARE_WITH_TIMEOUT(rows(sheets), 2, YVTestWaitMs);
    QVERIFY(selectRow(sheets, tab == 0 ? QStringLiteral("SI001") : QStringLiteral("SO001")));
    // First the filter, then the rows: once the lines list asks for this sheet, the single row
    // checked next cannot be taken for a leftover of the sheet chosen before.
    QTRY_COMPARE_WITH_TIMEOUT(list("whsIODetail")->listParam(QStringLiteral("wssIoNo")),
                              tab == 0 ? QStringLiteral("SI001") : QStringLiteral("SO001"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rows(list("whsIODetail")) == 1 &&
                                 cell(list("whsIODetail"), 0, 0) == QLatin1String("Fuel injection valve"),
                             YVTestWaitMs);
    // A submitted sheet shows its status in words.
    QCOMPARE(cell(sheets, sheets->getTableView()->currentIndex().row(), 5), QStringLiteral("Submitted"));
    tabs->setCurrentIndex(1 - tab);
}

void TstWhsSheets::warehousesShownWhole()
{
    // In the main window's work area beside the work station on a screen of 1280 by 800 (the
    // window filling the work area, as its tab does), the warehouses show every column without
    // scrolling sideways, and the sheets' commands are in view.
    QVERIFY(window());
    // The top-level window around m_win, which is what has to be sized; m_win itself sits inside
    // its work area.
    QWidget *frame = m_win->window();
    frame->resize(1280, 800);
    frame->show();
    // The cast gives null when the window is not held in an MDI subwindow, and then there is
    // nothing to maximise.
    if (auto *tab = qobject_cast<QMdiSubWindow *>(m_win->parentWidget()))
        tab->showMaximized();
    QTRY_VERIFY(m_win->isVisible());
    auto *warehouses = list("whsList");
    // The rows have to be in before measuring, because a vertical scroll bar would take width away
    // from the columns.
    QTRY_VERIFY_WITH_TIMEOUT(rows(warehouses) >= 5, YVTestWaitMs);
    const QHeaderView *header = warehouses->getTableView()->horizontalHeader();
    // On failure the message gives both widths: columns of 620 px in a room of 600 px, for
    // example, would need the sideways scroll bar.
    QTRY_VERIFY2(!warehouses->getTableView()->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("columns %1 px, room %2 px")
                                .arg(header->length())
                                .arg(warehouses->getTableView()->viewport()->width())));
    for (QToolBar *bar : list("whsStockInList")->findChildren<QToolBar *>()) {
        // This is Qt's own object name for the button a QToolBar shows when its actions do not
        // fit. No such button, or a hidden one, means every command is in view.
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QTRY_VERIFY(!more || !more->isVisible());
    }
    if (auto *tab = qobject_cast<QMdiSubWindow *>(m_win->parentWidget()))
        tab->showNormal();
    frame->hide();
}

// Follows one stock-in sheet through its whole life: header saved, one line from each module's
// picker, closed, submitted, and a second submit turned away. Each stage uses the sheet number
// found after the first save.
void TstWhsSheets::stockInThroughBothPickers()
{
    QVERIFY(window());
    QVERIFY(showWarehouse(QStringLiteral("WH003")));
    auto *sheets = list("whsStockInList");
    QTRY_COMPARE_WITH_TIMEOUT(rows(sheets), 0, YVTestWaitMs);
    QPointer<YVQRecordDialog> sheet =
        qobject_cast<YVQRecordDialog *>(openDialog(m_win, sheets, "STOCKIN", "YvWhsStockSheetIn"));
    QVERIFY(sheet);
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Stock Sheet In"));
    QTRY_COMPARE_WITH_TIMEOUT(state(sheet), 2, YVTestWaitMs);
    // The warehouse the sheet was opened for, by its name on a line nobody types into; the lines
    // wait for the saved header.
    auto *warehouse = qobject_cast<QLineEdit *>(sheet->input(QStringLiteral("whsName")));
    QVERIFY(warehouse);
    // The expected name is read from the server, so the test does not depend on how the warehouse
    // is called.
    const QString whsName = m_env.server()
                                ->record(QStringLiteral("whs_warehouse"), QStringLiteral("WH003"))
                                .value("whsName")
                                .toString();
    QTRY_COMPARE_WITH_TIMEOUT(warehouse->text(), whsName, YVTestWaitMs);
    // Without this check, a missing warehouse record would give an empty name, and an empty line
    // would match it.
    QVERIFY(!warehouse->text().isEmpty());
    QVERIFY(YVQFieldBinding::isReadOnly(warehouse));
    QVERIFY(!sheet->linesPane()->isEnabled());
    fill(sheet, {{QStringLiteral("handler"), QStringLiteral("Wang Fang")},
                 {QStringLiteral("ssiSender"), QStringLiteral("Harbour Chandlers")},
                 {QStringLiteral("ssiTypeNo"), QStringLiteral("WIO102")}});
    save(sheet);
    // state() gives an int and QCOMPARE wants both sides of one type, hence the int() around the
    // enum value.
    QTRY_COMPARE_WITH_TIMEOUT(state(sheet), int(YVQRecordDialog::StateSaved), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        shownWith(QStringLiteral("A warehouse stock sheet in has been added successfully.")), YVTestWaitMs);
    QVERIFY(sheet->linesPane()->isEnabled());
    // Nobody types the sheet number; the tests learn it from the filter of the lines pane, which
    // carries it once the header is saved.
    const QString sheetNo =
        qobject_cast<YVQRecordListPane *>(sheet->linesPane())->listParam(QStringLiteral("wssIoNo"));
    QVERIFY(!sheetNo.isEmpty());
    QVariantMap stored = m_env.server()->record(kSheetsIn, sheetNo);
    QCOMPARE(stored.value("whsNo").toString(), QStringLiteral("WH003"));
    // The form's input is ssiTypeNo, but the stored record calls the same value ssiType.
    QCOMPARE(stored.value("ssiType").toString(), QStringLiteral("WIO102"));
    QCOMPARE(stored.value("ssiSender").toString(), QStringLiteral("Harbour Chandlers"));
    QCOMPARE(stored.value("ssiStatusNo").toString(), QStringLiteral("050001"));
    // The list re-reads itself and chooses the new sheet.
    QTRY_COMPARE_WITH_TIMEOUT(sheets->currentKey(), sheetNo, YVTestWaitMs);

    // A spare part from the spare-parts plug-in's picker, with a count beyond six digits.
    QVERIFY(addLine(sheet, QStringLiteral("030001"),
                    {{"prtNo", "100001"}, {"prtName", "Fuel injection valve"}, {"unitNo", "100005"}},
                    QStringLiteral("1234567.5")));
    // A material from the materials plug-in's picker.
    QVERIFY(addLine(
        sheet, QStringLiteral("030003"),
        {{"materialInfoNo", "MI0001"}, {"materialInfoName", "Mooring rope 64 mm"}, {"unitNo", "100005"}},
        QStringLiteral("0.00001")));
    // Entity number to count, for this sheet's lines only. The server files the picks under
    // numbers of its own: part 100001 is expected as entity 100101, material MI0001 as entity
    // 100104.
    QMap<QString, QString> counts;
    for (const QVariantMap &line : m_env.server()->records(kLines)) {
        if (line.value("wssIoNo").toString() == sheetNo)
            counts.insert(line.value("entityNo").toString(), line.value("wsioQuantity").toString());
    }
    // Compared as text, so any loss of digits shows. Written with six significant digits,
    // 1234567.5 would become 1.23457e+06 and 0.00001 would become 1e-05.
    QCOMPARE(counts, (QMap<QString, QString>{{"100101", "1234567.5"}, {"100104", "0.00001"}}));
    // The new line is current after the re-read.
    auto *lines = qobject_cast<YVQRecordListPane *>(sheet->linesPane());
    QTRY_VERIFY_WITH_TIMEOUT(lines->getTableView()->currentIndex().isValid() &&
                                 cell(lines, lines->getTableView()->currentIndex().row(), 0) ==
                                     QLatin1String("Mooring rope 64 mm"),
                             YVTestWaitMs);
    // Closed by its Close action, the sheet is announced again: the window shows it with its lines.
    auto *shown = list("whsIODetail");
    // The sheet already has two lines, but the window behind it still shows none. That makes the
    // two rows seen after closing proof that the close made it read them again.
    QVERIFY(waitForRows(shown, 0));
    press(sheet, "YVQSYSACTION_CLOSE");
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(sheets->currentKey(), sheetNo, YVTestWaitMs);
    QVERIFY(waitForRows(shown, 2));

    // Submit: a question, then the stock of the warehouse rises by each line.
    QVERIFY(selectRow(sheets, sheetNo));
    // The answer is queued before the trigger, because the question is asked and answered inside
    // trigger(); the text can therefore be checked on the very next line.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(sheets, "Submit")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to submit a stock sheet in?"));
    // The submit goes to the server and back, so its effect is polled for; the stock is compared
    // only once the status has changed.
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(kSheetsIn, sheetNo).value("ssiStatusNo").toString(),
                              QStringLiteral("050002"), YVTestWaitMs);
    // QCOMPARE allows doubles a tiny relative difference, so even 0.00001 is still told apart from
    // 0.
    QCOMPARE(stockOf(QStringLiteral("WH003"), QStringLiteral("100101")), 1234567.5);
    QCOMPARE(stockOf(QStringLiteral("WH003"), QStringLiteral("100104")), 0.00001);
    QTRY_VERIFY_WITH_TIMEOUT(
        shownWith(QStringLiteral("A warehouse stock sheet in has been submitted successfully.")),
        YVTestWaitMs);
    // Submitted once is enough: a second submit says so and sends nothing.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(sheets, sheetNo) &&
                                 sheets->getCurrentRowData().value("ssiStatusNo").toString() ==
                                     QLatin1String("050002"),
                             YVTestWaitMs);
    // No answer is queued this time, since the window only informs and asks nothing.
    action(sheets, "Submit")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This stock sheet in has been submitted,so you can't submit again."));
    // A submit on its way would be pending under this name.
    QVERIFY(!sheets->owningWindow()->isPending(QStringLiteral("YVWhsStockSheetIn_submit")));
}

// Takes 2 of a part and then tries to take 1000. All comparisons are against the stock and the
// number of movements read at the start, not against fixed totals.
void TstWhsSheets::stockOutTakesOnlyWhatIsHeld()
{
    QVERIFY(window(QStringLiteral("WHS_StockOut")));
    QVERIFY(showWarehouse(QStringLiteral("WH001")));
    const double held = stockOf(QStringLiteral("WH001"), QStringLiteral("100101"));
    // With at least 3 held, taking 2 leaves something in stock. The refusal further down relies on
    // less than 1000 being left.
    QVERIFY(held >= 3);
    // Asks the server afresh at each call, so the same expression gives the movements before and
    // after a submit.
    const auto movements = [this] {
        return m_env.rowsOf(QStringLiteral("whs_entity_dynamic_info"), QStringLiteral("entityNo"),
                            QStringLiteral("100101"));
    };
    const int moved = int(movements().size());
    QPointer<YVQRecordDialog> sheet = newSheet(false, QStringLiteral("Zhang Min"));
    QVERIFY(sheet);
    // The stock-out picker lists what the warehouse holds of the type, with the quantity on hand.
    QPointer<YVQRecordDialog> add = openLineAdd(sheet);
    QVERIFY(add);
    fill(add, QStringLiteral("entityType"), QStringLiteral("030001"));
    add->openPicker(QStringLiteral("entityName"));
    auto *picker = qobject_cast<YVQPickerWin *>(add->pickWindow(QStringLiteral("entityName")));
    QVERIFY(picker);
    // For the same type 030001 a stock-in line opens the spare-parts picker; a stock-out line
    // opens this one, over the warehouse's own stock.
    QCOMPARE(picker->objectName(), QStringLiteral("whsOutEntitySelectWin"));
    QTRY_COMPARE_WITH_TIMEOUT(rows(picker->list()), 2, YVTestWaitMs);
    QVERIFY(selectRow(picker->list(), QStringLiteral("100101")));
    // Here the picker's real path is used, a row chosen and confirmed, where addLine() hands the
    // values over itself. Name and unit have to reach the form from that row.
    picker->confirm();
    QCOMPARE(value(add, QStringLiteral("entityName")), QStringLiteral("Fuel injection valve"));
    QCOMPARE(value(add, QStringLiteral("unitNo")), QStringLiteral("100005"));
    fill(add, QStringLiteral("wsioQuantity"), QStringLiteral("2"));
    save(add);
    QTRY_VERIFY_WITH_TIMEOUT(!add, YVTestWaitMs);
    auto *lines = qobject_cast<YVQRecordListPane *>(sheet->linesPane());
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 1, YVTestWaitMs);
    // Read before the sheet is closed, because the lines pane is destroyed with it.
    const QString sheetNo = lines->listParam(QStringLiteral("wssIoNo"));
    sheet->close();
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, YVTestWaitMs);
    auto *sheets = list("whsStockOutList");
    // selectRow() is retried until the list has been read again and contains the new sheet.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(sheets, sheetNo), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(sheets, "Submit")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(kSheetsOut, sheetNo).value("ssoStatusNo").toString(),
                              QStringLiteral("050002"), YVTestWaitMs);
    QCOMPARE(stockOf(QStringLiteral("WH001"), QStringLiteral("100101")), held - 2);
    // The part's movement, under the sheet's way of stocking out.
    QCOMPARE(int(movements().size()), moved + 1);
    // Relies on the newest movement coming last in the rows the server returns.
    QCOMPARE(movements().last().value("inoutWayName").toString(), QStringLiteral("Issue to ship"));
    QCOMPARE(movements().last().value("wsioQuantity").toString(), QStringLiteral("2"));
    // Moved by the employee the user is, named as the sheets name him, not by his login name.
    QCOMPARE(movements().last().value("empName").toString(), QStringLiteral("System Administrator"));

    // More than is held: the stand-in refuses the submit, and nothing is booked.
    sheet = newSheet(false, QStringLiteral("Zhang Min"));
    QVERIFY(sheet);
    // A line above the stock is accepted when it is saved; the quantity held is only checked on
    // submit.
    QVERIFY(addLine(sheet, QStringLiteral("030001"),
                    {{"entityNo", "100101"}, {"entityName", "Fuel injection valve"}, {"unitNo", "100005"}},
                    QStringLiteral("1000")));
    const QString tooMuch =
        qobject_cast<YVQRecordListPane *>(sheet->linesPane())->listParam(QStringLiteral("wssIoNo"));
    sheet->close();
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(sheets, tooMuch), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(sheets, "Submit")->trigger();
    // Waiting for the refusal first gives the checks below their meaning: the server has answered
    // by then, so an unchanged status, stock and movement count are the final result.
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("less than the sheet takes out (1000)")), YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kSheetsOut, tooMuch).value("ssoStatusNo").toString(),
             QStringLiteral("050001"));
    QCOMPARE(stockOf(QStringLiteral("WH001"), QStringLiteral("100101")), held - 2);
    QCOMPARE(int(movements().size()), moved + 1);
}

// SI001 is submitted and SI002 still open, so the two sheets take the opposite branches of edit
// and delete. The test ends by deleting SI002, so a test that needs that sheet has to run before
// it.
void TstWhsSheets::editAndDeleteFollowTheStatus()
{
    QVERIFY(window());
    QVERIFY(showWarehouse(QStringLiteral("WH001")));
    auto *sheets = list("whsStockInList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(sheets, QStringLiteral("SI001")), YVTestWaitMs);
    // A submitted sheet is neither edited nor deleted.
    const int children = int(m_win->childWins().size());
    action(sheets, "YVQSYSACTION_EDIT")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This stock sheet in has been submitted,not allow to edit."));
    action(sheets, "YVQSYSACTION_DEL")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This stock sheet in has been submitted,not allow to delete."));
    // The refused edit has opened no form: the window has as many child windows as before.
    QCOMPARE(int(m_win->childWins().size()), children);
    QVERIFY(!m_env.server()->record(kSheetsIn, QStringLiteral("SI001")).isEmpty());

    // An open one: its header opens editable, its lines once it is saved again.
    QVERIFY(selectRow(sheets, QStringLiteral("SI002")));
    QPointer<YVQRecordDialog> sheet =
        qobject_cast<YVQRecordDialog *>(openDialog(m_win, sheets, "YVQSYSACTION_EDIT", "YvWhsStockSheetIn"));
    QVERIFY(sheet);
    QTRY_COMPARE_WITH_TIMEOUT(state(sheet), 2, YVTestWaitMs);
    QCOMPARE(value(sheet, QStringLiteral("ssiSender")), QStringLiteral("Harbour Chandlers"));
    QCOMPARE(value(sheet, QStringLiteral("ssiTime")), QStringLiteral("2026-12-10"));
    QVERIFY(!sheet->linesPane()->isEnabled());
    fill(sheet, QStringLiteral("memo"), QStringLiteral("Checked on arrival"));
    save(sheet);
    QTRY_COMPARE_WITH_TIMEOUT(state(sheet), int(YVQRecordDialog::StateSaved), YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kSheetsIn, QStringLiteral("SI002")).value("memo").toString(),
             QStringLiteral("Checked on arrival"));
    // The line's count is edited alone, shown and sent in full.
    auto *lines = qobject_cast<YVQRecordListPane *>(sheet->linesPane());
    QTRY_COMPARE_WITH_TIMEOUT(rows(lines), 1, YVTestWaitMs);
    QPointer<YVQRecordDialog> edit =
        qobject_cast<YVQRecordDialog *>(openDialog(sheet, lines, "YVQSYSACTION_EDIT", "YVWhsIOEntityEdit"));
    QVERIFY(edit);
    QTRY_COMPARE_WITH_TIMEOUT(state(edit), 2, YVTestWaitMs);
    QCOMPARE(value(edit, QStringLiteral("entityName")), QStringLiteral("Lube oil filter element"));
    QCOMPARE(value(edit, QStringLiteral("wsioQuantity")), QStringLiteral("6"));
    QCOMPARE(value(edit, QStringLiteral("unitNo")), QStringLiteral("100007"));
    fill(edit, QStringLiteral("wsioQuantity"), QStringLiteral("2345678.25"));
    save(edit);
    QTRY_VERIFY_WITH_TIMEOUT(!edit, YVTestWaitMs);
    // IO002 is the one line of SI002. It is read back as text, so the decimals have to survive the
    // edit: 6 becomes exactly 2345678.25.
    QCOMPARE(m_env.server()->record(kLines, QStringLiteral("IO002")).value("wsioQuantity").toString(),
             QStringLiteral("2345678.25"));
    sheet->close();
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, YVTestWaitMs);

    // Delete takes the open sheet with its lines.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(sheets, QStringLiteral("SI002")), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(sheets, "YVQSYSACTION_DEL")->trigger();
    // record() gives an empty map once the row is gone, which is how a deletion is recognised
    // here.
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kSheetsIn, QStringLiteral("SI002")).isEmpty(),
                             YVTestWaitMs);
    // Checked at once, without polling, so the lines must be gone no later than the sheet itself.
    QVERIFY(m_env.server()->record(kLines, QStringLiteral("IO002")).isEmpty());
}

void TstWhsSheets::closedSheetAnnouncesItselfOnce_data()
{
    QTest::addColumn<bool>("byName");
    QTest::newRow("its Close") << false;
    QTest::newRow("confirm() by name") << true;
}

// A sheet can be closed by its action or by calling its slot by name; both must tell the window
// exactly once, or the list would miss the sheet or be told of it twice.
void TstWhsSheets::closedSheetAnnouncesItselfOnce()
{
    QFETCH(bool, byName);
    QVERIFY(window());
    QVERIFY(showWarehouse(QStringLiteral("WH003")));
    QPointer<YVQRecordDialog> sheet = newSheet(true, QStringLiteral("Li Na"));
    QVERIFY(sheet);
    const QString sheetNo =
        qobject_cast<YVQRecordListPane *>(sheet->linesPane())->listParam(QStringLiteral("wssIoNo"));
    QVERIFY(!sheetNo.isEmpty());
    // The spy is set up after newSheet() has saved the header, so it counts only what closing
    // announces.
    QSignalSpy announced(sheet.data(), &YVQRecordDialog::updatedSignal);
    // invokeMethod() gives false when the dialog has no invokable confirm(), so a renamed slot
    // fails here and not at compile time.
    if (byName)
        QVERIFY(QMetaObject::invokeMethod(sheet, "confirm"));
    else
        press(sheet, "YVQSYSACTION_CLOSE");
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, YVTestWaitMs);
    // The spy keeps its count after the sheet is destroyed, so waiting for that first takes in
    // whatever the sheet sends while closing.
    QCOMPARE(announced.size(), 1);
    // The signal carries the sheet number and the mode; a sheet that began as a new one still
    // reports AddMode after its header was saved.
    QCOMPARE(announced.first(), (QList<QVariant>{sheetNo, int(YVQRecordDialog::AddMode)}));
    QTRY_COMPARE_WITH_TIMEOUT(list("whsStockInList")->currentKey(), sheetNo, YVTestWaitMs);
}

// Each row goes one step further through the form than the one before, so each save stops at the
// next check. The warnings are compared whole, so their spelling and double spaces have to stay as
// the form has them.
void TstWhsSheets::lineChecks_data()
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
                              << "Please input quantity of  material";
    // Written as "0.0" so that the check has to work on the number: comparing with the text "0"
    // would let it through.
    QTest::newRow("zero") << "030001" << true << "0.0"
                          << "The quantity of  material can not <=0";
}

void TstWhsSheets::lineChecks()
{
    QFETCH(QString, type);
    QFETCH(bool, pick);
    QFETCH(QString, count);
    QFETCH(QString, warning);
    QVERIFY(window());
    QVERIFY(showWarehouse(QStringLiteral("WH002")));
    QPointer<YVQRecordDialog> sheet = newSheet(true, QStringLiteral("Checks"));
    QVERIFY(sheet);
    QPointer<YVQRecordDialog> add = openLineAdd(sheet);
    QVERIFY(add);
    if (!type.isEmpty())
        fill(add, QStringLiteral("entityType"), type);
    // "..." without a type says what is missing and opens nothing.
    add->openPicker(QStringLiteral("entityName"));
    // Both sides are true or both false: for the row "no type" there must be no picker, for the
    // other rows there must be one.
    QCOMPARE(add->pickWindow(QStringLiteral("entityName")) != nullptr, !type.isEmpty());
    if (type.isEmpty())
        QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a material type"));
    // In the row "nothing picked" the picker is open but gives nothing back, so the name stays
    // empty.
    if (pick) {
        qobject_cast<YVQPickerWin *>(add->pickWindow(QStringLiteral("entityName")))
            ->handBack({{"prtNo", "100001"}, {"prtName", "Fuel injection valve"}, {"unitNo", "100005"}});
    }
    fill(add, QStringLiteral("wsioQuantity"), count);
    // Counts the lines of all sheets, so a line stored under any sheet number would be noticed.
    const int lines = m_env.server()->records(kLines).size();
    save(add);
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    // The refused save leaves the form open and editable, so the user can correct the input.
    QCOMPARE(state(add), 2);
    QCOMPARE(m_env.server()->records(kLines).size(), lines);
    // The forms are destroyed directly instead of closed, the line form before the sheet it was
    // opened from. Both are QPointers, so one already gone would read as null and delete would do
    // nothing.
    delete add;
    delete sheet;
}

// Checks the rights twice over: in the window, by which actions are visible, and at the server, by
// a submit the user has no right to.
void TstWhsSheets::rightsHideAndRefuse()
{
    // The window is closed before the login changes, so the one opened afterwards gets its rights
    // for the new user.
    QVERIFY(m_env.closeWindows({kTitle}));
    // The officer may edit stock-in sheets, but neither make nor submit nor delete them.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    QVERIFY(window());
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The rights may be granted already or still on their way; the signal is only waited for in
    // the second case, and a timeout fails the test.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *hidden :
         {"WHS_WHSIN_STOCKINLIST_STOCKIN", "WHS_WHSIN_STOCKINLIST_SUBMIT", "WHS_WHSIN_STOCKINLIST_DEL",
          "WHS_WHSOUT_STOCKOUTLIST_STOCKOUT", "WHS_WHSOUT_STOCKOUTLIST_SUBMIT"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(hidden));
        // An action that cannot be found fails as well, so a renamed one is not taken for hidden.
        // The message names the action at fault.
        QVERIFY2(a && !a->isVisible(), hidden);
    }
    for (const char *shown : {"WHS_WHSIN_STOCKINLIST_EDIT", "WHS_WHSIN_STOCKINLIST_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(shown));
        QVERIFY2(a && a->isVisible(), shown);
    }
    // The stand-in refuses what is hidden.
    QVERIFY(showWarehouse(QStringLiteral("WH001")));
    auto *sheets = list("whsStockOutList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(sheets, QStringLiteral("SO002")), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // Triggered from code, the command reaches the server although the user cannot see it, and the
    // server checks the right for itself.
    action(sheets, "Submit")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("tiv-standin-right-missing")), YVTestWaitMs);
    // SO002 keeps the status of an open sheet, so the refused submit changed nothing.
    QCOMPARE(m_env.server()->record(kSheetsOut, QStringLiteral("SO002")).value("ssoStatusNo").toString(),
             QStringLiteral("050001"));
    // As at the start of the test, the window goes before the login changes, so none is left open
    // with the officer's rights.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstWhsSheets)
#include "tst_whssheets.moc"

// The stock on hand window "Whs." against the stand-in: the stock of the chosen warehouse, its
// stock in alarm (in dark red), new stock sheets for it, the keep place of a row, and the rights of
// its actions.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWhsWindow.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Whs.");
const QString kStock = QStringLiteral("whs_stock");

// Looks through each dialog the seam has recorded, not only the last one. The text has to match
// whole, while the detail need only contain the words, so a code set inside a longer detail is
// found too.
bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text || s.detail.contains(text))
            return true;
    }
    return false;
}
} // namespace

// QObject has to stay the first base, as moc requires. The window is started once in
// initTestCase() and stays between tests, so a test that needs a fresh one closes it by its title
// first.
class TstWhsStock : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstWhsStock()
        : YVTestWindowSuite(yvTestPath(YV_WHS_PLUGIN), QStringLiteral("Yorvan.TivApp.Whs"),
                            QStringLiteral("WHS_StockInfo"), kTitle)
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnTheTabOfItsKey_data();
    void opensOnTheTabOfItsKey();
    void stockAndAlarmsOfTheWarehouse();
    void sheetsOnlyForAWarehouse();
    void keepPlaceEdited();
    void rightsHideAndRefuse();

private:
    YVQRecordListPane *list(const char *name) const { return find<YVQRecordListPane>(m_win, name); }
    // The leading "::" is needed: inside the class the plain name finds this member, which takes
    // one argument, and hides the free function that takes the window and the list name as well.
    bool showWarehouse(const QString &whsNo) { return ::showWarehouse(m_win, whsNo, "whsItemsList"); }
};

void TstWhsStock::initTestCase()
{
    QVERIFY(startWindow());
}

void TstWhsStock::cleanupTestCase()
{
    stopWindow();
}

void TstWhsStock::init()
{
    resetDialogs();
}

void TstWhsStock::cleanup()
{
    closeDialogs();
}

// Each row gives a function key and the index of the tab that has to be current once the window is
// opened with that key.
void TstWhsStock::opensOnTheTabOfItsKey_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("tab");
    QTest::newRow("stock info") << "WHS_StockInfo" << 0;
    // Without "param" the alarm key opens its own tab.
    QTest::newRow("stock alarm") << "WHS_StockAlarm" << 1;
}

void TstWhsStock::opensOnTheTabOfItsKey()
{
    QFETCH(QString, function);
    QFETCH(int, tab);
    QVERIFY(window(function));
    auto *tabs = m_win->getTabWidget(YVQAppMainWinRightTop);
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Items List"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Alarm List"));
}

void TstWhsStock::stockAndAlarmsOfTheWarehouse()
{
    QVERIFY(window());
    QVERIFY(showWarehouse(QStringLiteral("WH001")));
    auto *items = list("whsItemsList");
    // The stock arrives after the call returns, so the count is awaited before a row is looked up.
    // The row is found by its item number because its position is not fixed here.
    QTRY_COMPARE_WITH_TIMEOUT(rows(items), 2, YVTestWaitMs);
    const int row = rowOf(items, QStringLiteral("100102"));
    QVERIFY(row >= 0);
    QCOMPARE(cell(items, row, 1), QStringLiteral("Lube oil filter element"));
    QCOMPARE(cell(items, row, 2), QStringLiteral("Spare part"));
    QCOMPARE(cell(items, row, 3), QStringLiteral("3"));
    QCOMPARE(cell(items, row, 4), QStringLiteral("Box"));
    QCOMPARE(cell(items, row, 5), QStringLiteral("Rack A-2"));
    // Only the filter is below its rule's low limit (3 < 5); the valve is within 4 to 12.
    auto *alarms = list("whsStockAlarmList");
    // Waiting for exactly one row also proves that the second item of the warehouse is left out of
    // the alarms.
    QTRY_COMPARE_WITH_TIMEOUT(rows(alarms), 1, YVTestWaitMs);
    QCOMPARE(cell(alarms, 0, 0), QStringLiteral("Lube oil filter element"));
    QCOMPARE(cell(alarms, 0, 2), QStringLiteral("3"));
    QCOMPARE(cell(alarms, 0, 3), QStringLiteral("5"));
    QVERIFY(alarms->getTableView()->styleSheet().contains(QLatin1String("rgb(170, 0, 0)")));
}

void TstWhsStock::sheetsOnlyForAWarehouse()
{
    // An earlier test may have left a warehouse chosen in the shared window, so this one starts
    // from a newly opened window and waits for its rights before it asks which actions are
    // enabled.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(window());
    QTRY_VERIFY_WITH_TIMEOUT(m_win->rightsState() == YVQAppMainWin::RightsGranted, YVTestWaitMs);
    auto *items = list("whsItemsList");
    // An action keeps its own enabled flag when its toolbar is disabled, so both have to be asked
    // to know whether the user could use it.
    const auto usable = [items](const char *name) {
        return items->getToolbar()->isEnabled() && action(items, name)->isEnabled();
    };
    // Without a warehouse chosen nothing can be started, refreshed or printed; Keep Place is
    // offered and asks for a row.
    items->follow({{QStringLiteral("whsNo"), QString()}});
    for (const char *name : {"STOCKIN", "STOCKOUT", "YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"})
        QVERIFY2(!usable(name), name);
    QVERIFY(usable("KEEPPLACE"));
    // Cleared first, so that the message read below can only come from this trigger. The count of
    // child windows is taken to show that the refused action opens nothing.
    YVQDialogSeam::reset();
    const int children = int(m_win->childWins().size());
    action(items, "KEEPPLACE")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Please select a warehouse to edit keep place."));
    QCOMPARE(int(m_win->childWins().size()), children);
    QVERIFY(showWarehouse(QStringLiteral("WH002")));
    for (const char *name :
         {"STOCKIN", "STOCKOUT", "KEEPPLACE", "YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"})
        QVERIFY2(usable(name), name);
    for (const char *name : {"STOCKIN", "STOCKOUT"}) {
        // Counted anew in each turn: the stock in sheet is not closed here, so it is already among
        // the child windows when the stock out sheet is opened. The new sheet is the last in the
        // list.
        const int before = int(m_win->childWins().size());
        action(items, name)->trigger();
        QCOMPARE(int(m_win->childWins().size()), before + 1);
        auto *sheet = qobject_cast<YVQRecordDialog *>(m_win->childWins().last());
        QVERIFY(sheet);
        QCOMPARE(sheet->objectName(), QLatin1String(name) == QLatin1String("STOCKIN")
                                          ? QStringLiteral("YvWhsStockSheetIn")
                                          : QStringLiteral("YvWhsStockSheetOut"));
        QTRY_COMPARE_WITH_TIMEOUT(state(sheet), 2, YVTestWaitMs);
        QCOMPARE(sheet->contextValue(QStringLiteral("whsNo")), QStringLiteral("WH002"));
        QCOMPARE(value(sheet, QStringLiteral("whsName")),
                 m_env.server()
                     ->record(QStringLiteral("whs_warehouse"), QStringLiteral("WH002"))
                     .value("whsName")
                     .toString());
    }
}

void TstWhsStock::keepPlaceEdited()
{
    QVERIFY(window());
    QVERIFY(showWarehouse(QStringLiteral("WH001")));
    auto *items = list("whsItemsList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(items, QStringLiteral("100101")), YVTestWaitMs);
    const QString stockNo = items->currentKey();
    // A successful save destroys the dialog. The QPointer turns null then, which is what the wait
    // after save() looks for; a plain pointer would be left dangling.
    QPointer<YVQRecordDialog> dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(m_win, items, "KEEPPLACE", "YVWhsKeepPlace"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Whs Keep Place"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("entityName")), QStringLiteral("Fuel injection valve"));
    QCOMPARE(value(dialog, QStringLiteral("keepLocation")), QStringLiteral("Rack A-1"));
    fill(dialog, QStringLiteral("keepLocation"), QStringLiteral("Rack B-7"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kStock, stockNo).value("keepLocation").toString(),
             QStringLiteral("Rack B-7"));
    // Saving the place must leave the rest of the record alone, so the quantity still has to be 8.
    QCOMPARE(m_env.server()->record(kStock, stockNo).value("stockQuantity").toString().toDouble(), 8.0);
    QTRY_COMPARE_WITH_TIMEOUT(items->currentKey(), stockNo, YVTestWaitMs);
    // The key is the same before and after the save, so the check above may already pass on the
    // old rows; only the new place shows that the list was read again. The index is tested first
    // because an invalid one has row -1.
    QTRY_VERIFY_WITH_TIMEOUT(items->getTableView()->currentIndex().isValid() &&
                                 cell(items, items->getTableView()->currentIndex().row(), 5) ==
                                     QLatin1String("Rack B-7"),
                             YVTestWaitMs);
}

void TstWhsStock::rightsHideAndRefuse()
{
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    QVERIFY(window());
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The rights may already be granted when the window is returned, and then no further signal
    // need come; so the state is asked first and the signal awaited only if needed.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *hidden : {"WHS_WHSIN_STOCKINLIST_STOCKIN", "WHS_WHSOUT_STOCKOUTLIST_STOCKOUT",
                               "WHS_WHSOUT_STOCKOUTLIST_KEEPPLACE"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(hidden));
        // The action must exist and be hidden. A misspelt name gives null and fails, instead of
        // passing as hidden.
        QVERIFY2(a && !a->isVisible(), hidden);
    }
    YVQAction *shown = m_win->findChild<YVQAction *>(QStringLiteral("WHS_WAREHOUSELIST_REFRESH"));
    QVERIFY(shown && shown->isVisible());
    // The stand-in refuses the hidden keep place.
    QVERIFY(showWarehouse(QStringLiteral("WH004")));
    auto *items = list("whsItemsList");
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(items, QStringLiteral("100104")), YVTestWaitMs);
    QPointer<YVQRecordDialog> dialog =
        qobject_cast<YVQRecordDialog *>(openDialog(m_win, items, "KEEPPLACE", "YVWhsKeepPlace"));
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, QStringLiteral("keepLocation"), QStringLiteral("Anywhere"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(QStringLiteral("tiv-standin-right-missing")), YVTestWaitMs);
    // The refused save must not have reached the record, so the old place is still there.
    QCOMPARE(m_env.server()->record(kStock, QStringLiteral("ST004")).value("keepLocation").toString(),
             QStringLiteral("Rope locker"));
    // A refused save leaves the dialog open, so it is deleted here before the window is closed.
    delete dialog;
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstWhsStock)
#include "tst_whsstock.moc"

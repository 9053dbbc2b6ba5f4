/*
 * Fills the warehouse module's application object when it is constructed. Menu windows are entered
 * as a function code, texts and a maker, lendable widgets as a pair of command names with a maker.
 * No window or widget is created at that point, since the makers are only stored. Two helpers
 * prepare the window entries, the second adding tab handling for windows that serve more than one
 * function. Commands that reach defaultResult are answered there or passed to the base class.
 */
#include "YVWhsApp.h"

#include "YVWhsCheckManageWin.h"
#include "YVWhsInfoWin.h"
#include "YVWhsInvenManageWin.h"
#include "YVWhsItemsList.h"
#include "YVWhsList.h"
#include "YVWhsStackIoWin.h"
#include "YVWhsStockAlarmWin.h"
#include "YVWhsTypeWin.h"
#include "YvWhsStockSheetIn.h"
#include "YvWhsStockSheetOut.h"

namespace {

YVQModuleApp::WindowKind kindOf(const char *function, const char *title, const char *menuText,
                                YVQModuleApp::WindowMaker make)
{
    // Title and menu text are stored as untranslated source strings; the callers mark them for
    // lupdate under the context "YVWhsApp".
    YVQModuleApp::WindowKind kind;
    kind.function = QLatin1String(function);
    kind.title = QLatin1String(title);
    kind.menuText = QLatin1String(menuText);
    kind.make = std::move(make);
    return kind;
}

// Works on its own copy of the entry, so it can wrap a kindOf call directly. The tab comes from
// the parameter, and ownTab counts only when there is none: "WHS_StockOut" opens tab 1 by itself,
// but tab 0 when given "0".
YVQModuleApp::WindowKind tabbed(YVQModuleApp::WindowKind kind, int ownTab)
{
    kind.tabPane = YVQAppMainWinRightTop;
    kind.tab = YVQModuleApp::TabFromParam;
    kind.paramlessTab = ownTab;
    return kind;
}

} // namespace

YVWhsApp::YVWhsApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench,
                   QString::fromLatin1(QT_TRANSLATE_NOOP("YVWhsApp", "Warehouse Management")))
{
    // Each of these titles is shared by two entries that also make the same window class; only
    // function code, menu text and default tab differ.
    const char *const io = QT_TRANSLATE_NOOP("YVWhsApp", "Whs.IO");
    const char *const stock = QT_TRANSLATE_NOOP("YVWhsApp", "Whs.");
    // Menu order: the stock-out entry stands before the stock-in one.
    addWindowKind(kindOf("WHS_BasicInfo", QT_TRANSLATE_NOOP("YVWhsApp", "Warehouse Info"),
                         QT_TRANSLATE_NOOP("YVWhsApp", "Warehouse Info"), [] { return new YVWhsInfoWin; }));
    // Menu position and tab index are independent: this entry comes before stock-in but its tab is
    // 1, so reordering the menu must not change the numbers.
    addWindowKind(
        tabbed(kindOf("WHS_StockOut", io, QT_TRANSLATE_NOOP("YVWhsApp", "Stock Out"), [] { return new YVWhsStackIoWin; }), 1));
    addWindowKind(
        tabbed(kindOf("WHS_StockIn", io, QT_TRANSLATE_NOOP("YVWhsApp", "Stock In"), [] { return new YVWhsStackIoWin; }), 0));
    addWindowKind(kindOf("WHS_Type", QT_TRANSLATE_NOOP("YVWhsApp", "Warehouse Type"),
                         QT_TRANSLATE_NOOP("YVWhsApp", "Warehouse Type"), [] { return new YVWhsTypeWin; }));
    addWindowKind(kindOf("WHS_Alarm", QT_TRANSLATE_NOOP("YVWhsApp", "Warehouse Alarm"),
                         QT_TRANSLATE_NOOP("YVWhsApp", "Warehouse Alarm"),
                         [] { return new YVWhsStockAlarmWin; }));
    addWindowKind(tabbed(
        kindOf("WHS_StockInfo", stock, QT_TRANSLATE_NOOP("YVWhsApp", "Stock Info"),
               [] { return new YVWhsInvenManageWin; }),
        0));
    addWindowKind(tabbed(
        kindOf("WHS_StockAlarm", stock, QT_TRANSLATE_NOOP("YVWhsApp", "Stock Alarm"),
               [] { return new YVWhsInvenManageWin; }),
        1));
    addWindowKind(kindOf("WHS_StockCheck", QT_TRANSLATE_NOOP("YVWhsApp", "Stock Check"),
                         QT_TRANSLATE_NOOP("YVWhsApp", "Stock Check"), [] { return new YVWhsCheckManageWin; }));

    // The two list makers ignore the argument map; the sheet makers further down read the
    // warehouse from it.
    addLendable(QStringLiteral("YVWHS_NewWarehouseList"), QStringLiteral("YVWHS_DelWarehouseList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) -> QWidget * {
                    return new YVWhsList(owner, parent);
                });
    addLendable(QStringLiteral("YVWHS_NewStockList"), QStringLiteral("YVWHS_DelStockList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) -> QWidget * {
                    return new YVWhsItemsList(owner, parent);
                });
    // A new sheet of the warehouse "whsNo", not shown: the borrower shows it.
    addLendable(QStringLiteral("YVWHS_NewStockInDlg"), QStringLiteral("YVWHS_DelStockInDlg"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &args) -> QWidget * {
                    // Add mode goes with an empty key, as the sheet has no record yet. If the
                    // borrower gives no "whsNo", the lookup yields an invalid QVariant and the
                    // sheet receives an empty string.
                    return new YvWhsStockSheetIn(owner, parent, YVQRecordDialog::AddMode, QString(),
                                                 args.value(QStringLiteral("whsNo")).toString());
                });
    addLendable(QStringLiteral("YVWHS_NewStockOutDlg"), QStringLiteral("YVWHS_DelStockOutDlg"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &args) -> QWidget * {
                    return new YvWhsStockSheetOut(owner, parent, YVQRecordDialog::AddMode, QString(),
                                                  args.value(QStringLiteral("whsNo")).toString());
                });
}

QVariant YVWhsApp::defaultResult(const QString &command, const QVariant &arg)
{
    // Other modules' menus hand over to the stock sheets with this word alone.
    if (command == QLatin1String("YVWHS_OpenIOWin")) {
        // The tab is passed explicitly, so stock-in is chosen whatever default tab the entry has.
        openWindow(QStringLiteral("WHS_StockIn"), QStringLiteral("0"));
        return true;
    }
    // Without this call the base class's own answers to other commands would be lost.
    return YVQModuleApp::defaultResult(command, arg);
}

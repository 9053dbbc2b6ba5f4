/*
 * Describes a window of four panes as data and leaves the building to its base class.
 * description() names the panes, gives each a function that creates its list, and links them so
 * that a choice of warehouse feeds both sheet lists and a choice of sheet feeds the lines. The
 * constructor passes that description to build(), and the slot later switches between the two
 * sheet tabs.
 */
#include "YVWhsStackIoWin.h"

#include "YVWhsIODetail.h"
#include "YVWhsList.h"
#include "YVWhsStockInList.h"
#include "YVWhsStockOutList.h"

YVQWindowSpec YVWhsStackIoWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WHS_STOCKINANDOUT");
    // The two sheet panes share one area, and their order here has to match the tab numbers the
    // slot takes: 0 for sheetsIn, 1 for sheetsOut.
    w.panes = {P::own(QStringLiteral("warehouses"), QT_TR_NOOP("Warehouse List"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsList(win, parent); })
                   .shownWhole(),
               P::own(QStringLiteral("sheetsIn"), QT_TR_NOOP("StockSheetIn"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsStockInList(win, parent); }),
               P::own(QStringLiteral("sheetsOut"), QT_TR_NOOP("StockSheetOut"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsStockOutList(win, parent); }),
               P::own(QStringLiteral("lines"), QT_TR_NOOP("IO Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsIODetail(win, parent); })};
    // Links refer to panes by the names given above; these are plain strings, so the compiler
    // won't notice a misspelt one.
    const QMap<QString, QString> warehouse = {{QStringLiteral("whsNo"), QStringLiteral("whsNo")}};
    // The lines follow the sheet of the tab in front.
    w.links = {L::follow(QStringLiteral("warehouses"), QStringLiteral("sheetsIn"), warehouse),
               L::follow(QStringLiteral("warehouses"), QStringLiteral("sheetsOut"), warehouse),
               L::follow(QStringLiteral("sheetsIn"), QStringLiteral("lines"),
                         {{QStringLiteral("ssiNo"), QStringLiteral("wssIoNo")}})
                   .whileShown(),
               L::follow(QStringLiteral("sheetsOut"), QStringLiteral("lines"),
                         {{QStringLiteral("ssoNo"), QStringLiteral("wssIoNo")}})
                   .whileShown()};
    w.leftStretch = 2;
    w.rightStretch = 3;
    w.topStretch = 1;
    w.bottomStretch = 1;
    return w;
}

YVWhsStackIoWin::YVWhsStackIoWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

void YVWhsStackIoWin::tabIndexChangedSlot(int index)
{
    // An index that showTab() turns down is only logged, and the slot does nothing further.
    if (!showTab(YVQAppMainWinRightTop, index))
        qWarning("YVWhsStackIoWin::tabIndexChangedSlot>> unexpected index = %d", index);
}

/*
 * Describes the window as data in description(), which the constructor hands to build(). The panes
 * are given as factories, so reading the description creates no widget.
 */
#include "YVWhsStockAlarmWin.h"

#include "YVWhsAlertList.h"
#include "YVWhsList.h"

YVQWindowSpec YVWhsStockAlarmWin::description()
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WHS_ALARMMANAGE");
    w.panes = {P::own(QStringLiteral("warehouses"), QT_TR_NOOP("Warehouse List"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsList(win, parent); })
                   .shownWhole(),
               P::own(QStringLiteral("rules"), QT_TR_NOOP("Stock Alarm List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsAlertList(win, parent); })};
    // The link finds both panes by the names given above, so a renamed pane must be renamed here
    // too. The whsNo of the warehouse row becomes the whsNo of the rules.
    w.links = {YVQPaneLink::follow(QStringLiteral("warehouses"), QStringLiteral("rules"),
                                   {{QStringLiteral("whsNo"), QStringLiteral("whsNo")}})};
    w.leftStretch = 3;
    w.rightStretch = 5;
    return w;
}

YVWhsStockAlarmWin::YVWhsStockAlarmWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

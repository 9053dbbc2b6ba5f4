/*
 * Describes and builds a window in which one warehouse list drives two other lists. Both lists on
 * the right follow the same selection, so items and alarms refer to the same warehouse.
 */
#include "YVWhsInvenManageWin.h"

#include "YVWhsItemsList.h"
#include "YVWhsList.h"
#include "YVWhsStockAlarmList.h"

YVQWindowSpec YVWhsInvenManageWin::description()
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WHS_STOCKINFOANDSTOCKALARM");
    // The pane names are also the link ends below, so a renamed pane needs its link renamed too.
    w.panes = {P::own(QStringLiteral("warehouses"), QT_TR_NOOP("Warehouse List"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsList(win, parent); })
                   .shownWhole(),
               P::own(QStringLiteral("items"), QT_TR_NOOP("Items List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsItemsList(win, parent); }),
               P::own(QStringLiteral("alarms"), QT_TR_NOOP("Alarm List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsStockAlarmList(win, parent); })};
    // The number has the same name, whsNo, on both sides of the link, and one map serves both
    // links.
    const QMap<QString, QString> warehouse = {{QStringLiteral("whsNo"), QStringLiteral("whsNo")}};
    w.links = {YVQPaneLink::follow(QStringLiteral("warehouses"), QStringLiteral("items"), warehouse),
               YVQPaneLink::follow(QStringLiteral("warehouses"), QStringLiteral("alarms"), warehouse)};
    w.leftStretch = 3;
    w.rightStretch = 7;
    return w;
}

YVWhsInvenManageWin::YVWhsInvenManageWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    // The constructor builds from the same description that others can ask for.
    build(description());
}

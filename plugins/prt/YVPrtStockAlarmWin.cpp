/*
 * Describes the stock alarm window as a list above a detail pane and has the constructor build it.
 * Control runs one way, from the list's current row to the part detail.
 */
#include "YVPrtStockAlarmWin.h"

#include "YVPrtInfoDetail.h"
#include "YVPrtStockAlarmList.h"

YVQWindowSpec YVPrtStockAlarmWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PRT_STOCKALARM");
    w.panes = {
        P::own(QStringLiteral("list"), QT_TR_NOOP("Prt. Stock Alarm List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtStockAlarmList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Prt. Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtInfoDetail(win, parent); })};
    // The link works on prtNo because alarms() announces it; the row's own key is spcNo, which the
    // part detail could not use.
    w.links = {L::follow(QStringLiteral("list"), QStringLiteral("detail"),
                         {{QStringLiteral("prtNo"), QStringLiteral("prtNo")}})};
    w.topStretch = 1;
    w.bottomStretch = 1;
    return w;
}

YVPrtStockAlarmWin::YVPrtStockAlarmWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

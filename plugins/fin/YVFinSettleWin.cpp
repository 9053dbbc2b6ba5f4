/*
 * Lays out the settlement window: the list on top, the header and the lines in the area below. A
 * picked ship drives the list, and the chosen settlement then drives the other two, the header by
 * its key and the lines by parameter. Everything goes into one spec, which build() takes last.
 */
#include "YVFinSettleWin.h"

#include "YVFinSettlePanes.h"

YVFinSettleWin::YVFinSettleWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("FIN_PAYMENT");
    w.panes = {
        P::own(QStringLiteral("list"), QLatin1String(QT_TR_NOOP("Fin Settle List")), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinSettleList(win, parent); }),
        P::own(QStringLiteral("detail"), QLatin1String(QT_TR_NOOP("Fin Settle Detail")),
               YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinSettleDetail(win, parent); }),
        P::own(QStringLiteral("lines"), QLatin1String(QT_TR_NOOP("Fin Settle Detail List")),
               YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinSettleDetailList(win, parent); })};
    // The ship's shipNo reaches the list as orgNo. The second name of each pair must be one the
    // receiving pane's family has in upstreamParams.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"),
                         {{QStringLiteral("shipNo"), QStringLiteral("orgNo")}}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::follow(QStringLiteral("list"), QStringLiteral("lines"),
                         {{QStringLiteral("settleAccountNo"), QStringLiteral("settleAccountNo")}})};
    w.announceShip = true;
    w.topStretch = 2;
    w.bottomStretch = 1;
    build(w);
}

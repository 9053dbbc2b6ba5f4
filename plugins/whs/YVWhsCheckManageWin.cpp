/*
 * Describes the stock check window as two panes and a link between them, which the constructor
 * hands to build(). Choosing a check on the left passes its wscNo to the list of differences on
 * the right.
 */
#include "YVWhsCheckManageWin.h"

#include "YVWhsDetailRecList.h"
#include "YVWhsHisRecordList.h"

YVQWindowSpec YVWhsCheckManageWin::description()
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WHS_CHECK");
    w.panes = {
        P::own(QStringLiteral("checks"), QT_TR_NOOP("Stock History List"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsHisRecordList(win, parent); })
            .shownWhole(),
        P::own(QStringLiteral("differences"), QT_TR_NOOP("Stock Detail List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsDetailRecList(win, parent); })};
    // Refers to the panes by the names given above, so renaming a pane means changing it here too.
    w.links = {YVQPaneLink::follow(QStringLiteral("checks"), QStringLiteral("differences"),
                                   {{QStringLiteral("wscNo"), QStringLiteral("wscNo")}})};
    w.leftStretch = 3;
    w.rightStretch = 7;
    return w;
}

YVWhsCheckManageWin::YVWhsCheckManageWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

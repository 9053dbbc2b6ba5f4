/*
 * Composes the stock-alarm window from two panes, the shortage list above and the material's
 * detail below, and links them by the material's number. The static description() only fills in a
 * value; the constructor passes it to build().
 */
#include "YVMtrStockAlarmWin.h"

#include "YVMtrCorpInfoDetail.h"
#include "YVMtrStockAlarmList.h"

YVQWindowSpec YVMtrStockAlarmWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("MTR_STOCKALARM");
    w.panes = {
        P::own(QStringLiteral("list"), QT_TR_NOOP("Mtr. Stock Alarm List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrStockAlarmList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Mtr. Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpInfoDetail(win, parent); })};
    // The link finds its panes by the keys given above, so renaming "list" or "detail" there means
    // renaming it here.
    w.links = {L::follow(QStringLiteral("list"), QStringLiteral("detail"),
                         {{QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo")}})};
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}

YVMtrStockAlarmWin::YVMtrStockAlarmWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

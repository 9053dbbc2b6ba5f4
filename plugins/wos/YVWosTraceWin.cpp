#include "YVWosTraceWin.h"

#include "YVWosInfoDetail.h"
#include "YVWosInfoList.h"
#include "YVWosPrtConsumption.h"
#include "YVWosScheduledPrtList.h"

YVQWindowSpec YVWosTraceWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WOS_WOSREPORT");
    w.panes = {
        P::own(QStringLiteral("list"), QT_TR_NOOP("Wos. Info List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVWosInfoList(win, parent, false); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Wos. Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) {
                   return new YVWosInfoDetail(win, parent, QString(), QStringLiteral("2"));
               }),
        P::own(
            QStringLiteral("scheduled"), QT_TR_NOOP("Wos. Part Scheduled "), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVWosScheduledPrtList(win, parent, true); }),
        P::own(
            QStringLiteral("consumed"), QT_TR_NOOP("Wos. Part Consumption"), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVWosPrtConsumption(win, parent, true); }),
        P::lent(QStringLiteral("equDetail"), QT_TR_NOOP("Wos. Equ. Detail"), YVQAppMainWinRightBottom,
                QStringLiteral("Yorvan.TivApp.Equ"), QStringLiteral("YVEQU_NewEquInfoDetail"),
                QStringLiteral("YVEQU_DelEquInfoDetail"))};
    w.links = {L::signalTo(QStringLiteral("list"), &YVWosInfoList::selectedItemChangedEquSignal,
                           QStringLiteral("equDetail"), {QStringLiteral("compNo")}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVWosInfoDetail::changeByKey)};
    for (const QString &parts : {QStringLiteral("scheduled"), QStringLiteral("consumed")}) {
        w.links.append(L::between(QStringLiteral("list"), &YVWosInfoList::selectedItemChangedEquSignal, parts,
                                  &YVWosPartList::changeByCmnType));
        w.links.append(L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                                  parts, &YVWosPartList::changeByKey));
    }
    return w;
}

YVWosTraceWin::YVWosTraceWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

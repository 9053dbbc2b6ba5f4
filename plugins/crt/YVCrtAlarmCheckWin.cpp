/*
 * Puts the due checks above the certificate card and links them, so that the card follows the
 * selected row.
 */
#include "YVCrtAlarmCheckWin.h"

#include "YVCrtAlarmCheckList.h"
#include "YVCrtInfo.h"

YVQWindowSpec YVCrtAlarmCheckWin::description()
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("CRT_ALARMCHECK");
    w.panes = {
        P::own(QStringLiteral("dueChecks"), QT_TR_NOOP("AlarmCheck List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtAlarmCheckList(win, parent); }),
        P::own(QStringLiteral("card"), QT_TR_NOOP("AlarmCheck Info"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfo(win, parent); })};
    // The list is keyed by schedule, crtChkInfoNo, but the card needs a certificate, so the link
    // names crtNo as the value to pass.
    w.links = {YVQPaneLink::follow(QStringLiteral("dueChecks"), QStringLiteral("card"),
                                   {{QStringLiteral("crtNo"), QStringLiteral("crtNo")}})};
    return w;
}

YVCrtAlarmCheckWin::YVCrtAlarmCheckWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

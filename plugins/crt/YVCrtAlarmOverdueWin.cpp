/*
 * Puts the overdue certificates above the certificate card and makes the card follow the selected
 * one.
 */
#include "YVCrtAlarmOverdueWin.h"

#include "YVCrtAlarmOverdueList.h"
#include "YVCrtInfo.h"

YVQWindowSpec YVCrtAlarmOverdueWin::description()
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("CRT_ALARMOVERDUE");
    w.panes = {
        P::own(QStringLiteral("overdue"), QT_TR_NOOP("Overdue List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtAlarmOverdueList(win, parent); }),
        P::own(QStringLiteral("card"), QT_TR_NOOP("Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfo(win, parent); })};
    // No property mapping is given, unlike in the check window, because this list is itself keyed
    // by crtNo.
    w.links = {YVQPaneLink::follow(QStringLiteral("overdue"), QStringLiteral("card"))};
    return w;
}

YVCrtAlarmOverdueWin::YVCrtAlarmOverdueWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

// Empty on purpose: the constructor has already built the panes, and building again would repeat
// that work.
void YVCrtAlarmOverdueWin::initUI()
{
}

/*
 * Lays out the item window as four panes and the links that feed them. A ship number fills the
 * voyage list, a chosen voyage fills both item tabs, and an item chosen in either tab fills the
 * execution list below. The whole arrangement is data: the description is built first, and the
 * constructor has the base create the panes from it.
 */
#include "YVVygItemManagementWin.h"

#include "YVVygItemAlarmList.h"
#include "YVVygItemVygNumList.h"
#include "YVVygPlanItemList.h"
#include "YVVygTraceItemList.h"

YVQWindowSpec YVVygItemManagementWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QMap<QString, QString> voyage{{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")}};
    // The item in front hands its status over, so an alarm of a finished item is read only as well.
    const QMap<QString, QString> item{{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")},
                                      {QStringLiteral("itemPlanNo"), QStringLiteral("itemPlanNo")},
                                      {QStringLiteral("itemStatusCd"), QStringLiteral("itemStatusCd")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("VYG_ITME");
    // The first text of each pane is the name the links below refer to, so renaming one means
    // changing both places. The planned items stand before the alarms, in the order of the tab
    // numbers 0 and 1 that the application object's "param" uses.
    w.panes = {
        P::own(QStringLiteral("voyages"), QT_TR_NOOP("Voyage Number List"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVVygItemVygNumList(win, parent); }),
        P::own(QStringLiteral("items"), QT_TR_NOOP("Plan Item List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPlanItemList(win, parent, true); }),
        P::own(QStringLiteral("alarms"), QT_TR_NOOP("Alarm Item List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVVygItemAlarmList(win, parent); }),
        P::own(QStringLiteral("executions"), QT_TR_NOOP("Implement Item List"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVVygTraceItemList(win, parent); })};
    // Both tabs feed the one execution pane, so their links count only while the tab is shown;
    // otherwise a selection in the hidden tab could replace the records of the item in front.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("voyages"),
                         {{QStringLiteral("shipNo"), QStringLiteral("shipNo")}}),
               L::follow(QStringLiteral("voyages"), QStringLiteral("items"), voyage),
               L::follow(QStringLiteral("voyages"), QStringLiteral("alarms"), voyage),
               L::follow(QStringLiteral("items"), QStringLiteral("executions"), item).whileShown(),
               L::follow(QStringLiteral("alarms"), QStringLiteral("executions"), item).whileShown()};
    w.announceShip = true;
    w.leftStretch = 1;
    w.rightStretch = 4;
    return w;
}

YVVygItemManagementWin::YVVygItemManagementWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(description());
}

#include "YVWosManagementWin.h"

#include "YVWosCalenderWidget.h"
#include "YVWosInfoDetail.h"
#include "YVWosInfoList.h"
#include "YVWosPrtConsumption.h"
#include "YVWosScheduledPrtList.h"

#include "YVQTabWidget.h"

YVQWindowSpec YVWosManagementWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QString kEqu = QStringLiteral("Yorvan.TivApp.Equ");
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WOS_WOSMANAGE");
    w.panes = {
        P::own(QStringLiteral("list"), QT_TR_NOOP("Wos. Info List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVWosInfoList(win, parent, true); }),
        P::own(QStringLiteral("calendar"), QT_TR_NOOP("Wos. Calendar"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *, QWidget *parent) { return new YVWosCalenderWidget(parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Wos. Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) {
                   return new YVWosInfoDetail(win, parent, QString(), QStringLiteral("1"));
               }),
        P::own(
            QStringLiteral("scheduled"), QT_TR_NOOP("Wos. Part Scheduled "), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVWosScheduledPrtList(win, parent, true); }),
        P::own(
            QStringLiteral("consumed"), QT_TR_NOOP("Wos. Part Consumption"), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVWosPrtConsumption(win, parent, true); }),
        P::lent(QStringLiteral("equDetail"), QT_TR_NOOP("Wos. Equ. Detail"), YVQAppMainWinRightBottom, kEqu,
                QStringLiteral("YVEQU_NewEquInfoDetail"), QStringLiteral("YVEQU_DelEquInfoDetail"))};
    w.links = {L::signalTo(QStringLiteral("list"), &YVWosInfoList::selectedItemChangedEquSignal,
                           QStringLiteral("equDetail"), {QStringLiteral("compNo")}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVWosInfoDetail::changeByKey),
               // A work order clicked on the calendar goes to the detail, part and equipment panes
               // (the equipment detail shows the work order chosen last, in the list or on the
               // calendar, like the work-order detail beside it); the list and the command strip
               // keep their selection.
               L::between(QStringLiteral("list"), &YVWosInfoList::selectedItemToCalendarSignal,
                          QStringLiteral("calendar"), &YVWosCalenderWidget::getWosInfo),
               L::signalTo(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayEquSignal,
                           QStringLiteral("equDetail"), {QStringLiteral("compNo")}),
               L::between(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayWosSignal,
                          QStringLiteral("detail"), &YVWosInfoDetail::changeByKey),
               L::between(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayWosSignal,
                          QStringLiteral("scheduled"), &YVWosPartList::changeByKey),
               L::between(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayWosSignal,
                          QStringLiteral("consumed"), &YVWosPartList::changeByType)};
    for (const QString &parts : {QStringLiteral("scheduled"), QStringLiteral("consumed")}) {
        w.links.append(L::between(QStringLiteral("list"), &YVWosInfoList::selectedItemChangedEquSignal, parts,
                                  &YVWosPartList::changeByCmnType));
        w.links.append(L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                                  parts, &YVWosPartList::changeByKey));
    }
    return w;
}

YVWosManagementWin::YVWosManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
    if (YVQTabWidget *tabs = getTabWidget(YVQAppMainWinRightTop))
        connect(tabs, &QTabWidget::currentChanged, this, &YVWosManagementWin::tabIndexChangedSlot);
}

void YVWosManagementWin::windowRefreshSlot()
{
    if (auto *list = pane<YVWosInfoList>(QStringLiteral("list")))
        list->refreshList();
}

void YVWosManagementWin::tabIndexChangedSlot(int index)
{
    if (index == 0)
        windowRefreshSlot();
}

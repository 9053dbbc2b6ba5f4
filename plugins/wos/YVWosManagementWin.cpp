#include "YVWosManagementWin.h"

#include "YVWosCalenderWidget.h"
#include "YVWosInfoDetail.h"
#include "YVWosInfoList.h"
#include "YVWosOrderWindow.h"
#include "YVWosPartList.h"

#include "YVQTabWidget.h"

YVQWindowSpec YVWosManagementWin::description()
{
    using L = YVQPaneLink;
    // A work order clicked on the calendar goes to the detail, part and equipment panes (the
    // equipment detail shows the work order chosen last, in the list or on the calendar, like the
    // work-order detail beside it); the list and the command strip keep their selection.
    return YVWosOrderWindow::orders(QStringLiteral("WOS_WOSMANAGE"), true, QStringLiteral("1"))
        .besideList(YVQWindowPane::own(
            QStringLiteral("calendar"), QT_TRANSLATE_NOOP("YVWosOrderWindow", "Wos. Calendar"),
            YVQAppMainWinRightTop,
            [](YVQAppMainWin *, QWidget *parent) { return new YVWosCalenderWidget(parent); }))
        .link(L::between(QStringLiteral("list"), &YVWosInfoList::selectedItemToCalendarSignal,
                         QStringLiteral("calendar"), &YVWosCalenderWidget::getWosInfo))
        .link(L::signalTo(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayEquSignal,
                          QStringLiteral("equDetail"), {QStringLiteral("compNo")}))
        .link(L::between(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayWosSignal,
                         QStringLiteral("detail"), &YVWosInfoDetail::changeByKey))
        .link(L::between(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayWosSignal,
                         QStringLiteral("scheduled"), &YVWosPartList::changeByKey))
        .link(L::between(QStringLiteral("calendar"), &YVWosCalenderWidget::selectedDayWosSignal,
                         QStringLiteral("consumed"), &YVWosPartList::changeByType));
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

/*
 * Puts the panes about generation runs into one window and connects them. Choosing a run in the
 * upper list sends its number to both lower panes, so the detail and the work orders follow the
 * same run; neither pane knows the list.
 */
#include "YVWosInitHistoryWin.h"

#include "YVWosInitHistoryList.h"

YVWosInitHistoryWin::YVWosInitHistoryWin(QWidget *parent)
    : YVQAppMainWin(parent, Qt::WindowFlags())
{
    auto *detail = new YVWosInitHistoryDetail(this, this);
    auto *orders = new YVWosHistoryList(this, this);
    auto *runs = new YVWosInitHistoryList(this, this);
    addAppWidget(tr("Init History Detail"), YVQAppMainWinRightBottom, detail);
    addAppWidget(tr("Init History List"), YVQAppMainWinRightTop, runs);
    addAppWidget(tr("Wos List"), YVQAppMainWinRightBottom, orders);
    connect(runs, &YVQRecordListPane::selectedItemChangedSignal, detail, &YVQRecordDetailPane::changeByKey);
    connect(runs, &YVQRecordListPane::selectedItemChangedSignal, orders, &YVWosHistoryList::changeByKey);
    setMainWinName(QStringLiteral("WOS_WOSINITHISTORY"));
}

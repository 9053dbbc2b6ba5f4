#include "YVWosManagementWin.h"

#include "YVWosBorrow.h"
#include "YVWosCalenderWidget.h"
#include "YVWosInfoDetail.h"
#include "YVWosInfoList.h"
#include "YVWosPartList.h"

#include "YVQTabWidget.h"
#include "YVQWidget.h"

YVWosManagementWin::YVWosManagementWin(QWidget *parent)
    : YVQAppMainWin(parent, Qt::WindowFlags())
    , m_equDetail(std::make_unique<YVWosBorrow>(QStringLiteral("Yorvan.TivApp.Equ"),
                                                QStringLiteral("YVEQU_NewEquInfoDetail"),
                                                QStringLiteral("YVEQU_DelEquInfoDetail")))
{
    m_list = new YVWosInfoList(this, this, true);
    m_detail = new YVWosInfoDetail(this, this, QString(), QStringLiteral("1"));
    m_scheduled = new YVWosPartList(this, this, YVWosPartVariant::scheduled(), true);
    YVQWidget *equDetail = m_equDetail->borrow(this, this);
    m_consumed = new YVWosPartList(this, this, YVWosPartVariant::consumed(), true);
    m_calendar = new YVWosCalenderWidget(this);

    addAppWidget(tr("Wos. Info List"), YVQAppMainWinRightTop, m_list);
    addAppWidget(tr("Wos. Calendar"), YVQAppMainWinRightTop, m_calendar);
    addAppWidget(tr("Wos. Info Detail"), YVQAppMainWinRightBottom, m_detail);
    addAppWidget(tr("Wos. Part Scheduled "), YVQAppMainWinRightBottom, m_scheduled);
    addAppWidget(tr("Wos. Part Consumption"), YVQAppMainWinRightBottom, m_consumed);
    if (equDetail) {
        addAppWidget(tr("Wos. Equ. Detail"), YVQAppMainWinRightBottom, equDetail);
        connect(m_list, SIGNAL(selectedItemChangedEquSignal(QString)), equDetail, SLOT(changeByKey(QString)));
    }
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, m_detail, &YVWosInfoDetail::changeByKey);
    for (YVWosPartList *parts : {m_scheduled, m_consumed}) {
        connect(m_list, &YVWosInfoList::selectedItemChangedEquSignal, parts, &YVWosPartList::changeByCmnType);
        connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, parts, &YVWosPartList::changeByKey);
    }
    // A work order clicked on the calendar goes to the detail and part panes; the list, the
    // command strip and the equipment detail keep their selection.
    connect(m_list, &YVWosInfoList::selectedItemToCalendarSignal, m_calendar, &YVWosCalenderWidget::getWosInfo);
    connect(m_calendar, &YVWosCalenderWidget::selectedDayWosSignal, m_detail, &YVWosInfoDetail::changeByKey);
    connect(m_calendar, &YVWosCalenderWidget::selectedDayWosSignal, m_scheduled, &YVWosPartList::changeByKey);
    connect(m_calendar, &YVWosCalenderWidget::selectedDayWosSignal, m_consumed, &YVWosPartList::changeByType);
    if (YVQTabWidget *tabs = getTabWidget(YVQAppMainWinRightTop))
        connect(tabs, &QTabWidget::currentChanged, this, &YVWosManagementWin::tabIndexChangedSlot);
    setMainWinName(QStringLiteral("WOS_WOSMANAGE"));
}

YVWosManagementWin::~YVWosManagementWin()
{
    // The lent pane goes back to its lender before the window's own panes go.
    m_equDetail->handBack();
}

YVWosInfoList *YVWosManagementWin::infoList() const
{
    return m_list;
}

YVWosInfoDetail *YVWosManagementWin::infoDetail() const
{
    return m_detail;
}

YVWosPartList *YVWosManagementWin::scheduledParts() const
{
    return m_scheduled;
}

YVWosPartList *YVWosManagementWin::consumedParts() const
{
    return m_consumed;
}

YVQWidget *YVWosManagementWin::equipmentDetail() const
{
    return m_equDetail->pane();
}

void YVWosManagementWin::windowRefreshSlot()
{
    m_list->refreshList();
}

void YVWosManagementWin::tabIndexChangedSlot(int index)
{
    if (index == 0)
        m_list->refreshList();
}

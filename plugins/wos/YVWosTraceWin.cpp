#include "YVWosTraceWin.h"

#include "YVWosBorrow.h"
#include "YVWosInfoDetail.h"
#include "YVWosInfoList.h"
#include "YVWosPartList.h"

#include "YVQWidget.h"

YVWosTraceWin::YVWosTraceWin(QWidget *parent)
    : YVQAppMainWin(parent, Qt::WindowFlags())
    , m_equDetail(std::make_unique<YVWosBorrow>(QStringLiteral("Yorvan.TivApp.Equ"),
                                                QStringLiteral("YVEQU_NewEquInfoDetail"),
                                                QStringLiteral("YVEQU_DelEquInfoDetail")))
{
    m_list = new YVWosInfoList(this, this, false);
    m_detail = new YVWosInfoDetail(this, this, QString(), QStringLiteral("2"));
    m_scheduled = new YVWosPartList(this, this, YVWosPartVariant::scheduled(), true);
    m_consumed = new YVWosPartList(this, this, YVWosPartVariant::consumed(), true);
    YVQWidget *equDetail = m_equDetail->borrow(this, this);

    addAppWidget(tr("Wos. Info List"), YVQAppMainWinRightTop, m_list);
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
    setMainWinName(QStringLiteral("WOS_WOSREPORT"));
}

YVWosTraceWin::~YVWosTraceWin()
{
    m_equDetail->handBack();
}

YVWosInfoList *YVWosTraceWin::infoList() const
{
    return m_list;
}

YVWosInfoDetail *YVWosTraceWin::infoDetail() const
{
    return m_detail;
}

YVWosPartList *YVWosTraceWin::scheduledParts() const
{
    return m_scheduled;
}

YVWosPartList *YVWosTraceWin::consumedParts() const
{
    return m_consumed;
}

YVQWidget *YVWosTraceWin::equipmentDetail() const
{
    return m_equDetail->pane();
}

#include "YVPrtInfoWin.h"

#include "YVPrtInfoDetail.h"
#include "YVPrtInfoList.h"
#include "YVPrtStatusTraceList.h"
#include "YVPrtTypeTree.h"

YVPrtInfoWin::YVPrtInfoWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    m_list = new YVPrtInfoList(this, this);
    m_detail = new YVPrtInfoDetail(this, this);
    m_tree = new YVPrtTypeTree(this, this);
    m_trace = new YVPrtStatusTraceList(this, this);
    addAppWidget(tr("Part Type Tree"), YVQAppMainWinLeft, m_tree);
    addAppWidget(tr("Part Info List"), YVQAppMainWinRightTop, m_list);
    addAppWidget(tr("Part Info Detail"), YVQAppMainWinRightBottom, m_detail);
    addAppWidget(tr("Part Status Trace List"), YVQAppMainWinRightBottom, m_trace);
    connect(m_tree, &YVPrtTypeTree::selectedItemChangedSignalThree, m_list, &YVPrtInfoList::changeByStdID);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, m_detail, &YVQRecordDetailPane::changeByKey);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, m_trace, &YVPrtStatusTraceList::changeByKey);
    setMainWinName(QStringLiteral("PRT_CORPLIST"));
}

/*
 * Lists the work orders of one piece of equipment, and stays empty until another pane names that
 * equipment. The family declares compNo as a value that comes from upstream and turns off the
 * first load; changeByEqu then supplies the number and makes the list follow it.
 */
#include "YVWosHistoryInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "WosWoHistoryByEqu.h"

#include "YVQListToolBar.h"

YVQRecordFamily YVWosHistoryInfoList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.rightsWindow = QStringLiteral("WOS_WOSHISTORY");
    f.rightsPane = QStringLiteral("HISTORYLIST");
    f.record = [] {
        return new WosWoHistoryByEqu;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.columns = {YVQColumnSpec("woCd", QT_TR_NOOP("Wos Code")).wide(130),
                 YVQColumnSpec("woStatusName", QT_TR_NOOP("Wos Status")).wide(90),
                 YVQColumnSpec("shipNameCn", QT_TR_NOOP("Ship Name")).wide(100),
                 YVQColumnSpec("shipDutiesName", QT_TR_NOOP("Ship Duties Name")).wide(110),
                 YVQColumnSpec("woSrcName", QT_TR_NOOP("Wos Source")).wide(90),
                 YVQColumnSpec("compName", QT_TR_NOOP("Equipment")).wide(120),
                 YVQColumnSpec("woName", QT_TR_NOOP("Job Name")).wide(160)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    // The equipment chosen upstream.
    f.upstreamParams = {QStringLiteral("compNo")};
    f.listGet = {QStringLiteral("YVWosHistoryInfoList_GetWosHistoryInfoList"), QStringLiteral("wosWoHistoryByEquList")};
    // Without NoFirstLoad the list would ask for its first page before any compNo is known.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVWosHistoryInfoList::YVWosHistoryInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("HISTORYLIST"), owner, parent, family())
{
    setObjectName(QStringLiteral("wosHistoryInfoList"));
    // No equipment is chosen yet when the pane is built, so refresh and print start out disabled.
    getToolbar()->setEnabled(false);
}

void YVWosHistoryInfoList::changeByEqu(QString compNo)
{
    m_compNo = compNo;
    // The key must be spelled as in the family's upstreamParams, since the list request takes its
    // equipment from there.
    follow({{QStringLiteral("compNo"), compNo}});
}

namespace {

const YVQFamilyJoin<YVWosHistoryInfoList> joinHistory(&YVWosHistoryInfoList::family);

} // namespace

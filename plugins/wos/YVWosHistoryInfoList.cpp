#include "YVWosHistoryInfoList.h"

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
    f.columns = {{QStringLiteral("woCd"), QStringLiteral(QT_TR_NOOP("Wos Code")), 130},
                 {QStringLiteral("woStatusName"), QStringLiteral(QT_TR_NOOP("Wos Status")), 90},
                 {QStringLiteral("shipNameCn"), QStringLiteral(QT_TR_NOOP("Ship Name")), 100},
                 {QStringLiteral("shipDutiesName"), QStringLiteral(QT_TR_NOOP("Ship Duties Name")), 110},
                 {QStringLiteral("woSrcName"), QStringLiteral(QT_TR_NOOP("Wos Source")), 90},
                 {QStringLiteral("compName"), QStringLiteral(QT_TR_NOOP("Equipment")), 120},
                 {QStringLiteral("woName"), QStringLiteral(QT_TR_NOOP("Job Name")), 160}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVWosHistoryInfoList_GetWosHistoryInfoList"), QStringLiteral("wosWoHistoryByEquList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVWosHistoryInfoList::YVWosHistoryInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("HISTORYLIST"), owner, parent, family())
{
    setObjectName(QStringLiteral("wosHistoryInfoList"));
    getToolbar()->setEnabled(false);
}

void YVWosHistoryInfoList::changeByEqu(QString compNo)
{
    m_compNo = compNo;
    refreshList();
}

bool YVWosHistoryInfoList::readyToLoad() const
{
    return !m_compNo.isEmpty();
}

QMap<QString, QString> YVWosHistoryInfoList::listParams() const
{
    return {{QStringLiteral("compNo"), m_compNo}};
}

#include "YVPrtStatusTraceList.h"

#include "YVQListToolBar.h"

#include "WhsEntityDynamicInfo.h"

namespace {

YVQRecordFamily statusTraceFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("prt");
    // The list sits in the catalogue window, so its actions are that window's.
    f.rightsWindow = QStringLiteral("PRT_CORPLIST");
    f.rightsPane = QStringLiteral("STATUSLIST");
    f.record = [] { return new WhsEntityDynamicInfo; };
    f.keyProperty = QStringLiteral("wsioNo");
    f.columns = {{QStringLiteral("entityNo"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Entity Number"), 120},
                 {QStringLiteral("orgName"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Org. Name"), 150},
                 {QStringLiteral("entityName"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Part Name"), 150},
                 {QStringLiteral("entityTypeName"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Part Type"), 100},
                 {QStringLiteral("inoutWayName"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "InOut Way"), 130},
                 {QStringLiteral("wsioQuantity"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "InOut Quantity"), 100},
                 {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Unit Name"), 80},
                 {QStringLiteral("ssioTime"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "InOut Time"), 140},
                 {QStringLiteral("empName"), QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Operator"), 100}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVPrtStatusTraceList_GetStatusInfo"), QStringLiteral("whsEntityDynamicInfoList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

YVPrtStatusTraceList::YVPrtStatusTraceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("statusTrace"), owner, parent, statusTraceFamily())
{
    setObjectName(QStringLiteral("prtStatusTraceList"));
    getToolbar()->setEnabled(false);
}

void YVPrtStatusTraceList::changeByKey(QString prtNo)
{
    m_prtNo = prtNo;
    setListParam(QStringLiteral("entityRealNo"), prtNo);
    refreshList();
}

bool YVPrtStatusTraceList::readyToLoad() const
{
    return !m_prtNo.isEmpty();
}

void YVPrtStatusTraceList::openPrintWin()
{
    openPrintDlg(tr("Part Status Trace List"));
}

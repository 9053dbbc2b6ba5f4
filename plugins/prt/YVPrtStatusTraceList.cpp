#include "YVPrtStatusTraceList.h"
#include "YVQFamilyRegistry.h"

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
    f.record = [] {
        return new WhsEntityDynamicInfo;
    };
    f.keyProperty = QStringLiteral("wsioNo");
    f.columns = {
        YVQColumnSpec("entityNo", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Entity Number")).wide(120),
        YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Org. Name")).wide(150),
        YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Part Name")).wide(150),
        YVQColumnSpec("entityTypeName", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Part Type")).wide(100),
        YVQColumnSpec("inoutWayName", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "InOut Way")).wide(130),
        YVQColumnSpec("wsioQuantity", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "InOut Quantity")).wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Unit Name")).wide(80),
        YVQColumnSpec("ssioTime", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "InOut Time")).wide(140),
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Operator")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.printTitle = QT_TRANSLATE_NOOP("YVPrtStatusTraceList", "Part Status Trace List");
    // The part chosen upstream.
    f.upstreamParams = {QStringLiteral("entityRealNo")};
    f.listGet = {QStringLiteral("YVPrtStatusTraceList_GetStatusInfo"),
                 QStringLiteral("whsEntityDynamicInfoList")};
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

void YVPrtStatusTraceList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVPrtStatusTraceList> joinStatusTrace(&statusTraceFamily);

} // namespace

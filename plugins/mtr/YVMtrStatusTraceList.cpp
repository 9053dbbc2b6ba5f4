#include "YVMtrStatusTraceList.h"
#include "YVQFamilyRegistry.h"

#include "YVQListToolBar.h"

#include "WhsEntityDynamicInfo.h"

namespace {

YVQRecordFamily statusTraceFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("mtr");
    // The list sits in the catalogue window, so its actions are that window's.
    f.rightsWindow = QStringLiteral("MTR_CORPLIST");
    f.rightsPane = QStringLiteral("STATUSLIST");
    f.record = [] {
        return new WhsEntityDynamicInfo;
    };
    f.keyProperty = QStringLiteral("wsioNo");
    f.columns = {
        YVQColumnSpec("entityNo", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "Entity Number")).wide(100),
        YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "Org. Name")).wide(90),
        YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "Mtr Name")).wide(100),
        YVQColumnSpec("entityTypeName", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "Mtr Type")).wide(150),
        YVQColumnSpec("inoutWayName", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "InOut Way")).wide(150),
        YVQColumnSpec("wsioQuantity", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "InOut Quantity")).wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "Unit Name")).wide(80),
        YVQColumnSpec("ssioTime", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "InOut Time")).wide(140),
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "Operator")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.printTitle = QT_TRANSLATE_NOOP("YVMtrStatusTraceList", "Material Status Trace List");
    // The material chosen upstream.
    f.upstreamParams = {QStringLiteral("entityRealNo")};
    f.listGet = {QStringLiteral("YVMtrStatusTraceList_GetStatusInfo"),
                 QStringLiteral("whsEntityDynamicInfoList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

YVMtrStatusTraceList::YVMtrStatusTraceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("statusTrace"), owner, parent, statusTraceFamily())
{
    setObjectName(QStringLiteral("mtrStatusTraceList"));
    getToolbar()->setEnabled(false);
}

void YVMtrStatusTraceList::changeByKey(QString mtrID)
{
    setListParam(QStringLiteral("entityRealNo"), mtrID);
    refreshList();
}

namespace {

const YVQFamilyJoin<YVMtrStatusTraceList> joinStatusTrace(&statusTraceFamily);

} // namespace

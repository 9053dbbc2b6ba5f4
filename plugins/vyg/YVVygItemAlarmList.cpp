/*
 * Lists the alarm items of one voyage and reports the chosen one. The family names the rights,
 * columns and list request, and the constructor hands it to the list pane together with the pane
 * name "alarms". The voyage number comes from the pane upstream, so nothing is loaded at first. A
 * selected row is passed on as a signal with its voyage and item number.
 */
#include "YVVygItemAlarmList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "VygItemPlanInfo.h"

YVQRecordFamily YVVygItemAlarmList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.rightsWindow = QStringLiteral("VYG_ITME");
    f.rightsPane = QStringLiteral("ALARMLIST");
    f.record = [] {
        return new VygItemPlanInfo;
    };
    f.keyProperty = QStringLiteral("itemPlanNo");
    // Neither property has a column, yet both are needed from the chosen row: the item window's
    // link passes them on to the execution records, and the signal below carries the voyage
    // number.
    f.bound = {QStringLiteral("voyageNo"), QStringLiteral("itemStatusCd")};
    f.columns = {
        YVQColumnSpec("itemPlanName", QT_TRANSLATE_NOOP("YVVygItemAlarmList", "itemPlanName")).wide(120),
        YVQColumnSpec("planDesc", QT_TRANSLATE_NOOP("YVVygItemAlarmList", "Plan Context")).wide(200),
        YVQColumnSpec("planTime", QT_TRANSLATE_NOOP("YVVygItemAlarmList", "planTime")).wide(150),
        YVQColumnSpec("itemStatusName", QT_TRANSLATE_NOOP("YVVygItemAlarmList", "itemStatusName")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVVygItemAlarmList_GetAlarmList"), QStringLiteral("vygItemPlanInfoList")};
    // Refresh and print stay at hand before a voyage is chosen.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarNeverGreyed;
    return f;
}

YVVygItemAlarmList::YVVygItemAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("alarms"), owner, parent, family())
{
    setObjectName(QStringLiteral("vygItemAlarmList"));
    // A value the row lacks arrives as an empty text, so receivers should expect empty numbers.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("voyageNo")).toString(),
                                       row.value(QStringLiteral("itemPlanNo")).toString(), QString());
    });
}

namespace {

const YVQFamilyJoin<YVVygItemAlarmList> joinItemAlarms(&YVVygItemAlarmList::family);

} // namespace

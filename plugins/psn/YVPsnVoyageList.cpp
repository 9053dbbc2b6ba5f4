/*
 * Describes the list of a ship's voyages, keyed by voyage number and filled for the "shipNo" that
 * comes from upstream. Unlike the employee tabs it starts from an empty family and names no dialog
 * or delete call: its toolbar offers refresh and print.
 */
#include "YVPsnVoyageList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "VygVoyageInfo.h"

YVQRecordFamily YVPsnVoyageList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.rightsWindow = QStringLiteral("PSN_SHIPONOFF");
    f.rightsPane = QStringLiteral("VOYAGELIST");
    f.record = [] {
        return new VygVoyageInfo;
    };
    f.keyProperty = QStringLiteral("voyageNo");
    f.columns = {
        YVQColumnSpec("voyageName", QT_TRANSLATE_NOOP("YVPsnVoyageList", "Voyage Name")).wide(230),
        YVQColumnSpec("voyageStatusName", QT_TRANSLATE_NOOP("YVPsnVoyageList", "voyage Status Name"))
            .wide(120),
        YVQColumnSpec("planStartPortName", QT_TRANSLATE_NOOP("YVPsnVoyageList", "Start Port Name")).wide(100),
        YVQColumnSpec("planArrivePortName", QT_TRANSLATE_NOOP("YVPsnVoyageList", "Arrive Port Name"))
            .wide(120),
        YVQColumnSpec("planLeaveTime", QT_TRANSLATE_NOOP("YVPsnVoyageList", "plan Leave Time")).wide(100),
        YVQColumnSpec("planArriveTime", QT_TRANSLATE_NOOP("YVPsnVoyageList", "plan Arrive Time")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.listGet = {QStringLiteral("YVPsnVoyageList_GetVoyageList"), QStringLiteral("vygVoyageInfoList")};
    // There is no load until a ship is handed over. The toolbar may stay enabled meanwhile, since
    // neither of its actions changes a record; the constructor accordingly leaves it alone.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVPsnVoyageList::YVPsnVoyageList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("voyages"), owner, parent, family())
{
    setObjectName(QStringLiteral("psnVoyageList"));
}

namespace {

// The same function serves the constructor and this join, so a change in family() reaches both.
const YVQFamilyJoin<YVPsnVoyageList> joinShipVoyages(&YVPsnVoyageList::family);

} // namespace

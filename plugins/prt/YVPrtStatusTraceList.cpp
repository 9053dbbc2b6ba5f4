/*
 * Supplies what the shared status trace list needs to show part movements: module, rights window,
 * server call, record type and texts. The constructor and the registration at the end both start
 * from spec(), so an open list and its registered family cannot differ.
 */
#include "YVPrtStatusTraceList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "WhsEntityDynamicInfo.h"

YVQStatusTraceList::Spec YVPrtStatusTraceList::spec()
{
    // The values are matched to the members of Spec by position. The last three are all plain
    // texts, so swapping two would still compile and only show up as wrong captions.
    return {QStringLiteral("prt"),
            QStringLiteral("PRT_CORPLIST"),
            {QStringLiteral("YVPrtStatusTraceList_GetStatusInfo"), QStringLiteral("whsEntityDynamicInfoList")},
            [] { return new WhsEntityDynamicInfo; },
            QT_TRANSLATE_NOOP("YVQShipStock", "Part Name"),
            QT_TRANSLATE_NOOP("YVQShipStock", "Part Type"),
            QT_TRANSLATE_NOOP("YVQShipStock", "Part Status Trace List")};
}

YVPrtStatusTraceList::YVPrtStatusTraceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQStatusTraceList(staticMetaObject, owner, parent, spec())
{
    setObjectName(QStringLiteral("prtStatusTraceList"));
}

namespace {

const YVQFamilyJoin<YVPrtStatusTraceList> joinStatusTrace([] { return YVQStatusTraceList::family(YVPrtStatusTraceList::spec()); });

} // namespace

/*
 * Describes the voyage tracing window as data and has the base class build it. The voyage list
 * leads: its voyageNo goes to the four following panes, and the anchorage pane also receives the
 * selected voyage's realLeaveTime through changeByTime.
 */
#include "YVVygTraceManagementWin.h"

#include "YVQListWindow.h"
#include "YVVygNumInfoDetail.h"
#include "YVVygPersonList.h"
#include "YVVygPlanAnchorList.h"
#include "YVVygPlanInfoList.h"
#include "YVVygPlanItemList.h"

YVQWindowSpec YVVygTraceManagementWin::description()
{
    using P = YVQWindowPane;
    // The quoted pane names are handles: the link below finds its two ends by "voyages" and
    // "anchorages", so renaming a pane means changing the link too.
    return YVQListWindow(QStringLiteral("VYG_TRACE"))
        .list(P::of<YVVygPlanInfoList>(QStringLiteral("voyages"),
                                       QT_TR_NOOP("Voyage Number Information List"), false))
        .following(
            {P::of<YVVygNumInfoDetail>(QStringLiteral("detail"),
                                       QT_TR_NOOP("Voyage Number Information Detail")),
             P::of<YVVygPlanAnchorList>(QStringLiteral("anchorages"), QT_TR_NOOP("Voyage Anchor list"),
                                        false),
             P::of<YVVygPlanItemList>(QStringLiteral("items"), QT_TR_NOOP("Voyage Item Plan List"), true),
             P::of<YVVygPersonList>(QStringLiteral("crew"), QT_TR_NOOP("On Board Person List"), true)},
            {{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")}})
        // The anchorage dialog holds an arrival against the voyage's real start.
        .link(YVQPaneLink::selectionTo(QStringLiteral("voyages"), {QStringLiteral("realLeaveTime")},
                                       QStringLiteral("anchorages"), &YVVygPlanAnchorList::changeByTime))
        .shares(0, 0, 2, 1);
}

YVVygTraceManagementWin::YVVygTraceManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    // The base constructor is not given the description, so the panes come from this call.
    build(description());
}

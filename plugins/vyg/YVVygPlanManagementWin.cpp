/*
 * Lays out the planning window as a description that YVQPaneWindow builds. The voyage list leads,
 * and the panes below follow its selection through voyageNo. Two further links carry the voyage's
 * status to the crew list and its real leave time to the anchorage list.
 */
#include "YVVygPlanManagementWin.h"

#include "YVQListWindow.h"
#include "YVVygNumInfoDetail.h"
#include "YVVygPersonList.h"
#include "YVVygPlanAnchorList.h"
#include "YVVygPlanInfoList.h"
#include "YVVygPlanItemList.h"
#include "YVVygPrePareList.h"

YVQWindowSpec YVVygPlanManagementWin::description()
{
    using P = YVQWindowPane;
    // The true given to the voyage list selects plan mode; the false given to the item list leaves
    // out its "Finished" command. The linked names must be properties of the voyage row:
    // voyageStatusCd and realLeaveTime are there because the list's family() binds them.
    return YVQListWindow(QStringLiteral("VYG_PLAN"))
        .list(P::of<YVVygPlanInfoList>(QStringLiteral("voyages"), QT_TR_NOOP("Vyg. PlanInfo List"), true))
        .following(
            {P::of<YVVygNumInfoDetail>(QStringLiteral("detail"), QT_TR_NOOP("Vyg. NumInfo Detail")),
             P::of<YVVygPrePareList>(QStringLiteral("prepare"), QT_TR_NOOP("Vyg. Prepare List")),
             P::of<YVVygPlanAnchorList>(QStringLiteral("anchorages"), QT_TR_NOOP("Vyg. PlanAnchor List"),
                                        true),
             P::of<YVVygPlanItemList>(QStringLiteral("items"), QT_TR_NOOP("Vyg. PlanItem List"), false)},
            {{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")}})
        // The crew's delete reads whether the voyage is over.
        .following({P::of<YVVygPersonList>(QStringLiteral("crew"), QT_TR_NOOP("Vyg. Assign Person List"), false)},
                   {{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")},
                    {QStringLiteral("voyageStatusCd"), QStringLiteral("voyageStatusCd")}})
        // The anchorage dialog holds an arrival against the voyage's real start.
        .link(YVQPaneLink::selectionTo(QStringLiteral("voyages"), {QStringLiteral("realLeaveTime")},
                                       QStringLiteral("anchorages"), &YVVygPlanAnchorList::changeByTime))
        .shares(0, 0, 2, 1);
}

YVVygPlanManagementWin::YVVygPlanManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

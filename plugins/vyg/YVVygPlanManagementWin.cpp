#include "YVVygPlanManagementWin.h"

#include "YVVygNumInfoDetail.h"
#include "YVVygPersonList.h"
#include "YVVygPlanAnchorList.h"
#include "YVVygPrePareList.h"
#include "YVVygPlanItemList.h"
#include "YVVygPlanInfoList.h"

YVQWindowSpec YVVygPlanManagementWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QMap<QString, QString> voyage{{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("VYG_PLAN");
    w.panes = {P::own(QStringLiteral("voyages"), QT_TR_NOOP("Vyg. PlanInfo List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPlanInfoList(win, parent, true); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Vyg. NumInfo Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygNumInfoDetail(win, parent); }),
               P::own(QStringLiteral("prepare"), QT_TR_NOOP("Vyg. Prepare List"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPrePareList(win, parent); }),
               P::own(QStringLiteral("anchorages"), QT_TR_NOOP("Vyg. PlanAnchor List"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPlanAnchorList(win, parent, true); }),
               P::own(QStringLiteral("items"), QT_TR_NOOP("Vyg. PlanItem List"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPlanItemList(win, parent, false); }),
               P::own(QStringLiteral("crew"), QT_TR_NOOP("Vyg. Assign Person List"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPersonList(win, parent, false); })};
    for (const QString &follower : QStringList{QStringLiteral("detail"), QStringLiteral("prepare"), QStringLiteral("anchorages"), QStringLiteral("items"), QStringLiteral("crew")})
        w.links.append(L::follow(QStringLiteral("voyages"), follower, voyage));
    // The anchorage dialog holds an arrival against the voyage's real start.
    w.links.append(L::selectionTo(QStringLiteral("voyages"), {QStringLiteral("realLeaveTime")},
                                  QStringLiteral("anchorages"), &YVVygPlanAnchorList::changeByTime));
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}

YVVygPlanManagementWin::YVVygPlanManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

#include "YVVygTraceManagementWin.h"

#include "YVVygNumInfoDetail.h"
#include "YVVygPersonList.h"
#include "YVVygPlanAnchorList.h"
#include "YVVygPlanItemList.h"
#include "YVVygPlanInfoList.h"

YVQWindowSpec YVVygTraceManagementWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QMap<QString, QString> voyage{{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("VYG_TRACE");
    w.panes = {P::own(QStringLiteral("voyages"), QT_TR_NOOP("Voyage Number Information List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPlanInfoList(win, parent, false); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Voyage Number Information Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygNumInfoDetail(win, parent); }),
               P::own(QStringLiteral("anchorages"), QT_TR_NOOP("Voyage Anchor list"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPlanAnchorList(win, parent, false); }),
               P::own(QStringLiteral("items"), QT_TR_NOOP("Voyage Item Plan List"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPlanItemList(win, parent, true); }),
               P::own(QStringLiteral("crew"), QT_TR_NOOP("On Board Person List"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygPersonList(win, parent, true); })};
    for (const QString &follower : QStringList{QStringLiteral("detail"), QStringLiteral("anchorages"), QStringLiteral("items"), QStringLiteral("crew")})
        w.links.append(L::follow(QStringLiteral("voyages"), follower, voyage));
    // The anchorage dialog holds an arrival against the voyage's real start.
    w.links.append(L::selectionTo(QStringLiteral("voyages"), {QStringLiteral("realLeaveTime")},
                                  QStringLiteral("anchorages"), &YVVygPlanAnchorList::changeByTime));
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}

YVVygTraceManagementWin::YVVygTraceManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

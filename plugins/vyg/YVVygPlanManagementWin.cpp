#include "YVVygPlanManagementWin.h"

#include "YVVygNumInfoDetail.h"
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
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygNumInfoDetail(win, parent); })};
    w.links = {L::follow(QStringLiteral("voyages"), QStringLiteral("detail"), voyage)};
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}

YVVygPlanManagementWin::YVVygPlanManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

#include "YVVygTraceManagementWin.h"

#include "YVVygNumInfoDetail.h"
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
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygNumInfoDetail(win, parent); })};
    w.links = {L::follow(QStringLiteral("voyages"), QStringLiteral("detail"), voyage)};
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}

YVVygTraceManagementWin::YVVygTraceManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

/*
 * Declares the plan list and two panes that depend on it, then has the base class build the
 * window. A chosen plan's key goes to the detail and the approval history side by side; neither
 * feeds the other.
 */
#include "YVRepAPManagementWin.h"

#include "YVRepAnnualPlanApproveHistoryList.h"
#include "YVRepAnnualPlanDetail.h"
#include "YVRepAnnualPlanList.h"

YVQWindowSpec YVRepAPManagementWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("REP_YEARPLAN");
    // Detail and history name the same area, bottom right. The panes are made by functions held in
    // the description, so describing the window creates no widget.
    w.panes = {P::own(QStringLiteral("plans"), QT_TR_NOOP("Annual Plan List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepAnnualPlanList(win, parent, true); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Annual Plan Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepAnnualPlanDetail(win, parent); }),
               P::own(QStringLiteral("history"), QT_TR_NOOP("Annual Plan Approve History List"),
                      YVQAppMainWinRightBottom, [](YVQAppMainWin *win, QWidget *parent) {
                          return new YVRepAnnualPlanApproveHistoryList(win, parent);
                      })};
    // One signal drives both links, so a new pane that follows the plan needs a link of its own
    // here.
    w.links = {L::between(QStringLiteral("plans"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("plans"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey)};
    return w;
}

YVRepAPManagementWin::YVRepAPManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

/*
 * Declares the approval inbox and two panes that depend on it, then has the base class build the
 * window. A plan chosen in the inbox sends its key to the history and to the detail, which are the
 * same classes that the management window uses.
 */
#include "YVRepAnnualPlanApproveWin.h"

#include "YVRepAnnualPlanApproveHistoryList.h"
#include "YVRepAnnualPlanApproveList.h"
#include "YVRepAnnualPlanDetail.h"

YVQWindowSpec YVRepAnnualPlanApproveWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("REP_APPROVE");
    // Detail and history share the bottom right area; the inbox stands above them.
    w.panes = {P::own(QStringLiteral("inbox"), QT_TR_NOOP("Annual Plan Approve List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepAnnualPlanApproveList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Annual Plan Arrange Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepAnnualPlanDetail(win, parent); }),
               P::own(QStringLiteral("history"), QT_TR_NOOP("Annual Plan Arrange Approve History List"),
                      YVQAppMainWinRightBottom, [](YVQAppMainWin *win, QWidget *parent) {
                          return new YVRepAnnualPlanApproveHistoryList(win, parent);
                      })};
    // Both links carry the inbox's selected key straight to a pane, so the inbox must be keyed by
    // the plan and not by the work item.
    w.links = {L::between(QStringLiteral("inbox"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey),
               L::between(QStringLiteral("inbox"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey)};
    return w;
}

YVRepAnnualPlanApproveWin::YVRepAnnualPlanApproveWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

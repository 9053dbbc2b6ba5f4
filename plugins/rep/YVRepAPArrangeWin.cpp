/*
 * Declares the window's three panes and the links between them, then has the base class build it.
 * A plan chosen on the left changes the arrangements at the top right, and an arrangement chosen
 * there changes the detail below it.
 */
#include "YVRepAPArrangeWin.h"

#include "YVRepAnnualPlanArrangeDetail.h"
#include "YVRepAnnualPlanArrangeList.h"
#include "YVRepAnnualPlanList.h"

YVQWindowSpec YVRepAPArrangeWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("REP_ARRANGE");
    // False is passed to the plan list here, true in YVRepAPManagementWin.
    w.panes = {P::own(QStringLiteral("plans"), QT_TR_NOOP("Annual Plan List"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepAnnualPlanList(win, parent, false); }),
               P::own(QStringLiteral("arranges"), QT_TR_NOOP("Annual Plan Arrange List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepAnnualPlanArrangeList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Annual Plan Arrange Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          return new YVRepAnnualPlanArrangeDetail(win, parent);
                      })};
    // Links find panes by the names given above, so rename in both places. The second starts from
    // the arrangement list's own signal, which that class sends on from selectedItemChangedSignal.
    w.links = {L::between(QStringLiteral("plans"), &YVRepAnnualPlanList::selectedItemChangedSignal,
                          QStringLiteral("arranges"), &YVRepAnnualPlanArrangeList::changeByKey),
               L::between(QStringLiteral("arranges"), &YVRepAnnualPlanArrangeList::selectItemSignals,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey)};
    return w;
}

YVRepAPArrangeWin::YVRepAPArrangeWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

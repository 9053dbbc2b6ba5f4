/*
 * Describes a four-pane window as data and hands that description to the base class, which builds
 * from it. A choice in the tree goes to the list, and the list's selected record goes to both the
 * card and the history, so the two lower panes follow the list and not the tree. Links refer to
 * panes by the same strings the panes are declared with, so a renamed pane needs its links renamed
 * too.
 */
#include "YVPsnApplyWin.h"

#include "YVPsnApplyDetail.h"
#include "YVPsnApplyHisList.h"
#include "YVPsnApplyList.h"
#include "YVPsnDeptTree.h"

YVQWindowSpec YVPsnApplyWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PSN_APPLY");
    // The lambdas only say how each pane is made; calling description() creates no widget by
    // itself.
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Org Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) {
                   auto *tree = new YVPsnDeptTree(win, parent);
                   tree->setCheckBoxText(tr("Include Child Department Apply Sheet"));
                   // The company at the root has no applications: the window opens on a unit.
                   tree->setOpensOnFirstChoosable(true);
                   return tree;
               }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Psn Apply List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnApplyList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Apply Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnApplyDetail(win, parent); }),
        P::own(QStringLiteral("history"), QT_TR_NOOP("Approve History"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnApplyHisList(win, parent); })};
    // The unit choice is tied to two names, deptNo and queryType, instead of to a slot of the
    // list.
    w.links = {L::signalTo(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal,
                           QStringLiteral("list"), {QStringLiteral("deptNo"), QStringLiteral("queryType")}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey)};
    w.topStretch = 3;
    w.bottomStretch = 2;
    return w;
}

YVPsnApplyWin::YVPsnApplyWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

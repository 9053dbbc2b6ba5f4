/*
 * Describes an approval window as data and lets the base class build it. The unit chosen in the
 * tree decides what the inbox loads, and the inbox's selected record is sent to the card and the
 * history alike. Both lower panes therefore depend on the list's signal and have no link to the
 * tree.
 */
#include "YVPsnApproveWin.h"

#include "YVPsnApplyDetail.h"
#include "YVPsnApplyHisList.h"
#include "YVPsnApproveList.h"
#include "YVPsnDeptTree.h"

YVQWindowSpec YVPsnApproveWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PSN_APPROVE");
    // The first argument of each pane is the id the links below look for, so ids and links have to
    // change together. The factories are merely stored here.
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Org Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) {
                   auto *tree = new YVPsnDeptTree(win, parent);
                   tree->setCheckBoxText(QString());
                   return tree;
               }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Psn Approve List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnApproveList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Apply Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnApplyDetail(win, parent); }),
        P::own(QStringLiteral("history"), QT_TR_NOOP("Approve History"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnApplyHisList(win, parent); })};
    // The inbox covers the chosen unit and every unit below it.
    w.links = {L::between(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal, QStringLiteral("list"),
                          &YVPsnApproveList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey)};
    // Weights of 3 to 2: three fifths for the upper part, two fifths for the lower.
    w.topStretch = 3;
    w.bottomStretch = 2;
    return w;
}

YVPsnApproveWin::YVPsnApproveWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

/*
 * Describes the approval window: the tree, detail, lines and history panes of the application
 * window around a different list. Selection runs one way, from the tree to the list and from the
 * list to the three panes below it. Unlike in the application window, no link leads from the lines
 * back to the list. The constructor passes the finished description to build(), which is where the
 * panes come from.
 */
#include "YVPrtApproveWin.h"

#include "YVPrtApplyApproveHis.h"
#include "YVPrtApplyDetailList.h"
#include "YVPrtApproveList.h"
#include "YVPrtSheetDetail.h"
#include "YVPrtStdTree.h"

YVQWindowSpec YVPrtApproveWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // The lines and history panes get this code too, which tells them apart from the same classes
    // placed in the application window under "PRT_APPLY". The factories keep their own copy, as
    // they can outlive this function.
    const QString code = QStringLiteral("PRT_APPROVE");
    YVQWindowSpec w;
    w.rightsCode = code;
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Standard Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          auto *tree = new YVPrtStdTree(win, parent);
                          // The application window labels this box; here the tree is given no text
                          // for it.
                          tree->setCheckBoxText(QString());
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Part Apply List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtApproveList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Part Sheet Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtSheetDetail(win, parent); }),
               P::own(QStringLiteral("lines"), QT_TR_NOOP("Part Apply Detail List"), YVQAppMainWinRightBottom,
                      [code](YVQAppMainWin *win, QWidget *parent) {
                          return new YVPrtApplyDetailList(win, parent, code);
                      }),
               P::own(QStringLiteral("history"), QT_TR_NOOP("Part Approve History"), YVQAppMainWinRightBottom,
                      [code](YVQAppMainWin *win, QWidget *parent) {
                          return new YVPrtApplyApproveHis(win, parent, code);
                      })};
    // The list is the hub: one selection reaches the detail, lines and history panes through
    // separate links, so each pane can be changed or dropped without touching the others, provided
    // its link goes with it.
    w.links = {L::between(QStringLiteral("tree"), &YVPrtStdTree::selectedItemChangedSignalAddName,
                          QStringLiteral("list"), &YVPrtApproveList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVPrtApproveList::selectedItemChangedSignal,
                          QStringLiteral("lines"), &YVPrtApplyDetailList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey)};
    return w;
}

YVPrtApproveWin::YVPrtApproveWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

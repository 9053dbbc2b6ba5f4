/*
 * Describes a window of five panes and has the pane kit build it. Each pane is entered under a
 * short name with a factory, and the links then join panes by those names. A node chosen in the
 * tree drives the list, and a row chosen there drives the detail, lines and history panes. One
 * link runs the other way: the lines pane reports to the list, which uses this for its submit
 * command.
 */
#include "YVPrtApplyWin.h"

#include "YVPrtApplyApproveHis.h"
#include "YVPrtApplyDetailList.h"
#include "YVPrtApplyList.h"
#include "YVPrtSheetDetail.h"
#include "YVPrtStdTree.h"

YVQWindowSpec YVPrtApplyWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // One code serves as the window's rights code and is handed to the lines and history panes.
    // The factories capture it by value, so they stay valid after this local is gone.
    const QString code = QStringLiteral("PRT_APPLY");
    YVQWindowSpec w;
    w.rightsCode = code;
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Standard Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          auto *tree = new YVPrtStdTree(win, parent);
                          // The same tree class serves the approval window, so the label is set
                          // here and not in the tree.
                          tree->setCheckBoxText(tr("Include Child Department Apply Sheet"));
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Part Apply List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtApplyList(win, parent); }),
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
    // The strings must match the pane names above: a pane renamed in one place only leaves its
    // links without an end.
    w.links = {L::between(QStringLiteral("tree"), &YVPrtStdTree::selectedItemChangedSignalAddName,
                          QStringLiteral("list"), &YVPrtApplyList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVPrtApplyList::selectedItemChangedSignal,
                          QStringLiteral("lines"), &YVPrtApplyDetailList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey),
               // Submit takes the count of the sheet it acts on.
               L::between(QStringLiteral("lines"), &YVPrtApplyDetailList::canNotSubmitSignal,
                          QStringLiteral("list"), &YVPrtApplyList::submitOrNot)};
    return w;
}

YVPrtApplyWin::YVPrtApplyWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

/*
 * Describes and builds the approval window from named panes and the links between them. A
 * department chosen in the organisation tree reloads the list, and a sheet selected there reloads
 * the detail, lines and history panes by its key. description() returns data alone; the
 * constructor hands it to build().
 */
#include "YVMtrApproveWin.h"

#include "YVMtrApplyDetail.h"
#include "YVMtrApplyDetailList.h"
#include "YVMtrApplyHistoryList.h"
#include "YVMtrApproveList.h"
#include "YVMtrOrgTree.h"

YVQWindowSpec YVMtrApproveWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // The lambdas below capture the code by value because they are stored in the spec and run
    // after description() has returned. The lines and history panes receive it as the window they
    // are shown in.
    const QString code = QStringLiteral("MTR_APPROVE");
    YVQWindowSpec w;
    w.rightsCode = code;
    // Without a caption the tree has no include-children box: an inbox is one department's.
    w.panes = {
        YVMtrOrgTree::pane(QT_TR_NOOP("Org Tree"), QString())
            .orSaying(QT_TR_NOOP("The organisation tree comes with the spare-parts plug-in, which is not "
                                 "installed: no department can be chosen.")),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Mtr. Apply List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrApproveList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Mtr. Apply Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrApplyDetail(win, parent); }),
        P::own(QStringLiteral("lines"), QT_TR_NOOP("Mtr. Apply Detail List"), YVQAppMainWinRightBottom,
               [code](YVQAppMainWin *win, QWidget *parent) {
                   return new YVMtrApplyDetailList(win, parent, code);
               }),
        P::own(QStringLiteral("history"), QT_TR_NOOP("Mtr. Apply History List"), YVQAppMainWinRightBottom,
               [code](YVQAppMainWin *win, QWidget *parent) {
                   return new YVMtrApplyHistoryList(win, parent, code);
               })};
    // Links find their panes by the names given above, so a renamed pane must be renamed here too.
    // Selection in "list" has three receivers, while the tree reaches them by way of the list.
    w.links = {YVMtrOrgTree::link(QStringLiteral("list"), &YVMtrApproveList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVMtrApproveList::selectedItemChangedSignal,
                          QStringLiteral("lines"), &YVMtrApplyDetailList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey)};
    // The list above and the tabs below share the height 5 to 3.
    w.topStretch = 5;
    w.bottomStretch = 3;
    return w;
}

YVMtrApproveWin::YVMtrApproveWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

/*
 * Describes the application window as named panes and the links between them, then builds it. A
 * department chosen in the tree reaches the list, and a sheet chosen there drives the header,
 * lines and history. The line list reports its count back to the sheet list, which uses it when
 * submitting.
 */
#include "YVMtrApplyWin.h"

#include "YVMtrApplyDetail.h"
#include "YVMtrApplyDetailList.h"
#include "YVMtrApplyHistoryList.h"
#include "YVMtrApplyList.h"
#include "YVMtrOrgTree.h"

// The strings naming the panes, such as "list" and "lines", are what the links refer to, so a
// renamed pane needs its links renamed too.
YVQWindowSpec YVMtrApplyWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // One code serves the window's rights, the lines and the history, which keeps all three on the
    // same rules. The pane factories capture it by value, so they can run after this method has
    // returned.
    const QString code = QStringLiteral("MTR_APPLY");
    YVQWindowSpec w;
    w.rightsCode = code;
    w.panes = {
        YVMtrOrgTree::pane(QT_TR_NOOP("Org Tree"), tr("Include Child Department Apply Sheet"))
            .orSaying(QT_TR_NOOP("The organisation tree comes with the spare-parts plug-in, which is not "
                                 "installed: no department can be chosen.")),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Mtr. Apply List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrApplyList(win, parent); }),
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
    // For a chosen sheet, its number goes to the three lower panes; the lines then send that
    // number and their count to detailListCount().
    w.links = {YVMtrOrgTree::link(QStringLiteral("list"), &YVMtrApplyList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVMtrApplyList::selectedItemChangedSignal,
                          QStringLiteral("lines"), &YVMtrApplyDetailList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey),
               // Submit takes the count of the sheet it acts on.
               L::between(QStringLiteral("lines"), &YVMtrApplyDetailList::canNotSubmitSignal,
                          QStringLiteral("list"), &YVMtrApplyList::detailListCount)};
    // As stretch factors, 5 to 3 shares 800 spare pixels as 500 above and 300 below.
    w.topStretch = 5;
    w.bottomStretch = 3;
    return w;
}

YVMtrApplyWin::YVMtrApplyWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

/*
 * Lays out the send sheet window as panes joined by links. A department chosen in the organisation
 * tree reaches the sheet list, and a sheet chosen there reaches both the header pane and the
 * lines. The lines then report their count back to the list. Links find panes by their string ids,
 * so an id changed in one place must be changed in every link that uses it.
 */
#include "YVMtrSendSheetWin.h"

#include "YVMtrOrgTree.h"
#include "YVMtrSendSheetDetail.h"
#include "YVMtrSendSheetDetailList.h"
#include "YVMtrSendSheetList.h"

YVQWindowSpec YVMtrSendSheetWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("MTR_SENDSHEET");
    // Pane titles are only marked for translation here, while tr() translates the text of the
    // tree's box at once.
    w.panes = {
        YVMtrOrgTree::pane(QT_TR_NOOP("Org Tree"), tr("Include Child Department Send Sheet"))
            .orSaying(QT_TR_NOOP("The organisation tree comes with the spare-parts plug-in, which is not "
                                 "installed: no department can be chosen.")),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Mtr. Send Sheet List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrSendSheetList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Mtr. Send Sheet Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrSendSheetDetail(win, parent); }),
        P::own(
            QStringLiteral("lines"), QT_TR_NOOP("Mtr. Send Sheet Detail List"), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrSendSheetDetailList(win, parent); })};
    w.links = {YVMtrOrgTree::link(QStringLiteral("list"), &YVMtrSendSheetList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVMtrSendSheetList::selectedItemChangedSignal,
                          QStringLiteral("lines"), &YVMtrSendSheetDetailList::changeByKey),
               // Start takes the count of the sheet it acts on.
               L::between(QStringLiteral("lines"), &YVMtrSendSheetDetailList::ifSubmitSignal,
                          QStringLiteral("list"), &YVMtrSendSheetList::ifCanSubmitSlot)};
    w.topStretch = 5;
    w.bottomStretch = 3;
    return w;
}

YVMtrSendSheetWin::YVMtrSendSheetWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    // Called in the body because description() is a non-static member, which must not be called
    // before the base class is constructed.
    build(description());
}

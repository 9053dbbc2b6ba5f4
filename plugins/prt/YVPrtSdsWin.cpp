/*
 * Describes the send-sheet window as data, panes first and then the links between them, and hands
 * the result to build(). A choice in the tree drives the sheet list, and a choice in the list
 * drives both the header pane and the lines. The lines report their count back to the list. Links
 * find their panes by code, so "tree", "list", "detail" and "lines" must be spelt alike in both
 * tables.
 */
#include "YVPrtSdsWin.h"

#include "YVPrtSdsDetail.h"
#include "YVPrtSdsDetailList.h"
#include "YVPrtSdsList.h"
#include "YVPrtStdTree.h"

YVQWindowSpec YVPrtSdsWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PRT_SENDSHEET");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Part Standard Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          auto *tree = new YVPrtStdTree(win, parent);
                          // tr() translates at once, when the pane is made; the QT_TR_NOOP titles
                          // are only marked and enter the description untranslated.
                          tree->setCheckBoxText(tr("Include Child Department Send Sheet"));
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Part Sds List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtSdsList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Send Sheet Detail Info"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtSdsDetail(win, parent); }),
               P::own(QStringLiteral("lines"), QT_TR_NOOP("Send Sheet Detail List"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtSdsDetailList(win, parent); })};
    // The last link runs backwards, from lines to list. Its signal carries the sheet number with
    // the count, so a count can be matched to its sheet after the selection has moved.
    w.links = {L::between(QStringLiteral("tree"), &YVPrtStdTree::selectedItemChangedSignalAddName,
                          QStringLiteral("list"), &YVPrtSdsList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVPrtSdsList::selectedItemChangedSignal,
                          QStringLiteral("lines"), &YVPrtSdsDetailList::changeByKey),
               // Start takes the count of the sheet it acts on.
               L::between(QStringLiteral("lines"), &YVPrtSdsDetailList::detailCount,
                          QStringLiteral("list"), &YVPrtSdsList::ifCanSubmitSlot)};
    return w;
}

YVPrtSdsWin::YVPrtSdsWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

/*
 * Describes and builds the catalogue window as four named panes joined by links. A node chosen in
 * the tree reloads the material list, and a material selected there reloads both the detail and
 * the movement list. The constructor passes the finished description to build().
 */
#include "YVMtrCorpManaulWin.h"

#include "YVMtrCorpInfoDetail.h"
#include "YVMtrCorpInfoList.h"
#include "YVMtrCorpTree.h"
#include "YVMtrStatusTraceList.h"

YVQWindowSpec YVMtrCorpManaulWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("MTR_CORPLIST");
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Mtr. Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpTree(win, parent, true); }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Mtr. Info List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpInfoList(win, parent, true); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Mtr. Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpInfoDetail(win, parent); }),
        P::own(QStringLiteral("trace"), QT_TR_NOOP("Mtr. Dynamic Info List"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrStatusTraceList(win, parent); })};
    // Pane names here must match those above. The tree's link goes to changeByTree, which takes
    // the root as well as the node, while the other two pass a material's key.
    w.links = {L::between(QStringLiteral("tree"), &YVMtrCorpTree::selectedItemChangedSignal,
                          QStringLiteral("list"), &YVMtrCorpInfoList::changeByTree),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("trace"), &YVMtrStatusTraceList::changeByKey)};
    // Tree and right side share the width 2 to 5, and the list gets twice the height of the tabs
    // below it.
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}

YVMtrCorpManaulWin::YVMtrCorpManaulWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

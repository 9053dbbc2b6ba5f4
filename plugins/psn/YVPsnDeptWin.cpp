/*
 * Puts the organisation tree, the unit list and the unit detail into one window. description()
 * names three panes, each with a function that makes it, and links tree and list in both
 * directions. The constructor builds from that, then joins list to detail through changeByKey, so
 * a choice travels from tree to list to detail.
 */
#include "YVPsnDeptWin.h"

#include "YVPsnDeptDetail.h"
#include "YVPsnDeptList.h"
#include "YVPsnDeptTree.h"

YVQWindowSpec YVPsnDeptWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_DEPT");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Dept Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          auto *tree = new YVPsnDeptTree(win, parent);
                          tree->setCheckBoxText(tr("Include Child Department"));
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Psn. Dept List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnDeptList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Dept Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnDeptDetail(win, parent); })};
    // Links find their panes by name, so a pane renamed above must be renamed here and in the
    // pane() calls below.
    w.links = {L::between(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal, QStringLiteral("list"),
                          &YVPsnDeptList::changeByKey),
               L::between(QStringLiteral("list"), &YVPsnDeptList::refreshDeptTree, QStringLiteral("tree"),
                          &YVPsnDeptTree::refreshTree)};
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 1;
    w.bottomStretch = 3;
    return w;
}

YVPsnDeptWin::YVPsnDeptWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
    // Comes after build(), because pane() can find the list only once it has been made.
    connect(pane<YVPsnDeptList>(QStringLiteral("list")), qOverload<QString, YVPSNDEPT_DETAIL_KEY>(
                &YVPsnDeptList::selectedItemChangedSignal), this, &YVPsnDeptWin::changeByKey);
}

void YVPsnDeptWin::changeByKey(QString orgEntityNo, YVPSNDEPT_DETAIL_KEY key)
{
    auto *detail = pane<YVPsnDeptDetail>(QStringLiteral("detail"));
    // Both ends are accepted, so the test relies on the numeric order of the kinds: a new one must
    // lie between these two.
    if (!detail || key < YVPSNDEPT_CORPDEPT_DETAIL || key > YVPSNDEPT_NO_DETAIL)
        return;
    detail->showUnit(orgEntityNo, key);
}

/*
 * Describes a two-pane window and builds it from that description. The tree on the left announces
 * a department, and the link passes the announcement to changeByKey of the list on the right.
 */
#include "YVWhsInfoWin.h"

#include "YVWhsInfoList.h"
#include "YVWhsTree.h"

// Static, so the description can be had without creating a window.
YVQWindowSpec YVWhsInfoWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WHS_WHSMANAGE");
    // Pane titles are only marked for translation here. The tr calls inside the lambda run when
    // the tree pane is made.
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Department Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          auto *tree = new YVWhsTree(win, parent);
                          tree->setCheckBoxText(tr("Include Child Department Warehouse"));
                          // The company at the root holds no warehouse: the window opens on a unit.
                          tree->setOpensOnFirstChoosable(true);
                          tree->setChoiceNotices(
                              tr("Choose a department: a warehouse belongs to a department, not to a "
                                 "company, fleet or ship."),
                              tr("A warehouse belongs to a department, and there is none yet: departments "
                                 "are made in Crew Management: Organization."));
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Info List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsInfoList(win, parent); })};
    // The link finds its panes by name, so "tree" and "list" must match the names given above.
    w.links = {L::between(QStringLiteral("tree"), &YVWhsTree::showChildDeptSignal, QStringLiteral("list"),
                          &YVWhsInfoList::changeByKey)};
    // The two sides share the width as two parts to five.
    w.leftStretch = 2;
    w.rightStretch = 5;
    return w;
}

YVWhsInfoWin::YVWhsInfoWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

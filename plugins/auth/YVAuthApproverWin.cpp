/*
 * Lays out the approver window as a unit tree on the left and the approver list on the right.
 * description() only describes the panes, each with a factory, and the link between them; the
 * constructor passes that to build(). Choosing a unit in the tree hands its stdNo to the list,
 * which shows the approvers for it.
 */
#include "YVAuthApproverWin.h"

#include "YVAuthApproverList.h"

#include "OrgInfo.h"
#include "YVQRecordTreePane.h"

YVQWindowSpec YVAuthApproverWin::description()
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_APPROVER");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Org Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          // Every unit names approvers: a ship's node those of the ship's records.
                          auto *tree = new YVQRecordTreePane(
                              win, parent,
                              {QStringLiteral("YVAuthApproverTree_GetTree"), QStringLiteral("orgInfoList")},
                              QStringLiteral("auth"),
                              [] {
                                  auto *node = new OrgInfo;
                                  // Only the name is shown, but stdNo is bound as well because the
                                  // link to the list takes its value from it.
                                  node->setShowProperties({QStringLiteral("stdName")});
                                  node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdName")});
                                  return node;
                              },
                              QStringLiteral("SYS_APPROVER_TREE_REFRESH"));
                          tree->setObjectName(QStringLiteral("approverTree"));
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Approver List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthApproverList(win, parent); })};
    // "tree" and "list" must match the pane names given above. In the pair, stdNo is both the
    // tree's property and the parameter listed in upstreamParams of YVAuthApproverList.
    w.links = {YVQPaneLink::follow(QStringLiteral("tree"), QStringLiteral("list"),
                                   {{QStringLiteral("stdNo"), QStringLiteral("stdNo")}})};
    // Shares the width two to five: of 700 pixels divided by these factors alone, 200 go to the
    // tree and 500 to the list.
    w.leftStretch = 2;
    w.rightStretch = 5;
    return w;
}

YVAuthApproverWin::YVAuthApproverWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

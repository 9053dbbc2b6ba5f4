/*
 * Assembles the certificate application window from a type tree, an application list and a detail
 * pane. description() is a static table of panes and links, and the constructor only has to build
 * it. Choices flow one way: from tree to list through YVCrtApplyList::changeByType(), and from
 * list to detail by matching row fields.
 */
#include "YVCrtApplyWin.h"

#include "YVCrtApplyDetail.h"
#include "YVCrtApplyList.h"
#include "YVCrtTree.h"

YVQWindowSpec YVCrtApplyWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("CRT_APPLY");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Certificate Type"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtTree(win, parent); }),
               P::own(QStringLiteral("applications"), QT_TR_NOOP("Apply List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtApplyList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Apply Info"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtApplyDetail(win, parent); })};
    // Links refer to panes by the identifiers given above, so renaming a pane means renaming it
    // here too. The order stdNo, stdRootNo matches the parameters of changeByType().
    w.links = {L::selectionTo(QStringLiteral("tree"), {QStringLiteral("stdNo"), QStringLiteral("stdRootNo")},
                              QStringLiteral("applications"), &YVCrtApplyList::changeByType),
               L::follow(QStringLiteral("applications"), QStringLiteral("detail"),
                         {{QStringLiteral("crtReqListNo"), QStringLiteral("crtReqListNo")},
                          {QStringLiteral("stdNo"), QStringLiteral("stdNo")}})};
    return w;
}

YVCrtApplyWin::YVCrtApplyWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

void YVCrtApplyWin::openEditWin()
{
}

void YVCrtApplyWin::reply(QString, YVQReply *)
{
}

void YVCrtApplyWin::initUI()
{
}

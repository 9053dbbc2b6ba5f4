/*
 * Describes the part ship setting window as data and has the constructor hand that description to
 * build(). The chosen ship and the chosen type both feed the list, the ship as shipNo and the type
 * through changeByStdID. The list's current row then drives the detail through prtNo, so control
 * runs from ship and tree to list to detail.
 */
#include "YVPrtShipSettingWin.h"

#include "YVPrtInfoDetail.h"
#include "YVPrtShipSettingList.h"
#include "YVPrtTypeTree.h"

YVQWindowSpec YVPrtShipSettingWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PRT_PRTSHIPSETTING");
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Prt. Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtTypeTree(win, parent); }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Prt. Ship Setting List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtShipSettingList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Prt. Ship Setting Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtInfoDetail(win, parent); })};
    // "tree", "list" and "detail" must match the pane names given above; "ship" is none of these
    // panes but the window's ship selector.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"),
                         {{QStringLiteral("shipNo"), QStringLiteral("shipNo")}}),
               L::between(QStringLiteral("tree"), &YVPrtTypeTree::selectedItemChangedSignalThree,
                          QStringLiteral("list"), &YVPrtShipSettingList::changeByStdID),
               L::follow(QStringLiteral("list"), QStringLiteral("detail"),
                         {{QStringLiteral("prtNo"), QStringLiteral("prtNo")}})};
    w.announceShip = true;
    // These are ratios, not pixels: the tree gets 2 parts of the width against 5 for the right
    // side, and the list 10 parts of the height against 3 for the detail.
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 10;
    w.bottomStretch = 3;
    return w;
}

YVPrtShipSettingWin::YVPrtShipSettingWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(description());
}

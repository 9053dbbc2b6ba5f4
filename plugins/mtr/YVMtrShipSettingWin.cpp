/*
 * Lays out the ship setting window: the chosen ship goes to the tree, the tree's signal drives the
 * list, and the list's current row drives the detail. The detail shows a company material, so it
 * follows the row's materialInfoNo and not the setting's own key, smcNo.
 */
#include "YVMtrShipSettingWin.h"

#include "YVMtrCorpInfoDetail.h"
#include "YVMtrCorpTree.h"
#include "YVMtrShipSettingList.h"

YVQWindowSpec YVMtrShipSettingWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("MTR_MTRSHIPSETTING");
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Mtr. Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpTree(win, parent, true); }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Mtr. Ship Setting List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrShipSettingList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Mtr. Ship Setting Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpInfoDetail(win, parent); })};
    // The tree hands its node on with the window's ship.
    w.links = {L::selectionTo(QStringLiteral("ship"), {QStringLiteral("shipNo"), QStringLiteral("shipName")},
                              QStringLiteral("tree"), &YVMtrCorpTree::getShipID),
               L::between(QStringLiteral("tree"), &YVMtrCorpTree::selectedItemChangedSignal,
                          QStringLiteral("list"), &YVMtrShipSettingList::changeByTree),
               L::follow(QStringLiteral("list"), QStringLiteral("detail"),
                         {{QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoNo")}})};
    w.announceShip = true;
    // The tree takes 2 of 7 parts of the width. On the right the list takes 5 of 7 parts of the
    // height, so 700 pixels would split into about 500 and 200.
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 5;
    w.bottomStretch = 2;
    return w;
}

YVMtrShipSettingWin::YVMtrShipSettingWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    // description() is static here, so the layout can also be read without making a window.
    build(description());
}

/*
 * Lays out the ship stock window as a chain: ship selector, tree, stock list, material detail. The
 * chosen ship goes to the tree, not straight to the list; the tree's signal then brings the list
 * node, ship and root in one call. The list's selection in turn gives the detail its material.
 */
#include "YVMtrShipConfigWin.h"

#include "YVMtrCorpInfoDetail.h"
#include "YVMtrCorpTree.h"
#include "YVMtrShipConfigList.h"

YVQWindowSpec YVMtrShipConfigWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("MTR_SHIPLIST");
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Mtr. Manaul Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpTree(win, parent, true); }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Stock List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrShipConfigList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Information Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVMtrCorpInfoDetail(win, parent); })};
    // The tree hands its node on with the window's ship.
    w.links = {L::selectionTo(QStringLiteral("ship"), {QStringLiteral("shipNo"), QStringLiteral("shipName")},
                              QStringLiteral("tree"), &YVMtrCorpTree::getShipID),
               L::between(QStringLiteral("tree"), &YVMtrCorpTree::selectedItemChangedSignal,
                          QStringLiteral("list"), &YVMtrShipConfigList::changeByKey),
               L::between(QStringLiteral("list"), &YVMtrShipConfigList::selectItemSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey)};
    w.announceShip = true;
    // Only the split on the right is set, 5 parts for the list to 3 for the detail; the widths
    // keep the spec's defaults.
    w.topStretch = 5;
    w.bottomStretch = 3;
    return w;
}

// true goes with the ship selector, which the first link names as its source "ship".
YVMtrShipConfigWin::YVMtrShipConfigWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(description());
}

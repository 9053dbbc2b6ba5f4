/*
 * Describes the ship stock window and passes the description to build(). The stock list has two
 * sources, the window's ship and the type chosen in the tree, and its own current part then drives
 * the detail pane.
 */
#include "YVPrtShipPartWin.h"

#include "YVPrtInfoDetail.h"
#include "YVPrtShipPartList.h"
#include "YVPrtTypeTree.h"

// Static and without window state, so the description can be had without opening a window; the
// pane factories receive window and parent as arguments.
YVQWindowSpec YVPrtShipPartWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PRT_SHIPLIST");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Type Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtTypeTree(win, parent); }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Ship Part List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtShipPartList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Part Info Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtInfoDetail(win, parent); })};
    // "ship" is not one of the panes above: this link follows the window's ship selector and maps
    // its shipNo to the list's parameter of the same name.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"),
                         {{QStringLiteral("shipNo"), QStringLiteral("shipNo")}}),
               L::between(QStringLiteral("tree"), &YVPrtTypeTree::selectedItemChangedSignalThree,
                          QStringLiteral("list"), &YVPrtShipPartList::changeByStdID),
               L::between(QStringLiteral("list"), &YVPrtShipPartList::selectItemSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey)};
    w.announceShip = true;
    return w;
}

YVPrtShipPartWin::YVPrtShipPartWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(description());
}

/*
 * Lays out the equipment window as data: description() lists the panes with their places and
 * factories, then the links that carry a selection from one to the next. The constructor passes
 * that description to build(). A ship reaches both the tree and the equipment list, a tree node
 * narrows the list, and the list's selection feeds the five panes at the lower right. Panes know
 * nothing of each other here; they are tied together by the names given in the links.
 */
#include "YVEquMainWin.h"

#include "YVEquBlueprintList.h"
#include "YVEquCounterList.h"
#include "YVEquCwbtTree.h"
#include "YVEquInfoDetail.h"
#include "YVEquInfoList.h"
#include "YVEquJobList.h"
#include "YVEquPartList.h"

YVQWindowSpec YVEquMainWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // Shared by the two ship links; the parameter is called shipNo on both sides, so the direction
    // of the mapping makes no difference.
    const QMap<QString, QString> ship{{QStringLiteral("shipNo"), QStringLiteral("shipNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("EQU_MANAGE");
    // Each entry gives the name the links use, the caption, the area and a factory. Five entries
    // name the same area, YVQAppMainWinRightBottom, and their order here is that of the tabs
    // described in the header.
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Equ. Cwbt Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) {
                   auto *tree = new YVEquCwbtTree(win, parent);
                   tree->setObjectName(QStringLiteral("equCwbtTree"));
                   // The tree class is told from outside which module, request and reply list to
                   // use, and the caption of its include-children choice. This is done before the
                   // tree is handed back, so the window receives it already configured.
                   tree->setRequestInfo(QStringLiteral("equ"),
                                        QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList"),
                                        QStringLiteral("equIndustryStdList"), tr("Include Child Equ."));
                   return tree;
               }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Equ. Info List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVEquInfoList(win, parent, true); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Equ. Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVEquInfoDetail(win, parent); }),
        P::own(QStringLiteral("parts"), QT_TR_NOOP("Equ. Part"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVEquPartList(win, parent); }),
        P::own(QStringLiteral("jobs"), QT_TR_NOOP("Equ. Job List"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVEquJobList(win, parent); }),
        P::own(QStringLiteral("counter"), QT_TR_NOOP("Equ. Counter"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVEquCounterList(win, parent); }),
        P::own(QStringLiteral("drawings"), QT_TR_NOOP("Equ. BluePrint"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVEquBlueprintList(win, parent); })};
    // "ship" is a source that is not among the panes above. The signal chosen for each lower pane
    // depends on what its slot needs: the parts take the equipment and its ship, the jobs take the
    // equipment and its name, and the detail, counter and drawings share the list's general
    // selection signal. The tree has two separate links to the list, one for the standard node and
    // one for changeByStdID().
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"), ship),
               L::follow(QStringLiteral("ship"), QStringLiteral("tree"), ship),
               L::between(QStringLiteral("tree"), &YVEquCwbtTree::standardNodeChosen, QStringLiteral("list"),
                          &YVEquInfoList::setStandardNode),
               L::between(QStringLiteral("tree"), &YVEquCwbtTree::selectedItemChangedSignalThree,
                          QStringLiteral("list"), &YVEquInfoList::changeByStdID),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVEquInfoDetail::changeByKey),
               L::between(QStringLiteral("list"), &YVEquInfoList::sendShipEquSingal, QStringLiteral("parts"),
                          &YVEquPartList::changeByKey),
               L::between(QStringLiteral("list"), &YVEquInfoList::selectedEquInfo, QStringLiteral("jobs"),
                          &YVEquJobList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("counter"), &YVEquCounterList::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("drawings"), &YVEquBlueprintList::changeByKey)};
    w.announceShip = true;
    return w;
}

YVEquMainWin::YVEquMainWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    // description() is static and needs no finished window; the factories in it receive the window
    // as an argument.
    build(description());
}

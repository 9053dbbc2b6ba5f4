/*
 * Describes the part window as four panes and links them by name. A type chosen in the tree
 * reloads the part list, and a part chosen there updates both its detail and its status trace. The
 * constructor passes the description to build().
 */
#include "YVPrtInfoWin.h"

#include "YVPrtInfoDetail.h"
#include "YVPrtInfoList.h"
#include "YVPrtStatusTraceList.h"
#include "YVPrtTypeTree.h"

YVQWindowSpec YVPrtInfoWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    // The part family names the same code as its rightsWindow, so the two must change together.
    w.rightsCode = QStringLiteral("PRT_CORPLIST");
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Cwbt Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtTypeTree(win, parent); }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Part Info List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtInfoList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Part Info Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtInfoDetail(win, parent); }),
        P::own(QStringLiteral("trace"), QT_TR_NOOP("Part Status Trace List"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPrtStatusTraceList(win, parent); })};
    // The tree speaks to the list through the part classes' own signal and slot, which carry a
    // type and its root. The links below the list pass on its selection through changeByKey.
    w.links = {L::between(QStringLiteral("tree"), &YVPrtTypeTree::selectedItemChangedSignalThree,
                          QStringLiteral("list"), &YVPrtInfoList::changeByStdID),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("trace"), &YVPrtStatusTraceList::changeByKey)};
    return w;
}

YVPrtInfoWin::YVPrtInfoWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    // Called in the constructor body, when the base window is already constructed.
    build(description());
}

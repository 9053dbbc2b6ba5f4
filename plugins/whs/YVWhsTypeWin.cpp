/*
 * Builds a window with a single pane, the warehouse type list, out of description(); having one
 * pane, it needs no links.
 */
#include "YVWhsTypeWin.h"

#include "YVWhsTypeList.h"

YVQWindowSpec YVWhsTypeWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WHS_TYPEMANAGE");
    w.panes = {YVQWindowPane::own(
        QStringLiteral("list"), QT_TR_NOOP("Warehouse Type List"), YVQAppMainWinLeft,
        [](YVQAppMainWin *win, QWidget *parent) { return new YVWhsTypeList(win, parent); })};
    return w;
}

YVWhsTypeWin::YVWhsTypeWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

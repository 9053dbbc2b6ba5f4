/*
 * Lays out a window of two panes, the roles on the left and a resource list at the lower right,
 * and links them so that a role announced by the first reaches changeByKey of the second.
 */
#include "YVAuthResourceWin.h"

#include "YVAuthResourceList.h"
#include "YVAuthRoleList.h"

YVQWindowSpec YVAuthResourceWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_CONFIGURE");
    w.panes = {YVQWindowPane::own(
                   QStringLiteral("roles"), QT_TR_NOOP("Role List"), YVQAppMainWinLeft,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthRoleList(win, parent); }),
               YVQWindowPane::own(
                   QStringLiteral("resources"), QT_TR_NOOP("Role Recource. List"), YVQAppMainWinRightBottom,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthResourceList(win, parent); })};
    // The names here must match those given to the panes above, as the link finds both ends by
    // them.
    w.links = {YVQPaneLink::between(QStringLiteral("roles"), &YVAuthRoleList::selectItemSignals,
                                    QStringLiteral("resources"), &YVAuthResourceList::changeByKey)};
    // As stretch factors, 4 to 11 gives the left side 4/15 of the width, about 400 of 1500 pixels.
    w.leftStretch = 4;
    w.rightStretch = 11;
    return w;
}

YVAuthResourceWin::YVAuthResourceWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

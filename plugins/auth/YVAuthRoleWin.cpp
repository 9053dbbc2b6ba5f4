/*
 * Lays out the role list on the left and the authority list at the lower right, and links them so
 * that each role announced reaches the authority list's changeByKey.
 */
#include "YVAuthRoleWin.h"

#include "YVAuthRoleAuthList.h"
#include "YVAuthRoleList.h"

YVQWindowSpec YVAuthRoleWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_ROLE");
    w.panes = {YVQWindowPane::own(
                   QStringLiteral("roles"), QT_TR_NOOP("Role List"), YVQAppMainWinLeft,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthRoleList(win, parent); }),
               YVQWindowPane::own(
                   QStringLiteral("authorities"), QT_TR_NOOP("Role Auth. List"), YVQAppMainWinRightBottom,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthRoleAuthList(win, parent); })};
    // Signal and slot must agree in their arguments: the role's number comes first, then its name.
    w.links = {YVQPaneLink::between(QStringLiteral("roles"), &YVAuthRoleList::selectItemSignals,
                                    QStringLiteral("authorities"), &YVAuthRoleAuthList::changeByKey)};
    // Read as stretch factors, these leave 11 of 15 parts of the width to the authorities.
    w.leftStretch = 4;
    w.rightStretch = 11;
    return w;
}

YVAuthRoleWin::YVAuthRoleWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

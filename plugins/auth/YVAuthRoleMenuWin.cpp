/*
 * Lays out the role list on the left and the menu list at the lower right, and links them so that
 * each role announced reaches the menu list's changeByKey.
 */
#include "YVAuthRoleMenuWin.h"

#include "YVAuthRoleList.h"
#include "YVAuthRoleMenuList.h"

YVQWindowSpec YVAuthRoleMenuWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_ROLEMENU");
    // The names "roles" and "resources" are the handles the link below uses; renaming a pane means
    // renaming it there too.
    w.panes = {YVQWindowPane::own(
                   QStringLiteral("roles"), QT_TR_NOOP("Role List"), YVQAppMainWinLeft,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthRoleList(win, parent); }),
               YVQWindowPane::own(
                   QStringLiteral("resources"), QT_TR_NOOP("Role Menu. List"), YVQAppMainWinRightBottom,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthRoleMenuList(win, parent); })};
    w.links = {YVQPaneLink::between(QStringLiteral("roles"), &YVAuthRoleList::selectItemSignals,
                                    QStringLiteral("resources"), &YVAuthRoleMenuList::changeByKey)};
    w.leftStretch = 4;
    w.rightStretch = 11;
    return w;
}

YVAuthRoleMenuWin::YVAuthRoleMenuWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    // description() is static and only returns data; the panes come into being through the
    // functions it carries.
    build(description());
}

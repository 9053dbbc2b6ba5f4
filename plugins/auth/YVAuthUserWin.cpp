/*
 * Describes the user management window as data and lets YVQPaneWindow build it. A department
 * chosen in the lent tree drives the user list, and the user selected there drives the four panes
 * at the lower right. Those four do not depend on one another: each has its own link from the
 * list.
 */
#include "YVAuthUserWin.h"

#include "YVAuthDeptDataAccessList.h"
#include "YVAuthLoginHisList.h"
#include "YVAuthUserDetail.h"
#include "YVAuthUserList.h"
#include "YVAuthUserRoleList.h"

// Links refer to panes by their string keys, so renaming a key such as "users" means changing it
// in the pane and in each link that names it. The tree's link passes four named values, in the
// order in which YVAuthUserList::changeByKey is to take them.
YVQWindowSpec YVAuthUserWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_USER");
    // The lambdas only say how to make a pane, so no widget exists until one is called with the
    // window and a parent. Pane titles are merely marked for translation here, whereas the tree's
    // check box caption is translated at once by tr().
    w.panes = {
        P::lent(QStringLiteral("orgTree"), QT_TR_NOOP("Org Tree"), YVQAppMainWinLeft,
                QStringLiteral("Yorvan.TivApp.Prt"), QStringLiteral("YVPRT_NewOrgTree"),
                QStringLiteral("YVPRT_DelOrgTree"),
                // The company at the root has no users of its own: the window opens on a unit.
                {{QStringLiteral("checkBoxShow"), tr("Include Child Department User")},
                 {QStringLiteral("opensOnUnit"), true}}),
        P::own(QStringLiteral("users"), QT_TR_NOOP("User List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthUserList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("User Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthUserDetail(win, parent); }),
        P::own(QStringLiteral("roles"), QT_TR_NOOP("User Role List"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthUserRoleList(win, parent); }),
        P::own(QStringLiteral("history"), QT_TR_NOOP("Login History List"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthLoginHisList(win, parent); }),
        P::own(
            QStringLiteral("deptAccess"), QT_TR_NOOP("Dept Data Access List"), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthDeptDataAccessList(win, parent); })};
    // The lender's tree announces the chosen department: its number, "1" with sub-departments, its
    // name and its root.
    w.links = {L::selectionTo(QStringLiteral("orgTree"),
                              {QStringLiteral("stdNo"), QStringLiteral("includeFlag"),
                               QStringLiteral("stdName"), QStringLiteral("stdRootNo")},
                              QStringLiteral("users"), &YVAuthUserList::changeByKey),
               L::between(QStringLiteral("users"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::between(QStringLiteral("users"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("roles"), &YVAuthUserRoleList::changeByKey),
               L::between(QStringLiteral("users"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVAuthLoginHisList::changeByKey),
               L::between(QStringLiteral("users"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("deptAccess"), &YVAuthDeptDataAccessList::changeByKey)};
    // Stretches are relative weights, not pixels: 2 to 5 gives the left side 2/7 of the width,
    // about 400 of 1400, and 2 to 1 gives the user list two thirds of the height on the right.
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}

YVAuthUserWin::YVAuthUserWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    // The description is static and reads no member, so it can be made before any pane exists.
    build(description());
}

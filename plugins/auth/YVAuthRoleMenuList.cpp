/*
 * Lists the menu nodes granted to one role and names the editor that changes them. The constructor
 * passes the list description and the link settings to the base, then fixes the root of the tree
 * as a list parameter. The role arrives through changeByKey, which YVAuthRoleMenuWin links to the
 * role list.
 */
#include "YVAuthRoleMenuList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthRoleMenuEdit.h"

#include "AuthUiResource.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthRoleMenuList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_ROLEMENU");
    f.rightsPane = QStringLiteral("ROLEMENULIST");
    f.record = [] {
        return new AuthUiResource;
    };
    // The key is not among the columns: rows are identified by stdNo while the user sees only the
    // two names.
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthRoleMenuList", "Std Name")).wide(200),
        YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthRoleMenuList", "Std Name English")).wide(200)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthRoleMenuList_GetRoleMenuList"), QStringLiteral("authUiResourceList")};
    // The first load is held back because no role is known at construction.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQLinksConfig YVAuthRoleMenuList::linksConfig()
{
    YVQLinksConfig l;
    // Must agree with the name the server expects for the role; the editor's spec uses the same
    // roleNo as its ownerParam.
    l.ownerParam = QStringLiteral("roleNo");
    l.nameParam = QStringLiteral("roleName");
    l.text = QT_TRANSLATE_NOOP("YVAuthRoleMenuList", "Config");
    l.missing = QT_TRANSLATE_NOOP("YVAuthRoleMenuList", "Please select a auth to edit.");
    l.editor = [](YVQAppWinBase *owner, const QString &key, const QString &name) -> YVQLinkEditor * {
        return new YVAuthRoleMenuEdit(owner, owner, key, name);
    };
    return l;
}

YVAuthRoleMenuList::YVAuthRoleMenuList(YVQAppWinBase *owner, QWidget *parent)
    : YVQLinksList(staticMetaObject, QStringLiteral("YVAuthRoleMenuList"), owner, parent, listFamily(),
                   linksConfig())
{
    // Set on the already constructed base, and with NoFirstLoad in the options it is in place
    // before a role brings the first request. It limits the list to the nodes under the menu root.
    setListParam(QStringLiteral("stdRootNo"), QStringLiteral("100000"));
}

namespace {

const YVQFamilyJoin<YVAuthRoleMenuList> joinRoleMenus(&YVAuthRoleMenuList::listFamily);

} // namespace

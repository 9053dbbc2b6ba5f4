/*
 * Lists the roles held by one user, with a button that opens an editor for them. listFamily
 * describes the table and linksConfig the tie to the user; YVQLinksList works from the two.
 */
#include "YVAuthUserRoleList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthUserRoleUpdateList.h"

#include "AuthRole.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthUserRoleList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_USER");
    f.rightsPane = QStringLiteral("ROLELIST");
    f.record = [] {
        return new AuthRole;
    };
    // Identifies a row, that is, a role. The user whose roles are listed is a separate value,
    // named by ownerParam in linksConfig.
    f.keyProperty = QStringLiteral("roleNo");
    f.columns = {
        YVQColumnSpec("roleNo", QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Role Number")).wide(120),
        YVQColumnSpec("roleName", QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Role Name")).wide(100),
        YVQColumnSpec("roleNameEn", QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Role English Name")).wide(100)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthUserRoleList_GetRoleList"), QStringLiteral("authUserRoleDetailList")};
    // Nothing is loaded at the start, as there is no user to ask for yet.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQLinksConfig YVAuthUserRoleList::linksConfig()
{
    YVQLinksConfig l;
    l.ownerParam = QStringLiteral("loginName");
    l.text = QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Config");
    l.missing = QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Please select a user to edit.");
    // The key passed on is the user's login name, not the selected role; the third argument is not
    // used.
    l.editor = [](YVQAppWinBase *owner, const QString &key, const QString &) -> YVQLinkEditor * {
        return new YVAuthUserRoleUpdateList(owner, owner, key);
    };
    return l;
}

YVAuthUserRoleList::YVAuthUserRoleList(YVQAppWinBase *owner, QWidget *parent)
    : YVQLinksList(staticMetaObject, QStringLiteral("YVAuthUserRoleList"), owner, parent, listFamily(),
                   linksConfig())
{
}

namespace {

// Only the table description is registered; linksConfig reaches the base class through the
// constructor.
const YVQFamilyJoin<YVAuthUserRoleList> joinUserRoles(&YVAuthUserRoleList::listFamily);

} // namespace

/*
 * Lists the authorities of one role and names the editor that changes them. listFamily() describes
 * the rows, columns, toolbar and list request, linksConfig() the role parameters and the editor,
 * and the constructor gives both to the base list. The role itself comes from outside:
 * YVAuthRoleWin links the role list to changeByKey.
 */
#include "YVAuthRoleAuthList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthRoleAuthUpdateList.h"

#include "AuthAuthority.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthRoleAuthList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    // The same code as rightsCode in YVAuthRoleWin; change the two together.
    f.rightsWindow = QStringLiteral("SYS_ROLE");
    f.rightsPane = QStringLiteral("AUTHLIST");
    f.record = [] {
        return new AuthAuthority;
    };
    f.keyProperty = QStringLiteral("authNo");
    f.columns = {
        YVQColumnSpec("authNo", QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Auth Number")).wide(100),
        YVQColumnSpec("authName", QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Auth Name")).wide(160),
        YVQColumnSpec("authNameEn", QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Auth English Name")).wide(160)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthRoleAuthList_GetAuthInfoList"), QStringLiteral("authAuthorityList")};
    // NoFirstLoad fits a list that depends on a role: at construction no role has been announced
    // yet.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQLinksConfig YVAuthRoleAuthList::linksConfig()
{
    YVQLinksConfig l;
    l.ownerParam = QStringLiteral("roleNo");
    l.nameParam = QStringLiteral("roleName");
    l.text = QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Config");
    l.missing = QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Please select a auth to edit.");
    l.editor = [](YVQAppWinBase *owner, const QString &key, const QString &name) -> YVQLinkEditor * {
        // The window serves as both owner and parent widget, so the editor is given the window as
        // its parent and not this list.
        return new YVAuthRoleAuthUpdateList(owner, owner, key, name);
    };
    return l;
}

YVAuthRoleAuthList::YVAuthRoleAuthList(YVQAppWinBase *owner, QWidget *parent)
    : YVQLinksList(staticMetaObject, QStringLiteral("YVAuthRoleAuthList"), owner, parent, listFamily(),
                   linksConfig())
{
}

namespace {

// A static object whose construction alone matters; nothing else refers to it, yet removing it
// would drop the family's join.
const YVQFamilyJoin<YVAuthRoleAuthList> joinRoleAuthorities(&YVAuthRoleAuthList::listFamily);

} // namespace

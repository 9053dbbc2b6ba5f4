/*
 * Describes the paged list of actions granted to one role, and how the editor of those grants is
 * opened. It is built like the role report list and shows the same record type, but has its own
 * rights codes, request and tree root. The constructor hands both descriptions to the kit's links
 * list and then fixes the root. The constant at the end hands the record description to the kit's
 * registry.
 */
#include "YVAuthResourceList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthResourceEdit.h"

#include "AuthUiResource.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthResourceList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_CONFIGURE");
    f.rightsPane = QStringLiteral("RECOURCELIST");
    f.record = [] {
        return new AuthUiResource;
    };
    // The key is the number of the tree node, not of the role; the role is the owner named in
    // linksConfig().
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthResourceList", "Std Name")).wide(200),
        YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthResourceList", "Std Name English")).wide(200)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthResourceList_GetRoleRescourceList"), QStringLiteral("authUiResourceList")};
    // The flags are joined with a bitwise or, so another option can be added without disturbing
    // these.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQLinksConfig YVAuthResourceList::linksConfig()
{
    YVQLinksConfig l;
    l.ownerParam = QStringLiteral("roleNo");
    l.nameParam = QStringLiteral("roleName");
    l.text = QT_TRANSLATE_NOOP("YVAuthResourceList", "Config");
    l.missing = QT_TRANSLATE_NOOP("YVAuthResourceList", "Please select a auth to edit.");
    // Config passes on the role's number and name, not the selected row, so the editor covers the
    // whole role.
    l.editor = [](YVQAppWinBase *owner, const QString &key, const QString &name) -> YVQLinkEditor * {
        return new YVAuthResourceEdit(owner, owner, key, name);
    };
    return l;
}

YVAuthResourceList::YVAuthResourceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQLinksList(staticMetaObject, QStringLiteral("YVAuthResourceList"), owner, parent, listFamily(),
                   linksConfig())
{
    // Set after the base class is built, and left alone when the role changes. Without it the
    // request would not say which tree the actions come from.
    setListParam(QStringLiteral("stdRootNo"), QStringLiteral("200000"));
}

namespace {

// Created during static initialisation, so listFamily() must not rely on a window or a session.
const YVQFamilyJoin<YVAuthResourceList> joinRoleActions(&YVAuthResourceList::listFamily);

} // namespace

/*
 * Describes the paged list of resources grouped by one authority, and how the editor of that
 * grouping is opened. As with the other links lists, the constructor passes a record description
 * and a links description to the kit and adds nothing of its own. The authority's number and name
 * arrive from the authority list through a link set up in the window. The constant at the end
 * hands the record description to the kit's registry.
 */
#include "YVAuthInfoResourceList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthResourceUpdateList.h"

#include "AuthResourceDetail.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthInfoResourceList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_AUTHORITY");
    f.rightsPane = QStringLiteral("AUTHRESOURCELIST");
    // A factory rather than a shared object: each call allocates a new record and hands the
    // pointer to the caller.
    f.record = [] {
        return new AuthResourceDetail;
    };
    f.keyProperty = QStringLiteral("resNo");
    f.columns = {
        YVQColumnSpec("resName", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Resource Name")).wide(140),
        YVQColumnSpec("resNameEn", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Resource English Name"))
            .wide(140),
        YVQColumnSpec("resTypeName", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Resource Type")).wide(100),
        YVQColumnSpec("resContent", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Content")).wide(180),
        YVQColumnSpec("resSort", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Sort")).wide(60)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthInfoResourceList_GetResInfoList"), QStringLiteral("authResourceDetailList")};
    // The list has no authority to ask for when it is built, so the first load is left until one
    // is announced.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQLinksConfig YVAuthInfoResourceList::linksConfig()
{
    YVQLinksConfig l;
    // The two names follow the order in which the authority list emits its values, number and then
    // name.
    l.ownerParam = QStringLiteral("authNo");
    l.nameParam = QStringLiteral("authName");
    l.text = QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Config");
    l.missing = QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Please select a auth resource to edit.");
    // Unlike the department list, this one passes the name on, because the number alone would give
    // the editor nothing readable to show. The key stays the number.
    l.editor = [](YVQAppWinBase *owner, const QString &key, const QString &name) -> YVQLinkEditor * {
        return new YVAuthResourceUpdateList(owner, owner, key, name);
    };
    return l;
}

// Both descriptions are static functions, so they can be called here before the base class is
// constructed.
YVAuthInfoResourceList::YVAuthInfoResourceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQLinksList(staticMetaObject, QStringLiteral("YVAuthInfoResourceList"), owner, parent, listFamily(),
                   linksConfig())
{
}

namespace {

// Stores the function's address and calls nothing itself. The unnamed namespace keeps the constant
// private to this source file.
const YVQFamilyJoin<YVAuthInfoResourceList> joinAuthorityResources(&YVAuthInfoResourceList::listFamily);

} // namespace

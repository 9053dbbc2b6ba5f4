/*
 * Describes the paged list of departments linked to one user, and how the editor of those links is
 * opened. The constructor gives the kit's links list two descriptions, one of the records, columns
 * and requests, the other of the owner parameter and the editor. A constant at the end hands the
 * first description to the kit's registry without a pane having to exist.
 */
#include "YVAuthDeptDataAccessList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthDeptUpdateList.h"

#include "OrgInfo.h"

#include <QCoreApplication>

// Built from constants on each call and static, so the constructor can pass it to the base class
// before the object exists and the join below can hold its address.
YVQRecordFamily YVAuthDeptDataAccessList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_USER");
    f.rightsPane = QStringLiteral("DEPTUPDATELIST");
    f.record = [] {
        return new OrgInfo;
    };
    // The key is not among the columns, so the user never sees it.
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "Name")).wide(120),
        YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "English Name")).wide(120),
        YVQColumnSpec("stdDesc", QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "Description")).wide(140)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The second text is also the editor's linksListKey, so the list and the editor name the
    // user's links alike.
    f.listGet = {QStringLiteral("YVAuthDeptDataAccessList_GetDeptList"), QStringLiteral("authUserDeptDetailList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQLinksConfig YVAuthDeptDataAccessList::linksConfig()
{
    YVQLinksConfig l;
    // Must stay the parameter name the editor's own ownerParam uses, as both ask for the links of
    // the same user.
    l.ownerParam = QStringLiteral("loginName");
    l.text = QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "Config");
    l.missing = QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "Please select a dept data access to edit.");
    // The unnamed third argument goes unused because the editor derives its caption from the login
    // name. The owner is passed twice, as window and as parent widget.
    l.editor = [](YVQAppWinBase *owner, const QString &key, const QString &) -> YVQLinkEditor * {
        return new YVAuthDeptUpdateList(owner, owner, key);
    };
    return l;
}

YVAuthDeptDataAccessList::YVAuthDeptDataAccessList(YVQAppWinBase *owner, QWidget *parent)
    : YVQLinksList(staticMetaObject, QStringLiteral("YVAuthDeptDataAccessList"), owner, parent, listFamily(),
                   linksConfig())
{
}

namespace {

const YVQFamilyJoin<YVAuthDeptDataAccessList>
    joinDataAccessDepartments(&YVAuthDeptDataAccessList::listFamily);

} // namespace

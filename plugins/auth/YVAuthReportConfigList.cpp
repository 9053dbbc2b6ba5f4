/*
 * Describes the paged list of reports granted to one role, and how the editor of those grants is
 * opened. The kit's links list receives both descriptions from the constructor, which then fixes
 * the root of the report tree as a request parameter. The role itself comes later, from the role
 * list through the window's link. The constant at the end hands the record description to the
 * kit's registry.
 */
#include "YVAuthReportConfigList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthReportConfigAdd.h"

#include "AuthUiResource.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthReportConfigList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_REPORTCONFIG");
    f.rightsPane = QStringLiteral("REPORTLIST");
    f.record = [] {
        return new AuthUiResource;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthReportConfigList", "Std Name")).wide(200),
                 YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthReportConfigList", "Std Name English"))
                     .wide(200)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthReportConfigList_GetReportConfigList"), QStringLiteral("authUiResourceList")};
    // NoFirstLoad also gives the constructor time to set stdRootNo before the first request.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQLinksConfig YVAuthReportConfigList::linksConfig()
{
    YVQLinksConfig l;
    // Number and name are both kept: the number identifies the role in requests, the name is
    // passed along for the editor to show.
    l.ownerParam = QStringLiteral("roleNo");
    l.nameParam = QStringLiteral("roleName");
    l.text = QT_TRANSLATE_NOOP("YVAuthReportConfigList", "Config");
    l.missing = QT_TRANSLATE_NOOP("YVAuthReportConfigList", "Please select a auth to edit.");
    // The editor's parent is the window, so it is not tied to the lifetime of this pane.
    l.editor = [](YVQAppWinBase *owner, const QString &key, const QString &name) -> YVQLinkEditor * {
        return new YVAuthReportConfigAdd(owner, owner, key, name);
    };
    return l;
}

YVAuthReportConfigList::YVAuthReportConfigList(YVQAppWinBase *owner, QWidget *parent)
    : YVQLinksList(staticMetaObject, QStringLiteral("YVAuthReportConfigList"), owner, parent, listFamily(),
                   linksConfig())
{
    // Stays the same whichever role is chosen. The role action list sets 200000 under the same
    // parameter, so this value is what confines the list to reports.
    setListParam(QStringLiteral("stdRootNo"), QStringLiteral("300000"));
}

namespace {

const YVQFamilyJoin<YVAuthReportConfigList> joinRoleReports(&YVAuthReportConfigList::listFamily);

} // namespace

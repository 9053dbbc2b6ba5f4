/*
 * Shows the roles and tells the rest of a window which one is current. roleFamily() describes the
 * list, its toolbar, its texts and the dialog behind add and edit. When the base pane reports a
 * selected row, announce() takes the number and name out of it and emits them, and the windows
 * link that signal to the changeByKey of their other pane.
 */
#include "YVAuthRoleList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthRoleAdd.h"

#include "AuthRole.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthRoleList::roleFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    // The list keeps this code wherever it is placed, also in the windows whose own code is
    // SYS_ROLEMENU or SYS_CONFIGURE.
    f.rightsWindow = QStringLiteral("SYS_ROLE");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new AuthRole;
    };
    f.keyProperty = QStringLiteral("roleNo");
    // announce() reads roleName from the row by this name, next to the key roleNo.
    f.bound = {QStringLiteral("roleName")};
    f.columns = {YVQColumnSpec("roleNo", QT_TRANSLATE_NOOP("YVAuthRoleList", "Role Number")).wide(120),
                 YVQColumnSpec("roleName", QT_TRANSLATE_NOOP("YVAuthRoleList", "Role Name")).wide(220)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthRoleList_GetRoleList"), QStringLiteral("authRoleList")};
    f.listDelete = {QStringLiteral("YVAuthRoleList_DelRoleInfo")};
    // Add and edit share one dialog class; the mode tells them apart, and the key names the role
    // to edit.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVAuthRoleAdd(owner, owner, mode, key);
    };
    f.selectToEdit = QT_TRANSLATE_NOOP("YVAuthRoleList", "Please select a role to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVAuthRoleList", "Please select a role to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVAuthRoleList", "Are you sure to delete a role?");
    f.deleted = QT_TRANSLATE_NOOP("YVAuthRoleList", "A role has been deleted successfully.");
    f.options = YVQRecordFamily::Paged;
    return f;
}

YVAuthRoleList::YVAuthRoleList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("YVAuthRoleList"), owner, parent, roleFamily())
{
    connect(this, &YVQRecordListPane::rowSelected, this, &YVAuthRoleList::announce);
}

void YVAuthRoleList::announce(const QVariantMap &row)
{
    // A key absent from a QVariantMap gives an invalid QVariant, whose toString() is empty. So an
    // empty row is announced as two empty texts, while roleNo 12 with roleName "Clerk" goes out as
    // "12" and "Clerk".
    emit selectItemSignals(row.value(QStringLiteral("roleNo")).toString(),
                           row.value(QStringLiteral("roleName")).toString());
}

namespace {

// Joins the family during static initialisation by handing over the function, before any role list
// is created.
const YVQFamilyJoin<YVAuthRoleList> joinRoles(&YVAuthRoleList::roleFamily);

} // namespace

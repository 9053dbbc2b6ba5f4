// The users-and-rights classes as other code reaches them: a row per class of the names table
// (plugins/auth/auth.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta): an open slot, the add and edit slots
// the form, the links editor, the delete slots ask and delete, and the employee picker opened and
// handing an employee back. The module's windows have no tab slot.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"

#include "YVQAppWinBase.h"
#include "YVQRecordListPane.h"
#include "YVQWorkbench.h"
#include "YVTestPath.h"

using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::handsBack;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensPicker;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kFunctions = {QStringLiteral("AUTH_AuthInfo"),       QStringLiteral("AUTH_RoleInfo"),
                                QStringLiteral("AUTH_UserInfo"),       QStringLiteral("AUTH_ConfigInfo"),
                                QStringLiteral("AUTH_RoleMenu"),       QStringLiteral("AUTH_ReportInfo"),
                                QStringLiteral("AUTH_CompanyResource")};

// Each form opens once its pane has what it acts on (a row, or what its owner's selection names);
// the employee picker opens from the user dialog.
const QList<Opener> kOpeners = {
    {"AUTH_UserInfo", "User Management", "YVAuthUserList", "openAddWin", "selectEmployeeWin", nullptr},
    {"AUTH_UserInfo", "User Management", "YVAuthUserList", "openResetPwdWin", nullptr, nullptr},
    {"AUTH_UserInfo", "User Management", "YVAuthUserRoleList", "openRoleEditWin", nullptr, nullptr},
    {"AUTH_UserInfo", "User Management", "YVAuthDeptDataAccessList", "openEditWin", nullptr, nullptr},
    {"AUTH_RoleInfo", "Role Management", "YVAuthRoleList", "openRoleAddWin", nullptr, nullptr},
    {"AUTH_RoleInfo", "Role Management", "YVAuthRoleAuthList", "openEditWin", nullptr, nullptr},
    {"AUTH_AuthInfo", "Auth Management", "YVAuthInfoList", "openAuthAddWin", nullptr, nullptr},
    {"AUTH_AuthInfo", "Auth Management", "YVAuthInfoResourceList", "openEditWin", nullptr, nullptr},
    {"AUTH_ConfigInfo", "Configure Management", "YVAuthResourceList", "openEditWin", nullptr, nullptr},
    {"AUTH_RoleMenu", "Role Menu Management", "YVAuthRoleMenuList", "openEditWin", nullptr, nullptr},
    {"AUTH_ReportInfo", "Role Report Win", "YVAuthReportConfigList", "openEditWin", nullptr, nullptr},
    {"AUTH_CompanyResource", "Company Resource Win", "YVCompanyList", "openMenuWin", nullptr, nullptr},
    {"AUTH_CompanyResource", "Company Resource Win", "YVCompanyList", "openActionWin", nullptr, nullptr},
    {"AUTH_CompanyResource", "Company Resource Win", "YVCompanyList", "openReportWin", nullptr, nullptr},
};

QList<Call> callCases()
{
    return {
        opensWindow("Role Menu Management", "openRoleMenuWin"),
        opensDialog("AUTH_RoleInfo", "Role Management", "YVAuthRoleList", "openRoleAddWin", "YVAuthRoleAdd"),
        opensDialog("AUTH_AuthInfo", "Auth Management", "YVAuthInfoList", "openAuthEditWin", "YVAuthInfoAdd"),
        opensDialog("AUTH_UserInfo", "User Management", "YVAuthUserRoleList", "openRoleEditWin",
                    "YVAuthUserRoleUpdateList"),
        deletes("AUTH_AuthInfo", "Auth Management", "YVAuthInfoList", "deleteAuth")
            .goneFrom("auth_authority.authNo"),
        deletes("AUTH_UserInfo", "User Management", "YVAuthUserList", "deleteUser"),
        // The new user's employee picker: opened again, and the one open hands an employee back.
        opensPicker("YVAuthUserAdd", "selectEmployeeWin", "YVAuthSelectEmployeeWin"),
        handsBack("YVAuthSelectEmployeeWin", "sendEmployeeInfo", "sendEmployeeSignal(QString,QString)"),
    };
}

// The company's users listed, so that the user panes have a row to act on.
bool usersListed(YVTestEnv &env)
{
    auto *users =
        YVTestPanes::find<YVQRecordListPane>(env.window(QStringLiteral("User Management")), "YVAuthUserList");
    if (!users)
        return false;
    if (YVTestPanes::rows(users) > 0)
        return true;
    YVQWorkbench::instance()->setAppSession(QStringLiteral("COMPANY_NO"), QStringLiteral("C001"));
    return QMetaObject::invokeMethod(users, "changeByKey", Q_ARG(QString, QStringLiteral("1")),
                                     Q_ARG(QString, QStringLiteral("1")), Q_ARG(QString, QString()),
                                     Q_ARG(QString, QStringLiteral("1")));
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(
        argc, argv,
        {yvTestPath(YV_AUTH_PLUGIN),
         QStringLiteral("Yorvan.TivApp.Auth"),
         {QStringLiteral("YVAuth"), QStringLiteral("YVCompany")},
         kFunctions,
         {},
         {},
         callCases()},
        {{yvTestPath(YV_AUTH_LENDER)}, {yvTestPath(YV_AUTH_TEST_MODULES)}, usersListed, kOpeners});
}

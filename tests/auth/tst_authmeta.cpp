// The users-and-rights classes as other code reaches them: a row per class with its base and the
// signals and slots callers name, and the forwarded slots called by name doing their work
// (YVTestModuleMeta): the application's open slots open their windows, the add and edit slots the
// form, the delete slots ask and send the delete.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"

#include "YVQAppWinBase.h"
#include "YVQRecordListPane.h"
#include "YVQWorkbench.h"
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kEditorSlots = {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"};
const QStringList kTreeEditorSlots = kEditorSlots + QStringList{"changeCheckBoxState(QModelIndex)"};
const QStringList kRolePaneSlots = {"changeByKey(QString,QString)", "refresh()", "openEditWin()",
                                    "reply(QString,YVQReply*)", "openSelfPrintDlg()"};

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVAuthAppPlugin", "QObject", {}, {}},
        {"YVAuthApp",
         "YVQApp",
         {},
         {"openInfoWin()", "openRoleWin()", "openUserWin()", "openConfigWin()", "openRoleMenuWin()",
          "openReportInfoWin()", "openCompanyResource()"}},
        {"YVAuthUserWin", "YVQAppMainWin", {}, {}},
        {"YVAuthUserList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString,QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openAddWin()", "openEditWin()", "deleteUser()", "reply(QString,YVQReply*)", "openResetPwdWin()",
          "openPsnDetailWin()", "startUser()", "stopUser()", "openSelfPrintDlg()",
          "changeModelList(QAbstractItemModel*)"}},
        {"YVAuthUserDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "fixChkIsLock()"}},
        {"YVAuthUserAdd",
         "YVQAppSubWin",
         {"userUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "printUserInfo()", "reply(QString,YVQReply*)", "selectEmployeeWin()",
          "getEmployee(QString,QString)"}},
        {"YVAuthSelectEmployeeWin",
         "YVQAppSubWin",
         {"sendEmployeeSignal(QString,QString)"},
         {"sendEmployeeInfo()", "printEmp()", "refresh()", "reply(QString,YVQReply*)",
          "nodeDoubleClicked(QModelIndex)"}},
        {"YVAuthUserResetPsw", "YVQAppSubWin", {"userUpdateSignal()"}, kEditorSlots},
        {"YVAuthUserRoleList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openRoleEditWin()", "refresh()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVAuthRoleMenuEdit", "YVQAppSubWin", {"authRoleMenuEditSignal()"}, kTreeEditorSlots},
        {"YVAuthReportConfigAdd", "YVQAppSubWin", {"authReportConfigSignal()"}, kTreeEditorSlots},
        {"YVAuthResourceEdit", "YVQAppSubWin", {"authResourceEditSignal()"}, kTreeEditorSlots},
        {"YVAuthDeptUpdateList", "YVQAppSubWin", {"userRoleUpdatedSignal()"}, kTreeEditorSlots},
        {"YVAuthResourceUpdateList", "YVQAppSubWin", {"authResUpdatedSignal()"}, kEditorSlots},
        {"YVAuthRoleAuthUpdateList", "YVQAppSubWin", {"roleAuthUpdatedSignal()"}, kEditorSlots},
        {"YVAuthUserRoleUpdateList", "YVQAppSubWin", {"userRoleUpdatedSignal()"}, kEditorSlots},
        {"YVCompanyMenuConfig", "YVQAppSubWin", {"comMenuUpdatedSignal()"}, kTreeEditorSlots},
        {"YVCompanyActionConfig", "YVQAppSubWin", {"comActionUpdatedSignal()"}, kTreeEditorSlots},
        {"YVCompanyReportConfig", "YVQAppSubWin", {"comReportUpdatedSignal()"}, kTreeEditorSlots},
        {"YVAuthRoleWin", "YVQAppMainWin", {}, {}},
        {"YVAuthRoleList",
         "YVQDataListView",
         {"selectItemSignals(QString,QString)"},
         {"openRoleAddWin()", "openRoleEditWin()", "deleteRole()", "openPrintWin()", "refresh()",
          "itemClicked(QModelIndex)", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVAuthRoleAdd",
         "YVQAppSubWin",
         {"roleAddUpdateSignal(QString,int)"},
         kEditorSlots + QStringList{"initRequest()"}},
        {"YVAuthRoleAuthList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthDeptDataAccessList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "openEditWin()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVAuthInfoWin", "YVQAppMainWin", {}, {}},
        {"YVAuthInfoList",
         "YVQDataListView",
         {"selectItemSignals(QString,QString)"},
         {"openAuthAddWin()", "openAuthEditWin()", "deleteAuth()", "refresh()", "itemClicked(QModelIndex)",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVAuthInfoAdd",
         "YVQAppSubWin",
         {"authAddUpdateSignal(QString,int)"},
         kEditorSlots + QStringList{"initRequest()"}},
        {"YVAuthInfoResourceList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthResourceWin", "YVQAppMainWin", {}, {}},
        {"YVAuthResourceList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthRoleMenuWin", "YVQAppMainWin", {}, {}},
        {"YVAuthRoleMenuList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVAuthReportConfigWin", "YVQAppMainWin", {}, {}},
        {"YVAuthReportConfigList", "YVQDataListView", {}, kRolePaneSlots},
        {"YVCompanyResourceWin", "YVQAppMainWin", {}, {}},
        {"YVCompanyList",
         "YVQDataListView",
         {},
         {"openMenuWin()", "openActionWin()", "openReportWin()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()", "refresh()"}},
        {"YVAuthLoginHisList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()",
          "changeModelList(QAbstractItemModel*)"}},
    };
}

const QStringList kFunctions = {QStringLiteral("AUTH_AuthInfo"),    QStringLiteral("AUTH_RoleInfo"),
                                QStringLiteral("AUTH_UserInfo"),    QStringLiteral("AUTH_ConfigInfo"),
                                QStringLiteral("AUTH_RoleMenu"),    QStringLiteral("AUTH_ReportInfo"),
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
        deletes("AUTH_AuthInfo", "Auth Management", "YVAuthInfoList", "deleteAuth"),
        deletes("AUTH_UserInfo", "User Management", "YVAuthUserList", "deleteUser"),
    };
}

// The company's users listed, so that the user panes have a row to act on.
bool usersListed(YVTestEnv &env)
{
    auto *users = YVTestPanes::find<YVQRecordListPane>(env.window(QStringLiteral("User Management")),
                                                       "YVAuthUserList");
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
         classCases(),
         {},
         callCases()},
        {{yvTestPath(YV_AUTH_LENDER)}, {yvTestPath(YV_AUTH_TEST_MODULES)}, usersListed, kOpeners});
}

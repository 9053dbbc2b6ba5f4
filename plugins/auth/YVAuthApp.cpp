/*
 * Registers the module's windows with the base class, all within the constructor. Each kind pairs
 * a function key with its texts and a small factory, so registering creates no window; one comes
 * into being when its factory is run. The texts are only marked for translation here, under the
 * context "YVAuthApp", and are stored untranslated.
 */
#include "YVAuthApp.h"

#include "YVAuthApproverWin.h"
#include "YVAuthInfoWin.h"
#include "YVAuthReportConfigWin.h"
#include "YVAuthResourceWin.h"
#include "YVAuthRoleMenuWin.h"
#include "YVAuthRoleWin.h"
#include "YVAuthUserWin.h"
#include "YVCompanyResourceWin.h"

#include <QCoreApplication>

YVAuthApp::YVAuthApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QT_TRANSLATE_NOOP("YVAuthApp", "Auth Management"))
{
    // The key is the string by which a window is asked for, so it must stay the same as the one
    // its callers use. The factory captures nothing and can therefore run long after this
    // constructor has returned.
    addWindowKind(QStringLiteral("AUTH_AuthInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "Auth Management"),
                  [] { return new YVAuthInfoWin; });
    addWindowKind(QStringLiteral("AUTH_RoleInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "Role Management"),
                  [] { return new YVAuthRoleWin; });
    addWindowKind(QStringLiteral("AUTH_UserInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "User Management"),
                  [] { return new YVAuthUserWin; });
    addWindowKind(QStringLiteral("AUTH_Approver"), QT_TRANSLATE_NOOP("YVAuthApp", "Approvers"),
                  [] { return new YVAuthApproverWin; });
    addWindowKind(QStringLiteral("AUTH_ConfigInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "Configure Management"),
                  [] { return new YVAuthResourceWin; });
    // The menu entry keeps its own spelling; the window is titled "Role Menu Management".
    WindowKind roleMenus;
    // Filled in field by field because title and menu text differ here, while the short calls give
    // a single text.
    roleMenus.function = QStringLiteral("AUTH_RoleMenu");
    roleMenus.title = QStringLiteral(QT_TRANSLATE_NOOP("YVAuthApp", "Role Menu Management"));
    // Qt looks a translation up by its exact source text, so a change here needs the same change
    // in the translation files.
    roleMenus.menuText = QStringLiteral(QT_TRANSLATE_NOOP("YVAuthApp", "Role Menu Managment"));
    roleMenus.make = [] { return new YVAuthRoleMenuWin; };
    addWindowKind(roleMenus);
    addWindowKind(QStringLiteral("AUTH_ReportInfo"), QT_TRANSLATE_NOOP("YVAuthApp", "Role Report Win"),
                  [] { return new YVAuthReportConfigWin; });
    addWindowKind(QStringLiteral("AUTH_CompanyResource"), QT_TRANSLATE_NOOP("YVAuthApp", "Company Resource Win"),
                  [] { return new YVCompanyResourceWin; }, false);
}

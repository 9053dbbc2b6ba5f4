// The framework's classes as other code reaches them: a row per class of the names table
// (framework/framework.names) with its base and the signals and slots callers name. The workbench,
// the main window with its work station and navigation, the login window and the window base carry
// what their peers connect to, and the kit's bases carry once the names every list, tree, detail
// pane, picker and field shares. The classes are met as the users-and-rights plug-in's windows make
// them (the users of a department, a new user's form with its employee picker), and those no window
// of that plug-in makes are made here (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQCheckBox.h"
#include "YVQComboBox.h"
#include "YVQDataEngine.h"
#include "YVQDateEdit.h"
#include "YVQDateTimeEdit.h"
#include "YVQDeptSelect.h"
#include "YVQDtoRtn.h"
#include "YVQGraphPreview.h"
#include "YVQMainActionManager.h"
#include "YVQMainWindow.h"
#include "YVQMoneyEdit.h"
#include "YVQRadioButton.h"
#include "YVQSearchEdit.h"
#include "YVQSelect.h"
#include "YVQShipSelect.h"
#include "YVQSignalObject.h"
#include "YVQTableView.h"
#include "YVQTextEdit.h"
#include "YVQToolButton.h"
#include "YVQTreeView.h"
#include "YVQWorkbench.h"
#include "ZQPreviewDialog.h"

#include <QPrinter>
#include <QTest>

#include <algorithm>

using namespace YVTestModuleMeta;

namespace {

// The new user's form of the users of department 1 with its subdepartments, and the employee
// picker it opens.
const QList<Opener> kOpeners = {
    {"AUTH_UserInfo", "User Management", "YVAuthUserList", "openAddWin", "selectEmployeeWin",
     "stdNo=1&queryType=1"},
};

// The objects no window of the users-and-rights plug-in makes: the data engine with a request, the
// kit's widgets no pane of it builds, the pick fields with the windows they open, the action
// manager and the password change the main window opens. They go with the users' window.
QObjectList meet(YVTestEnv &env)
{
    auto *owner = qobject_cast<YVQAppWinBase *>(env.window(QStringLiteral("User Management")));
    YVQMainWindow *mainWin = YVQWorkbench::instance()->mainWin();
    auto *holder = new YVQWidget(owner);
    holder->hide();
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    engine->getSignalObject()->setParent(holder);
    (new YVQMainActionManager(mainWin))->setParent(holder);
    auto *printer = new QPrinter;
    QObject::connect(holder, &QObject::destroyed, [printer] { delete printer; });
    auto *table = new YVQTableView(holder);
    new YVQTreeView(holder);
    new YVQCheckBox(holder);
    new YVQComboBox(holder);
    new YVQRadioButton(holder);
    new YVQToolButton(holder);
    new YVQDateEdit(holder);
    new YVQDateTimeEdit(holder);
    new YVQTextEdit(holder);
    new YVQSearchEdit(holder);
    new YVQGraphPreview(holder);
    new ZQPreviewDialog(table, printer, holder);
    new YVQMoneyEdit(owner, holder);
    YVQDtoRtn prototype;
    auto *select = new YVQSelect(owner, holder, QStringLiteral("TIVAUTH_EmployeeList"),
                                 QStringLiteral("list"), QStringLiteral("auth"), &prototype,
                                 QStringLiteral("status"), QStringLiteral("message"));
    auto *dept = new YVQDeptSelect(owner, holder);
    auto *ship = new YVQShipSelect(owner, holder);
    ship->setParent(holder);
    // Each field's pick window, a child window of the owner.
    for (auto [field, slot] : {std::pair<QObject *, const char *>{select, "openSelectWin"},
                               {dept, "openDeptWin"},
                               {ship, "openShipWin"}})
        QMetaObject::invokeMethod(field, slot);
    QMetaObject::invokeMethod(mainWin, "editUserInfo");
    // The navigation tree comes with the user's menu, asked for in the interface language.
    QMetaObject::invokeMethod(mainWin, "setLanguage", Q_ARG(QString, QStringLiteral("eng")));
    const bool navigation = QTest::qWaitFor(
        [mainWin] {
            const QList<QWidget *> all = mainWin->findChildren<QWidget *>();
            return std::any_of(all.cbegin(), all.cend(),
                               [](const QWidget *widget) { return widget->inherits("YVQMainMenuTree"); });
        },
        YVTestWaitMs);
    if (!navigation)
        qWarning("the user's menu did not come");
    return {engine, holder, YVQWorkbench::instance(), mainWin};
}

} // namespace

int main(int argc, char **argv)
{
    return run(argc, argv,
               {yvTestPath(YV_AUTH_PLUGIN),
                QStringLiteral("Yorvan.TivApp.Auth"),
                {QStringLiteral("YVQ"), QStringLiteral("YVLogin"), QStringLiteral("YVTIV"),
                 QStringLiteral("YVChangePwd"), QStringLiteral("ZQ")},
                {QStringLiteral("AUTH_UserInfo")},
                {},
                {},
                {}},
               {{}, {}, {}, kOpeners, meet});
}

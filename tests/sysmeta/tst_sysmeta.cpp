// The settings classes as other code reaches them: a row per class of the names table
// (plugins/sys/sys.names) with its base and the signals and slots callers name, and the slots
// called by name doing their work (YVTestModuleMeta). The settings window shows one node at a
// time, so each node is shown in a settings window of its own for the scan to meet its panes.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"

#include <QTreeView>
#include <QtTest>

using namespace YVTestModuleMeta;

namespace {

const QString kSettings = QStringLiteral("System Settings");

// Every node of the window's node table that shows panes of its own.
const int kNodes[] = {1,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                      28, 29, 30, 31, 32, 34, 35, 37, 38, 39, 50, 51, 52, 53, 54, 55, 56};

// The settings window that shows the node, named apart from the others.
QString nodeWindow(int node)
{
    return kSettings + QStringLiteral(" ") + QString::number(node);
}

// Each node in a settings window of its own: the application finds its settings window by its
// name, so once a window is named after its node the next opening makes a new one. A node is
// chosen once the window's tree has loaded and shown its first node.
bool everyNodeShown(YVTestEnv &env)
{
    for (int node : kNodes) {
        if (env.window(nodeWindow(node)))
            continue;
        env.open(QStringLiteral("SYS_Settings"));
        YVQAppWinBase *window = env.window(kSettings);
        QWidget *tree = YVTestPanes::find(window, "YVSysTree");
        auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
        if (!view ||
            !QTest::qWaitFor([&] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs) ||
            !QMetaObject::invokeMethod(window, "changeBySysID", Q_ARG(QString, QString::number(node))))
            return false;
        window->setName(nodeWindow(node));
    }
    return true;
}

QList<Call> calls()
{
    return {
        opensWindow(kSettings, "openManageWin"),
        opensDialog("SYS_Settings", nodeWindow(50), "YVSysVendorList", "openAddWin", "YVSysCmnVendorAdd"),
        opensDialog("SYS_Settings", nodeWindow(1), "YVSysDictList", "openEditWin", "YVSysDictAdd"),
        deletes("SYS_Settings", nodeWindow(56), "YVSysCmnLanguageList", "deleteBaseList")
            .choosing("JA0001")
            .goneFrom("cmn_language.lngCode"),
        bringsUp("SYS_Settings", nodeWindow(30), "YVSysCounterList", "getShipInfo", {"S001", "Northern Star"},
                 "shipNo=S001"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return run(argc, argv,
               {yvTestPath(YV_SYS_PLUGIN),
                QStringLiteral("Yorvan.TivApp.Sys"),
                {QStringLiteral("YVSys")},
                {QStringLiteral("SYS_Settings"), QStringLiteral("SYS_NavigateMonitor"),
                 QStringLiteral("SYS_InitCompany")},
                {},
                {},
                calls()},
               {{}, {}, everyNodeShown, {}});
}

// The work-order classes as other code reaches them: a row per class of the names table
// (plugins/wos/wos.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta): an open slot, an add, an edit, a
// status command, a delete, a picker opened and a pick handed back, and the list's tab entered.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"
#include "YVQRadioButton.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include "YVTestPath.h"
#include <QtTest>

using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::handsBack;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensPicker;
using YVTestModuleMeta::opensWindow;
using YVTestModuleMeta::rereadsTab;
using namespace YVTestPanes;

namespace {

const char *const kManagement = "Wos. Management";

const QStringList kFunctions = {QStringLiteral("WOS_WosManagementInfo"), QStringLiteral("WOS_HistoryInfo"),
                                QStringLiteral("WOS_InitHistoryInfo"),   QStringLiteral("WOS_TraceInfo"),
                                QStringLiteral("WOS_JobInfo"),           QStringLiteral("WOS_InitInfo")};

// The edit form of the current work order, the temporary work order with its job picker, and a
// scheduled part with the common-use parts.
const QList<Opener> kOpeners = {
    {"WOS_WosManagementInfo", kManagement, "wosCommandSelect", "openAddWin", "openTempJobList", nullptr},
    {"WOS_WosManagementInfo", kManagement, "YVWosScheduledPrtList", "openShdPrtAddWin", "openPartWin",
     nullptr},
    {"WOS_WosManagementInfo", kManagement, "YVWosPrtConsumption", "openPrtCmpAddWin", "openPartWin", nullptr},
};

QList<Call> callCases()
{
    return {
        opensWindow("Wos. Trace", "openTraceWin"),
        opensDialog("WOS_WosManagementInfo", kManagement, "YVWosScheduledPrtList", "openShdPrtAddWin",
                    "YVWosScheduledPrtAdd"),
        opensDialog("WOS_WosManagementInfo", kManagement, "wosCommandSelect", "changeArrangeStatus",
                    "YVWosArrange"),
        // The parts of a work order: a scheduled part edited, a consumed one deleted.
        opensDialog("WOS_WosManagementInfo", kManagement, "YVWosScheduledPrtList", "openShdPrtEditWin",
                    "YVWosScheduledPrtAdd")
            .following("woNo=WO104"),
        deletes("WOS_WosManagementInfo", kManagement, "YVWosPrtConsumption", "deletePartCmp")
            .following("woNo=WO108")
            .choosing("WPU001")
            .goneFrom("wos_wo_part_use.wpuNo"),
        // The temporary work order's job picker: opened again, and the one open hands a job back.
        opensPicker("YVWosCurInfoAdd", "openTempJobList", "YVWosTempJobList"),
        handsBack("YVWosTempJobList", "saveInfo", "selectedItemChangedSignal(QString,QString)"),
        // The list's tab, entered again, reads the list again; the calendar's does not.
        rereadsTab("WOS_WosManagementInfo", kManagement, "wosInfoList", "tabIndexChangedSlot"),
    };
}

// The management window on the ship S001, all its work orders listed and the planned WO101 current.
bool showShip(YVTestEnv &env)
{
    QWidget *win = env.window(QLatin1String(kManagement));
    QWidget *panel = win ? find(win, "wosCommandSelect") : nullptr;
    auto *list = win ? find<YVQRecordListPane>(win, "wosInfoList") : nullptr;
    if (!panel || !list)
        return false;
    // A planned work order, which every command of the strip may act on.
    const auto planned = [&] {
        return list->currentKey() == QLatin1String("WO101") || selectRow(list, QStringLiteral("WO-S001-101"));
    };
    if (rows(list) > 0 && planned())
        return true;
    find<YVQRadioButton>(panel, "wosAll")->setChecked(true);
    panel->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    return QTest::qWaitFor(
        [&] { return rows(list) > 0 && planned() && list->currentKey() == QLatin1String("WO101"); },
        YVTestWaitMs);
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_WOS_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Wos"),
                                  {QStringLiteral("YVWos")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()},
                                 {{yvTestPath(YV_WOS_TEST_EQU), yvTestPath(YV_WOS_TEST_PRT)},
                                  {yvTestPath(YV_WOS_MODULES)},
                                  showShip,
                                  kOpeners});
}

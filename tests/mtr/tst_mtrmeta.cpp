// The materials classes as other code reaches them: a row per class of the names table
// (plugins/mtr/mtr.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta). The windows borrow their organisation
// tree from the spare-parts plug-in.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestStockMeta.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"
#include "YVQRecordListPane.h"

#include <QtTest>

using namespace YVTestModuleMeta;

namespace {

const QStringList kFunctions = {QStringLiteral("MTR_BasicInfo"),  QStringLiteral("MTR_ShipMtrInfo"),
                                QStringLiteral("MTR_MtrApply"),   QStringLiteral("MTR_MtrSendSheet"),
                                QStringLiteral("MTR_MtrApprove"), QStringLiteral("MTR_MtrShipSetting"),
                                QStringLiteral("MTR_StockAlarm")};

const char kCatalogue[] = "Mtr. Corporation Manaul";
const char kSettings[] = "Mtr. Ship Setting";

// A new company material of the node 200110 with the standard manual's picker it opens, and a new
// setting of the ship S001 with the company-material picker it opens.
const QList<Opener> kOpeners = {
    {"MTR_BasicInfo", kCatalogue, "mtrCorpInfoList", "openAddWin", "selectMtrWin", nullptr},
    {"MTR_MtrShipSetting", kSettings, "mtrShipSettingList", "openAddWin", "selectMtrWin", "shipNo=S001"},
};

// The node 200110 chosen in the material tree, once the tree has loaded (and announced its root).
bool chooseNode(QWidget *tree)
{
    return QTest::qWaitFor([&] { return YVTestPanes::clickTreeNode(tree, 200110); }, YVTestWaitMs);
}

// The catalogue on the node 200110 (a new material goes under a node below the root); the
// company-material picker other plug-ins borrow, lent into the application window and offering the
// node's materials (the module's own dialogs pick in the kit's picker window); and the send-sheet
// wizard.
bool nodeChosenPickerLentAndWizardOpen(YVTestEnv &env)
{
    QWidget *catalogue = env.window(QLatin1String(kCatalogue));
    auto *materials = YVTestPanes::find<YVQRecordListPane>(catalogue, "mtrCorpInfoList");
    if (!materials || (materials->listParam(QStringLiteral("stdNo")) != QLatin1String("200110") &&
                       !chooseNode(YVTestPanes::find(catalogue, "YVMtrCorpTree"))))
        return false;
    QWidget *picker = YVTestStockMeta::lentPicker(env, QStringLiteral("Mtr. Apply"), "MTR_NewMtrCmnWin",
                                                  "YVMtrCorpManualSubWin");
    return picker && chooseNode(YVTestPanes::find(picker, "YVMtrCorpTree")) &&
           YVTestStockMeta::wizardOpen(env, QStringLiteral("Mtr. Send sheet"), "mtrSendSheetList",
                                       "YVMtrNewSendSheet");
}

QList<Call> calls()
{
    return {
        opensWindow("Mtr. Stock Alarm", "openMtrStockAlarmWin"),
        opensDialog("MTR_BasicInfo", kCatalogue, "mtrCorpInfoList", "openAddWin", "YVMtrCorpInfoAdd"),
        opensDialog("MTR_MtrShipSetting", kSettings, "mtrShipSettingList", "openEditWin",
                    "YVMtrShipSettingAdd")
            .following("shipNo=S001"),
        deletes("MTR_MtrShipSetting", kSettings, "mtrShipSettingList", "deleteMtrCorpInfo")
            .following("shipNo=S001")
            .choosing("SMC003")
            .goneFrom("mtr_ship_mtr_config.smcNo"),
        // The setting's company-material picker (the kit's window, showing the company-material
        // picker's panes) and the company material's manual picker, opened above.
        opensPicker("MTR_MtrShipSetting", kSettings, "YVMtrShipSettingAdd", "selectMtrWin", "YVQPickerWin"),
        opensPicker("MTR_BasicInfo", kCatalogue, "YVMtrCorpInfoAdd", "selectMtrWin", "YVMtrManualWin"),
        handsBack("YVMtrCorpManualSubWin", "selected", "sendMtrInfoSignal(QString,QString,QString)"),
        // A decision opens its comment dialog.
        opensDialog("MTR_MtrApprove", "Mtr. Approve", "YVMtrApproveList", "openPassWin", "YVMtrApproveAdd")
            .following("stdNo=100"),
        bringsUp("MTR_MtrShipSetting", kSettings, "mtrShipSettingList", "changeByShip", {"S002"},
                 "shipNo=S002"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return run(argc, argv,
               {yvTestPath(YV_MTR_PLUGIN),
                QStringLiteral("Yorvan.TivApp.Mtr"),
                {QStringLiteral("YVMtr")},
                kFunctions,
                {},
                {},
                calls()},
               {{yvTestPath(YV_PRT_PLUGIN)}, {}, nodeChosenPickerLentAndWizardOpen, kOpeners});
}

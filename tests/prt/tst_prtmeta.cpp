// The spare-parts classes as other code reaches them: a row per class of the names table
// (plugins/prt/prt.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"
#include "YVTestStockMeta.h"

using namespace YVTestModuleMeta;

namespace {

const QStringList kFunctions = {QStringLiteral("PRT_BasicInfo"),    QStringLiteral("PRT_PrtApply"),
                                QStringLiteral("PRT_PrtApprove"),   QStringLiteral("PRT_PrtSendSheet"),
                                QStringLiteral("PRT_ShipPartInfo"), QStringLiteral("PRT_PrtShipSetting"),
                                QStringLiteral("PRT_StockAlarm")};

const char kSettings[] = "Part Ship Setting";

// A new setting of the ship S001 with the part picker it opens.
const QList<Opener> kOpeners = {
    {"PRT_PrtShipSetting", kSettings, "YVPrtShipSettingList", "openPrtAddWin", "selectPrtWin", "shipNo=S001"},
};

// The part picker other plug-ins borrow, lent into the catalogue window (the module's own dialogs
// pick parts in the kit's picker window), and the send-sheet wizard.
bool pickerLentAndWizardOpen(YVTestEnv &env)
{
    return YVTestStockMeta::lentPicker(env, QStringLiteral("Part Information"), "YVPRT_NewPrtCmnWin",
                                       "YVPrtCmnWin") &&
           YVTestStockMeta::wizardOpen(env, QStringLiteral("Part Send Detail Sheet"), "prtSdsList",
                                       "YVPrtNewSendSheet");
}

QList<Call> calls()
{
    return {
        opensWindow("Part Apply", "openApplyWin"),
        opensDialog("PRT_PrtShipSetting", kSettings, "YVPrtShipSettingList", "openPrtAddWin",
                    "YVPrtShipSettingAdd")
            .following("shipNo=S001"),
        opensDialog("PRT_PrtShipSetting", kSettings, "YVPrtShipSettingList", "openPrtEditWin",
                    "YVPrtShipSettingAdd")
            .following("shipNo=S001"),
        deletes("PRT_PrtShipSetting", kSettings, "YVPrtShipSettingList", "deletePart")
            .following("shipNo=S001")
            .choosing("SPC003")
            .goneFrom("prt_ship_part_config.spcNo"),
        // The setting's part picker (the kit's window, showing the part picker's panes), opened
        // above.
        opensPicker("PRT_PrtShipSetting", kSettings, "YVPrtShipSettingAdd", "selectPrtWin", "YVQPickerWin"),
        handsBack("YVPrtCmnWin", "selected", "sendPrtInfoSignal(QString,QString,QString)"),
        // A decision opens its comment dialog.
        opensDialog("PRT_PrtApprove", "Part Approve", "prtApproveList", "openApproveWin", "YVPrtApproveAdd")
            .following("stdNo=100"),
        bringsUp("PRT_ShipPartInfo", "Ship Part Information", "YVPrtShipPartList", "changeByShip", {"S001"},
                 "shipNo=S001"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return run(argc, argv,
               {yvTestPath(YV_PRT_PLUGIN),
                QStringLiteral("Yorvan.TivApp.Prt"),
                {QStringLiteral("YVPrt")},
                kFunctions,
                {},
                {},
                calls()},
               {{}, {}, pickerLentAndWizardOpen, kOpeners});
}

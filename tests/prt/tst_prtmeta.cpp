// The spare-parts classes as other code reaches them: a row per class of the names table
// (plugins/prt/prt.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"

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

// The send-sheet wizard of the department 100, opened once from its list: it is no child window
// of the send-sheet window, so no opener meets it. And the part picker other plug-ins borrow
// ("YVPRT_NewPrtCmnWin"), lent into the catalogue window and shown as a borrower shows it: the
// module's own dialogs pick parts in the kit's picker window.
bool wizardAndPickerOpen(YVTestEnv &env)
{
    QWidget *catalogue = env.window(QStringLiteral("Part Information"));
    if (catalogue && !YVTestPanes::find(catalogue, "YVPrtCmnWin")) {
        const QVariantMap arg{{QStringLiteral("pParentAppWin"), QVariant::fromValue<QObject *>(catalogue)},
                              {QStringLiteral("parent"), QVariant::fromValue<QObject *>(catalogue)}};
        auto *picker = qobject_cast<QWidget *>(
            env.app()->externalCall(QStringLiteral("YVPRT_NewPrtCmnWin"), arg).value<QObject *>());
        if (!picker)
            return false;
        picker->show();
    }
    QWidget *window = env.window(QStringLiteral("Part Send Detail Sheet"));
    if (YVTestPanes::find(window, "YVPrtNewSendSheet"))
        return true;
    QObject *list = YVTestPanes::find(window, "prtSdsList");
    return list &&
           QMetaObject::invokeMethod(list, "changeByKey", Q_ARG(QString, QStringLiteral("100")),
                                     Q_ARG(QString, QStringLiteral("1")),
                                     Q_ARG(QString, QStringLiteral("Technical")),
                                     Q_ARG(QString, QStringLiteral("1"))) &&
           QMetaObject::invokeMethod(list, "openNewSenSheet") &&
           YVTestPanes::find(window, "YVPrtNewSendSheet");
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
               {{}, {}, wizardAndPickerOpen, kOpeners});
}

// The warehouse classes as other code reaches them: a row per class of the names table
// (plugins/whs/whs.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta): the application's open slots open the
// window, the type list's add and edit slots the form, the alarm list's delete slot asks and
// deletes, the stock check line form's entity slot opens the spare-parts picker (lent by a test
// peer), and the stock in/out window's tab slot brings the sheet list of that tab to the front.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"

#include <QApplication>
#include <QWidget>

using YVTestModuleMeta::bringsTab;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensPicker;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kFunctions = {QStringLiteral("WHS_BasicInfo"), QStringLiteral("WHS_StockIn"),
                                QStringLiteral("WHS_Type"),      QStringLiteral("WHS_Alarm"),
                                QStringLiteral("WHS_StockInfo"), QStringLiteral("WHS_StockCheck")};

const char *const kStockIo = "Whs.IO";
const char *const kCheck = "Stock Check";

// The newest stock check (still open), and a line added to it by hand.
const QList<Opener> kOpeners = {
    {"WHS_StockCheck", kCheck, "YVWhsHisRecordList", "openEditWin", nullptr, nullptr},
    {"WHS_StockCheck", kCheck, "YVWhsIntvenDiffList", "openAddWin", nullptr, nullptr},
};

// A line form open takes spare parts, whose picker the spare-parts module lends.
bool partsChosen(YVTestEnv &)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("YVWhsCheckEntityAdd"))
            YVTestPanes::fill(top, QStringLiteral("entityType"), QStringLiteral("030001"));
    }
    return true;
}

QList<Call> callCases()
{
    return {
        opensDialog("WHS_Type", "Warehouse Type", "YVWhsTypeList", "openWhsTypeAddWin", "YVWhsTypeAdd"),
        opensDialog("WHS_Type", "Warehouse Type", "YVWhsTypeList", "openWhsTypeEditWin", "YVWhsTypeAdd"),
        deletes("WHS_Alarm", "Warehouse Alarm", "YVWhsAlertList", "deleteWhsAlert")
            .following("whsNo=WH004")
            .goneFrom("whs_alarm.alarmNo"),
        // The stock check's line form an opener opened borrows the spare-parts picker.
        opensPicker("YVWhsCheckEntityAdd", "openSubWin", "YVQPickerWin"),
        bringsTab("WHS_StockIn", kStockIo, "YVWhsStockOutList", "tabIndexChangedSlot")
            .following("whsNo=WH001"),
        // Last: the window is closed first.
        opensWindow("Warehouse Type", "openTypeWin"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_WHS_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Whs"),
                                  {QStringLiteral("YVWhs"), QStringLiteral("YvWhs")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()},
                                 {{yvTestPath(YV_WHS_PEER_PRT)}, {}, partsChosen, kOpeners});
}

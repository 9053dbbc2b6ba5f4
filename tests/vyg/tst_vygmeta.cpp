// The voyage classes as other code reaches them: a row per class of the names table
// (plugins/vyg/vyg.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestModuleMeta::bringsTab;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensPicker;
using YVTestModuleMeta::opensWindow;

namespace {

// A new plan of the ship S001 with its line picker, and another with its template picker.
const QList<YVTestModuleMeta::Opener> kOpeners = {
    {"VYG_PassagePlan", "Vyg. PlanManagement", "YVVygPlanInfoList", "openAddWin", "openComLineWin",
     "shipNo=S001"},
    {"VYG_PassagePlan", "Vyg. PlanManagement", "YVVygPlanInfoList", "openAddWin", "addFromExistVyg",
     "shipNo=S001"},
};

const char *const kItems = "Vyg. ItemManagement";
// An open item with an execution record, of its voyage.
const char *const kOpenItem = "voyageNo=VY006&itemPlanNo=IP004&itemStatusCd=100010";

const QStringList kFunctions = {QStringLiteral("VYG_ShippingLine"), QStringLiteral("VYG_PassagePlan"),
                                QStringLiteral("VYG_PassageTrace"), QStringLiteral("VYG_ItemImplement")};

QList<Call> callCases()
{
    return {
        opensWindow("Vyg. LineManagement", "openLineManagementWin"),
        opensDialog("VYG_ShippingLine", "Vyg. LineManagement", "YVVygLineInfoList", "openShipLineAddWin",
                    "YVVygLineInfoAdd"),
        opensDialog("VYG_ItemImplement", kItems, "vygExecutionList", "openTraceItemAddWin",
                    "YVVygTraceItemAdd")
            .following(kOpenItem),
        opensDialog("VYG_ItemImplement", kItems, "vygExecutionList", "editTraceItemAddWin",
                    "YVVygTraceItemAdd")
            .following(kOpenItem),
        deletes("VYG_ItemImplement", kItems, "vygExecutionList", "delTraceItem")
            .following(kOpenItem)
            .choosing(QStringLiteral("IE002"))
            .goneFrom(QStringLiteral("vyg_item_execute.itemExecuteNo")),
        bringsTab("VYG_ItemImplement", kItems, "vygPlanItemList", "tabIndexChangedSlot")
            .following(QStringLiteral("voyageNo=VY002")),
        // A plan form opened above opens its line picker.
        opensPicker("YVVygPlanInfoAdd", "openComLineWin", "YVVygLineSelectList"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_VYG_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Vyg"),
                                  {QStringLiteral("YVVyg")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()},
                                 {{}, {}, {}, kOpeners});
}

// The repair classes as other code reaches them: a row per class of the names table
// (plugins/rep/rep.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta): the application's open slots open the
// window, the part lists' add and edit slots the form, their delete slots ask and delete, the
// repair order form's equipment slot opens the equipment picker (lent by a test peer).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensPicker;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kFunctions = {QStringLiteral("REP_ProjectInfo"), QStringLiteral("REP_ArrangeInfo"),
                                QStringLiteral("REP_PlanManagementInfo"),
                                QStringLiteral("REP_YearPlanApprove")};

const char *const kProjects = "Repair Project Management";

// The work orders a repair order affects, chosen anew; a part scheduled for an order and a part it
// consumed, added; a repair order of an open work, added, with its equipment picker.
const QList<YVTestModuleMeta::Opener> kOpeners = {
    {"REP_ProjectInfo", kProjects, "YVRepEffectWosList", "openUpdateWin", nullptr, "repairNo=RR0001"},
    {"REP_ProjectInfo", kProjects, "YVRepScheduledPrtList", "openShdPrtAddWin", nullptr, "repairNo=RR0001"},
    {"REP_ProjectInfo", kProjects, "YVRepPrtConsumptionList", "openPrtCmpAddWin", nullptr, "repairNo=RR0001"},
    {"REP_ProjectInfo", kProjects, "YVRepInfoList", "openAddWin", "selectEquWin", "workNo=RW0001"},
};

QList<Call> callCases()
{
    return {
        opensWindow("Annual Plan Arrange", "openArrangeWin"),
        opensDialog("REP_ProjectInfo", kProjects, "YVRepScheduledPrtList", "openShdPrtEditWin",
                    "YVRepScheduledPrtAdd")
            .following("repairNo=RR0001"),
        opensDialog("REP_ProjectInfo", kProjects, "YVRepPrtConsumptionList", "openPrtCmpAddWin",
                    "YVRepPrtConsumptionAdd")
            .following("repairNo=RR0002"),
        // A confirmed order's parts stay: those of a finished one go.
        deletes("REP_ProjectInfo", kProjects, "YVRepScheduledPrtList", "deleteShdPart")
            .following("repairNo=RR0002")
            .goneFrom("rep_needed_part.neededPartNo"),
        deletes("REP_ProjectInfo", kProjects, "YVRepPrtConsumptionList", "deletePartCmp")
            .following("repairNo=RR0002")
            .goneFrom("rep_used_part.usedPartNo"),
        // The repair order form an opener opened borrows the equipment picker.
        opensPicker("YVRepInfoAdd", "selectEquWin", "YVQPickerWin"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_REP_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Rep"),
                                  {QStringLiteral("YVRep")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()},
                                 {{yvTestPath(YV_REP_PEER_EQU)}, {}, {}, kOpeners});
}

// The repair classes as other code reaches them: a row per class with its base and the signals and
// slots callers name, and the forwarded slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVRepAnnualPlanArrangeDetail", "YVQWidget", {}, {}},
        {"YVRepProjectDetail",
         "YVQAppSubWin",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVRepApp",
         "YVQApp",
         {},
         {"openRepProjectWin()", "openArrangeWin()", "openManagemetnWin()", "openRepFinWin()",
          "openAnnualPlanApproveWin()"}},
        {"YVRepAnnualPlanList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openCopyWin()",
          "openEditWin()", "deleteRepAnnualPlan()", "reply(QString,YVQReply*)", "refresh()",
          "openSelfPrintDlg()", "submitAnnualPlan()"}},
        {"YVRepAnnualPlanDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVRepAnnualPlanAdd",
         "YVQAppSubWin",
         {"planUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepAnnualPlanApproveHistoryList", "YVQDataListView", {"selectedItemChangedSignal(QString)"}, {}},
        {"YVRepAnnualPlanApproveList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)", "openEditWin()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()", "approvePass()", "approveFail()"}},
        {"YVRepAnnualPlanArrangeList",
         "YVQDataListView",
         {"selectItemSignals(QString)"},
         {"changeByKey(QString,QString)", "refresh()", "itemClicked(QModelIndex,QModelIndex)",
          "openArrangeAddWin()", "openArrangeEditWin()", "deleteArrange()", "arrange()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVRepAnnualPlanArrangeAdd",
         "YVQAppSubWin",
         {"arrangeUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepProjectList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"changeByShip(QString,QString)", "refresh()", "itemClicked(QModelIndex)",
          "itemDoubleClick(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()", "openCopyWin()",
          "openDetailWin()", "deleteProject()", "reply(QString,YVQReply*)", "openSelfPrintDlg()",
          "finishProject()"}},
        {"YVRepProjectAdd",
         "YVQAppSubWin",
         {"projectUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepWorkComposeList",
         "YVQWidget",
         {"sendProjectID(QString,QString,QString)"},
         {"getProjectID(QString,QString,QString)"}},
        {"YVRepWorkList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"reply(QString,YVQReply*)", "changeByKey(QString,QString,QString)", "refresh()",
          "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()", "openCopyWin()",
          "deleteEngineering()", "openDetailWin()", "openSelfPrintDlg()", "finishWork()"}},
        {"YVRepWorkAdd",
         "YVQAppSubWin",
         {"workUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepWorkDetail", "YVQAppSubWin", {}, {"reply(QString,YVQReply*)"}},
        {"YVRepInfoDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVRepEffectWosList",
         "YVQDataListView",
         {"signalToSetInitValue()"},
         {"changeByKey(QString,QString)", "openUpdateWin()", "refresh()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVRepEffectWosUpdateList",
         "YVQAppSubWin",
         {"repairWosUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepAnnualPlanApproveAdd",
         "YVQAppSubWin",
         {"repApproveUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVRepInfoList",
         "YVQDataListView",
         {"selectedRepInfo(QString,QString)", "selectedEquID(QString)"},
         {"changeByKey(QString,QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()",
          "openCopyWin()", "openEditWin()", "deleteRepAnnualPlan()", "reply(QString,YVQReply*)", "refresh()",
          "addFinishInfoWin()", "confirmFinish()", "openSelfPrintDlg()"}},
        {"YVRepInfoAdd",
         "YVQAppSubWin",
         {"repUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "selectEquWin()",
          "selectEquInfo(QString,QString)", "setUIInitEndTime()"}},
        {"YVRepScheduledPrtList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "changeByEquKey(QString)", "openShdPrtAddWin()", "openShdPrtEditWin()",
          "deleteShdPart()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVRepPrtConsumptionList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "changeByEquKey(QString)", "openPrtCmpAddWin()", "openPrtCmpEditWin()",
          "deletePartCmp()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVRepScheduledPrtAdd",
         "YVQAppSubWin",
         {"shdPrtUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "openSelectWin()", "openPartWin()", "reply(QString,YVQReply*)",
          "getShdPrtInfo(QString,QString,QString)"}},
        {"YVRepPrtConsumptionAdd",
         "YVQAppSubWin",
         {"shdPrtUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "openSelectWin()", "reply(QString,YVQReply*)",
          "getShdPrtInfo(QString,QString,QString)", "openPartWin()"}},
        {"YVRepAPManagementWin", "YVQAppMainWin", {}, {}},
        {"YVRepAnnualPlanApproveWin", "YVQAppMainWin", {}, {}},
        {"YVRepAPArrangeWin", "YVQAppMainWin", {}, {}},
        {"YVRepProjectWin", "YVQAppMainWin", {}, {}},
    };
}

const QStringList kFunctions = {QStringLiteral("REP_ProjectInfo"), QStringLiteral("REP_ArrangeInfo"),
                                QStringLiteral("REP_PlanManagementInfo"),
                                QStringLiteral("REP_YearPlanApprove")};

const char *const kProjects = "Repair Project Management";

// The work orders a repair order affects, chosen anew; a part scheduled for an order and a part it
// consumed, added.
const QList<YVTestModuleMeta::Opener> kOpeners = {
    {"REP_ProjectInfo", kProjects, "YVRepEffectWosList", "openUpdateWin", nullptr, "repairNo=RR0001"},
    {"REP_ProjectInfo", kProjects, "YVRepScheduledPrtList", "openShdPrtAddWin", nullptr, "repairNo=RR0001"},
    {"REP_ProjectInfo", kProjects, "YVRepPrtConsumptionList", "openPrtCmpAddWin", nullptr, "repairNo=RR0001"},
};

QList<Call> callCases()
{
    return {
        opensWindow("Annual Plan Arrange", "openArrangeWin"),
        opensDialog("REP_ProjectInfo", kProjects, "YVRepScheduledPrtList", "openShdPrtEditWin", "YVRepScheduledPrtAdd")
            .following("repairNo=RR0001"),
        opensDialog("REP_ProjectInfo", kProjects, "YVRepPrtConsumptionList", "openPrtCmpAddWin",
                    "YVRepPrtConsumptionAdd")
            .following("repairNo=RR0002"),
        deletes("REP_ProjectInfo", kProjects, "YVRepScheduledPrtList", "deleteShdPart")
            .following("repairNo=RR0003")
            .goneFrom("rep_needed_part.neededPartNo"),
        deletes("REP_ProjectInfo", kProjects, "YVRepPrtConsumptionList", "deletePartCmp")
            .following("repairNo=RR0003")
            .goneFrom("rep_used_part.usedPartNo"),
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
                                  classCases(),
                                  {},
                                  callCases()},
                                 {{}, {}, {}, kOpeners});
}

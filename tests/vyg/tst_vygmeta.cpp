// The voyage classes as other code reaches them: a row per class with its base and the signals and
// slots callers name, and the forwarded slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::bringsTab;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVVygPlanInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)", "realStatrtTimeSignal(QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()",
          "openAssignWin()", "deletePlanInfo()", "reply(QString,YVQReply*)", "refresh()", "startNavigation()",
          "finishNavigation()", "filedNavigation()", "openSelfPrintDlg()"}},
        {"YVVygNumInfoDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVVygFinishEdit",
         "YVQAppSubWin",
         {"vygFinishUpdateSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeDateTime(QDateTime)"}},
        {"YVVygApp",
         "YVQApp",
         {},
         {"openLineManagementWin()", "openPlanManagementWin()", "openTraceManagementWin()",
          "openItemManagementWin(int)"}},
        {"YVVygPlanInfoAdd",
         "YVQAppSubWin",
         {"vygPlanInfoUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openComLineWin()",
          "getLineInfo(QString,QString,QString,QString,QString,QString)", "changeDateTime(QDateTime)",
          "addFromExistVyg()", "getExistVygNo(QString)"}},
        {"YVVygPrePareList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "finishedPrepare()", "openPrepareAddWin()",
          "openPrepareEditWin()", "deletePrepare()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVVygPrePareAdd",
         "YVQAppSubWin",
         {"prepareDetailListUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygPlanAnchorList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "openPlanAnchorAddWin()", "openPlanAnchorEditWin()",
          "deletePlanAnchor()", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()",
          "changeByTime(QString)"}},
        {"YVVygPlanAnchorAdd",
         "YVQAppSubWin",
         {"anchorDetailListUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeDateTime(QDateTime)"}},
        {"YVVygPlanItemList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"changeByKey(QString,QString)", "refresh()", "openPlanItemAddWin()", "openPlanItemEditWin()",
          "deletePlanItem()", "finishedPlanItem()", "reply(QString,YVQReply*)",
          "itemClicked(QModelIndex,QModelIndex)", "openSelfPrintDlg()"}},
        {"YVVygPlanItemAdd",
         "YVQAppSubWin",
         {"planItemDetailListUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygLineInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)",
          "selectedLineInfoSignal(QString,QString,QString,QString,QString,QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "openShipLineAddWin()", "editShipLineAddWin()",
          "delShipLine()", "reply(QString,YVQReply*)", "getSelectLineInfo()", "openSelfPrintDlg()"}},
        {"YVVygLineInfoAdd",
         "YVQAppSubWin",
         {"shipLineUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygLineInfoDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVVygLinePrePareList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openPrepareAddWin()", "openPrepareEditWin()", "deletePrepare()",
          "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVVygLinePrePareAdd",
         "YVQAppSubWin",
         {"prepareAddUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygPersonList",
         "YVQDataListView",
         {},
         {"changeByVyg(QString)", "refresh()", "openEditWin()", "deleteInfo()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVVygAssignmentWin",
         "YVQAppSubWin",
         {"assignmentUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openPsnSlectWin()",
          "setEmpInfo(QString,QString)", "setPsnInfo(QVariant)"}},
        {"YVVygTraceItemList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "changeByKey(QString,QString,QString)", "itemClicked(QModelIndex,QModelIndex)",
          "openTraceItemAddWin()", "editTraceItemAddWin()", "delTraceItem()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVVygTraceItemAdd",
         "YVQAppSubWin",
         {"traceItemUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVVygItemVygNumList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refresh()", "changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVVygItemAlarmList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"refresh()", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "changeByKey(QString)", "openSelfPrintDlg()"}},
        {"YVVygLineManagementWin", "YVQAppMainWin", {}, {}},
        {"YVVygPlanManagementWin", "YVQAppMainWin", {}, {}},
        {"YVVygTraceManagementWin", "YVQAppMainWin", {}, {}},
        {"YVVygItemManagementWin", "YVQAppMainWin", {}, {"tabIndexChangedSlot(int)"}},
        {"YVVygLineSelectList",
         "YVQAppSubWin",
         {"selectedLineInfoSignal(QString,QString,QString,QString,QString,QString)"},
         {"itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "refresh()", "saveInfo()"}},
        {"YVVygAllInfoList",
         "YVQAppSubWin",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)", "refresh()",
          "saveInfo()"}},
    };
}

// Signatures the design replaced: the template picker hands the chosen voyage back whole and the
// form builds the copy from its values (no copy is stored before the form is saved), so the form
// takes the voyage, not the number of a copy the server made.
const YVTestMeta::Mended kMended = {
    {QStringLiteral("YVVygPlanInfoAdd::getExistVygNo(QString)"), QStringLiteral("takeTemplate(QVariantMap)")},
    {QStringLiteral("YVVygAllInfoList::selectedItemChangedSignal(QString)"), QStringLiteral("picked(QVariantMap)")},
    // The second text of the voyage list's selection is always empty: the voyage number goes alone.
    {QStringLiteral("YVVygPlanInfoList::selectedItemChangedSignal(QString,QString)"),
     QStringLiteral("selectedItemChangedSignal(QString)")},
};

// A new plan of the ship S001 with its line picker, and another with its template picker.
const QList<YVTestModuleMeta::Opener> kOpeners = {
    {"VYG_PassagePlan", "Vyg. PlanManagement", "YVVygPlanInfoList", "openAddWin", "openComLineWin", "shipNo=S001"},
    {"VYG_PassagePlan", "Vyg. PlanManagement", "YVVygPlanInfoList", "openAddWin", "addFromExistVyg", "shipNo=S001"},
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
                                  classCases(),
                                  kMended,
                                  callCases()},
                                 {{}, {}, {}, kOpeners});
}

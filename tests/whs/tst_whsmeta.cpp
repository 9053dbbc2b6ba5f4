// The warehouse classes as other code reaches them: a row per class with its base and the signals and
// slots callers name, and the forwarded slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;

namespace {

const QString kRec = QStringLiteral("reply(QString,YVQReply*)");

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVWhsApp",
         "YVQApp",
         {},
         {"openStockAlarmWin()", "openStockInfoWin()", "openCheckWin()", "openTypeWin()", "openInfoWin()",
          "openAlarmWin()", "openOutWin()", "openInWin()"}},
        {"YVWhsTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString)", "selectedItemChangedSignalAddName(QString,QString,QString)",
          "showChildDeptSignal(QString,QString,QString,QString)"},
         {"refresh()", "nodeItemClicked(QModelIndex)", kRec, "getSelectedDeptID()"}},
        {"YVWhsInfoWin", "YVQAppMainWin", {}, {}},
        {"YVWhsInfoList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString,QString,QString)", kRec, "openAddWin()", "openEditWin()",
          "deleteWarehouse()", "refresh()", "openSelfPrintDlg()"}},
        {"YVWhsTypeWin", "YVQAppMainWin", {}, {}},
        {"YVWhsTypeList",
         "YVQDataListView",
         {},
         {"openWhsTypeAddWin()", "openWhsTypeEditWin()", "deleteWhsType()", "refresh()", "openSelfPrintDlg()",
          kRec}},
        {"YVWhsTypeAdd",
         "YVQAppSubWin",
         {"whsUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec}},
        {"YVWhsList",
         "YVQDataListView",
         {"selectItemSignals(QString,QString)"},
         {"refresh()", "itemClicked(QModelIndex)", "itemDoubleClick(QModelIndex,QModelIndex)", kRec}},
        {"YVWhsInvenManageWin", "YVQAppMainWin", {}, {}},
        {"YVWhsItemsList",
         "YVQDataListView",
         {},
         {"changeByeKey(QString)", "refresh()", "openStockInWin()", "openStockOutWin()", "openKeepPlaceWin()",
          "openSelfPrintDlg()", kRec}},
        {"YVWhsStockAlarmList",
         "YVQDataListView",
         {},
         {"changeByeKey(QString)", "refresh()", "openSelfPrintDlg()", kRec}},
        {"YVWhsKeepPlace",
         "YVQAppSubWin",
         {"whsKeepPlaceUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec}},
        {"YVWhsStackIoWin", "YVQAppMainWin", {}, {"tabIndexChangedSlot(int)"}},
        {"YVWhsStockInList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "submitStockSheetIn()", "itemClicked(QModelIndex,QModelIndex)",
          "openEnterWhsWin()", "openEditSsiWin()", "deleteSheet()", "refresh()", kRec, "openSelfPrintDlg()"}},
        {"YVWhsStockOutList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "submitStockSheetOut()", "itemClicked(QModelIndex,QModelIndex)",
          "openOutOFWhsWin()", "openEditSsoWin()", "deleteSheet()", "refresh()", kRec, "openSelfPrintDlg()"}},
        {"YVWhsIODetail", "YVQDataListView", {}, {"changeByKey(QString)", kRec, "refresh()"}},
        {"YVWhsIORecordList",
         "YVQDataListView",
         {},
         {"refresh()", "openIOEntityAddWin()", "openIOEntityModifyWin()", "deleteEntity()", kRec}},
        {"YvWhsStockSheetIn",
         "YVQAppSubWin",
         {"stockInUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec, "confirm()"}},
        {"YvWhsStockSheetOut",
         "YVQAppSubWin",
         {"stockOutUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec, "confirm()"}},
        {"YVWhsOutEntitySelectList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString,QString)"},
         {"itemDoubleClicked(QModelIndex)", "selectItem()", kRec, "refresh()"}},
        {"YVWhsIOEntityEdit", "YVQAppSubWin", {"entityUpdatedSignal(QString,int)"}, {"saveInfo()", "resetInput()", kRec}},
        {"YVWhsIOEntityAdd",
         "YVQAppSubWin",
         {"entityUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec, "requestComboName(int)", "entityNameClear()", "openSubWin()",
          "getPrtInfo(QString,QString,QString)", "getMtrInfo(QString,QString,QString)"}},
        {"YVWhsStockAlarmWin", "YVQAppMainWin", {}, {}},
        {"YVWhsAlertList",
         "YVQDataListView",
         {},
         {"changeByWhsId(QString,QString)", "openWhsAlertAddWin()", "openWhsAlertEditWin()",
          "deleteWhsAlert()", "refresh()", kRec, "openSelfPrintDlg()"}},
        {"YVWhsAlertAdd",
         "YVQAppSubWin",
         {"whsAlertAddSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec}},
        {"YVWhsCheckManageWin", "YVQAppMainWin", {}, {}},
        {"YVWhsHisRecordList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "checkRecordUpdateSiganal()"},
         {"itemClicked(QModelIndex)", "itemDoubleClick(QModelIndex,QModelIndex)", "openAddWin()",
          "openEditWin()", "submitChkRecord()", "refresh()", "regulate()", kRec, "openSelfPrintDlg()"}},
        {"YVWhsDetailRecList",
         "YVQDataListView",
         {"selectItemSignal(QString)"},
         {"changeByKey(QString)", kRec, "refresh()", "openSelfPrintDlg()"}},
        {"YVWhsCheckRecordAdd",
         "YVQAppSubWin",
         {"chkRecordUpdatedSignal(QString,int)", "sendWhsNo(QString)"},
         {"saveInfo()", "resetInput()", "setUIInitEndTime()", kRec}},
        {"YVWhsIntvenDiffList",
         "YVQDataListView",
         {"dateCompleteSignal()"},
         {"initUI()", "openAddWin()", "openEditWin()", "deleteRecord()", "refresh()", kRec,
          "changeByWhsNo(QString)"}},
        {"YVWhsCheckEntityAdd",
         "YVQAppSubWin",
         {"entityUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec, "requestComboName(int)", "openSubWin()",
          "getPrtInfo(QString,QString,QString)", "getMtrInfo(QString,QString,QString)"}},
        {"YVWhsEditCheckRecord",
         "YVQAppSubWin",
         {"entityUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "countDiff(QString)", "countNow(QString)", kRec}},
        {"YVWhsInfoAdd",
         "YVQAppSubWin",
         {"whsUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", kRec}},
    };
}

const QStringList kFunctions = {QStringLiteral("WHS_BasicInfo"), QStringLiteral("WHS_StockIn"),
                                QStringLiteral("WHS_Type"),      QStringLiteral("WHS_Alarm"),
                                QStringLiteral("WHS_StockInfo"), QStringLiteral("WHS_StockCheck")};

QList<Call> callCases()
{
    return {
        opensWindow("Warehouse Type", "openTypeWin"),
        opensDialog("WHS_Type", "Warehouse Type", "YVWhsTypeList", "openWhsTypeAddWin", "YVWhsTypeAdd"),
        deletes("WHS_Alarm", "Warehouse Alarm", "YVWhsAlertList", "deleteWhsAlert")
            .following("whsNo=WH004")
            .goneFrom("whs_alarm.alarmNo"),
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
                                  classCases(),
                                  {},
                                  callCases()});
}

// The finance classes as other code reaches them: a row per class with its base and the signals and
// slots callers name, and the forwarded slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::CallCase;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVFinBillApproaveWin", "YVQAppMainWin", {}, {}},
        {"YVFinBillCheckWin", "YVQAppMainWin", {}, {}},
        {"YVFinBillManagementWin", "YVQAppMainWin", {}, {}},
        {"YVFinBillPaymentWin", "YVQAppMainWin", {}, {}},
        {"YVFinBudgetWin", "YVQAppMainWin", {}, {}},
        {"YVFinExpenseWin", "YVQAppMainWin", {}, {}},
        {"YVFinSettleDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVFinSettleDetailList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)", "openEditWin()",
          "reply(QString,YVQReply*)", "refresh()", "openSelfPrintDlg()"}},
        {"YVFinSettleDetailAdd",
         "YVQAppSubWin",
         {"settleDetailUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinApp",
         "YVQApp",
         {},
         {"openFinBudgetWin()", "openFinExpenseWin()", "openBillManagementWin()", "openShipBudgetWin()",
          "openBudgetApprove()", "openBillApprove()", "openBillPay()", "openBillCheck()", "openPayment()"}},
        {"YVFinBillApprovalList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "openEditWin()", "refresh()", "openApprovedWin()", "openRejectedWin()", "openSelfPrintDlg()"}},
        {"YVFinBillCheckList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)", "refresh()",
          "reply(QString,YVQReply*)", "checkCorrectBillCheckWin()", "checkErrorBillCheckWin()",
          "fileOnBillCheck()", "openSelfPrintDlg()"}},
        {"YVFinBillInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "openAddWin()", "openEditWin()", "deleteBillInfo()", "refresh()", "applyPayment()",
          "reactToToggle(bool)", "dateChangedSlot(QDate)", "openSelfPrintDlg()"}},
        {"YVFinBillPaymentInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"refresh()", "changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)",
          "reply(QString,YVQReply*)", "surePayment()", "openSelfPrintDlg()"}},
        {"YVFinBudgetList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByShip(QString)", "openSelfPrintDlg()", "itemClicked(QModelIndex,QModelIndex)",
          "openAddWin()", "openEditWin()", "deleteFinBudget()", "submitFinBudget()",
          "reply(QString,YVQReply*)", "refresh()"}},
        {"YVFinBudgetAdd", "YVQAppSubWin", {}, {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinBudgetDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVFinBudgetDetailList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "openFinEditWin()", "refresh()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVFinBudgetDetailEdit",
         "YVQAppSubWin",
         {},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinBudgetApproveHisList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVFinBudgetApprovalWin", "YVQAppMainWin", {}, {}},
        {"YVFinBudgetApprovalList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString,QString)"},
         {"changeByShip(QString,QString)", "itemClicked(QModelIndex,QModelIndex)", "showAll()",
          "openApprovaPassWin()", "openApprovaRefuseWin()", "openEditWin()", "reply(QString,YVQReply*)",
          "refresh()", "openSelfPrintDlg()"}},
        {"YVFinShipBudgetWin", "YVQAppMainWin", {}, {}},
        {"YVFinShipBudgetList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "refresh()", "openEditWin()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVFinExpenseList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "openAddWin()", "openEditWin()",
          "deleteFinExpense()", "reply(QString,YVQReply*)", "refresh()", "dateChangedSlot(QDate)",
          "openSelfPrintDlg()"}},
        {"YVFinExpenseDetail",
         "YVQWidget",
         {},
         {"changeByKey(QString)", "refresh()", "reply(QString,YVQReply*)"}},
        {"YVFinSettleList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "openSettleWin()",
          "reply(QString,YVQReply*)", "refresh()", "openSelfPrintDlg()", "settleInit()"}},
        {"YVFinSettleInitAdd",
         "YVQAppSubWin",
         {"settleInfoUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeBySum(QString)",
          "changeByTotalSum(QString)"}},
        {"YVFinSettlementSetting",
         "YVQAppSubWin",
         {"finSettlementSettingCommandSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinBillInfoAdd",
         "YVQAppSubWin",
         {"billInfoUpdateSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "toggledSlots(bool)", "openProjectTree()",
          "getBudgetProjectInfo(QString,QString)"}},
        {"YVFinBudgetItemTree",
         "YVQAppSubWin",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refresh()", "reply(QString,YVQReply*)", "closeWin()", "nodeClicked(QModelIndex)"}},
        {"YVFinShipBudgetUpdateList",
         "YVQAppSubWin",
         {"shipBudgetUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeCheckBoxState(QModelIndex)"}},
        {"YVFinBillApprovalEdit",
         "YVQAppSubWin",
         {"billApprovalUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinBillCheckEdit",
         "YVQAppSubWin",
         {"finBillCheckUpdatedSignal(QString)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinBudgetApprovalEdit",
         "YVQAppSubWin",
         {"BudgetApprovalUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinExpenseAdd",
         "YVQAppSubWin",
         {},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "getBudgetProject()",
          "setItem(QString,QString)"}},
    };
}

const QStringList kFunctions = {
    QStringLiteral("FIN_ShipBudget"), QStringLiteral("FIN_BudgetApprove"), QStringLiteral("FIN_Config"),
    QStringLiteral("FIN_BillBasic"),  QStringLiteral("FIN_BillApprove"),   QStringLiteral("FIN_BillPay"),
    QStringLiteral("FIN_BillCheck"),  QStringLiteral("FIN_Expense"),       QStringLiteral("FIN_Payment")};

// The bill form with its project picker, and the ship's budget items, each of the ship S001.
const QList<YVTestModuleMeta::Opener> kOpeners = {
    {"FIN_BillBasic", "Bill Management", "YVFinBillInfoList", "openAddWin", "openProjectTree", "orgNo=S001"},
    {"FIN_Config", "Ship Budget Config", "YVFinShipBudgetList", "openEditWin", nullptr, "orgNo=S001"},
};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Fin. Bill Payment", nullptr, nullptr, nullptr, "openBillPay", CallCase::OpensWindow,
         nullptr},
        {"FIN_ShipBudget", "Fin. ShipBudget", "YVFinBudgetList", "orgNo=S001", "BUD005", "deleteFinBudget",
         CallCase::Deletes, "fin_budget_info.budgetNo"},
    };
}

} // namespace

int main(int argc, char **argv)
{
    const YVTestModuleMeta::Module module{QStringLiteral(YV_FIN_PLUGIN),
                                    QStringLiteral("Yorvan.TivApp.Fin"),
                                    {QStringLiteral("YVFin")},
                                    kFunctions,
                                    classCases(),
                                    {},
                                    {},
                                    callCases()};
    YVTestModuleMeta::Setup setup;
    setup.openers = kOpeners;
    return YVTestModuleMeta::run(argc, argv, module, setup);
}

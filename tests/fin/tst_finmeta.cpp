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
        {"YVFinExpenseAdd",
         "YVQAppSubWin",
         {},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "getBudgetProject()",
          "setItem(QString,QString)"}},
    };
}

// Names not carried yet. Each must still be missing; carried, it is taken off here.
const QStringList kLeft = {
    QStringLiteral("YVFinSettleDetailList::changeByKey(QString)"),
    QStringLiteral("YVFinSettleDetailAdd::settleDetailUpdatedSignal(QString,int)"),
    QStringLiteral("YVFinBillCheckList::changeByKey(QString)"),
    QStringLiteral("YVFinBillPaymentInfoList::changeByKey(QString)"),
    QStringLiteral("YVFinBudgetList::selectedItemChangedSignal(QString,QString)"),
    QStringLiteral("YVFinBudgetDetailList::changeByKey(QString,QString)"),
    QStringLiteral("YVFinBudgetApprovalList::selectedItemChangedSignal(QString,QString)"),
    QStringLiteral("YVFinBudgetApprovalList::changeByShip(QString,QString)"),
    QStringLiteral("YVFinBudgetApprovalList::showAll()"),
    QStringLiteral("YVFinBudgetApprovalList::openApprovaPassWin()"),
    QStringLiteral("YVFinBudgetApprovalList::openApprovaRefuseWin()"),
    QStringLiteral("YVFinShipBudgetList::changeByKey(QString,QString)"),
    QStringLiteral("YVFinSettleList::changeByShip(QString)"),
    QStringLiteral("YVFinSettleInitAdd::settleInfoUpdatedSignal()"),
    QStringLiteral("YVFinSettleInitAdd::changeBySum(QString)"),
    QStringLiteral("YVFinSettleInitAdd::changeByTotalSum(QString)"),
    QStringLiteral("YVFinSettlementSetting::finSettlementSettingCommandSignal()"),
    QStringLiteral("YVFinExpenseAdd::getBudgetProject()"),
    QStringLiteral("YVFinExpenseAdd::setItem(QString,QString)"),
};

const QStringList kFunctions = {
    QStringLiteral("FIN_ShipBudget"), QStringLiteral("FIN_BudgetApprove"), QStringLiteral("FIN_Config"),
    QStringLiteral("FIN_BillBasic"),  QStringLiteral("FIN_BillApprove"),   QStringLiteral("FIN_BillPay"),
    QStringLiteral("FIN_BillCheck"),  QStringLiteral("FIN_Expense"),       QStringLiteral("FIN_Payment")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Fin. Bill Payment", nullptr, nullptr, nullptr, "openBillPay", CallCase::OpensWindow,
         nullptr},
    };
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {QStringLiteral(YV_FIN_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Fin"),
                                  {QStringLiteral("YVFin")},
                                  kFunctions,
                                  classCases(),
                                  {},
                                  kLeft,
                                  callCases()});
}

// The finance classes as other code reaches them: by the names of their signals and slots, a row
// per class. Each class of the loaded plug-in (its application, its windows with their panes, the
// panes and dialogs its families join) must derive from the base its callers take it for and
// carry every listed signal and slot under its normalised signature, so a connection by that
// signature succeeds. The forwarded slots do their work when called by name.
#include "YVTestEnv.h"
#include "YVTestMeta.h"
#include "YVTestMetaTable.h"

#include "YVQApp.h"
#include "YVQWorkbench.h"

#include <QtTest>

using YVTestMetaTable::CallCase;
using YVTestMetaTable::ClassCase;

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
        {"YVFinBillInfoAdd",
         "YVQAppSubWin",
         {},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "openProjectTree()",
          "getBudgetProjectInfo(QString,QString)"}},
        {"YVFinBillApprovalList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByShip(QString)", "itemClicked(QModelIndex,QModelIndex)", "reply(QString,YVQReply*)",
          "openEditWin()", "refresh()", "openApprovedWin()", "openRejectedWin()", "openSelfPrintDlg()"}},
        {"YVFinBillApprovalEdit",
         "YVQAppSubWin",
         {"billApprovalUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinBillCheckList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString)", "itemClicked(QModelIndex,QModelIndex)", "refresh()",
          "reply(QString,YVQReply*)", "checkCorrectBillCheckWin()", "checkErrorBillCheckWin()",
          "fileOnBillCheck()", "openSelfPrintDlg()"}},
        {"YVFinBillCheckEdit",
         "YVQAppSubWin",
         {"finBillCheckUpdatedSignal(QString)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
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
        {"YVFinBillPaymentInfoAdd",
         "YVQAppSubWin",
         {"finPaymentInfoUpdatedSignal(QString)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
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
        {"YVFinBudgetApprovalEdit",
         "YVQAppSubWin",
         {"BudgetApprovalUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVFinShipBudgetWin", "YVQAppMainWin", {}, {}},
        {"YVFinShipBudgetList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "refresh()", "openEditWin()", "reply(QString,YVQReply*)",
          "openSelfPrintDlg()"}},
        {"YVFinShipBudgetUpdateList",
         "YVQAppSubWin",
         {"shipBudgetUpdatedSignal()"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)", "changeCheckBoxState(QModelIndex)"}},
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
        {"YVFinBudgetItemTree",
         "YVQAppSubWin",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refresh()", "reply(QString,YVQReply*)", "closeWin()", "nodeClicked(QModelIndex)"}},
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
const QStringList kLeft = {};

const QStringList kFunctions = {
    QStringLiteral("FIN_ShipBudget"), QStringLiteral("FIN_BudgetApprove"), QStringLiteral("FIN_Config"),
    QStringLiteral("FIN_BillBasic"),  QStringLiteral("FIN_BillApprove"),   QStringLiteral("FIN_BillPay"),
    QStringLiteral("FIN_BillCheck"),  QStringLiteral("FIN_Expense"),       QStringLiteral("FIN_Payment")};

QList<CallCase> callCases()
{
    return {
        {nullptr, "Fin. Bill Payment", nullptr, nullptr, nullptr, "openBillPay", CallCase::OpensWindow,
         nullptr, nullptr, nullptr},
        {"FIN_ShipBudget", "Fin. ShipBudget", "YVFinBudgetList", "orgNo=S001", "BUD005", "deleteFinBudget",
         CallCase::Deletes, "Are you sure to delete this pice of budget ?", "fin_budget_info", "BUD005"},
    };
}

} // namespace

class TstFinMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    YVTestEnv m_env{QStringLiteral(YV_FIN_PLUGIN), QStringLiteral("Yorvan.TivApp.Fin")};
    YVTestMetaTable::Collector m_metas{{QStringLiteral("YVFin")}};
    YVQApp *m_app = nullptr;
};

void TstFinMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_app = YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Fin"));
    QVERIFY(m_app);
    m_metas.collectApp(m_app, kFunctions);
}

void TstFinMeta::cleanupTestCase()
{
    m_env.stop();
}

void TstFinMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    QTest::addColumn<int>("index");
    const QList<ClassCase> cases = classCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstFinMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const ClassCase c = classCases().at(index);
    const QMetaObject *meta = m_metas.meta(QLatin1String(c.name));
    QVERIFY2(meta, c.name);
    QVERIFY2(YVTestMeta::derives(meta, c.base), c.base);
    const QStringList missing = YVTestMetaTable::missing(meta, c, {}, kLeft);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstFinMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<int>("index");
    const QList<CallCase> cases = callCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).slot) << i;
}

void TstFinMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(int, index);
    YVTestMetaTable::run(m_env, m_app, callCases().at(index));
}

QTEST_MAIN(TstFinMeta)
#include "tst_tst_finmeta.moc"

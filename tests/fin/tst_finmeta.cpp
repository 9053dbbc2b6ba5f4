// The finance classes as other code reaches them: a row per class of the names table
// (plugins/fin/fin.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"

#include "YVQAppMainWin.h"

using namespace YVTestModuleMeta;

namespace {

const QStringList kFunctions = {
    QStringLiteral("FIN_ShipBudget"), QStringLiteral("FIN_BudgetApprove"), QStringLiteral("FIN_Config"),
    QStringLiteral("FIN_BillBasic"),  QStringLiteral("FIN_BillApprove"),   QStringLiteral("FIN_BillPay"),
    QStringLiteral("FIN_BillCheck"),  QStringLiteral("FIN_Expense"),       QStringLiteral("FIN_Payment")};

// The bill form with its project picker, the ship's budget items, and the payment of its approved
// bill, each of the ship S001.
const QList<Opener> kOpeners = {
    {"FIN_BillBasic", "Bill Management", "YVFinBillInfoList", "openAddWin", "openProjectTree", "orgNo=S001"},
    {"FIN_Config", "Ship Budget Config", "YVFinShipBudgetList", "openEditWin", nullptr, "orgNo=S001"},
    {"FIN_BillPay", "Fin. Bill Payment", "YVFinBillPaymentInfoList", "surePayment", nullptr, "orgNo=S001"},
};

// The bill window on the ship S001, whose budget items the bill form's picker lists.
bool billsOfShip(YVTestEnv &env)
{
    auto *bills = qobject_cast<YVQAppMainWin *>(env.window(QStringLiteral("Bill Management")));
    if (!bills)
        return false;
    YVTestPanes::chooseShip(bills, QStringLiteral("S001"));
    return bills->getShipNo() == QLatin1String("S001");
}

QList<Call> calls()
{
    return {
        opensWindow("Fin. Bill Payment", "openBillPay"),
        deletes("FIN_ShipBudget", "Fin. ShipBudget", "YVFinBudgetList", "deleteFinBudget")
            .following("orgNo=S001")
            .choosing("BUD005")
            .goneFrom("fin_budget_info.budgetNo"),
        // The bill form's budget item picker, opened above.
        handsBack("YVFinBudgetItemTree", "closeWin", "selectedItemChangedSignal(QString,QString)"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return run(argc, argv,
               {yvTestPath(YV_FIN_PLUGIN),
                QStringLiteral("Yorvan.TivApp.Fin"),
                {QStringLiteral("YVFin")},
                kFunctions,
                {},
                {},
                calls()},
               {{}, {}, billsOfShip, kOpeners});
}

#ifndef YVFINAPP_H
#define YVFINAPP_H

#include "YVQModuleApp.h"

// The finance module's application object: the "Fin Management" menu and the finance windows by
// function key ("FIN_ShipBudget" budgets, "FIN_BudgetApprove" their approval, "FIN_Config" the budget
// items of each ship, "FIN_BillBasic" bills, "FIN_BillApprove" their approval, "FIN_BillPay" payment,
// "FIN_BillCheck" the check and filing of paid bills, "FIN_Expense" actual expenses, "FIN_Payment"
// settlements).
class YVFinApp : public YVQModuleApp
{
    Q_OBJECT
public:
    YVFinApp(QObject *parent, YVQWorkbench *workbench);
public slots:
    void openFinBudgetWin();
    void openFinExpenseWin();
    void openBillManagementWin();
    void openShipBudgetWin();
    void openBudgetApprove();
    void openBillApprove();
    void openBillPay();
    void openBillCheck();
    void openPayment();
};

#endif

#ifndef YVFINAPP_H
#define YVFINAPP_H

#include "YVQModuleApp.h"
#include "fin_names.h"

// The finance module's application object: the "Fin Management" menu and the finance windows by
// function key ("FIN_ShipBudget" budgets, "FIN_BudgetApprove" their approval, "FIN_Config" the budget
// items of each ship, "FIN_BillBasic" bills, "FIN_BillApprove" their approval, "FIN_BillPay" payment,
// "FIN_BillCheck" the check and filing of paid bills, "FIN_Expense" actual expenses, "FIN_Payment"
// settlements).
class YVFinApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVFinApp)
public:
    YVFinApp(QObject *parent, YVQWorkbench *workbench);
};

#endif

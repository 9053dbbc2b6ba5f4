#ifndef YVFINBUDGETWINS_H
#define YVFINBUDGETWINS_H

#include "YVQPaneWindow.h"

// The budget windows: the picked ship's budgets (or those waiting for the user) over the chosen
// budget's header, item amounts and approval history; and the budget items each ship is given.

// "Fin. ShipBudget" (FIN_SHIPBUDGET): budgets drawn up, edited and submitted.
class YVFinBudgetWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinBudgetWin(QWidget *parent = nullptr);
};

// "Budget Approvel" (FIN_BUDGETAPPROVE): submitted budgets passed or rejected.
class YVFinBudgetApprovalWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinBudgetApprovalWin(QWidget *parent = nullptr);
};

// "Ship Budget Config" (FIN_CONFIG): the budget items of the picked ship.
class YVFinShipBudgetWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinShipBudgetWin(QWidget *parent = nullptr);
};

#endif

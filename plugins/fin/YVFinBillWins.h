#ifndef YVFINBILLWINS_H
#define YVFINBILLWINS_H

#include "YVQPaneWindow.h"

// The four bill windows: the ship's bills over the chosen bill's detail (and its approval
// history), each with the commands of its step.

// "Bill Management" (FIN_BILLBASIC): entry, edit, delete and the apply for payment.
class YVFinBillManagementWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinBillManagementWin(QWidget *parent = nullptr);
};

// "Bill Approval" (FIN_BILLAPPORVE): the bills waiting for the user's decision.
class YVFinBillApproaveWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinBillApproaveWin(QWidget *parent = nullptr);
};

// "Fin. Bill Payment" (FIN_BILLPAY): approved bills and their payment.
class YVFinBillPaymentWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinBillPaymentWin(QWidget *parent = nullptr);
};

// "Fin. ShipBudget Bill Check" (FIN_BILLCHECK): paid bills, checked and filed.
class YVFinBillCheckWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinBillCheckWin(QWidget *parent = nullptr);
};

#endif

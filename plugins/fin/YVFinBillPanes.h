#ifndef YVFINBILLPANES_H
#define YVFINBILLPANES_H

#include "YVQRecordDetailPane.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"
#include "fin_names.h"

// The panes the bill windows share or differ in only by their request and commands.

// One bill's detail; its amount in yuan and, beside it, in wan yuan.
class YVFinBillInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVFinBillInfoDetail(YVQAppWinBase *owner, QWidget *parent);

protected:
    // The amount beside its own currency, its count in wan yuan of its value in yuan.
    void fillFields(const YVQDtoObject &record) override;
    // With no amount on show, the currency beside it is the yuan's.
    void clearDetail(bool warn) override;
};

// The approval steps of the bill chosen.
class YVFinBillApprovalHisList : public YVQWorkflowHistory
{
    Q_OBJECT
public:
    YVFinBillApprovalHisList(YVQAppWinBase *owner, QWidget *parent);
};

// "Bill Approval": the ship's bills that wait for the user, approved or rejected with a comment.
class YVFinBillApprovalList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVFinBillApprovalList)
public:
    YVFinBillApprovalList(YVQAppWinBase *owner, QWidget *parent);
};

// "Fin. Bill Payment": the ship's approved bills, paid through the payment dialog.
class YVFinBillPaymentInfoList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVFinBillPaymentInfoList)
public:
    YVFinBillPaymentInfoList(YVQAppWinBase *owner, QWidget *parent);
};

// "Fin. ShipBudget Bill Check": the ship's paid bills, checked and filed.
class YVFinBillCheckList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVFinBillCheckList)
public:
    YVFinBillCheckList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

#ifndef YVFINBUDGETWORKFLOW_H
#define YVFINBUDGETWORKFLOW_H

#include "YVQWorkflow.h"

struct YVQRecordFamily;

// A ship budget's way: entered ("010001") and submitted ("020001") to the approver of its ship, who
// passes it ("030001") or rejects it ("040001"); a rejected budget may be changed and submitted
// again. The server decides every move. The budget windows share the families below.
namespace YVFinBudgetWorkflow {
// The workflow with the commands of one window: SUBMIT (the ship budget window), APPROVE and REJECT
// (the approval window).
YVQWorkflow workflow(const QStringList &commands);
// The ship's budgets ("Fin. ShipBudget").
YVQRecordFamily budgetsFamily();
// The budgets waiting for the user ("Budget Approvel"), one ship's or every ship's.
YVQRecordFamily inboxFamily();
// One budget's header with its sum in yuan and wan yuan.
YVQRecordFamily detailFamily();
// A budget's item amounts, under the rights of the ship budget window's item pane.
YVQRecordFamily itemsFamily();
// The item amount dialog: the amount in the money field, the item's currency.
YVQRecordFamily itemDialogFamily();
// The approval steps of a budget.
YVQRecordFamily historyFamily();
// The budget dialog (add and edit) of a window's list.
YVQRecordFamily dialogFamily(const QString &window);
} // namespace YVFinBudgetWorkflow

#endif

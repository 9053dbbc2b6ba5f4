/*
 * Passes the transition, the budget number and the work item to the kit's dialog, and turns its
 * updatedSignal into the argument-free BudgetApprovalUpdatedSignal.
 */
#include "YVFinBudgetApprovalEdit.h"

YVFinBudgetApprovalEdit::YVFinBudgetApprovalEdit(YVQAppWinBase *owner, QWidget *parent,
                                                 const YVQTransition &transition, const QString &budgetNo,
                                                 const QString &workItemId)
    : YVQTransitionDialog(staticMetaObject, owner, parent, transition, budgetNo, workItemId)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, [this] { emit BudgetApprovalUpdatedSignal(); });
}

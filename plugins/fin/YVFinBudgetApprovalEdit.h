#ifndef YVFINBUDGETAPPROVALEDIT_H
#define YVFINBUDGETAPPROVALEDIT_H

#include "YVQTransitionDialog.h"

// The pass or refuse dialog of the budget approval inbox: the kit's comment dialog for the decision
// the inbox's command declares (YVFinBudgetWorkflow), under the name its callers know and with the
// signal they connect.
class YVFinBudgetApprovalEdit : public YVQTransitionDialog
{
    Q_OBJECT
public:
    YVFinBudgetApprovalEdit(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                            const QString &budgetNo, const QString &workItemId);

signals:
    // The server has taken the decision.
    void BudgetApprovalUpdatedSignal();
};

#endif

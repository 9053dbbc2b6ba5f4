#ifndef YVFINBILLAPPROVALEDIT_H
#define YVFINBILLAPPROVALEDIT_H

#include "YVQTransitionDialog.h"

// The approve or reject dialog of the bill approval inbox: the kit's comment dialog for the
// decision the inbox's command declares (YVFinBillWorkflow), under the name its callers know and
// with the signal they connect.
class YVFinBillApprovalEdit : public YVQTransitionDialog
{
    Q_OBJECT
public:
    YVFinBillApprovalEdit(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                          const QString &accountNo, const QString &workItemId);

signals:
    // The server has taken the decision.
    void billApprovalUpdatedSignal();
};

#endif

#ifndef YVPRTAPPROVEADD_H
#define YVPRTAPPROVEADD_H

#include "YVQTransitionDialog.h"

// The approve and reject dialog of "Part Approve": the kit's comment dialog for the decision the
// approval list's command declares (YVQApplySheets::workflow), under the name its callers know
// and with the signal they connect. The comment, its check, the question, the request with the
// sheet's number, flag and work item, and what a refusal leaves are the kit's.
class YVPrtApproveAdd : public YVQTransitionDialog
{
    Q_OBJECT
public:
    YVPrtApproveAdd(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition, const QString &apsNo,
                    const QString &workItemId);

signals:
    // A decision has been saved.
    void prtApproveUpdateSignal();
};

#endif

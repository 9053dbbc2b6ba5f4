#ifndef YVMTRAPPROVEADD_H
#define YVMTRAPPROVEADD_H

#include "YVQTransitionDialog.h"

// The pass and refuse dialog of "Mtr. Approve": the kit's comment dialog for the decision the
// approval list's command declares (YVQApplySheets::workflow), under the name its callers know
// and with the signal they connect.
class YVMtrApproveAdd : public YVQTransitionDialog
{
    Q_OBJECT
public:
    YVMtrApproveAdd(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition, const QString &apsNo,
                    const QString &workItemId);

signals:
    // A decision has been stored.
    void mtrApproveUpdateSignal();
};

#endif

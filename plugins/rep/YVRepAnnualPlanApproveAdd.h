#ifndef YVREPANNUALPLANAPPROVEADD_H
#define YVREPANNUALPLANAPPROVEADD_H

#include "YVQTransitionDialog.h"

// The pass or fail dialog of the annual plan approval list: the kit's comment dialog for the
// decision the list's command declares (YVRepPlanFamily::workflow), under the name its callers know
// and with the signal they connect.
class YVRepAnnualPlanApproveAdd : public YVQTransitionDialog
{
    Q_OBJECT
public:
    YVRepAnnualPlanApproveAdd(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                              const QString &annualPlanNo, const QString &workItemId);

signals:
    // The server has taken the decision.
    void repApproveUpdateSignal();
};

#endif

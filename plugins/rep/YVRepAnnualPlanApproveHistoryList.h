#ifndef YVREPANNUALPLANAPPROVEHISTORYLIST_H
#define YVREPANNUALPLANAPPROVEHISTORYLIST_H

#include "YVQWorkflowHistory.h"

// The approval steps of the chosen annual plan, in "Annual Plan Management" and "Annual Plan
// Approve".
class YVRepAnnualPlanApproveHistoryList : public YVQWorkflowHistory
{
    Q_OBJECT
public:
    YVRepAnnualPlanApproveHistoryList(YVQAppWinBase *owner, QWidget *parent);
};

#endif

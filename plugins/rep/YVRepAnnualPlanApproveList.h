#ifndef YVREPANNUALPLANAPPROVELIST_H
#define YVREPANNUALPLANAPPROVELIST_H

#include "YVQWorkflowList.h"
#include "rep_names.h"

class YVQShipSelect;

// The approver's inbox in "Annual Plan Approve": the chosen ship's submitted plans whose approval
// waits for the logged-in user, each with its work item; Pass and Fail with a comment, Edit opens
// the plan's dialog.
class YVRepAnnualPlanApproveList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVRepAnnualPlanApproveList)
public:
    YVRepAnnualPlanApproveList(YVQAppWinBase *owner, QWidget *parent);

    YVQShipSelect *shipSelect() const;

private:
    YVQShipSelect *m_shipSelect = nullptr;
};

#endif

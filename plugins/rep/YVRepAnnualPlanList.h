#ifndef YVREPANNUALPLANLIST_H
#define YVREPANNUALPLANLIST_H

#include "YVQWorkflowList.h"
#include "rep_names.h"

class YVQShipSelect;

// A ship's annual repair plans, page by page, under their own ship selector. In "Annual Plan
// Management" (manage) they are submitted, added, copied, edited, deleted, refreshed and printed;
// in "Annual Plan Arrange" only submitted and refreshed, the list choosing the plan whose
// arrangements are shown. A new or rejected plan may be edited, deleted and submitted; a
// submitted or approved one only copied (the family's locks and the workflow's refusals).
class YVRepAnnualPlanList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVRepAnnualPlanList)
public:
    YVRepAnnualPlanList(YVQAppWinBase *owner, QWidget *parent, bool manageMode);

    YVQShipSelect *shipSelect() const;
    QString shipNo() const;

private:
    YVQShipSelect *m_shipSelect = nullptr;
    QString m_shipNo;
};

#endif

#ifndef YVREPANNUALPLANARRANGELIST_H
#define YVREPANNUALPLANARRANGELIST_H

#include "YVQWorkflowList.h"
#include "rep_names.h"

// The arrangements of the plan chosen in "Annual Plan Arrange", page by page: an approved plan
// gets new ones; one not arranged yet may be edited, arranged and deleted; an arranged one stays.
class YVRepAnnualPlanArrangeList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVRepAnnualPlanArrangeList)
public:
    YVRepAnnualPlanArrangeList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The current arrangement; empty when there is none.
    void selectItemSignals(QString arrangeNo);
};

#endif

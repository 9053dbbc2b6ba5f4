#ifndef YVREPANNUALPLANARRANGEDETAIL_H
#define YVREPANNUALPLANARRANGEDETAIL_H

#include "YVQRecordDetailPane.h"

// Every field of the arrangement chosen in "Annual Plan Arrange", read-only; the budget as every
// amount of money shows.
class YVRepAnnualPlanArrangeDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVRepAnnualPlanArrangeDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif

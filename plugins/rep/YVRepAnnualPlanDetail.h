#ifndef YVREPANNUALPLANDETAIL_H
#define YVREPANNUALPLANDETAIL_H

#include "YVQRecordDetailPane.h"

// Every field of the annual plan chosen in "Annual Plan Management" or "Annual Plan Approve",
// read-only.
class YVRepAnnualPlanDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVRepAnnualPlanDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif

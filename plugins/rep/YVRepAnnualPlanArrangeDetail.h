#ifndef YVREPANNUALPLANARRANGEDETAIL_H
#define YVREPANNUALPLANARRANGEDETAIL_H

#include "YVQRecordDetailPane.h"

// Every field of the arrangement chosen in "Annual Plan Arrange", read-only; the budget with
// two decimals, as money is written.
class YVRepAnnualPlanArrangeDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVRepAnnualPlanArrangeDetail(YVQAppWinBase *owner, QWidget *parent);

protected:
    void fillFields(const YVQDtoObject &record) override;
};

#endif

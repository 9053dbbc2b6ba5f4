#include "YVRepAnnualPlanArrangeDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepArrangeFamily.h"

#include "YVQFieldBinding.h"

#include "RepRepairArrangeList.h"

YVRepAnnualPlanArrangeDetail::YVRepAnnualPlanArrangeDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVRepArrangeFamily::arrangeDetail())
{
    setObjectName(QStringLiteral("repAnnualPlanArrangeDetail"));
}

void YVRepAnnualPlanArrangeDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    // Six significant digits would round large budgets away (one million as "1e+06").
    if (const auto *arrange = qobject_cast<const RepRepairArrangeList *>(&record))
        YVQFieldBinding::setValue(field(QStringLiteral("budget")), QString::number(arrange->getBudget(), 'f', 2));
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanArrangeDetail> joinArrangeDetail(&YVRepArrangeFamily::arrangeDetail);

} // namespace

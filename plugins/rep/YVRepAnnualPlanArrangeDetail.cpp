/*
 * Shows one arrangement through the kit's detail pane; its content comes from
 * YVRepArrangeFamily::arrangeDetail(), also joined below.
 */
#include "YVRepAnnualPlanArrangeDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepArrangeFamily.h"

YVRepAnnualPlanArrangeDetail::YVRepAnnualPlanArrangeDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVRepArrangeFamily::arrangeDetail())
{
    setObjectName(QStringLiteral("repAnnualPlanArrangeDetail"));
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanArrangeDetail> joinArrangeDetail(&YVRepArrangeFamily::arrangeDetail);

} // namespace

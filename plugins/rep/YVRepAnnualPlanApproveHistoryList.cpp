/*
 * Shows a plan's approval steps through the kit's history pane, set up with "annualPlanNo" and the
 * history family.
 */
#include "YVRepAnnualPlanApproveHistoryList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepPlanFamily.h"

YVRepAnnualPlanApproveHistoryList::YVRepAnnualPlanApproveHistoryList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowHistory(staticMetaObject, QStringLiteral("annualPlanNo"), owner, parent,
                         YVRepPlanFamily::history())
{
    setObjectName(QStringLiteral("repAnnualPlanApproveHistoryList"));
}

namespace {

// Joins the same family function that the constructor calls.
const YVQFamilyJoin<YVRepAnnualPlanApproveHistoryList> joinHistory(&YVRepPlanFamily::history);

} // namespace

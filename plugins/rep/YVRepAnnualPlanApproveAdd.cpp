/*
 * Names the kit's transition dialog for annual plans and reports its saves without arguments.
 */
#include "YVRepAnnualPlanApproveAdd.h"

YVRepAnnualPlanApproveAdd::YVRepAnnualPlanApproveAdd(YVQAppWinBase *owner, QWidget *parent,
                                                     const YVQTransition &transition,
                                                     const QString &annualPlanNo, const QString &workItemId)
    : YVQTransitionDialog(staticMetaObject, owner, parent, transition, annualPlanNo, workItemId)
{
    // The lambda drops the base signal's arguments; callers learn just that it happened.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this] { emit repApproveUpdateSignal(); });
}

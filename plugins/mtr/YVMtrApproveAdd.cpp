/*
 * Passes the base dialog's updatedSignal on as mtrApproveUpdateSignal; all the constructor's other
 * arguments go to YVQTransitionDialog unchanged.
 */
#include "YVMtrApproveAdd.h"

YVMtrApproveAdd::YVMtrApproveAdd(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                                 const QString &apsNo, const QString &workItemId)
    : YVQTransitionDialog(staticMetaObject, owner, parent, transition, apsNo, workItemId)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, [this] { emit mtrApproveUpdateSignal(); });
}

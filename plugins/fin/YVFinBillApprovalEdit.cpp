/*
 * Hands the decision to the kit's dialog and passes its updatedSignal on as
 * billApprovalUpdatedSignal, without arguments, so listeners must read the bill again themselves.
 */
#include "YVFinBillApprovalEdit.h"

YVFinBillApprovalEdit::YVFinBillApprovalEdit(YVQAppWinBase *owner, QWidget *parent,
                                             const YVQTransition &transition, const QString &accountNo,
                                             const QString &workItemId)
    : YVQTransitionDialog(staticMetaObject, owner, parent, transition, accountNo, workItemId)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, [this] { emit billApprovalUpdatedSignal(); });
}

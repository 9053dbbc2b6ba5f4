/*
 * Turns a plain mode number into the workflow transition the base dialog works from, and announces
 * a save through a signal without arguments.
 */
#include "YVPsnApproveMsgEdit.h"

#include "YVPsnApplyFamily.h"
#include "YVQRecordFamily.h"

namespace {

YVQTransition decisionOf(int mode)
{
    // Only RejectMode (1) gives Rejected; every other number, such as 0 or 7, gives Approved.
    const QString name = mode == YVPsnApproveMsgEdit::RejectMode ? QStringLiteral("Rejected")
                                                                   : QStringLiteral("Approved");
    // If the family returns no transition, value(0) gives a default-constructed one, where plain
    // indexing would be invalid.
    return YVPsnApplyFamily::workflow({name}).transitions.value(0);
}

} // namespace

YVPsnApproveMsgEdit::YVPsnApproveMsgEdit(YVQAppWinBase *owner, QWidget *parent, int mode,
                                         const QVariant &psnApplyNo, const QVariant &workItemId)
    : YVPsnApproveMsgEdit(owner, parent, decisionOf(mode), psnApplyNo.toString(), workItemId.toString())
{
}

YVPsnApproveMsgEdit::YVPsnApproveMsgEdit(YVQAppWinBase *owner, QWidget *parent,
                                         const YVQTransition &transition, const QString &psnApplyNo,
                                         const QString &workItemId)
    : YVQTransitionDialog(staticMetaObject, owner, parent, transition, psnApplyNo, workItemId)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, [this] { emit psnApproveUpdateSignal(); });
}

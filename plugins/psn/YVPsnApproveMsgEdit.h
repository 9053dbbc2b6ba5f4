#ifndef YVPSNAPPROVEMSGEDIT_H
#define YVPSNAPPROVEMSGEDIT_H

#include "YVQTransitionDialog.h"

#include <QVariant>

// The approve and reject dialog of "Psn. Approve": the kit's comment dialog for the decision the
// approval list's command declares (YVPsnApplyFamily::workflow), under the name its callers know
// and with the signal they connect. The comment, its check, the question, the request with the
// application's number, flag and work item, and what a refusal leaves are the kit's.
class YVPsnApproveMsgEdit : public YVQTransitionDialog
{
    Q_OBJECT
public:
    enum Decision { ApproveMode = 0, RejectMode = 1 };

    // The decision by its mode, for the application and the work item the approver holds.
    YVPsnApproveMsgEdit(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &psnApplyNo,
                        const QVariant &workItemId);
    // As the approval list's command makes it.
    YVPsnApproveMsgEdit(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition,
                        const QString &psnApplyNo, const QString &workItemId);

signals:
    // A decision has been saved.
    void psnApproveUpdateSignal();
};

#endif

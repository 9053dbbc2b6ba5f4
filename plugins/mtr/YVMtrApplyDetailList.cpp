#include "YVMtrApplyDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyDetailAdd.h"
#include "YVMtrApplyFamily.h"

#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVMtrApplyDetailList::YVMtrApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVMtrApplyFamily::lineList(window))
    , m_approving(window == QLatin1String("MTR_APPROVE"))
{
    setObjectName(QStringLiteral("mtrApplyDetailList"));
    lockChanges();
}

void YVMtrApplyDetailList::changeByKey(QString apsNo, QString apsStatCd)
{
    m_apsNo = apsNo;
    m_status = apsStatCd;
    lockChanges();
    follow({{QStringLiteral("apsNo"), apsNo}});
}

void YVMtrApplyDetailList::lockChanges()
{
    const bool submitted = m_status == QLatin1String(YVMtrApplyFamily::Submitted);
    const bool approved = m_status == QLatin1String(YVMtrApplyFamily::Approved);
    // The approver mends a submitted sheet; the applicant one not yet submitted.
    const bool open = !m_apsNo.isEmpty() && (m_approving ? submitted : !submitted && !approved);
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(name)))
            action->setEnabled(open);
    }
}

YVQRecordDialog *YVMtrApplyDetailList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVMtrApplyDetailAdd(owningWindow(), owningWindow(), mode, key, m_apsNo);
}

void YVMtrApplyDetailList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    emit canNotSubmitSignal(m_apsNo, count.isEmpty() ? QStringLiteral("0") : count);
}

namespace {

const YVQFamilyJoin<YVMtrApplyDetailList> joinApplyLines([] {
    return YVMtrApplyFamily::lineList(QStringLiteral("MTR_APPLY"));
});
const YVQFamilyJoin<YVMtrApplyDetailList>
    joinApproveLines([] { return YVMtrApplyFamily::lineList(QStringLiteral("MTR_APPROVE")); },
                     QStringLiteral("approval"));

} // namespace

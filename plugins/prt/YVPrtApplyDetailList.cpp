#include "YVPrtApplyDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyDetailAdd.h"
#include "YVPrtApplyFamily.h"

#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVPrtApplyDetailList::YVPrtApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVPrtApplyFamily::lineList(window))
    , m_approving(window == QLatin1String("PRT_APPROVE"))
{
    setObjectName(QStringLiteral("prtApplyDetailList"));
    lockChanges();
}

void YVPrtApplyDetailList::changeByKey(QString apsNo, QString apsStatCd)
{
    m_apsNo = apsNo;
    m_status = apsStatCd;
    lockChanges();
    follow({{QStringLiteral("apsNo"), apsNo}});
}

void YVPrtApplyDetailList::lockChanges()
{
    const bool submitted = m_status == QLatin1String(YVPrtApplyFamily::Submitted);
    const bool approved = m_status == QLatin1String(YVPrtApplyFamily::Approved);
    // The approver mends a submitted sheet; the applicant one not yet submitted.
    const bool open = !m_apsNo.isEmpty() && (m_approving ? submitted : !submitted && !approved);
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(name)))
            action->setEnabled(open);
    }
}

YVQRecordDialog *YVPrtApplyDetailList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVPrtApplyDetailAdd(owningWindow(), owningWindow(), mode, key, m_apsNo);
}

void YVPrtApplyDetailList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    // Its opener hears of every answer; only one with the lines counts them.
    emit listDataGetFinish();
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    emit canNotSubmitSignal(m_apsNo, count.isEmpty() ? QStringLiteral("0") : count);
}

void YVPrtApplyDetailList::deleteApplyDetail()
{
    deleteBaseList();
}

void YVPrtApplyDetailList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVPrtApplyDetailList> joinApplyLines([] {
    return YVPrtApplyFamily::lineList(QStringLiteral("PRT_APPLY"));
});
const YVQFamilyJoin<YVPrtApplyDetailList>
    joinApproveLines([] { return YVPrtApplyFamily::lineList(QStringLiteral("PRT_APPROVE")); },
                     QStringLiteral("approval"));

} // namespace

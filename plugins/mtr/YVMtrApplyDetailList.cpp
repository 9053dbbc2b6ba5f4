#include "YVMtrApplyDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

#include "YVQReply.h"


YVMtrApplyDetailList::YVMtrApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVMtrApplyFamily::lineList(window))
{
    setObjectName(QStringLiteral("mtrApplyDetailList"));
}

void YVMtrApplyDetailList::changeByKey(QString apsNo, QString apsStatCd)
{
    follow({{QStringLiteral("apsNo"), apsNo}, {QStringLiteral("apsStatCd"), apsStatCd}});
}

void YVMtrApplyDetailList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    emit canNotSubmitSignal(listParam(QStringLiteral("apsNo")), count.isEmpty() ? QStringLiteral("0") : count);
}

namespace {

const YVQFamilyJoin<YVMtrApplyDetailList> joinApplyLines([] {
    return YVMtrApplyFamily::lineList(QStringLiteral("MTR_APPLY"));
});
const YVQFamilyJoin<YVMtrApplyDetailList>
    joinApproveLines([] { return YVMtrApplyFamily::lineList(QStringLiteral("MTR_APPROVE")); },
                     QStringLiteral("approval"));

} // namespace

#include "YVPrtApplyDetailList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

#include "YVQReply.h"


YVPrtApplyDetailList::YVPrtApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVPrtApplyFamily::lineList(window))
{
    setObjectName(QStringLiteral("prtApplyDetailList"));
}

void YVPrtApplyDetailList::changeByKey(QString apsNo, QString apsStatCd)
{
    follow({{QStringLiteral("apsNo"), apsNo}, {QStringLiteral("apsStatCd"), apsStatCd}});
}

void YVPrtApplyDetailList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    // Its opener hears of every answer; only one with the lines counts them.
    emit listDataGetFinish();
    if (!reply || reply->rtnStatus() != YVQReplySuccess)
        return;
    const QString count = reply->totalCnt();
    emit canNotSubmitSignal(listParam(QStringLiteral("apsNo")), count.isEmpty() ? QStringLiteral("0") : count);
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

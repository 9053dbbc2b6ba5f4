#include "YVPrtApplyApproveHis.h"

#include "BpmBizApplyHistDetail.h"
#include "YVQRecordFamily.h"

YVPrtApplyApproveHis::YVPrtApplyApproveHis(YVQAppWinBase *owner, QWidget *parent, const QString &window)
    : YVQWorkflowHistory(staticMetaObject, QStringLiteral("apsNo"), owner, parent,
                         YVQWorkflowHistory::family(
                             QStringLiteral("prt"),
                             {QStringLiteral("YVPrtApplyApproveHis_GetApproveHisList"),
                              QStringLiteral("bpmBizApplyHistDetailList")},
                             [] { return new BpmBizApplyHistDetail; }, window,
                             QStringLiteral("APPROVEHISTORY")))
{
    setObjectName(QStringLiteral("prtApplyApproveHis"));
}

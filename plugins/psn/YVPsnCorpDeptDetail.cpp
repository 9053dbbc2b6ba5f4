#include "YVPsnCorpDeptDetail.h"

#include "YVPsnOrgFamilies.h"

YVPsnCorpDeptDetail::YVPsnCorpDeptDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPsnOrgFamilies::corpDeptDetail())
{
    setObjectName(QStringLiteral("corpDeptDetail"));
}

/*
 * Shows a record card described wholly by a shared family, and joins that same family function to
 * the registry under this class.
 */
#include "YVPsnCorpDeptDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnCorpDeptDetail::YVPsnCorpDeptDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPsnOrgFamilies::corpDeptDetail())
{
    setObjectName(QStringLiteral("corpDeptDetail"));
}

namespace {

const YVQFamilyJoin<YVPsnCorpDeptDetail> joinCorpDeptDetail(&YVPsnOrgFamilies::corpDeptDetail);

} // namespace

/*
 * Builds the card wholly from YVPsnApplyFamily::applyDetail(), the same description that the
 * static join below ties to this class for the family registry.
 */
#include "YVPsnApplyDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnApplyFamily.h"

YVPsnApplyDetail::YVPsnApplyDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPsnApplyFamily::applyDetail())
{
    setObjectName(QStringLiteral("psnApplyDetail"));
}

namespace {

const YVQFamilyJoin<YVPsnApplyDetail> joinApplyDetail(&YVPsnApplyFamily::applyDetail);

} // namespace

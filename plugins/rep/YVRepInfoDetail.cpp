/*
 * Shows one repair order read only, with fields, groups and request taken from
 * YVRepOrderFamily::detail(), which is also joined to the registry.
 */
#include "YVRepInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepOrderFamily.h"

YVRepInfoDetail::YVRepInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVRepOrderFamily::detail())
{
    setObjectName(QStringLiteral("repInfoDetail"));
}

namespace {

const YVQFamilyJoin<YVRepInfoDetail> joinOrderDetail(&YVRepOrderFamily::detail);

} // namespace

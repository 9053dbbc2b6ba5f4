/*
 * Ties the generic detail pane to YVPrtSdsFamily::sheetDetail(), so fields, request and failure
 * text are changed there and not in this class.
 */
#include "YVPrtSdsDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtSdsFamily.h"

YVPrtSdsDetail::YVPrtSdsDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPrtSdsFamily::sheetDetail())
{
    setObjectName(QStringLiteral("prtSdsDetail"));
}

namespace {

const YVQFamilyJoin<YVPrtSdsDetail> joinSdsDetail(&YVPrtSdsFamily::sheetDetail);

} // namespace

#include "YVPrtSheetDetail.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtSheetDetail::YVPrtSheetDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPrtApplyFamily::sheetDetail())
{
    setObjectName(QStringLiteral("prtSheetDetail"));
}

namespace {

const YVQFamilyJoin<YVPrtSheetDetail> joinSheetDetail(&YVPrtApplyFamily::sheetDetail);

} // namespace

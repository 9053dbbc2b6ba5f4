/*
 * Shows a sheet's header by passing sheetDetail() to the shared detail pane, and joins that
 * description to this class.
 */
#include "YVMtrSendSheetDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrSdsFamily.h"

YVMtrSendSheetDetail::YVMtrSendSheetDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVMtrSdsFamily::sheetDetail())
{
    setObjectName(QStringLiteral("mtrSendSheetDetail"));
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetDetail> joinSdsDetail(&YVMtrSdsFamily::sheetDetail);

} // namespace

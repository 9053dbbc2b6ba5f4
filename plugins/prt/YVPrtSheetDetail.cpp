#include "YVPrtSheetDetail.h"

#include "YVPrtApplyFamily.h"

YVPrtSheetDetail::YVPrtSheetDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPrtApplyFamily::sheetDetail())
{
    setObjectName(QStringLiteral("prtSheetDetail"));
}

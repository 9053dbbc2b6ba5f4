/*
 * Shows an application sheet's header as YVPrtApplyFamily::sheetDetail() describes it, and can
 * reload it in place.
 */
#include "YVPrtSheetDetail.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtSheetDetail::YVPrtSheetDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPrtApplyFamily::sheetDetail())
{
    setObjectName(QStringLiteral("prtSheetDetail"));
}

void YVPrtSheetDetail::refresh()
{
    // Kept before the pane is emptied, because the same key is given again afterwards.
    const QString key = currentKey();
    changeByKey(QString());
    changeByKey(key);
}

namespace {

const YVQFamilyJoin<YVPrtSheetDetail> joinSheetDetail(&YVPrtApplyFamily::sheetDetail);

} // namespace

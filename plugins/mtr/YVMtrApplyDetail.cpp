/*
 * Shows a sheet's header from the family's sheetDetail(), which is also joined to the registry.
 */
#include "YVMtrApplyDetail.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

YVMtrApplyDetail::YVMtrApplyDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVMtrApplyFamily::sheetDetail())
{
    setObjectName(QStringLiteral("mtrApplyDetail"));
}

void YVMtrApplyDetail::refresh()
{
    // Copied first, because the next call replaces the current key with an empty one.
    const QString key = currentKey();
    // Passing through the empty key makes the second call a real change of key, though the sheet
    // is the same.
    changeByKey(QString());
    changeByKey(key);
}

namespace {

const YVQFamilyJoin<YVMtrApplyDetail> joinSheetDetail(&YVMtrApplyFamily::sheetDetail);

} // namespace

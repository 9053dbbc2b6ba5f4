/*
 * Fixes the shared stock sheet dialog to the in() variant and relays its saves as
 * stockInUpdateSignal.
 */
#include "YvWhsStockSheetIn.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"

YvWhsStockSheetIn::YvWhsStockSheetIn(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                     const QString &whsNo)
    : YVWhsStockSheet(staticMetaObject, owner, parent, mode, key, YVWhsSheetVariant::in(), whsNo)
{
    setObjectName(QStringLiteral("YvWhsStockSheetIn"));
    relaySaves(&YvWhsStockSheetIn::stockInUpdateSignal);
}

namespace {

// The variant must be the one the constructor passes, or the joined description would not fit the
// dialog.
const YVQFamilyJoin<YvWhsStockSheetIn> joinSheetIn([] { return YVWhsSheetFamilies::sheetDialog(YVWhsSheetVariant::in()); });

} // namespace

/*
 * Fixes the shared stock sheet dialog to the out() variant and relays its saves as
 * stockOutUpdateSignal.
 */
#include "YvWhsStockSheetOut.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"

YvWhsStockSheetOut::YvWhsStockSheetOut(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                       const QString &whsNo)
    : YVWhsStockSheet(staticMetaObject, owner, parent, mode, key, YVWhsSheetVariant::out(), whsNo)
{
    setObjectName(QStringLiteral("YvWhsStockSheetOut"));
    relaySaves(&YvWhsStockSheetOut::stockOutUpdateSignal);
}

namespace {

// sheetDialog() needs a variant, hence the lambda; it has to name the same one as the constructor.
const YVQFamilyJoin<YvWhsStockSheetOut> joinSheetOut([] { return YVWhsSheetFamilies::sheetDialog(YVWhsSheetVariant::out()); });

} // namespace

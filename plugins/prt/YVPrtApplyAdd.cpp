/*
 * Opens the shared application-sheet dialog with the spare-part specification and relays its saves
 * as prtApplyUpdateSignal. The constructor and the join both build the form from spec(), so the
 * two can't drift apart.
 */
#include "YVPrtApplyAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtApplyAdd::YVPrtApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QMap<QString, QString> &context)
    : YVQApplySheetDialog(staticMetaObject, owner, parent, mode, key,
                          YVQApplySheets::sheetForm(YVPrtApplyFamily::spec()), context)
{
    setObjectName(QStringLiteral("prtApplyAdd"));
    relaySaves(&YVPrtApplyAdd::prtApplyUpdateSignal);
}

void YVPrtApplyAdd::changeByDisburseExpense(QString) {}

namespace {

const YVQFamilyJoin<YVPrtApplyAdd> joinSheetForm([] { return YVQApplySheets::sheetForm(YVPrtApplyFamily::spec()); });

} // namespace

/*
 * Binds the sheet-header dialog to the form derived from the shared spec. The constructor and the
 * registry join make the same sheetForm() call, so the registered form matches the one shown, and
 * saves go out through mtrApplyUpdateSignal.
 */
#include "YVMtrApplyAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

YVMtrApplyAdd::YVMtrApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QMap<QString, QString> &context)
    : YVQApplySheetDialog(staticMetaObject, owner, parent, mode, key,
                          YVQApplySheets::sheetForm(YVMtrApplyFamily::spec()), context)
{
    setObjectName(QStringLiteral("mtrApplyAdd"));
    relaySaves(&YVMtrApplyAdd::mtrApplyUpdateSignal);
}

void YVMtrApplyAdd::changeByDisburseExpense(QString) {}

namespace {

const YVQFamilyJoin<YVMtrApplyAdd> joinSheetForm([] { return YVQApplySheets::sheetForm(YVMtrApplyFamily::spec()); });

} // namespace

/*
 * Builds the dialog for one sheet line from the family's line form, with the sheet number
 * travelling as the context entry "apsNo". Saves are passed on through applyDetailUpdateSignal,
 * and the same lineForm() is joined to the registry.
 */
#include "YVMtrApplyDetailAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

YVMtrApplyDetailAdd::YVMtrApplyDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &apsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVMtrApplyFamily::lineForm(),
                      {{QStringLiteral("apsNo"), apsNo}})
{
    setObjectName(QStringLiteral("mtrApplyDetailAdd"));
    relaySaves(&YVMtrApplyDetailAdd::applyDetailUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVMtrApplyDetailAdd> joinLineForm(&YVMtrApplyFamily::lineForm);

} // namespace

#include "YVMtrApplyDetailAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

YVMtrApplyDetailAdd::YVMtrApplyDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &apsNo)
    : YVQRecordDialog(owner, parent, mode, key, YVMtrApplyFamily::lineForm(),
                      {{QStringLiteral("apsNo"), apsNo}})
{
    setObjectName(QStringLiteral("mtrApplyDetailAdd"));
}

namespace {

const YVQFamilyJoin<YVMtrApplyDetailAdd> joinLineForm(&YVMtrApplyFamily::lineForm);

} // namespace

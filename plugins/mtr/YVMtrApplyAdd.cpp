#include "YVMtrApplyAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

#include "YVQFieldBinding.h"

YVMtrApplyAdd::YVMtrApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVMtrApplyFamily::sheetForm(), Deferred, context)
{
    setObjectName(QStringLiteral("mtrApplyAdd"));
    setUp();
    if (mode == EditMode &&
        context.value(QStringLiteral("apsStatCd")) != QLatin1String(YVMtrApplyFamily::New)) {
        for (const char *property : {"apsCd", "applier", "applyDate", "applyDepart"})
            YVQFieldBinding::setReadOnly(input(QLatin1String(property)), true);
    }
}

namespace {

const YVQFamilyJoin<YVMtrApplyAdd> joinSheetForm(&YVMtrApplyFamily::sheetForm);

} // namespace

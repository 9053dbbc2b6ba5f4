#include "YVPrtApplyAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

#include "YVQFieldBinding.h"

YVPrtApplyAdd::YVPrtApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVPrtApplyFamily::sheetForm(), Deferred, context)
{
    setObjectName(QStringLiteral("prtApplyAdd"));
    setUp();
    if (mode == EditMode &&
        context.value(QStringLiteral("apsStatCd")) != QLatin1String(YVPrtApplyFamily::New)) {
        for (const char *property : {"apsCd", "applier", "applyDate", "applyDepart"})
            YVQFieldBinding::setReadOnly(input(QLatin1String(property)), true);
    }
}

QWidget *YVPrtApplyAdd::createInput(const YVQFieldSpec &field)
{
    return field.property == QLatin1String("applyDepart") ? YVPrtApplyFamily::departmentInput(this) : nullptr;
}

namespace {

const YVQFamilyJoin<YVPrtApplyAdd> joinSheetForm(&YVPrtApplyFamily::sheetForm);

} // namespace

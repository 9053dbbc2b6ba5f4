#include "YVPrtApplyAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

#include "YVQFieldBinding.h"

YVPrtApplyAdd::YVPrtApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVPrtApplyFamily::sheetForm(), Deferred, context)
{
    setObjectName(QStringLiteral("prtApplyAdd"));
    // Callers that connect by name hear of a save as the dialog's own signal: 0 added, 1 edited.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit prtApplyUpdateSignal(key, mode == EditMode ? 1 : 0);
    });
    setUp();
    if (mode == EditMode &&
        context.value(QStringLiteral("apsStatCd")) != QLatin1String(YVPrtApplyFamily::New)) {
        for (const char *property : {"apsCd", "applier", "applyDate", "applyDepart"})
            YVQFieldBinding::setReadOnly(input(QLatin1String(property)), true);
    }
}

void YVPrtApplyAdd::changeByDisburseExpense(QString) {}

namespace {

const YVQFamilyJoin<YVPrtApplyAdd> joinSheetForm(&YVPrtApplyFamily::sheetForm);

} // namespace

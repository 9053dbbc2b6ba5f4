/*
 * Opens a sheet's header through the base dialog and locks some inputs according to the status in
 * the context.
 */
#include "YVQApplySheetDialog.h"

#include "YVQApplySheets.h"
#include "YVQFieldBinding.h"
#include "YVQRecordFamily.h"

YVQApplySheetDialog::YVQApplySheetDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                         int mode, const QString &key, const YVQRecordFamily &form,
                                         const QMap<QString, QString> &context)
    : YVQRecordDialog(texts, owner, parent, mode, key, form, context)
{
    // In edit mode a missing apsStatCd counts as not new, so it locks too; adding locks nothing.
    if (mode == EditMode && context.value(QStringLiteral("apsStatCd")) != QLatin1String(YVQApplySheets::New)) {
        for (const char *property : {"apsCd", "applier", "applyDate", "applyDepart"})
            YVQFieldBinding::setReadOnly(input(QLatin1String(property)), true);
    }
}

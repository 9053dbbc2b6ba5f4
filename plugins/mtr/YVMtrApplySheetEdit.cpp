/*
 * Sets up the sheet editor with the spec's editor form and a line list embedded under the
 * "MTR_APPLY" rules. Saves leave through mtrApplyUpdateSignal, and a reset differs from the base
 * editor's in the wanted date.
 */
#include "YVMtrApplySheetEdit.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrApplyDetailList.h"
#include "YVMtrApplyFamily.h"

#include "YVQFieldBinding.h"

YVMtrApplySheetEdit::YVMtrApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use)
    : YVQApplySheetEditor(staticMetaObject, owner, parent, apsNo, use,
                          YVQApplySheets::editorForm(YVMtrApplyFamily::spec()),
                          [](YVQAppWinBase *owner, QWidget *parent) {
                              return new YVMtrApplyDetailList(owner, parent, QStringLiteral("MTR_APPLY"));
                          })
{
    setObjectName(QStringLiteral("mtrApplySheetEdit"));
    relaySaves(&YVMtrApplySheetEdit::mtrApplyUpdateSignal);
}

void YVMtrApplySheetEdit::resetInput()
{
    // Must come first: it restores the loaded values, and would otherwise overwrite today's date
    // with the sheet's stored wanted date.
    YVQApplySheetEditor::resetInput();
    YVQFieldBinding::setValue(input(QStringLiteral("wantedDate")), resolve(YVQValueSpec::today()));
}

namespace {

const YVQFamilyJoin<YVMtrApplySheetEdit> joinSheetEditor([] {
    return YVQApplySheets::editorForm(YVMtrApplyFamily::spec());
});

} // namespace

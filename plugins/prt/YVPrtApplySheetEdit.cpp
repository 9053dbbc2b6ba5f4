#include "YVPrtApplySheetEdit.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyDetailList.h"
#include "YVPrtApplyFamily.h"

YVPrtApplySheetEdit::YVPrtApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use)
    : YVQApplySheetEditor(staticMetaObject, owner, parent, apsNo, use,
                          YVQApplySheets::editorForm(YVPrtApplyFamily::spec()),
                          [](YVQAppWinBase *owner, QWidget *parent) {
                              return new YVPrtApplyDetailList(owner, parent, QStringLiteral("PRT_APPLY"));
                          })
{
    setObjectName(QStringLiteral("prtApplySheetEdit"));
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit prtApplyUpdateSignal(key, mode == EditMode ? 1 : 0);
    });
}

namespace {

const YVQFamilyJoin<YVPrtApplySheetEdit> joinSheetEditor([] {
    return YVQApplySheets::editorForm(YVPrtApplyFamily::spec());
});

} // namespace

/*
 * Sets up the shared sheet editor for parts, with the header form from editorForm() and a callback
 * that creates the line list. The lines follow PRT_APPLY whatever the editor was opened for, and
 * saves are relayed as prtApplyUpdateSignal.
 */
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
    relaySaves(&YVPrtApplySheetEdit::prtApplyUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVPrtApplySheetEdit> joinSheetEditor([] {
    return YVQApplySheets::editorForm(YVPrtApplyFamily::spec());
});

} // namespace

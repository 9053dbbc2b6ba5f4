/*
 * Lists the part applications and gives the base a callback that opens YVPrtApplySheetEdit for a
 * copied sheet. The join registers both the list's family and its submitting workflow.
 */
#include "YVPrtApplyList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"
#include "YVPrtApplySheetEdit.h"

YVPrtApplyList::YVPrtApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQApplySheetList(
          staticMetaObject, owner, parent, YVPrtApplyFamily::spec(),
          [](YVQAppWinBase *owner, const QString &apsNo) { return YVPrtApplySheetEdit::open(owner, apsNo); })
{
    setObjectName(QStringLiteral("prtApplyList"));
    // Signal to signal: the base's copy notice goes out again under this class's name.
    connect(this, &YVQApplySheetList::copiedSignal, this, &YVPrtApplyList::prtApplyCopyCompleteSignal);
}

namespace {

const YVQWorkflowJoin<YVPrtApplyList> joinApplications([] { return YVQApplySheets::applyList(YVPrtApplyFamily::spec()); },
                                                       [] { return YVQApplySheets::submitting(YVPrtApplyFamily::spec()); });

} // namespace

/*
 * Connects the shared sheet list to the material spec and to the editor that opens on a copied
 * sheet. Line counts come in through detailListCount(), and finished copies go out through
 * mtrApplyCopyCompleteSignal.
 */
#include "YVMtrApplyList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"
#include "YVMtrApplySheetEdit.h"

YVMtrApplyList::YVMtrApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQApplySheetList(
          staticMetaObject, owner, parent, YVMtrApplyFamily::spec(),
          [](YVQAppWinBase *owner, const QString &apsNo) { return YVMtrApplySheetEdit::open(owner, apsNo); })
{
    setObjectName(QStringLiteral("mtrApplyList"));
    connect(this, &YVQApplySheetList::copiedSignal, this, &YVMtrApplyList::mtrApplyCopyCompleteSignal);
}

void YVMtrApplyList::detailListCount(QString apsNo, QString totalCount)
{
    // The sheet number travels with the count, so a late count can be told from one for the
    // current sheet.
    submitOrNot(apsNo, totalCount);
}

namespace {

const YVQWorkflowJoin<YVMtrApplyList> joinApplications([] { return YVQApplySheets::applyList(YVMtrApplyFamily::spec()); },
                                                       [] { return YVQApplySheets::submitting(YVMtrApplyFamily::spec()); });

} // namespace

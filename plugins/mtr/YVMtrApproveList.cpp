/*
 * Sets up the generic approval list with the material application family's spec and joins it to
 * the workflow registry. The join takes lambdas, so a spec is built when one is called.
 */
#include "YVMtrApproveList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyFamily.h"

YVMtrApproveList::YVMtrApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQApplyApproveList(staticMetaObject, owner, parent, YVMtrApplyFamily::spec())
{
    setObjectName(QStringLiteral("mtrApproveList"));
}

namespace {

const YVQWorkflowJoin<YVMtrApproveList>
    joinApprovals([] { return YVQApplySheets::approveList(YVMtrApplyFamily::spec()); },
                  [] { return YVQApplySheets::deciding(YVMtrApplyFamily::spec()); });

} // namespace

/*
 * Sets up the approval list from the application family's spec and joins that list and its
 * decisions to the workflow registry.
 */
#include "YVPrtApproveList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtApproveList::YVPrtApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQApplyApproveList(staticMetaObject, owner, parent, YVPrtApplyFamily::spec())
{
    setObjectName(QStringLiteral("prtApproveList"));
}

namespace {

// Being at namespace scope, this is constructed as the library loads, before a window needs it.
const YVQWorkflowJoin<YVPrtApproveList>
    joinApprovals([] { return YVQApplySheets::approveList(YVPrtApplyFamily::spec()); },
                  [] { return YVQApplySheets::deciding(YVPrtApplyFamily::spec()); });

} // namespace

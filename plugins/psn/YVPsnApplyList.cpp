/*
 * Builds the application list from its family and a workflow cut down to "SUBMIT".
 */
#include "YVPsnApplyList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVPsnApplyFamily.h"

YVPsnApplyList::YVPsnApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("applications"), owner, parent,
                      YVPsnApplyFamily::applyList(), YVPsnApplyFamily::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("psnApplyList"));
}

namespace {

// Repeats the constructor's family and command list, so a command added there must be added here
// too.
const YVQWorkflowJoin<YVPsnApplyList> joinApplications(&YVPsnApplyFamily::applyList, [] {
    return YVPsnApplyFamily::workflow({QStringLiteral("SUBMIT")});
});

} // namespace

/*
 * Sets up the arrangement list with its family and workflow from YVRepArrangeFamily, and repeats
 * its selection under a signal of its own.
 */
#include "YVRepAnnualPlanArrangeList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVRepArrangeFamily.h"

YVRepAnnualPlanArrangeList::YVRepAnnualPlanArrangeList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("arranges"), owner, parent,
                      YVRepArrangeFamily::arrangeList(), YVRepArrangeFamily::workflow())
{
    setObjectName(QStringLiteral("repAnnualPlanArrangeList"));
    // YVRepAPArrangeWin links the detail pane to selectItemSignals; without this connection the
    // detail would not follow the selection.
    connect(this, &YVQRecordListPane::selectedItemChangedSignal, this,
            &YVRepAnnualPlanArrangeList::selectItemSignals);
}

namespace {

const YVQWorkflowJoin<YVRepAnnualPlanArrangeList> joinArranges(&YVRepArrangeFamily::arrangeList,
                                                               &YVRepArrangeFamily::workflow);

} // namespace

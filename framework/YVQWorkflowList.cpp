/*
 * Couples a record list with a workflow's commands on one toolbar. The constructor binds the row
 * properties the workflow names, builds the commands and has them follow this list; each model
 * update then paints the rows by status.
 */
#include "YVQWorkflowList.h"

#include "YVQWorkflowCommands.h"

#include "YVQListToolBar.h"

#include <YVQDtoModel.h>

namespace {
YVQRecordFamily bindingWorkflow(YVQRecordFamily family, const YVQWorkflow &workflow)
{
    // Properties left empty or already bound are skipped.
    for (const QString &property : {workflow.statusProperty, workflow.workItemProperty}) {
        if (!property.isEmpty() && !family.bound.contains(property))
            family.bound.append(property);
    }
    return family;
}
} // namespace

YVQWorkflowList::YVQWorkflowList(const QString &name, YVQAppWinBase *owner, QWidget *parent,
                                 const YVQRecordFamily &family, const YVQWorkflow &workflow)
    : YVQRecordListPane(name, owner, parent, bindingWorkflow(family, workflow))
{
    // Taken before the commands are built, so it holds the family's actions alone.
    const QList<QAction *> own = getToolbar()->actions();
    m_commands = new YVQWorkflowCommands(workflow, owner, getToolbar(), this);
    // The family's own actions (refresh, print) come after the commands.
    if (!own.isEmpty() && !workflow.transitions.isEmpty())
        getToolbar()->addSeparator();
    // Removing and re-adding moves an action to the end: refresh, print becomes commands,
    // separator, refresh, print.
    for (QAction *action : own) {
        getToolbar()->removeAction(action);
        getToolbar()->addAction(action);
    }
    m_commands->follow(this);
}

const YVQWorkflow &YVQWorkflowList::workflow() const
{
    return m_commands->workflow();
}

YVQWorkflowCommands *YVQWorkflowList::commands() const
{
    return m_commands;
}

void YVQWorkflowList::updateModel(YVQDtoModel *model)
{
    workflow().paintRows(model);
    YVQRecordListPane::updateModel(model);
}

/*
 * Joins a record list to a workflow. The family is first widened so that rows carry what the
 * workflow reads, then the commands are built on the list's toolbar, put in order and made to
 * follow the list.
 */
#include "YVQWorkflowList.h"

#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVQListToolBar.h"

#include <YVQDtoModel.h>

namespace {
YVQRecordFamily bindingWorkflow(YVQRecordFamily family, const YVQWorkflow &workflow)
{
    QStringList read{workflow.statusProperty, workflow.workItemProperty};
    // What the commands' refusals read of a row.
    for (const YVQTransition &t : workflow.transitions) {
        for (const YVQRefusal &r : t.refusals) {
            // Refusals marked fromList are judged by a value of the list, so they add no row
            // property.
            if (!r.fromList && !r.property.isEmpty())
                read.append(r.property);
        }
    }
    for (const QString &property : std::as_const(read)) {
        // Skips empty names and those bound already: if the family binds status and the refusals
        // read status and lockFlag, only lockFlag is added.
        if (!property.isEmpty() && !family.bound.contains(property))
            family.bound.append(property);
    }
    // The list actions' locks read the workflow's status.
    if (family.statusProperty.isEmpty())
        family.statusProperty = workflow.statusProperty;
    return family;
}
} // namespace

YVQWorkflowList::YVQWorkflowList(const QString &name, YVQAppWinBase *owner, QWidget *parent,
                                 const YVQRecordFamily &family, const YVQWorkflow &workflow)
    : YVQWorkflowList(staticMetaObject, name, owner, parent, family, workflow)
{}

YVQWorkflowList::YVQWorkflowList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner,
                                 QWidget *parent, const YVQRecordFamily &family, const YVQWorkflow &workflow)
    : YVQRecordListPane(texts, name, owner, parent, bindingWorkflow(family, workflow))
{
    // Taken before the commands are added, so the family's own actions can be told from the new
    // ones.
    const QList<QAction *> own = getToolbar()->actions();
    m_commands = new YVQWorkflowCommands(texts, workflow, owner, getToolbar(), this);
    // The family's own actions (refresh, print) come after the commands, unless every command
    // stands among them already.
    if (own.isEmpty() || getToolbar()->actions().size() == own.size()) {
        m_commands->follow(this);
        return;
    }
    getToolbar()->addSeparator();
    // Adding puts an action at the end: refresh, print, approve, reject becomes approve, reject,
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
    // Needs m_commands, which holds the workflow. Rows are painted before the base class handles
    // the model.
    workflow().paintRows(model);
    YVQRecordListPane::updateModel(model);
}

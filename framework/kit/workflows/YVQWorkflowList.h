#ifndef YVQWORKFLOWLIST_H
#define YVQWORKFLOWLIST_H

#include "YVQRecordListPane.h"
#include "YVQWorkflow.h"
#include "yvqtcore_global.h"

class YVQWorkflowCommands;

// A list of records in a workflow: each row takes its status's colour, and the workflow's commands
// stand first on the list's toolbar, before the family's own actions (or where the family's toolbar
// names them: a list's own commands on its rows, such as lock and unlock), following the current row
// (an approval inbox is such a list, of the rows that wait for the user, with approve and
// reject). The rows bind their status and work item besides what the family binds.
class YVQTCORE_EXPORT YVQWorkflowList : public YVQRecordListPane
{
    Q_OBJECT
public:
    // A list of the kit's own class: its texts are in the family's and workflow's contexts (or the kit's).
    YVQWorkflowList(const QString &name, YVQAppWinBase *owner, QWidget *parent, const YVQRecordFamily &family,
                    const YVQWorkflow &workflow);
    // texts: the class whose translation context speaks the family's and the commands' texts
    // where they name none (the made class's staticMetaObject, as YVQRecordListPane's).
    YVQWorkflowList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner, QWidget *parent,
                    const YVQRecordFamily &family, const YVQWorkflow &workflow);

    const YVQWorkflow &workflow() const;
    YVQWorkflowCommands *commands() const;

protected:
    void updateModel(YVQDtoModel *model) override;

private:
    YVQWorkflowCommands *m_commands = nullptr;
};

#endif

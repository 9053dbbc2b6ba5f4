/*
 * Sets up a workflow list with the description and the workflow of the stock checks, and turns a
 * finished Submit into the list's own signal.
 */
#include "YVWhsHisRecordList.h"

#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsHisRecordList::YVWhsHisRecordList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("checks"), owner, parent, YVWhsCheckFamilies::checks(),
                      YVWhsCheckFamilies::workflow())
{
    setObjectName(QStringLiteral("whsHisRecordList"));
    // Callers that connect by name hear of a submitted check.
    connect(commands(), &YVQWorkflowCommands::transitionDone, this,
            [this](const QString &, const QString &to) {
                // Only the target status is looked at, so a Submit is recognised by where it
                // leads; another transition ending in the same status would also emit the signal.
                for (const YVQTransition &transition : workflow().transitions) {
                    if (transition.name == QLatin1String("Submit") && transition.to == to)
                        emit checkRecordUpdateSiganal();
                }
            });
}

void YVWhsHisRecordList::openPrintWin()
{
    openPrintDlg(tr("YVWhsHisRecordList"));
}

namespace {

// Built when the plug-in is loaded, from the same description and workflow the constructor uses.
const YVQWorkflowJoin<YVWhsHisRecordList> joinChecks(&YVWhsCheckFamilies::checks,
                                                     [] { return YVWhsCheckFamilies::workflow(); });

} // namespace

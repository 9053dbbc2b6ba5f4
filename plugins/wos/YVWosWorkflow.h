#ifndef YVWOSWORKFLOW_H
#define YVWOSWORKFLOW_H

#include "YVQWorkflow.h"

// The work orders' statuses (woStatusCd, set by the server) and the commands of the strip above a
// work-order list. The management view follows the open statuses and moves a work order through
// them; the trace view follows the closed ones. The strip gives the commands that are no
// transition (adding a temporary work order, refresh, print, the repair project) their `run`.
namespace YVWosWorkflow {
YVQWorkflow workflow(bool openView);
// The transition of a command of either view by its name ("ARRANGE", "ARRANGEAGAIN", ...); an
// empty one, with an error in the log, for a name neither view knows.
YVQTransition transition(const QString &name);
} // namespace YVWosWorkflow

#endif

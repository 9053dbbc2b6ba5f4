#ifndef YVREPPROJECTFAMILY_H
#define YVREPPROJECTFAMILY_H

#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The descriptions of a ship's repair projects and the repair works of a project: their life
// cycle (not completed "100010", completed "100020"), their lists in "Repair Project
// Management", their forms (add, copy, edit, and the completion with the real dates, cost and
// remark) and their detail windows. The server sets every status; the forms send none.
namespace YVRepProjectFamily {

extern const char *const Open;
extern const char *const Completed;

// The commands of a list: "COMPLETE" and "DETAIL" (their runs are the list's), for the projects
// (pane "PROJECTLIST") or the works (pane "WORKLIST").
YVQWorkflow projectWorkflow();
YVQWorkflow workWorkflow();

YVQRecordFamily projectList();
// The project's form (YVRepProjectAdd); complete: the completion. Its context: "shipNo",
// "shipName" and "shipPart" ("<shipNo>-", what the proposed code holds of the ship).
YVQRecordFamily projectForm(bool complete);
YVQRecordFamily projectDetail();

YVQRecordFamily workList();
// The work's form (YVRepWorkAdd); complete: the completion. Its context: "projectNo", "shipNo"
// and "codePart" ("<shipNo>-<projectNo>-", what the proposed code holds of them).
YVQRecordFamily workForm(bool complete);
YVQRecordFamily workDetail();

} // namespace YVRepProjectFamily

#endif

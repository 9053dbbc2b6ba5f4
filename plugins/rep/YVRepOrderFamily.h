#ifndef YVREPORDERFAMILY_H
#define YVREPORDERFAMILY_H

#include "YVQLinkEditor.h"
#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The descriptions of the repair orders of a repair work: their life cycle (not finished, finished
// "100030", confirmed "100040"; the server sets each status, the forms send none), their list, the
// order's form in its five kinds, its detail, and the work orders an order affects with the
// editor of those links.
namespace YVRepOrderFamily {

extern const char *const Finished;
extern const char *const Confirmed;
// The status of a completed work: adding an order to it asks first.
extern const char *const WorkCompleted;

enum Kind { Add, Copy, Edit, Finish, Confirm };

// The list's commands "ADDFINISH" and "CONFIRM" (their runs are the list's).
YVQWorkflow workflow();
YVQRecordFamily list();
// The order's form (YVRepInfoAdd). Its context: "workNo", "shipNo" and "codePart" ("<workNo>-",
// what the proposed code holds of the work).
YVQRecordFamily form(Kind kind);
YVQRecordFamily detail();
// The work orders linked to an order ("Effect Wos List").
YVQRecordFamily linkedWorkOrders();
// The editor of an order's links: the ship's work orders on offer, the linked ones ticked.
YVQLinkEditorSpec linkEditor(const QString &shipNo);

} // namespace YVRepOrderFamily

#endif

#ifndef YVPSNAPPLYFAMILY_H
#define YVPSNAPPLYFAMILY_H

#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The descriptions of the crew applications: their life cycle (new "010001", submitted "020001",
// approved "030001", rejected "040001"; a rejected application may be mended and submitted
// again), the application list of "Psn. Apply", the approver's inbox of "Psn. Approve", the
// read-only card both windows show, the application's form and its approval history.
namespace YVPsnApplyFamily {

extern const char *const New;
extern const char *const Submitted;
extern const char *const Approved;
extern const char *const Rejected;

// The workflow with the commands of one window: "SUBMIT", or "Approved" and "Rejected".
YVQWorkflow workflow(const QStringList &commands);

// The applications of the unit chosen in the tree ("deptNo", "queryType").
YVQRecordFamily applyList();
// The applications under the chosen unit ("stdNo") that wait for the logged-in user.
YVQRecordFamily approveList();
YVQRecordFamily applyDetail();
// The form of YVPsnApplyAdd: the applicant from "Select Person", the type from the server's list.
YVQRecordFamily applyForm();
// The approval history; its rights are the history's own ("PSN_APPROVEHISLIST_...") in both
// windows.
YVQRecordFamily history();

} // namespace YVPsnApplyFamily

#endif

#ifndef YVREPPLANFAMILY_H
#define YVREPPLANFAMILY_H

#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The descriptions of a ship's annual repair plans: their life cycle (new "010001", submitted
// "020001", approved "030001", rejected "040001"; a rejected plan is mended and submitted again),
// the plan list, the approver's inbox, the plan's form, its detail and its approval history. The
// plan management ("REP_YEARPLAN"), approval ("REP_APPROVE") and arrangement ("REP_ARRANGE")
// windows are made of them.
namespace YVRepPlanFamily {

extern const char *const New;
extern const char *const Submitted;
extern const char *const Approved;
extern const char *const Rejected;

// The workflow with the commands of one list: "SUBMIT", or "PASS" and "FAIL".
YVQWorkflow workflow(const QStringList &commands);

// The plan list; manage: the whole toolbar of "Annual Plan Management", else only Refresh (the
// arrangement window). Its rights are the plan list's ("REP_YEARPLAN_LIST_...") in both windows.
YVQRecordFamily planList(bool manage);
YVQRecordFamily approveList();
// The plan's form (YVRepAnnualPlanAdd); its context: "shipNo", "shipPart" (what the proposed
// code holds of the ship, "<shipNo>-"), "employeeName", "planYear" (this year) and
// "planContent" (the translated services a new plan starts with).
YVQRecordFamily planForm();
YVQRecordFamily planDetail();
// The approval history in a window ("REP_YEARPLAN" or "REP_APPROVE"); its rights are the same
// ("REP_PLAN_APPROVEHISTORY_...") in both.
YVQRecordFamily history();

} // namespace YVRepPlanFamily

#endif

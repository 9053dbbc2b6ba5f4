#ifndef YVREPARRANGEFAMILY_H
#define YVREPARRANGEFAMILY_H

#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The descriptions of the arrangements that carry out an approved annual plan: their life cycle
// (not arranged "100010", arranged "100020"), their list in "Annual Plan Arrange", their form
// and their detail.
namespace YVRepArrangeFamily {

extern const char *const NotArranged;
extern const char *const Arranged;

YVQWorkflow workflow();
YVQRecordFamily arrangeList();
// The arrangement's form (YVRepAnnualPlanArrangeAdd); its context: "annualPlanNo" (the plan a new
// arrangement belongs to), "planPart" ("<plan>-", what the proposed code holds of it) and
// "employeeName".
YVQRecordFamily arrangeForm();
YVQRecordFamily arrangeDetail();

} // namespace YVRepArrangeFamily

#endif

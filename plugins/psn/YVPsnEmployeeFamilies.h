#ifndef YVPSNEMPLOYEEFAMILIES_H
#define YVPSNEMPLOYEEFAMILIES_H

struct YVQRecordFamily;

// The families of the employee records: the paged list of a unit's employees, the employee
// dialog and the read-only card. The list takes "deptNo" and "queryType" from the organisation
// tree; the dialog is given the context "deptNo" and "deptName" (the unit chosen in the tree,
// the department of a new employee).
namespace YVPsnEmployeeFamilies {

// toBoard: the employees available to go on board instead of all of them.
YVQRecordFamily list(bool toBoard = false);
YVQRecordFamily dialog();
YVQRecordFamily card();

} // namespace YVPsnEmployeeFamilies

#endif

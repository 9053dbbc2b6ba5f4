#ifndef YVPSNEMPLOYEEFAMILIES_H
#define YVPSNEMPLOYEEFAMILIES_H

struct YVQRecordFamily;

// The families of the employee records: the paged list of a unit's employees, the employee
// dialog and the read-only card. The list takes "deptNo" and "queryType" from the organisation
// tree; the dialog is given the context "deptNo" and "deptName" (the unit chosen in the tree,
// the department of a new employee).
namespace YVPsnEmployeeFamilies {

YVQRecordFamily list();
YVQRecordFamily dialog();
YVQRecordFamily card();

} // namespace YVPsnEmployeeFamilies

#endif

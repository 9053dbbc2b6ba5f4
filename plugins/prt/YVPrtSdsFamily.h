#ifndef YVPRTSDSFAMILY_H
#define YVPRTSDSFAMILY_H

#include "YVQRecordWizard.h"
#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The descriptions of the spare-part send sheets of "Part Send Detail Sheet" ("PRT_SENDSHEET"):
// their life cycle (not sent "100001", started "100002"; a started sheet and its lines stay as
// they are), the list, the header's form and pane, the lines with their form, and the wizard that
// makes a sheet from the lines of approved applications.
namespace YVPrtSdsFamily {

// The workflow of the sheets (see YVQSendSheets::workflow), on the rights of PRT_SENDSHEET.
YVQWorkflow workflow();
YVQRecordFamily sheetList();
// The header's form (YVPrtSdsAdd); its context: "stdNo" (the department chosen in the tree) and
// "deptPart" (what the proposed number holds of it, "<stdNo>-"). Its receiving department is the
// kit's department field.
YVQRecordFamily sheetForm();
YVQRecordFamily sheetDetail();
YVQRecordFamily lineList();
// The line's form (YVPrtSdsDetailAdd); its context: "sdsNo", the sheet a new line goes to.
YVQRecordFamily lineForm();
// "New Sds By Aps": approved applications of the department, their lines, the header; each ticked
// line becomes a line of the new sheet, with the approved quantity where the line has one. Its
// context is the header form's.
YVQWizardSpec wizard();

} // namespace YVPrtSdsFamily

#endif

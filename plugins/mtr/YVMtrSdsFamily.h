#ifndef YVMTRSDSFAMILY_H
#define YVMTRSDSFAMILY_H

#include "YVQRecordWizard.h"
#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The descriptions of the material send sheets of "Mtr. Send sheet" ("MTR_SENDSHEET"): their life
// cycle (not sent "100001", started "100002"; a started sheet and its lines stay as they are), the
// list, the header's form and pane, the lines with their form, and the wizard that makes a sheet
// from the lines of approved material applications.
namespace YVMtrSdsFamily {

// The workflow of the sheets (see YVQSendSheets::workflow), on the rights of MTR_SENDSHEET.
YVQWorkflow workflow();
YVQRecordFamily sheetList();
// The header's form (YVMtrSendSheetAdd); its context: "stdNo" (the department chosen in the tree)
// and "deptPart" (what the proposed number holds of it, "<stdNo>-"). Its receiving department is
// the kit's department field.
YVQRecordFamily sheetForm();
YVQRecordFamily sheetDetail();
YVQRecordFamily lineList();
// The line's form (YVMtrSendSheetDetailAdd); its context: "sdsNo", the sheet a new line goes to.
YVQRecordFamily lineForm();
// "New Send Sheet": approved applications of the department, their lines, the header; each ticked
// line becomes a line of the new sheet, with the approved quantity where the line has one. Its
// context is the header form's.
YVQWizardSpec wizard();

} // namespace YVMtrSdsFamily

#endif

#ifndef YVPRTAPPLYFAMILY_H
#define YVPRTAPPLYFAMILY_H

#include "YVQRecordFamily.h"
#include "YVQWorkflow.h"

class QWidget;
class YVQRecordDialog;

// The descriptions of the spare-part application sheets: their life cycle (new "100001",
// submitted "100002", approved "100003"; a rejected sheet is new again), the application and
// approval lists, the sheet's form and header pane, its lines with their form, and its approval
// history. The application window ("PRT_APPLY") and the approval window ("PRT_APPROVE") are made
// of them; a window's panes carry that window's right names.
namespace YVPrtApplyFamily {

extern const char *const New;
extern const char *const Submitted;
extern const char *const Approved;

// The workflow with the commands of one window: "SUBMIT", or "APPROVE" and "REJECT".
YVQWorkflow workflow(const QStringList &commands);

YVQRecordFamily applyList();
YVQRecordFamily approveList();
// The sheet's form (YVPrtApplyAdd); its context: "stdNo" (the department chosen in the tree),
// "deptPart" (what the proposed code holds of it, "<stdNo>-"), "employeeName" (the logged-in
// user's name) and "apsStatCd" (the row's status in an edit). Its department input is the kit's
// department field.
YVQRecordFamily sheetForm();
// The form of the editor of a sheet the server has just made (YVPrtApplySheetEdit).
YVQRecordFamily editorForm();
YVQRecordFamily sheetDetail();
// The lines of a sheet in a window ("PRT_APPLY" or "PRT_APPROVE").
YVQRecordFamily lineList(const QString &window);
// The line's form (YVPrtApplyDetailAdd); its context: "apsNo", the sheet a new line goes to.
YVQRecordFamily lineForm();

} // namespace YVPrtApplyFamily

#endif

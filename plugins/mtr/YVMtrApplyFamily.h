#ifndef YVMTRAPPLYFAMILY_H
#define YVMTRAPPLYFAMILY_H

#include "YVQRecordFamily.h"
#include "YVQWorkflow.h"

class QWidget;
class YVQRecordDialog;

// The descriptions of the material application sheets: their life cycle (new "100001",
// submitted "100002", approved "100003"; a rejected sheet is new again), the application and
// approval lists, the sheet's form and header pane, its lines with their form, and its approval
// history. The application window ("MTR_APPLY") and the approval window ("MTR_APPROVE") are made
// of them; a window's panes carry that window's right names.
namespace YVMtrApplyFamily {

extern const char *const New;
extern const char *const Submitted;
extern const char *const Approved;

// The workflow with the commands of one window: "SUBMIT", or "PASS" and "REFUSE".
YVQWorkflow workflow(const QStringList &commands);

YVQRecordFamily applyList();
YVQRecordFamily approveList();
// The sheet's form (YVMtrApplyAdd); its context: "stdNo" (the department chosen in the tree),
// "deptPart" (what the proposed code holds of it, "<stdNo>-"), "employeeName" (the logged-in
// user's name) and "apsStatCd" (the row's status in an edit). Its department input is the kit's
// department field.
YVQRecordFamily sheetForm();
// The form of the editor of a sheet the server has just made (YVMtrApplySheetEdit).
YVQRecordFamily editorForm();
YVQRecordFamily sheetDetail();
// The lines of a sheet in a window ("MTR_APPLY" or "MTR_APPROVE").
YVQRecordFamily lineList(const QString &window);
// The line's form (YVMtrApplyDetailAdd); its context: "apsNo", the sheet a new line goes to.
YVQRecordFamily lineForm();
// The approval steps of a sheet in a window ("MTR_APPLY" or "MTR_APPROVE").
YVQRecordFamily history(const QString &window);

} // namespace YVMtrApplyFamily

#endif

#ifndef YVMTRAPPLYFAMILY_H
#define YVMTRAPPLYFAMILY_H

#include "YVQApplySheets.h"

// The material application sheets: what they name for themselves (YVQApplySheets describes the
// rest), the sheet's header pane, the line form with its company-material picker and the approval
// history. The application window ("MTR_APPLY") and the approval window ("MTR_APPROVE") are made
// of them.
namespace YVMtrApplyFamily {

const YVQApplySheetSpec &spec();
YVQRecordFamily sheetDetail();
YVQRecordFamily lineForm();
// The lines (their material bound) and the approval steps of a sheet in a window ("MTR_APPLY" or
// "MTR_APPROVE").
YVQRecordFamily lineList(const QString &window);
YVQRecordFamily history(const QString &window);

} // namespace YVMtrApplyFamily

#endif

#ifndef YVPRTAPPLYFAMILY_H
#define YVPRTAPPLYFAMILY_H

#include "YVQApplySheets.h"

// The spare-part application sheets: what they name for themselves (YVQApplySheets describes the
// rest), the sheet's header pane and the line form with its part picker. The application window
// ("PRT_APPLY") and the approval window ("PRT_APPROVE") are made of them.
namespace YVPrtApplyFamily {

const YVQApplySheetSpec &spec();
YVQRecordFamily sheetDetail();
YVQRecordFamily lineForm();
// The lines of a sheet in a window ("PRT_APPLY" or "PRT_APPROVE").
YVQRecordFamily lineList(const QString &window);

} // namespace YVPrtApplyFamily

#endif

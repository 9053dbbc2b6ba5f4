#ifndef YVWHSCHECKFAMILIES_H
#define YVWHSCHECKFAMILIES_H

#include "YVQWorkflow.h"

struct YVQRecordFamily;

class YVWhsHisRecordList;

// The descriptions of the stock check's panes: the checks, their workflow (submit, regulate),
// the check dialog with its difference lines, and the line dialogs.
namespace YVWhsCheckFamilies {

// Check statuses: new (may change), submitted (waits for regulation), regulated (the stock was
// corrected by its differences).
extern const char *const New;
extern const char *const Submitted;
extern const char *const Regulated;

// The checks of the company (WhsStockCheckInfo).
YVQRecordFamily checks();
// Submit and regulate; each command tells why a check of another status cannot take it.
YVQWorkflow workflow();
// The difference lines of the chosen check in the window (read only).
YVQRecordFamily differences();
// The check dialog: its header saved first, then its difference lines.
YVQRecordFamily checkDialog();
// The difference lines inside the check dialog.
YVQRecordFamily checkLines();
// A line added by hand: an entity picked and its count.
YVQRecordFamily lineAdd();
// A line's counted quantity or difference, kept in step.
YVQRecordFamily lineEdit();

} // namespace YVWhsCheckFamilies

#endif

#ifndef YVWHSSHEETFAMILIES_H
#define YVWHSSHEETFAMILIES_H

#include "YVQWorkflow.h"

struct YVQRecordFamily;

struct YVWhsSheetVariant;

// The descriptions of the stock sheets' panes: each serves the stock-in and the stock-out sheets,
// told apart by their variant.
namespace YVWhsSheetFamilies {

// Sheet statuses: open (may change) and submitted (booked into stock, closed for change).
extern const char *const Open;
extern const char *const Submitted;

// A warehouse's sheets (WhsSsiInfo / WhsSsoInfo) and their workflow (Submit).
YVQRecordFamily sheets(const YVWhsSheetVariant &variant);
YVQWorkflow workflow(const YVWhsSheetVariant &variant);
// The sheet dialog: its header saved first, then its lines.
YVQRecordFamily sheetDialog(const YVWhsSheetVariant &variant);
// The lines of a sheet inside its dialog, and the lines of the chosen sheet in the window (read
// only).
YVQRecordFamily sheetLines(const YVWhsSheetVariant &variant);
YVQRecordFamily ioDetail();
// The line dialogs: add (an entity picked, a count, its unit) and edit (the count only).
YVQRecordFamily lineAdd(const YVWhsSheetVariant &variant);
YVQRecordFamily lineEdit(const YVWhsSheetVariant &variant);
// What a warehouse holds of one entity type: the stock-out picker's list.
YVQRecordFamily heldEntities();

// A number as a quantity input shows it: fixed notation, at most five decimals, no trailing zeros.
QString quantityText(double value);

} // namespace YVWhsSheetFamilies

#endif

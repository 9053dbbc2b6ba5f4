#ifndef YVQPICKERS_H
#define YVQPICKERS_H

#include "YVQFieldSpec.h"
#include "yvqtcore_global.h"

struct YVQPickerSpec;

// The pickers many forms share, declared once: each form names the request through which its
// pick list reads (every module maps its own); and the field picker of a kit picker window.
namespace YVQPickers {

// A duty on board: the ship duty's number, shown by its name.
YVQTCORE_EXPORT YVQFieldPicker shipDuty(const YVQRequestSpec &request);

// A vendor of the company: its number, shown by its name; a maker's columns are titled so.
enum VendorRole { Vendor, Maker };
YVQTCORE_EXPORT YVQFieldPicker vendor(const YVQRequestSpec &request, VendorRole role = Vendor);

// The kit's picker window (YVQPickerWin) made from the description, opened by the field's "...";
// its pick is handed back as the field declares (showing(), handing()).
YVQTCORE_EXPORT YVQFieldPicker window(const YVQPickerSpec &spec);

} // namespace YVQPickers

#endif

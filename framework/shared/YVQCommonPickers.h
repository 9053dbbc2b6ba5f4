#ifndef YVQCOMMONPICKERS_H
#define YVQCOMMONPICKERS_H

#include "YVQFieldSpec.h"
#include "yvqshared_global.h"

// The pickers of the common records many modules' forms share, declared once: each form names the
// request through which its pick list reads (every module maps its own).
namespace YVQCommonPickers {

// A duty on board: the ship duty's number, shown by its name.
YVQSHARED_EXPORT YVQFieldPicker shipDuty(const YVQRequestSpec &request);

// A vendor of the company: its number, shown by its name; a maker's columns are titled so.
enum VendorRole { Vendor, Maker };
YVQSHARED_EXPORT YVQFieldPicker vendor(const YVQRequestSpec &request, VendorRole role = Vendor);

} // namespace YVQCommonPickers

#endif

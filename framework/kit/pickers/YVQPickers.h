#ifndef YVQPICKERS_H
#define YVQPICKERS_H

#include "YVQFieldSpec.h"
#include "yvqtcore_global.h"

struct YVQPickerSpec;

// The field picker of the kit's picker window (the pickers of common records are the shared
// library's YVQCommonPickers).
namespace YVQPickers {

// The kit's picker window (YVQPickerWin) made from the description, opened by the field's "...";
// its pick is handed back as the field declares (showing(), handing()).
YVQTCORE_EXPORT YVQFieldPicker window(const YVQPickerSpec &spec);

} // namespace YVQPickers

#endif

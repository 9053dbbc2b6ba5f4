#include "YVQPickers.h"

#include "YVQPickerWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"

YVQFieldPicker YVQPickers::window(const YVQPickerSpec &spec)
{
    // The dialog opens the window: the window's panes send through the window itself, or through
    // the dialog where the description says so.
    return YVQFieldPicker::window(
        [spec](YVQRecordDialog *dialog) { return new YVQPickerWin(dialog, dialog, spec); });
}

#ifndef YVWOSORDERWINDOW_H
#define YVWOSORDERWINDOW_H

#include "YVQListWindow.h"

// The windows of a ship's work orders, open ("Wos. Management") or closed ("Wos. Trace"): the
// list under its command strip above; below, the chosen work order's detail, its scheduled and
// consumed parts, and the equipment detail lent by the equipment plug-in (when it is loaded).
// Their titles are this file's texts.
namespace YVWosOrderWindow {
extern const char *const Context;
// detailMode: how the detail shows the work order ("1" open, "2" closed).
YVQListWindow orders(const QString &rightsCode, bool openView, const QString &detailMode);
} // namespace YVWosOrderWindow

#endif

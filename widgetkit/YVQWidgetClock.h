#ifndef YVQWIDGETCLOCK_H
#define YVQWIDGETCLOCK_H

#include "yvqtgui_global.h"

#include <QDateTime>

#include <functional>

// The time the widgets show as now (a date edit's fill-in date, a print preview's stamp). The
// framework gives its own clock, which shows the server's day, so that the client has one today;
// without one it is this computer's clock.
namespace YVQWidgetClock {

YVQTGUI_EXPORT QDateTime now();
// An empty clock gives this computer's clock back.
YVQTGUI_EXPORT void setSource(std::function<QDateTime()> clock);

} // namespace YVQWidgetClock

#endif

#ifndef YVQCLOCK_H
#define YVQCLOCK_H

#include "yvqtcore_global.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The one clock that date checks, date defaults and default document numbers read. It shows the
// server's wall clock: the server gives its time, with its offset from UTC, at every log-in, and the
// clock keeps going from there by this computer's clock. So both sides have one "today", in
// whatever zones they stand and however far apart their clocks are. Before a log-in, and for a
// server whose clock shows the same as this computer's, it is this computer's time. The widgets
// below the framework (YVQWidgetClock) show this clock too.
namespace YVQClock {

YVQTCORE_EXPORT QDateTime now();
YVQTCORE_EXPORT QDate today();
// The server's time as it gave it ("yyyy-MM-ddTHH:mm:ss[.zzz]" with its offset, "+08:00" or "Z"),
// taken at the moment it arrives. A text that is no such time changes nothing and gives false.
YVQTCORE_EXPORT bool setServerTime(const QString &isoTime);
// Fixes this computer's clock at the time, as the time's zone shows it (tests: a month's end, a
// zone other than the server's); an invalid time gives the system clock back. Where the server's
// clock shows the same, the clock shows this time.
YVQTCORE_EXPORT void setNow(const QDateTime &time);
// Sets this computer's clock to the time, as the time's zone shows it, and lets it run on from there
// with the time that passes (tests: a day the demo's rows belong to, whatever the date); an invalid
// time gives the system clock back. A time fixed by setNow stands over it, and setNow with an
// invalid time comes back to it.
YVQTCORE_EXPORT void runFrom(const QDateTime &time);
// A default document number: the prefix and the time formatted "yyyyMMddhhmmss".
YVQTCORE_EXPORT QString documentNumber(const QString &prefix);

} // namespace YVQClock

#endif

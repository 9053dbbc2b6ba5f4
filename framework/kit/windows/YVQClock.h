#ifndef YVQCLOCK_H
#define YVQCLOCK_H

#include "yvqtcore_global.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The one clock that date checks, date defaults and default document numbers read. It is the
// server's: the server gives its time, with its offset from UTC and the name of its zone, at every
// log-in; the clock keeps how far the server's clock stands from this computer's (a difference of
// instants, which no change of either side's daylight-saving time moves) and shows the server's
// instant, from this computer's clock on, in the server's zone. So both sides have one "today" and
// one hour, in whatever zones they stand and however far apart their clocks are, and the time it
// shows is a valid one at every hour of every zone (a spring gap of this computer's zone included).
// Before a log-in it is this computer's time. The widgets below the framework (YVQWidgetClock) show
// this clock too.
namespace YVQClock {

YVQTCORE_EXPORT QDateTime now();
YVQTCORE_EXPORT QDate today();
// The zone the server's dates and times are of: its own zone where it named one this computer
// knows, else its offset at log-in; this computer's zone before a log-in.
YVQTCORE_EXPORT QTimeZone zone();
// The server's time as it gave it ("yyyy-MM-ddTHH:mm:ss[.zzz]" with its offset, "+08:00" or "Z"),
// taken at the moment it arrives, and the name of its zone ("Asia/Shanghai"; empty or unknown
// here: the offset stands for it). A text that is no such time changes nothing and gives false;
// a zone whose offset at that time is not the one the time says is not taken either.
YVQTCORE_EXPORT bool setServerTime(const QString &isoTime, const QString &zoneId = QString());
// Fixes this computer's clock at the instant (tests: a month's end, a zone other than the
// server's); before a log-in the clock shows it as its zone does. An invalid time gives the
// system clock back.
YVQTCORE_EXPORT void setNow(const QDateTime &time);
// Sets this computer's clock to the instant and lets it run on from there with the time that
// passes (tests: a day the demo's rows belong to, whatever the date); an invalid time gives the
// system clock back. A time fixed by setNow stands over it, and setNow with an invalid time comes
// back to it.
YVQTCORE_EXPORT void runFrom(const QDateTime &time);
// A default document number: the prefix and the time formatted "yyyyMMddhhmmss".
YVQTCORE_EXPORT QString documentNumber(const QString &prefix);

} // namespace YVQClock

#endif

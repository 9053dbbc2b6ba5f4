#ifndef YVQCLOCK_H
#define YVQCLOCK_H

#include "yvqtcore_global.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The one clock that date defaults and default document numbers read, so tests can fix it.
namespace YVQClock {

YVQTCORE_EXPORT QDateTime now();
YVQTCORE_EXPORT QDate today();
// Fixes the clock at the time (tests); an invalid time gives the system clock back.
YVQTCORE_EXPORT void setNow(const QDateTime &time);
// A default document number: the prefix and the time formatted "yyyyMMddhhmmss".
YVQTCORE_EXPORT QString documentNumber(const QString &prefix);

} // namespace YVQClock

#endif

#include "YVQClock.h"

#include "YVQWidgetClock.h"

#include <QElapsedTimer>
#include <QMutex>

#include <cstdlib>

namespace {

// A difference of the two clocks within what the server's answer takes on its way is none.
constexpr qint64 kSameClockMs = 5000;

struct Clock
{
    QMutex mutex;
    QDateTime fixed; // this computer's time, when fixed
    QDateTime start; // this computer's time when `running` started, when set to run from a time
    QElapsedTimer running;
    qint64 aheadMs = 0; // how far the server's wall clock shows ahead of this computer's
};

Clock &theClock()
{
    static Clock c;
    return c;
}

// What a clock shows (its date and time, in whatever zone), as milliseconds to count with.
qint64 shown(const QDateTime &time)
{
    return QDateTime(time.date(), time.time(), Qt::UTC).toMSecsSinceEpoch();
}

// This computer's wall clock (fixed, set to run from a time, or the system's).
QDateTime own(const Clock &c)
{
    if (c.fixed.isValid())
        return c.fixed;
    if (c.start.isValid())
        return c.start.addMSecs(c.running.elapsed());
    return QDateTime::currentDateTime();
}

qint64 ownShown(const Clock &c)
{
    return shown(own(c));
}

// The widgets' fill-in dates and stamps show the client's one today too.
const bool widgetsFollow = (YVQWidgetClock::setSource(&YVQClock::now), true);

} // namespace

QDateTime YVQClock::now()
{
    Clock &c = theClock();
    QMutexLocker lock(&c.mutex);
    if (c.aheadMs == 0)
        return own(c);
    const QDateTime server = QDateTime::fromMSecsSinceEpoch(ownShown(c) + c.aheadMs, Qt::UTC);
    return QDateTime(server.date(), server.time());
}

QDate YVQClock::today()
{
    return now().date();
}

bool YVQClock::setServerTime(const QString &isoTime)
{
    const QDateTime server = QDateTime::fromString(isoTime.trimmed(), Qt::ISODateWithMs);
    // Only a time that says its offset tells the server's day.
    if (!server.isValid() || (server.timeSpec() != Qt::OffsetFromUTC && server.timeSpec() != Qt::UTC))
        return false;
    Clock &c = theClock();
    QMutexLocker lock(&c.mutex);
    const qint64 ahead = shown(server) - ownShown(c);
    c.aheadMs = std::llabs(ahead) < kSameClockMs ? 0 : ahead;
    return true;
}

void YVQClock::setNow(const QDateTime &time)
{
    Clock &c = theClock();
    QMutexLocker lock(&c.mutex);
    c.fixed = time;
}

void YVQClock::runFrom(const QDateTime &time)
{
    Clock &c = theClock();
    QMutexLocker lock(&c.mutex);
    c.start = time;
    c.running.start();
}

QString YVQClock::documentNumber(const QString &prefix)
{
    return prefix + now().toString(QStringLiteral("yyyyMMddhhmmss"));
}

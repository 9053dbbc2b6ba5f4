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
    qint64 aheadMs = 0; // how far the server's clock is ahead of this computer's, as instants
    QTimeZone zone;     // the server's zone; invalid until a log-in gave it
};

Clock &theClock()
{
    static Clock c;
    return c;
}

// This computer's time (fixed, set to run from a time, or the system's).
QDateTime own(const Clock &c)
{
    if (c.fixed.isValid())
        return c.fixed;
    if (c.start.isValid())
        return c.start.addMSecs(c.running.elapsed());
    return QDateTime::currentDateTime();
}

// The widgets' fill-in dates and stamps show the client's one today too.
const bool widgetsFollow = (YVQWidgetClock::setSource(&YVQClock::now), true);

} // namespace

QDateTime YVQClock::now()
{
    Clock &c = theClock();
    QMutexLocker lock(&c.mutex);
    const QDateTime mine = own(c);
    if (!c.zone.isValid())
        return mine;
    return QDateTime::fromMSecsSinceEpoch(mine.toMSecsSinceEpoch() + c.aheadMs, c.zone);
}

QDate YVQClock::today()
{
    return now().date();
}

QTimeZone YVQClock::zone()
{
    Clock &c = theClock();
    QMutexLocker lock(&c.mutex);
    return c.zone.isValid() ? c.zone : own(c).timeZone();
}

bool YVQClock::setServerTime(const QString &isoTime, const QString &zoneId)
{
    const QDateTime server = QDateTime::fromString(isoTime.trimmed(), Qt::ISODateWithMs);
    // Only a time that says its offset tells the server's instant.
    if (!server.isValid() || (server.timeSpec() != Qt::OffsetFromUTC && server.timeSpec() != Qt::UTC))
        return false;
    QTimeZone named(zoneId.trimmed().toUtf8());
    if (!named.isValid() || named.offsetFromUtc(server) != server.offsetFromUtc())
        named = QTimeZone(server.offsetFromUtc());
    Clock &c = theClock();
    QMutexLocker lock(&c.mutex);
    const qint64 ahead = server.toMSecsSinceEpoch() - own(c).toMSecsSinceEpoch();
    c.aheadMs = std::llabs(ahead) < kSameClockMs ? 0 : ahead;
    c.zone = named;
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

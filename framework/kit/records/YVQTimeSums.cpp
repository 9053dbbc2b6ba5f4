/*
 * Judges the hours booked for a counter against the times they lie between, and turns wall times
 * into instants. refusal tests one sum against others, and counted runs that test along a list,
 * building up the others as it goes. The end date has its own test in endsLate, which counted does
 * not apply. A refusal is an untranslated source text, and null means no objection.
 */
#include "YVQTimeSums.h"

#include <QtGlobal>

namespace {

// The hours are booked in hundredths, the interval's rounded half up: what the dialog offers for it.
constexpr double kBookedHourRounding = 0.005;
// A day before a skipped wall time, the zone's offset is the one before the gap.
constexpr qint64 kDayMs = 24 * 3600 * 1000;

bool sumsShareAnHour(const YVQTimeSums::Sum &a, const YVQTimeSums::Sum &b)
{
    // Both comparisons are strict, so 08:00 to 10:00 and 10:00 to 12:00 merely touch and share
    // nothing.
    return a.start < b.end && b.start < a.end;
}

} // namespace

const char *YVQTimeSums::refusal(const Sum &sum, const QList<Sum> &others, const Sum **overlapped)
{
    // 40 minutes are 0.6667 hours, booked as 0.67, which the tolerance lets through. Missing or
    // reversed times get this same message.
    if (!sum.start.isValid() || !sum.end.isValid() || sum.end < sum.start ||
        sum.hours > sum.start.secsTo(sum.end) / 3600.0 + kBookedHourRounding)
        return tooManyHours();
    for (const Sum &other : others) {
        if (sumsShareAnHour(sum, other)) {
            if (overlapped)
                *overlapped = &other;
            return overlaps();
        }
    }
    return nullptr;
}

QDateTime YVQTimeSums::at(const QDate &date, const QTime &time, const QTimeZone &zone)
{
    const QDateTime t(date, time, zone);
    if (t.isValid() || !date.isValid() || !time.isValid() || !zone.isValid())
        return t;
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int before = zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(wall - kDayMs, Qt::UTC));
    // With clocks going from 02:00 at +1 to 03:00 at +2, a skipped 02:30 becomes 01:30 UTC, which
    // reads 03:30.
    return QDateTime::fromMSecsSinceEpoch(wall - qint64(before) * 1000, zone);
}

const char *YVQTimeSums::endsLate(const Sum &sum, const QDate &today)
{
    return sum.end.isValid() && today.isValid() && sum.end.date() > today ? afterToday() : nullptr;
}

QList<bool> YVQTimeSums::counted(const QList<Sum> &sums)
{
    QList<bool> out;
    QList<Sum> kept;
    for (const Sum &sum : sums) {
        const bool counts = !refusal(sum, kept);
        out << counts;
        // A refused sum stays out of kept, so it cannot make a later one fail.
        if (counts)
            kept << sum;
    }
    return out;
}

const char *YVQTimeSums::tooManyHours()
{
    // The dialog's own words, which its translations give.
    return QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "sum time can not large than count time.");
}

const char *YVQTimeSums::overlaps()
{
    return QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd",
                             "These hours overlap the time sum from %1 to %2: the same hours cannot be "
                             "counted twice.");
}

const char *YVQTimeSums::afterToday()
{
    return QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd",
                             "The end time lies after today: running hours are booked once they have run.");
}

#ifndef YVQTIMESUMS_H
#define YVQTIMESUMS_H

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

// A running-hour counter's time sums: the hours booked between a start and an end. A sum holds
// no more hours than its interval, and no two sums of a counter share an hour: the same hours
// would be counted twice; and a new sum ends no later than today. The client's time-sum dialog and
// the server's stand-in judge a sum by this one piece, with the same words; the stand-in counts in
// totals, averages and the plans of running-hour jobs only the sums that keep the first two rules
// (a store may hold older ones that do not). A sum's times are the server's wall clock: both sides
// read them in the server's zone, so that an interval over a daylight-saving night holds its real
// hours (23 or 25) on either side.
class YVQTimeSums
{
public:
    struct Sum
    {
        QDateTime start;
        QDateTime end;
        double hours = 0;
    };

    // The refusal of a sum beside the others of its counter, in English (the client's translations
    // and the stand-in's message table give it in Chinese), or null where it keeps the rule. An
    // overlap names the sum it overlaps ("%1" its start, "%2" its end).
    static const char *refusal(const Sum &sum, const QList<Sum> &others, const Sum **overlapped = nullptr);
    // Of a counter's sums in the order they were booked, whether each counts: it keeps the rule
    // beside those counted before it.
    static QList<bool> counted(const QList<Sum> &sums);

    // A wall time of the zone as its instant. A time the zone's clocks skipped (a spring gap) is
    // read with the offset before the gap, so it lands as far past the gap as it lay in it: every
    // time gives an instant, and later times never an earlier one.
    static QDateTime at(const QDate &date, const QTime &time, const QTimeZone &zone);

    // The refusal of a sum that ends after `today` (the server's day, which the client takes over at
    // log-in), or null: hours are booked once they have run. A year mistyped ahead would spread the
    // interval's hours thin, and the counter's average with them would put off every running-hour job
    // bound to it.
    static const char *endsLate(const Sum &sum, const QDate &today);

    static const char *tooManyHours();
    static const char *overlaps();
    static const char *afterToday();
};

#endif

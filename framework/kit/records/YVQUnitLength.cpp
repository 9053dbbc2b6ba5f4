/*
 * Works out how long a unit of time is by following its standards to a base unit, and moves dates
 * by that length. of does the walk and yields either a measure with an amount or a fault; days and
 * after read the measure, while refusal and countRefusal turn faults into messages. Running hours
 * need a daily rate to become days, and after steps months on the calendar, not as a number of
 * days.
 */
#include "YVQUnitLength.h"

#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Products of decimal exchanges can land just under a whole number, so 2.99999999 must still floor
// to 3.
constexpr double kEpsilon = 1e-7;
// Beyond these a date leaves every calendar: no date is made.
constexpr double kMostDays = 1e8;
constexpr double kMostMonths = 1e6;
// The longest unit of time: a thousand years, in each measure.
constexpr double kLongestMonths = 12000;
constexpr double kLongestDays = 365250;
constexpr double kLongestHours = kLongestDays * 24;

// The base units of time, known by their number, and how long each is.
struct Base
{
    const char *unitNo;
    YVQUnitLength::Measure measure;
    double amount;
};
// The year is held as 12 months so that it is stepped on the calendar too; 365 days would drift
// over leap years.
const Base kBases[] = {
    {"100011", YVQUnitLength::RunningHours, 1}, // the hour
    {"100008", YVQUnitLength::Days, 1},         // the day
    {"100003", YVQUnitLength::Months, 1},       // the month
    {"100004", YVQUnitLength::Months, 12},      // the year
};

const Base *baseOf(const QString &unitNo)
{
    for (const Base &base : kBases) {
        if (unitNo == QLatin1String(base.unitNo))
            return &base;
    }
    return nullptr;
}

QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString().trimmed();
}

// The exchange of a row, or 0 where it is no number above 0.
double exchangeOf(const QVariantMap &row)
{
    bool number = false;
    const double exchange = text(row, "unitExchange").toDouble(&number);
    return number && std::isfinite(exchange) && exchange > 0 ? exchange : 0;
}

double longest(YVQUnitLength::Measure measure)
{
    switch (measure) {
    case YVQUnitLength::RunningHours:
        return kLongestHours;
    case YVQUnitLength::Days:
        return kLongestDays;
    case YVQUnitLength::Months:
        return kLongestMonths;
    case YVQUnitLength::NoLength:
        break;
    }
    return 0;
}

QDate addDays(const QDate &from, double days)
{
    if (!from.isValid() || !std::isfinite(days) || std::abs(days) > kMostDays)
        return QDate();
    // Part days are dropped towards the start date: 2.7 moves 2 days on and -2.7 moves 2 days
    // back.
    const qint64 whole = qint64(std::floor(std::abs(days) + kEpsilon));
    return from.addDays(days < 0 ? -whole : whole);
}

QDate addMonths(const QDate &from, double months)
{
    if (!from.isValid() || !std::isfinite(months) || std::abs(months) > kMostMonths)
        return QDate();
    const int sign = months < 0 ? -1 : 1;
    const double size = std::abs(months);
    const int whole = int(std::floor(size + kEpsilon));
    // The tolerance can push whole just above size, which would leave a tiny negative part.
    const double part = std::max(0.0, size - whole);
    const QDate step = from.addMonths(sign * whole);
    if (part < kEpsilon || !step.isValid())
        return step;
    // The part of the month it falls in: the month after the step forwards, before it backwards.
    const QDate next = from.addMonths(sign * (whole + 1));
    // 1.5 months from 1 January 2023 step to 1 February; the next step is 1 March, 28 days on, and
    // half of that gives 15 February. Both steps count from the start date, so a 31st clipped in a
    // short month does not shift the next.
    return addDays(step, sign * part * double(std::abs(step.daysTo(next))));
}

} // namespace

YVQUnitLength YVQUnitLength::of(const QString &unitNo, const Rows &rows)
{
    QSet<QString> passed;
    double exchange = 1;
    QString current = unitNo.trimmed();
    if (current.isEmpty())
        return YVQUnitLength(NoStandard);
    for (;;) {
        const QVariantMap row = rows ? rows(current) : QVariantMap();
        // This test precedes the one for an empty row, so a base unit has its length even where
        // the rows do not hold it.
        if (const Base *base = baseOf(current)) {
            // A base unit is measured as itself; its row, where it is at hand, says so too.
            if (!row.isEmpty() && (text(row, "unitStd") != current || exchangeOf(row) != 1))
                return YVQUnitLength(LoneBase);
            // A unit of 3 years arrives with exchange 3 and gives 3 * 12 = 36 months. An exchange
            // that overflowed on the way is infinite and is caught here.
            const double amount = exchange * base->amount;
            if (!std::isfinite(amount) || amount > longest(base->measure) + kEpsilon)
                return YVQUnitLength(PastCalendar);
            return YVQUnitLength(base->measure, amount);
        }
        if (row.isEmpty())
            return YVQUnitLength(NoStandard);
        const double step = exchangeOf(row);
        if (step <= 0)
            return YVQUnitLength(NoExchange);
        const QString standard = text(row, "unitStd");
        if (standard.isEmpty())
            return YVQUnitLength(NoStandard);
        // A unit measured as itself is the base of some other kind (a metre, a piece, a yuan).
        if (standard == current)
            return YVQUnitLength(step == 1 ? OtherKind : Circular);
        passed.insert(current);
        if (passed.contains(standard))
            return YVQUnitLength(Circular);
        exchange *= step;
        current = standard;
    }
}

QStringList YVQUnitLength::baseUnits()
{
    QStringList numbers;
    for (const Base &base : kBases)
        numbers << QString::fromLatin1(base.unitNo);
    return numbers;
}

// 400 running hours at 16 a day give 25 days. Months are averaged at 365 / 12 days, so a year
// gives 365.
double YVQUnitLength::days(double hoursADay) const
{
    switch (m_measure) {
    case RunningHours:
        // A counter that does not run never reaches the next hour.
        return hoursADay > 0 ? m_amount / hoursADay : std::numeric_limits<double>::infinity();
    case Days:
        return m_amount;
    case Months:
        return m_amount * 365 / 12;
    case NoLength:
        break;
    }
    return 0;
}

QDate YVQUnitLength::after(const QDate &from, double times, double hoursADay) const
{
    if (!std::isfinite(times))
        return QDate();
    switch (m_measure) {
    case RunningHours:
        // Written as a negation so that nan is refused like 0.
        if (!(hoursADay > 0))
            return QDate();
        return addDays(from, times * days(hoursADay));
    case Days:
        return addDays(from, times * m_amount);
    case Months:
        // The count is multiplied in before the step, so 2 times 1.5 months are 3 whole months and
        // not two rounded steps.
        return addMonths(from, times * m_amount);
    case NoLength:
        break;
    }
    return QDate();
}

const char *YVQUnitLength::refusal(const QVariantMap &unit, const Rows &rows)
{
    // A new unit has no number yet: none of the others names it.
    const QString own = text(unit, "unitNo").isEmpty() ? QStringLiteral("\x01") : text(unit, "unitNo");
    QVariantMap saved = unit;
    saved.insert(QStringLiteral("unitNo"), own);
    // The walk sees the edited unit in place of its stored row, so a ring this edit closes is
    // found: where B is stored as measured against A, setting A's standard to B is refused.
    const Rows withSaved = [&](const QString &unitNo) {
        return unitNo == own ? saved : rows(unitNo);
    };
    // Tested before the walk, since a base unit with a bad exchange would otherwise be reported as
    // LoneBase.
    if (exchangeOf(unit) <= 0)
        return exchangeNotAboveZero();
    switch (of(own, withSaved).fault()) {
    case NoStandard:
        return QT_TRANSLATE_NOOP("YVQRecordDialog", "The unit's standard is no unit: give the number of "
                                                    "the unit it is measured against.");
    case Circular:
        return QT_TRANSLATE_NOOP("YVQRecordDialog", "The unit's standard leads back to the unit itself: "
                                                    "measure it against a unit that does not.");
    case NoExchange:
        return exchangeNotAboveZero();
    case PastCalendar:
        return QT_TRANSLATE_NOOP("YVQRecordDialog", "The unit is longer than the calendar reaches: a "
                                                    "unit of time holds at most a thousand years.");
    case LoneBase:
        return QT_TRANSLATE_NOOP("YVQRecordDialog", "The unit is a base unit of time: its standard is "
                                                    "its own number and its exchange 1.");
    // A unit of another kind is valid data; it just has no length of time.
    case OtherKind:
    case NoFault:
        break;
    }
    return nullptr;
}

const char *YVQUnitLength::countRefusal(const QString &count, const QString &unitNo, const Rows &rows,
                                        bool cycle, bool partial)
{
    bool number = false;
    const double value = count.trimmed().toDouble(&number);
    // A blank count passes here even for a cycle; other text must be a finite number above 0.
    if (cycle && !count.trimmed().isEmpty() && !(number && std::isfinite(value) && value > 0))
        return cycleNotAboveZero();
    // Without a unit, a count above 0 has nothing to measure it, while a blank or 0 needs no
    // length.
    if (unitNo.trimmed().isEmpty())
        return number && value > 0 ? noLength() : nullptr;
    const YVQUnitLength length = of(unitNo, rows);
    // partial lets a unit pass when the walk ended at a missing row or a blank standard; other
    // faults are still refused.
    if (length.hasLength() || (partial && length.fault() == NoStandard))
        return nullptr;
    return noLength();
}

const char *YVQUnitLength::noLength()
{
    // Every dialog translates it as the kit's record dialog does.
    return QT_TRANSLATE_NOOP("YVQRecordDialog",
                             "The chosen unit gives no length of time: choose a unit whose "
                             "standard and exchange say how long it is.");
}

const char *YVQUnitLength::cycleNotAboveZero()
{
    return QT_TRANSLATE_NOOP("YVQRecordDialog", "A cycle must be a number above 0.");
}

const char *YVQUnitLength::exchangeNotAboveZero()
{
    return QT_TRANSLATE_NOOP("YVQRecordDialog", "The unit's exchange must be a number above 0.");
}

bool YVQUnitLength::exchangeAboveZero(const QString &exchange)
{
    // Wraps the text in a row so that it meets the same rule as the walk, trimming included.
    return exchangeOf({{QStringLiteral("unitExchange"), exchange}}) > 0;
}

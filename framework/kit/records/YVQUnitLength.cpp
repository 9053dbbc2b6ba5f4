#include "YVQUnitLength.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kEpsilon = 1e-7;
// Beyond these a date leaves every calendar: no date is made.
constexpr double kMostDays = 1e8;
constexpr double kMostMonths = 1e6;

// The unit types the windows name by their code, and what each one's standard unit is.
struct TypeStandard
{
    const char *type;
    YVQUnitLength::Measure measure;
};
const TypeStandard kStandards[] = {
    {"100003", YVQUnitLength::Months},       // certificate periods: the crew certificates' alarms
    {"100006", YVQUnitLength::Days},         // date intervals: the dated maintenance jobs
    {"100007", YVQUnitLength::RunningHours}, // running time: the timed maintenance jobs
    {"100015", YVQUnitLength::Days},         // tolerances of certificate checks
    {"100016", YVQUnitLength::Months},       // frequencies of certificate checks
};

// How many whole steps the value is, or 0 when it is no whole number of them.
double wholeSteps(double value, double step)
{
    const double steps = std::round(value / step);
    return steps >= 1 && std::abs(steps * step - value) < kEpsilon ? steps : 0;
}

QDate addDays(const QDate &from, double days)
{
    if (!from.isValid() || std::abs(days) > kMostDays)
        return QDate();
    const qint64 whole = qint64(std::floor(std::abs(days) + kEpsilon));
    return from.addDays(days < 0 ? -whole : whole);
}

QDate addMonths(const QDate &from, double months)
{
    if (!from.isValid() || std::abs(months) > kMostMonths)
        return QDate();
    const int sign = months < 0 ? -1 : 1;
    const double size = std::abs(months);
    const int whole = int(std::floor(size + kEpsilon));
    const double part = std::max(0.0, size - whole);
    const QDate step = from.addMonths(sign * whole);
    if (part < kEpsilon || !step.isValid())
        return step;
    // The part of the month it falls in: the month after the step forwards, before it backwards.
    const QDate next = from.addMonths(sign * (whole + 1));
    return addDays(step, sign * part * double(std::abs(step.daysTo(next))));
}

} // namespace

YVQUnitLength YVQUnitLength::of(const QString &unitTypeCd, const QString &unitExchange)
{
    bool number = false;
    const double exchange = unitExchange.trimmed().toDouble(&number);
    if (!number || !std::isfinite(exchange) || exchange <= 0)
        return YVQUnitLength();
    const QString type = unitTypeCd.trimmed();
    for (const TypeStandard &standard : kStandards) {
        if (type != QLatin1String(standard.type))
            continue;
        if (standard.measure == Days) {
            if (const double years = wholeSteps(exchange, 365))
                return YVQUnitLength(Months, 12 * years);
            if (const double months = wholeSteps(exchange, 30))
                return YVQUnitLength(Months, months);
        }
        return YVQUnitLength(standard.measure, exchange);
    }
    return YVQUnitLength();
}

YVQUnitLength YVQUnitLength::of(const QVariantMap &unit)
{
    return of(unit.value(QStringLiteral("unitTypeCd")).toString(),
              unit.value(QStringLiteral("unitExchange")).toString());
}

double YVQUnitLength::days(double hoursPerDay) const
{
    switch (m_measure) {
    case RunningHours:
        // A counter that does not run never reaches the next hour.
        return hoursPerDay > 0 ? m_amount / hoursPerDay : std::numeric_limits<double>::infinity();
    case Days:
        return m_amount;
    case Months:
        return m_amount * 365 / 12;
    case NoLength:
        break;
    }
    return 0;
}

QDate YVQUnitLength::after(const QDate &from, double times, double hoursPerDay) const
{
    if (!std::isfinite(times))
        return QDate();
    switch (m_measure) {
    case RunningHours:
        if (!(hoursPerDay > 0))
            return QDate();
        return addDays(from, times * days(hoursPerDay));
    case Days:
        return addDays(from, times * days());
    case Months:
        return addMonths(from, times * m_amount);
    case NoLength:
        break;
    }
    return QDate();
}

bool YVQUnitLength::accepts(const QString &count, const QString &unitNo, const QVariantMap &unit)
{
    if (!unitNo.trimmed().isEmpty())
        return of(unit).hasLength();
    return !(count.trimmed().toDouble() > 0);
}

const char *YVQUnitLength::noLength()
{
    // Every dialog translates it as the kit's record dialog does.
    return QT_TRANSLATE_NOOP("YVQRecordDialog",
                             "The chosen unit gives no length of time: choose a unit whose "
                             "type and exchange say how long it is.");
}

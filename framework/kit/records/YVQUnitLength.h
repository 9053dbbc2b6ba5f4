#ifndef YVQUNITLENGTH_H
#define YVQUNITLENGTH_H

#include <QDate>
#include <QString>
#include <QVariantMap>

// How long a unit of time is, read from its data and never from its name, which a user may change
// or write in any language. The unit's type says what the type's standard unit is (the types the
// windows name by their code: running time counts hours, date intervals and tolerances days, check
// frequencies and certificate periods months); its exchange says how many standard units it holds
// (a "Month" of 30 days, a "Thousand hours" of 1000 hours). A unit of whole 30-day steps counts
// calendar months, one of whole 365-day steps calendar years; a unit of months counts calendar
// months. Every number is kept as it is, decimals too: half a month is half a calendar month.
//
// The client's dialogs and the server's stand-in both judge a unit by this one piece: a job's cycle
// or a check's period in a unit that says no length is refused where it is saved, with noLength().
class YVQUnitLength
{
public:
    enum Measure { NoLength, RunningHours, Days, Months };

    YVQUnitLength() = default;
    // The length of a unit of the type holding the exchange.
    static YVQUnitLength of(const QString &unitTypeCd, const QString &unitExchange);
    // The length of a unit row ("unitTypeCd", "unitExchange"); an empty row says none.
    static YVQUnitLength of(const QVariantMap &unit);

    bool hasLength() const { return m_measure != NoLength; }
    Measure measure() const { return m_measure; }
    // Hours, days or months.
    double amount() const { return m_amount; }
    // The length in days: running hours at `hoursPerDay` a day (a counter's average; continuous
    // running without one), a month as a twelfth of 365 days.
    double days(double hoursPerDay = 24) const;
    // The date `times` units after `from`, or before it when `times` is below 0: running hours at
    // `hoursPerDay` a day, each whole day or calendar month added, and the part of a day or month
    // left over counted in whole days (part of a month as that part of the month it falls in). No
    // date for running hours at no hours a day.
    QDate after(const QDate &from, double times, double hoursPerDay = 24) const;

    // Whether a count in a unit may be saved: a unit given says a length, and a count above 0 has a
    // unit. `unit` is the unit's row (empty where none is chosen, or the chosen one is unknown).
    static bool accepts(const QString &count, const QString &unitNo, const QVariantMap &unit);
    // The refusal of a count in a unit that says no length, in English (the client's translations
    // and the stand-in's message table give it in Chinese).
    static const char *noLength();

private:
    YVQUnitLength(Measure measure, double amount)
        : m_measure(measure)
        , m_amount(amount)
    {}
    Measure m_measure = NoLength;
    double m_amount = 0;
};

#endif

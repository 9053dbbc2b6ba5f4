#ifndef YVQUNITLENGTH_H
#define YVQUNITLENGTH_H

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <functional>

// How long a unit of time is, read from its data and never from its name, which a user may change
// or write in any language. A unit is measured against its standard unit (`unitStd`, the number of
// that unit): its length is its exchange (`unitExchange`) times its standard's length, followed
// from standard to standard to a base unit whose length is known by its number: the hour, the day,
// the month and the year. Hours and days count as hours and days, months and years as calendar
// months and years: 90 days are 90 days, never three months, and 3 months are a quarter of a
// calendar year. Every number is kept as it is, decimals too: half a month is half a calendar month.
//
// The client's dialogs and the server's stand-in both judge a unit by this one piece: a unit's save
// is refused where its chain breaks (refusal()), and a job's cycle or a check's period in a unit
// that gives no length where it is saved (countRefusal()).
class YVQUnitLength
{
public:
    enum Measure { NoLength, RunningHours, Days, Months };
    // Why a unit gives no length of time.
    enum Fault {
        NoFault,
        NoStandard,   // its standard, or a standard on the way, is no unit (or none is at hand)
        Circular,     // the way leads back to a unit it passed
        NoExchange,   // an exchange on the way is no number above 0
        PastCalendar, // longer than any date reaches
        OtherKind,    // it ends at a unit of its own that is no base unit of time (a metre)
        LoneBase      // a base unit of time not measured as itself (exchange 1 of itself)
    };
    // A unit's row ("unitNo", "unitStd", "unitExchange") by its number; empty where none.
    using Rows = std::function<QVariantMap(const QString &unitNo)>;

    YVQUnitLength() = default;
    // The length of the unit, following its standards through `rows`.
    static YVQUnitLength of(const QString &unitNo, const Rows &rows);
    // The numbers of the base units of time.
    static QStringList baseUnits();

    bool hasLength() const { return m_measure != NoLength; }
    Measure measure() const { return m_measure; }
    Fault fault() const { return m_fault; }
    // Hours, days or months.
    double amount() const { return m_amount; }
    // The length in days: running hours at `hoursADay` (none
    // running never reaches its next hour: infinite), a month as a twelfth of 365 days.
    double days(double hoursADay = 24) const;
    // The date `times` units after `from`, or before it when `times` is below 0: running hours at
    // `hoursADay` (a counter's average; 24 for a machine never stopped), each whole day or calendar
    // month added, and the part of a day or month left over counted in whole days (part of a month
    // as that part of the month it falls in). None where the unit gives no length, or the date lies
    // past the calendar.
    QDate after(const QDate &from, double times, double hoursADay = 24) const;

    // Why the unit row (as it is to be saved: "unitNo", empty for a new one, "unitStd",
    // "unitExchange") may not be saved, read through `rows` for the other units (the row's own
    // number gives the row itself); nullptr where it may. A unit of another kind (a metre measured
    // as itself) may; whether something holds it as a length of time is the server's to tell.
    static const char *refusal(const QVariantMap &unit, const Rows &rows);
    // Why a count in a unit may not be saved: a unit chosen must give a length, a count above 0
    // needs a unit, and a cycle (`cycle`) is above 0 where it is given; nullptr where it may. Where
    // `rows` hold only some units (`partial`: a dialog's choices), a standard they do not hold is
    // the server's to judge, which holds them all.
    static const char *countRefusal(const QString &count, const QString &unitNo, const Rows &rows, bool cycle,
                                    bool partial);
    // The refusal of a count in a unit that gives no length, in English (the client's translations
    // and the stand-in's message table give it in Chinese).
    static const char *noLength();
    // The refusal of a cycle not above 0.
    static const char *cycleNotAboveZero();
    // Whether a unit's exchange is a number above 0, and the refusal of one that is not.
    static bool exchangeAboveZero(const QString &exchange);
    static const char *exchangeNotAboveZero();

private:
    YVQUnitLength(Measure measure, double amount)
        : m_measure(measure)
        , m_amount(amount)
    {}
    explicit YVQUnitLength(Fault fault)
        : m_fault(fault)
    {}
    Measure m_measure = NoLength;
    Fault m_fault = NoFault;
    double m_amount = 0;
};

#endif

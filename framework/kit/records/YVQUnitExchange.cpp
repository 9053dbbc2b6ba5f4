/*
 * Follows a unit's standards to the root of its kind, multiplying the exchanges as decimals, and
 * converts amounts through that root. convert calls of for both units, compares the roots, then
 * multiplies by one factor and divides by the other. Faults come back as values in the result, and
 * nothing is kept between calls.
 */
#include "YVQUnitExchange.h"

#include <QSet>

YVQUnitExchange YVQUnitExchange::of(const QString &unitNo, const YVQUnitLength::Rows &rows)
{
    QSet<QString> passed;
    YVQDecimal factor(1);
    QString current = unitNo.trimmed();
    for (;;) {
        const QVariantMap row = current.isEmpty() || !rows ? QVariantMap() : rows(current);
        if (row.isEmpty())
            return YVQUnitExchange(NoStandard);
        bool number = false;
        const YVQDecimal step =
            YVQDecimal::fromText(row.value(QStringLiteral("unitExchange")).toString().trimmed(), &number);
        if (!number || step.sign() <= 0)
            return YVQUnitExchange(NoExchange);
        const QString standard = row.value(QStringLiteral("unitStd")).toString().trimmed();
        if (standard.isEmpty())
            return YVQUnitExchange(NoStandard);
        if (standard == current) {
            // The root of its kind counts itself once; a unit its own standard at another exchange
            // would be worth a different amount of itself.
            if (step != YVQDecimal(1))
                return YVQUnitExchange(Circular);
            YVQUnitExchange worth(NoFault);
            worth.m_root = current;
            worth.m_factor = factor;
            return worth;
        }
        passed.insert(current);
        // With A measured in B and B in A, the second pass finds A among the passed units; without
        // this test the loop would not end.
        if (passed.contains(standard))
            return YVQUnitExchange(Circular);
        // A carton of 12 boxes, each of 10 pieces, takes the factor from 1 to 12 to 120.
        const std::optional<YVQDecimal> next = factor.times(step);
        if (!next)
            return YVQUnitExchange(TooLarge);
        factor = *next;
        current = standard;
    }
}

YVQUnitExchange::Converted YVQUnitExchange::convert(const YVQDecimal &amount, const QString &fromUnit,
                                                    const QString &toUnit, const YVQUnitLength::Rows &rows)
{
    Converted converted;
    // Equal numbers return before any row is read, so this succeeds even where the unit's own way
    // is broken.
    if (fromUnit.trimmed() == toUnit.trimmed() && !fromUnit.trimmed().isEmpty()) {
        converted.amount = amount;
        return converted;
    }
    const YVQUnitExchange from = of(fromUnit, rows);
    const YVQUnitExchange to = of(toUnit, rows);
    if (!from.isValid() || !to.isValid()) {
        // Where both ways break, the unit converted from is the one reported.
        converted.fault = from.isValid() ? to.fault() : from.fault();
        converted.unitNo = (from.isValid() ? toUnit : fromUnit).trimmed();
        return converted;
    }
    converted.unitNo = fromUnit.trimmed();
    if (from.root() != to.root()) {
        converted.fault = OtherKind;
        return converted;
    }
    // Multiplied first, so that the one rounding is the division's.
    const std::optional<YVQDecimal> inRoot = amount.times(from.factor());
    // 3 boxes of 10 in a unit of 12 are 30 / 12 = 2.5; dividing first would round 10 / 12 and
    // multiply that error.
    const std::optional<YVQDecimal> result = inRoot ? inRoot->dividedBy(to.factor()) : std::nullopt;
    if (!result) {
        converted.fault = TooLarge;
        return converted;
    }
    converted.amount = *result;
    return converted;
}

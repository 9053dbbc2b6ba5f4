#ifndef STANDINUNITS_H
#define STANDINUNITS_H

#include "StandinStore.h"
#include "YVQUnitExchange.h"
#include "YVQUnitLength.h"

// Units in "cmn_unit". Of time: a unit's length followed through its standards to a base unit
// (YVQUnitLength), and the rules every write keeps: a unit saved gives a length where anything holds
// it as one, and a count of time (a table's "timeCounts": a job's cycle, a check's period, a crew
// certificate type's alarm) is counted in a unit that gives one. Of quantity and money: a unit's
// worth in the root of its kind (YVQUnitExchange), and an amount given in one unit counted in
// another of its kind.
namespace StandinUnits {
// The store's units by number.
YVQUnitLength::Rows rowsOf(StandinStore &store);
// The length of the unit; none for a unit the store does not hold.
YVQUnitLength lengthOf(StandinStore &store, const QString &unitNo);
// The worth of the unit in the root of its kind; none (NoStandard) for a unit the store does not hold.
YVQUnitExchange exchangeOf(StandinStore &store, const QString &unitNo);
// `amount` of `fromUnit` in `toUnit`, or the refusal: "tiv-standin-unit-otherKind" for a unit of
// another kind ("The unit Year is of another kind than Piece: ..."), "tiv-standin-unit-broken"
// where a unit's way to its root breaks, "tiv-standin-unit-tooLarge" where the amount outgrows
// what an amount holds. The units are named by their names.
StandinResult convert(StandinStore &store, const YVQDecimal &amount, const QString &fromUnit,
                      const QString &toUnit, YVQDecimal *converted);
// The rule the store holds every write of a request to (StandinStore::setWriteRule).
StandinStore::WriteRule writeRule(StandinStore &store);
// The refusal "tiv-standin-unit-noLength" of a count in a unit that gives no length of time.
StandinResult noLength();
} // namespace StandinUnits

#endif

#ifndef STANDINUNITS_H
#define STANDINUNITS_H

#include "StandinStore.h"
#include "YVQUnitLength.h"

// Units of time in "cmn_unit": a unit's length followed through its standards to a base unit
// (YVQUnitLength), and the rules every write keeps: a unit saved gives a length where anything holds
// it as one, and a count of time (a table's "timeCounts": a job's cycle, a check's period, a crew
// certificate type's alarm) is counted in a unit that gives one.
namespace StandinUnits {
// The store's units by number.
YVQUnitLength::Rows rowsOf(StandinStore &store);
// The length of the unit; none for a unit the store does not hold.
YVQUnitLength lengthOf(StandinStore &store, const QString &unitNo);
// The rule the store holds every write of a request to (StandinStore::setWriteRule).
StandinStore::WriteRule writeRule(StandinStore &store);
// The refusal "tiv-standin-unit-noLength" of a count in a unit that gives no length of time.
StandinResult noLength();
} // namespace StandinUnits

#endif

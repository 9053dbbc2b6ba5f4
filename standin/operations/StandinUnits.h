#ifndef STANDINUNITS_H
#define STANDINUNITS_H

#include "StandinTypes.h"
#include "YVQUnitLength.h"

class StandinStore;

// Counts of time in the units of "cmn_unit" (a job's cycle, a check's period and tolerances): a
// unit's length read from its row's data, never its name (YVQUnitLength).
namespace StandinUnits {
// The length of the unit; none for a unit the store does not hold.
YVQUnitLength lengthOf(StandinStore &store, const QString &unitNo);
// Ok when a count in the unit may be saved (YVQUnitLength::accepts), else the refusal
// "tiv-standin-unit-noLength" in the words the client's dialogs warn with.
StandinResult accepts(StandinStore &store, const QString &count, const QString &unitNo);
// That refusal.
StandinResult noLength();
} // namespace StandinUnits

#endif

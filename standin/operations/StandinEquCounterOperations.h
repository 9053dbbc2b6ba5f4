#ifndef STANDINEQUCOUNTEROPERATIONS_H
#define STANDINEQUCOUNTEROPERATIONS_H

#include "YVQTimeSums.h"

#include <QList>
#include <QString>

class StandinOperations;
class StandinStore;

// Running-hour counters: an equipment's counter with its figures, binding and unbinding, and
// the time sums booked on a counter, whose totals the server keeps.
namespace StandinEquCounterOperations {
void registerOperations(StandinOperations &operations);
// The running hours of the counter bound to the equipment: the time sums that count, oldest first,
// their times read in the server's zone; none without a counter.
QList<YVQTimeSums::Sum> hoursOf(StandinStore &store, const QString &compNo, const QTimeZone &zone);
} // namespace StandinEquCounterOperations

#endif

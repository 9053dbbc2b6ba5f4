#ifndef STANDINEQUCOUNTEROPERATIONS_H
#define STANDINEQUCOUNTEROPERATIONS_H

class StandinOperations;

// Running-hour counters: an equipment's counter with its figures, binding and unbinding, and
// the time sums booked on a counter, whose totals the server keeps.
namespace StandinEquCounterOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinEquCounterOperations

#endif

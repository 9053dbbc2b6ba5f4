#ifndef STANDINVYGMONITOR_H
#define STANDINVYGMONITOR_H

class StandinOperations;

// The navigation monitor's page: each ship of the session's company with where it is, as its
// voyages say: under way on a started voyage (from, to, left, expected arrival and the share of the
// planned time gone), in port where its last voyage arrived, or without a voyage. Named in the
// client's language.
namespace StandinVygMonitor {
void registerOperations(StandinOperations &operations);
} // namespace StandinVygMonitor

#endif

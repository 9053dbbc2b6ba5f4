#ifndef STANDINCRTOPERATIONS_H
#define STANDINCRTOPERATIONS_H

class StandinOperations;

// The certificates: which are out of date (a due date before the server's today; no due date, or
// "0001-01-01", never falls due), the lists by type node and the alarms that follow from it, the
// edit that leaves the status alone, and the exchange of a valid certificate for a new one; the
// check schedules (which are due, which are done), their plan and the recording of a check; the
// type tree kept whole (added under a parent, deleted only while nothing hangs on it) and the types
// filed under its leaves; and the applications for certificates.
namespace StandinCrtOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinCrtOperations

#endif

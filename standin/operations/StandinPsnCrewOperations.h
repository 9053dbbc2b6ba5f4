#ifndef STANDINPSNCREWOPERATIONS_H
#define STANDINPSNCREWOPERATIONS_H

class StandinOperations;

// Operations of the crew module's certificates, contracts, applications and crewing that need
// logic: the expiry alarms of a unit's crew, computed from the expiry dates and the clock.
namespace StandinPsnCrewOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPsnCrewOperations

#endif

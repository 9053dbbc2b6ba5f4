#ifndef STANDINWHSCHECKOPERATIONS_H
#define STANDINWHSCHECKOPERATIONS_H

class StandinOperations;

// Stock checks: their difference lines (added, changed and deleted only while the check is new),
// each beside the warehouse's book stock of its entity, and the regulation of a submitted check,
// which books its differences into the warehouse's stock.
namespace StandinWhsCheckOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinWhsCheckOperations

#endif

#ifndef STANDINPSNSHIPONOFFOPERATIONS_H
#define STANDINPSNSHIPONOFFOPERATIONS_H

class StandinOperations;

// Signing crew on and off a ship for a voyage: the assignments of a voyage still to sign on and
// those signed on, and the two moves, each once, in order, with dates that hold together.
namespace StandinPsnShipOnOffOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPsnShipOnOffOperations

#endif

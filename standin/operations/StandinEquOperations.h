#ifndef STANDINEQUOPERATIONS_H
#define STANDINEQUOPERATIONS_H

class StandinOperations;

// Operations of the equipment module that need logic: the units of several unit types at once.
namespace StandinEquOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinEquOperations

#endif

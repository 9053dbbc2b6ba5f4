#ifndef STANDINSYSOPERATIONS_H
#define STANDINSYSOPERATIONS_H

class StandinOperations;

// Operations of the system-settings module that need logic: the initialisation of a new company
// with its first administrator, and the add of a unit that is its own standard.
namespace StandinSysOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinSysOperations

#endif

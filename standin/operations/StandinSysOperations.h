#ifndef STANDINSYSOPERATIONS_H
#define STANDINSYSOPERATIONS_H

class StandinOperations;

// Operations of the system-settings module that need logic: the initialisation of a new company
// with its first administrator.
namespace StandinSysOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinSysOperations

#endif

#ifndef STANDINPSNEMPLOYEEOPERATIONS_H
#define STANDINPSNEMPLOYEEOPERATIONS_H

class StandinOperations;

// The employees as the crew windows read and save them: every answer carries the status his
// assignments give him (StandinOnBoard), the person picker's list of those who may go on board
// leaves out whoever is on board or has left, and the employee dialog saves "on board" only of a
// man who is, and no other status of a man who is.
namespace StandinPsnEmployeeOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPsnEmployeeOperations

#endif

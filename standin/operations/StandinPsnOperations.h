#ifndef STANDINPSNOPERATIONS_H
#define STANDINPSNOPERATIONS_H

class StandinOperations;

// Operations of the crew module that need logic: the organisation units (company departments,
// fleets, ships, ship departments), each a record of its own and a node of the organisation tree.
namespace StandinPsnOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPsnOperations

#endif

#ifndef STANDINTREEOPERATIONS_H
#define STANDINTREEOPERATIONS_H

class StandinOperations;

// Lists that a declared list route cannot express: rows filed under a tree node and the nodes
// below it, the organisation tree with each node's root, lists whose filters must all be given,
// and the general dictionary entries of one group.
namespace StandinTreeOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinTreeOperations

#endif

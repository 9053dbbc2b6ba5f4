#ifndef STANDINTREEOPERATIONS_H
#define STANDINTREEOPERATIONS_H

#include "StandinListing.h"

class StandinOperations;

// Lists that a declared list route cannot express: rows filed under a tree node and the nodes
// below it, the organisation tree with each node's root, lists whose filters must all be given,
// the general dictionary entries of one group, and units with the root of their kind.
namespace StandinTreeOperations {
void registerOperations(StandinOperations &operations);
// What "tree.rowsUnderNode" lists, of the rows `keep` keeps.
StandinResult keptUnderNode(StandinContext &ctx, const StandinStore::Query::Keep &keep);
// What "list.anyOf" lists, of the rows `keep` keeps, each made by `json` (none: as the route
// answers it).
StandinResult keptAmong(StandinContext &ctx, const StandinStore::Query::Keep &keep,
                        const StandinListing::RowJson &json);
} // namespace StandinTreeOperations

#endif

#ifndef STANDINFINOPERATIONS_H
#define STANDINFINOPERATIONS_H

class StandinOperations;

// The finance module's operations with logic: the bill lists bounded by a date of the kind the
// client names ("<kind>Ast" from, "<kind>Aed" up to and including).
namespace StandinFinOperations {
void registerOperations(StandinOperations &operations);
}

#endif

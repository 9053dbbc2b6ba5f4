#ifndef STANDINWHSOPERATIONS_H
#define STANDINWHSOPERATIONS_H

class StandinOperations;

// The warehouses: a warehouse deleted with its stock and its alarm rules, all or nothing.
namespace StandinWhsOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinWhsOperations

#endif

#ifndef STANDINFINSETTLEOPERATIONS_H
#define STANDINFINSETTLEOPERATIONS_H

class StandinOperations;

// The finance module's operations on a ship's actual expenses and account settlements: the
// expense list bounded by dates, expenses added and edited with their checks, the budget items a
// ship is given as a tree, a ship's first settlement (once), the settlement run up to a date that
// draws its lines from the ship's bills, expenses and passed budgets, and the edit of a line.
namespace StandinFinSettleOperations {
void registerOperations(StandinOperations &operations);
}

#endif

#ifndef STANDINFINBUDGETOPERATIONS_H
#define STANDINFINBUDGETOPERATIONS_H

class StandinOperations;

// The finance module's budget rules: a ship's budgets follow one another, hold one amount per budget
// item the ship is given, and change only while their status lets them; the items a ship is given.
namespace StandinFinBudgetOperations {
void registerOperations(StandinOperations &operations);
}

#endif

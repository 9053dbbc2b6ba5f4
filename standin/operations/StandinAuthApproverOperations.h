#ifndef STANDINAUTHAPPROVEROPERATIONS_H
#define STANDINAUTHAPPROVEROPERATIONS_H

class StandinOperations;

// The approvers of a company, as the window that names them shows them: for a unit of the
// organisation, one row for each kind of record whose submission looks for its approver from its
// unit up the tree (StandinTransitions::unitAssignments: spare-part and material applications, crew
// applications, bills, budgets, repair plans ...), with the user named there and who decides, as
// things stand, on what is submitted from there; an approver named (a user of the company holding a
// right to decide on that kind) or taken away.
namespace StandinAuthApproverOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinAuthApproverOperations

#endif

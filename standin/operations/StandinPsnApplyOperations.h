#ifndef STANDINPSNAPPLYOPERATIONS_H
#define STANDINPSNAPPLYOPERATIONS_H

class StandinOperations;

// Operations of the crew applications that need logic: the lists by unit (the applicant's unit for
// the application window, the unit submitted under for the approver's inbox), the add, edit and
// delete of an application that has not been submitted or approved, and the check that an
// application is submitted under a unit its applicant belongs to.
namespace StandinPsnApplyOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPsnApplyOperations

#endif

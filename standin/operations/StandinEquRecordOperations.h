#ifndef STANDINEQURECORDOPERATIONS_H
#define STANDINEQURECORDOPERATIONS_H

class StandinOperations;

// Equipment changes that touch more than one table or need a check: deleting an equipment with
// what hangs on it, editing a job whose start date arrives under another name, and drawings
// (a new one of an uploaded file, or an existing one) linked to an equipment.
namespace StandinEquRecordOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinEquRecordOperations

#endif

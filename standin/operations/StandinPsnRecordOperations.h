#ifndef STANDINPSNRECORDOPERATIONS_H
#define STANDINPSNRECORDOPERATIONS_H

class StandinOperations;

// Operations of the crew module's employee records that need logic: a reward or punishment
// edited whole or only relieved (by what the user holds), and a wage paid out.
namespace StandinPsnRecordOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPsnRecordOperations

#endif

#ifndef STANDINWOSOPERATIONS_H
#define STANDINWOSOPERATIONS_H

class StandinOperations;

// Operations of the work-order module that need logic: the work-order lists with their joined
// names, the checks of the status changes that wos.json declares (arrange, complete, edit), the
// temporary work order, planned and consumed parts, and the generation of work orders from the
// ship's jobs.
namespace StandinWosOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinWosOperations

#endif

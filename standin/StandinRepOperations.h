#ifndef STANDINREPOPERATIONS_H
#define STANDINREPOPERATIONS_H

class StandinOperations;

// The repair plans and their arrangements beyond what declared routes say: a plan is deleted
// with its history only while new or rejected; an arrangement is added only to an approved plan
// of the caller's company, and deleted only while it is not arranged.
namespace StandinRepOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinRepOperations

#endif

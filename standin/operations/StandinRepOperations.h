#ifndef STANDINREPOPERATIONS_H
#define STANDINREPOPERATIONS_H

class StandinOperations;

// The repair plans and their arrangements beyond what declared routes say: a plan is deleted
// with its history only while new or rejected; an arrangement is added only to an approved plan
// of the caller's company, and deleted only while it is not arranged. A repair order goes with its
// parts and work-order links, never once confirmed; a work order is linked to a repair order only
// from the order's own ship, once; the linked work orders of an order are listed.
namespace StandinRepOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinRepOperations

#endif

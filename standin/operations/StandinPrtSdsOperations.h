#ifndef STANDINPRTSDSOPERATIONS_H
#define STANDINPRTSDSOPERATIONS_H

class StandinOperations;

// The spare-part send sheets beyond what declared routes say: the rules of StandinSendSheets on
// the spare-part tables, a line naming one of the company's parts.
namespace StandinPrtSdsOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPrtSdsOperations

#endif

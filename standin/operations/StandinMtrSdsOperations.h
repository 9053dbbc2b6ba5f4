#ifndef STANDINMTRSDSOPERATIONS_H
#define STANDINMTRSDSOPERATIONS_H

class StandinOperations;

// The material send sheets beyond what declared routes say: those of the spare-part send sheets
// (StandinSendSheets) on the material tables, a line naming one of the company's materials.
namespace StandinMtrSdsOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinMtrSdsOperations

#endif

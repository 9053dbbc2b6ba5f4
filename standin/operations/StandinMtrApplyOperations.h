#ifndef STANDINMTRAPPLYOPERATIONS_H
#define STANDINMTRAPPLYOPERATIONS_H

class StandinOperations;

// The material application sheets beyond what declared routes say: a sheet is added with its
// author and time, deleted with its lines only while new, copied whole, submitted only with
// lines; its lines change only while the sheet's status lets the caller's window change them.
namespace StandinMtrApplyOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinMtrApplyOperations

#endif

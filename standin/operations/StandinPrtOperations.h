#ifndef STANDINPRTOPERATIONS_H
#define STANDINPRTOPERATIONS_H

class StandinOperations;

// The spare-part application sheets beyond what declared routes say: a sheet is added with its
// author and time, deleted with its lines only while new, copied whole, submitted only with
// lines; its lines change only while the sheet's status lets the caller's window change them.
namespace StandinPrtOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPrtOperations

#endif

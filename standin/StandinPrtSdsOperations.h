#ifndef STANDINPRTSDSOPERATIONS_H
#define STANDINPRTSDSOPERATIONS_H

class StandinOperations;

// The spare-part send sheets beyond what declared routes say: a sheet is added with its author and
// time (never the client's), for a department of the caller's company; it is deleted with its
// lines, and its lines change, only while it is not started; it is started only with lines. A
// line's count is a decimal number above 0 and its part one of the company's.
namespace StandinPrtSdsOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinPrtSdsOperations

#endif

#ifndef STANDINWHSSHEETOPERATIONS_H
#define STANDINWHSSHEETOPERATIONS_H

class StandinOperations;

// Stock-in and stock-out sheets: their lines (added, changed and deleted only while the sheet is
// open), the stock a stock-out line may take, and the booking of a submitted sheet's lines into
// the warehouse's stock (in adds, out takes away and never more than the warehouse holds); and
// the stock outside its alarm rules' limits.
namespace StandinWhsSheetOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinWhsSheetOperations

#endif

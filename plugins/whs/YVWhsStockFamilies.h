#ifndef YVWHSSTOCKFAMILIES_H
#define YVWHSSTOCKFAMILIES_H

struct YVQRecordFamily;

// The descriptions of the stock on hand window's panes.
namespace YVWhsStockFamilies {

// What the chosen warehouse holds (WhsStockEntity), with new stock sheets and the keep place.
YVQRecordFamily items();
// The keep place of one stock row.
YVQRecordFamily keepPlace();
// The chosen warehouse's stock outside its alarm rules' limits (WhsAlarmedStockEntity).
YVQRecordFamily alarmedStock();

} // namespace YVWhsStockFamilies

#endif

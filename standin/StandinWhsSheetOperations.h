#ifndef STANDINWHSSHEETOPERATIONS_H
#define STANDINWHSSHEETOPERATIONS_H

#include "StandinContext.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

class StandinOperations;

// Stock-in and stock-out sheets: their lines (added, changed and deleted only while the sheet is
// open), the stock a stock-out line may take, and the booking of a submitted sheet's lines into
// the warehouse's stock (in adds, out takes away and never more than the warehouse holds); and
// the stock outside its alarm rules' limits.
namespace StandinWhsSheetOperations {
void registerOperations(StandinOperations &operations);

// The stock the warehouses keep, for the other warehouse operations (stock checks).
// The company's stock entity for its spare part ("030001") or material ("030003") of that
// number, made on first use.
StandinResult entityFor(StandinContext &ctx, const QString &type, const QString &realNo, QString *entityNo);
// The warehouse's stock row of the entity (empty when it holds none).
QVariantMap stockRow(const StandinContext &ctx, const QString &whsNo, const QString &entityNo);
// Changes each entity's stock of the warehouse by its signed quantity (a new entity gets its stock
// row with the unit given); refused, leaving the rest to the caller's transaction, when a change
// would take more than the warehouse holds (the refusal names the noun that takes it).
StandinResult bookStock(StandinContext &ctx, const QString &whsNo, const QMap<QString, double> &changes,
                        const QMap<QString, QString> &units, const QString &noun);
} // namespace StandinWhsSheetOperations

#endif

#ifndef STANDINWHSSHEETOPERATIONS_H
#define STANDINWHSSHEETOPERATIONS_H

#include "StandinContext.h"
#include "YVQDecimal.h"

#include <QMap>

#include <functional>
#include <QString>
#include <QVariantMap>

class StandinOperations;

// Stock-in and stock-out sheets: their lines (added, changed and deleted only while the sheet is
// open), the stock a stock-out line may take, and the booking of a submitted sheet's lines into
// the warehouse's stock (in adds, out takes away and never more than the warehouse holds); and
// the stock outside its alarm rules' limits.
namespace StandinWhsSheetOperations {
void registerOperations(StandinOperations &operations);

// What the other warehouse operations (stock checks) share with the sheets.
// A row of the session company's (the company named in companyColumn), or nothing.
QVariantMap ownRow(const StandinContext &ctx, const QString &table, const QString &key, const QString &value,
                   const QString &companyColumn = QStringLiteral("companyNo"));
// Refused unless the unit of a new line is one the store knows.
StandinResult knownUnit(const StandinContext &ctx, const QString &unitNo);
// Stores a new line inside the caller's open transaction and commits it, answering the stored
// row; rolled back and refused when it cannot be stored.
StandinResult insertLine(StandinContext &ctx, const QString &table, const QVariantMap &line);
// Deletes the stored line whose column key holds the line's value; refused when it is not deleted.
StandinResult removeLine(StandinContext &ctx, const QString &table, const QString &key,
                         const QVariantMap &line);
// The stock the warehouses keep.
// The company's stock entity for its spare part ("030001") or material ("030003") of that
// number, made on first use.
StandinResult entityFor(StandinContext &ctx, const QString &type, const QString &realNo, QString *entityNo);
// The warehouse's stock row of the entity (empty when it holds none).
QVariantMap stockRow(const StandinContext &ctx, const QString &whsNo, const QString &entityNo);
// What a booking calls the movement of a change (a stock-in's way, say).
using MovementWay = std::function<QString(const YVQDecimal &change)>;
// Changes each entity's stock of the warehouse by its signed quantity, counted in the unit `units`
// gives it and booked exactly in the unit of the stock row (a new entity gets its stock row in that
// unit), and writes each change as a movement of the entity, named by `way`; refused, leaving the
// rest to the caller's transaction, when a change would take more than the warehouse holds (the
// refusal names the noun that takes it) or is counted in a unit of another kind.
StandinResult bookStock(StandinContext &ctx, const QString &whsNo, const QMap<QString, YVQDecimal> &changes,
                        const QMap<QString, QString> &units, const QString &noun, const MovementWay &way);
} // namespace StandinWhsSheetOperations

#endif

#ifndef STANDINITEMUNITS_H
#define STANDINITEMUNITS_H

#include "StandinStore.h"
#include "YVQDecimal.h"

// Quantities of items (parts, materials, their stock entities) by their unit: a table's
// "quantities" are counted in units of the kind of the unit its item is counted in (the item's
// table's "countedIn", followed through a stock entity to its part or material), and an amount
// given in one such unit is counted in the item's own unit by the units' standards and exchanges.
namespace StandinItemUnits {
// The unit the item that the row's column names is counted in; empty where it names none that is
// counted in a unit (a tool, an item not there).
QString itemUnit(StandinStore &store, const StandinTable &t, const QString &column, const QVariantMap &row);
// The unit the item of a stock entity is counted in.
QString entityUnit(StandinStore &store, const QString &entityNo);
// `amount` given in `unitNo` of an item counted in `itemUnitNo`, in that unit; where the item has
// no unit, the amount as it is. Refused for a unit of another kind (StandinUnits::convert).
StandinResult inItemUnit(StandinStore &store, const YVQDecimal &amount, const QString &unitNo,
                         const QString &itemUnitNo, YVQDecimal *converted);
// The rule every write keeps (StandinUnits::writeRule): a quantity written is counted in a unit of
// its item's kind; the unit an item is counted in stays while quantities of it are held; a unit
// saved keeps the kind of the quantities counted in it.
StandinResult quantitiesKept(StandinStore &store, const StandinTable &t, const QVariantMap &values,
                             const QList<QPair<QString, QString>> &where);
StandinResult itemUnitKept(StandinStore &store, const StandinTable &t, const QVariantMap &values,
                           const QList<QPair<QString, QString>> &where);
StandinResult unitKindKept(StandinStore &store, const QHash<QString, QVariantMap> &changedUnits);
} // namespace StandinItemUnits

#endif

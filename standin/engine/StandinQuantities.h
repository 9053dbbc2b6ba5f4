#ifndef STANDINQUANTITIES_H
#define STANDINQUANTITIES_H

#include "StandinTypes.h"

#include <QList>
#include <QString>

// What the module files declare of quantities, checked when they are read: a quantity of an item
// ("quantityUnits") is counted in a unit column and names its item, whose table says what its
// quantities are counted in ("countedIn"); every column naming a unit beside an item is the unit of
// a declared quantity (or of a count of time); and a cascade that would take quantities or money
// along, however deep, says why they may go ("goesWith"), so that no row holding stock or amounts
// is removed with another unsaid.
namespace StandinQuantities {
// The declarations of every module file (a table declared in several files counts as one);
// false, with the file, table and column named, where one breaks a rule.
bool check(const QList<StandinTable> &declarations, QString *error);
} // namespace StandinQuantities

#endif

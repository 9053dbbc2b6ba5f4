#ifndef STANDINSTARTROWS_H
#define STANDINSTARTROWS_H

#include "StandinContext.h"

#include <QVariantMap>

// What a company or a ship starts with, so that one a user makes works as the demo's do: copies of
// the demo rows the module files declare ("companyRows", "shipRows"), numbered anew (a tree's
// nodes naming their copies), and a company's own rows of the codes the system needs by number.
// Each writes within the caller's transaction; false when the store refused a row.
namespace StandinStartRows {

// A new company's rows: its certificate type root, its material tree, its budget items, its
// duties ... and the needed rows each company keeps under a code of its own (its base currency).
bool forCompany(StandinServices &services, const QString &companyNo);
// A new ship's rows (its stored record): its equipment code tree, its departments ...
bool forShip(StandinServices &services, const QVariantMap &ship);
// An edited ship (its stored record): the roots of its rows that are named after it (its code
// tree's) take its names again.
bool followShip(StandinServices &services, const QVariantMap &ship);
// At a start, every company and ship without a row of a table it starts with gets that table's
// copies (one made before the table's rows were given): false with the reason when the store
// refused one.
bool fillMissing(StandinServices &services, QString *reason);

} // namespace StandinStartRows

#endif

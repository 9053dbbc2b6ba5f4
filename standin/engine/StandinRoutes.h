#ifndef STANDINROUTES_H
#define STANDINROUTES_H

#include "StandinContext.h"

#include <QVariantMap>

// The declared kinds of request: list, get, add, edit, delete, set, upload and transition.
class StandinStore;

namespace StandinRoutes {
StandinResult run(StandinContext &ctx);
// The route run as a declared route of another kind over the request as changed, its parameters
// under `prefix`: an operation that checks first leaves the rest to the declared kind.
StandinResult runAs(StandinContext &ctx, const QString &kind, const StandinRequest &request,
                    const QString &prefix);
// The same over the request (as changed), its parameters under the route's prefix.
StandinResult runAs(StandinContext &ctx, const QString &kind, const StandinRequest &request);
StandinResult runAs(StandinContext &ctx, const QString &kind);
// The refusal of a request one of whose writes the store refused for a reference column that
// named no record of the session's company (StandinStore::mayRefer), for a remove (or a change of a
// key) of a row that stays (StandinStore::kept: needed by the system, or kept by its workflow's
// delete rule), or for a remove of a row others still name (StandinStore::inUseBy); ok when there
// was none.
StandinResult refusedReference(const StandinContext &ctx);
// The same, a remove refused in the words given ("%1": the records still naming it), for an
// operation that says how to free the record.
StandinResult refusedReference(const StandinContext &ctx, const QString &inUseMessage);

// A stored row as the client reads it: hidden columns left out, numbers as JSON numbers,
// NULL columns left out (so the client's property keeps its default).
QJsonObject rowToJson(const StandinTable &table, const QVariantMap &row);
// The same as compact JSON text, written straight (a long read writes thousands of them).
QByteArray rowJsonText(const StandinTable &table, const QVariantMap &row);
// The refusal of values holding a code the route keeps unique ("unique") that another row of the
// session's company holds already (of any company where the route keeps to none); ok when none
// does. `key` is the record being changed (empty for a new one).
StandinResult uniqueClash(const StandinContext &ctx, const StandinTable &table, const QVariantMap &values,
                          const QString &key);
// Stamps a new row of the table with the time of its add, on the server's clock, where the table
// declares a column for it ("addedAt"); what the request sent there is not taken.
void stampAdded(const StandinContext &ctx, const QString &table, QVariantMap &row);
// Stores the row under the table's next number, which it puts into the row's key column; false,
// with nothing stored and no number used up, when the store refuses it (a reference to no row of
// the company, an amount that is none).
bool insertNumbered(StandinStore &store, const QString &table, QVariantMap &row);
// Whether a row of those the conditions name, other than `key`, holds the code in the column:
// codes are compared without the blanks around them and regardless of case, as their users read
// them (what is stored stays as it was typed).
bool codeTaken(const StandinContext &ctx, const StandinTable &table,
               const QList<QPair<QString, QString>> &where, const QString &column, const QString &code,
               const QString &key);
// Fills the route's joined columns (names looked up in other tables) into a row.
void applyLookups(const StandinContext &ctx, QVariantMap &row);
void applyLookups(const StandinContext &ctx, const QList<StandinLookup> &lookups, QVariantMap &row);
} // namespace StandinRoutes

#endif

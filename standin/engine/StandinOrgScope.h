#ifndef STANDINORGSCOPE_H
#define STANDINORGSCOPE_H

#include "StandinContext.h"
#include "StandinStore.h"

#include <QSet>
#include <QVariantMap>

// Which nodes of the session company's organisation tree a list of "a unit (and the units below
// it)" covers, and the rows filed under them.
namespace StandinOrgScope {
// The node and, withChildren, every node below it; isRoot (when given) tells whether the node is
// the company's root. Empty when the company has no such node.
QSet<QString> nodesUnder(const StandinContext &ctx, const QString &node, bool withChildren,
                         bool *isRoot = nullptr);
// The rows of the route's table within its scope whose column names one of those nodes
// ("queryType" "1": with the nodes below); a row filed nowhere counts as the root's.
QList<QVariantMap> rowsUnder(const StandinContext &ctx, const QString &column, const QString &node,
                             const QString &queryType);
// Those rows answered as a list of the route's table, read a slice at a time (those of them that
// `narrow` keeps besides, where given).
StandinResult answerRowsUnder(StandinContext &ctx, const QString &column, const QString &node,
                              const QString &queryType, StandinStore::Query narrow = {});
// The numbers of the session company's employees filed under the node ("queryType" as above).
QSet<QString> employeesUnder(const StandinContext &ctx, const QString &node, const QString &queryType);
} // namespace StandinOrgScope

#endif

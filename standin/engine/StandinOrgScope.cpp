/*
 * Turns one organisation node into a set of node numbers and uses that set to pick rows or
 * employees. Each call reads the company's org_info rows again and nothing is cached, so a changed
 * tree counts at the next call. Rows are narrowed in the store's query, through filedUnder, while
 * employees are filtered here after the select.
 */
#include "StandinOrgScope.h"

#include "StandinListing.h"
#include "StandinStore.h"

#include <QMultiHash>

namespace StandinOrgScope {

QSet<QString> nodesUnder(const StandinContext &ctx, const QString &node, bool withChildren, bool *isRoot)
{
    StandinStore::Query query;
    query.table = QStringLiteral("org_info");
    query.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    // Children by parent number, gathered in one pass, so the walk below needs no further query
    // and the rows may come in any order.
    QMultiHash<QString, QString> children;
    QSet<QString> under;
    bool root = false;
    for (const QVariantMap &n : ctx.services.store->select(query)) {
        const QString no = n.value(QStringLiteral("stdNo")).toString();
        children.insert(n.value(QStringLiteral("stdParent")).toString(), no);
        if (no == node) {
            under.insert(no);
            root = n.value(QStringLiteral("stdParent")).toString().isEmpty() ||
                   n.value(QStringLiteral("stdLevel")).toString() == QLatin1String("0");
        }
    }
    // Set before the early return, so a caller asking about an unknown node gets false.
    if (isRoot)
        *isRoot = root;
    if (under.isEmpty() || !withChildren)
        return under;
    // Breadth first: with B and C under A, and D under C, pending holds A, then B and C, then D.
    QList<QString> pending{node};
    while (!pending.isEmpty()) {
        for (const QString &child : children.values(pending.takeFirst())) {
            // The result doubles as the record of visited nodes; without this test, parents that
            // form a loop would keep the walk going for ever.
            if (!under.contains(child)) {
                under.insert(child);
                pending.append(child);
            }
        }
    }
    return under;
}

namespace {

// The nodes whose rows are the node's (a blank for rows filed nowhere, which are the root's); none
// when there is no such node.
QStringList filedUnder(const StandinContext &ctx, const QString &node, const QString &queryType)
{
    if (node.trimmed().isEmpty())
        return {};
    bool isRoot = false;
    const QSet<QString> under =
        nodesUnder(ctx, node.trimmed(), queryType.trimmed() == QLatin1String("1"), &isRoot);
    if (under.isEmpty())
        return {};
    QStringList nodes(under.cbegin(), under.cend());
    // For a root 100 with child 110 and queryType "1" the list is 100, 110 and a blank, which
    // matches rows whose column is empty.
    if (isRoot)
        nodes.append(QString());
    return nodes;
}

} // namespace

QList<QVariantMap> rowsUnder(const StandinContext &ctx, const QString &column, const QString &node,
                             const QString &queryType)
{
    const QStringList nodes = filedUnder(ctx, node, queryType);
    if (nodes.isEmpty())
        return {};
    StandinStore::Query query;
    query.table = ctx.route.table;
    query.equals = StandinListing::routeScope(ctx);
    query.among = {{column, nodes}};
    return ctx.services.store->select(query);
}

StandinResult answerRowsUnder(StandinContext &ctx, const QString &column, const QString &node,
                              const QString &queryType, StandinStore::Query narrow)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinListing::notFound(QStringLiteral("No such table."));
    // Replaces any among condition the caller put in narrow; its other conditions stay.
    narrow.among = {{column, filedUnder(ctx, node, queryType)}};
    return StandinListing::answerInSlices(ctx, *table, {}, narrow);
}

QSet<QString> employeesUnder(const StandinContext &ctx, const QString &node, const QString &queryType)
{
    QSet<QString> employees;
    if (node.trimmed().isEmpty())
        return employees;
    // Asks nodesUnder directly, so no blank is added for the root here, unlike in rowsUnder.
    const QSet<QString> under = nodesUnder(ctx, node.trimmed(), queryType.trimmed() == QLatin1String("1"));
    if (under.isEmpty())
        return employees;
    StandinStore::Query query;
    query.table = QStringLiteral("psn_employee");
    query.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    for (const QVariantMap &e : ctx.services.store->select(query)) {
        if (under.contains(e.value(QStringLiteral("deptNo")).toString()))
            employees.insert(e.value(QStringLiteral("empNo")).toString());
    }
    return employees;
}

} // namespace StandinOrgScope

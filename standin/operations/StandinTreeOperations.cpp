#include "StandinTreeOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "StandinUnits.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace {

using namespace StandinListing;

// The tree each filed table hangs in; the rows name their node in "stdNo", or in the column
// fileColumn() names.
QString treeOf(const QString &table)
{
    if (table == QLatin1String("prt_part_info"))
        return QStringLiteral("prt_type");
    if (table == QLatin1String("equ_component") || table == QLatin1String("equ_pms"))
        return QStringLiteral("equ_industry_std");
    if (table == QLatin1String("prt_apply_sheet") || table == QLatin1String("prt_send_sheet") ||
        table == QLatin1String("mtr_apply_sheet") || table == QLatin1String("mtr_send_sheet") ||
        table == QLatin1String("whs_warehouse"))
        return QStringLiteral("org_info");
    return {};
}

QString fileColumn(const QString &table)
{
    if (table == QLatin1String("prt_apply_sheet") || table == QLatin1String("mtr_apply_sheet"))
        return QStringLiteral("applyDepart");
    if (table == QLatin1String("whs_warehouse"))
        return QStringLiteral("orgNo");
    if (table == QLatin1String("prt_send_sheet") || table == QLatin1String("mtr_send_sheet"))
        return QStringLiteral("sdsReceiveDept");
    return QStringLiteral("stdNo");
}

bool isRoot(const QVariantMap &node)
{
    return node.value(QStringLiteral("stdParent")).toString().isEmpty() ||
           node.value(QStringLiteral("stdLevel")).toString() == QLatin1String("0");
}

StandinResult brokenRoute()
{
    return StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                  QStringLiteral("The request has no table to list."));
}

// Rows of the route's table filed under node "stdNo"; with "queryType" (or "optType") "1" also
// those under the nodes below it (a node met twice on the way down is not followed again). Rows filed under
// no node count as the root's. Under a node of the standard tree, a ship's rows filed under its own nodes of
// the same codes. Every filter the route declares must be given: an equipment list without its ship lists
// nothing rather than every ship's equipment.
StandinResult rowsUnderNodeKept(StandinContext &ctx, const StandinStore::Query::Keep &keep)
{
    StandinStore &store = *ctx.services.store;
    const StandinTable *table = store.table(ctx.route.table);
    const QString treeName = treeOf(ctx.route.table);
    if (!table || treeName.isEmpty() || !store.table(treeName))
        return brokenRoute();
    // Warehouses name their department "orgNo"; every other list names its node "stdNo".
    const QString node =
        ctx.param(fileColumn(ctx.route.table) == QLatin1String("orgNo") ? QStringLiteral("orgNo")
                                                                        : QStringLiteral("stdNo"))
            .trimmed();
    QList<QPair<QString, QString>> equals;
    bool complete = !node.isEmpty();
    for (const QString &f : ctx.route.filters) {
        const QString v = ctx.param(f).trimmed();
        if (v.isEmpty() || !table->writable(f))
            complete = false;
        equals.append({f, v});
    }
    if (!complete)
        return answerList(ctx, *table, {});

    StandinStore::Query treeQuery;
    treeQuery.table = treeName;
    const QList<QVariantMap> nodes = store.select(treeQuery);
    QMultiHash<QString, QString> children;
    QHash<QString, QString> codes;
    bool nodeIsRoot = false;
    bool nodeExists = false;
    bool nodeIsStandard = false;
    for (const QVariantMap &n : nodes) {
        const QString no = n.value(QStringLiteral("stdNo")).toString();
        children.insert(n.value(QStringLiteral("stdParent")).toString(), no);
        codes.insert(no, n.value(QStringLiteral("stdCode")).toString());
        if (no == node) {
            nodeExists = true;
            nodeIsRoot = isRoot(n);
            nodeIsStandard = n.value(QStringLiteral("stdType")).toString() == QLatin1String("STD");
        }
    }
    if (!nodeExists)
        return answerList(ctx, *table, {});
    QSet<QString> under{node};
    const QString include = ctx.hasParam(QStringLiteral("queryType")) ? ctx.param(QStringLiteral("queryType"))
                                                                      : ctx.param(QStringLiteral("optType"));
    if (include.trimmed() == QLatin1String("1")) {
        QList<QString> pending{node};
        while (!pending.isEmpty()) {
            const QString current = pending.takeFirst();
            for (const QString &child : children.values(current)) {
                if (!under.contains(child)) {
                    under.insert(child);
                    pending.append(child);
                }
            }
        }
    }
    // A ship's rows are filed under the ship's own nodes; under a node of the standard tree they
    // are found by the codes the two trees share (the standard root's own code names no ship node).
    QSet<QString> standardCodes;
    if (nodeIsStandard) {
        for (const QString &no : std::as_const(under)) {
            if (no != node || !nodeIsRoot)
                standardCodes.insert(codes.value(no));
        }
    }
    QSet<QString> filed = under;
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        if (!it.key().isEmpty() && standardCodes.contains(it.value()))
            filed.insert(it.key());
    }
    if (nodeIsRoot)
        filed.insert(QString());
    StandinStore::Query narrow;
    narrow.among = {{fileColumn(ctx.route.table), QStringList(filed.cbegin(), filed.cend())}};
    narrow.keep = keep;
    return answerInSlices(ctx, *table, equals, narrow);
}

StandinResult rowsUnderNode(StandinContext &ctx)
{
    return rowsUnderNodeKept(ctx, {});
}

// The session company's organisation nodes, each with "stdRootNo", the number of the company's
// root node, in their declared order.
// The company's organisation tree, each node with the number of its root. With `departmentsOnly`
// only departments (of the company or of a ship) keep their code equal to their number, which is
// how the department pickers tell a node they may take: the company, fleets and ships stay in the
// tree so that it has its shape, but cannot be chosen as a department.
StandinResult organisationNodes(StandinContext &ctx, bool departmentsOnly)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return brokenRoute();
    QList<QVariantMap> rows = scopedRows(ctx, {{QStringLiteral("companyNo"), ctx.session.companyNo}});
    QString root;
    for (const QVariantMap &row : rows) {
        if (isRoot(row)) {
            root = row.value(QStringLiteral("stdNo")).toString();
            break;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("stdIndex")).toString().toInt() <
               b.value(QStringLiteral("stdIndex")).toString().toInt();
    });
    static const QStringList departmentTypes = {QStringLiteral("100002"), QStringLiteral("100005")};
    QJsonArray out;
    for (const QJsonValue &v : answerRows(ctx, *table, rows).toArray()) {
        QJsonObject o = v.toObject();
        o.insert(QStringLiteral("stdRootNo"), root);
        if (departmentsOnly && !departmentTypes.contains(o.value(QStringLiteral("orgTypeCd")).toString()))
            o.insert(QStringLiteral("stdCode"), o.value(QStringLiteral("stdType")).toString());
        out.append(o);
    }
    StandinResult result;
    result.data = out;
    return result;
}

StandinResult organisationTree(StandinContext &ctx)
{
    return organisationNodes(ctx, false);
}

StandinResult departmentTree(StandinContext &ctx)
{
    return organisationNodes(ctx, true);
}

// The rows of the route's table that match every filter the route declares, each of which must
// be given: the jobs, fitted parts or time sums of no equipment or counter are none, not all.
StandinResult givenFilters(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table || ctx.route.filters.isEmpty())
        return brokenRoute();
    QList<QPair<QString, QString>> equals;
    for (const QString &f : ctx.route.filters) {
        const QString v = ctx.param(f).trimmed();
        if (v.isEmpty() || !table->writable(f))
            return answerList(ctx, *table, {});
        equals.append({f, v});
    }
    return answerInSlices(ctx, *table, equals, {});
}

// The rows of the route's table whose one declared filter holds any of the values the parameter
// "<filter>Ain" lists, separated by commas (the lines of the applications ticked in a wizard).
// Each value is bound on its own; blank ones are skipped, and none at all lists nothing.
StandinResult anyOfKept(StandinContext &ctx, const StandinStore::Query::Keep &keep, const RowJson &json)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table || ctx.route.filters.size() != 1 || !table->writable(ctx.route.filters.first()))
        return brokenRoute();
    const QString filter = ctx.route.filters.first();
    constexpr int kMostValues = 1000;
    const QStringList values =
        ctx.param(filter + QStringLiteral("Ain")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (values.size() > kMostValues)
        return StandinResult::failure(QStringLiteral("tiv-standin-too-many"),
                                      QStringLiteral("Too many records are asked for at once."));
    // Rows ordered alike stay in the order of the values asked for.
    QStringList asked;
    for (const QString &value : values) {
        const QString v = value.trimmed();
        if (!v.isEmpty() && !asked.contains(v))
            asked.append(v);
    }
    StandinStore::Query narrow;
    narrow.among = {{filter, asked}};
    narrow.placeAmong = {filter, asked};
    narrow.keep = keep;
    return answerInSlices(ctx, *table, {}, narrow, json);
}

StandinResult anyOf(StandinContext &ctx)
{
    return anyOfKept(ctx, {}, {});
}

// The units of the route's table that its filters given name (all where none is given), each with
// "unitRoot", the unit its kind is counted in (StandinUnits::exchangeOf; empty where its way breaks),
// so that a dialog offers only the units of a part's kind whatever units it was not given.
StandinResult unitsWithRoots(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table || !table->hasColumn(QStringLiteral("unitStd")))
        return brokenRoute();
    QList<QPair<QString, QString>> equals;
    for (const QString &f : ctx.route.filters) {
        const QString v = ctx.param(f).trimmed();
        if (!v.isEmpty() && table->writable(f))
            equals.append({f, v});
    }
    return answerInSlices(ctx, *table, equals, {}, [table](StandinContext &ctx, QVariantMap &row) {
        row.insert(
            QStringLiteral("unitRoot"),
            StandinUnits::exchangeOf(*ctx.services.store, row.value(QStringLiteral("unitNo")).toString())
                .root());
        return tableRowJson(ctx, *table, row);
    });
}

// The general dictionary entries of the group whose code begins with "dictIdAlk" (job statuses are
// "11xxxx"), as the module files declare it; none without a group. The group is compared as text,
// never put into SQL.
StandinResult dictionaryGroup(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table || !table->hasColumn(QStringLiteral("dictId")))
        return brokenRoute();
    const QString prefix = ctx.param(QStringLiteral("dictIdAlk")).trimmed();
    QList<QVariantMap> rows;
    if (!prefix.isEmpty()) {
        const auto group =
            std::find_if(table->groups.cbegin(), table->groups.cend(),
                         [&](const StandinGroup &g) { return g.column == table->key && g.prefix == prefix; });
        if (group == table->groups.cend())
            return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"),
                                          QStringLiteral("No group of the %1 begins with \"%2\".")
                                              .arg(ctx.chinese() ? table->titleChn : table->title, prefix));
        for (const QVariantMap &row : scopedRows(ctx)) {
            if (group->holds(row.value(group->column).toString()))
                rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("dictId")).toString() < b.value(QStringLiteral("dictId")).toString();
    });
    StandinResult result;
    result.data = answerRows(ctx, *table, rows);
    return result;
}

} // namespace

StandinResult StandinTreeOperations::keptUnderNode(StandinContext &ctx, const StandinStore::Query::Keep &keep)
{
    return rowsUnderNodeKept(ctx, keep);
}

StandinResult StandinTreeOperations::keptAmong(StandinContext &ctx, const StandinStore::Query::Keep &keep,
                                               const StandinListing::RowJson &json)
{
    return anyOfKept(ctx, keep, json);
}

void StandinTreeOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("tree.rowsUnderNode", rowsUnderNode);
    operations.addReader("prt.orgTree", organisationTree);
    operations.addReader("org.departmentTree", departmentTree);
    operations.addReader("list.givenFilters", givenFilters);
    operations.addReader("list.anyOf", anyOf);
    operations.addReader("cmn.dictGroup", dictionaryGroup);
    operations.addReader("units.withRoots", unitsWithRoots);
}

/*
 * Reads and changes the organisation tree of the session's company. A unit is two rows: its own
 * record in org_dept, org_fleet or org_ship, and a node in org_info that points to it by
 * orgEntityNo and orgTypeCd. The table in kinds() says which record table, name columns and
 * parents belong to each type, and the add, edit and delete work from it. They write both rows
 * inside one transaction, so that a failure they detect leaves neither half behind. Registration
 * also brings in the other crew operation groups.
 */
#include "StandinPsnOperations.h"
#include "StandinPsnCrewOperations.h"
#include "StandinPsnEmployeeOperations.h"
#include "StandinPsnRecordOperations.h"
#include "StandinPsnShipOnOffOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStartRows.h"
#include "StandinStore.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

namespace {

using namespace StandinListing;

const QString kNodes = QStringLiteral("org_info");
// The values of a node's orgTypeCd. The company type has no entry in kinds(): it can stand above
// other units, but it cannot be added or deleted by these operations.
const QString kCompany = QStringLiteral("100001");
const QString kCorpDept = QStringLiteral("100002");
const QString kFleet = QStringLiteral("100003");
const QString kShip = QStringLiteral("100004");
const QString kShipDept = QStringLiteral("100005");

// One kind of organisation unit: its type code, the table of its own records, the column naming
// it (and its English name), the node types it may stand under and the tree's word for it.
struct UnitKind
{
    QString type;
    QString table;
    QString name;
    QString nameEn;
    QStringList under;
    // Written to the stdType of a new node; orgTypeCd, not this word, decides the kind everywhere
    // else here.
    QString stdType;
};

const QList<UnitKind> &kinds()
{
    // Built on the first call and kept for the life of the program, so the pointers kindOf hands
    // out stay valid. Two kinds share org_dept: a table name alone does not tell a company
    // department from a ship department, only the type code does.
    static const QList<UnitKind> all = {{kCorpDept,
                                         QStringLiteral("org_dept"),
                                         QStringLiteral("deptName"),
                                         QStringLiteral("deptNameEn"),
                                         {kCompany, kCorpDept},
                                         QStringLiteral("dept")},
                                        {kFleet,
                                         QStringLiteral("org_fleet"),
                                         QStringLiteral("fleetName"),
                                         QStringLiteral("fleetNameEn"),
                                         {kCompany},
                                         QStringLiteral("fleet")},
                                        {kShip,
                                         QStringLiteral("org_ship"),
                                         QStringLiteral("shipNameCn"),
                                         QStringLiteral("shipNameEn"),
                                         {kCompany, kFleet},
                                         QStringLiteral("ship")},
                                        {kShipDept,
                                         QStringLiteral("org_dept"),
                                         QStringLiteral("deptName"),
                                         QStringLiteral("deptNameEn"),
                                         {kShip},
                                         QStringLiteral("shipdept")}};
    return all;
}

// Null for the company type and for any code not in the table; callers must test for it before
// use.
const UnitKind *kindOf(const QString &type)
{
    for (const UnitKind &kind : kinds()) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

StandinResult failure(const QString &code, const QString &message)
{
    return StandinResult::failure(code, message);
}

// The session company's node of that number; empty when there is none.
QVariantMap nodeOf(StandinContext &ctx, const QString &stdNo)
{
    if (stdNo.isEmpty())
        return {};
    // The company is part of the query, so a node number of another company finds nothing. The
    // fields are filled by position and must follow the order of StandinStore::Query.
    StandinStore::Query query{
        kNodes, {{QStringLiteral("stdNo"), stdNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}},
        {},     {},
        0,      1,
        {},     {},
        {},     {},
        {}};
    // value(0) gives an empty map when the list is empty, where first() would not be allowed.
    return ctx.services.store->select(query).value(0);
}

// All nodes of the session's company in one read; callers pick out children or the highest index
// themselves.
QList<QVariantMap> companyNodes(StandinContext &ctx)
{
    StandinStore::Query query{
        kNodes, {{QStringLiteral("companyNo"), ctx.session.companyNo}}, {}, {}, 0, -1, {}, {}, {}, {}, {}};
    return ctx.services.store->select(query);
}

// The units under node "stdNo" (with "queryType" "1" every level below it), each with the name of
// its organisation type; a node of another company, or none, lists nothing.
StandinResult unitList(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return failure(QStringLiteral("tiv-standin-route-broken"),
                       QStringLiteral("The request has no table."));
    const QString node = ctx.param(QStringLiteral("stdNo")).trimmed();
    if (nodeOf(ctx, node).isEmpty())
        return answerList(ctx, *table, {});
    const bool everyLevel = ctx.param(QStringLiteral("queryType")).trimmed() == QLatin1String("1");
    const QList<QVariantMap> nodes = companyNodes(ctx);
    // Children by parent number, so the walk below needs no further query for each level.
    QMultiHash<QString, QVariantMap> children;
    for (const QVariantMap &n : nodes)
        children.insert(n.value(QStringLiteral("stdParent")).toString(), n);
    QList<QVariantMap> rows;
    // Holds the start node from the outset. A node is listed once at most, and the walk ends even
    // if the parent links form a loop.
    QSet<QString> seen{node};
    QList<QString> pending{node};
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        for (const QVariantMap &child : children.values(current)) {
            const QString no = child.value(QStringLiteral("stdNo")).toString();
            if (seen.contains(no))
                continue;
            seen.insert(no);
            rows.append(child);
            // Only with "queryType" "1" do the children join the queue; otherwise the loop ends
            // after the direct children of the start node.
            if (everyLevel)
                pending.append(no);
        }
    }
    // In the tree's order, unless the request asks for another.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        // Compared as numbers, so "9" comes before "10"; text that is no number counts as 0. The
        // sort is stable, so nodes with equal indexes stay in the order the walk found them.
        return a.value(QStringLiteral("stdIndex")).toString().toInt() <
               b.value(QStringLiteral("stdIndex")).toString().toInt();
    });
    return answerList(ctx, *table, rows);
}

// A new unit: its record (the route's table, from the "TDto." fields) and its node under
// "TDto.StdParent", which must be a unit of the session's company of a type the kind may stand
// under.
StandinResult addUnit(StandinContext &ctx, const QString &type)
{
    const UnitKind *kind = kindOf(type);
    StandinStore &store = *ctx.services.store;
    const StandinTable *table = store.table(ctx.route.table);
    // The route's table must be the one the kind is recorded in. Otherwise the record would go
    // into one table while its node spoke of another.
    if (!kind || !table || table->name != kind->table)
        return failure(QStringLiteral("tiv-standin-route-broken"),
                       QStringLiteral("The request has no table."));
    const QVariantMap parent =
        nodeOf(ctx, ctx.param(ctx.route.prefix + QStringLiteral("StdParent")).trimmed());
    if (parent.isEmpty())
        return failure(QStringLiteral("tiv-psn-parent-missing"),
                       QStringLiteral("The unit to add under was not found."));
    // A ship may stand under a company or a fleet, a ship department only under a ship, and a
    // company department under a company or another such department.
    if (!kind->under.contains(parent.value(QStringLiteral("orgTypeCd")).toString()))
        return failure(QStringLiteral("tiv-psn-parent-wrong"),
                       QStringLiteral("This kind of unit cannot be added here."));

    // Opened before the record is added, so that a node that cannot be stored, or a ship whose
    // starting rows fail, takes the record back with it.
    store.transaction();
    StandinResult result = StandinRoutes::runAs(ctx, QStringLiteral("add"));
    if (!result.ok) {
        store.rollback();
        return result;
    }
    QJsonObject record = result.data.toObject();
    // The key the add gave the new record, read from its answer; the node below points to the
    // record by it.
    const QString entityNo = record.value(table->key).toString();
    // A ship or a fleet is of the company that enters it, and a ship of the fleet it is entered
    // under.
    QVariantMap values;
    if (type == kShip) {
        values.insert(QStringLiteral("shipCompany"), ctx.session.companyNo);
        if (parent.value(QStringLiteral("orgTypeCd")).toString() == kFleet)
            values.insert(QStringLiteral("fleetNo"), parent.value(QStringLiteral("orgEntityNo")));
    } else if (type == kFleet) {
        values.insert(QStringLiteral("fleetCompany"), ctx.session.companyNo);
    }
    if (!values.isEmpty()) {
        // These columns are written after the add, so they replace whatever the request sent for
        // them. The answer was made before this update, so the same values are copied into it.
        store.update(table->name, {{table->key, entityNo}}, values);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            record.insert(it.key(), it.value().toString());
        result.data = record;
    }
    // The new node goes behind every other node of the company, not just behind its siblings: with
    // 17 as the highest index anywhere in the company, it gets 18.
    int lastIndex = 0;
    for (const QVariantMap &n : companyNodes(ctx))
        lastIndex = qMax(lastIndex, n.value(QStringLiteral("stdIndex")).toString().toInt());
    const QString stdNo = store.nextKey(kNodes);
    // The node takes its names from the stored record, its root from the parent, and a level one
    // below it: under a parent of level 2 it gets "3". The company is the session's, which is what
    // nodeOf and companyNodes later find it by.
    const QVariantMap node{{QStringLiteral("stdNo"), stdNo},
                           {QStringLiteral("stdCode"), stdNo},
                           {QStringLiteral("stdName"), record.value(kind->name).toString()},
                           {QStringLiteral("stdNameEn"), record.value(kind->nameEn).toString()},
                           {QStringLiteral("stdParent"), parent.value(QStringLiteral("stdNo"))},
                           {QStringLiteral("stdType"), kind->stdType},
                           {QStringLiteral("stdLevel"),
                            QString::number(parent.value(QStringLiteral("stdLevel")).toString().toInt() + 1)},
                           {QStringLiteral("stdIndex"), QString::number(lastIndex + 1)},
                           {QStringLiteral("stdRootNo"), parent.value(QStringLiteral("stdRootNo"))},
                           {QStringLiteral("orgTypeCd"), type},
                           {QStringLiteral("orgEntityNo"), entityNo},
                           {QStringLiteral("companyNo"), ctx.session.companyNo}};
    // A ship starts with what the demo's ships have: its code tree, its departments.
    if (!store.insert(kNodes, node) ||
        (type == kShip &&
         !StandinStartRows::forShip(ctx.services, store.selectOne(table->name, table->key, entityNo)))) {
        // Takes back the unit's record as well as the node and any starting rows written so far.
        store.rollback();
        return failure(QStringLiteral("tiv-standin-save-failed"),
                       QStringLiteral("The unit could not be saved."));
    }
    store.commit();
    return result;
}

// This and the three functions below fix the unit type by the operation that is called, so the
// request has no say in it.
StandinResult addCorpDept(StandinContext &ctx)
{
    return addUnit(ctx, kCorpDept);
}
StandinResult addFleet(StandinContext &ctx)
{
    return addUnit(ctx, kFleet);
}
StandinResult addShip(StandinContext &ctx)
{
    return addUnit(ctx, kShip);
}
StandinResult addShipDept(StandinContext &ctx)
{
    return addUnit(ctx, kShipDept);
}

// A unit's record edited as the declared edit does it; its node takes the new name.
StandinResult editUnit(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const StandinTable *table = store.table(ctx.route.table);
    if (!table)
        return failure(QStringLiteral("tiv-standin-route-broken"),
                       QStringLiteral("The request has no table."));
    // The record, the names on its node and what is named after a ship change together or not at
    // all when the edit or followShip fails.
    store.transaction();
    const StandinResult result = StandinRoutes::runAs(ctx, QStringLiteral("edit"));
    if (!result.ok) {
        store.rollback();
        return result;
    }
    const QString entityNo = ctx.param(ctx.route.prefix + table->key);
    // Read again after the edit, so the node gets the names as they are now stored, also when the
    // request sent only one of them or neither.
    const QVariantMap row = store.selectOne(table->name, table->key, entityNo);
    // There is no break, as org_dept belongs to two kinds. The type code in the condition lets
    // each pass touch only nodes of its own kind, so for a ship department the pass for company
    // departments matches none of its nodes.
    for (const UnitKind &kind : kinds()) {
        if (kind.table != table->name)
            continue;
        store.update(kNodes,
                     {{QStringLiteral("orgEntityNo"), entityNo},
                      {QStringLiteral("orgTypeCd"), kind.type},
                      {QStringLiteral("companyNo"), ctx.session.companyNo}},
                     {{QStringLiteral("stdName"), row.value(kind.name)},
                      {QStringLiteral("stdNameEn"), row.value(kind.nameEn)}});
    }
    // What was named after the ship (its code tree's root) follows its new names.
    if (table->name == QLatin1String("org_ship") && !StandinStartRows::followShip(ctx.services, row)) {
        // The edit itself has already been made by now, so it has to be undone too.
        store.rollback();
        return failure(QStringLiteral("tiv-standin-save-failed"),
                       QStringLiteral("The unit could not be saved."));
    }
    store.commit();
    return result;
}

// Deletes the unit of node "stdNo" with its record: never a company, never a unit with units
// under it, nor one that records still name (its node or its own record: the store refuses).
StandinResult deleteUnit(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString stdNo = ctx.param(QStringLiteral("stdNo")).trimmed();
    const QVariantMap node = nodeOf(ctx, stdNo);
    if (node.isEmpty())
        return failure(QStringLiteral("tiv-standin-record-notFound"),
                       QStringLiteral("The record was not found."));
    // The kind comes from the stored node and not from the request; it decides which table the
    // record is deleted from.
    const UnitKind *kind = kindOf(node.value(QStringLiteral("orgTypeCd")).toString());
    if (!kind)
        return failure(QStringLiteral("tiv-psn-company-kept"),
                       QStringLiteral("A company is not deleted here."));
    // Looking at direct children is enough, since any deeper unit hangs under one of them. Without
    // this test, the children would be left with a parent that no longer exists.
    for (const QVariantMap &n : companyNodes(ctx)) {
        if (n.value(QStringLiteral("stdParent")).toString() == stdNo)
            return failure(QStringLiteral("tiv-psn-unit-not-empty"),
                           QStringLiteral("Delete the units under this unit first."));
    }
    const QString entityNo = node.value(QStringLiteral("orgEntityNo")).toString();
    store.transaction();
    const StandinTable *table = store.table(kind->table);
    // A negative count is the store's refusal. Zero is accepted: a node whose record is already
    // missing can still be deleted, as can one that names no record or whose table is unknown.
    const bool recordGone =
        !table || entityNo.isEmpty() ||
        store.remove(kind->table,
                     {{table->key, entityNo},
                      {table->companyColumn.isEmpty() ? QStringLiteral("companyNo") : table->companyColumn,
                       ctx.session.companyNo}}) >= 0;
    // The record goes first and the node second. Here exactly one row must go; if the node stays,
    // the rollback brings its record back.
    if (!recordGone || store.remove(kNodes, {{QStringLiteral("stdNo"), stdNo},
                                             {QStringLiteral("companyNo"), ctx.session.companyNo}}) != 1) {
        store.rollback();
        return failure(QStringLiteral("tiv-standin-save-failed"),
                       QStringLiteral("The unit could not be deleted."));
    }
    store.commit();
    return {};
}

} // namespace

void StandinPsnOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("psn.unitList", unitList);
    operations.add("psn.addCorpDept", addCorpDept);
    operations.add("psn.addFleet", addFleet);
    operations.add("psn.addShip", addShip);
    operations.add("psn.addShipDept", addShipDept);
    operations.add("psn.editUnit", editUnit);
    operations.add("psn.deleteUnit", deleteUnit);
    // These four groups add their own operations to the same registry, so a caller only needs to
    // register this one.
    StandinPsnRecordOperations::registerOperations(operations);
    StandinPsnCrewOperations::registerOperations(operations);
    StandinPsnShipOnOffOperations::registerOperations(operations);
    StandinPsnEmployeeOperations::registerOperations(operations);
}

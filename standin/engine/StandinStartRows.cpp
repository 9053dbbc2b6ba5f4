/*
 * Gives a company or a ship its first rows by copying declared start rows into the store, with new
 * keys, links and owner filled in. One copying routine serves a single new company, a single new
 * ship and the pass that fills in what stored companies and ships lack. That pass runs in its own
 * transaction; the other entry points open none, so after a false the rows already stored stay
 * unless their caller rolls back.
 */
#include "StandinStartRows.h"

#include "StandinModules.h"
#include "StandinStore.h"

#include <QHash>
#include <QSet>

// The helpers stand in the namespace, as their names are common ones.
namespace StandinStartRows {
namespace {

const QString kCompanies = QStringLiteral("org_company");
const QString kShips = QStringLiteral("org_ship");

// The column of the table naming a ship.
QString shipColumn(const StandinTable &table)
{
    for (auto it = table.references.cbegin(); it != table.references.cend(); ++it) {
        if (it.value() == kShips)
            return it.key();
    }
    return {};
}

// Stores copies of the rows for the company (and the ship, for a ship's rows), each under a new
// number unless the company keeps the code for itself, its tree naming the copies.
bool copy(StandinStore &store, const StandinStartTable &start, const QString &companyNo,
          const QVariantMap &ship)
{
    const StandinTable *table = store.table(start.table);
    if (!table)
        return true;
    // All new numbers are fetched before the first row is stored, so a row can name a parent that
    // comes later in the list. For example, with rows 1 and 2, where 2 lies under 1, and new
    // numbers 58 and 59, the second is stored as 59 under 58.
    const QStringList keys =
        table->keyPerCompany ? QStringList() : store.nextKeys(start.table, int(start.rows.size()));
    QHash<QString, QString> renumbered;
    for (int i = 0; i < start.rows.size(); ++i) {
        const QString key = start.rows.at(i).value(table->key).toString();
        renumbered.insert(key, table->keyPerCompany ? key : keys.value(i));
    }
    const QString shipNoColumn = shipColumn(*table);
    for (QVariantMap values : start.rows) {
        // Judged on the row as declared: a root is a row whose first tree column is empty. A table
        // without tree columns has no roots.
        const bool root = !start.tree.isEmpty() && values.value(start.tree.first()).toString().isEmpty();
        values.insert(table->key, renumbered.value(values.value(table->key).toString()));
        for (const QString &column : start.tree) {
            const QString node = values.value(column).toString();
            // A node that is not among the copied rows keeps its value, which also leaves a root's
            // empty parent empty.
            if (renumbered.contains(node))
                values.insert(column, renumbered.value(node));
        }
        for (auto it = start.set.cbegin(); it != start.set.cend(); ++it)
            values.insert(it.key(), it.value());
        // Set after the declared fixed values, so that none of them can put the row into another
        // company.
        values.insert(table->companyColumn, companyNo);
        if (!ship.isEmpty()) {
            values.insert(shipNoColumn, ship.value(store.table(kShips)->key));
            // Only a root takes values from the ship; each entry maps a column of the row to the
            // column of the ship it is read from.
            for (auto it = start.root.cbegin(); root && it != start.root.cend(); ++it)
                values.insert(it.key(), ship.value(it.value()));
        }
        if (!store.insert(start.table, values))
            return false;
    }
    return true;
}

// The rows the system needs by a code each company keeps for itself (the currency a settlement's
// lines are kept in): the demo rows of those codes, the company's own.
bool copyNeeded(StandinServices &services, const QString &companyNo)
{
    StandinStore &store = *services.store;
    const auto &needed = services.modules->needed();
    for (const StandinSeedRows &rows : services.modules->seedRows()) {
        const StandinTable *table = store.table(rows.table);
        // Tables numbered across companies are passed over: the code here stays the same in each
        // company, which needs a key kept per company.
        if (!table || !table->keyPerCompany || !needed.contains(rows.table))
            continue;
        for (const QJsonValue &v : rows.rows) {
            QVariantMap row = v.toObject().toVariantMap();
            // A note in the seed data, not a column to store.
            row.remove(QStringLiteral("comment"));
            const QString key = row.value(table->key).toString();
            // The company is compared before it is replaced below, so just the demo company's row
            // of a needed code is taken as the pattern.
            if (!needed.value(rows.table).contains(key) ||
                row.value(table->companyColumn).toString() != services.modules->demoCompany())
                continue;
            row.insert(table->companyColumn, companyNo);
            if (!store.insert(rows.table, row))
                return false;
        }
    }
    return true;
}

// The values of a column of the table's stored rows.
QSet<QString> held(StandinStore &store, const QString &table, const QString &column)
{
    // No condition is set, so the rows of all companies are read; one read per table then answers
    // for each company or ship in turn.
    StandinStore::Query query;
    query.table = table;
    QSet<QString> values;
    for (const QVariantMap &row : store.select(query, QStringList{column}))
        values.insert(row.value(column).toString());
    return values;
}

} // namespace
} // namespace StandinStartRows

bool StandinStartRows::forCompany(StandinServices &services, const QString &companyNo)
{
    for (const StandinStartTable &start : services.modules->companyRows()) {
        if (!copy(*services.store, start, companyNo, {}))
            return false;
    }
    return copyNeeded(services, companyNo);
}

// The ship's row must already hold its number, its company and the columns that roots copy, since
// all of these are read from it.
bool StandinStartRows::forShip(StandinServices &services, const QVariantMap &ship)
{
    const StandinTable *ships = services.store->table(kShips);
    if (!ships)
        return true;
    for (const StandinStartTable &start : services.modules->shipRows()) {
        if (!copy(*services.store, start, ship.value(ships->companyColumn).toString(), ship))
            return false;
    }
    return true;
}

// Carries changed values of a ship, such as its name, into the roots of its trees. Tables that
// declare no root values or no tree have nothing to follow and are skipped.
bool StandinStartRows::followShip(StandinServices &services, const QVariantMap &ship)
{
    StandinStore &store = *services.store;
    const StandinTable *ships = store.table(kShips);
    if (!ships)
        return true;
    const QString shipNo = ship.value(ships->key).toString();
    for (const StandinStartTable &start : services.modules->shipRows()) {
        const StandinTable *table = store.table(start.table);
        if (!table || start.root.isEmpty() || start.tree.isEmpty())
            continue;
        QVariantMap values;
        for (auto it = start.root.cbegin(); it != start.root.cend(); ++it)
            values.insert(it.key(), ship.value(it.value()));
        StandinStore::Query own;
        own.table = start.table;
        own.equals = {{shipColumn(*table), shipNo}};
        for (const QVariantMap &row : store.select(own, QStringList{table->key, start.tree.first()})) {
            // A filled parent means a node further down, which keeps its own values. Any row of
            // the ship without a parent counts as a root, whether or not it was copied from the
            // start rows.
            if (!row.value(start.tree.first()).toString().isEmpty())
                continue;
            // Only a negative result is a failure; an update that reports 0 rows does not stop the
            // loop.
            if (store.update(start.table, {{table->key, row.value(table->key).toString()}}, values) < 0)
                return false;
        }
    }
    return true;
}

// Copies a table's start rows only for a company or ship that has no row at all in that table, so
// one that kept even a single row is left as it is. Either all copies are committed or none; the
// reason is written only on failure and must not be null.
bool StandinStartRows::fillMissing(StandinServices &services, QString *reason)
{
    StandinStore &store = *services.store;
    const StandinTable *companies = store.table(kCompanies);
    const StandinTable *ships = store.table(kShips);
    if (!companies || !ships)
        return true;
    // What every copy needs first: the companies and the ships (whole: a root takes their names).
    QStringList companyNos;
    StandinStore::Query all;
    all.table = kCompanies;
    for (const QVariantMap &row : store.select(all, QStringList{companies->key}))
        companyNos << row.value(companies->key).toString();
    all.table = kShips;
    const QList<QVariantMap> shipRows = store.select(all);
    store.transaction();
    bool ok = true;
    for (const StandinStartTable &start : services.modules->companyRows()) {
        const StandinTable *table = store.table(start.table);
        const QSet<QString> given = table ? held(store, start.table, table->companyColumn) : QSet<QString>();
        for (const QString &companyNo : std::as_const(companyNos)) {
            // After the first failure the loops run on, but ok keeps further copies from being
            // tried.
            if (table && !given.contains(companyNo))
                ok = ok && copy(store, start, companyNo, {});
        }
    }
    for (const StandinStartTable &start : services.modules->shipRows()) {
        const StandinTable *table = store.table(start.table);
        const QSet<QString> given = table ? held(store, start.table, shipColumn(*table)) : QSet<QString>();
        for (const QVariantMap &ship : shipRows) {
            // The ship's own row says which company the copies belong to.
            if (table && !given.contains(ship.value(ships->key).toString()))
                ok = ok && copy(store, start, ship.value(ships->companyColumn).toString(), ship);
        }
    }
    // A commit that fails ends in the same rollback and message as a refused row.
    if (ok && store.commit())
        return true;
    store.rollback();
    *reason = QStringLiteral("the rows of a company or ship could not be stored: %1").arg(store.lastError());
    return false;
}

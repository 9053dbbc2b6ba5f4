/*
 * Checks what the table declarations say of quantities, units and money, and stops at the first
 * broken rule with a message naming the table. The declarations are first merged by table name, so
 * that a rule sees a table whole even when several files add to it. The rules then follow the
 * merged column references in two directions: from an item towards the unit it is counted in, and
 * from a row to the rows that cascades would remove with it. Nothing is kept between calls.
 */
#include "StandinQuantities.h"

#include <QMap>
#include <QSet>

namespace {

const QString kUnits = QStringLiteral("cmn_unit");

// A table as all its declarations make it, as far as these rules read it.
struct Declared
{
    QString origin;
    QStringList columns;
    QMap<QString, QString> references;
    QMap<QString, QString> referredColumns;
    QMap<QString, StandinReferenceBy> referencesBy;
    // By column; only the value "cascade" matters to these rules.
    QMap<QString, QString> onDelete;
    QStringList money;
    QMap<QString, QString> timeCounts;
    // From quantity column to unit column; an empty value means the quantity is counted in the
    // item's own unit.
    QMap<QString, QString> quantityUnits;
    QString quantityOf;
    // The column naming a unit, or another item counted in one. Having it set is what makes a
    // table one of items for these rules.
    QString countedIn;
    QMap<QString, QString> goesWith;

    // The tables a column names rows of, whichever way.
    QStringList referred(const QString &column) const
    {
        if (references.contains(column))
            return {references.value(column)};
        // Empty for a column that refers to nothing, which callers must allow for.
        return referencesBy.value(column).tables.values();
    }
    bool namesUnit(const QString &column) const
    {
        // A reference without a referred column counts as one to unitNo; one to another column of
        // the unit table does not name a unit.
        return references.value(column) == kUnits &&
               referredColumns.value(column, QStringLiteral("unitNo")) == QLatin1String("unitNo");
    }
};

QMap<QString, Declared> merged(const QList<StandinTable> &declarations)
{
    // Where declarations of one table disagree, their order decides: a later map entry replaces
    // the earlier one for the same column, while a single value keeps the first that is not empty.
    // Column lists grow without repeats.
    QMap<QString, Declared> tables;
    for (const StandinTable &t : declarations) {
        Declared &d = tables[t.name];
        if (d.origin.isEmpty())
            d.origin = t.origin;
        for (const StandinColumn &c : t.columns) {
            if (!d.columns.contains(c.name))
                d.columns << c.name;
        }
        for (auto it = t.references.cbegin(); it != t.references.cend(); ++it)
            d.references.insert(it.key(), it.value());
        for (auto it = t.referredColumns.cbegin(); it != t.referredColumns.cend(); ++it)
            d.referredColumns.insert(it.key(), it.value());
        for (auto it = t.referencesBy.cbegin(); it != t.referencesBy.cend(); ++it)
            d.referencesBy.insert(it.key(), it.value());
        for (auto it = t.onDelete.cbegin(); it != t.onDelete.cend(); ++it)
            d.onDelete.insert(it.key(), it.value());
        for (const QString &column : t.money) {
            if (!d.money.contains(column))
                d.money << column;
        }
        for (auto it = t.timeCounts.cbegin(); it != t.timeCounts.cend(); ++it)
            d.timeCounts.insert(it.key(), it.value());
        for (auto it = t.quantityUnits.cbegin(); it != t.quantityUnits.cend(); ++it)
            d.quantityUnits.insert(it.key(), it.value());
        if (d.quantityOf.isEmpty())
            d.quantityOf = t.quantityOf;
        if (d.countedIn.isEmpty())
            d.countedIn = t.countedIn;
        for (auto it = t.goesWith.cbegin(); it != t.goesWith.cend(); ++it)
            d.goesWith.insert(it.key(), it.value());
    }
    return tables;
}

bool fail(QString *error, const QString &text)
{
    // A null error drops only the text; the result is false either way, so a rule can fail in one
    // return statement.
    if (error)
        *error = text;
    return false;
}

// Whether an item's table leads, through the columns its items are counted in, to a unit.
bool countedInUnit(const QMap<QString, Declared> &tables, const QString &table, QSet<QString> passed = {})
{
    const Declared d = tables.value(table);
    // A table met twice on one path ends it without a unit: with A counted in B and B in A, the
    // walk from A comes back to A and gives false instead of recursing without end.
    if (d.countedIn.isEmpty() || passed.contains(table))
        return false;
    if (d.namesUnit(d.countedIn))
        return true;
    // The set is copied for each branch, so two tables may lead to the same third one without that
    // looking like a loop.
    passed.insert(table);
    const QStringList items = d.referred(d.countedIn);
    // Each table the column may refer to must reach a unit. The empty test is needed because
    // all_of is true of an empty list.
    return !items.isEmpty() && std::all_of(items.cbegin(), items.cend(), [&](const QString &item) {
        return countedInUnit(tables, item, passed);
    });
}

// Whether a column names an item (a row of a table whose items are counted in a unit).
bool namesItem(const QMap<QString, Declared> &tables, const Declared &d, const QString &column)
{
    // One item table among those referred to is enough, and whether its countedIn really leads to
    // a unit is left to countedInUnit.
    const QStringList referred = d.referred(column);
    return std::any_of(referred.cbegin(), referred.cend(),
                       [&](const QString &table) { return !tables.value(table).countedIn.isEmpty(); });
}

// The table whose quantities or money a remove of one of its rows would take along (itself or a
// table its rows take along, however deep); empty when none.
QString takesAmounts(const QMap<QString, Declared> &tables, const QString &table, QSet<QString> &passed)
{
    const Declared d = tables.value(table);
    if (!d.quantityUnits.isEmpty() || !d.money.isEmpty())
        return table;
    // The set is shared by the whole search here: a table met again was searched in vain or is
    // still being searched, so rings of cascades end.
    if (passed.contains(table))
        return {};
    passed.insert(table);
    // A cascade is declared by the table whose rows go, so the dependents are found by looking
    // through the tables for cascading columns that refer to this one. If order lines hold money
    // and cascade from orders, the search from orders returns the lines.
    for (auto other = tables.cbegin(); other != tables.cend(); ++other) {
        for (auto it = other->onDelete.cbegin(); it != other->onDelete.cend(); ++it) {
            if (it.value() != QLatin1String("cascade") || !other->referred(it.key()).contains(table))
                continue;
            const QString holder = takesAmounts(tables, other.key(), passed);
            if (!holder.isEmpty())
                return holder;
        }
    }
    return {};
}

} // namespace

bool StandinQuantities::check(const QList<StandinTable> &declarations, QString *error)
{
    const QMap<QString, Declared> tables = merged(declarations);
    for (auto t = tables.cbegin(); t != tables.cend(); ++t) {
        const Declared &d = t.value();
        const QString where = QStringLiteral("%1: table %2").arg(d.origin, t.key());
        for (auto it = d.quantityUnits.cbegin(); it != d.quantityUnits.cend(); ++it) {
            if (!d.columns.contains(it.key()))
                return fail(error, where + QStringLiteral(": quantity %1 is no column").arg(it.key()));
            // No unit column: counted in the item's own unit.
            if (!it.value().isEmpty() && !d.namesUnit(it.value()))
                return fail(error, where + QStringLiteral(": the unit of quantity %1, %2, declares no "
                                                          "reference to a unit")
                                               .arg(it.key(), it.value()));
        }
        // Both tests are needed: an item table whose countedIn runs in a loop passes namesItem but
        // never reaches a unit.
        if (!d.quantityUnits.isEmpty() && (!namesItem(tables, d, d.quantityOf) ||
                                        !countedInUnit(tables, d.referred(d.quantityOf).value(0))))
            return fail(error,
                        where + QStringLiteral(": the quantities' item, %1, names no table whose items "
                                               "are counted in a unit (\"countedIn\")")
                                    .arg(d.quantityOf));
        if (!d.countedIn.isEmpty() && (!d.columns.contains(d.countedIn) || !countedInUnit(tables, t.key())))
            return fail(error, where + QStringLiteral(": its items are counted in %1, which names neither a "
                                                      "unit nor an item counted in one")
                                           .arg(d.countedIn));
        // A unit beside an item is the unit of one of its quantities (or of a count of time).
        const bool ofItem = std::any_of(d.columns.cbegin(), d.columns.cend(),
                                        [&](const QString &c) { return namesItem(tables, d, c); });
        for (const QString &column : d.columns) {
            // Without an item in the table, unit columns are free. Beside one, given columns item,
            // amount and unit, declaring amount as counted in unit passes; declaring amount with
            // an empty unit leaves the unit column unexplained and is refused.
            if (!ofItem || !d.namesUnit(column) || column == d.countedIn ||
                d.timeCounts.values().contains(column) || d.quantityUnits.values().contains(column))
                continue;
            return fail(error,
                        where + QStringLiteral(": column %1 names the unit of something beside an item: "
                                               "declare the quantity counted in it under \"quantityUnits\"")
                                    .arg(column));
        }
        for (auto it = d.onDelete.cbegin(); it != d.onDelete.cend(); ++it) {
            if (it.value() != QLatin1String("cascade"))
                continue;
            // The set starts empty for each column, since one left from an earlier search would
            // hide tables already passed. The search begins at this table, so its own quantities
            // or money call for a reason even when nothing depends on it.
            QSet<QString> passed;
            const QString holder = takesAmounts(tables, t.key(), passed);
            if (!holder.isEmpty() && d.goesWith.value(it.key()).trimmed().isEmpty())
                return fail(error,
                            where + QStringLiteral(": its rows go with the row column %1 names and take the "
                                                   "quantities or money of %2 along: say why they may "
                                                   "under \"goesWith\", or let that row stay while they "
                                                   "name it (no cascade)")
                                        .arg(it.key(), holder));
        }
        // The reverse rule: a reason may stand only where there is a cascade to explain, so
        // dropping a cascade means dropping its reason too.
        for (auto it = d.goesWith.cbegin(); it != d.goesWith.cend(); ++it) {
            if (d.onDelete.value(it.key()) != QLatin1String("cascade"))
                return fail(error, where + QStringLiteral(": \"goesWith\" names column %1, which does not "
                                                          "cascade")
                                               .arg(it.key()));
        }
    }
    return true;
}

/*
 * Answers which unit an item is counted in, and refuses writes that would break the link between
 * quantities and units. It names few tables itself: the paths come from what each StandinTable
 * declares (references, referencesBy, countedIn, quantityOf, quantityUnits). itemUnit follows
 * those declarations down from a row to a unit, while holders climbs the other way, from an item
 * to the tables with quantities of it. The three checks ending in Kept only read the store and
 * compare its rows with the values about to be written, so they must run before the write:
 * afterwards old and new would be equal and nothing would be refused.
 */
#include "StandinItemUnits.h"

#include "StandinUnits.h"
#include "YVQUnitExchange.h"

#include <QSet>

namespace {

const QString kUnits = QStringLiteral("cmn_unit");
// How deep an item's unit is followed (a stock entity to its part is one step).
constexpr int kMostSteps = 4;

// Lays the written values over a copy of the stored row, so a partial update is judged as the
// whole row it will leave. A column absent from values keeps its stored value; one present but
// empty overwrites it with empty.
QVariantMap asWritten(QVariantMap row, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

QList<QVariantMap> storedRows(StandinStore &store, const QString &table,
                              const QList<QPair<QString, QString>> &where)
{
    // No condition means an insert to the callers, so there is no stored row; without this return
    // the query would have no condition and select from the whole table.
    if (where.isEmpty())
        return {};
    StandinStore::Query query;
    query.table = table;
    query.equals = where;
    return store.select(query);
}

// The table the row's column names a row of, and the column it names it by.
QPair<const StandinTable *, QString> namedBy(StandinStore &store, const StandinTable &t,
                                             const QString &column, const QVariantMap &row)
{
    QString table;
    QString referred;
    if (t.references.contains(column)) {
        table = t.references.value(column);
        referred = t.referredColumns.value(column);
    } else if (t.referencesBy.contains(column)) {
        // Here the table depends on the row: the value in the deciding column (by.by) picks both
        // the table and the referred column. A value without an entry gives an empty table name,
        // and so a null table below.
        const StandinReferenceBy &by = t.referencesBy[column];
        const QString choice = row.value(by.by).toString().trimmed();
        table = by.tables.value(choice);
        referred = by.columns.value(choice);
    }
    const StandinTable *named = table.isEmpty() ? nullptr : store.table(table);
    // A reference that names no column of its own refers to the table's key. Callers must test the
    // pointer before using the column.
    return {named, named && referred.isEmpty() ? named->key : referred};
}

QString unitName(StandinStore &store, const QString &unitNo)
{
    const QString name = store.selectOne(kUnits, QStringLiteral("unitNo"), unitNo)
                             .value(QStringLiteral("unitName"))
                             .toString();
    return name.isEmpty() ? unitNo : name;
}

// The titles of the tables whose rows hold quantities of the item (its row of the table `t`),
// directly or through what stands for it (its stock entity).
QStringList holders(StandinStore &store, const StandinTable &t, const QVariantMap &item, int depth = 0)
{
    QStringList titles;
    // Ends the recursion even where tables refer to one another in a circle: depth starts at 0, so
    // levels 0 to 4 are searched and level 5 returns nothing.
    if (depth > kMostSteps)
        return titles;
    for (const QString &name : store.tableNames()) {
        const StandinTable *other = store.table(name);
        if (!other)
            continue;
        // A table with quantities is tied to its item by quantityOf. Any other table matters only
        // as a link in the chain, through its countedIn column, and one with neither is passed
        // over.
        const QString column = !other->quantityUnits.isEmpty() ? other->quantityOf : other->countedIn;
        if (column.isEmpty())
            continue;
        const QList<StandinReference> references = other->allReferences();
        for (const StandinReference &r : references) {
            if (r.column != column || r.table != t.name)
                continue;
            StandinStore::Query naming;
            naming.table = name;
            naming.equals = {
                {column, item.value(r.referredColumn.isEmpty() ? t.key : r.referredColumn).toString()}};
            // A reference that holds for one value of a deciding column must be asked with that
            // value; otherwise a row naming the same number in a different table would pass for
            // one of this item.
            if (!r.by.isEmpty())
                naming.equals.append({r.by, r.byValue});
            naming.limit = 20;
            const QList<QVariantMap> rows = store.select(naming);
            if (rows.isEmpty())
                continue;
            if (!other->quantityUnits.isEmpty()) {
                const QString title = other->title.isEmpty() ? name : other->title;
                if (!titles.contains(title))
                    titles << title;
                continue;
            }
            // These rows hold no quantity themselves but stand for the item, so each is searched
            // as an item in its turn, and the titles found there are merged without duplicates.
            for (const QVariantMap &standsFor : rows) {
                for (const QString &title : holders(store, *other, standsFor, depth + 1)) {
                    if (!titles.contains(title))
                        titles << title;
                }
            }
        }
    }
    return titles;
}

} // namespace

namespace StandinItemUnits {

QString itemUnit(StandinStore &store, const StandinTable &t, const QString &column, const QVariantMap &row)
{
    const StandinTable *table = &t;
    QString through = column;
    QVariantMap current = row;
    // Each pass moves from the naming row to the named one. For a quantity of a stock entity, pass
    // 1 reads the entity, whose countedIn leads on to a part, and pass 2 reads the part, whose
    // countedIn refers to cmn_unit and is returned. A chain not at a unit after 4 passes gives an
    // empty string, as does a link that names no row.
    for (int step = 0; step < kMostSteps && !through.isEmpty(); ++step) {
        const auto [item, referred] = namedBy(store, *table, through, current);
        const QString value = current.value(through).toString().trimmed();
        if (!item || value.isEmpty() || item->countedIn.isEmpty())
            return {};
        current = store.selectOne(item->name, referred, value);
        if (current.isEmpty())
            return {};
        if (item->references.value(item->countedIn) == kUnits)
            return current.value(item->countedIn).toString().trimmed();
        table = item;
        through = item->countedIn;
    }
    return {};
}

QString entityUnit(StandinStore &store, const QString &entityNo)
{
    const StandinTable *entities = store.table(QStringLiteral("cmn_entity"));
    const QVariantMap entity =
        entities ? store.selectOne(entities->name, entities->key, entityNo) : QVariantMap();
    // Starts from the entity's own row and its countedIn column, which saves the pass that would
    // look the entity up. An undeclared table also leaves the map empty, so entities is never
    // dereferenced when null.
    return entity.isEmpty() ? QString() : itemUnit(store, *entities, entities->countedIn, entity);
}

StandinResult inItemUnit(StandinStore &store, const YVQDecimal &amount, const QString &unitNo,
                         const QString &itemUnitNo, YVQDecimal *converted)
{
    // An item without a unit sets no kind to compare with, so the amount passes unchanged and the
    // result is ok whatever unitNo says.
    if (itemUnitNo.isEmpty()) {
        *converted = amount;
        return {};
    }
    return StandinUnits::convert(store, amount, unitNo, itemUnitNo, converted);
}

StandinResult quantitiesKept(StandinStore &store, const StandinTable &t, const QVariantMap &values,
                             const QList<QPair<QString, QString>> &where)
{
    if (t.quantityUnits.isEmpty())
        return {};
    QStringList units;
    for (auto it = t.quantityUnits.cbegin(); it != t.quantityUnits.cend(); ++it) {
        // Only units this write can affect are checked: the quantity, its unit or the item must be
        // among the values. Several quantities may share one unit column, which is then listed
        // once.
        if (!it.value().isEmpty() && !units.contains(it.value()) &&
            (values.contains(it.key()) || values.contains(it.value()) || values.contains(t.quantityOf)))
            units << it.value();
    }
    if (units.isEmpty())
        return {};
    QList<QVariantMap> before = storedRows(store, t.name, where);
    // An insert is checked as one empty old row, so that the loop below runs once with the new
    // values alone. An update whose condition matches no row leaves the list empty and passes.
    if (where.isEmpty())
        before = {QVariantMap()};
    for (const QVariantMap &old : std::as_const(before)) {
        const QVariantMap row = asWritten(old, values);
        for (const QString &unit : std::as_const(units)) {
            const QString unitNo = row.value(unit).toString().trimmed();
            // A unit and item the row holds already may stay (an older record is saved as it stands);
            // a unit that is no unit is the reference's to refuse.
            if (unitNo.isEmpty() || StandinUnits::rowsOf(store)(unitNo).isEmpty() ||
                (!old.isEmpty() && old.value(unit) == row.value(unit) &&
                 old.value(t.quantityOf) == row.value(t.quantityOf)))
                continue;
            const QString itemUnitNo = itemUnit(store, t, t.quantityOf, row);
            // Converting 1 serves only to learn whether the two units are of one kind; the
            // converted amount is discarded and only the result counts.
            YVQDecimal one(1);
            const StandinResult kind = inItemUnit(store, one, unitNo, itemUnitNo, &one);
            if (!kind.ok)
                return kind;
        }
    }
    return {};
}

StandinResult itemUnitKept(StandinStore &store, const StandinTable &t, const QVariantMap &values,
                           const QList<QPair<QString, QString>> &where)
{
    // A unit the item names itself (a stock entity's part or material is the references' to keep).
    if (t.countedIn.isEmpty() || !values.contains(t.countedIn) || where.isEmpty() ||
        t.references.value(t.countedIn) != kUnits)
        return {};
    // An update may match several items, and one refusal stops the whole write. Items whose unit
    // stays the same, apart from surrounding spaces, skip the costly search through the holders.
    for (const QVariantMap &item : storedRows(store, t.name, where)) {
        const QString was = item.value(t.countedIn).toString().trimmed();
        if (was == values.value(t.countedIn).toString().trimmed())
            continue;
        const QStringList held = holders(store, t, item);
        if (!held.isEmpty())
            return StandinResult::failure(
                QStringLiteral("tiv-standin-unit-itemHeld"),
                QStringLiteral("Quantities of this item are counted in %1 by %2: its "
                               "unit cannot change while they are.")
                    .arg(unitName(store, was), held.first()));
    }
    return {};
}

StandinResult unitKindKept(StandinStore &store, const QHash<QString, QVariantMap> &changedUnits)
{
    const YVQUnitLength::Rows before = StandinUnits::rowsOf(store);
    // Shows the units as they will be after the save: a changed unit's row replaces the stored one
    // whole, so changedUnits must carry complete rows. The lambda captures by reference and must
    // not outlive this call.
    const YVQUnitLength::Rows after = [&](const QString &unitNo) {
        return changedUnits.contains(unitNo) ? changedUnits.value(unitNo) : before(unitNo);
    };
    // Every unit whose root changes: the changed ones and those measured through them.
    QStringList moved;
    StandinStore::Query all;
    all.table = kUnits;
    for (const QVariantMap &unit : store.select(all, QStringList{QStringLiteral("unitNo")})) {
        const QString unitNo = unit.value(QStringLiteral("unitNo")).toString();
        const YVQUnitExchange was = YVQUnitExchange::of(unitNo, before);
        // If B is measured through A, and A is changed to be measured through C, the roots of both
        // A and B move, although only A is in changedUnits. A unit with no valid exchange before
        // the change is not counted as moved.
        if (was.isValid() && YVQUnitExchange::of(unitNo, after).root() != was.root())
            moved << unitNo;
    }
    if (moved.isEmpty())
        return {};
    for (const QString &name : store.tableNames()) {
        const StandinTable *holder = store.table(name);
        if (!holder || holder->quantityUnits.isEmpty())
            continue;
        for (const QString &column : QSet<QString>(holder->quantityUnits.cbegin(), holder->quantityUnits.cend())) {
            if (column.isEmpty())
                continue;
            StandinStore::Query held;
            held.table = name;
            held.among = {{column, moved}};
            // One row is enough to refuse, so the query stops at the first and reads just the key.
            held.limit = 1;
            if (!store.select(held, QStringList{holder->key}).isEmpty())
                return StandinResult::failure(
                    QStringLiteral("tiv-standin-unit-held"),
                    QStringLiteral("The unit counts quantities of %1: saved so, it would count them as "
                                   "another kind.")
                        .arg(holder->title.isEmpty() ? name : holder->title));
        }
    }
    return {};
}

} // namespace StandinItemUnits

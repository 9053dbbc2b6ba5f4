/*
 * Holds the store's writes to the rules about units and answers questions on a unit's length or
 * worth. The rule from writeRule() sends a write of "cmn_unit" to unitKept(), and a write of
 * another table to countsKept() and then to two checks in StandinItemUnits, where the first
 * refusal ends the chain. These checks merge the written values with the rows as stored, so they
 * judge the outcome before it is in the store. Units are looked up through rowsOf(), which the
 * length and exchange classes call as they follow a unit from standard to standard.
 */
#include "StandinUnits.h"

#include "StandinItemUnits.h"
#include "StandinStore.h"

#include <QSet>

namespace {

const QString kUnits = QStringLiteral("cmn_unit");
const QString kUnitNo = QStringLiteral("unitNo");

// A unit named in a message: its name, or its number where it has none (or is no unit).
QString unitName(StandinStore &store, const QString &unitNo)
{
    const QVariantMap row = StandinUnits::rowsOf(store)(unitNo);
    const QString name = row.value(QStringLiteral("unitName")).toString().trimmed();
    return name.isEmpty() ? unitNo.trimmed() : name;
}

// The rows a write changes as they stand (none for a new row).
QList<QVariantMap> stored(StandinStore &store, const StandinTable &t,
                          const QList<QPair<QString, QString>> &where)
{
    // In this file an empty `where` means a new row. Run as a query it would carry no condition
    // and match the whole table.
    if (where.isEmpty())
        return {};
    StandinStore::Query query;
    query.table = t.name;
    query.equals = where;
    return store.select(query);
}

// A row as a write leaves it.
QVariantMap written(QVariantMap row, const QVariantMap &values)
{
    // Columns the write does not name keep their stored value: {a: 1, b: 2} written with {b: 3}
    // gives {a: 1, b: 3}.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// The rows a write leaves: the new one, or those it changes as they will be.
QList<QVariantMap> written(StandinStore &store, const StandinTable &t, const QVariantMap &values,
                           const QList<QPair<QString, QString>> &where)
{
    if (where.isEmpty())
        return {values};
    QList<QVariantMap> rows = stored(store, t, where);
    for (QVariantMap &row : rows)
        row = written(row, values);
    return rows;
}

// Every count of time the write gives, or whose unit it changes, is counted in a unit that gives a
// length; a cycle is above 0. A count and unit the row holds already may stay (an older record is
// saved as it stands, as its references are).
StandinResult countsKept(StandinStore &store, const StandinTable &t, const QVariantMap &values,
                         const QList<QPair<QString, QString>> &where)
{
    QList<QPair<QString, QString>> touched;
    // Naming either column of a pair is enough, since changing only the unit of a count of 3 also
    // changes the time it stands for.
    for (auto it = t.timeCounts.cbegin(); it != t.timeCounts.cend(); ++it) {
        if (values.contains(it.key()) || values.contains(it.value()))
            touched.append({it.key(), it.value()});
    }
    if (touched.isEmpty())
        return {};
    const YVQUnitLength::Rows rows = StandinUnits::rowsOf(store);
    QList<QVariantMap> before = stored(store, t, where);
    // One empty row stands in for the row to be added, so that the loop below runs once for it. An
    // update that matches no row leaves the list empty and passes.
    if (where.isEmpty())
        before = {QVariantMap()};
    for (const QVariantMap &old : std::as_const(before)) {
        const QVariantMap row = written(old, values);
        for (const auto &[count, unit] : std::as_const(touched)) {
            // The comparison is by text, so "30" rewritten as "30.0" counts as changed and is
            // checked again. The isEmpty() test keeps a new row from being skipped when its count
            // and unit are both blank, as they would equal the missing old values.
            if (!old.isEmpty() && old.value(count).toString() == row.value(count).toString() &&
                old.value(unit).toString() == row.value(unit).toString())
                continue;
            // A unit that is no unit at all is the reference's to refuse, as any row naming nothing.
            const QString unitNo = row.value(unit).toString().trimmed();
            // A blank unit does not stop here but goes on to countRefusal().
            if (!unitNo.isEmpty() && rows(unitNo).isEmpty())
                continue;
            const char *why =
                YVQUnitLength::countRefusal(row.value(count).toString(), row.value(unit).toString(), rows,
                                            t.cycles.contains(count), false);
            if (!why)
                continue;
            // This compares pointers, not text: it relies on countRefusal() handing back the same
            // pointer that noLength() gives. Any other reason is reported under the cycle code.
            return why == YVQUnitLength::noLength()
                       ? StandinUnits::noLength()
                       : StandinResult::failure(QStringLiteral("tiv-standin-unit-cycle"),
                                                QString::fromLatin1(why));
        }
    }
    return {};
}

// A unit saved keeps its way to a base unit whole, and whatever counts its time in a unit (this one,
// or one measured through it) keeps a length of time.
StandinResult unitKept(StandinStore &store, const StandinTable &t, const QVariantMap &values,
                       const QList<QPair<QString, QString>> &where)
{
    // An update may match several units, and one refused row refuses the whole write.
    const QList<QVariantMap> saved = written(store, t, values, where);
    const YVQUnitLength::Rows before = StandinUnits::rowsOf(store);
    for (const QVariantMap &unit : saved) {
        // The merged row itself is passed, because a lookup of its number through `before` would
        // still find the stored one.
        if (const char *why = YVQUnitLength::refusal(unit, before))
            return StandinResult::failure(QStringLiteral("tiv-standin-unit-refused"),
                                          QString::fromLatin1(why));
    }
    // What follows compares units already stored before and after the write, which a new unit has
    // no part in.
    if (where.isEmpty())
        return {};
    QHash<QString, QVariantMap> changed;
    for (const QVariantMap &unit : saved)
        changed.insert(unit.value(kUnitNo).toString(), unit);
    const StandinResult kind = StandinItemUnits::unitKindKept(store, changed);
    if (!kind.ok)
        return kind;
    // The units as they will be: the merged rows hide their stored versions, and other numbers
    // fall through to the store. Following a way through this lookup shows the effect of the write
    // without making it.
    const YVQUnitLength::Rows after = [&](const QString &unitNo) {
        return changed.contains(unitNo) ? changed.value(unitNo) : before(unitNo);
    };
    QStringList lost;
    StandinStore::Query all;
    all.table = kUnits;
    // All units are tested, not just the saved ones, because a unit measured through a changed one
    // can lose its length with it. If B's standard is A and A stops giving a length, both can end
    // up in `lost`. A unit that gave none before is left out, so it does not block the save.
    for (const QVariantMap &unit : store.select(all, QStringList{kUnitNo})) {
        const QString unitNo = unit.value(kUnitNo).toString();
        if (YVQUnitLength::of(unitNo, before).hasLength() && !YVQUnitLength::of(unitNo, after).hasLength())
            lost << unitNo;
    }
    if (lost.isEmpty())
        return {};
    for (const QString &name : store.tableNames()) {
        const StandinTable *holder = store.table(name);
        if (!holder || holder->timeCounts.isEmpty())
            continue;
        QStringList holders;
        // Several counts of a table may share one unit column, so the set queries each column
        // once.
        for (const QString &column : QSet<QString>(holder->timeCounts.cbegin(), holder->timeCounts.cend())) {
            StandinStore::Query held;
            held.table = name;
            held.among = {{column, lost}};
            held.limit = 5;
            for (const QVariantMap &row : store.select(held, QStringList{holder->key}))
                holders << row.value(holder->key).toString();
        }
        // A row can be found through two of its unit columns. The limit of 5 applies to each
        // column, so two columns may yield up to 10 keys, of which the message shows the first 5.
        // The first table with a holder ends the search.
        holders.removeDuplicates();
        if (!holders.isEmpty())
            return StandinResult::failure(
                QStringLiteral("tiv-standin-unit-held"),
                QStringLiteral("The unit is a length of time to %1 (%2): saved so, it would give none.")
                    .arg(holder->title.isEmpty() ? name : holder->title,
                         holders.mid(0, 5).join(QStringLiteral(", "))));
    }
    return {};
}

} // namespace

// The lookup keeps a reference to the store and must not outlive it. It reads the store at each
// call, so it sees units changed since it was made. A blank number, or a store without "cmn_unit",
// gives an empty row, which callers here take as no such unit.
YVQUnitLength::Rows StandinUnits::rowsOf(StandinStore &store)
{
    return [&store](const QString &unitNo) {
        return unitNo.trimmed().isEmpty() || !store.table(kUnits)
                   ? QVariantMap()
                   : store.selectOne(kUnits, kUnitNo, unitNo.trimmed());
    };
}

YVQUnitLength StandinUnits::lengthOf(StandinStore &store, const QString &unitNo)
{
    return YVQUnitLength::of(unitNo, rowsOf(store));
}

// The returned rule also holds the store by reference. Units take their own path because saving
// one can affect rows in other tables, while the other checks concern the written row's own
// columns.
StandinStore::WriteRule StandinUnits::writeRule(StandinStore &store)
{
    return [&store](const StandinTable &t, const QVariantMap &values,
                    const QList<QPair<QString, QString>> &where) {
        if (t.name == kUnits)
            return unitKept(store, t, values, where);
        StandinResult kept = countsKept(store, t, values, where);
        if (kept.ok)
            kept = StandinItemUnits::quantitiesKept(store, t, values, where);
        if (kept.ok)
            kept = StandinItemUnits::itemUnitKept(store, t, values, where);
        return kept;
    };
}

StandinResult StandinUnits::noLength()
{
    return StandinResult::failure(QStringLiteral("tiv-standin-unit-noLength"),
                                  QString::fromLatin1(YVQUnitLength::noLength()));
}

YVQUnitExchange StandinUnits::exchangeOf(StandinStore &store, const QString &unitNo)
{
    return YVQUnitExchange::of(unitNo, rowsOf(store));
}

// `converted` may be null when only the refusal matters, and it is left untouched unless the
// conversion succeeds.
StandinResult StandinUnits::convert(StandinStore &store, const YVQDecimal &amount, const QString &fromUnit,
                                    const QString &toUnit, YVQDecimal *converted)
{
    const YVQUnitExchange::Converted result =
        YVQUnitExchange::convert(amount, fromUnit, toUnit, rowsOf(store));
    switch (result.fault) {
    case YVQUnitExchange::NoFault:
        if (converted)
            *converted = result.amount;
        return {};
    case YVQUnitExchange::OtherKind:
        return StandinResult::failure(
            QStringLiteral("tiv-standin-unit-otherKind"),
            QStringLiteral("The unit %1 is of another kind than %2: give the amount in a unit measured "
                           "against %3.")
                .arg(unitName(store, fromUnit), unitName(store, toUnit),
                     unitName(store, exchangeOf(store, toUnit).root())));
    case YVQUnitExchange::TooLarge:
        return StandinResult::failure(
            QStringLiteral("tiv-standin-unit-tooLarge"),
            QStringLiteral("The amount is too large to count in %1.").arg(unitName(store, toUnit)));
    // These three faults share the refusal after the switch, which names the unit the conversion
    // reports in result.unitNo; that need not be one of the two passed in.
    case YVQUnitExchange::NoStandard:
    case YVQUnitExchange::Circular:
    case YVQUnitExchange::NoExchange:
        break;
    }
    return StandinResult::failure(
        QStringLiteral("tiv-standin-unit-broken"),
        QStringLiteral("The unit %1 cannot be counted in another: its standards and "
                       "exchanges lead to no unit that is its own standard.")
            .arg(unitName(store, result.unitNo)));
}

#include "StandinWhsCheckOperations.h"

#include "StandinItemUnits.h"
#include "StandinListing.h"
#include "StandinMessages.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "StandinUnits.h"
#include "StandinWhsSheetOperations.h"
#include "YVQQuantity.h"

using StandinWhsSheetOperations::entityFor;
using StandinWhsSheetOperations::insertLine;
using StandinWhsSheetOperations::knownUnit;
using StandinWhsSheetOperations::ownRow;
using StandinWhsSheetOperations::removeLine;
using StandinWhsSheetOperations::stockRow;

namespace {

const QString kChecks = QStringLiteral("whs_stock_check");
const QString kLines = QStringLiteral("whs_stock_check_diff");

StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

QList<QVariantMap> linesOf(const StandinContext &ctx, const QString &wscNo)
{
    StandinStore::Query query;
    query.table = kLines;
    query.equals = {{QStringLiteral("wscNo"), wscNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    return ctx.services.store->select(query);
}

// The company's check with that number (only a new one's lines change: the routes' lock).
StandinResult ownCheck(const StandinContext &ctx, const QString &wscNo, QVariantMap *check)
{
    *check = ownRow(ctx, kChecks, QStringLiteral("wscNo"), wscNo);
    if (check->isEmpty())
        return StandinListing::notFound(QStringLiteral("The stock check was not found."));
    return {};
}

// A line added by hand: the client knows no book stock and sends the count as the difference
// against nothing. The line keeps what was counted, beside the warehouse's book stock of the
// entity now, so its difference is what regulation has to book.
StandinResult addCheckLine(StandinContext &ctx)
{
    const QString wscNo = ctx.param(QStringLiteral("WhsStockCheckDiff.wscNo")).trimmed();
    QVariantMap check;
    StandinResult r = ownCheck(ctx, wscNo, &check);
    if (!r.ok)
        return r;
    YVQDecimal counted;
    const QString countText = ctx.param(QStringLiteral("WhsStockCheckDiff.scdQuantity")).trimmed();
    if (!YVQQuantity::read(countText, &counted))
        return refused(QStringLiteral("The count must be a number of at most ten digits and five decimals."));
    const QString unitNo = ctx.param(QStringLiteral("WhsStockCheckDiff.UnitNo")).trimmed();
    r = knownUnit(ctx, unitNo);
    if (!r.ok)
        return r;
    StandinStore &store = *ctx.services.store;
    store.transaction();
    QString entityNo;
    r = entityFor(ctx, ctx.param(QStringLiteral("entityType")).trimmed(),
                  ctx.param(QStringLiteral("entityRealNo")), &entityNo);
    if (r.ok) {
        for (const QVariantMap &line : linesOf(ctx, wscNo)) {
            if (line.value(QStringLiteral("entityNo")).toString() == entityNo) {
                r = refused(
                    QStringLiteral("The check has a line of this entity already: please edit that line."));
                break;
            }
        }
    }
    if (!r.ok) {
        store.rollback();
        return r;
    }
    // The line counts in the unit of the book stock: the stock row's, else the item's. What was
    // counted in another unit of the item's kind is counted in it.
    const QVariantMap stock = stockRow(ctx, check.value(QStringLiteral("whsNo")).toString(), entityNo);
    const YVQDecimal held = YVQDecimal::fromText(stock.value(QStringLiteral("stockQuantity")).toString());
    QString lineUnit = stock.value(QStringLiteral("unitNo")).toString();
    if (lineUnit.isEmpty())
        lineUnit = StandinItemUnits::entityUnit(store, entityNo);
    if (lineUnit.isEmpty())
        lineUnit = unitNo;
    r = StandinUnits::convert(store, counted, unitNo, lineUnit, &counted);
    if (!r.ok) {
        store.rollback();
        return r;
    }
    const QVariantMap line = {{QStringLiteral("scdNo"), store.nextKey(kLines)},
                              {QStringLiteral("entityNo"), entityNo},
                              {QStringLiteral("wscNo"), wscNo},
                              {QStringLiteral("stockQuantity"), held.text()},
                              {QStringLiteral("scdQuantity"), (counted - held).text()},
                              {QStringLiteral("wscQuantity"), counted.text()},
                              {QStringLiteral("unitNo"), lineUnit},
                              {QStringLiteral("memo"), QString()},
                              {QStringLiteral("companyNo"), ctx.session.companyNo}};
    return insertLine(ctx, kLines, line);
}

// The line "scdNo" of a check of the company.
StandinResult newCheckLine(StandinContext &ctx, QVariantMap *line)
{
    *line = ownRow(ctx, kLines, QStringLiteral("scdNo"), ctx.param(QStringLiteral("scdNo")));
    if (line->isEmpty())
        return StandinListing::notFound(QStringLiteral("The line was not found."));
    QVariantMap check;
    return ownCheck(ctx, line->value(QStringLiteral("wscNo")).toString(), &check);
}

// Only the difference changes; the counted quantity follows it (book stock + difference), and is
// never below nothing.
StandinResult editCheckLine(StandinContext &ctx)
{
    QVariantMap line;
    StandinResult r = newCheckLine(ctx, &line);
    if (!r.ok)
        return r;
    YVQDecimal difference;
    const QString text = ctx.param(QStringLiteral("scdQuantity")).trimmed();
    if (!YVQQuantity::read(text, &difference, true))
        return refused(
            QStringLiteral("The difference must be a number of at most ten digits and five decimals."));
    const YVQDecimal counted =
        YVQDecimal::fromText(line.value(QStringLiteral("stockQuantity")).toString()) + difference;
    if (counted.sign() < 0)
        return refused(QStringLiteral("The counted quantity cannot be below 0."));
    if (ctx.services.store->update(
            kLines, {{QStringLiteral("scdNo"), line.value(QStringLiteral("scdNo")).toString()}},
            {{QStringLiteral("scdQuantity"), text}, {QStringLiteral("wscQuantity"), counted.text()}}) != 1)
        return refused(QStringLiteral("The line could not be saved."));
    return {};
}

StandinResult deleteCheckLine(StandinContext &ctx)
{
    QVariantMap line;
    const StandinResult r = newCheckLine(ctx, &line);
    return r.ok ? removeLine(ctx, kLines, QStringLiteral("scdNo"), line) : r;
}

// Books a regulated check's differences into its warehouse's stock, inside the move's transaction;
// refused whole when a difference would take more than the warehouse holds now.
StandinResult regulateCheck(StandinContext &ctx, const QVariantMap &check)
{
    QMap<QString, YVQDecimal> changes;
    QMap<QString, QString> units;
    for (const QVariantMap &line : linesOf(ctx, check.value(QStringLiteral("wscNo")).toString())) {
        const QString entityNo = line.value(QStringLiteral("entityNo")).toString();
        changes[entityNo] += YVQDecimal::fromText(line.value(QStringLiteral("scdQuantity")).toString());
        units.insert(entityNo, line.value(QStringLiteral("unitNo")).toString());
    }
    // A check's movement is what it found beyond the book stock, or short of it, named in the
    // language of whoever regulated it (like the ways of stocking in and out, it is stored as shown).
    const bool chinese = ctx.chinese();
    return StandinWhsSheetOperations::bookStock(
        ctx, check.value(QStringLiteral("whsNo")).toString(), changes, units, QStringLiteral("check"),
        [chinese](const YVQDecimal &change) {
            return StandinMessages::text(change.sign() > 0 ? QStringLiteral("Stock check surplus")
                                                           : QStringLiteral("Stock check shortage"),
                                         chinese);
        });
}

} // namespace

namespace StandinWhsCheckOperations {

void registerOperations(StandinOperations &operations)
{
    operations.add(QStringLiteral("whs.addCheckLine"), addCheckLine);
    operations.add(QStringLiteral("whs.editCheckLine"), editCheckLine);
    operations.add(QStringLiteral("whs.deleteCheckLine"), deleteCheckLine);
    operations.addCheck(
        QStringLiteral("whs.regulateCheck"),
        [](StandinContext &ctx, const QVariantMap &row, QVariantMap &) { return regulateCheck(ctx, row); });
}

} // namespace StandinWhsCheckOperations

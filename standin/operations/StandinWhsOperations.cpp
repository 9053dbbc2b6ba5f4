#include "StandinWhsOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinWhsCheckOperations.h"
#include "StandinWhsSheetOperations.h"
#include "YVQDecimal.h"

namespace {

const QString kWarehouses = QStringLiteral("whs_warehouse");

// A record of the session's company, or nothing: another company's records are not there for it.
QVariantMap ownRecord(const StandinContext &ctx, const QString &table, const QString &key,
                      const QString &value)
{
    const QVariantMap row = ctx.services.store->selectOne(table, key, value.trimmed());
    if (row.isEmpty() || value.trimmed().isEmpty() ||
        row.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return {};
    return row;
}

// The in-use refusal of a warehouse, which says how stock leaves one.
const QString kInUseHolding = QStringLiteral(
    "The record is still used by %1: it cannot be deleted. Stock leaves a warehouse only by the sheets and "
    "checks that move it, and its stock checks stay as its record.");

// Deletes the warehouse "whsNo" with its alarm rules, the limits its stock was held to, and the
// stock rows that hold nothing. A warehouse holding stock stays, and so does one with stock checks
// (its record) or one that stock sheets name: the refusal names what holds it.
StandinResult deleteWarehouse(StandinContext &ctx)
{
    const QString whsNo = ctx.param(QStringLiteral("whsNo")).trimmed();
    if (ownRecord(ctx, kWarehouses, QStringLiteral("whsNo"), whsNo).isEmpty())
        return StandinListing::notFound(QStringLiteral("The warehouse was not found."));
    StandinStore &store = *ctx.services.store;
    StandinStore::Query stock;
    stock.table = QStringLiteral("whs_stock");
    stock.equals = {{QStringLiteral("whsNo"), whsNo}};
    QStringList empty;
    for (const QVariantMap &row : store.select(stock)) {
        if (YVQDecimal::fromText(row.value(QStringLiteral("stockQuantity")).toString()).isZero())
            empty << row.value(QStringLiteral("stockNo")).toString();
    }
    const QString failed = QStringLiteral("The warehouse could not be deleted.");
    if (!store.transaction())
        return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), failed);
    bool gone = true;
    for (const QString &stockNo : std::as_const(empty))
        gone = gone && store.remove(QStringLiteral("whs_stock"), {{QStringLiteral("stockNo"), stockNo}}) == 1;
    gone = gone && store.remove(kWarehouses, {{QStringLiteral("whsNo"), whsNo}}) == 1;
    if (gone && store.commit())
        return {};
    store.rollback();
    const StandinResult inUse = StandinRoutes::refusedReference(ctx, kInUseHolding);
    return inUse.ok ? StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), failed) : inUse;
}

} // namespace

namespace StandinWhsOperations {

void registerOperations(StandinOperations &operations)
{
    operations.add(QStringLiteral("whs.deleteWarehouse"), deleteWarehouse);
    StandinWhsSheetOperations::registerOperations(operations);
    StandinWhsCheckOperations::registerOperations(operations);
}

} // namespace StandinWhsOperations

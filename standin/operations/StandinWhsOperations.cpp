#include "StandinWhsOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "StandinWhsCheckOperations.h"
#include "StandinWhsSheetOperations.h"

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

// Deletes the warehouse "whsNo" with the stock it holds, its alarm rules and stock checks, which the
// module file declares its own (the client asks the user first, saying that the stock goes too); a
// warehouse that stock sheets name stays.
StandinResult deleteWarehouse(StandinContext &ctx)
{
    const QString whsNo = ctx.param(QStringLiteral("whsNo")).trimmed();
    if (ownRecord(ctx, kWarehouses, QStringLiteral("whsNo"), whsNo).isEmpty())
        return StandinListing::notFound(QStringLiteral("The warehouse was not found."));
    if (ctx.services.store->remove(kWarehouses, {{QStringLiteral("whsNo"), whsNo}}) != 1)
        return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"),
                                      QStringLiteral("The warehouse could not be deleted."));
    return {};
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

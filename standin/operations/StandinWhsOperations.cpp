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

// Deletes the warehouse "whsNo" with the stock it holds, its alarm rules and stock checks (the client asks the
// user first, saying that the stock goes too).
StandinResult deleteWarehouse(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString whsNo = ctx.param(QStringLiteral("whsNo")).trimmed();
    if (ownRecord(ctx, kWarehouses, QStringLiteral("whsNo"), whsNo).isEmpty())
        return StandinListing::notFound(QStringLiteral("The warehouse was not found."));
    store.transaction();
    bool ok = true;
    for (const char *table : {"whs_stock", "whs_alarm"}) {
        if (store.table(QString::fromLatin1(table)))
            ok = ok && store.remove(QString::fromLatin1(table), {{QStringLiteral("whsNo"), whsNo}}) >= 0;
    }
    // Its stock checks go with the stock they counted.
    if (store.table(QStringLiteral("whs_stock_check"))) {
        StandinStore::Query checks;
        checks.table = QStringLiteral("whs_stock_check");
        checks.equals = {{QStringLiteral("whsNo"), whsNo}};
        for (const QVariantMap &check : store.select(checks))
            ok = ok && store.remove(QStringLiteral("whs_stock_check_diff"),
                                    {{QStringLiteral("wscNo"), check.value(QStringLiteral("wscNo")).toString()}}) >= 0;
        ok = ok && store.remove(QStringLiteral("whs_stock_check"), {{QStringLiteral("whsNo"), whsNo}}) >= 0;
    }
    ok = ok && store.remove(kWarehouses, {{QStringLiteral("whsNo"), whsNo}}) == 1;
    if (!ok) {
        store.rollback();
        return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"),
                                      QStringLiteral("The warehouse could not be deleted."));
    }
    store.commit();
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

#include "StandinFinOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"

namespace {

using namespace StandinListing;

// The dates a bill list may be bounded by; any other name is not a range and is ignored.
const char *const kBillDates[] = {"businessDate", "invoiceDate", "accountDate", "paymentDate"};

// A ship's bills ("orgNo", required; "accountStatusCd" when given) whose date of each kind given
// lies in its range. Dates compare as "yyyy-MM-dd" text; a range whose start is after its end is
// refused, a bill without that date is outside every range of it.
StandinResult bills(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinResult::failure(QStringLiteral("tiv-standin-broken-route"),
                                      QStringLiteral("The route is broken."));
    QList<QPair<QString, QString>> equals;
    const QString ship = ctx.param(QStringLiteral("orgNo")).trimmed();
    if (ship.isEmpty())
        return answerList(ctx, *table, {});
    equals.append({QStringLiteral("orgNo"), ship});
    const QString status = ctx.param(QStringLiteral("accountStatusCd")).trimmed();
    if (!status.isEmpty())
        equals.append({QStringLiteral("accountStatusCd"), status});
    QList<QVariantMap> rows = scopedRows(ctx, equals);
    for (const char *kind : kBillDates) {
        const QString from = ctx.param(QLatin1String(kind) + QLatin1String("Ast")).trimmed().left(10);
        const QString to = ctx.param(QLatin1String(kind) + QLatin1String("Aed")).trimmed().left(10);
        if (!from.isEmpty() && !to.isEmpty() && from > to)
            return StandinResult::failure(QStringLiteral("tiv-standin-fin-range"),
                                          QStringLiteral("The start date is after the end date."));
        if (from.isEmpty() && to.isEmpty())
            continue;
        QList<QVariantMap> kept;
        for (const QVariantMap &row : std::as_const(rows)) {
            const QString date = row.value(QLatin1String(kind)).toString().left(10);
            if (!date.isEmpty() && (from.isEmpty() || date >= from) && (to.isEmpty() || date <= to))
                kept.append(row);
        }
        rows = kept;
    }
    return answerList(ctx, *table, rows);
}

} // namespace

void StandinFinOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("fin.bills", bills);
}

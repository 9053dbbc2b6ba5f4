/*
 * Adds, edits and deletes voyages for the session's company by putting voyage rules around the
 * generic route kinds. Each operation checks or adjusts the request and then runs its own route
 * again as a plain "add", "edit" or "delete". Adding and deleting also touch the voyage's
 * preparation items, so both hold a transaction around the two steps and roll back when either
 * fails.
 */
#include "StandinVygOperations.h"

#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QJsonObject>

namespace {

const QString kVoyages = QStringLiteral("vyg_voyage");
const QString kPrepares = QStringLiteral("vyg_voyage_prepare");
const QString kPlanned = QStringLiteral("100010");
const QString kStatus = QStringLiteral("voyageStatusCd");
// What only the transitions and the ship's own voyages decide.
const char *const kKept[] = {"voyageStatusCd", "shipNo", "realLeaveTime", "realArriveTime", "realArrivePort"};

StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// The route run as a declared route of another kind, over the request as changed.
StandinResult runAs(StandinContext &ctx, const QString &kind, const StandinRequest &request)
{
    // The route is copied so that the new kind does not change the declared one. The inner context
    // is built without a login, so the session and its flag have to be handed over before the run.
    StandinRoute route = ctx.route;
    route.kind = kind;
    StandinContext declared(ctx.services, request, route);
    declared.session = ctx.session;
    declared.hasSession = ctx.hasSession;
    return StandinRoutes::run(declared);
}

// A voyage of the session's company, or nothing.
QVariantMap ownVoyage(const StandinContext &ctx, const QString &voyageNo)
{
    // A blank number, an unknown one and another company's voyage all end as the same empty map,
    // which is why callers answer all three with one "not found" message.
    const QVariantMap row = voyageNo.trimmed().isEmpty()
                                ? QVariantMap()
                                : ctx.services.store->selectOne(kVoyages, QStringLiteral("voyageNo"), voyageNo.trimmed());
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

// A voyage with no status counts as planned too, so it can still be deleted.
bool planned(const QVariantMap &voyage)
{
    const QString status = voyage.value(kStatus).toString();
    return status.isEmpty() || status == kPlanned;
}

// A planned voyage; with "copyFrom", a copy of that voyage of the company: the plan as the form
// sends it, and the copied voyage's preparation items, open again, under the new voyage.
StandinResult addVoyage(StandinContext &ctx)
{
    // The form's own fields arrive as prefix plus column name, while "copyFrom" is read without
    // the prefix.
    const QString prefix = ctx.route.prefix;
    const QString from = ctx.param(QStringLiteral("copyFrom")).trimmed();
    QVariantMap source;
    if (!from.isEmpty()) {
        source = ownVoyage(ctx, from);
        if (source.isEmpty())
            return refused(QStringLiteral("The voyage to copy was not found."));
    }
    StandinRequest request = ctx.request;
    // A new voyage starts as planned whatever status the form carries, and without real times or a
    // real port. The ship number stays in the request here, unlike in an edit.
    request.params.insert(prefix + kStatus, kPlanned);
    for (const char *kept : {"realLeaveTime", "realArriveTime", "realArrivePort"})
        request.params.remove(prefix + QLatin1String(kept));
    StandinStore &store = *ctx.services.store;
    if (!store.transaction())
        return refused(QStringLiteral("The voyage could not be saved."));
    // The voyage has to be added before the items, because they need its number, which is read
    // from the result's data.
    StandinResult added = runAs(ctx, QStringLiteral("add"), request);
    if (added.ok && !source.isEmpty()) {
        const QString voyageNo = added.data.toObject().value(QStringLiteral("voyageNo")).toString();
        StandinStore::Query query;
        query.table = kPrepares;
        query.equals = {{QStringLiteral("voyageNo"), from}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
        for (QVariantMap item : store.select(query)) {
            // Each copy gets a key of its own and the new voyage's number, and loses dictId. Its
            // other columns carry over unchanged.
            item.insert(QStringLiteral("voyagePrepareNo"), store.nextKey(kPrepares));
            item.insert(QStringLiteral("voyageNo"), voyageNo);
            item.remove(QStringLiteral("dictId"));
            if (!store.insert(kPrepares, item)) {
                // Replacing the successful result sends the flow into the rollback below, which
                // takes back the new voyage along with the items copied so far.
                added = refused(QStringLiteral("The preparation items could not be copied."));
                break;
            }
        }
    }
    if (!added.ok) {
        store.rollback();
        return added;
    }
    store.commit();
    return added;
}

StandinResult editVoyage(StandinContext &ctx)
{
    if (ownVoyage(ctx, ctx.param(ctx.route.prefix + QStringLiteral("voyageNo"))).isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The voyage was not found."));
    StandinRequest request = ctx.request;
    // The protected fields are dropped silently rather than refused, so a form that sends the
    // whole record back still saves its other fields.
    for (const char *kept : kKept)
        request.params.remove(ctx.route.prefix + QLatin1String(kept));
    return runAs(ctx, QStringLiteral("edit"), request);
}

StandinResult deleteVoyage(StandinContext &ctx)
{
    const QVariantMap voyage = ownVoyage(ctx, ctx.param(QStringLiteral("voyageNo")));
    if (voyage.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The voyage was not found."));
    if (!planned(voyage))
        return refused(QStringLiteral("The voyage %1 has started, finished or been filed; it cannot be deleted.")
                           .arg(voyage.value(QStringLiteral("voyageCd")).toString()));
    StandinStore &store = *ctx.services.store;
    const QString voyageNo = voyage.value(QStringLiteral("voyageNo")).toString();
    if (!store.transaction())
        return refused(QStringLiteral("The voyage could not be deleted."));
    // Zero passes, since a voyage may have no preparation items; only a negative count is a
    // failure.
    const bool ok = store.remove(kPrepares, {{QStringLiteral("voyageNo"), voyageNo}}) >= 0;
    if (!ok) {
        store.rollback();
        return refused(QStringLiteral("The voyage could not be deleted."));
    }
    // This runs inside the same transaction, so when the generic delete refuses, the rollback also
    // brings the removed items back.
    StandinResult removed = runAs(ctx, QStringLiteral("delete"), ctx.request);
    if (!removed.ok) {
        store.rollback();
        return removed;
    }
    store.commit();
    return removed;
}

} // namespace

void StandinVygOperations::registerOperations(StandinOperations &operations)
{
    // These are the names a "custom" route gives as its operation. The server will not start while
    // a route names one that is not registered, so renaming one here means changing the module
    // files as well.
    operations.add("vyg.addVoyage", addVoyage);
    operations.add("vyg.editVoyage", editVoyage);
    operations.add("vyg.deleteVoyage", deleteVoyage);
}

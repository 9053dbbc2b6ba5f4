#include "StandinRepOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QJsonArray>
#include <QSet>

namespace {

const QString kPlans = QStringLiteral("rep_annual_plan");
const QString kArranges = QStringLiteral("rep_repair_arrange");
const QString kArrangeStatuses = QStringLiteral("rep_arrange_status");
const QString kCompany = QStringLiteral("companyNo");

const QString kNotArranged = QStringLiteral("100010");

const QString kOrders = QStringLiteral("rep_repair");
const QString kOrderLinks = QStringLiteral("rep_repair_wo");
const QString kWorkOrders = QStringLiteral("wos_work_order");

// What a client writes of an arrangement; status, author and times are the server's.
const QStringList kArrangeFields = {QStringLiteral("arrangeCd"),      QStringLiteral("execStartDate"),
                                    QStringLiteral("execFinishDate"), QStringLiteral("budget"),
                                    QStringLiteral("budgetUnit"),     QStringLiteral("arrangePerson"),
                                    QStringLiteral("arrangeContent"), QStringLiteral("memo")};

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-rep-") + code, message);
}

// The session company's row of that key; empty when there is none.
QVariantMap ownRow(StandinContext &ctx, const QString &table, const QString &column, const QString &key)
{
    if (key.isEmpty())
        return {};
    const QVariantMap row = ctx.services.store->selectOne(table, column, key);
    return row.value(kCompany).toString() == ctx.session.companyNo ? row : QVariantMap();
}

// A plan goes with its history (one neither submitted nor approved: the route's lock).
StandinResult deletePlan(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString planNo = ctx.param(QStringLiteral("annualPlanNo")).trimmed();
    const QVariantMap plan = ownRow(ctx, kPlans, QStringLiteral("annualPlanNo"), planNo);
    if (plan.isEmpty())
        return StandinListing::notFound(QStringLiteral("The annual plan does not exist."));
    if (store.remove(kPlans, {{QStringLiteral("annualPlanNo"), planNo}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The annual plan could not be deleted."));
    return StandinResult();
}

// An arrangement of an approved plan (the route's lock).
StandinResult addArrange(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString planNo = ctx.param(QStringLiteral("TDto.annualPlanNo")).trimmed();
    const QVariantMap plan = ownRow(ctx, kPlans, QStringLiteral("annualPlanNo"), planNo);
    if (plan.isEmpty())
        return StandinListing::notFound(QStringLiteral("The annual plan does not exist."));
    QVariantMap row;
    for (const QString &field : kArrangeFields)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    row.insert(QStringLiteral("annualPlanNo"), planNo);
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("repairArrangeStatCd"), kNotArranged);
    row.insert(QStringLiteral("repairArrangeStatName"),
               store.selectOne(kArrangeStatuses, QStringLiteral("repairArrangeStatCd"), kNotArranged)
                   .value(QStringLiteral("repairArrangeStatName")));
    row.insert(QStringLiteral("oprNo"), ctx.session.userNo);
    StandinRoutes::stampAdded(ctx, kArranges, row);
    if (!StandinRoutes::insertNumbered(store, kArranges, row))
        return refuse(QStringLiteral("store"), QStringLiteral("The arrangement could not be stored."));
    StandinResult result;
    const QJsonArray rows = StandinListing::answerRows(ctx, *store.table(kArranges), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// An arrangement not yet arranged (the route's lock).
StandinResult deleteArrange(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString arrangeNo = ctx.param(QStringLiteral("arrangeNo")).trimmed();
    const QVariantMap arrange = ownRow(ctx, kArranges, QStringLiteral("arrangeNo"), arrangeNo);
    if (arrange.isEmpty())
        return StandinListing::notFound(QStringLiteral("The arrangement does not exist."));
    if (store.remove(kArranges, {{QStringLiteral("arrangeNo"), arrangeNo}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The arrangement could not be deleted."));
    return StandinResult();
}

// A repair order goes with its parts and links (a confirmed one stays: the route's lock).
StandinResult deleteRepair(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString repairNo = ctx.param(QStringLiteral("repairNo")).trimmed();
    const QVariantMap order = ownRow(ctx, kOrders, QStringLiteral("repairNo"), repairNo);
    if (order.isEmpty())
        return StandinListing::notFound(QStringLiteral("The repair order does not exist."));
    if (store.remove(kOrders, {{QStringLiteral("repairNo"), repairNo}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The repair order could not be deleted."));
    return StandinResult();
}

// A work order linked to a repair order: both the caller's company's, the work order on the
// order's ship, and each pair once.
StandinResult addRepairWo(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString repairNo = ctx.param(QStringLiteral("TDto.repairNo")).trimmed();
    const QString woNo = ctx.param(QStringLiteral("TDto.woNo")).trimmed();
    const QVariantMap order = ownRow(ctx, kOrders, QStringLiteral("repairNo"), repairNo);
    if (order.isEmpty())
        return StandinListing::notFound(QStringLiteral("The repair order does not exist."));
    const QVariantMap workOrder = ownRow(ctx, kWorkOrders, QStringLiteral("woNo"), woNo);
    if (workOrder.isEmpty() || workOrder.value(QStringLiteral("shipNo")).toString() !=
                                   order.value(QStringLiteral("shipNo")).toString())
        return StandinListing::notFound(
            QStringLiteral("The work order does not exist on the ship of the repair order."));
    StandinStore::Query linked;
    linked.table = kOrderLinks;
    linked.equals = {{QStringLiteral("repairNo"), repairNo}, {QStringLiteral("woNo"), woNo}};
    if (!store.select(linked).isEmpty())
        return refuse(QStringLiteral("linked"),
                      QStringLiteral("The work order is already linked to the repair order."));
    const QVariantMap row = {{QStringLiteral("repairWoNo"), store.nextKey(kOrderLinks)},
                             {QStringLiteral("repairNo"), repairNo},
                             {QStringLiteral("woNo"), woNo},
                             {kCompany, ctx.session.companyNo}};
    if (!store.insert(kOrderLinks, row))
        return refuse(QStringLiteral("store"), QStringLiteral("The link could not be stored."));
    return StandinResult();
}

// The work orders linked to the repair order "repairNo", a page of them.
StandinResult linkedWorkOrders(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const StandinTable *table = store.table(ctx.route.table);
    const QString repairNo = ctx.param(QStringLiteral("repairNo")).trimmed();
    QList<QVariantMap> rows;
    if (table && !ownRow(ctx, kOrders, QStringLiteral("repairNo"), repairNo).isEmpty()) {
        StandinStore::Query links;
        links.table = kOrderLinks;
        links.equals = {{QStringLiteral("repairNo"), repairNo}, {kCompany, ctx.session.companyNo}};
        QSet<QString> seen;
        for (const QVariantMap &link : store.select(links)) {
            const QString woNo = link.value(QStringLiteral("woNo")).toString();
            if (!woNo.isEmpty() && !seen.contains(woNo)) {
                seen.insert(woNo);
                rows.append(StandinListing::scopedRows(ctx, {{QStringLiteral("woNo"), woNo}}));
            }
        }
    }
    if (!table)
        return refuse(QStringLiteral("store"), QStringLiteral("The work orders could not be read."));
    return StandinListing::answerList(ctx, *table, rows);
}

} // namespace

void StandinRepOperations::registerOperations(StandinOperations &operations)
{
    operations.add("rep.deletePlan", deletePlan);
    operations.add("rep.addArrange", addArrange);
    operations.add("rep.deleteArrange", deleteArrange);
    operations.add("rep.deleteRepair", deleteRepair);
    operations.add("rep.addRepairWo", addRepairWo);
    operations.addReader("rep.linkedWorkOrders", linkedWorkOrders);
}

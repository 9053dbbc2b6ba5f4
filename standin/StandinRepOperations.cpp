/*
 * Handles three requests on repair plans and their arrangements: deleting a plan, arranging an
 * approved plan, and deleting an arrangement. Each handler first fetches the record through
 * ownRow, which binds it to the session's company, then tests its status code, and only then
 * writes to the store. Deleting a plan touches two tables and so runs in a transaction; the other
 * two write a single row. The handlers keep no state of their own and become reachable through
 * registerOperations.
 */
#include "StandinRepOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// Table names come first, then the column that ties a row to its company.
const QString kPlans = QStringLiteral("rep_annual_plan");
const QString kPlanHistory = QStringLiteral("rep_plan_hist");
const QString kArranges = QStringLiteral("rep_repair_arrange");
const QString kArrangeStatuses = QStringLiteral("rep_arrange_status");
const QString kCompany = QStringLiteral("companyNo");

// Status codes as they are stored: the first three belong to plans, the last two to arrangements.
const QString kPlanNew = QStringLiteral("010001");
const QString kPlanApproved = QStringLiteral("030001");
const QString kPlanRejected = QStringLiteral("040001");
const QString kNotArranged = QStringLiteral("100010");
const QString kArranged = QStringLiteral("100020");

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
    // The row is looked up by key alone and its company compared afterwards, so a record of
    // another company gets the same "does not exist" answer as a missing one.
    const QVariantMap row = ctx.services.store->selectOne(table, column, key);
    return row.value(kCompany).toString() == ctx.session.companyNo ? row : QVariantMap();
}

StandinResult deletePlan(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString planNo = ctx.param(QStringLiteral("annualPlanNo")).trimmed();
    const QVariantMap plan = ownRow(ctx, kPlans, QStringLiteral("annualPlanNo"), planNo);
    if (plan.isEmpty())
        return StandinListing::notFound(QStringLiteral("The annual plan does not exist."));
    const QString status = plan.value(QStringLiteral("annualPlanStatCd")).toString();
    // A plan without a status counts as new here and can be deleted; one with 030001 is refused.
    if (!status.isEmpty() && status != kPlanNew && status != kPlanRejected)
        return refuse(QStringLiteral("wrongStatus"),
                      QStringLiteral("This piece of annual plan has already been submitted or approved."));
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The annual plan could not be deleted."));
    // The number of history rows removed is not tested, so a plan without history can be deleted
    // too.
    store.remove(kPlanHistory, {{QStringLiteral("annualPlanNo"), planNo}});
    // Exactly one plan row must go before the commit is tried; if either step fails, the rollback
    // brings the history rows back.
    if (store.remove(kPlans, {{QStringLiteral("annualPlanNo"), planNo}}) != 1 || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The annual plan could not be deleted."));
    }
    return StandinResult();
}

StandinResult addArrange(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString planNo = ctx.param(QStringLiteral("TDto.annualPlanNo")).trimmed();
    const QVariantMap plan = ownRow(ctx, kPlans, QStringLiteral("annualPlanNo"), planNo);
    if (plan.isEmpty())
        return StandinListing::notFound(QStringLiteral("The annual plan does not exist."));
    // Unlike in deletePlan, an empty status does not pass: the code must be exactly the approved
    // one.
    if (plan.value(QStringLiteral("annualPlanStatCd")).toString() != kPlanApproved)
        return refuse(QStringLiteral("planNotApproved"),
                      QStringLiteral("Only an approved annual plan can be arranged."));
    QVariantMap row;
    // Parameters carry the prefix and columns do not: "TDto.memo" fills the column "memo".
    for (const QString &field : kArrangeFields)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    // These columns are set from the store, the session and the clock, and are not in
    // kArrangeFields, so a client that sends them changes nothing.
    row.insert(QStringLiteral("arrangeNo"), store.nextKey(kArranges));
    row.insert(QStringLiteral("annualPlanNo"), planNo);
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("repairArrangeStatCd"), kNotArranged);
    // The row keeps a copy of the status name beside the code, so code that changes the one must
    // write the other as well.
    row.insert(QStringLiteral("repairArrangeStatName"),
               store.selectOne(kArrangeStatuses, QStringLiteral("repairArrangeStatCd"), kNotArranged)
                   .value(QStringLiteral("repairArrangeStatName")));
    row.insert(QStringLiteral("oprNo"), ctx.session.userNo);
    row.insert(QStringLiteral("oprTime"), QDateTime::fromSecsSinceEpoch(ctx.services.now())
                                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!store.insert(kArranges, row))
        return refuse(QStringLiteral("store"), QStringLiteral("The arrangement could not be stored."));
    StandinResult result;
    // The conversion works on a list, so the one new row goes in as a list and its first element
    // comes out; with no rows the reply is an empty object.
    const QJsonArray rows = StandinListing::answerRows(ctx, *store.table(kArranges), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

StandinResult deleteArrange(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString arrangeNo = ctx.param(QStringLiteral("arrangeNo")).trimmed();
    const QVariantMap arrange = ownRow(ctx, kArranges, QStringLiteral("arrangeNo"), arrangeNo);
    if (arrange.isEmpty())
        return StandinListing::notFound(QStringLiteral("The arrangement does not exist."));
    // Only the arranged code blocks deletion; any other status, even an empty one, lets it
    // through.
    if (arrange.value(QStringLiteral("repairArrangeStatCd")).toString() == kArranged)
        return refuse(QStringLiteral("wrongStatus"), QStringLiteral("This arrange has been arranged,not allowed to delete."));
    if (store.remove(kArranges, {{QStringLiteral("arrangeNo"), arrangeNo}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The arrangement could not be deleted."));
    return StandinResult();
}

} // namespace

void StandinRepOperations::registerOperations(StandinOperations &operations)
{
    operations.add("rep.deletePlan", deletePlan);
    operations.add("rep.addArrange", addArrange);
    operations.add("rep.deleteArrange", deleteArrange);
}

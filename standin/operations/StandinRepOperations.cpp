/*
 * Guards the records of ship repair as they are added, changed or removed: annual plans and the
 * arrangements that share their budget, repair orders and the work orders linked to them, consumed
 * parts, and the completion of a project. Operations on plans, arrangements, orders and links
 * first load the row concerned through ownRow, so a row of another company counts as absent, and
 * touch the store only after that. withinPlan serves both the adding of an arrangement and the
 * check on its edit, so the budget is counted the same way in both. The checks write nothing
 * themselves: they answer with an empty result to let a change through, or with a failure that
 * says what stands against it.
 */
#include "StandinRepOperations.h"

#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinUnits.h"
#include "StandinWhsSheetOperations.h"
#include "YVQDecimal.h"
#include "YVQQuantity.h"

#include <QJsonArray>
#include <QSet>

namespace {

const QString kPlans = QStringLiteral("rep_annual_plan");
const QString kArranges = QStringLiteral("rep_repair_arrange");
const QString kArrangeStatuses = QStringLiteral("rep_arrange_status");
const QString kCompany = QStringLiteral("companyNo");

// The status a new arrangement starts in; addArrange looks its name up in the status table and
// stores it beside the code.
const QString kNotArranged = QStringLiteral("100010");

const QString kOrders = QStringLiteral("rep_repair");
// A row here ties one repairNo to one woNo under a key of its own, so the key does not keep a pair
// from being stored twice; addRepairWo sees to that.
const QString kOrderLinks = QStringLiteral("rep_repair_wo");
const QString kWorkOrders = QStringLiteral("wos_work_order");

// What a client writes of an arrangement; status, author and times are the server's.
const QStringList kArrangeFields = {QStringLiteral("arrangeCd"),      QStringLiteral("execStartDate"),
                                    QStringLiteral("execFinishDate"), QStringLiteral("budget"),
                                    QStringLiteral("budgetUnit"),     QStringLiteral("arrangePerson"),
                                    QStringLiteral("arrangeContent"), QStringLiteral("memo")};

// The short word is put behind the common prefix: "linked" is answered as "tiv-rep-linked".
StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-rep-") + code, message);
}

// A record as a refusal names it: its code, else its name, else its number.
QString named(const QVariantMap &row, const char *code, const char *name, const char *key)
{
    for (const char *column : {code, name, key}) {
        const QString text = row.value(QString::fromLatin1(column)).toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    // Reached when all three columns are blank; the refusal then carries an empty name.
    return QString();
}

// The session company's row of that key; empty when there is none.
QVariantMap ownRow(StandinContext &ctx, const QString &table, const QString &column, const QString &key)
{
    if (key.isEmpty())
        return {};
    const QVariantMap row = ctx.services.store->selectOne(table, column, key);
    // A row of another company is answered like a missing one, so the refusal does not reveal that
    // it exists.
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
    // The count of removed rows decides: anything but one is reported as a failure, so a delete
    // that hit nothing is not taken for a success.
    if (store.remove(kPlans, {{QStringLiteral("annualPlanNo"), planNo}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The annual plan could not be deleted."));
    return StandinResult();
}

// The arrangements of a plan share its budget: with this one's budget (in its unit) in place of
// what `arrangeNo` held, they stay within the plan's, each counted in the plan's unit.
StandinResult withinPlan(StandinContext &ctx, const QVariantMap &plan, const QString &arrangeNo,
                         const QString &budget, const QString &unit)
{
    StandinStore &store = *ctx.services.store;
    const QString planUnit = plan.value(QStringLiteral("budgetUnit")).toString();
    StandinStore::Query query;
    query.table = kArranges;
    query.equals = {{QStringLiteral("annualPlanNo"), plan.value(QStringLiteral("annualPlanNo")).toString()},
                    {kCompany, ctx.session.companyNo}};
    // The budget being asked for goes in first, then those of the stored arrangements except
    // `arrangeNo`, whose old budget would otherwise count beside its new one. An add passes an
    // empty number, so the numbered rows all stay in.
    QList<QPair<QString, QString>> amounts{{budget, unit}};
    for (const QVariantMap &other : store.select(query)) {
        if (other.value(QStringLiteral("arrangeNo")).toString() != arrangeNo)
            amounts.append({other.value(QStringLiteral("budget")).toString(),
                            other.value(QStringLiteral("budgetUnit")).toString()});
    }
    // Each counted in the plan's unit, at its unit's exchange.
    YVQDecimal total;
    for (const auto &a : amounts) {
        const YVQDecimal amount = YVQDecimal::fromText(a.first);
        // These amounts are added as they stand: zero, without a unit, already in the plan's unit,
        // or under a plan that names no unit to convert to. A zero budget therefore needs no
        // exchange for its unit.
        if (amount.sign() == 0 || a.second.isEmpty() || a.second == planUnit || planUnit.isEmpty()) {
            total += amount;
            continue;
        }
        YVQDecimal converted;
        const StandinResult counted = StandinUnits::convert(store, amount, a.second, planUnit, &converted);
        // A failed conversion ends the check with its own refusal, as a total lacking one amount
        // could seem to fit the plan.
        if (!counted.ok)
            return counted;
        total += converted;
    }
    // Reaching the budget exactly is allowed. With a plan of 1000 and other arrangements of 600 in
    // the same unit, 400 makes 1000 and passes, while 401 makes 1001 and is refused.
    const bool over = total > YVQDecimal::fromText(plan.value(QStringLiteral("budget")).toString());
    if (!over)
        return StandinResult();
    return refuse(QStringLiteral("overPlan"),
                  QStringLiteral("The arrangements of the plan %1 would come to more than its budget of %2: "
                                 "lower this budget, or raise the plan's.")
                      .arg(named(plan, "annualPlanCd", "annualPlanName", "annualPlanNo"),
                           plan.value(QStringLiteral("budget")).toString()));
}

// An arrangement of an approved plan (the route's lock).
StandinResult addArrange(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString planNo = ctx.param(QStringLiteral("TDto.annualPlanNo")).trimmed();
    const QVariantMap plan = ownRow(ctx, kPlans, QStringLiteral("annualPlanNo"), planNo);
    if (plan.isEmpty())
        return StandinListing::notFound(QStringLiteral("The annual plan does not exist."));
    // Checked before the row is built, with no arrangement number because none is stored yet.
    const StandinResult room = withinPlan(ctx, plan, QString(), ctx.param(QStringLiteral("TDto.budget")),
                                          ctx.param(QStringLiteral("TDto.budgetUnit")));
    if (!room.ok)
        return room;
    QVariantMap row;
    // Just the listed fields are copied from the request. The plan, company, status and user are
    // set below from what the server knows, so a client that sends them under other names changes
    // nothing.
    for (const QString &field : kArrangeFields)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    row.insert(QStringLiteral("annualPlanNo"), planNo);
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("repairArrangeStatCd"), kNotArranged);
    row.insert(QStringLiteral("repairArrangeStatName"),
               store.selectOne(kArrangeStatuses, QStringLiteral("repairArrangeStatCd"), kNotArranged)
                   .value(QStringLiteral("repairArrangeStatName")));
    row.insert(QStringLiteral("oprNo"), ctx.session.userNo);
    // Stamped before the insert, so that what the stamp adds is stored with the row.
    StandinRoutes::stampAdded(ctx, kArranges, row);
    if (!StandinRoutes::insertNumbered(store, kArranges, row))
        return refuse(QStringLiteral("store"), QStringLiteral("The arrangement could not be stored."));
    StandinResult result;
    // The answer is made from the row in hand, without another read of the store, and has the form
    // answerRows gives. If that yields no row, the client gets an empty object.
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
    // Once the row is gone its budget is free for other arrangements, because withinPlan sums what
    // is stored at that moment.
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
    // The order was found just above, so a count other than one means the delete itself did not
    // work, and it is refused under another code than a missing order.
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
    // A work order that is missing, belongs to another company or sits on another ship gets the
    // same answer.
    if (workOrder.isEmpty() || workOrder.value(QStringLiteral("shipNo")).toString() !=
                                   order.value(QStringLiteral("shipNo")).toString())
        return StandinListing::notFound(
            QStringLiteral("The work order does not exist on the ship of the repair order."));
    // The pair is looked for before the insert because each link takes a fresh key from nextKey,
    // and two rows with the same pair would not clash on it.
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

// A consumed part is a quantity above 0 (a record of use: nothing was used of a part taken 0 times).
StandinResult savedUsedPart(StandinContext &ctx, const QString &kind)
{
    // The route's prefix is part of the parameter name: with a prefix of "TDto." the quantity is
    // read from "TDto.usedPartQty".
    const QString name = ctx.route.prefix + QStringLiteral("usedPartQty");
    YVQDecimal quantity;
    // An add is tested whether or not a quantity was sent, an edit only if one was, so an edit of
    // other fields passes. The text must be readable as a quantity and lie above 0: 0.5 passes, 0
    // and -1 do not.
    if ((kind == QLatin1String("add") || ctx.hasParam(name)) &&
        !(YVQQuantity::read(ctx.param(name), &quantity) && quantity.sign() > 0))
        return refuse(
            QStringLiteral("quantity"),
            QStringLiteral("The consumed quantity must be a number above 0 with at most five decimals."));
    // The saving is left to the route's own add or edit, named by the kind, with the request
    // passed on unchanged.
    return StandinRoutes::runAs(ctx, kind, ctx.request);
}

const QString kWorks = QStringLiteral("rep_work");
// Compared with the workStatCd of a work, as the code below it is with the repairStatCd of a
// repair order. Any other code, an empty one included, counts as open.
const QString kWorkCompleted = QStringLiteral("100020");
const QString kOrderConfirmed = QStringLiteral("100040");

// A project is completed once its works are completed and their repair orders confirmed: what is
// still open is named.
StandinResult nothingOpen(StandinContext &ctx, const QVariantMap &project, QVariantMap &)
{
    // Walks from the project to its works and from each work to its repair orders, gathering names
    // instead of stopping at the first open one, so that a single refusal lists everything left to
    // do.
    StandinStore &store = *ctx.services.store;
    StandinStore::Query works;
    works.table = kWorks;
    works.equals = {{QStringLiteral("projectNo"), project.value(QStringLiteral("projectNo")).toString()},
                    {kCompany, ctx.session.companyNo}};
    // Sorted by number, as the orders are below, so the names in the message keep the same order
    // from one try to the next.
    works.sort = {{QStringLiteral("workNo"), false}};
    QStringList openWorks;
    QStringList openOrders;
    for (const QVariantMap &work : store.select(works)) {
        if (work.value(QStringLiteral("workStatCd")).toString() != kWorkCompleted)
            openWorks << named(work, "workCd", "workName", "workNo");
        // The orders are searched for a completed work too, since its status says nothing about
        // whether they are confirmed.
        StandinStore::Query orders;
        orders.table = kOrders;
        orders.equals = {{QStringLiteral("workNo"), work.value(QStringLiteral("workNo")).toString()},
                         {kCompany, ctx.session.companyNo}};
        orders.sort = {{QStringLiteral("repairNo"), false}};
        for (const QVariantMap &order : store.select(orders)) {
            if (order.value(QStringLiteral("repairStatCd")).toString() != kOrderConfirmed)
                openOrders << named(order, "repairCd", "repairName", "repairNo");
        }
    }
    // A project without works has nothing open and passes.
    if (openWorks.isEmpty() && openOrders.isEmpty())
        return StandinResult();
    // Stands in the message for the side with nothing open: with work W1 open and all orders
    // confirmed it reads "works not completed: W1; repair orders not confirmed: -".
    const QString none = QStringLiteral("-");
    return StandinResult::failure(
        QStringLiteral("tiv-standin-transition-refused"),
        QStringLiteral(
            "The repair project %1 still has open work: works not completed: %2; repair orders not "
            "confirmed: %3.")
            .arg(named(project, "projectCd", "projectName", "projectNo"),
                 openWorks.isEmpty() ? none : openWorks.join(QStringLiteral(", ")),
                 openOrders.isEmpty() ? none : openOrders.join(QStringLiteral(", "))));
}

// The work orders linked to the repair order "repairNo", a page of them.
StandinResult linkedWorkOrders(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const StandinTable *table = store.table(ctx.route.table);
    const QString repairNo = ctx.param(QStringLiteral("repairNo")).trimmed();
    QList<QVariantMap> rows;
    // An order that is unknown or another company's gives an empty list, not a refusal.
    if (table && !ownRow(ctx, kOrders, QStringLiteral("repairNo"), repairNo).isEmpty()) {
        StandinStore::Query links;
        links.table = kOrderLinks;
        links.equals = {{QStringLiteral("repairNo"), repairNo}, {kCompany, ctx.session.companyNo}};
        // Keeps a work order that appears in several link rows from being listed more than once.
        QSet<QString> seen;
        for (const QVariantMap &link : store.select(links)) {
            const QString woNo = link.value(QStringLiteral("woNo")).toString();
            if (!woNo.isEmpty() && !seen.contains(woNo)) {
                seen.insert(woNo);
                // The rows come through scopedRows, not from the link itself; a link for which it
                // returns nothing adds nothing to the list.
                rows.append(StandinListing::scopedRows(ctx, {{QStringLiteral("woNo"), woNo}}));
            }
        }
    }
    // Without a table the loop above was skipped, and answerList cannot be called, as it takes the
    // table by reference.
    if (!table)
        return refuse(QStringLiteral("store"), QStringLiteral("The work orders could not be read."));
    return StandinListing::answerList(ctx, *table, rows);
}

} // namespace

// Ties each name to its function. The listing is registered as a reader; the two checks are
// registered apart and receive the stored row together with the values about to be written.
void StandinRepOperations::registerOperations(StandinOperations &operations)
{
    operations.add("rep.deletePlan", deletePlan);
    operations.add("rep.addArrange", addArrange);
    operations.add("rep.deleteArrange", deleteArrange);
    operations.add("rep.deleteRepair", deleteRepair);
    operations.add("rep.addRepairWo", addRepairWo);
    operations.addReader("rep.linkedWorkOrders", linkedWorkOrders);
    operations.addCheck("rep.nothingOpen", nothingOpen);
    // An arrangement's edit keeps the plan's arrangements within its budget.
    operations.addCheck(
        "rep.withinPlan", [](StandinContext &ctx, const QVariantMap &arrange, QVariantMap &values) {
            const QVariantMap plan = ownRow(ctx, kPlans, QStringLiteral("annualPlanNo"),
                                            arrange.value(QStringLiteral("annualPlanNo")).toString());
            // With no plan of the company to measure against, there is no budget to keep and the
            // edit passes.
            if (plan.isEmpty())
                return StandinResult();
            // Gives the value the row will have after the edit: the one sent, else the one stored.
            // If only the budget changes from 300 to 500, the 500 is counted in the stored unit;
            // if only the unit changes, the stored budget is counted anew in it.
            const auto sent = [&](const QString &column) {
                return values.contains(column) ? values.value(column).toString()
                                               : arrange.value(column).toString();
            };
            // The arrangement's own number goes along so that its stored budget is replaced in the
            // total, not added to.
            return withinPlan(ctx, plan, arrange.value(QStringLiteral("arrangeNo")).toString(),
                              sent(QStringLiteral("budget")), sent(QStringLiteral("budgetUnit")));
        });
    // Adding and editing share one function; the word passed picks both the test on the quantity
    // and the route action that saves.
    operations.add("rep.addUsedPart",
                   [](StandinContext &ctx) { return savedUsedPart(ctx, QStringLiteral("add")); });
    operations.add("rep.editUsedPart",
                   [](StandinContext &ctx) { return savedUsedPart(ctx, QStringLiteral("edit")); });
}

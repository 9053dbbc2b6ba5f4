/*
 * Creates, edits and deletes the budgets of a ship, keeps the amounts inside them, and gives
 * budget items to a ship or takes them away. Each handler gets the request's context, first proves
 * that the session's company owns the ship or row named there, then checks the values, and only
 * then writes. The handlers meet in the stored rows: the items given to a ship decide which lines
 * a new budget starts with, giving another item adds a line to budgets still open, and changing a
 * line rewrites the sum kept on its budget. A handler that writes to several tables does so in one
 * transaction and rolls it back on failure.
 */
#include "StandinFinBudgetOperations.h"

#include "StandinFinSettled.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "YVQDecimal.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>

namespace {

const QString kBudgets = QStringLiteral("fin_budget_info");
const QString kLines = QStringLiteral("fin_budget_detail");
const QString kGiven = QStringLiteral("fin_org_budget_item");
const QString kItems = QStringLiteral("fin_budget_item");
// Also the status a budget without one is taken to have, see statusOf.
const QString kEntered = QStringLiteral("010001");
const QString kSubmitted = QStringLiteral("020001");
// Together with kEntered, the statuses in which giveBudgetItem still adds lines to a budget.
const QString kRejected = QStringLiteral("040001");
const QString kYuan = QStringLiteral("100801");

// Callers pass only the tail of the code: "ship" becomes "tiv-standin-fin-ship".
StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-fin-") + code, message);
}

// Taken from the service clock as "yyyy-MM-dd" text, so that it compares directly with the dates
// of requests and rows: in this form text order is date order.
QString today(const StandinContext &ctx)
{
    return ctx.services.time().date().toString(Qt::ISODate);
}

// The session company's row of that key; empty when there is none.
QVariantMap ownRow(StandinContext &ctx, const QString &table, const QString &key, const QString &value)
{
    // A request without the key ends here and never reaches the store with an empty condition.
    if (value.isEmpty())
        return {};
    const QVariantMap row = ctx.services.store->selectOne(table, key, value);
    // Another company's row comes back as an empty map, so callers give the same "does not exist"
    // answer as for an unknown number.
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

// Adds no company condition of its own, unlike ownRow: a caller either passes companyNo or filters
// by a ship or budget it has already checked.
QList<QVariantMap> rowsWhere(StandinStore &store, const QString &table, const QList<QPair<QString, QString>> &equals)
{
    StandinStore::Query query;
    query.table = table;
    query.equals = equals;
    return store.select(query);
}

// The ship number comes from the request, so the handlers that take one ask this before using it
// as a key for reading or writing.
bool ownShip(StandinContext &ctx, const QString &ship)
{
    const QVariantMap row = ctx.services.store->selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), ship);
    return !ship.isEmpty() && row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo;
}

QString statusOf(const QVariantMap &budget)
{
    const QString status = budget.value(QStringLiteral("budgetStatusCd")).toString();
    return status.isEmpty() ? kEntered : status;
}

// Which statuses let a budget change, and with which right, are the routes' locks; a submitted one
// changes only in the hands of the approver holding its work item.
StandinResult heldIfSubmitted(StandinContext &ctx, const QVariantMap &budget)
{
    // Every other status passes here, including a missing one, which statusOf reads as entered.
    if (statusOf(budget) == kSubmitted && budget.value(QStringLiteral("workHolder")).toString() != ctx.session.userNo)
        return refuse(QStringLiteral("notHolder"), QStringLiteral("This waits for another user's decision."));
    return StandinResult();
}

StandinResult answer(StandinContext &ctx, const QString &table, const QVariantMap &row)
{
    StandinResult result;
    // Sends the single row through the listing code and unwraps it again, so that the caller gets
    // it in the form a list would show. The table must be one the store knows, as the result of
    // the lookup is dereferenced directly.
    const QJsonArray rows = StandinListing::answerRows(ctx, *ctx.services.store->table(table), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// A budget's amount of 0 yuan for an item.
QVariantMap zeroLine(StandinStore &store, const QString &budgetNo, const QString &stdNo,
                     const QString &companyNo)
{
    // Only builds the row, taking a fresh key for it; the caller inserts it within its own
    // transaction.
    return {{QStringLiteral("budgetDetailNo"), store.nextKey(kLines)},
            {QStringLiteral("budgetNo"), budgetNo},
            {QStringLiteral("stdNo"), stdNo},
            {QStringLiteral("budgetAmount"), QStringLiteral("0")},
            {QStringLiteral("approveAmount"), QStringLiteral("0")},
            {QStringLiteral("unitNo"), kYuan},
            {QStringLiteral("companyNo"), companyNo}};
}

// A new budget of a ship: it starts the day after the ship's last budget ends (today for its first),
// ends on the date asked for, not before its start nor before today, and holds an amount of 0 yuan
// for each budget item the ship is given.
StandinResult addBudget(StandinContext &ctx)
{
    const QString ship = ctx.param(QStringLiteral("TDto.orgNo")).trimmed();
    if (!ownShip(ctx, ship))
        return refuse(QStringLiteral("ship"), QStringLiteral("Please select a ship."));
    // Ten characters keep just the date: "2030-05-31 00:00:00" becomes "2030-05-31". The validity
    // check that follows is what makes the text comparisons further down meaningful.
    const QString end = ctx.param(QStringLiteral("TDto.endDate")).trimmed().left(10);
    if (!QDate::fromString(end, Qt::ISODate).isValid())
        return refuse(QStringLiteral("endDate"), QStringLiteral("Please Select The End Date."));
    StandinStore &store = *ctx.services.store;
    QString start = today(ctx);
    QString previousEnd;
    for (const QVariantMap &row : StandinListing::scopedRows(ctx, {{QStringLiteral("orgNo"), ship}})) {
        const QDate last = QDate::fromString(row.value(QStringLiteral("endDate")).toString().left(10), Qt::ISODate);
        // The start only moves forward, so the order of the rows does not matter and budgets
        // already over leave it at today. With today 2030-03-10 and budgets ending 2030-02-28 and
        // 2030-06-30, the first offers 2030-03-01 and is passed over, the second makes the start
        // 2030-07-01. A row without a valid end date is skipped.
        if (last.isValid() && last.addDays(1).toString(Qt::ISODate) > start) {
            start = last.addDays(1).toString(Qt::ISODate);
            previousEnd = last.toString(Qt::ISODate);
        }
    }
    if (end < today(ctx))
        return refuse(QStringLiteral("endDate"), QStringLiteral("Budget date can be early than today."));
    // Must come after the check against today: an end that passed that one and still lies before
    // the start means a previous budget moved the start, so previousEnd is filled for the message.
    // An end equal to the start is accepted and gives a budget of one day.
    if (end < start)
        return refuse(QStringLiteral("endDate"),
                      QStringLiteral("The end date must be after %1, the end date of the ship's previous budget.")
                          .arg(previousEnd));
    // Author, applicant and company come from the session, not from the request. The sum of 0
    // agrees with the zero lines inserted below.
    QVariantMap budget{{QStringLiteral("budgetNo"), store.nextKey(kBudgets)},
                       {QStringLiteral("budgetStatusCd"), kEntered},
                       {QStringLiteral("orgNo"), ship},
                       {QStringLiteral("startDate"), start},
                       {QStringLiteral("endDate"), end},
                       {QStringLiteral("sum"), QStringLiteral("0")},
                       {QStringLiteral("empNo"), ctx.session.userNo},
                       {QStringLiteral("budgetDate"), today(ctx)},
                       {QStringLiteral("memo"), ctx.param(QStringLiteral("TDto.memo"))},
                       {QStringLiteral("applyUserNo"), ctx.session.userNo},
                       {QStringLiteral("companyNo"), ctx.session.companyNo}};
    // The budget and its lines are stored together, so a line that fails leaves no budget with
    // items missing.
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The budget could not be stored."));
    bool stored = store.insert(kBudgets, budget);
    const QList<QVariantMap> given = rowsWhere(
        store, kGiven, {{QStringLiteral("orgNo"), ship}, {QStringLiteral("companyNo"), ctx.session.companyNo}});
    for (const QVariantMap &item : given) {
        // Once an insert has failed, the short circuit skips the remaining ones and takes no more
        // keys for them.
        stored = stored &&
                 store.insert(kLines, zeroLine(store, budget.value(QStringLiteral("budgetNo")).toString(),
                                               item.value(QStringLiteral("stdNo")).toString(),
                                               ctx.session.companyNo));
    }
    // After a failed insert the commit is not even tried; a failed commit ends in the same
    // rollback.
    if (!stored || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The budget could not be stored."));
    }
    return answer(ctx, kBudgets, budget);
}

// The memo and end date of a budget that may still change (see editRight); the end date only while it
// is not before today, so that the memo of an expired budget can still be corrected.
StandinResult editBudget(StandinContext &ctx)
{
    const QVariantMap budget = ownRow(ctx, kBudgets, QStringLiteral("budgetNo"), ctx.param(QStringLiteral("budgetNo")));
    if (budget.isEmpty())
        return StandinListing::notFound(QStringLiteral("The budget does not exist."));
    const StandinResult held = heldIfSubmitted(ctx, budget);
    if (!held.ok)
        return held;
    QVariantMap values{{QStringLiteral("memo"), ctx.param(QStringLiteral("memo"))}};
    const QString end = ctx.param(QStringLiteral("endDate")).trimmed().left(10);
    const QString stored = budget.value(QStringLiteral("endDate")).toString().left(10);
    // An end date sent back unchanged is not checked at all, which is how the memo of an expired
    // budget gets through. With today 2030-03-10 and a stored end of 2030-01-31, that same date
    // passes, while a change to 2030-02-15 is refused.
    if (!end.isEmpty() && end != stored) {
        if (!QDate::fromString(end, Qt::ISODate).isValid() || end < today(ctx) ||
            end < budget.value(QStringLiteral("startDate")).toString().left(10))
            return refuse(QStringLiteral("endDate"), QStringLiteral("Budget date can be early than today."));
        values.insert(QStringLiteral("endDate"), end);
    }
    ctx.services.store->update(kBudgets, {{QStringLiteral("budgetNo"), budget.value(QStringLiteral("budgetNo")).toString()}},
                               values);
    return StandinResult();
}

// A budget goes with its item amounts and history (only one not yet submitted: the route's lock).
StandinResult deleteBudget(StandinContext &ctx)
{
    const QString budgetNo = ctx.param(QStringLiteral("budgetNo")).trimmed();
    const QVariantMap budget = ownRow(ctx, kBudgets, QStringLiteral("budgetNo"), budgetNo);
    if (budget.isEmpty())
        return StandinListing::notFound(QStringLiteral("The budget does not exist."));
    StandinStore &store = *ctx.services.store;
    // The lookup has already shown that the budget exists and belongs to the company, so a count
    // other than one is reported as a storage failure, not as a missing budget.
    if (store.remove(kBudgets, {{QStringLiteral("budgetNo"), budgetNo}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The budget could not be deleted."));
    return StandinResult();
}

// One item amount (yuan, at most two decimals) of a budget that may still change; the budget's sum
// is the sum of its amounts again.
StandinResult editBudgetItem(StandinContext &ctx)
{
    const QVariantMap line =
        ownRow(ctx, kLines, QStringLiteral("budgetDetailNo"), ctx.param(QStringLiteral("budgetDetailNo")).trimmed());
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The budget item does not exist."));
    const QString budgetNo = line.value(QStringLiteral("budgetNo")).toString();
    // The line alone is not enough: the status and the work holder that decide whether it may
    // change are kept on its budget.
    const QVariantMap budget = ownRow(ctx, kBudgets, QStringLiteral("budgetNo"), budgetNo);
    if (budget.isEmpty())
        return StandinListing::notFound(QStringLiteral("The budget does not exist."));
    const StandinResult held = heldIfSubmitted(ctx, budget);
    if (!held.ok)
        return held;
    const QString amount = ctx.param(QStringLiteral("budgetAmount")).trimmed();
    if (!StandinTable::isMoney(amount))
        return refuse(QStringLiteral("money"),
                      StandinTable::moneyRefusal(amount, QStringLiteral("Please input the budget amount.")));
    QVariantMap values{{QStringLiteral("budgetAmount"), amount}};
    // Without a unit in the request the line keeps its stored one, and the amount is then
    // converted by that.
    const QString unit = ctx.param(QStringLiteral("unitNo")).trimmed();
    if (!unit.isEmpty())
        values.insert(QStringLiteral("unitNo"), unit);
    StandinStore &store = *ctx.services.store;
    YVQDecimal inYuan;
    // A trial conversion whose value is not used: it refuses a currency that cannot be counted
    // before a transaction is opened. The loop below reuses inYuan for each line.
    const StandinResult counted = StandinFinSettled::inLineCurrency(
        store, amount, unit.isEmpty() ? line.value(QStringLiteral("unitNo")).toString() : unit, &inYuan);
    if (!counted.ok)
        return counted;
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The budget item could not be stored."));
    // Has to precede the loop, which reads the lines back from the store and must find the new
    // amount among them.
    store.update(kLines, {{QStringLiteral("budgetDetailNo"), line.value(QStringLiteral("budgetDetailNo")).toString()}},
                 values);
    // The sum in yuan: each amount at its currency's exchange.
    YVQDecimal sum;
    // The sum is built anew from all lines instead of being adjusted by the difference: with lines
    // of 100 and 250 yuan, changing 100 to 120 reads 120 and 250 and stores 370.
    for (const QVariantMap &row : rowsWhere(store, kLines, {{QStringLiteral("budgetNo"), budgetNo}})) {
        const StandinResult inSum =
            StandinFinSettled::inLineCurrency(store, row.value(QStringLiteral("budgetAmount")).toString(),
                                              row.value(QStringLiteral("unitNo")).toString(), &inYuan);
        // One line that cannot be converted undoes the new amount too, so amounts and sum never
        // part.
        if (!inSum.ok) {
            store.rollback();
            return inSum;
        }
        sum += inYuan;
    }
    store.update(kBudgets, {{QStringLiteral("budgetNo"), budgetNo}}, {{QStringLiteral("sum"), sum.text()}});
    if (!store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The budget item could not be stored."));
    }
    return StandinResult();
}

// Gives a ship of the company one budget item (a group or an item) of the company, once.
StandinResult giveBudgetItem(StandinContext &ctx)
{
    const QString ship = ctx.param(QStringLiteral("TDto.orgNo")).trimmed();
    const QString stdNo = ctx.param(QStringLiteral("TDto.stdNo")).trimmed();
    if (!ownShip(ctx, ship))
        return refuse(QStringLiteral("ship"), QStringLiteral("Please select a ship to config budget info."));
    const QVariantMap item = ownRow(ctx, kItems, QStringLiteral("stdNo"), stdNo);
    if (item.isEmpty())
        return StandinListing::notFound(QStringLiteral("The budget item does not exist."));
    StandinStore &store = *ctx.services.store;
    // Ship and item together identify a given item; takeBudgetItem removes by the same pair.
    const QList<QPair<QString, QString>> where = {{QStringLiteral("orgNo"), ship}, {QStringLiteral("stdNo"), stdNo}};
    if (!rowsWhere(store, kGiven, where).isEmpty())
        return refuse(QStringLiteral("given"), QStringLiteral("The ship already has this budget item."));
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The budget item could not be given."));
    bool stored = store.insert(kGiven, {{QStringLiteral("orgBudgetItemNo"), store.nextKey(kGiven)},
                                        {QStringLiteral("orgNo"), ship},
                                        {QStringLiteral("stdNo"), stdNo},
                                        {QStringLiteral("companyNo"), ctx.session.companyNo}});
    // The ship's budgets still being drawn up take the item too, at 0, as a new budget does.
    for (const QVariantMap &budget :
         rowsWhere(store, kBudgets,
                   {{QStringLiteral("orgNo"), ship}, {QStringLiteral("companyNo"), ctx.session.companyNo}})) {
        const QString status = statusOf(budget);
        const QString budgetNo = budget.value(QStringLiteral("budgetNo")).toString();
        // Passed over are budgets in any other status, whose lines stay as they are, and those
        // that already hold the item, which keep their line and amount instead of getting a second
        // one. After a failed insert the loop runs on without writing.
        if (!stored || (status != kEntered && status != kRejected) ||
            !rowsWhere(store, kLines,
                       {{QStringLiteral("budgetNo"), budgetNo}, {QStringLiteral("stdNo"), stdNo}})
                 .isEmpty())
            continue;
        stored = store.insert(kLines, zeroLine(store, budgetNo, stdNo, ctx.session.companyNo));
    }
    if (!stored || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The budget item could not be given."));
    }
    return StandinResult();
}

// Takes one budget item from a ship of the company.
StandinResult takeBudgetItem(StandinContext &ctx)
{
    const QString ship = ctx.param(QStringLiteral("orgNo")).trimmed();
    if (!ownShip(ctx, ship))
        return refuse(QStringLiteral("ship"), QStringLiteral("Please select a ship to config budget info."));
    // The condition names no company; the ship check above is what confines the removal to the
    // caller's own. Nothing removed means the ship was not given the item.
    if (ctx.services.store->remove(kGiven, {{QStringLiteral("orgNo"), ship},
                                            {QStringLiteral("stdNo"), ctx.param(QStringLiteral("stdNo")).trimmed()}}) < 1)
        return StandinListing::notFound(QStringLiteral("The ship does not have this budget item."));
    return StandinResult();
}

} // namespace

// The handlers are local to this source file, so these names are how other code reaches them.
void StandinFinBudgetOperations::registerOperations(StandinOperations &operations)
{
    operations.add("fin.addBudget", addBudget);
    operations.add("fin.editBudget", editBudget);
    operations.add("fin.deleteBudget", deleteBudget);
    operations.add("fin.editBudgetItem", editBudgetItem);
    operations.add("fin.giveBudgetItem", giveBudgetItem);
    operations.add("fin.takeBudgetItem", takeBudgetItem);
}

#include "StandinFinSettleOperations.h"

#include "StandinFinSettled.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinStore.h"
#include "StandinUnits.h"
#include "YVQDecimal.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QMap>
#include <QSet>

namespace {

using namespace StandinListing;

const QString kExpenses = QStringLiteral("fin_disburse");
const QString kSettlements = QStringLiteral("fin_settle_account");
const QString kLines = QStringLiteral("fin_settle_account_detail");
const QString kItems = QStringLiteral("fin_budget_item");
// Settlement lines are kept in the company's base currency, the yuan of the bills and expenses.
const QString kLineUnit = QStringLiteral("100801");
const QString kLineCurrency = QStringLiteral("CNY001");
const QString kPassedBudget = QStringLiteral("030001");

const QString kRemain = QStringLiteral("budgetRemain");
const QStringList kLineAmounts = {QStringLiteral("settleAccountSum"), kRemain, QStringLiteral("stockSum"),
                                  QStringLiteral("disburseSum"), QStringLiteral("unpaidAccount")};

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-fin-") + code, message);
}

QString today(const StandinContext &ctx)
{
    return ctx.services.time().date().toString(Qt::ISODate);
}

// "yyyy-MM-dd" of a date text the client sends (a time after it is dropped); empty when invalid.
QString dateOf(const QString &text)
{
    const QString day = text.trimmed().left(10);
    return QDate::fromString(day, Qt::ISODate).isValid() ? day : QString();
}

QVariantMap ownRow(StandinContext &ctx, const QString &table, const QString &key, const QString &value)
{
    if (value.isEmpty())
        return {};
    const QVariantMap row = ctx.services.store->selectOne(table, key, value);
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

bool ownShip(StandinContext &ctx, const QString &ship)
{
    return !ownRow(ctx, QStringLiteral("org_ship"), QStringLiteral("shipNo"), ship).isEmpty();
}

QList<QVariantMap> rowsWhere(StandinContext &ctx, const QString &table, QList<QPair<QString, QString>> equals)
{
    equals.append({QStringLiteral("companyNo"), ctx.session.companyNo});
    StandinStore::Query query;
    query.table = table;
    query.equals = equals;
    return ctx.services.store->select(query);
}

StandinResult answer(StandinContext &ctx, const QVariantMap &row)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(ctx.route.table), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// --- Expenses ---

// A ship's expenses ("orgNo", required) paid from "disburseDateAst" (included) up to
// "disburseDateAed" (excluded: the client sends the day after the last day it shows).
StandinResult expenses(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinResult::failure(QStringLiteral("tiv-standin-broken-route"),
                                      QStringLiteral("The route is broken."));
    const QString ship = ctx.param(QStringLiteral("orgNo")).trimmed();
    if (ship.isEmpty())
        return answerList(ctx, *table, {});
    const QString from = ctx.param(QStringLiteral("disburseDateAst")).trimmed().left(10);
    const QString before = ctx.param(QStringLiteral("disburseDateAed")).trimmed().left(10);
    if (!from.isEmpty() && !before.isEmpty() && from >= before)
        return refuse(QStringLiteral("range"), QStringLiteral("DateStart can be early than DateEnd."));
    StandinStore::Query narrow;
    narrow.ranges = {{QStringLiteral("disburseDate"), from, before, true, false}};
    return answerInSlices(ctx, *table, {{QStringLiteral("orgNo"), ship}}, narrow);
}

// What an expense of the ship may hold: an amount (two decimals) in a currency the settlements can
// count in yuan, a date after the ship's settled period.
StandinResult checkExpense(StandinContext &ctx, const QString &ship, const QVariantMap &values)
{
    const QString cost = values.value(QStringLiteral("disburseCost")).toString();
    if (!StandinTable::isMoney(cost))
        return refuse(QStringLiteral("money"),
                      StandinTable::moneyRefusal(cost, QStringLiteral("Please input disburse expense.")));
    const QString day = dateOf(values.value(QStringLiteral("disburseDate")).toString());
    if (day.isEmpty())
        return refuse(QStringLiteral("date"), QStringLiteral("Please input the date of disburse."));
    const QString unit = values.value(QStringLiteral("unitNo")).toString();
    if (unit.isEmpty())
        return refuse(QStringLiteral("currency"), QStringLiteral("Please select currency."));
    YVQDecimal inYuan;
    const StandinResult counted = StandinFinSettled::inLineCurrency(*ctx.services.store, cost, unit, &inYuan);
    if (!counted.ok)
        return counted;
    return StandinFinSettled::open(*ctx.services.store, ctx.session.companyNo, ship, day);
}

// A new expense of one of the company's ships, booked on a concrete budget item of the company.
StandinResult addExpense(StandinContext &ctx)
{
    const QString ship = ctx.param(QStringLiteral("TDto.orgNo")).trimmed();
    if (!ownShip(ctx, ship))
        return refuse(QStringLiteral("ship"), QStringLiteral("Please select a ship."));
    const QString stdNo = ctx.param(QStringLiteral("TDto.stdNo")).trimmed();
    const QVariantMap item = ownRow(ctx, kItems, QStringLiteral("stdNo"), stdNo);
    if (item.isEmpty())
        return refuse(QStringLiteral("item"), QStringLiteral("Please input budget project."));
    if (item.value(QStringLiteral("stdCode")).toString() != stdNo)
        return refuse(QStringLiteral("item"), QStringLiteral("Please select concrete fin item"));
    QVariantMap expense;
    for (const char *field : {"disburseCost", "disburseDate", "unitNo", "memo"})
        expense.insert(QLatin1String(field),
                       ctx.param(QStringLiteral("TDto.") + QLatin1String(field)).trimmed());
    const StandinResult checked = checkExpense(ctx, ship, expense);
    if (!checked.ok)
        return checked;
    StandinStore &store = *ctx.services.store;
    expense.insert(QStringLiteral("disburseDate"),
                   dateOf(expense.value(QStringLiteral("disburseDate")).toString()));
    expense.insert(QStringLiteral("disburseNo"), store.nextKey(kExpenses));
    expense.insert(QStringLiteral("orgNo"), ship);
    expense.insert(QStringLiteral("stdNo"), stdNo);
    expense.insert(QStringLiteral("empNo"), ctx.session.userNo);
    expense.insert(QStringLiteral("companyNo"), ctx.session.companyNo);
    if (!store.insert(kExpenses, expense))
        return refuse(QStringLiteral("store"), QStringLiteral("The expense could not be stored."));
    return answer(ctx, expense);
}

// The expense of that number, when neither it is gone nor a settlement took it.
StandinResult expenseOpen(StandinContext &ctx, QVariantMap *stored)
{
    *stored = ownRow(ctx, kExpenses, QStringLiteral("disburseNo"),
                     ctx.param(QStringLiteral("disburseNo")).trimmed());
    if (stored->isEmpty())
        return notFound(QStringLiteral("The expense does not exist."));
    return StandinFinSettled::open(*ctx.services.store, ctx.session.companyNo,
                                   stored->value(QStringLiteral("orgNo")).toString(),
                                   stored->value(QStringLiteral("disburseDate")).toString());
}

// The amount, date, currency and memo of an expense; its ship and budget item stay.
StandinResult editExpense(StandinContext &ctx)
{
    QVariantMap stored;
    const StandinResult open = expenseOpen(ctx, &stored);
    if (!open.ok)
        return open;
    QVariantMap values;
    for (const char *field : {"disburseCost", "disburseDate", "unitNo", "memo"})
        values.insert(QLatin1String(field), ctx.hasParam(QLatin1String(field))
                                                ? ctx.param(QLatin1String(field)).trimmed()
                                                : stored.value(QLatin1String(field)).toString());
    const StandinResult checked = checkExpense(ctx, stored.value(QStringLiteral("orgNo")).toString(), values);
    if (!checked.ok)
        return checked;
    values.insert(QStringLiteral("disburseDate"),
                  dateOf(values.value(QStringLiteral("disburseDate")).toString()));
    if (ctx.services.store->update(
            kExpenses,
            {{QStringLiteral("disburseNo"), stored.value(QStringLiteral("disburseNo")).toString()}},
            values) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The expense could not be stored."));
    return StandinResult();
}

// An expense goes while no settlement took it.
StandinResult deleteExpense(StandinContext &ctx)
{
    QVariantMap stored;
    const StandinResult open = expenseOpen(ctx, &stored);
    if (!open.ok)
        return open;
    if (ctx.services.store->remove(kExpenses, {{QStringLiteral("disburseNo"),
                                                stored.value(QStringLiteral("disburseNo")).toString()}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The expense could not be deleted."));
    return StandinResult();
}

// One expense or bill as its detail shows it, with its amount in yuan ("disburseCostYuan",
// "accountCostYuan") beside its own currency's, as the settlements count it.
StandinResult withYuan(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinResult::failure(QStringLiteral("tiv-standin-broken-route"),
                                      QStringLiteral("The route is broken."));
    const QString cost =
        ctx.route.table == kExpenses ? QStringLiteral("disburseCost") : QStringLiteral("accountCost");
    QVariantMap row = ownRow(ctx, ctx.route.table, table->key, ctx.param(table->key).trimmed());
    if (row.isEmpty())
        return answerList(ctx, *table, {});
    YVQDecimal inYuan;
    if (StandinFinSettled::inLineCurrency(*ctx.services.store, row.value(cost).toString(),
                                          row.value(QStringLiteral("unitNo")).toString(), &inYuan)
            .ok)
        row.insert(cost + QStringLiteral("Yuan"), inYuan.text());
    return answerList(ctx, *table, {row});
}

// The budget item tree of one ship ("orgNo"): the items it is given with the groups above them up
// to the root, so the tree holds together; without a ship, the company's whole tree.
StandinResult shipBudgetItems(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return StandinResult::failure(QStringLiteral("tiv-standin-broken-route"),
                                      QStringLiteral("The route is broken."));
    const QList<QVariantMap> all = scopedRows(ctx);
    const QString ship = ctx.param(QStringLiteral("orgNo")).trimmed();
    if (ship.isEmpty())
        return answerList(ctx, *table, all);
    QMap<QString, QVariantMap> byNo;
    for (const QVariantMap &row : all)
        byNo.insert(row.value(QStringLiteral("stdNo")).toString(), row);
    QSet<QString> kept;
    for (const QVariantMap &given :
         rowsWhere(ctx, QStringLiteral("fin_org_budget_item"), {{QStringLiteral("orgNo"), ship}})) {
        QString no = given.value(QStringLiteral("stdNo")).toString();
        // Up to the root, at most as many steps as there are items (a broken chain ends the walk).
        for (int steps = 0; byNo.contains(no) && !kept.contains(no) && steps <= byNo.size(); ++steps) {
            kept.insert(no);
            no = byNo.value(no).value(QStringLiteral("stdParent")).toString();
        }
    }
    QList<QVariantMap> rows;
    for (const QVariantMap &row : all) {
        if (kept.contains(row.value(QStringLiteral("stdNo")).toString()))
            rows.append(row);
    }
    return answerList(ctx, *table, rows);
}

// --- Settlements ---

QList<QVariantMap> settlementsOf(StandinContext &ctx, const QString &ship)
{
    return rowsWhere(ctx, kSettlements, {{QStringLiteral("orgNo"), ship}});
}

// A ship's first settlement, entered by hand: once per ship.
StandinResult initSettlement(StandinContext &ctx)
{
    const QString ship = ctx.param(QStringLiteral("TDto.orgNo")).trimmed();
    if (!ownShip(ctx, ship))
        return refuse(QStringLiteral("ship"), QStringLiteral("Please select a ship."));
    if (!settlementsOf(ctx, ship).isEmpty())
        return refuse(
            QStringLiteral("initialised"),
            QStringLiteral("This ship has ready doing settle init,can not init Settle info again."));
    const QString start = dateOf(ctx.param(QStringLiteral("TDto.startDate")));
    const QString end = dateOf(ctx.param(QStringLiteral("TDto.endDate")));
    const QString settled = dateOf(ctx.param(QStringLiteral("TDto.settleAccountDate")));
    if (start.isEmpty())
        return refuse(QStringLiteral("date"), QStringLiteral("Start Date can not be null."));
    if (end.isEmpty())
        return refuse(QStringLiteral("date"), QStringLiteral("End Date can not be null."));
    if (settled.isEmpty())
        return refuse(QStringLiteral("date"), QStringLiteral("Sttle Account Date can not be null."));
    if (start > end)
        return refuse(QStringLiteral("date"), QStringLiteral("Start Date can not late End Date."));
    // A settlement closes what was paid out up to its end: a day still to come is not closed yet.
    if (end > today(ctx))
        return refuse(QStringLiteral("date"), QStringLiteral("The end date must be earlier than today."));
    const QString sum = ctx.param(QStringLiteral("TDto.sum")).trimmed();
    if (!StandinTable::isMoney(sum))
        return refuse(QStringLiteral("money"), StandinTable::moneyRefusal(sum, QStringLiteral("Please input sum.")));
    StandinStore &store = *ctx.services.store;
    const QVariantMap settlement{{QStringLiteral("settleAccountNo"), store.nextKey(kSettlements)},
                                 {QStringLiteral("orgNo"), ship},
                                 {QStringLiteral("startDate"), start},
                                 {QStringLiteral("endDate"), end},
                                 {QStringLiteral("settleAccountDate"), settled},
                                 {QStringLiteral("sum"), sum},
                                 {QStringLiteral("empNo"), ctx.session.userNo},
                                 {QStringLiteral("memo"), ctx.param(QStringLiteral("TDto.memo"))},
                                 {QStringLiteral("companyNo"), ctx.session.companyNo}};
    if (!store.insert(kSettlements, settlement))
        return refuse(QStringLiteral("store"), QStringLiteral("The settlement could not be stored."));
    return answer(ctx, settlement);
}

struct LineSums
{
    YVQDecimal settled;
    YVQDecimal unpaid;
    YVQDecimal disbursed;
    YVQDecimal budget;
};

bool within(const QString &day, const QString &start, const QString &end)
{
    return !day.isEmpty() && day >= start && day <= end;
}

QString dayOf(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString().left(10);
}

// What the ship paid out, each in the settlement's currency, by the day it was settled by: its
// expenses by the day paid out, its paid bills by the day paid.
struct Outgoing
{
    QString stdNo;
    QString day;
    YVQDecimal amount;
    bool expense = false;
};

StandinResult outgoingOf(StandinContext &ctx, const QString &ship, QList<Outgoing> *out)
{
    StandinStore &store = *ctx.services.store;
    for (const QVariantMap &expense : rowsWhere(ctx, kExpenses, {{QStringLiteral("orgNo"), ship}})) {
        Outgoing o{
            expense.value(QStringLiteral("stdNo")).toString(), dayOf(expense, "disburseDate"), {}, true};
        const StandinResult counted =
            StandinFinSettled::inLineCurrency(store, expense.value(QStringLiteral("disburseCost")).toString(),
                                              expense.value(QStringLiteral("unitNo")).toString(), &o.amount);
        if (!counted.ok)
            return counted;
        out->append(o);
    }
    for (const QVariantMap &bill :
         rowsWhere(ctx, QStringLiteral("fin_account_info"), {{QStringLiteral("orgNo"), ship}})) {
        if (!StandinFinSettled::isPaid(bill))
            continue;
        Outgoing o{
            bill.value(QStringLiteral("stdNo")).toString(), StandinFinSettled::paidOn(bill), {}, false};
        const StandinResult counted =
            StandinFinSettled::inLineCurrency(store, bill.value(QStringLiteral("accountCost")).toString(),
                                              bill.value(QStringLiteral("unitNo")).toString(), &o.amount);
        if (!counted.ok)
            return counted;
        out->append(o);
    }
    return StandinResult();
}

// Settles a ship's accounts from the day after its last settlement up to the date asked for (not
// after today): one line per budget item the ship is given or booked on in the period, each amount
// counted in the settlement's currency at its unit's exchange. A line holds the expenses and bill
// payments dated in the period (every one dated earlier was taken by an earlier settlement, and a
// settled period takes no more: StandinFinSettled), the bills of the period not paid by its end, and
// what is left of the ship's passed budgets of the period once everything paid out in their time up
// to the end is set against them, so across settlements. Stock is not valued here: its amount starts
// at 0 and is entered on the line. A ship is settled only after its first settlement was entered.
StandinResult settle(StandinContext &ctx)
{
    const QString ship = ctx.param(QStringLiteral("TDto.orgNo")).trimmed();
    if (!ownShip(ctx, ship))
        return refuse(QStringLiteral("ship"), QStringLiteral("Please select a ship."));
    const QString end = dateOf(ctx.param(QStringLiteral("TDto.endDate")));
    if (end.isEmpty())
        return refuse(QStringLiteral("date"), QStringLiteral("Please select the End date."));
    if (end > today(ctx))
        return refuse(QStringLiteral("date"), QStringLiteral("The end date must be earlier than today."));
    for (const char *price : {"prtPriceType", "mtrPriceType"}) {
        const QString type = ctx.param(QLatin1String(price)).trimmed();
        if (!type.isEmpty() && type != QLatin1String("0") && type != QLatin1String("1") &&
            type != QLatin1String("2"))
            return refuse(QStringLiteral("priceType"), QStringLiteral("The price type is unknown."));
    }
    StandinStore &store = *ctx.services.store;
    const QString last =
        StandinFinSettled::settledUpTo(StandinFinSettled::settlementsOf(store, ctx.session.companyNo, ship));
    if (last.isEmpty())
        return refuse(QStringLiteral("notInitialised"),
                      QStringLiteral("Please init the settlement of this ship first."));
    if (end <= last)
        return refuse(QStringLiteral("settled"),
                      QStringLiteral("The ship has already been settled up to %1.").arg(last));
    const QString start = QDate::fromString(last, Qt::ISODate).addDays(1).toString(Qt::ISODate);

    QList<Outgoing> outgoing;
    const StandinResult counted = outgoingOf(ctx, ship, &outgoing);
    if (!counted.ok)
        return counted;
    QMap<QString, LineSums> lines;
    for (const QVariantMap &given :
         rowsWhere(ctx, QStringLiteral("fin_org_budget_item"), {{QStringLiteral("orgNo"), ship}}))
        lines[given.value(QStringLiteral("stdNo")).toString()];
    for (const Outgoing &o : std::as_const(outgoing)) {
        if (!within(o.day, start, end))
            continue;
        LineSums &line = lines[o.stdNo];
        line.settled += o.amount;
        if (o.expense)
            line.disbursed += o.amount;
    }
    // A bill of the period (by its account date) not paid by the end.
    for (const QVariantMap &bill :
         rowsWhere(ctx, QStringLiteral("fin_account_info"), {{QStringLiteral("orgNo"), ship}})) {
        if (!within(dayOf(bill, "accountDate"), start, end) ||
            (StandinFinSettled::isPaid(bill) && StandinFinSettled::paidOn(bill) <= end))
            continue;
        YVQDecimal cost;
        const StandinResult unpaid =
            StandinFinSettled::inLineCurrency(store, bill.value(QStringLiteral("accountCost")).toString(),
                                              bill.value(QStringLiteral("unitNo")).toString(), &cost);
        if (!unpaid.ok)
            return unpaid;
        lines[bill.value(QStringLiteral("stdNo")).toString()].unpaid += cost;
    }
    // Spent in the period outside every passed budget's time is spent of no budget: of 0.
    QList<Outgoing> unbudgeted;
    for (const Outgoing &o : std::as_const(outgoing)) {
        if (within(o.day, start, end))
            unbudgeted.append(o);
    }
    for (const QVariantMap &budget :
         rowsWhere(ctx, QStringLiteral("fin_budget_info"),
                   {{QStringLiteral("orgNo"), ship}, {QStringLiteral("budgetStatusCd"), kPassedBudget}})) {
        const QString from = dayOf(budget, "startDate");
        const QString to = qMin(dayOf(budget, "endDate"), end);
        if (from > end || dayOf(budget, "endDate") < start)
            continue;
        unbudgeted.removeIf([&](const Outgoing &o) { return within(o.day, from, to); });
        for (const QVariantMap &amount :
             rowsWhere(ctx, QStringLiteral("fin_budget_detail"),
                       {{QStringLiteral("budgetNo"), budget.value(QStringLiteral("budgetNo")).toString()}})) {
            YVQDecimal given;
            const StandinResult inBudget = StandinFinSettled::inLineCurrency(
                store, amount.value(QStringLiteral("budgetAmount")).toString(),
                amount.value(QStringLiteral("unitNo")).toString(), &given);
            if (!inBudget.ok)
                return inBudget;
            lines[amount.value(QStringLiteral("stdNo")).toString()].budget += given;
        }
        // Everything paid out in the budget's time so far, by this settlement and those before it.
        for (const Outgoing &o : std::as_const(outgoing)) {
            if (within(o.day, from, to))
                lines[o.stdNo].budget -= o.amount;
        }
    }
    for (const Outgoing &o : std::as_const(unbudgeted))
        lines[o.stdNo].budget -= o.amount;

    YVQDecimal total;
    for (const LineSums &line : std::as_const(lines))
        total += line.settled;
    const QVariantMap settlement{{QStringLiteral("settleAccountNo"), store.nextKey(kSettlements)},
                                 {QStringLiteral("orgNo"), ship},
                                 {QStringLiteral("startDate"), start},
                                 {QStringLiteral("endDate"), end},
                                 {QStringLiteral("settleAccountDate"), today(ctx)},
                                 {QStringLiteral("sum"), total.text()},
                                 {QStringLiteral("empNo"), ctx.session.userNo},
                                 {QStringLiteral("memo"), QString()},
                                 {QStringLiteral("companyNo"), ctx.session.companyNo}};
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The settlement could not be stored."));
    bool stored = store.insert(kSettlements, settlement);
    for (auto it = lines.cbegin(); stored && it != lines.cend(); ++it) {
        const LineSums &sums = it.value();
        stored = store.insert(
            kLines, {{QStringLiteral("sadNo"), store.nextKey(kLines)},
                     {QStringLiteral("settleAccountNo"), settlement.value(QStringLiteral("settleAccountNo"))},
                     {QStringLiteral("stdNo"), it.key()},
                     {QStringLiteral("settleAccountSum"), sums.settled.text()},
                     // What is left of the budget after all paid out in its time; below 0 where
                     // the item was overspent.
                     {kRemain, sums.budget.text()},
                     {QStringLiteral("stockSum"), QStringLiteral("0")},
                     {QStringLiteral("disburseSum"), sums.disbursed.text()},
                     {QStringLiteral("unpaidAccount"), sums.unpaid.text()},
                     {QStringLiteral("unitNo"), kLineUnit},
                     {QStringLiteral("cryCd"), kLineCurrency},
                     {QStringLiteral("companyNo"), ctx.session.companyNo}});
    }
    if (!stored || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The settlement could not be stored."));
    }
    return answer(ctx, settlement);
}

// The five amounts of a settlement line; the settlement's sum follows its lines. An amount left
// empty is refused. A line keeps its currency (an empty one, or its own, is taken), and the sum is
// made only of lines of one currency: no rates are stored to convert by, so amounts of different
// currencies are never added up.
StandinResult editSettleLine(StandinContext &ctx)
{
    const QVariantMap line =
        ownRow(ctx, kLines, QStringLiteral("sadNo"), ctx.param(QStringLiteral("sadNo")).trimmed());
    if (line.isEmpty())
        return notFound(QStringLiteral("The settlement line does not exist."));
    QVariantMap values;
    for (const QString &amount : kLineAmounts) {
        const QString value = ctx.param(amount).trimmed();
        // What is left of the budget is below 0 where the item was overspent.
        const bool overspent = amount == kRemain && value.startsWith(QLatin1Char('-'));
        if (!StandinTable::isMoney(overspent ? value.mid(1) : value))
            return refuse(QStringLiteral("money"),
                          StandinTable::moneyRefusal(value, QStringLiteral("Please input the amounts of the line.")));
        values.insert(amount, value);
    }
    const QString currency = ctx.param(QStringLiteral("cryCd")).trimmed();
    const QString own = line.value(QStringLiteral("cryCd")).toString();
    if (!currency.isEmpty() && currency != own)
        return refuse(QStringLiteral("currency"),
                      QStringLiteral("A line of a settlement keeps the settlement's currency."));
    StandinStore &store = *ctx.services.store;
    const QString settlementNo = line.value(QStringLiteral("settleAccountNo")).toString();
    for (const QVariantMap &row : rowsWhere(ctx, kLines, {{QStringLiteral("settleAccountNo"), settlementNo}})) {
        if (row.value(QStringLiteral("cryCd")).toString() != own)
            return refuse(QStringLiteral("currency"),
                          QStringLiteral("The lines of this settlement are in different currencies: their sum "
                                         "cannot be made."));
    }
    if (!store.transaction())
        return refuse(QStringLiteral("store"), QStringLiteral("The settlement line could not be stored."));
    bool stored =
        store.update(kLines, {{QStringLiteral("sadNo"), line.value(QStringLiteral("sadNo")).toString()}},
                     values) == 1;
    YVQDecimal total;
    for (const QVariantMap &row : rowsWhere(ctx, kLines, {{QStringLiteral("settleAccountNo"), settlementNo}}))
        total += YVQDecimal::fromText(row.value(QStringLiteral("settleAccountSum")).toString());
    stored = stored && store.update(kSettlements, {{QStringLiteral("settleAccountNo"), settlementNo}},
                                    {{QStringLiteral("sum"), total.text()}}) == 1;
    if (!stored || !store.commit()) {
        store.rollback();
        return refuse(QStringLiteral("store"), QStringLiteral("The settlement line could not be stored."));
    }
    return StandinResult();
}

} // namespace

void StandinFinSettleOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("fin.expenses", expenses);
    operations.addReader("fin.shipBudgetItems", shipBudgetItems);
    operations.add("fin.addExpense", addExpense);
    operations.add("fin.editExpense", editExpense);
    operations.add("fin.deleteExpense", deleteExpense);
    operations.addReader("fin.withYuan", withYuan);
    operations.add("fin.initSettlement", initSettlement);
    operations.add("fin.settle", settle);
    operations.add("fin.editSettleLine", editSettleLine);
}

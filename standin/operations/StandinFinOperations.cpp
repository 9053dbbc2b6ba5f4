#include "StandinFinOperations.h"

#include "StandinAuth.h"
#include "StandinFinSettled.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "YVQDecimal.h"

#include <QJsonArray>

namespace {

using namespace StandinListing;

const QString kBills = QStringLiteral("fin_account_info");
const QString kNew = QStringLiteral("010001");
const QString kSubmitted = QStringLiteral("020001");
const QString kPaid = QStringLiteral("050001");
const QString kNotChecked = QStringLiteral("010001");

// What the bill dialog writes; status, check, work item, author, ship and company are the
// server's (the payment fields only on a bill entered as already paid).
const QStringList kBillFields = {
    QStringLiteral("accountCd"),   QStringLiteral("businessDate"), QStringLiteral("stdNo"),
    QStringLiteral("indentNo"),    QStringLiteral("indentCd"),     QStringLiteral("invoiceCd"),
    QStringLiteral("invoiceDate"), QStringLiteral("accountDate"),  QStringLiteral("unitNo"),
    QStringLiteral("accountCost"), QStringLiteral("memo")};
const QStringList kPaymentFields = {QStringLiteral("payee"), QStringLiteral("paymentPsn"),
                                    QStringLiteral("paymentDate")};

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-fin-") + code, message);
}

// The session company's bill of that number; empty when there is none.
QVariantMap billOf(StandinContext &ctx, const QString &accountNo)
{
    if (accountNo.isEmpty())
        return {};
    const QVariantMap bill = ctx.services.store->selectOne(kBills, QStringLiteral("accountNo"), accountNo);
    return bill.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? bill : QVariantMap();
}

QString statusOf(const QVariantMap &bill)
{
    const QString status = bill.value(QStringLiteral("accountStatusCd")).toString();
    return status.isEmpty() ? kNew : status;
}

// The values a bill may hold: a concrete budget item of the company, an amount in yuan.
StandinResult checkBill(StandinContext &ctx, const QVariantMap &values)
{
    const QString stdNo = values.value(QStringLiteral("stdNo")).toString();
    const QVariantMap item =
        ctx.services.store->selectOne(QStringLiteral("fin_budget_item"), QStringLiteral("stdNo"), stdNo);
    if (stdNo.isEmpty() || item.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return refuse(QStringLiteral("item"), QStringLiteral("Payment projectName can't be null."));
    if (item.value(QStringLiteral("stdCode")).toString() != stdNo)
        return refuse(QStringLiteral("item"), QStringLiteral("Please select concrete fin item"));
    const QString cost = values.value(QStringLiteral("accountCost")).toString();
    if (!StandinTable::isMoney(cost))
        return refuse(QStringLiteral("money"),
                      StandinTable::moneyRefusal(cost, QStringLiteral("Please input the money of the account.")));
    // A bill is settled in yuan: its currency is one the settlements count so.
    YVQDecimal inYuan;
    return StandinFinSettled::inLineCurrency(*ctx.services.store, cost,
                                             values.value(QStringLiteral("unitNo")).toString(), &inYuan);
}

QString statusName(StandinContext &ctx, const QString &code)
{
    return ctx.services.store
        ->selectOne(QStringLiteral("fin_account_status"), QStringLiteral("accountStatusCd"), code)
        .value(QStringLiteral("accountStatusName"))
        .toString();
}

StandinResult answerBill(StandinContext &ctx, const QVariantMap &bill)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(kBills), {bill}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// A new bill of one of the company's ships. One entered as already paid skips the approval and
// waits for its check, so it needs the payment right as well.
StandinResult addBill(StandinContext &ctx)
{
    QVariantMap bill;
    for (const QString &field : kBillFields)
        bill.insert(field, ctx.param(QStringLiteral("TDto.") + field).trimmed());
    const QString ship = ctx.param(QStringLiteral("TDto.orgNo")).trimmed();
    const QVariantMap shipRow =
        ctx.services.store->selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), ship);
    if (ship.isEmpty() || shipRow.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return refuse(QStringLiteral("ship"), QStringLiteral("Please select a ship."));
    StandinResult checked = checkBill(ctx, bill);
    if (!checked.ok)
        return checked;
    QString status = kNew;
    if (ctx.param(QStringLiteral("optType")) == QLatin1String("paid")) {
        if (!StandinAuth::holds(ctx.services, ctx.session.userNo,
                                QStringLiteral("FIN_BILLPAY_LIST_SUREPAYMENT")))
            return StandinResult::failure(QStringLiteral("tiv-standin-right-missing"),
                                          QStringLiteral("Only a user who may pay bills enters a paid one."));
        for (const QString &field : kPaymentFields)
            bill.insert(field, ctx.param(QStringLiteral("TDto.") + field).trimmed());
        if (bill.value(QStringLiteral("paymentDate")).toString().isEmpty())
            return refuse(QStringLiteral("paymentDate"),
                          QStringLiteral("Please select payment date of the account."));
        const StandinResult open =
            StandinFinSettled::open(*ctx.services.store, ctx.session.companyNo, ship,
                                    bill.value(QStringLiteral("paymentDate")).toString());
        if (!open.ok)
            return open;
        status = kPaid;
    }
    StandinStore &store = *ctx.services.store;
    bill.insert(QStringLiteral("orgNo"), ship);
    bill.insert(QStringLiteral("accountStatusCd"), status);
    bill.insert(QStringLiteral("accountStatusName"), statusName(ctx, status));
    bill.insert(QStringLiteral("collateCd"), kNotChecked);
    bill.insert(QStringLiteral("applyUserNo"), ctx.session.userNo);
    bill.insert(QStringLiteral("companyNo"), ctx.session.companyNo);
    if (!StandinRoutes::insertNumbered(store, kBills, bill))
        return refuse(QStringLiteral("store"), QStringLiteral("The bill could not be stored."));
    return answerBill(ctx, bill);
}

// The bill's plain fields, while its author may still change it (new, or back from a failed
// check), or while it waits for the caller's approval (from the approval window): the statuses are
// the route's lock, the approver must hold the bill's work item.
StandinResult editBill(StandinContext &ctx)
{
    const QVariantMap bill = billOf(ctx, ctx.param(QStringLiteral("accountNo")).trimmed());
    if (bill.isEmpty())
        return StandinListing::notFound(QStringLiteral("The bill does not exist."));
    if (statusOf(bill) == kSubmitted && bill.value(QStringLiteral("workHolder")).toString() != ctx.session.userNo)
        return refuse(QStringLiteral("notHolder"), QStringLiteral("This waits for another user's decision."));
    QVariantMap values;
    for (const QString &field : kBillFields) {
        if (ctx.hasParam(field))
            values.insert(field, ctx.param(field).trimmed());
    }
    QVariantMap merged = bill;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        merged.insert(it.key(), it.value());
    StandinResult checked = checkBill(ctx, merged);
    if (!checked.ok)
        return checked;
    if (!values.isEmpty() &&
        ctx.services.store->update(
            kBills, {{QStringLiteral("accountNo"), bill.value(QStringLiteral("accountNo")).toString()}},
            values) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The bill could not be stored."));
    return StandinResult();
}

// A bill goes with its approval history (only while its author may still change it: the route's
// lock).
StandinResult deleteBill(StandinContext &ctx)
{
    const QString accountNo = ctx.param(QStringLiteral("accountNo")).trimmed();
    const QVariantMap bill = billOf(ctx, accountNo);
    if (bill.isEmpty())
        return StandinListing::notFound(QStringLiteral("The bill does not exist."));
    StandinStore &store = *ctx.services.store;
    if (store.remove(kBills, {{QStringLiteral("accountNo"), accountNo}}) != 1)
        return refuse(QStringLiteral("store"), QStringLiteral("The bill could not be deleted."));
    return StandinResult();
}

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
    StandinStore::Query narrow;
    for (const char *kind : kBillDates) {
        const QString from = ctx.param(QLatin1String(kind) + QLatin1String("Ast")).trimmed().left(10);
        const QString to = ctx.param(QLatin1String(kind) + QLatin1String("Aed")).trimmed().left(10);
        if (!from.isEmpty() && !to.isEmpty() && from > to)
            return StandinResult::failure(QStringLiteral("tiv-standin-fin-range"),
                                          QStringLiteral("The start date is after the end date."));
        if (!from.isEmpty() || !to.isEmpty())
            narrow.ranges.append({QLatin1String(kind), from, to, false, true});
    }
    return answerInSlices(ctx, *table, equals, narrow);
}

// A bill is paid on a day its ship's settlements have not closed: the next settlement takes it.
StandinResult paymentOpen(StandinContext &ctx, const QVariantMap &bill, QVariantMap &values)
{
    return StandinFinSettled::open(*ctx.services.store, ctx.session.companyNo,
                                   bill.value(QStringLiteral("orgNo")).toString(),
                                   values.value(QStringLiteral("paymentDate")).toString());
}

// A payment a settlement took stays: its bill is not sent back to be paid again.
StandinResult paymentNotSettled(StandinContext &ctx, const QVariantMap &bill, QVariantMap &)
{
    return StandinFinSettled::open(*ctx.services.store, ctx.session.companyNo,
                                   bill.value(QStringLiteral("orgNo")).toString(),
                                   StandinFinSettled::paidOn(bill));
}

} // namespace

void StandinFinOperations::registerOperations(StandinOperations &operations)
{
    operations.addCheck("fin.paymentOpen", paymentOpen);
    operations.addCheck("fin.paymentNotSettled", paymentNotSettled);
    operations.addReader("fin.bills", bills);
    operations.add("fin.addBill", addBill);
    operations.add("fin.editBill", editBill);
    operations.add("fin.deleteBill", deleteBill);
}

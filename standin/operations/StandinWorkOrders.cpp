#include "StandinWorkOrders.h"

#include "StandinStore.h"

#include <QCryptographicHash>
#include <QSet>
#include <algorithm>

namespace StandinWorkOrders {
namespace {

const QString kOrders = QStringLiteral("wos_work_order");
const QString kPlanned = QStringLiteral("wos_wo_part_order");
const QString kUsed = QStringLiteral("wos_wo_part_use");
const QString kNumber = QStringLiteral("woNo");
const QString kJob = QStringLiteral("jobNo");
const QString kTouched = QStringLiteral("woTouched");
const QString kGiven = QStringLiteral("woGiven");
const QString kSourcePlanned = QStringLiteral("1");
const QString kPlan = QStringLiteral("100001");
const QString kOverdue = QStringLiteral("100003");
const QString kCancelled = QStringLiteral("100006");
constexpr int kBatch = 500;

QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

bool generated(const QVariantMap &order)
{
    return text(order, "woSrcCd") == kSourcePlanned;
}

// A list of planned parts as what it comes to: each part with its quantity and unit, sorted.
QStringList partsOf(const QList<QVariantMap> &rows)
{
    QStringList parts;
    for (const QVariantMap &row : rows)
        parts << text(row, "prtNo") + QLatin1Char('\n') +
                     QString::number(row.value(QStringLiteral("wpoQty")).toDouble(), 'g', 15) +
                     QLatin1Char('\n') + text(row, "wpoQtyUnit");
    parts.sort();
    return parts;
}

// What a plan was given (its job's name, department, ship duty and content, and planned parts),
// kept as a digest of them: a plan holds what it was given while the digest of what it holds is the
// same.
QString digest(const QStringList &fields, const QList<QVariantMap> &parts)
{
    QStringList all = fields;
    all += partsOf(parts);
    return QString::fromLatin1(
        QCryptographicHash::hash(all.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString jobDigest(const QVariantMap &job, const QList<QVariantMap> &parts)
{
    return digest(
        {text(job, "jobName"), text(job, "jobDept"), text(job, "shipDutiesNo"), text(job, "jobDesc")}, parts);
}

QString orderDigest(const QVariantMap &order, const QList<QVariantMap> &parts)
{
    return digest(
        {text(order, "woName"), text(order, "woDept"), text(order, "shipDutiesNo"), text(order, "woContent")},
        parts);
}

// Calls `each` with the orders the query finds, a slice at a time in the order of their numbers,
// with the columns named: a pass over tens of thousands of orders holds a slice of them. False when
// `each` is.
template<class Each>
bool forEachSlice(StandinStore &store, StandinStore::Query query, const QStringList &columns, Each each)
{
    query.sort = {{kNumber, false}};
    query.limit = kBatch;
    for (;;) {
        const QList<QVariantMap> rows = store.select(query, columns);
        if (!each(rows))
            return false;
        if (rows.size() < kBatch)
            return true;
        query.after = {{kNumber, text(rows.last(), "woNo")}};
    }
}

// The rows of the table whose column holds the value.
QList<QVariantMap> rowsOf(StandinStore &store, const QString &table, const QString &column,
                          const QString &value)
{
    StandinStore::Query query;
    query.table = table;
    query.equals = {{column, value}};
    return store.select(query);
}

// The parts planned for the job itself (not for one of its work orders).
QList<QVariantMap> jobParts(StandinStore &store, const QString &jobNo)
{
    QList<QVariantMap> parts;
    if (jobNo.isEmpty())
        return parts;
    for (const QVariantMap &row : rowsOf(store, kPlanned, kJob, jobNo)) {
        if (row.value(kNumber).toString().isEmpty())
            parts << row;
    }
    return parts;
}

// What the order was given: what it keeps, else (a plan of a store made before plans kept it,
// worked on already) its job's as they are now.
QString givenTo(StandinStore &store, const QVariantMap &order)
{
    const QString kept = text(order, "woGiven");
    if (!kept.isEmpty())
        return kept;
    const QString jobNo = text(order, "jobNo");
    QVariantMap job;
    for (const QString &name : store.tableNames()) {
        const StandinTable *t = store.table(name);
        if (job.isEmpty() && !jobNo.isEmpty() && t && t->key == kJob &&
            t->hasColumn(QStringLiteral("jobCycle")))
            job = store.selectOne(name, kJob, jobNo);
    }
    return jobDigest(job, jobParts(store, jobNo));
}

} // namespace

bool isPlan(const QString &status)
{
    // Rows without a status are plans.
    return status.isEmpty() || status == kPlan || status == kOverdue;
}

QString planStatus(const QDate &plan, const QDate &today)
{
    return plan.isValid() && plan < today ? kOverdue : kPlan;
}

bool followToday(StandinStore &store, const QDate &today)
{
    const StandinTable *orders = store.table(kOrders);
    if (!orders || !orders->hasColumn(QStringLiteral("woPlanDate")))
        return true;
    StandinStore::Query query;
    query.table = kOrders;
    query.among = {{QStringLiteral("woStatusCd"), {kPlan, kOverdue, QString()}}};
    QHash<QString, QStringList> moving; // status -> the plans taking it
    // A slice at a time: a store of tens of thousands of plans is not read whole at start.
    forEachSlice(store, query, {kNumber, "woStatusCd", "woPlanDate"}, [&](const QList<QVariantMap> &rows) {
        for (const QVariantMap &row : rows) {
            const QString status =
                planStatus(QDate::fromString(text(row, "woPlanDate").left(10), Qt::ISODate), today);
            if (status != text(row, "woStatusCd"))
                moving[status] << text(row, "woNo");
        }
        return true;
    });
    if (moving.isEmpty())
        return true;
    store.transaction();
    for (auto it = moving.cbegin(); it != moving.cend(); ++it) {
        const QString name =
            store.selectOne(QStringLiteral("wos_status"), QStringLiteral("woStatusCd"), it.key())
                .value(QStringLiteral("woStatusName"))
                .toString();
        for (const QString &woNo : it.value()) {
            if (store.update(kOrders, {{kNumber, woNo}},
                             {{QStringLiteral("woStatusCd"), it.key()},
                              {QStringLiteral("woStatusName"), name.isEmpty() ? it.key() : name}}) < 0) {
                store.rollback();
                return false;
            }
        }
    }
    return store.commit();
}

bool untouchedPlan(const QVariantMap &order)
{
    return generated(order) && isPlan(text(order, "woStatusCd")) &&
           order.value(kTouched).toString() != QLatin1String("1");
}

QStringList untouched(StandinStore &store, const QList<QVariantMap> &plans)
{
    QStringList numbers;
    for (const QVariantMap &plan : plans)
        numbers << plan.value(kNumber).toString();
    QSet<QString> consumed;
    for (qsizetype from = 0; from < numbers.size(); from += kBatch) {
        StandinStore::Query query;
        query.table = kUsed;
        query.among = {{kNumber, numbers.mid(from, kBatch)}};
        for (const QVariantMap &row : store.select(query, QStringList{kNumber}))
            consumed.insert(row.value(kNumber).toString());
    }
    QStringList kept;
    for (const QString &woNo : std::as_const(numbers)) {
        if (!consumed.contains(woNo))
            kept << woNo;
    }
    return kept;
}

bool workedOn(StandinStore &store, const QVariantMap &order)
{
    const QString woNo = order.value(kNumber).toString();
    if (text(order, "woPlanDate") != madeDate(order) || !text(order, "memo").isEmpty())
        return true;
    StandinStore::Query query;
    query.table = kUsed;
    query.equals = {{kNumber, woNo}};
    if (store.count(query) > 0)
        return true;
    return orderDigest(order, rowsOf(store, kPlanned, kNumber, woNo)) != givenTo(store, order);
}

bool mark(StandinStore &store, const QString &woNo)
{
    const QVariantMap order = store.selectOne(kOrders, kNumber, woNo);
    if (order.isEmpty())
        return false;
    const QString marked = workedOn(store, order) ? QStringLiteral("1") : QString();
    return order.value(kTouched).toString() == marked ||
           store.update(kOrders, {{kNumber, woNo}}, {{kTouched, marked}}) == 1;
}

namespace {

// Of the orders, those that go with the record they name: the untouched plans and the cancelled
// generated orders, of either only those nothing was consumed on (what was used is history).
QStringList going(StandinStore &store, const QList<QVariantMap> &orders)
{
    QList<QVariantMap> going;
    for (const QVariantMap &order : orders) {
        if (untouchedPlan(order) || (generated(order) && text(order, "woStatusCd") == kCancelled))
            going << order;
    }
    return untouched(store, going);
}

} // namespace

QStringList naming(StandinStore &store, const QString &companyNo, const QString &column, const QString &value)
{
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{column, value}, {QStringLiteral("companyNo"), companyNo}};
    QStringList numbers;
    for (const QVariantMap &order : store.select(query, QStringList{kNumber}))
        numbers << order.value(kNumber).toString();
    return numbers;
}

QStringList goingWith(StandinStore &store, const QStringList &numbers)
{
    QList<QVariantMap> orders;
    for (qsizetype from = 0; from < numbers.size(); from += kBatch) {
        StandinStore::Query query;
        query.table = kOrders;
        query.among = {{kNumber, numbers.mid(from, kBatch)}};
        orders += store.select(query);
    }
    return going(store, orders);
}

QString madeDate(const QVariantMap &order)
{
    const QString code = text(order, "woCd");
    const qsizetype dash = code.lastIndexOf(QLatin1Char('-'));
    const QString digits = dash < 0 ? QString() : code.mid(dash + 1);
    bool number = false;
    digits.toInt(&number);
    if (digits.size() != 8 || !number)
        return text(order, "woPlanDate");
    return digits.left(4) + QLatin1Char('-') + digits.mid(4, 2) + QLatin1Char('-') + digits.mid(6, 2);
}

QString given(const QVariantMap &job, const QList<QVariantMap> &parts)
{
    return jobDigest(job, parts);
}

bool keepGiven(StandinStore &store)
{
    const StandinTable *orders = store.table(kOrders);
    if (!orders || !orders->hasColumn(kGiven) || !store.table(kPlanned))
        return true;
    // Every start passes over the generated orders: only those that keep nothing yet are read, a
    // slice at a time, with what makes their digest.
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{QStringLiteral("woSrcCd"), kSourcePlanned}};
    query.among = {{kGiven, {QString()}}};
    const QStringList columns = {kNumber,         "jobNo",  "woSrcCd", "woStatusCd",   kTouched,
                                 QString(kGiven), "woName", "woDept",  "shipDutiesNo", "woContent"};
    if (!store.transaction())
        return false;
    const bool kept = forEachSlice(store, query, columns, [&store](const QList<QVariantMap> &orders) {
        QList<QVariantMap> plans;
        QStringList numbers;
        for (const QVariantMap &order : orders) {
            if (!text(order, "jobNo").isEmpty() && untouchedPlan(order)) {
                plans << order;
                numbers << text(order, "woNo");
            }
        }
        if (plans.isEmpty())
            return true;
        QHash<QString, QList<QVariantMap>> parts;
        StandinStore::Query planned;
        planned.table = kPlanned;
        planned.among = {{kNumber, numbers}};
        for (const QVariantMap &row : store.select(planned))
            parts[row.value(kNumber).toString()] << row;
        for (const QVariantMap &plan : std::as_const(plans)) {
            const QString woNo = plan.value(kNumber).toString();
            if (store.update(kOrders, {{kNumber, woNo}}, {{kGiven, orderDigest(plan, parts.value(woNo))}}) !=
                1)
                return false;
        }
        return true;
    });
    if (!kept) {
        store.rollback();
        return false;
    }
    return store.commit();
}

} // namespace StandinWorkOrders

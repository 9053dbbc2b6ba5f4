#include "StandinWorkOrders.h"

#include "StandinStore.h"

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
const QString kSourcePlanned = QStringLiteral("1");
const QString kPlan = QStringLiteral("100001");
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

} // namespace

bool untouchedPlan(const QVariantMap &order)
{
    // Rows without a status are plans.
    const QString status = text(order, "woStatusCd");
    return generated(order) && (status.isEmpty() || status == kPlan) &&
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
    const QString jobNo = text(order, "jobNo");
    QVariantMap job;
    for (const QString &name : store.tableNames()) {
        const StandinTable *t = store.table(name);
        if (job.isEmpty() && !jobNo.isEmpty() && t && t->key == kJob &&
            t->hasColumn(QStringLiteral("jobCycle")))
            job = store.selectOne(name, kJob, jobNo);
    }
    if (editedAwayFromJob(order, job))
        return true;
    StandinStore::Query query;
    query.table = kUsed;
    query.equals = {{kNumber, woNo}};
    if (store.count(query) > 0)
        return true;
    query.table = kPlanned;
    const QList<QVariantMap> parts = store.select(query);
    QList<QVariantMap> jobParts;
    if (!jobNo.isEmpty()) {
        query.equals = {{kJob, jobNo}};
        for (const QVariantMap &row : store.select(query)) {
            if (row.value(kNumber).toString().isEmpty())
                jobParts << row;
        }
    }
    return partsOf(parts) != partsOf(jobParts);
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

bool editedAwayFromJob(const QVariantMap &order, const QVariantMap &job)
{
    return text(order, "woPlanDate") != madeDate(order) || text(order, "woName") != text(job, "jobName") ||
           text(order, "woDept") != text(job, "jobDept") ||
           text(order, "shipDutiesNo") != text(job, "shipDutiesNo") ||
           text(order, "woContent") != text(job, "jobDesc") || !text(order, "memo").isEmpty();
}

} // namespace StandinWorkOrders

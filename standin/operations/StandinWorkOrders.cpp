#include "StandinWorkOrders.h"

#include "StandinStore.h"

#include <QSet>

namespace StandinWorkOrders {
namespace {

const QString kOrders = QStringLiteral("wos_work_order");
const QString kUsed = QStringLiteral("wos_wo_part_use");
const QString kNumber = QStringLiteral("woNo");
const QString kTouched = QStringLiteral("woTouched");
const QString kSourcePlanned = QStringLiteral("1");
const QString kPlan = QStringLiteral("100001");

} // namespace

bool untouchedPlan(const QVariantMap &order)
{
    // Rows without a status are plans.
    const QString status = order.value(QStringLiteral("woStatusCd")).toString();
    return order.value(QStringLiteral("woSrcCd")).toString() == kSourcePlanned &&
           (status.isEmpty() || status == kPlan) && order.value(kTouched).toString() != QLatin1String("1");
}

QStringList untouched(StandinStore &store, const QStringList &orders)
{
    QSet<QString> consumed;
    for (qsizetype from = 0; from < orders.size(); from += 500) {
        StandinStore::Query query;
        query.table = kUsed;
        query.among = {{kNumber, orders.mid(from, 500)}};
        for (const QVariantMap &row : store.select(query, QStringList{kNumber}))
            consumed.insert(row.value(kNumber).toString());
    }
    QStringList kept;
    for (const QString &woNo : orders) {
        if (!consumed.contains(woNo))
            kept << woNo;
    }
    return kept;
}

QStringList untouchedNaming(StandinStore &store, const QString &companyNo, const QString &column,
                            const QString &value)
{
    StandinStore::Query query;
    query.table = kOrders;
    query.equals = {{column, value}, {QStringLiteral("companyNo"), companyNo}};
    QStringList plans;
    for (const QVariantMap &order : store.select(query)) {
        if (untouchedPlan(order))
            plans << order.value(kNumber).toString();
    }
    return untouched(store, plans);
}

bool touch(StandinStore &store, const QString &woNo)
{
    return store.update(kOrders, {{kNumber, woNo}}, {{kTouched, QStringLiteral("1")}}) == 1;
}

} // namespace StandinWorkOrders

#ifndef STANDINWORKORDERS_H
#define STANDINWORKORDERS_H

#include <QString>
#include <QStringList>
#include <QVariantMap>

class StandinStore;

// The work orders a generation made that nobody has worked on since: still planned, never edited,
// no part planned, changed or consumed on them (the order's "woTouched"), and no consumption
// recorded (an order of a store made before the mark). Such an order is nothing but what its
// generation made: a new generation, or the delete of its job or equipment, may replace it. Every
// other work order is history and stays.
namespace StandinWorkOrders {
// The order row is a generated plan not marked as worked on (its consumption aside).
bool untouchedPlan(const QVariantMap &order);
// Of the untouched plans named by number, those on which nothing was consumed, in order.
QStringList untouched(StandinStore &store, const QStringList &orders);
// Of the company's work orders whose column holds the value, those untouched.
QStringList untouchedNaming(StandinStore &store, const QString &companyNo, const QString &column,
                            const QString &value);
// Marks the work order as worked on; false when the store failed.
bool touch(StandinStore &store, const QString &woNo);
} // namespace StandinWorkOrders

#endif

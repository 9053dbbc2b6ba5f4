#ifndef STANDINWORKORDERS_H
#define STANDINWORKORDERS_H

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class StandinStore;

// The planned work orders (those a generation made from a job, "woSrcCd" 1) that nobody has worked
// on since: still planned, holding what the generation gave them and nothing else. The run keeps
// what it gave each plan with it ("woGiven": the name, department, ship duty, content and planned
// parts of its job as they were then, as their digest), so that a job renamed or given another part since
// leaves its plans untouched. Worked on is an order whose fields were edited away from what it was given,
// whose planned parts are no longer those, or which has consumption recorded; every change of what it holds
// stores that anew as its mark ("woTouched"), so that taking a change back (an edit to the given values, the
// added part deleted again) makes it untouched again. An untouched plan is nothing but what its generation
// made: a new generation, or the delete of its job or equipment, may replace it. A cancelled generated order
// was never carried out: it goes with its job or equipment too, unless parts were consumed on it. Every
// other work order is history and stays.
namespace StandinWorkOrders {
// A plan not yet begun: planned ("100001", or no status), or overdue ("100003") once its plan
// date has passed. An overdue plan is a plan in every other way: arranged, edited, cancelled, left
// out or replaced by a new generation as any.
bool isPlan(const QString &status);
// The status of a plan of that date on the server's day: overdue when the date lies before it.
QString planStatus(const QDate &plan, const QDate &today);
// Gives every plan of the store the status of its date on that day (the overdue ones "100003", the
// others "100001" again), with the status's name. The server does it each day: lists, counts and
// filters of every route find the overdue plans by their stored status. False when the store failed.
bool followToday(StandinStore &store, const QDate &today);
// The order row is a planned order ("woSrcCd" 1, still planned) not marked as worked on.
bool untouchedPlan(const QVariantMap &order);
// Of the plans (rows with "woNo"), those on which nothing was consumed (an order of a store made
// before the mark), in order.
QStringList untouched(StandinStore &store, const QList<QVariantMap> &plans);
// Whether the order, holding these fields, is worked on.
bool workedOn(StandinStore &store, const QVariantMap &order);
// Stores the order's mark anew from what it holds; false when the store failed.
bool mark(StandinStore &store, const QString &woNo);
// The numbers of the company's work orders whose column holds the value.
QStringList naming(StandinStore &store, const QString &companyNo, const QString &column,
                   const QString &value);
// Of those work orders, the ones that go with the record they name: the untouched plans and the
// cancelled generated orders nothing was consumed on (read anew: others may have worked on some
// since they were found).
QStringList goingWith(StandinStore &store, const QStringList &numbers);
// The date a generated order was made for: its code ends with it ("<job code>-yyyyMMdd"); an order
// of another code gives its plan date.
QString madeDate(const QVariantMap &order);
// What a run gives a plan of the job, with the job's planned parts (rows of "wos_wo_part_order"), as
// the plan keeps it ("woGiven", a digest of them).
QString given(const QVariantMap &job, const QList<QVariantMap> &parts);
// Stores what each untouched plan of a store made before plans kept it was given: what it holds
// (nobody has changed it since its run made it). False when the store failed.
bool keepGiven(StandinStore &store);
} // namespace StandinWorkOrders

#endif

#ifndef STANDINLISTING_H
#define STANDINLISTING_H

#include "StandinContext.h"
#include "StandinStore.h"

#include <QVariantMap>

// What operations that answer lists of their own choosing share with the declared list routes:
// the rows of a route's table within its fixed values and session scope, its names looked up,
// its order and its page.
namespace StandinListing {
// The route's fixed values and session scope, as equalities.
QList<QPair<QString, QString>> routeScope(const StandinContext &ctx);
// Every row of the route's table within routeScope() and the extra equalities.
QList<QVariantMap> scopedRows(const StandinContext &ctx, const QList<QPair<QString, QString>> &extra = {});
// The rows in the order the request asks ("<column>Aod") or else the route's "sort".
void sortRows(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> &rows);
// The rows with the route's lookups applied, as the client reads them.
QJsonValue answerRows(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> rows);
// Whether the request names a page ("curPage" or "pageSize"): a list asked for without one is
// answered whole, whatever its route or operation (a picker, or a list's "All Display", reads
// every row of that answer and pages no further).
bool pageAsked(const StandinContext &ctx);
// The page a request asks for ("curPage" from 1, "pageSize" up to 1000; the one it leaves out
// page 1, or ten rows), noted in the result's page record: the offset of its first row.
qsizetype pageStart(const StandinContext &ctx, StandinResult &result);
// The page record of a list answered whole: one page holding all `total` rows.
void wholePage(StandinResult &result, int total);
// Every row counted in the result, and only the page the request asks for kept when it asks for
// one (else one page of all).
template<class Row> QList<Row> paged(const StandinContext &ctx, StandinResult &result, const QList<Row> &rows)
{
    wholePage(result, int(rows.size()));
    return pageAsked(ctx) ? rows.mid(pageStart(ctx, result), result.pageSize) : rows;
}
// An operation's answer as the request asks for it: a list the operation answered with no page
// record (its rows under `data`) cut to the page the request names, or one page of all. Every
// operation's answer passes here (StandinOperations), so none cuts or ignores a page of its own.
StandinResult pagedAsAsked(const StandinContext &ctx, StandinResult result);
// Sorted, paged as the request asks (paged), answered.
StandinResult answerList(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> rows);
// A row of a list read a slice at a time: what it is ordered by (a number as a double, else a
// text, in each place) and its JSON as answered.
struct SlicedRow
{
    QVariantList order;
    QByteArray json;
};
// Reads the query's rows a slice at a time (StandinContext::slice), in the order of their table's
// key and each slice from after the last key read (so that a row added meanwhile is listed once
// and one removed leaves none of the others out). `take` makes each row's SlicedRow on the
// server's thread (false: the row is left out). The rows kept are answered off that thread in the
// order of their `order` (each place descending where `descending` says so, the key last): all of
// them, or the page the request names (pageAsked). Every list the stand-in answers that may hold
// thousands of rows is read so.
using TakeRow = std::function<bool(StandinContext &, QVariantMap &, SlicedRow *)>;
void readInSlices(StandinContext &ctx, StandinStore::Query query, const QList<bool> &descending,
                  const TakeRow &take);
// The row as a list of the table answers it, ordered by `sort`: its order, then its lookups
// applied and its JSON made.
void takeRow(StandinContext &ctx, const StandinTable &table, const QList<QPair<QString, bool>> &sort,
             QVariantMap &row, SlicedRow *out);
// The query's rows (those `keep` keeps; all when it is empty) as the route answers them: its
// lookups applied, ordered by the query's sort, the page the request names.
using KeepRow = std::function<bool(StandinContext &, const QVariantMap &)>;
void readInSlices(StandinContext &ctx, const StandinTable &table, const StandinStore::Query &query,
                  const KeepRow &keep = {});
// The rows of the route's table within routeScope() and the extra equalities that `keep` keeps,
// read a slice at a time and answered as answerList answers them (the result to return).
StandinResult answerInSlices(StandinContext &ctx, const StandinTable &table,
                             const QList<QPair<QString, QString>> &extra, const KeepRow &keep);
// The order a request asks for ("<column>Aod" of declared columns), else the route's "sort".
QList<QPair<QString, bool>> requestedOrder(const StandinContext &ctx, const StandinTable &table);
// Rows read in one slice: some tens of milliseconds of the server's thread.
constexpr int kSliceRows = 1000;

// A number as plain decimal text: no exponent, no trailing zeros ("10000.5", "4000").
QString decimalText(double value);
StandinResult notFound(const QString &what);
} // namespace StandinListing

#endif

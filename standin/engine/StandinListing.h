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
// The rows in the order the request asks ("<column>Aod" of the route's "orders") or else the
// route's "sort".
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
// How a row read becomes its JSON in the answer (its names looked up, say); only the rows
// answered are made so.
using RowJson = std::function<QByteArray(StandinContext &, QVariantMap &)>;
// The query's rows as the request asks for them, ordered by the query's sort (then its key), each
// made by `json`: the page the request names (pageAsked), read alone with the count of all, or every
// row, read a slice at a time (StandinContext::slice) as StandinStore::selectNext reads it (the list
// of its first read, each row once), its JSON handed on as it is made. The store runs every condition, the
// order, the page and the count: no row outside the answer is read. Every list the stand-in answers that may
// hold thousands of rows is read so.
void readList(StandinContext &ctx, const StandinStore::Query &query, const RowJson &json);
// The row as a list of the table answers it: its lookups applied, its JSON made.
QByteArray tableRowJson(StandinContext &ctx, const StandinTable &table, QVariantMap &row);
// The rows of the route's table within routeScope(), the extra equalities and what `narrow` adds
// (its among, contains, keep and place), ordered as the request asks (requestedOrder) and answered
// as the route answers them (readList; the result to return).
// Each row is made by `json` where one is given.
StandinResult answerInSlices(StandinContext &ctx, const StandinTable &table,
                             const QList<QPair<QString, QString>> &extra,
                             const StandinStore::Query &narrow = StandinStore::Query(),
                             const RowJson &json = {});
// The order a request asks for ("<column>Aod" of the columns the route's "orders" names), else the
// route's "sort": never the paging bar's sort by its record's key, on whatever column.
QList<QPair<QString, bool>> requestedOrder(const StandinContext &ctx, const StandinTable &table);
// Rows read in one slice: some tens of milliseconds of the server's thread.
constexpr int kSliceRows = 1000;
// Bytes of JSON a slice makes at most (and one row more): long rows make a slice of fewer rows, so
// that what a connection holds of a list is about this much, whatever its rows hold.
constexpr qint64 kSliceBytes = 1024 * 1024;
// Rows read from the store at a time within a slice, between two looks at its bytes.
constexpr int kRowsAtOnce = 100;

// A number as plain decimal text: no exponent, no trailing zeros ("10000.5", "4000").
QString decimalText(double value);
StandinResult notFound(const QString &what);
} // namespace StandinListing

#endif

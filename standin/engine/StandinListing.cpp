/*
 * Turns a route's table into the list a request asks for, along two paths. Small lists held in
 * memory are sorted, cut to their page and made into JSON in one call. Long ones go through
 * answerInSlices and readList, which read nothing themselves but leave two functions on the
 * context: `slice`, called until it returns true, appends row text to `listOut`, and `away` then
 * builds the page record from the counts the slices left. Both paths take their order from
 * requestedOrder and their page numbers from pageStart, so a list pages alike whichever way it is
 * read.
 */
#include "StandinListing.h"

#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace StandinListing {

QList<QPair<QString, QString>> routeScope(const StandinContext &ctx)
{
    QList<QPair<QString, QString>> where;
    for (auto it = ctx.route.fixed.cbegin(); it != ctx.route.fixed.cend(); ++it)
        where.append({it.key(), it.value()});
    // A session field that is neither companyNo nor userNo falls through to the login name, so a
    // new kind of scope needs a branch of its own here.
    for (auto it = ctx.route.session.cbegin(); it != ctx.route.session.cend(); ++it) {
        const QString &field = it.value();
        const QString value = field == QLatin1String("companyNo") ? ctx.session.companyNo
                              : field == QLatin1String("userNo")  ? ctx.session.userNo
                                                                  : ctx.session.loginName;
        where.append({it.key(), value});
    }
    return where;
}

QList<QVariantMap> scopedRows(const StandinContext &ctx, const QList<QPair<QString, QString>> &extra)
{
    StandinStore::Query query;
    query.table = ctx.route.table;
    query.equals = routeScope(ctx) + extra;
    return ctx.services.store->select(query);
}

QList<QPair<QString, bool>> requestedOrder(const StandinContext &ctx, const StandinTable &table)
{
    // A list's order is the server's, the same for every page and for the whole list: the sorts
    // a pane chooses on the columns its route names ("orders"), else the route's "sort"; the store
    // breaks ties by the key. The paging bar asks for its record's key "<key>Aod" = "DESC" from its
    // second request on, the whole list ("All Display") as well, whatever column that key is (a
    // user's login name, a role's number): followed, it would order the first page one way and
    // every later page, or the whole list, another, repeating rows and skipping others.
    QList<QPair<QString, bool>> order;
    for (auto it = ctx.request.params.cbegin(); it != ctx.request.params.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String("Aod")))
            continue;
        // Dropping the three letters of "Aod" leaves the column: "nameAod" = "desc" sorts by name,
        // descending. A column the route's orders do not list is passed over, so the default sort
        // below still applies.
        const QString column = it.key().chopped(3);
        if (ctx.route.orders.contains(column) && table.writable(column))
            order.append(
                {column, it.value().trimmed().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
    }
    if (order.isEmpty() && !ctx.route.defaultSort.isEmpty()) {
        // The default sort is a column and an optional direction: "name DESC" gives name,
        // descending, while "name" alone has an empty second part and sorts ascending.
        const QStringList parts = ctx.route.defaultSort.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (table.writable(parts.value(0)))
            order.append(
                {parts.value(0), parts.value(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
    }
    return order;
}

void sortRows(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> &rows)
{
    const QList<QPair<QString, bool>> order = requestedOrder(ctx, table);
    // A stable sort keeps rows that tie on every column in the order they came in, so the pages
    // cut from the list afterwards neither repeat nor skip a row.
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantMap &a, const QVariantMap &b) {
        for (const auto &o : order) {
            const QString x = a.value(o.first).toString();
            const QString y = b.value(o.first).toString();
            int c = 0;
            // Compared as text, "10" would come before "9"; number columns are therefore compared
            // by value. Text that is no number counts as 0.
            if (table.isNumber(o.first)) {
                const double dx = x.toDouble(), dy = y.toDouble();
                c = dx < dy ? -1 : (dx > dy ? 1 : 0);
            } else {
                c = x.compare(y);
            }
            if (c != 0)
                return o.second ? c > 0 : c < 0;
        }
        return false;
    });
}

QJsonValue answerRows(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> rows)
{
    QJsonArray out;
    for (QVariantMap &row : rows) {
        StandinRoutes::applyLookups(ctx, row);
        out.append(StandinRoutes::rowToJson(table, row));
    }
    return out;
}

bool pageAsked(const StandinContext &ctx)
{
    return !ctx.param(QStringLiteral("curPage")).trimmed().isEmpty() ||
           !ctx.param(QStringLiteral("pageSize")).trimmed().isEmpty();
}

void wholePage(StandinResult &result, int total)
{
    result.hasPage = true;
    result.curPage = 1;
    // An empty list still gets a page size of 1, so that dividing the total by it stays possible.
    result.pageSize = qMax(1, total);
    result.totalCount = total;
    result.recordCount = total;
}

qsizetype pageStart(const StandinContext &ctx, StandinResult &result)
{
    // A missing or unreadable number takes the fallback, while a readable one is pulled into
    // range: a pageSize of "5000" becomes 1000, "0" becomes 1 and "abc" becomes 10.
    const auto number = [&ctx](const QString &name, int fallback, int high) {
        bool ok = false;
        const int value = ctx.param(name).trimmed().toInt(&ok);
        return ok ? qBound(1, value, high) : fallback;
    };
    result.hasPage = true;
    result.pageSize = number(QStringLiteral("pageSize"), 10, 1000);
    result.curPage = number(QStringLiteral("curPage"), 1, 1000000);
    // Page 3 of 10 rows starts at offset 20.
    return qsizetype(result.curPage - 1) * result.pageSize;
}

StandinResult pagedAsAsked(const StandinContext &ctx, StandinResult result)
{
    // A failure, an answer that already carries its page record and data that is no array pass
    // through untouched; cutting an answer already paged would take a page of a page.
    if (!result.ok || result.hasPage || !result.data.isArray())
        return result;
    const QJsonArray rows = result.data.toArray();
    // The totals are set from the whole list first; pageStart then replaces just the page number
    // and size, so the counts still cover all rows.
    wholePage(result, int(rows.size()));
    if (!pageAsked(ctx))
        return result;
    const qsizetype from = pageStart(ctx, result);
    QJsonArray page;
    // A page past the end leaves the array empty, with the total still telling how many rows there
    // are.
    for (qsizetype i = from; i < rows.size() && i < from + result.pageSize; ++i)
        page.append(rows.at(i));
    result.data = page;
    return result;
}

StandinResult answerList(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> rows)
{
    sortRows(ctx, table, rows);
    StandinResult result;
    // Paging comes before answerRows, so lookups run just for the rows that are sent.
    result.data = answerRows(ctx, table, paged(ctx, result, rows));
    return result;
}

void readList(StandinContext &ctx, const StandinStore::Query &query, const RowJson &json)
{
    struct Read
    {
        StandinStore::Cursor cursor;
        int total = -1;  // of a page: every row the query names
        qint64 rows = 0; // answered so far
    };
    // Shared by the two functions below, which outlive this call: the cursor and counts one slice
    // leaves are what the next slice and `away` go on from.
    auto read = std::make_shared<Read>();
    StandinResult page;
    const bool paged = pageAsked(ctx);
    if (paged)
        pageStart(ctx, page);
    ctx.listed = true;
    ctx.listOut.clear();
    ctx.listRows = 0;
    // Everything is captured by value because the slices run after readList has returned; the
    // context comes in anew as a parameter.
    ctx.slice = [read, query, json, paged, page](StandinContext &ctx) {
        StandinStore &store = *ctx.services.store;
        const auto add = [&](QList<QVariantMap> &rows) {
            for (QVariantMap &row : rows) {
                // The count runs on across slices, so the first row of a later slice also gets its
                // comma and the pieces join into one list. The enclosing brackets are not written
                // here.
                if (read->rows++ > 0)
                    ctx.listOut += ',';
                ctx.listOut += json(ctx, row);
            }
            ctx.listRows = read->rows;
        };
        if (paged) {
            StandinStore::Query one = query;
            one.offset = int(qMin<qint64>(qint64(page.curPage - 1) * page.pageSize, INT_MAX));
            one.limit = page.pageSize;
            QList<QVariantMap> rows = store.select(one, &read->total);
            add(rows);
            return true;
        }
        // A read of some rows at a time walks the order's index and stops; a larger one costs more
        // for each row it reads.
        const int limit = ctx.sliceRows > 0 ? ctx.sliceRows : kSliceRows;
        // Both limits apply to this slice alone. The bytes are looked at between batches, so a
        // slice may pass kSliceBytes by what its last batch made.
        const qint64 start = ctx.listOut.size();
        for (int taken = 0; taken < limit && ctx.listOut.size() - start < kSliceBytes;) {
            const int asked = qMin(kRowsAtOnce, limit - taken);
            QList<QVariantMap> rows = store.selectNext(query, asked, &read->cursor);
            taken += int(rows.size());
            add(rows);
            // A short batch means the rows have run out. With exactly 1000 rows and a limit of
            // 1000, the first slice returns false and the next one finds nothing and ends the
            // list.
            if (rows.size() < asked)
                return true;
        }
        return false;
    };
    ctx.away = [read, paged, page] {
        StandinResult result = page;
        if (paged) {
            // The total is still -1 if no page was read, and is reported as 0 then.
            result.totalCount = qMax(0, read->total);
            result.recordCount = result.totalCount;
        } else {
            wholePage(result, int(read->rows));
        }
        return result;
    };
}

QByteArray tableRowJson(StandinContext &ctx, const StandinTable &table, QVariantMap &row)
{
    StandinRoutes::applyLookups(ctx, row);
    return StandinRoutes::rowJsonText(table, row);
}

StandinResult answerInSlices(StandinContext &ctx, const StandinTable &table,
                             const QList<QPair<QString, QString>> &extra, const StandinStore::Query &narrow,
                             const RowJson &json)
{
    // `narrow` adds conditions but cannot widen the list: its table and sort are replaced, and its
    // equalities are joined to the route's scope.
    StandinStore::Query query = narrow;
    query.table = table.name;
    query.equals = routeScope(ctx) + extra + narrow.equals;
    query.sort = requestedOrder(ctx, table);
    // The row function keeps this pointer until the last slice is read, so the table must live at
    // least that long.
    const StandinTable *t = &table;
    readList(
        ctx, query,
        json ? json : [t](StandinContext &ctx, QVariantMap &row) { return tableRowJson(ctx, *t, row); });
    return StandinResult();
}

QString decimalText(double value)
{
    // Five decimals, then trimmed: 10000.5 goes from "10000.50000" to "10000.5", and 4000 from
    // "4000.00000" through "4000." to "4000". The test for a point keeps the zeros of a whole
    // number from being cut.
    QString text = QString::number(value, 'f', 5);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative such as -0.000001 rounds to "-0.00000" and is trimmed to "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

StandinResult notFound(const QString &what)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"), what);
}

} // namespace StandinListing

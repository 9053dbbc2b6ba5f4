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
    QList<QPair<QString, bool>> order;
    for (auto it = ctx.request.params.cbegin(); it != ctx.request.params.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String("Aod")))
            continue;
        const QString column = it.key().chopped(3);
        if (table.writable(column))
            order.append({column, it.value().trimmed().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
    }
    if (order.isEmpty() && !ctx.route.defaultSort.isEmpty()) {
        const QStringList parts = ctx.route.defaultSort.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (table.writable(parts.value(0)))
            order.append({parts.value(0), parts.value(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
    }
    return order;
}

void sortRows(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> &rows)
{
    const QList<QPair<QString, bool>> order = requestedOrder(ctx, table);
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantMap &a, const QVariantMap &b) {
        for (const auto &o : order) {
            const QString x = a.value(o.first).toString();
            const QString y = b.value(o.first).toString();
            int c = 0;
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
    result.pageSize = qMax(1, total);
    result.totalCount = total;
    result.recordCount = total;
}

qsizetype pageStart(const StandinContext &ctx, StandinResult &result)
{
    const auto number = [&ctx](const QString &name, int fallback, int high) {
        bool ok = false;
        const int value = ctx.param(name).trimmed().toInt(&ok);
        return ok ? qBound(1, value, high) : fallback;
    };
    result.hasPage = true;
    result.pageSize = number(QStringLiteral("pageSize"), 10, 1000);
    result.curPage = number(QStringLiteral("curPage"), 1, 1000000);
    return qsizetype(result.curPage - 1) * result.pageSize;
}

StandinResult pagedAsAsked(const StandinContext &ctx, StandinResult result)
{
    if (!result.ok || result.hasPage || !result.data.isArray())
        return result;
    const QJsonArray rows = result.data.toArray();
    wholePage(result, int(rows.size()));
    if (!pageAsked(ctx))
        return result;
    const qsizetype from = pageStart(ctx, result);
    QJsonArray page;
    for (qsizetype i = from; i < rows.size() && i < from + result.pageSize; ++i)
        page.append(rows.at(i));
    result.data = page;
    return result;
}

StandinResult answerList(const StandinContext &ctx, const StandinTable &table, QList<QVariantMap> rows)
{
    sortRows(ctx, table, rows);
    StandinResult result;
    result.data = answerRows(ctx, table, paged(ctx, result, rows));
    return result;
}

void readInSlices(StandinContext &ctx, StandinStore::Query query, const QList<bool> &descending,
                  const TakeRow &take)
{
    struct Gathered
    {
        QList<SlicedRow> rows;
        QString lastKey;
        bool started = false;
    };
    auto gathered = std::make_shared<Gathered>();
    const StandinTable *table = ctx.services.store->table(query.table);
    const QString key = table ? table->key : QString();
    query.sort = {{key, false}};
    query.offset = 0;
    ctx.slice = [gathered, query, key, take](StandinContext &ctx) {
        StandinStore::Query next = query;
        next.limit = ctx.sliceRows > 0 ? ctx.sliceRows : kSliceRows;
        if (gathered->started)
            next.after.append({key, gathered->lastKey});
        QList<QVariantMap> rows = ctx.services.store->select(next);
        if (!rows.isEmpty()) {
            gathered->started = true;
            gathered->lastKey = rows.last().value(key).toString();
        }
        for (QVariantMap &row : rows) {
            SlicedRow out;
            if (!take(ctx, row, &out))
                continue;
            ctx.gathered += out.json.size() + 1;
            gathered->rows.append(std::move(out));
        }
        return rows.size() < next.limit;
    };
    StandinResult page;
    const bool paged = pageAsked(ctx);
    if (paged)
        pageStart(ctx, page);
    ctx.away = [gathered, descending, page, paged] {
        QList<SlicedRow> &rows = gathered->rows;
        // Read in the order of their keys, so that rows ordered alike stay so.
        std::stable_sort(rows.begin(), rows.end(), [&descending](const SlicedRow &a, const SlicedRow &b) {
            for (qsizetype i = 0; i < a.order.size() && i < b.order.size(); ++i) {
                const QVariant &x = a.order.at(i);
                const QVariant &y = b.order.at(i);
                int c = 0;
                if (x.typeId() == QMetaType::Double && y.typeId() == QMetaType::Double) {
                    const double dx = x.toDouble(), dy = y.toDouble();
                    c = dx < dy ? -1 : (dx > dy ? 1 : 0);
                } else {
                    c = x.toString().compare(y.toString());
                }
                if (c != 0)
                    return descending.value(i) ? c > 0 : c < 0;
            }
            return false;
        });
        StandinResult result = page;
        if (!paged)
            wholePage(result, int(rows.size()));
        result.totalCount = int(rows.size());
        result.recordCount = result.totalCount;
        qsizetype from = 0;
        qsizetype count = rows.size();
        if (paged) {
            from = qMin(rows.size(), qsizetype(result.curPage - 1) * result.pageSize);
            count = qMin(qsizetype(result.pageSize), rows.size() - from);
        }
        qsizetype size = 2;
        for (qsizetype i = from; i < from + count; ++i)
            size += rows.at(i).json.size() + 1;
        QByteArray json;
        json.reserve(size);
        json += '[';
        for (qsizetype i = from; i < from + count; ++i) {
            if (i > from)
                json += ',';
            json += rows.at(i).json;
            rows[i].json.clear(); // what is joined goes, so that the answer is held about once
        }
        json += ']';
        rows.clear();
        result.listJson = json;
        return result;
    };
}

void readInSlices(StandinContext &ctx, const StandinTable &table, const StandinStore::Query &query,
                  const KeepRow &keep)
{
    const QList<QPair<QString, bool>> sort = query.sort;
    QList<bool> descending;
    for (const auto &s : sort)
        descending.append(s.second);
    const StandinTable *t = &table;
    readInSlices(ctx, query, descending,
                 [t, sort, keep](StandinContext &ctx, QVariantMap &row, SlicedRow *out) {
                     if (keep && !keep(ctx, row))
                         return false;
                     takeRow(ctx, *t, sort, row, out);
                     return true;
                 });
}

void takeRow(StandinContext &ctx, const StandinTable &table, const QList<QPair<QString, bool>> &sort,
             QVariantMap &row, SlicedRow *out)
{
    for (const auto &s : sort) {
        const QString value = row.value(s.first).toString();
        out->order.append(table.isNumber(s.first) ? QVariant(value.toDouble()) : QVariant(value));
    }
    StandinRoutes::applyLookups(ctx, row);
    out->json = StandinRoutes::rowJsonText(table, row);
}

StandinResult answerInSlices(StandinContext &ctx, const StandinTable &table,
                             const QList<QPair<QString, QString>> &extra, const KeepRow &keep)
{
    StandinStore::Query query;
    query.table = table.name;
    query.equals = routeScope(ctx) + extra;
    query.sort = requestedOrder(ctx, table);
    readInSlices(ctx, table, query, keep);
    return StandinResult();
}

QString decimalText(double value)
{
    QString text = QString::number(value, 'f', 5);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

StandinResult notFound(const QString &what)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"), what);
}

} // namespace StandinListing

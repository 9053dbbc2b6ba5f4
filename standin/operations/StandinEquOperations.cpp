#include "StandinEquOperations.h"

#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QJsonArray>
#include <algorithm>

namespace {

// The unit-type codes of a "unitTypeCdAin" list: comma-separated, each code optionally written
// as a quoted literal ("'100006','100007'", as older dialogs send it) or plain ("100006,100007").
// The codes are only ever compared as bound values, so a crafted item matches nothing.
QStringList typeCodes(const QString &list)
{
    QStringList codes;
    for (QString code : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        code = code.trimmed();
        if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) && code.endsWith(QLatin1Char('\'')))
            code = code.mid(1, code.size() - 2);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

// The units of the route's table whose type is one of "unitTypeCdAin" or exactly "unitTypeCd";
// every unit when neither is given. Ordered by unit number, unpaged.
StandinResult unitsOfTypes(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const StandinTable *table = store.table(ctx.route.table);
    if (!table || !table->hasColumn(QStringLiteral("unitTypeCd")))
        return StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                      QStringLiteral("The request has no unit table."));
    QStringList codes = typeCodes(ctx.param(QStringLiteral("unitTypeCdAin")));
    const QString exact = ctx.param(QStringLiteral("unitTypeCd")).trimmed();
    if (!exact.isEmpty() && !codes.contains(exact))
        codes << exact;
    const bool everyType = !ctx.hasParam(QStringLiteral("unitTypeCdAin")) && exact.isEmpty();

    QList<QVariantMap> rows;
    auto collect = [&](const QList<QPair<QString, QString>> &equals) {
        StandinStore::Query query;
        query.table = table->name;
        query.equals = equals;
        rows += store.select(query);
    };
    if (everyType) {
        collect({});
    } else {
        for (const QString &code : codes)
            collect({{QStringLiteral("unitTypeCd"), code}});
    }
    std::sort(rows.begin(), rows.end(), [&](const QVariantMap &a, const QVariantMap &b) {
        return a.value(table->key).toString() < b.value(table->key).toString();
    });
    QJsonArray out;
    for (const QVariantMap &row : rows)
        out.append(StandinRoutes::rowToJson(*table, row));
    StandinResult result;
    result.data = out;
    return result;
}

} // namespace

void StandinEquOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("equ.unitsOfTypes", unitsOfTypes);
}

#include "StandinApplySheets.h"

#include "StandinAuth.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "YVQDecimal.h"
#include "YVQQuantity.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

using Kind = StandinApplySheets::Kind;

// Spare parts and materials share the application status dictionary.
const QString kStatuses = QStringLiteral("prt_aps_status");
const QString kCompany = QStringLiteral("orgCpnInfoNo");

// The user who made a sheet as a copy; the sheet a stock drew up names its ship.
const QString kCopiedBy = QStringLiteral("copiedBy");
const QString kStockShip = QStringLiteral("stockShipNo");

const QString kNew = QStringLiteral("100001");

// The header fields a client writes; the rest (status, author, work item) are the server's.
const QStringList kHeader = {QStringLiteral("apsCd"),       QStringLiteral("applier"),
                             QStringLiteral("applyDepart"), QStringLiteral("applyDate"),
                             QStringLiteral("wantedDate"),  QStringLiteral("wantedAddr"),
                             QStringLiteral("apsReason"),   QStringLiteral("memo")};

StandinResult refuse(const Kind &k, const QString &code, const QString &message)
{
    return StandinResult::failure(k.errorPrefix + code, message);
}

QString nowText(const StandinContext &ctx)
{
    return ctx.services.time().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString statusName(StandinStore &store, const QString &code)
{
    return store.selectOne(kStatuses, QStringLiteral("apsStatCd"), code)
        .value(QStringLiteral("apsStatName"))
        .toString();
}

// The session company's sheet of that number; empty when there is none.
QVariantMap sheetOf(const Kind &k, StandinContext &ctx, const QString &apsNo)
{
    if (apsNo.isEmpty())
        return {};
    const QVariantMap sheet = ctx.services.store->selectOne(k.sheets, QStringLiteral("apsNo"), apsNo);
    return sheet.value(kCompany).toString() == ctx.session.companyNo ? sheet : QVariantMap();
}

StandinResult answerOne(StandinContext &ctx, const QString &table, const QVariantMap &row)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(table), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

StandinResult addSheet(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    QVariantMap row;
    for (const QString &field : kHeader)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("apsStatCd"), kNew);
    row.insert(QStringLiteral("apsStatName"), statusName(store, kNew));
    row.insert(QStringLiteral("applierNo"), ctx.session.userNo);
    row.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    row.insert(QStringLiteral("oprTime"), nowText(ctx));
    // The store holds the department to the company's own (the sheets' reference).
    if (!StandinRoutes::insertNumbered(store, k.sheets, row))
        return refuse(k, QStringLiteral("store"), QStringLiteral("The application could not be stored."));
    return answerOne(ctx, k.sheets, row);
}

// A sheet goes with its lines and its history (only while nobody has decided on it: the route's
// lock).
StandinResult deleteSheet(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString apsNo = ctx.param(QStringLiteral("apsNo")).trimmed();
    const QVariantMap sheet = sheetOf(k, ctx, apsNo);
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    if (store.remove(k.sheets, {{QStringLiteral("apsNo"), apsNo}}) != 1)
        return refuse(k, QStringLiteral("store"), QStringLiteral("The application could not be deleted."));
    return StandinResult();
}

// A new sheet with the header and lines of another, drawn up by the caller now; the answer is the
// new sheet, which the client opens for editing.
StandinResult copySheet(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString apsNo = ctx.param(QStringLiteral("apsNo")).trimmed();
    const QVariantMap source = sheetOf(k, ctx, apsNo);
    if (source.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    QVariantMap copy;
    for (const QString &field : kHeader)
        copy.insert(field, source.value(field));
    const QString stamp = ctx.services.time().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString code =
        k.codePrefix + source.value(QStringLiteral("applyDepart")).toString() + QLatin1Char('-') + stamp;
    copy.insert(QStringLiteral("apsCd"), code);
    copy.insert(kCompany, ctx.session.companyNo);
    copy.insert(QStringLiteral("apsStatCd"), kNew);
    copy.insert(QStringLiteral("apsStatName"), statusName(store, kNew));
    copy.insert(QStringLiteral("applierNo"), ctx.session.userNo);
    copy.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    copy.insert(QStringLiteral("oprTime"), nowText(ctx));
    // Its editor saves the copy's header on the right to copy (editorSheet()).
    copy.insert(kCopiedBy, ctx.session.userNo);
    StandinStore::Query query;
    query.table = k.lines;
    query.equals = {{QStringLiteral("apsNo"), apsNo}};
    const QList<QVariantMap> lines = store.select(query);
    if (!store.transaction())
        return refuse(k, QStringLiteral("store"), QStringLiteral("The application could not be copied."));
    // Numbered within the transaction: a copy refused uses up no number.
    const QString newNo = store.nextKey(k.sheets);
    copy.insert(QStringLiteral("apsNo"), newNo);
    bool stored = store.insert(k.sheets, copy);
    for (QVariantMap line : lines) {
        line.insert(QStringLiteral("asdNo"), store.nextKey(k.lines));
        line.insert(QStringLiteral("apsNo"), newNo);
        // What was approved belongs to the old sheet.
        line.insert(QStringLiteral("approvePrtQty"), line.value(QStringLiteral("asdPrtQty")));
        stored = stored && store.insert(k.lines, line);
    }
    if (!stored || !store.commit()) {
        store.rollback();
        return refuse(k, QStringLiteral("store"), QStringLiteral("The application could not be copied."));
    }
    return answerOne(ctx, k.sheets, copy);
}

// A quantity (YVQQuantity) above 0.
bool validQuantity(const QString &text)
{
    YVQDecimal quantity;
    return YVQQuantity::read(text, &quantity) && quantity.sign() > 0;
}

StandinResult checkLine(const Kind &k, StandinContext &ctx, const QVariantMap &values)
{
    if (!validQuantity(values.value(QStringLiteral("asdPrtQty")).toString()))
        return refuse(k, QStringLiteral("quantity"), k.quantityMessage);
    const QString itemNo = values.value(k.itemColumn).toString();
    if (itemNo.isEmpty() || !ctx.services.store->mayRefer(k.lines, k.itemColumn, itemNo))
        return refuse(k, k.itemRefusal, k.itemMessage);
    return StandinResult();
}

StandinResult addLine(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    // The route's lock has found the sheet and its status open to the caller.
    const QVariantMap sheet = sheetOf(k, ctx, ctx.param(QStringLiteral("TDto.apsNo")).trimmed());
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The application does not exist."));
    QVariantMap line;
    for (const QString &field : k.lineFields)
        line.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    StandinResult checked = checkLine(k, ctx, line);
    if (!checked.ok)
        return checked;
    line.insert(QStringLiteral("apsNo"), sheet.value(QStringLiteral("apsNo")));
    line.insert(kCompany, ctx.session.companyNo);
    line.insert(QStringLiteral("approvePrtQty"), line.value(QStringLiteral("asdPrtQty")));
    line.insert(QStringLiteral("approveQtyUnit"), line.value(QStringLiteral("asdQtyUnit")));
    if (!StandinRoutes::insertNumbered(store, k.lines, line))
        return refuse(k, QStringLiteral("store"), QStringLiteral("The line could not be stored."));
    return answerOne(ctx, k.lines, line);
}

QVariantMap lineOf(const Kind &k, StandinContext &ctx, const QString &asdNo)
{
    if (asdNo.isEmpty())
        return {};
    const QVariantMap line = ctx.services.store->selectOne(k.lines, QStringLiteral("asdNo"), asdNo);
    return line.value(kCompany).toString() == ctx.session.companyNo ? line : QVariantMap();
}

StandinResult editLine(const Kind &k, StandinContext &ctx)
{
    const QString asdNo = ctx.param(QStringLiteral("asdNo")).trimmed();
    const QVariantMap line = lineOf(k, ctx, asdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    QVariantMap values;
    for (const QString &field : k.lineFields) {
        if (ctx.hasParam(field))
            values.insert(field, ctx.param(field));
    }
    // A line keeps its part or material.
    values.insert(k.itemColumn, line.value(k.itemColumn));
    QVariantMap merged = line;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        merged.insert(it.key(), it.value());
    StandinResult checked = checkLine(k, ctx, merged);
    if (!checked.ok)
        return checked;
    if (line.value(QStringLiteral("approvePrtQty")).toString() ==
        line.value(QStringLiteral("asdPrtQty")).toString())
        values.insert(QStringLiteral("approvePrtQty"), merged.value(QStringLiteral("asdPrtQty")));
    values.insert(QStringLiteral("approveQtyUnit"), merged.value(QStringLiteral("asdQtyUnit")));
    ctx.services.store->update(k.lines, {{QStringLiteral("asdNo"), asdNo}}, values);
    return StandinResult();
}

StandinResult deleteLine(const Kind &k, StandinContext &ctx)
{
    const QString asdNo = ctx.param(QStringLiteral("asdNo")).trimmed();
    const QVariantMap line = lineOf(k, ctx, asdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    ctx.services.store->remove(k.lines, {{QStringLiteral("asdNo"), asdNo}});
    return StandinResult();
}

// Submitting a sheet without a line is refused, whatever the client counted.
StandinResult sheetHasLines(const Kind &k, StandinContext &ctx, const QVariantMap &sheet, QVariantMap &)
{
    StandinStore::Query query;
    query.table = k.lines;
    query.equals = {{QStringLiteral("apsNo"), sheet.value(QStringLiteral("apsNo")).toString()}};
    if (ctx.services.store->select(query).isEmpty())
        return refuse(k, QStringLiteral("noLines"), k.noLinesMessage);
    return StandinResult();
}

// The editor of a sheet the server has just made saves its header on the right that made it: the
// right to copy for the caller's own copy, the right to draw a sheet up from a ship's stock for a
// sheet drawn up so. Any other header is the sheet dialog's, on the right to edit.
StandinResult editorSheet(const Kind &k, StandinContext &ctx, const QVariantMap &sheet, QVariantMap &)
{
    const auto holds = [&ctx](const QString &right) {
        return StandinAuth::holds(ctx.services, ctx.session.userNo, right);
    };
    const bool ownCopy = !ctx.session.userNo.isEmpty() &&
                         sheet.value(kCopiedBy).toString() == ctx.session.userNo && holds(k.copyRight);
    const bool drawnUp = !sheet.value(kStockShip).toString().isEmpty() && holds(k.drawUpRight);
    if (ownCopy || drawnUp)
        return StandinResult();
    return StandinResult::failure(
        QStringLiteral("tiv-standin-right-missing"),
        QStringLiteral("Only a sheet you have copied, or one drawn up from a ship's stock, can be edited here."));
}

} // namespace

void StandinApplySheets::registerOperations(StandinOperations &operations, const Kind &kind)
{
    const QString m = kind.module;
    operations.add(m + QStringLiteral(".addApply"),
                   [kind](StandinContext &ctx) { return addSheet(kind, ctx); });
    operations.add(m + QStringLiteral(".deleteApply"),
                   [kind](StandinContext &ctx) { return deleteSheet(kind, ctx); });
    operations.add(m + QStringLiteral(".copyApply"),
                   [kind](StandinContext &ctx) { return copySheet(kind, ctx); });
    operations.add(m + QStringLiteral(".addApplyLine"),
                   [kind](StandinContext &ctx) { return addLine(kind, ctx); });
    operations.add(m + QStringLiteral(".editApplyLine"),
                   [kind](StandinContext &ctx) { return editLine(kind, ctx); });
    operations.add(m + QStringLiteral(".deleteApplyLine"),
                   [kind](StandinContext &ctx) { return deleteLine(kind, ctx); });
    operations.addCheck(m + QStringLiteral(".editorSheet"),
                        [kind](StandinContext &ctx, const QVariantMap &sheet, QVariantMap &values) {
                            return editorSheet(kind, ctx, sheet, values);
                        });
    operations.addCheck(m + QStringLiteral(".applyHasLines"),
                        [kind](StandinContext &ctx, const QVariantMap &sheet, QVariantMap &values) {
                            return sheetHasLines(kind, ctx, sheet, values);
                        });
}

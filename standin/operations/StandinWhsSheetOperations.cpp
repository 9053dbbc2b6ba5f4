/*
 * Keeps stock-in and stock-out sheets and books them into a warehouse's stock. Both kinds run
 * through the same code, steered by a SheetKind that names the table, columns and rights. A line
 * request first passes the checks for right, sheet and status, then changes whs_stock_inout; the
 * stock itself is untouched until bookSheet runs. That one sums the sheet's lines per entity in
 * the item's unit and hands signed amounts to bookStock, which writes a movement and the new stock
 * quantity. The readers at the end list what a warehouse holds and what lies outside its alarm
 * limits. The session's company narrows the sheets, lines and stock that are touched.
 */
#include "StandinWhsSheetOperations.h"

#include "StandinAuth.h"
#include "StandinItemUnits.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinResourceNames.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinUnits.h"
#include "YVQQuantity.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

namespace {

const QString kLines = QStringLiteral("whs_stock_inout");
const QString kStock = QStringLiteral("whs_stock");
const QString kEntities = QStringLiteral("cmn_entity");
const QString kMovements = QStringLiteral("whs_entity_dynamic_info");
// The one written status in which a sheet's lines may change; openSheet also takes a sheet with an
// empty status as open.
const QString kOpen = QStringLiteral("050001");

// The two kinds of sheet: where they are kept, their key and status columns, the word of their
// lines ("in" or "out").
struct SheetKind
{
    QString table;
    QString key;
    QString status;
    QString optType;
    QStringList lineRights; // any of them changes the lines of a sheet of this kind
};

// The object is a function-local static, so there is exactly one per kind and its address
// identifies the kind. addSheetLine and bookSheet compare these addresses, so a SheetKind must be
// passed on by reference or pointer; a copy would match neither kind.
const SheetKind &inSheets()
{
    static const SheetKind k{
        QStringLiteral("whs_sheet_in"),
        QStringLiteral("ssiNo"),
        QStringLiteral("ssiStatusNo"),
        QStringLiteral("in"),
        {QStringLiteral("WHS_WHSIN_STOCKINLIST_STOCKIN"), QStringLiteral("WHS_WHSIN_STOCKINLIST_EDIT")}};
    return k;
}

const SheetKind &outSheets()
{
    static const SheetKind k{
        QStringLiteral("whs_sheet_out"),
        QStringLiteral("ssoNo"),
        QStringLiteral("ssoStatusNo"),
        QStringLiteral("out"),
        {QStringLiteral("WHS_WHSOUT_STOCKOUTLIST_STOCKOUT"), QStringLiteral("WHS_WHSOUT_STOCKOUTLIST_EDIT")}};
    return k;
}

// Matches the word exactly, case included, and points to one of the two shared objects. Anything
// else, the empty text too, gives null, which callers must test before use.
const SheetKind *kindOf(const QString &optType)
{
    if (optType == QLatin1String("in"))
        return &inSheets();
    if (optType == QLatin1String("out"))
        return &outSheets();
    return nullptr;
}

// The refusal for bad input and failed writes. A wrong sheet status and a missing right carry
// codes of their own, so they are built where they arise.
StandinResult refused(const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"), message);
}

// All the pairs must match. No sort is set, so a caller that needs a certain order has to sort the
// rows itself, as companyAlarmedStock does.
QList<QVariantMap> rowsWhere(const StandinContext &ctx, const QString &table,
                             const QList<QPair<QString, QString>> &equals)
{
    StandinStore::Query query;
    query.table = table;
    query.equals = equals;
    return ctx.services.store->select(query);
}

} // namespace

namespace StandinWhsSheetOperations {

// The row is read by its key alone and the company is compared afterwards, so another company's
// row is answered just like a missing one. The value is trimmed only for this lookup: a caller
// that goes on to store or query the number has to trim it too.
QVariantMap ownRow(const StandinContext &ctx, const QString &table, const QString &key, const QString &value,
                   const QString &companyColumn)
{
    if (value.trimmed().isEmpty())
        return {};
    const QVariantMap row = ctx.services.store->selectOne(table, key, value.trimmed());
    if (row.isEmpty() || row.value(companyColumn).toString() != ctx.session.companyNo)
        return {};
    return row;
}

// The unit is compared as it comes, so callers trim it first. An ok result carries no data.
StandinResult knownUnit(const StandinContext &ctx, const QString &unitNo)
{
    if (unitNo.isEmpty() ||
        ctx.services.store->selectOne(QStringLiteral("cmn_unit"), QStringLiteral("unitNo"), unitNo).isEmpty())
        return refused(QStringLiteral("Please select a material unit"));
    return {};
}

// This ends the caller's transaction on both paths, so it has to be the last step of an operation.
// The table must exist, as its definition is used to build the answer from the line passed in.
StandinResult insertLine(StandinContext &ctx, const QString &table, const QVariantMap &line)
{
    StandinStore &store = *ctx.services.store;
    if (!store.insert(table, line)) {
        // The rollback also takes back what the caller wrote earlier in the transaction, such as a
        // stock entity entityFor has just made for this line.
        store.rollback();
        return refused(QStringLiteral("The line could not be saved."));
    }
    store.commit();
    StandinResult result;
    result.data = StandinRoutes::rowToJson(*store.table(table), line);
    return result;
}

StandinResult removeLine(StandinContext &ctx, const QString &table, const QString &key,
                         const QVariantMap &line)
{
    // Exactly one row must go: a line that is already gone counts as a refusal, not as a success.
    if (ctx.services.store->remove(table, {{key, line.value(key).toString()}}) != 1)
        return refused(QStringLiteral("The line could not be deleted."));
    return {};
}

// The name is read from the company's own master record before anything else, which also proves
// that the number exists. Call it inside a transaction, since it may insert an entity that has to
// vanish again if the line is not stored.
StandinResult entityFor(StandinContext &ctx, const QString &type, const QString &realNo, QString *entityNo)
{
    QString name;
    if (type == QLatin1String("030001")) {
        name = ownRow(ctx, QStringLiteral("prt_part_info"), QStringLiteral("prtNo"), realNo,
                      QStringLiteral("orgCpnInfoNo"))
                   .value(QStringLiteral("prtName"))
                   .toString();
    } else if (type == QLatin1String("030003")) {
        name = ownRow(ctx, QStringLiteral("mtr_material_info"), QStringLiteral("materialInfoNo"), realNo,
                      QStringLiteral("orgCpnInfoNo"))
                   .value(QStringLiteral("materialInfoName"))
                   .toString();
    } else {
        return refused(QStringLiteral("Only spare parts and materials are taken into stock."));
    }
    // An empty name covers a missing record, one of another company and one that has no name; none
    // of them gets a stock entity.
    if (name.isEmpty())
        return StandinListing::notFound(QStringLiteral("The part or material was not found."));
    // The type belongs to the search because a part and a material may carry the same number. The
    // number is trimmed here and on insert, as ownRow does; otherwise " P1" and "P1" would become
    // two entities with separate stocks.
    const QList<QVariantMap> known = rowsWhere(ctx, kEntities,
                                               {{QStringLiteral("orgCpnInfoNo"), ctx.session.companyNo},
                                                {QStringLiteral("entityRealNo"), realNo.trimmed()},
                                                {QStringLiteral("entityType"), type}});
    // A known entity is reused as it stands: its stored name is not brought up to date with the
    // master record.
    if (!known.isEmpty()) {
        *entityNo = known.first().value(QStringLiteral("entityNo")).toString();
        return {};
    }
    StandinStore &store = *ctx.services.store;
    *entityNo = store.nextKey(kEntities);
    const QVariantMap entity = {{QStringLiteral("entityNo"), *entityNo},
                                {QStringLiteral("orgCpnInfoNo"), ctx.session.companyNo},
                                {QStringLiteral("entityRealNo"), realNo.trimmed()},
                                {QStringLiteral("entityName"), name},
                                {QStringLiteral("entityType"), type},
                                {QStringLiteral("memo"), QString()}};
    if (!store.insert(kEntities, entity))
        return refused(QStringLiteral("The stock entity could not be saved."));
    return {};
}

// bookStock inserts a row only when this finds none, which keeps one row for each warehouse,
// entity and company.
QVariantMap stockRow(const StandinContext &ctx, const QString &whsNo, const QString &entityNo)
{
    const QList<QVariantMap> rows = rowsWhere(ctx, kStock,
                                              {{QStringLiteral("whsNo"), whsNo},
                                               {QStringLiteral("entityNo"), entityNo},
                                               {QStringLiteral("companyNo"), ctx.session.companyNo}});
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// The movement of an entity a booking makes, as the trace lists of parts and materials show it.
bool writeMovement(StandinContext &ctx, const QString &whsNo, const QString &entityNo,
                   const YVQDecimal &change, const QString &unitNo, const QString &way)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap entity = store.selectOne(kEntities, QStringLiteral("entityNo"), entityNo);
    const auto nameOf = [&store](const QString &table, const QString &key, const QVariant &value,
                                 const QString &column) {
        // A number without a row gives an empty name, so a missing dictionary entry or unit does
        // not stop the booking.
        return store.selectOne(table, key, value.toString()).value(column).toString();
    };
    // Names are stored as text beside the numbers, so a later renaming does not alter the trace.
    // The quantity is stored without its sign: a change of -3 is kept as 3, and only the way's
    // name can tell the direction. The change must already be in the unit passed with it.
    const QVariantMap movement = {
        {QStringLiteral("wsioNo"), store.nextKey(kMovements)},
        {QStringLiteral("entityNo"), entityNo},
        {QStringLiteral("entityRealNo"), entity.value(QStringLiteral("entityRealNo"))},
        {QStringLiteral("entityType"), entity.value(QStringLiteral("entityType"))},
        {QStringLiteral("entityName"), entity.value(QStringLiteral("entityName"))},
        {QStringLiteral("entityTypeName"),
         nameOf(QStringLiteral("cmn_dict"), QStringLiteral("dictId"),
                entity.value(QStringLiteral("entityType")), QStringLiteral("dictName"))},
        {QStringLiteral("orgName"),
         nameOf(QStringLiteral("whs_warehouse"), QStringLiteral("whsNo"), whsNo, QStringLiteral("whsName"))},
        {QStringLiteral("inoutWayName"), way},
        {QStringLiteral("wsioQuantity"), (change.sign() < 0 ? -change : change).text()},
        {QStringLiteral("unitName"),
         nameOf(QStringLiteral("cmn_unit"), QStringLiteral("unitNo"), unitNo, QStringLiteral("unitName"))},
        {QStringLiteral("ssioTime"), ctx.services.time().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        // The employee's name, as the sheets and their history name whoever acted.
        {QStringLiteral("empName"), nameOf(QStringLiteral("auth_user"), QStringLiteral("userNo"),
                                           ctx.session.userNo, QStringLiteral("empName"))},
        {QStringLiteral("orgCpnInfoNo"), ctx.session.companyNo}};
    return store.insert(kMovements, movement);
}

// Entities are handled one after another, each one read, converted, checked and written before the
// next. A refusal at the third entity therefore leaves the writes of the first two in place, and
// the caller must roll its transaction back whenever the result is not ok.
StandinResult bookStock(StandinContext &ctx, const QString &whsNo, const QMap<QString, YVQDecimal> &changes,
                        const QMap<QString, QString> &units, const QString &noun, const MovementWay &way)
{
    StandinStore &store = *ctx.services.store;
    const QString company = ctx.session.companyNo;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const QVariantMap stock = stockRow(ctx, whsNo, it.key());
        // Without a stock row the text is empty and the warehouse counts as holding 0, so a first
        // stock-in starts from there.
        const YVQDecimal held = YVQDecimal::fromText(stock.value(QStringLiteral("stockQuantity")).toString());
        // A stock row counts in its own unit, its item's when it was made.
        const QString unitNo =
            stock.isEmpty() ? units.value(it.key()) : stock.value(QStringLiteral("unitNo")).toString();
        YVQDecimal change = it.value();
        // An entity given no unit is booked with its number as it stands. Otherwise the change is
        // converted to the stock row's unit, because adding amounts in different units would spoil
        // the stock.
        if (!units.value(it.key()).isEmpty()) {
            const StandinResult counted =
                StandinUnits::convert(store, it.value(), units.value(it.key()), unitNo, &change);
            if (!counted.ok)
                return counted;
        }
        // With 10 held, a change of -4 leaves 6, and -10 leaves 0, which is allowed. A change of
        // -12 would give -2 and is refused.
        const YVQDecimal now = held + change;
        if (now.sign() < 0) {
            const QString name = store.selectOne(kEntities, QStringLiteral("entityNo"), it.key())
                                     .value(QStringLiteral("entityName"))
                                     .toString();
            // Both figures are in the stock row's unit, so they can be compared even when the
            // sheet's lines were given in another one. The change is negated to show the amount
            // taken, 12 rather than -12.
            return refused(QStringLiteral("The warehouse holds %1 of %2, less than the %3 takes out (%4).")
                               .arg(held.text(), name, noun, (-change).text()));
        }
        // Every change booked is a movement; a line that changes nothing moves nothing.
        if (!change.isZero() && !writeMovement(ctx, whsNo, it.key(), change, unitNo, way(change)))
            return refused(QStringLiteral("The stock could not be booked."));
        // The new total is written, not a difference, so the row must not change between reading
        // and writing. The map holds each entity once, which is why several lines of one entity
        // have to be summed before the call.
        const QString quantity = now.text();
        // A change of zero gets here too: it writes no movement, but an entity without a stock row
        // still receives one with quantity 0.
        if (stock.isEmpty()) {
            const QVariantMap row = {{QStringLiteral("stockNo"), store.nextKey(kStock)},
                                     {QStringLiteral("entityNo"), it.key()},
                                     {QStringLiteral("whsNo"), whsNo},
                                     {QStringLiteral("stockQuantity"), quantity},
                                     {QStringLiteral("unitNo"), unitNo},
                                     {QStringLiteral("keepLocation"), QString()},
                                     {QStringLiteral("memo"), QString()},
                                     {QStringLiteral("companyNo"), company}};
            if (!store.insert(kStock, row))
                return refused(QStringLiteral("The stock could not be booked."));
            continue;
        }
        // Anything but one updated row fails the booking. The movement has already been written by
        // then, so only the caller's rollback keeps the trace and the stock in step.
        if (store.update(kStock,
                         {{QStringLiteral("stockNo"), stock.value(QStringLiteral("stockNo")).toString()}},
                         {{QStringLiteral("stockQuantity"), quantity}}) != 1)
            return StandinResult::failure(QStringLiteral("tiv-standin-request-refused"),
                                          QStringLiteral("The stock could not be booked."));
    }
    return {};
}

} // namespace StandinWhsSheetOperations

using StandinWhsSheetOperations::entityFor;
using StandinWhsSheetOperations::insertLine;
using StandinWhsSheetOperations::knownUnit;
using StandinWhsSheetOperations::ownRow;
using StandinWhsSheetOperations::removeLine;
using StandinWhsSheetOperations::stockRow;

namespace {

// The sheet of the kind with that number, while it is still open; else why not. (A line names
// its sheet and the sheet's kind together, which no route's lock reads: the lines' routes ask here.)
StandinResult openSheet(const StandinContext &ctx, const SheetKind &kind, const QString &number,
                        QVariantMap *sheet)
{
    *sheet = ownRow(ctx, kind.table, kind.key, number);
    // The caller's sheet is filled before the checks, so its content may be used only when the
    // result is ok.
    if (sheet->isEmpty())
        return StandinListing::notFound(QStringLiteral("The stock sheet was not found."));
    // The status column differs between the two kinds, so it is read through the kind.
    const QString status = sheet->value(kind.status).toString();
    if (!status.isEmpty() && status != kOpen)
        return StandinResult::failure(
            QStringLiteral("tiv-standin-transition-wrongStatus"),
            QStringLiteral("The stock sheet %1 has been submitted and cannot be changed.")
                .arg(number.trimmed()));
    return {};
}

// An open sheet whose lines the user may change: the line routes take the rights of both kinds, and
// a sheet's lines need those of its own kind (stock-in rights change no stock-out sheet).
StandinResult openSheetForLines(StandinContext &ctx, const SheetKind &kind, const QString &number,
                                QVariantMap *sheet)
{
    // The right is tested before the sheet is read, so a user without it gets this answer even
    // when the sheet does not exist or is closed.
    if (!StandinAuth::holds(ctx.services, ctx.session.userNo, kind.lineRights))
        return StandinResult::failure(
            QStringLiteral("tiv-standin-right-missing"),
            QStringLiteral("You may not do this: it needs the right %1.")
                .arg(StandinResourceNames::rights(*ctx.services.modules, kind.lineRights, ctx.chinese())));
    return openSheet(ctx, kind, number, sheet);
}

// A count of a sheet's line: a quantity above zero. The text itself is what the store keeps.
bool countOf(const QString &text, YVQDecimal *value)
{
    // The sign is looked at only once the text has been read as a number. Zero and negative counts
    // are refused because the direction comes from the sheet's kind: a count of -2 on a stock-out
    // sheet would otherwise add stock when booked.
    return YVQQuantity::read(text, value) && value->sign() > 0;
}

StandinResult badQuantity()
{
    return refused(QStringLiteral("The quantity must be a number above 0 with at most five decimals."));
}

// A line of a sheet: a stock-in line names the part or material ("entityRealNo", "entityType"),
// a stock-out line the stock entity the sheet's warehouse holds ("WhsStockInout.EntityNo").
StandinResult addSheetLine(StandinContext &ctx)
{
    // The kind decides in which table the sheet number is looked up and whose rights count, so it
    // must be known before anything else.
    const SheetKind *kind = kindOf(ctx.param(QStringLiteral("WhsStockInout.optType")).trimmed());
    if (!kind)
        return refused(QStringLiteral("A stock line is either \"in\" or \"out\"."));
    const QString sheetNo = ctx.param(QStringLiteral("WhsStockInout.wssIoNo")).trimmed();
    QVariantMap sheet;
    // The checks from here to the unit only read, and they run before the transaction opens, so
    // their refusals can return without a rollback.
    StandinResult r = openSheetForLines(ctx, *kind, sheetNo, &sheet);
    if (!r.ok)
        return r;
    YVQDecimal quantity;
    const QString quantityText = ctx.param(QStringLiteral("WhsStockInout.wsioQuantity")).trimmed();
    if (!countOf(quantityText, &quantity))
        return badQuantity();
    const QString unitNo = ctx.param(QStringLiteral("WhsStockInout.UnitNo")).trimmed();
    r = knownUnit(ctx, unitNo);
    if (!r.ok)
        return r;
    StandinStore &store = *ctx.services.store;
    // The transaction covers a stock entity made on the way as well as the line. From here on each
    // way out has to close it: the refusal below rolls back, and insertLine commits or rolls back.
    store.transaction();
    QString entityNo;
    // Comparing addresses is enough, since kindOf hands out the shared objects themselves.
    if (kind == &inSheets()) {
        r = entityFor(ctx, ctx.param(QStringLiteral("entityType")).trimmed(),
                      ctx.param(QStringLiteral("entityRealNo")), &entityNo);
    } else {
        entityNo = ctx.param(QStringLiteral("WhsStockInout.EntityNo")).trimmed();
        // Only the presence of a stock row is tested, not its quantity. Whether enough is held is
        // decided in bookStock, as the stock may change before the sheet is booked.
        if (stockRow(ctx, sheet.value(QStringLiteral("whsNo")).toString(), entityNo).isEmpty())
            r = refused(QStringLiteral("The warehouse holds no stock of this entity."));
    }
    if (!r.ok) {
        store.rollback();
        return r;
    }
    // Lines of both kinds share one table, so optType is stored beside the sheet number to tell a
    // stock-in sheet from a stock-out sheet with the same number. bookSheet finds its lines by the
    // number, optType and companyNo written here.
    const QVariantMap line = {{QStringLiteral("wsioNo"), store.nextKey(kLines)},
                              {QStringLiteral("entityNo"), entityNo},
                              {QStringLiteral("wssIoNo"), sheetNo},
                              {QStringLiteral("wsioQuantity"), quantityText},
                              {QStringLiteral("unitNo"), unitNo},
                              {QStringLiteral("optType"), kind->optType},
                              {QStringLiteral("companyNo"), ctx.session.companyNo}};
    return insertLine(ctx, kLines, line);
}

// The line "wsioNo" of an open sheet.
StandinResult openLine(StandinContext &ctx, QVariantMap *line)
{
    *line = ownRow(ctx, kLines, QStringLiteral("wsioNo"), ctx.param(QStringLiteral("wsioNo")));
    if (line->isEmpty())
        return StandinListing::notFound(QStringLiteral("The line was not found."));
    // The kind comes from the stored line and not from the request, so a caller cannot choose
    // which kind's rights are tested.
    const SheetKind *kind = kindOf(line->value(QStringLiteral("optType")).toString());
    if (!kind)
        return StandinListing::notFound(QStringLiteral("The line was not found."));
    // The sheet's row is not needed further; only the outcome of the checks is passed on.
    QVariantMap sheet;
    return openSheetForLines(ctx, *kind, line->value(QStringLiteral("wssIoNo")).toString(), &sheet);
}

// Only the quantity of a line changes: its entity and unit are the ones it was added with.
StandinResult editSheetLine(StandinContext &ctx)
{
    QVariantMap line;
    StandinResult r = openLine(ctx, &line);
    if (!r.ok)
        return r;
    // The parsed value serves the check alone, as the trimmed text is what gets stored.
    YVQDecimal quantity;
    const QString quantityText = ctx.param(QStringLiteral("wsioQuantity")).trimmed();
    if (!countOf(quantityText, &quantity))
        return badQuantity();
    const QString wsioNo = line.value(QStringLiteral("wsioNo")).toString();
    if (ctx.services.store->update(kLines, {{QStringLiteral("wsioNo"), wsioNo}},
                                   {{QStringLiteral("wsioQuantity"), quantityText}}) != 1)
        return refused(QStringLiteral("The line could not be saved."));
    return {};
}

StandinResult deleteSheetLine(StandinContext &ctx)
{
    QVariantMap line;
    // openLine both fetches the line and checks that it may change; its refusal is returned as it
    // is, and nothing is removed then.
    const StandinResult r = openLine(ctx, &line);
    return r.ok ? removeLine(ctx, kLines, QStringLiteral("wsioNo"), line) : r;
}

// A sheet goes with its lines, which belong to it (only an open one: the route's lock).
StandinResult deleteSheet(StandinContext &ctx, const SheetKind &kind)
{
    const QString number = ctx.param(kind.key).trimmed();
    // The company is tested here because the removal below goes by the sheet's number alone.
    if (ownRow(ctx, kind.table, kind.key, number).isEmpty())
        return StandinListing::notFound(QStringLiteral("The stock sheet was not found."));
    if (ctx.services.store->remove(kind.table, {{kind.key, number}}) != 1)
        return refused(QStringLiteral("The stock sheet could not be deleted."));
    return {};
}

// What the warehouse "whsNo" holds of the entity type "entityType" (every type when empty), with
// the names a pick shows.
StandinResult heldEntities(StandinContext &ctx)
{
    const QString whsNo = ctx.param(QStringLiteral("whsNo")).trimmed();
    if (ownRow(ctx, QStringLiteral("whs_warehouse"), QStringLiteral("whsNo"), whsNo).isEmpty())
        return StandinListing::notFound(QStringLiteral("The warehouse was not found."));
    const QString type = ctx.param(QStringLiteral("entityType")).trimmed();
    StandinStore &store = *ctx.services.store;
    QJsonArray rows;
    for (const QVariantMap &stock : rowsWhere(
             ctx, kStock,
             {{QStringLiteral("whsNo"), whsNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}})) {
        // bookStock leaves an emptied row in place with quantity 0, so such rows have to be left
        // out here for the list to show only what can be taken.
        if (YVQDecimal::fromText(stock.value(QStringLiteral("stockQuantity")).toString()).sign() <= 0)
            continue;
        // A stock row carries only the entity's number, so the type to filter by and the names
        // have to come from the entity.
        const QVariantMap entity = store.selectOne(kEntities, QStringLiteral("entityNo"),
                                                   stock.value(QStringLiteral("entityNo")).toString());
        if (!type.isEmpty() && entity.value(QStringLiteral("entityType")).toString() != type)
            continue;
        QJsonObject row = StandinRoutes::rowToJson(*store.table(kStock), stock);
        for (const char *column : {"entityName", "entityType", "entityRealNo"})
            row.insert(QLatin1String(column), entity.value(QLatin1String(column)).toString());
        // This is the unit of the stock row, the one its quantity is counted in, which may differ
        // from the item's present unit.
        row.insert(QStringLiteral("unitName"),
                   store
                       .selectOne(QStringLiteral("cmn_unit"), QStringLiteral("unitNo"),
                                  stock.value(QStringLiteral("unitNo")).toString())
                       .value(QStringLiteral("unitName"))
                       .toString());
        rows.append(row);
    }
    StandinResult result;
    result.data = rows;
    return result;
}

// Books a submitted sheet's lines into its warehouse's stock, inside the submit's transaction: a
// stock-in adds, a stock-out takes away.
StandinResult bookSheet(StandinContext &ctx, const SheetKind &kind, const QVariantMap &sheet)
{
    const bool out = &kind == &outSheets();
    // Signed totals per entity: stock-out lines of 3 and 4 for the same entity become one change
    // of -7. The stock is thus checked once against the whole sheet, and one movement is written
    // instead of two.
    QMap<QString, YVQDecimal> moved;
    QMap<QString, QString> units;
    StandinStore &store = *ctx.services.store;
    for (const QVariantMap &line : rowsWhere(ctx, kLines,
                                             {{QStringLiteral("wssIoNo"), sheet.value(kind.key).toString()},
                                              {QStringLiteral("optType"), kind.optType},
                                              {QStringLiteral("companyNo"), ctx.session.companyNo}})) {
        // A line counts in the unit it was given in; the stock in the unit its item is counted in.
        const QString entityNo = line.value(QStringLiteral("entityNo")).toString();
        const QString lineUnit = line.value(QStringLiteral("unitNo")).toString();
        // Lines of one entity may come in different units, so each is converted to the item's unit
        // before it is added. For an item counted in kilograms, lines of 500 g and 2 kg add up to
        // 2.5.
        const QString itemUnit = StandinItemUnits::entityUnit(store, entityNo);
        YVQDecimal quantity;
        const StandinResult counted = StandinItemUnits::inItemUnit(
            store, YVQDecimal::fromText(line.value(QStringLiteral("wsioQuantity")).toString()), lineUnit,
            itemUnit, &quantity);
        // Nothing has been written while the lines are being summed, so a line that cannot be
        // converted stops the booking before the stock is touched.
        if (!counted.ok)
            return counted;
        moved[entityNo] += out ? -quantity : quantity;
        units.insert(entityNo, itemUnit.isEmpty() ? lineUnit : itemUnit);
    }
    // The movements are called by the sheet's way of stocking in or out.
    const QString way =
        store
            .selectOne(QStringLiteral("whs_inout_way"), QStringLiteral("inoutWayCd"),
                       sheet.value(out ? QStringLiteral("ssoType") : QStringLiteral("ssiType")).toString())
            .value(QStringLiteral("inoutWayName"))
            .toString();
    // A sheet moves stock in one direction only, so the same name serves whatever the change is. A
    // sheet without lines gives an empty map, and the booking succeeds without writing anything.
    return StandinWhsSheetOperations::bookStock(ctx, sheet.value(QStringLiteral("whsNo")).toString(), moved,
                                                units, QStringLiteral("sheet"),
                                                [way](const YVQDecimal &) { return way; });
}

// Gives an empty text when no row has the key.
QString nameOf(const StandinContext &ctx, const QString &table, const QString &key, const QString &value,
               const QString &column)
{
    return ctx.services.store->selectOne(table, key, value).value(column).toString();
}

// The stock of the warehouse "whsNo" outside the limits of its alarm rules: below the low limit
// or above the high one (no stock at all counts as 0).
void addAlarmedStock(StandinContext &ctx, const QVariantMap &warehouse, QJsonArray &rows)
{
    const QString whsNo = warehouse.value(QStringLiteral("whsNo")).toString();
    for (const QVariantMap &rule : rowsWhere(
             ctx, QStringLiteral("whs_alarm"),
             {{QStringLiteral("whsNo"), whsNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}})) {
        const QString entityNo = rule.value(QStringLiteral("entityNo")).toString();
        // A rule is judged even when the warehouse has no stock row for its entity: with a low
        // limit of 5 and nothing there, the quantity is 0 and the entity is listed with an empty
        // stockNo.
        const QVariantMap stock = stockRow(ctx, whsNo, entityNo);
        const YVQDecimal quantity =
            YVQDecimal::fromText(stock.value(QStringLiteral("stockQuantity")).toString());
        // The limits are counted in the unit of the stock (its item's where there is none), the
        // rule's unit being of its kind.
        StandinStore &store = *ctx.services.store;
        const QString ruleUnit = rule.value(QStringLiteral("unitNo")).toString();
        // The unit is taken from the stock row, then from the item and last from the rule itself,
        // so a rule for an entity without either still compares in its own unit.
        QString unitNo = stock.value(QStringLiteral("unitNo")).toString();
        if (unitNo.isEmpty())
            unitNo = StandinItemUnits::entityUnit(store, entityNo);
        if (unitNo.isEmpty())
            unitNo = ruleUnit;
        YVQDecimal low = YVQDecimal::fromText(rule.value(QStringLiteral("alarmLo")).toString());
        YVQDecimal high = YVQDecimal::fromText(rule.value(QStringLiteral("alarmHi")).toString());
        // A rule without a unit counts in the stock's.
        const bool counted =
            ruleUnit.isEmpty() || (StandinUnits::convert(store, low, ruleUnit, unitNo, &low).ok &&
                                   StandinUnits::convert(store, high, ruleUnit, unitNo, &high).ok);
        // The limits themselves are still in order: with 5 and 20, both 5 and 20 are passed over,
        // while 4.9 and 20.1 are listed. A rule whose unit cannot be converted is skipped, so that
        // it does not fail the whole list.
        if (!counted || (quantity >= low && quantity <= high))
            continue;
        const QVariantMap entity = store.selectOne(kEntities, QStringLiteral("entityNo"), entityNo);
        QJsonObject row;
        row.insert(QStringLiteral("alarmNo"), rule.value(QStringLiteral("alarmNo")).toString());
        row.insert(QStringLiteral("stockNo"), stock.value(QStringLiteral("stockNo")).toString());
        row.insert(QStringLiteral("entityNo"), entityNo);
        row.insert(QStringLiteral("entityName"), entity.value(QStringLiteral("entityName")).toString());
        row.insert(QStringLiteral("entityType"), entity.value(QStringLiteral("entityType")).toString());
        row.insert(QStringLiteral("entityTypeName"),
                   nameOf(ctx, QStringLiteral("cmn_dict"), QStringLiteral("dictId"),
                          entity.value(QStringLiteral("entityType")).toString(), QStringLiteral("dictName")));
        row.insert(QStringLiteral("whsNo"), whsNo);
        row.insert(QStringLiteral("whsName"), warehouse.value(QStringLiteral("whsName")).toString());
        // Doubles are used for the answer only; the comparison above was made on the decimals.
        row.insert(QStringLiteral("stockQuantity"), quantity.toDouble());
        // Both limits are shown after conversion, in the unit named by unitNo. A low limit of 2 kg
        // for stock counted in grams appears as 2000.
        row.insert(QStringLiteral("alarmLo"), low.toDouble());
        row.insert(QStringLiteral("alarmHi"), high.toDouble());
        row.insert(QStringLiteral("unitNo"), unitNo);
        row.insert(QStringLiteral("unitName"),
                   nameOf(ctx, QStringLiteral("cmn_unit"), QStringLiteral("unitNo"), unitNo,
                          QStringLiteral("unitName")));
        // Rows are added to the caller's array, which lets companyAlarmedStock gather several
        // warehouses into one list.
        rows.append(row);
    }
}

StandinResult alarmedStock(StandinContext &ctx)
{
    const QString whsNo = ctx.param(QStringLiteral("whsNo")).trimmed();
    const QVariantMap warehouse =
        ownRow(ctx, QStringLiteral("whs_warehouse"), QStringLiteral("whsNo"), whsNo);
    // The whole warehouse row is kept, because addAlarmedStock takes both its number and its name
    // from it.
    if (warehouse.isEmpty())
        return StandinListing::notFound(QStringLiteral("The warehouse was not found."));
    StandinResult result;
    QJsonArray rows;
    addAlarmedStock(ctx, warehouse, rows);
    result.data = rows;
    return result;
}

// The alarmed stock of every warehouse of the company (the work station's list).
StandinResult companyAlarmedStock(StandinContext &ctx)
{
    QList<QVariantMap> warehouses = rowsWhere(ctx, QStringLiteral("whs_warehouse"),
                                              {{QStringLiteral("companyNo"), ctx.session.companyNo}});
    // Groups the list by warehouse in a fixed order. The numbers are compared as text, so "10"
    // comes before "9".
    std::sort(warehouses.begin(), warehouses.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("whsNo")).toString() < b.value(QStringLiteral("whsNo")).toString();
    });
    StandinResult result;
    QJsonArray rows;
    // The const view keeps the range loop from detaching, and so copying, the shared Qt list.
    for (const QVariantMap &warehouse : std::as_const(warehouses))
        addAlarmedStock(ctx, warehouse, rows);
    result.data = rows;
    return result;
}

} // namespace

namespace StandinWhsSheetOperations {

// The two deletions and the two bookings are the same functions with the kind bound by a lambda,
// so a change to deleteSheet or bookSheet affects both kinds.
void registerOperations(StandinOperations &operations)
{
    operations.add(QStringLiteral("whs.addSheetLine"), addSheetLine);
    operations.add(QStringLiteral("whs.editSheetLine"), editSheetLine);
    operations.add(QStringLiteral("whs.deleteSheetLine"), deleteSheetLine);
    operations.add(QStringLiteral("whs.deleteSheetIn"),
                   [](StandinContext &ctx) { return deleteSheet(ctx, inSheets()); });
    operations.add(QStringLiteral("whs.deleteSheetOut"),
                   [](StandinContext &ctx) { return deleteSheet(ctx, outSheets()); });
    operations.addReader(QStringLiteral("whs.heldEntities"), heldEntities);
    operations.addReader(QStringLiteral("whs.alarmedStock"), alarmedStock);
    operations.addReader(QStringLiteral("whs.companyAlarmedStock"), companyAlarmedStock);
    // The row handed in must be the sheet itself, since its number, warehouse and way are read
    // from it. The third argument is not used: booking changes nothing in the sheet's values.
    operations.addCheck(QStringLiteral("whs.bookSheetIn"),
                        [](StandinContext &ctx, const QVariantMap &row, QVariantMap &) {
                            return bookSheet(ctx, inSheets(), row);
                        });
    operations.addCheck(QStringLiteral("whs.bookSheetOut"),
                        [](StandinContext &ctx, const QVariantMap &row, QVariantMap &) {
                            return bookSheet(ctx, outSheets(), row);
                        });
}

} // namespace StandinWhsSheetOperations

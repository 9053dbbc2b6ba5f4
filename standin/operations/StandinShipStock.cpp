#include "StandinShipStock.h"

#include "StandinListing.h"
#include "StandinMessages.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "YVQDecimal.h"
#include "YVQQuantity.h"

#include <QDateTime>
#include <QJsonValue>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace {

using Kind = StandinShipStock::Kind;
using Join = StandinStore::Join;

const QString kCompany = QStringLiteral("orgCpnInfoNo");
const QString kShipNode = QStringLiteral("100004");
const QString kShipDepartment = QStringLiteral("100005");
const QString kNew = QStringLiteral("100001");
// The ship a sheet was drawn up for from its stock settings (a column clients never see).
const QString kStockShip = QStringLiteral("stockShipNo");
// The largest amount the setting dialog lets a user type (eight digits).
const YVQDecimal kMaxAmount(99999999);

StandinResult refuse(const Kind &k, const QString &code, const QString &message)
{
    return StandinResult::failure(k.errorPrefix + code, message);
}

QList<QVariantMap> rowsWhere(StandinStore &store, const QString &table,
                             const QList<QPair<QString, QString>> &equals)
{
    StandinStore::Query query;
    query.table = table;
    query.equals = equals;
    return store.select(query);
}

// The session company's ship of that number; empty when there is none.
QVariantMap shipOf(StandinContext &ctx, const QString &shipNo)
{
    if (shipNo.isEmpty())
        return {};
    const QVariantMap ship =
        ctx.services.store->selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), shipNo);
    return ship.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? ship : QVariantMap();
}

// The node and every node below it in a tree of stdNo/stdParent (a node met twice is not followed
// again).
QSet<QString> nodesUnder(StandinStore &store, const QString &tree, const QString &node)
{
    QMultiHash<QString, QString> children;
    for (const QVariantMap &n : rowsWhere(store, tree, {}))
        children.insert(n.value(QStringLiteral("stdParent")).toString(),
                        n.value(QStringLiteral("stdNo")).toString());
    QSet<QString> under{node};
    QList<QString> pending{node};
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        for (const QString &child : children.values(current)) {
            if (!under.contains(child)) {
                under.insert(child);
                pending.append(child);
            }
        }
    }
    return under;
}

// The ship's node of the organisation tree (empty when it has none).
QString shipNode(StandinContext &ctx, const QString &shipNo)
{
    for (const QVariantMap &n :
         rowsWhere(*ctx.services.store, QStringLiteral("org_info"),
                   {{QStringLiteral("orgEntityNo"), shipNo}, {QStringLiteral("orgTypeCd"), kShipNode}})) {
        if (n.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo)
            return n.value(QStringLiteral("stdNo")).toString();
    }
    return {};
}

// The department of the ship a sheet drawn up from its stock is filed under: the ship's first
// department in the tree's order. The application windows list, and their approvers take, only
// sheets of a department; a ship without one gets a sheet without a department, which its editor
// then asks for.
QString shipDepartment(StandinContext &ctx, const QString &shipNode)
{
    if (shipNode.isEmpty())
        return {};
    QList<QVariantMap> departments = rowsWhere(*ctx.services.store, QStringLiteral("org_info"),
                                               {{QStringLiteral("stdParent"), shipNode},
                                                {QStringLiteral("orgTypeCd"), kShipDepartment},
                                                {QStringLiteral("companyNo"), ctx.session.companyNo}});
    if (departments.isEmpty())
        return {};
    std::sort(departments.begin(), departments.end(), [](const QVariantMap &a, const QVariantMap &b) {
        const int x = a.value(QStringLiteral("stdIndex")).toString().toInt();
        const int y = b.value(QStringLiteral("stdIndex")).toString().toInt();
        return x != y ? x < y
                      : a.value(QStringLiteral("stdNo")).toString() <
                            b.value(QStringLiteral("stdNo")).toString();
    });
    return departments.first().value(QStringLiteral("stdNo")).toString();
}

// The warehouses on board the ship: the company's filed under the ship's node of the organisation
// or below it, by number, with their names (none when the ship has no node).
QHash<QString, QString> warehousesOnBoard(StandinContext &ctx, const QString &shipNo)
{
    StandinStore &store = *ctx.services.store;
    QHash<QString, QString> warehouses;
    const QString node = shipNode(ctx, shipNo);
    if (node.isEmpty())
        return warehouses;
    const QSet<QString> nodes = nodesUnder(store, QStringLiteral("org_info"), node);
    for (const QVariantMap &w : rowsWhere(store, QStringLiteral("whs_warehouse"),
                                          {{QStringLiteral("companyNo"), ctx.session.companyNo}})) {
        if (nodes.contains(w.value(QStringLiteral("orgNo")).toString()))
            warehouses.insert(w.value(QStringLiteral("whsNo")).toString(),
                              w.value(QStringLiteral("whsName")).toString());
    }
    return warehouses;
}

Join::Table joined(const QString &table, const QString &as, const QString &column = QString(),
                   const QString &to = QString())
{
    Join::Table t;
    t.table = table;
    t.as = as;
    t.column = column;
    t.to = to;
    return t;
}

// The company's item of the kind that the column `to` names ("i").
void joinItems(const Kind &k, const StandinContext &ctx, const QString &to, Join &join)
{
    Join::Table items = joined(k.itemTable, QStringLiteral("i"), k.itemColumn, to);
    items.equals = {{kCompany, ctx.session.companyNo}};
    join.tables << items;
}

// The item's unit ("u"), looked up where it has one.
Join withUnits(Join join)
{
    Join::Table unit = joined(QStringLiteral("cmn_unit"), QStringLiteral("u"), QStringLiteral("unitNo"),
                              QStringLiteral("i.unitNo"));
    unit.optional = true;
    join.tables << unit;
    return join;
}

// Narrows the items ("i") to those filed under the node "stdNo" of the kind's tree or below it
// (no node: every item).
void fileUnderNode(const Kind &k, StandinContext &ctx, Join &join)
{
    const QString node = ctx.param(QStringLiteral("stdNo")).trimmed();
    if (node.isEmpty())
        return;
    const QStringList nodes = nodesUnder(*ctx.services.store, k.typeTable, node).values();
    for (Join::Table &t : join.tables) {
        if (t.as == QLatin1String("i"))
            t.among.append({QStringLiteral("stdNo"), nodes});
    }
}

// What the warehouses hold of the company's items of the kind: their stock rows ("s") of the
// company, each with its stock entity ("e") and the item it stands for.
Join stockOf(const Kind &k, const StandinContext &ctx, const QStringList &warehouses)
{
    Join join;
    Join::Table stock = joined(QStringLiteral("whs_stock"), QStringLiteral("s"));
    stock.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    stock.among = {{QStringLiteral("whsNo"), warehouses}};
    Join::Table entity = joined(QStringLiteral("cmn_entity"), QStringLiteral("e"), QStringLiteral("entityNo"),
                                QStringLiteral("s.entityNo"));
    entity.equals = {{kCompany, ctx.session.companyNo}, {QStringLiteral("entityType"), k.entityType}};
    join.tables << stock << entity;
    joinItems(k, ctx, QStringLiteral("e.entityRealNo"), join);
    return join;
}

// The company's settings of the kind ("c") whose item is the company's, with it.
Join settingsOf(const Kind &k, const StandinContext &ctx)
{
    Join join;
    Join::Table settings = joined(k.settings, QStringLiteral("c"));
    settings.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    join.tables << settings;
    joinItems(k, ctx, QStringLiteral("c.") + k.itemColumn, join);
    return join;
}

// The join's rows the request asks for, in the join's order: the page it names, and how many rows
// there are in all, or every row on one page. The store orders, pages and counts them.
QList<QVariantMap> pageOf(const StandinContext &ctx, StandinStore &store, Join join, StandinResult &result)
{
    if (!StandinListing::pageAsked(ctx)) {
        const QList<QVariantMap> rows = store.select(join);
        StandinListing::wholePage(result, int(rows.size()));
        return rows;
    }
    join.offset = int(qMin<qint64>(StandinListing::pageStart(ctx, result), INT_MAX));
    join.limit = result.pageSize;
    int total = 0;
    const QList<QVariantMap> rows = store.select(join, &total);
    result.totalCount = qMax(0, total);
    result.recordCount = result.totalCount;
    return rows;
}

// The rows of the join whose key column of its first table holds one of the keys, by key, read a
// few hundred at a time.
QHash<QString, QVariantMap> rowsByKey(StandinStore &store, Join join, const QString &key,
                                      const QStringList &keys)
{
    const QString column = join.tables.first().as + QLatin1Char('.') + key;
    if (!join.columns.contains(column))
        join.columns << column;
    QHash<QString, QVariantMap> rows;
    constexpr qsizetype kKeysAtOnce = 500;
    for (qsizetype i = 0; i < keys.size(); i += kKeysAtOnce) {
        Join part = join;
        part.tables.first().among.append({key, keys.mid(i, kKeysAtOnce)});
        for (const QVariantMap &row : store.select(part))
            rows.insert(row.value(column).toString(), row);
    }
    return rows;
}

// The item's columns a row shows, as a join reads them ("i." and its unit's name "u.unitName").
QStringList itemColumns(const Kind &k)
{
    QStringList columns{QStringLiteral("i.") + k.itemColumn, QStringLiteral("i.stdNo"),
                        QStringLiteral("i.unitNo"), QStringLiteral("u.unitName")};
    for (const QString &field : k.itemFields)
        columns << QStringLiteral("i.") + field;
    return columns;
}

// The item's fields as a row shows them.
void addItemFields(const Kind &k, const QVariantMap &joinedRow, QJsonObject &row)
{
    const auto item = [&joinedRow](const QString &column) {
        return joinedRow.value(QStringLiteral("i.") + column).toString();
    };
    row.insert(k.itemColumn, item(k.itemColumn));
    row.insert(QStringLiteral("stdNo"), item(QStringLiteral("stdNo")));
    for (const QString &field : k.itemFields)
        row.insert(field, item(field));
    const QString unitNo = item(QStringLiteral("unitNo"));
    row.insert(QStringLiteral("unitNo"), unitNo);
    row.insert(QStringLiteral("unitName"),
               unitNo.isEmpty() ? QString() : joinedRow.value(QStringLiteral("u.unitName")).toString());
}

void addShipFields(const QVariantMap &ship, QJsonObject &row)
{
    row.insert(QStringLiteral("shipNo"), ship.value(QStringLiteral("shipNo")).toString());
    row.insert(QStringLiteral("shipNameCn"), ship.value(QStringLiteral("shipNameCn")).toString());
    row.insert(QStringLiteral("shipNameEn"), ship.value(QStringLiteral("shipNameEn")).toString());
}

// The rows, paged when the route is.
StandinResult answer(const StandinContext &ctx, const QList<QJsonObject> &rows)
{
    StandinResult result;
    QJsonArray out;
    for (const QJsonObject &row : StandinListing::paged(ctx, result, rows))
        out.append(row);
    result.data = out;
    return result;
}

// The columns of a setting's row, as settingsOf() reads them.
QStringList settingColumns(const Kind &k)
{
    QStringList columns = itemColumns(k);
    for (const QString &column : {k.settingKey, k.wanted, k.minimum, QStringLiteral("memo")})
        columns << QStringLiteral("c.") + column;
    return columns;
}

QJsonObject settingRow(const Kind &k, const QVariantMap &joinedRow, const QVariantMap &ship)
{
    const auto setting = [&joinedRow](const QString &column) {
        return joinedRow.value(QStringLiteral("c.") + column).toString();
    };
    QJsonObject row;
    addItemFields(k, joinedRow, row);
    row.insert(k.settingKey, setting(k.settingKey));
    addShipFields(ship, row);
    row.insert(k.wanted, setting(k.wanted).toDouble());
    row.insert(k.minimum, setting(k.minimum).toDouble());
    row.insert(QStringLiteral("memo"), setting(QStringLiteral("memo")));
    return row;
}

// The settings of the ship (of the item "prtNo", of the number "spcNo" where they are asked for)
// whose items are filed under the node asked for, in setting order.
StandinResult shipSettings(const Kind &k, StandinContext &ctx)
{
    const QVariantMap ship = shipOf(ctx, ctx.param(QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return answer(ctx, {});
    Join settings = settingsOf(k, ctx);
    Join::Table &own = settings.tables.first();
    own.equals.append({QStringLiteral("shipNo"), ship.value(QStringLiteral("shipNo")).toString()});
    for (const QString &column : {k.itemColumn, k.settingKey}) {
        const QString only = ctx.param(column).trimmed();
        if (!only.isEmpty())
            own.equals.append({column, only});
    }
    fileUnderNode(k, ctx, settings);
    settings = withUnits(settings);
    settings.columns = settingColumns(k);
    settings.sort = {{QStringLiteral("c.") + k.settingKey, false}};
    StandinResult result;
    QJsonArray out;
    for (const QVariantMap &row : pageOf(ctx, *ctx.services.store, settings, result))
        out.append(settingRow(k, row, ship));
    result.data = out;
    return result;
}

// The one setting a dialog edits: named by its number, on its ship (and of its item, when one is
// named). Without its number nothing is read, so that a setting is never taken for another one of
// the ship; a number of another ship or item answers nothing.
StandinResult shipSetting(const Kind &k, StandinContext &ctx)
{
    if (ctx.param(k.settingKey).trimmed().isEmpty())
        return refuse(k, QStringLiteral("missing"), QStringLiteral("The setting to read is not named."));
    return shipSettings(k, ctx);
}

// An amount is a quantity (YVQQuantity) above 0 of at most eight digits; "00" is no amount.
bool validAmount(const QString &text, YVQDecimal *value)
{
    return YVQQuantity::read(text, value) && value->sign() > 0 && *value <= kMaxAmount;
}

StandinResult checkAmounts(const Kind &k, const QString &wanted, const QString &minimum)
{
    YVQDecimal w;
    YVQDecimal m;
    if (!validAmount(wanted, &w))
        return refuse(k, QStringLiteral("amount"), QStringLiteral("Retain amount should pass 0."));
    if (!validAmount(minimum, &m))
        return refuse(k, QStringLiteral("amount"), QStringLiteral("Min amount should pass 0."));
    if (m > w)
        return refuse(k, QStringLiteral("amount"),
                      QStringLiteral("The Min Amount can not large than Retain Amount."));
    return StandinResult();
}

StandinResult answerSetting(const Kind &k, StandinContext &ctx, const QVariantMap &setting)
{
    StandinResult result;
    QJsonObject row = StandinRoutes::rowToJson(*ctx.services.store->table(k.settings), setting);
    result.data = row;
    return result;
}

StandinResult addSetting(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString prefix = QStringLiteral("TDto.");
    const QVariantMap ship = shipOf(ctx, ctx.param(prefix + QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return refuse(k, QStringLiteral("ship"), QStringLiteral("Please select ship."));
    const QString shipNo = ship.value(QStringLiteral("shipNo")).toString();
    const QString itemNo = ctx.param(prefix + k.itemColumn).trimmed();
    if (itemNo.isEmpty() || !store.mayRefer(k.settings, k.itemColumn, itemNo))
        return refuse(k, QStringLiteral("item"), k.itemMessage);
    const QString wanted = ctx.param(prefix + k.wanted).trimmed();
    const QString minimum = ctx.param(prefix + k.minimum).trimmed();
    StandinResult checked = checkAmounts(k, wanted, minimum);
    if (!checked.ok)
        return checked;
    if (!rowsWhere(store, k.settings,
                   {{QStringLiteral("companyNo"), ctx.session.companyNo},
                    {QStringLiteral("shipNo"), shipNo},
                    {k.itemColumn, itemNo}})
             .isEmpty())
        return refuse(k, QStringLiteral("duplicate"), k.duplicateMessage);
    QVariantMap setting;
    setting.insert(QStringLiteral("shipNo"), shipNo);
    setting.insert(k.itemColumn, itemNo);
    setting.insert(k.wanted, wanted);
    setting.insert(k.minimum, minimum);
    setting.insert(QStringLiteral("memo"), ctx.param(prefix + QStringLiteral("memo")));
    setting.insert(QStringLiteral("companyNo"), ctx.session.companyNo);
    if (!StandinRoutes::insertNumbered(store, k.settings, setting))
        return refuse(k, QStringLiteral("store"), QStringLiteral("The record could not be saved."));
    return answerSetting(k, ctx, setting);
}

// A setting keeps its ship and its item; only the amounts and the memo change.
StandinResult editSetting(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString key = ctx.param(k.settingKey).trimmed();
    const QVariantMap setting =
        key.isEmpty() ? QVariantMap() : store.selectOne(k.settings, k.settingKey, key);
    if (setting.isEmpty() || setting.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
        return StandinListing::notFound(QStringLiteral("The record was not found."));
    const QString wanted = ctx.param(k.wanted).trimmed();
    const QString minimum = ctx.param(k.minimum).trimmed();
    StandinResult checked = checkAmounts(k, wanted, minimum);
    if (!checked.ok)
        return checked;
    const QVariantMap values{{k.wanted, wanted},
                             {k.minimum, minimum},
                             {QStringLiteral("memo"), ctx.param(QStringLiteral("memo"))}};
    if (store.update(k.settings, {{k.settingKey, key}}, values) != 1)
        return refuse(k, QStringLiteral("store"), QStringLiteral("The record could not be changed."));
    QVariantMap stored = setting;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        stored.insert(it.key(), it.value());
    return answerSetting(k, ctx, stored);
}

// The stock of the ship's warehouses, one row per item and warehouse, for the items filed under the
// node asked for: ordered by the item's name and the warehouse's name read as one text, then as the
// stock is numbered.
StandinResult shipStock(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap ship = shipOf(ctx, ctx.param(QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return answer(ctx, {});
    const QHash<QString, QString> warehouses =
        warehousesOnBoard(ctx, ship.value(QStringLiteral("shipNo")).toString());
    Join lines = stockOf(k, ctx, warehouses.keys());
    fileUnderNode(k, ctx, lines);
    lines.tables << joined(QStringLiteral("whs_warehouse"), QStringLiteral("w"), QStringLiteral("whsNo"),
                           QStringLiteral("s.whsNo"));
    lines = withUnits(lines);
    lines.columns = itemColumns(k) << QStringLiteral("s.stockNo") << QStringLiteral("s.whsNo")
                                   << QStringLiteral("s.stockQuantity");
    lines.sortAsOneText = {QStringLiteral("i.") + k.itemName, QStringLiteral("w.whsName")};
    lines.sort = {{QStringLiteral("s.stockNo"), false}};
    StandinResult result;
    QJsonArray out;
    for (const QVariantMap &line : pageOf(ctx, store, lines, result)) {
        const QString whsNo = line.value(QStringLiteral("s.whsNo")).toString();
        QJsonObject row;
        addItemFields(k, line, row);
        row.insert(QStringLiteral("stockNo"), line.value(QStringLiteral("s.stockNo")).toString());
        row.insert(QStringLiteral("whsNo"), whsNo);
        row.insert(QStringLiteral("whsName"), warehouses.value(whsNo));
        row.insert(QStringLiteral("stockQuantity"),
                   line.value(QStringLiteral("s.stockQuantity")).toString().toDouble());
        out.append(row);
    }
    result.data = out;
    return result;
}

// A setting whose item the ship's warehouses hold less of than its minimum, and what they hold.
struct Shortage
{
    QString setting;
    YVQDecimal stock;
    int ship = 0; // of the ships asked about
};

// The ship's shortages, in setting order: the store sums up what the warehouses on board hold of
// each setting's item and keeps the settings whose sum is below the minimum, both as decimals. With
// `total`, those from `offset` on, at most `limit` of them, and how many there are in all; with
// `after`, only those of settings after that one.
QList<Shortage> shortagesOf(const Kind &k, StandinContext &ctx, const QString &shipNo, int ship = 0,
                            qint64 offset = 0, qint64 limit = -1, int *total = nullptr,
                            const QString &after = QString())
{
    // The settings alone: what their rows show (the item among it) is read for the page only.
    Join sums;
    Join::Table settings = joined(k.settings, QStringLiteral("c"));
    settings.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo},
                       {QStringLiteral("shipNo"), shipNo}};
    if (!after.isEmpty())
        settings.after = {{k.settingKey, after}};
    sums.tables << settings;
    Join::Table entity = joined(QStringLiteral("cmn_entity"), QStringLiteral("e"),
                                QStringLiteral("entityRealNo"), QStringLiteral("c.") + k.itemColumn);
    entity.equals = {{kCompany, ctx.session.companyNo}, {QStringLiteral("entityType"), k.entityType}};
    Join::Table stock = joined(QStringLiteral("whs_stock"), QStringLiteral("s"), QStringLiteral("entityNo"),
                               QStringLiteral("e.entityNo"));
    stock.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    stock.among = {{QStringLiteral("whsNo"), warehousesOnBoard(ctx, shipNo).keys()}};
    sums.summed = {entity, stock};
    sums.sum = QStringLiteral("s.stockQuantity");
    sums.sumBelow = QStringLiteral("c.") + k.minimum;
    const QString key = QStringLiteral("c.") + k.settingKey;
    sums.columns = {key};
    sums.sort = {{key, false}};
    sums.offset = int(qMin<qint64>(offset, INT_MAX));
    sums.limit = int(qMin<qint64>(limit, INT_MAX));
    QList<Shortage> shortages;
    for (const QVariantMap &row : ctx.services.store->select(sums, total))
        shortages.append({row.value(key).toString(),
                          YVQDecimal::fromText(row.value(QStringLiteral("sum")).toString()), ship});
    return shortages;
}

// The settings of the shortages, by number.
QHash<QString, QVariantMap> shortSettings(const Kind &k, StandinContext &ctx,
                                          const QList<Shortage> &shortages)
{
    QStringList keys;
    for (const Shortage &s : shortages)
        keys << s.setting;
    Join settings = withUnits(settingsOf(k, ctx));
    settings.columns = settingColumns(k);
    return rowsByKey(*ctx.services.store, settings, k.settingKey, keys);
}

// The shortages of the ships, ship after ship: all of them, or the page the request names, of each
// ship only those on the page read, and every ship's counted.
StandinResult answerShortages(const Kind &k, StandinContext &ctx, const QList<QVariantMap> &ships)
{
    StandinResult result;
    QList<Shortage> page;
    const auto shipNo = [&ships](int i) {
        return ships.at(i).value(QStringLiteral("shipNo")).toString();
    };
    if (!StandinListing::pageAsked(ctx)) {
        for (int i = 0; i < ships.size(); ++i)
            page << shortagesOf(k, ctx, shipNo(i), i);
        StandinListing::wholePage(result, int(page.size()));
    } else {
        const qint64 start = StandinListing::pageStart(ctx, result);
        const qint64 end = start + result.pageSize;
        qint64 before = 0; // shortages of the ships before this one
        for (int i = 0; i < ships.size(); ++i) {
            const qint64 offset = qMax<qint64>(0, start - before);
            int count = 0;
            page << shortagesOf(k, ctx, shipNo(i), i, offset, qMax<qint64>(0, end - before - offset), &count);
            before += qMax(0, count);
        }
        result.totalCount = int(qMin<qint64>(before, INT_MAX));
        result.recordCount = result.totalCount;
    }
    const QHash<QString, QVariantMap> settings = shortSettings(k, ctx, page);
    QJsonArray out;
    for (const Shortage &s : page) {
        if (!settings.contains(s.setting))
            continue;
        QJsonObject row = settingRow(k, settings.value(s.setting), ships.at(s.ship));
        row.insert(QStringLiteral("stockQuantity"), s.stock.toDouble());
        out.append(row);
    }
    result.data = out;
    return result;
}

StandinResult stockAlarm(const Kind &k, StandinContext &ctx)
{
    const QVariantMap ship = shipOf(ctx, ctx.param(QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return answer(ctx, {});
    return answerShortages(k, ctx, {ship});
}

// The shortages of every ship of the company (the work station's list). Asked whole, it is read as
// the long lists are, a slice at a time, ship after ship, each slice's rows made as it is read; a
// ship's shortages are read a slice at a time too, after the last setting read, so that what a
// list under way holds is where it stands, not a ship's list.
StandinResult companyStockAlarm(const Kind &k, StandinContext &ctx)
{
    QList<QVariantMap> ships = rowsWhere(*ctx.services.store, QStringLiteral("org_ship"),
                                         {{QStringLiteral("companyNo"), ctx.session.companyNo}});
    std::sort(ships.begin(), ships.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("shipNo")).toString() < b.value(QStringLiteral("shipNo")).toString();
    });
    if (StandinListing::pageAsked(ctx))
        return answerShortages(k, ctx, ships);
    struct Read
    {
        QList<QVariantMap> ships;
        int next = 0;  // the ship whose shortages are read next
        QString after; // of that ship, the last setting read (empty: none yet)
        qint64 rows = 0;
    };
    auto read = std::make_shared<Read>();
    read->ships = ships;
    ctx.listed = true;
    ctx.listOut.clear();
    ctx.listRows = 0;
    ctx.slice = [k, read](StandinContext &ctx) {
        const int most = ctx.sliceRows > 0 ? ctx.sliceRows : StandinListing::kSliceRows;
        QList<Shortage> slice;
        while (slice.isEmpty() && read->next < read->ships.size()) {
            const int ship = read->next;
            slice = shortagesOf(k, ctx, read->ships.at(ship).value(QStringLiteral("shipNo")).toString(), ship,
                                0, most, nullptr, read->after);
            // A slice short of the most asked for ends its ship.
            if (slice.size() < most) {
                ++read->next;
                read->after.clear();
            } else {
                read->after = slice.last().setting;
            }
        }
        const QHash<QString, QVariantMap> settings = shortSettings(k, ctx, slice);
        for (const Shortage &s : slice) {
            if (!settings.contains(s.setting))
                continue;
            QJsonObject row = settingRow(k, settings.value(s.setting), read->ships.at(s.ship));
            row.insert(QStringLiteral("stockQuantity"), s.stock.toDouble());
            if (read->rows++ > 0)
                ctx.listOut += ',';
            ctx.listOut += QJsonDocument(row).toJson(QJsonDocument::Compact);
        }
        ctx.listRows = read->rows;
        return read->next >= read->ships.size();
    };
    ctx.away = [read] {
        StandinResult result;
        StandinListing::wholePage(result, int(read->rows));
        return result;
    };
    return StandinResult();
}

StandinResult answerSheet(const Kind &k, StandinContext &ctx, const QVariantMap &sheet)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(k.sheets), {sheet}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// A new application sheet of the caller's for the ship, filed under the ship's department, with a
// line per shortage asking for what brings the stock back to the retained amount. Without a
// shortage nothing is made. While the sheet drawn up last for the ship is still new, that sheet is
// answered again instead of a second one, so asking twice edits one sheet.
StandinResult applyFromSettings(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap ship = shipOf(ctx, ctx.param(QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return refuse(k, QStringLiteral("ship"), QStringLiteral("Please select ship."));
    const QString shipNo = ship.value(QStringLiteral("shipNo")).toString();
    const QList<QVariantMap> open = rowsWhere(
        store, k.sheets,
        {{kCompany, ctx.session.companyNo}, {kStockShip, shipNo}, {QStringLiteral("apsStatCd"), kNew}});
    if (!open.isEmpty())
        return answerSheet(k, ctx, open.last());
    const QList<Shortage> shortages = shortagesOf(k, ctx, shipNo);
    if (shortages.isEmpty())
        return refuse(k, QStringLiteral("noShortage"), k.noShortageMessage);
    const QHash<QString, QVariantMap> settings = shortSettings(k, ctx, shortages);
    const QDateTime now = ctx.services.time();
    const QString department = shipDepartment(ctx, shipNode(ctx, shipNo));
    QVariantMap sheet;
    const QString apsNo = store.nextKey(k.sheets);
    sheet.insert(QStringLiteral("apsNo"), apsNo);
    sheet.insert(kCompany, ctx.session.companyNo);
    sheet.insert(QStringLiteral("apsStatCd"), kNew);
    sheet.insert(QStringLiteral("apsStatName"),
                 store.selectOne(QStringLiteral("prt_aps_status"), QStringLiteral("apsStatCd"), kNew)
                     .value(QStringLiteral("apsStatName")));
    sheet.insert(QStringLiteral("apsCd"), QString(k.codePrefix + department + QLatin1Char('-') +
                                                  now.toString(QStringLiteral("yyyyMMddhhmmss"))));
    sheet.insert(QStringLiteral("applierNo"), ctx.session.userNo);
    // The applicant is the employee who draws the sheet up, by name as the login shows it.
    const QString employee =
        store.selectOne(QStringLiteral("auth_user"), QStringLiteral("userNo"), ctx.session.userNo)
            .value(QStringLiteral("empName"))
            .toString();
    sheet.insert(QStringLiteral("applier"), employee.isEmpty() ? ctx.session.userName : employee);
    sheet.insert(QStringLiteral("applyDepart"), department);
    // A shortage is wanted at once.
    const QString today = now.toString(QStringLiteral("yyyy-MM-dd"));
    sheet.insert(QStringLiteral("applyDate"), today);
    sheet.insert(QStringLiteral("wantedDate"), today);
    // The reason is written in the language of the user who draws the sheet up.
    const QString shipName =
        ship.value(ctx.chinese() ? QStringLiteral("shipNameCn") : QStringLiteral("shipNameEn")).toString();
    sheet.insert(
        QStringLiteral("apsReason"),
        StandinMessages::text(QStringLiteral("Stock below the minimum on board %1"), ctx.chinese())
            .arg(shipName.isEmpty() ? ship.value(QStringLiteral("shipNameEn")).toString() : shipName));
    sheet.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    sheet.insert(QStringLiteral("oprTime"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    sheet.insert(kStockShip, shipNo);
    if (!store.transaction())
        return refuse(k, QStringLiteral("store"), QStringLiteral("The record could not be saved."));
    bool stored = store.insert(k.sheets, sheet);
    for (const Shortage &s : shortages) {
        const QVariantMap setting = settings.value(s.setting);
        const QString quantity =
            (YVQDecimal::fromText(setting.value(QStringLiteral("c.") + k.wanted).toString()) - s.stock)
                .text();
        const QString unit = setting.value(QStringLiteral("i.unitNo")).toString();
        const QVariantMap line{{QStringLiteral("asdNo"), store.nextKey(k.lines)},
                               {QStringLiteral("apsNo"), apsNo},
                               {k.itemColumn, setting.value(QStringLiteral("i.") + k.itemColumn)},
                               {QStringLiteral("asdPrtQty"), quantity},
                               {QStringLiteral("approvePrtQty"), quantity},
                               {QStringLiteral("asdQtyUnit"), unit},
                               {QStringLiteral("approveQtyUnit"), unit},
                               {kCompany, ctx.session.companyNo}};
        stored = stored && store.insert(k.lines, line);
    }
    if (!stored || !store.commit()) {
        store.rollback();
        return refuse(k, QStringLiteral("store"), QStringLiteral("The record could not be saved."));
    }
    return answerSheet(k, ctx, sheet);
}

// The catalogue's edit of an item. A new name reaches the warehouse entity that stands for the
// item, whose name the warehouses' lists show (stock, sheets, checks, alarm rules); the movements
// keep the name they were booked under.
StandinResult editItem(const Kind &k, StandinContext &ctx)
{
    StandinRoute plain = ctx.route;
    plain.kind = QStringLiteral("edit");
    plain.operation.clear();
    StandinContext edit(ctx.services, ctx.request, plain);
    edit.session = ctx.session;
    edit.hasSession = ctx.hasSession;
    const StandinResult saved = StandinRoutes::run(edit);
    const QString itemNo = ctx.param(ctx.route.prefix + k.itemColumn);
    if (!saved.ok || !ctx.hasParam(ctx.route.prefix + k.itemName))
        return saved;
    const QVariantMap item = ctx.services.store->selectOne(k.itemTable, k.itemColumn, itemNo);
    ctx.services.store->update(QStringLiteral("cmn_entity"),
                               {{QStringLiteral("entityType"), k.entityType},
                                {QStringLiteral("entityRealNo"), itemNo},
                                {QStringLiteral("orgCpnInfoNo"), ctx.session.companyNo}},
                               {{QStringLiteral("entityName"), item.value(k.itemName)}});
    return saved;
}

} // namespace

void StandinShipStock::registerOperations(StandinOperations &operations, const Kind &kind)
{
    const QString m = kind.module;
    operations.addReader(m + QStringLiteral(".shipSettings"),
                         [kind](StandinContext &ctx) { return shipSettings(kind, ctx); });
    operations.addReader(m + QStringLiteral(".shipSetting"),
                         [kind](StandinContext &ctx) { return shipSetting(kind, ctx); });
    operations.addReader(m + QStringLiteral(".shipStock"),
                         [kind](StandinContext &ctx) { return shipStock(kind, ctx); });
    operations.addReader(m + QStringLiteral(".stockAlarm"),
                         [kind](StandinContext &ctx) { return stockAlarm(kind, ctx); });
    operations.addReader(m + QStringLiteral(".companyStockAlarm"),
                         [kind](StandinContext &ctx) { return companyStockAlarm(kind, ctx); });
    operations.add(m + QStringLiteral(".addShipSetting"),
                   [kind](StandinContext &ctx) { return addSetting(kind, ctx); });
    operations.add(m + QStringLiteral(".editShipSetting"),
                   [kind](StandinContext &ctx) { return editSetting(kind, ctx); });
    operations.add(m + QStringLiteral(".editItem"),
                   [kind](StandinContext &ctx) { return editItem(kind, ctx); });
    operations.add(m + QStringLiteral(".applyFromSettings"),
                   [kind](StandinContext &ctx) { return applyFromSettings(kind, ctx); });
}

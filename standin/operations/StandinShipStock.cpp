#include "StandinShipStock.h"

#include "StandinListing.h"
#include "StandinMessages.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDateTime>
#include <QJsonValue>

#include <algorithm>
#include <functional>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

using Kind = StandinShipStock::Kind;

const QString kCompany = QStringLiteral("orgCpnInfoNo");
const QString kShipNode = QStringLiteral("100004");
const QString kShipDepartment = QStringLiteral("100005");
const QString kNew = QStringLiteral("100001");
// The ship a sheet was drawn up for from its stock settings (a column clients never see).
const QString kStockShip = QStringLiteral("stockShipNo");
// The largest amount the setting dialog lets a user type (eight digits).
const double kMaxAmount = 99999999;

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
    QList<QVariantMap> departments =
        rowsWhere(*ctx.services.store, QStringLiteral("org_info"),
                  {{QStringLiteral("stdParent"), shipNode},
                   {QStringLiteral("orgTypeCd"), kShipDepartment},
                   {QStringLiteral("companyNo"), ctx.session.companyNo}});
    if (departments.isEmpty())
        return {};
    std::sort(departments.begin(), departments.end(), [](const QVariantMap &a, const QVariantMap &b) {
        const int x = a.value(QStringLiteral("stdIndex")).toString().toInt();
        const int y = b.value(QStringLiteral("stdIndex")).toString().toInt();
        return x != y ? x < y : a.value(QStringLiteral("stdNo")).toString() < b.value(QStringLiteral("stdNo")).toString();
    });
    return departments.first().value(QStringLiteral("stdNo")).toString();
}

// The company's items by number.
QHash<QString, QVariantMap> itemsOf(const Kind &k, StandinContext &ctx)
{
    QHash<QString, QVariantMap> items;
    for (const QVariantMap &item :
         rowsWhere(*ctx.services.store, k.itemTable, {{kCompany, ctx.session.companyNo}}))
        items.insert(item.value(k.itemColumn).toString(), item);
    return items;
}

QString unitName(StandinStore &store, const QString &unitNo)
{
    if (unitNo.isEmpty())
        return {};
    return store.selectOne(QStringLiteral("cmn_unit"), QStringLiteral("unitNo"), unitNo)
        .value(QStringLiteral("unitName"))
        .toString();
}

struct StockLine
{
    QString itemNo;
    QString whsNo;
    QString whsName;
    QString stockNo;
    double quantity = 0;
};

// What the warehouses of the ship hold of the kind's items, one line per item and warehouse.
QList<StockLine> stockOnBoard(const Kind &k, StandinContext &ctx, const QString &shipNo)
{
    StandinStore &store = *ctx.services.store;
    const QString node = shipNode(ctx, shipNo);
    if (node.isEmpty())
        return {};
    const QSet<QString> nodes = nodesUnder(store, QStringLiteral("org_info"), node);
    QHash<QString, QString> warehouses;
    for (const QVariantMap &w : rowsWhere(store, QStringLiteral("whs_warehouse"),
                                          {{QStringLiteral("companyNo"), ctx.session.companyNo}})) {
        if (nodes.contains(w.value(QStringLiteral("orgNo")).toString()))
            warehouses.insert(w.value(QStringLiteral("whsNo")).toString(),
                              w.value(QStringLiteral("whsName")).toString());
    }
    QHash<QString, QString> entities; // entity number -> item number
    for (const QVariantMap &e :
         rowsWhere(store, QStringLiteral("cmn_entity"),
                   {{kCompany, ctx.session.companyNo}, {QStringLiteral("entityType"), k.entityType}}))
        entities.insert(e.value(QStringLiteral("entityNo")).toString(),
                        e.value(QStringLiteral("entityRealNo")).toString());
    QList<StockLine> lines;
    for (const QVariantMap &s : rowsWhere(store, QStringLiteral("whs_stock"),
                                          {{QStringLiteral("companyNo"), ctx.session.companyNo}})) {
        const QString whsNo = s.value(QStringLiteral("whsNo")).toString();
        const QString entityNo = s.value(QStringLiteral("entityNo")).toString();
        if (!warehouses.contains(whsNo) || !entities.contains(entityNo))
            continue;
        StockLine line;
        line.itemNo = entities.value(entityNo);
        line.whsNo = whsNo;
        line.whsName = warehouses.value(whsNo);
        line.stockNo = s.value(QStringLiteral("stockNo")).toString();
        line.quantity = s.value(QStringLiteral("stockQuantity")).toString().toDouble();
        lines.append(line);
    }
    return lines;
}

// The item's fields as a row shows them.
void addItemFields(const Kind &k, StandinStore &store, const QVariantMap &item, QJsonObject &row)
{
    for (const QString &field : k.itemFields)
        row.insert(field, item.value(field).toString());
    row.insert(QStringLiteral("unitNo"), item.value(QStringLiteral("unitNo")).toString());
    row.insert(QStringLiteral("unitName"), unitName(store, item.value(QStringLiteral("unitNo")).toString()));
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

// Whether the item is filed under the node "stdNo" (or below it); no node: every item.
std::function<bool(const QVariantMap &)> underNode(const Kind &k, StandinContext &ctx)
{
    const QString node = ctx.param(QStringLiteral("stdNo")).trimmed();
    if (node.isEmpty())
        return [](const QVariantMap &) {
            return true;
        };
    const QSet<QString> nodes = nodesUnder(*ctx.services.store, k.typeTable, node);
    return [nodes](const QVariantMap &item) {
        return nodes.contains(item.value(QStringLiteral("stdNo")).toString());
    };
}

// The company's settings of the ship.
QList<QVariantMap> settingsOf(const Kind &k, StandinContext &ctx, const QString &shipNo)
{
    return rowsWhere(
        *ctx.services.store, k.settings,
        {{QStringLiteral("companyNo"), ctx.session.companyNo}, {QStringLiteral("shipNo"), shipNo}});
}

QJsonObject settingRow(const Kind &k, StandinStore &store, const QVariantMap &setting,
                       const QVariantMap &item, const QVariantMap &ship)
{
    QJsonObject row;
    row.insert(k.settingKey, setting.value(k.settingKey).toString());
    row.insert(k.itemColumn, setting.value(k.itemColumn).toString());
    row.insert(QStringLiteral("stdNo"), item.value(QStringLiteral("stdNo")).toString());
    addItemFields(k, store, item, row);
    addShipFields(ship, row);
    row.insert(k.wanted, setting.value(k.wanted).toString().toDouble());
    row.insert(k.minimum, setting.value(k.minimum).toString().toDouble());
    row.insert(QStringLiteral("memo"), setting.value(QStringLiteral("memo")).toString());
    return row;
}

StandinResult shipSettings(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap ship = shipOf(ctx, ctx.param(QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return answer(ctx, {});
    const QHash<QString, QVariantMap> items = itemsOf(k, ctx);
    const auto filed = underNode(k, ctx);
    const QString onlyItem = ctx.param(k.itemColumn).trimmed();
    const QString onlySetting = ctx.param(k.settingKey).trimmed();
    QList<QJsonObject> rows;
    for (const QVariantMap &setting : settingsOf(k, ctx, ship.value(QStringLiteral("shipNo")).toString())) {
        const QString itemNo = setting.value(k.itemColumn).toString();
        const QVariantMap item = items.value(itemNo);
        if (item.isEmpty() || !filed(item) || (!onlyItem.isEmpty() && onlyItem != itemNo) ||
            (!onlySetting.isEmpty() && onlySetting != setting.value(k.settingKey).toString()))
            continue;
        rows.append(settingRow(k, store, setting, item, ship));
    }
    std::sort(rows.begin(), rows.end(), [&k](const QJsonObject &a, const QJsonObject &b) {
        return a.value(k.settingKey).toString() < b.value(k.settingKey).toString();
    });
    return answer(ctx, rows);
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

// An amount is a number above 0 of at most eight digits; "00" is no amount.
bool validAmount(const QString &text, double *value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && *value > 0 && *value <= kMaxAmount;
}

StandinResult checkAmounts(const Kind &k, const QString &wanted, const QString &minimum)
{
    double w = 0;
    double m = 0;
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
    for (const QVariantMap &setting : settingsOf(k, ctx, shipNo)) {
        if (setting.value(k.itemColumn).toString() == itemNo)
            return refuse(k, QStringLiteral("duplicate"), k.duplicateMessage);
    }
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

StandinResult shipStock(const Kind &k, StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap ship = shipOf(ctx, ctx.param(QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return answer(ctx, {});
    const QHash<QString, QVariantMap> items = itemsOf(k, ctx);
    const auto filed = underNode(k, ctx);
    QList<QJsonObject> rows;
    for (const StockLine &line : stockOnBoard(k, ctx, ship.value(QStringLiteral("shipNo")).toString())) {
        const QVariantMap item = items.value(line.itemNo);
        if (item.isEmpty() || !filed(item))
            continue;
        QJsonObject row;
        row.insert(k.itemColumn, line.itemNo);
        row.insert(QStringLiteral("stdNo"), item.value(QStringLiteral("stdNo")).toString());
        addItemFields(k, store, item, row);
        row.insert(QStringLiteral("stockNo"), line.stockNo);
        row.insert(QStringLiteral("whsNo"), line.whsNo);
        row.insert(QStringLiteral("whsName"), line.whsName);
        row.insert(QStringLiteral("stockQuantity"), line.quantity);
        rows.append(row);
    }
    std::sort(rows.begin(), rows.end(), [&k](const QJsonObject &a, const QJsonObject &b) {
        const QString left = a.value(k.itemName).toString() + a.value(QStringLiteral("whsName")).toString();
        return left < b.value(k.itemName).toString() + b.value(QStringLiteral("whsName")).toString();
    });
    return answer(ctx, rows);
}

struct Shortage
{
    QVariantMap setting;
    QVariantMap item;
    double stock = 0;
};

// The ship's settings whose item the ship holds less of than the minimum, in setting order.
QList<Shortage> shortagesOf(const Kind &k, StandinContext &ctx, const QString &shipNo)
{
    QHash<QString, double> onBoard;
    for (const StockLine &line : stockOnBoard(k, ctx, shipNo))
        onBoard[line.itemNo] += line.quantity;
    const QHash<QString, QVariantMap> items = itemsOf(k, ctx);
    QList<Shortage> shortages;
    for (const QVariantMap &setting : settingsOf(k, ctx, shipNo)) {
        const QString itemNo = setting.value(k.itemColumn).toString();
        const double stock = onBoard.value(itemNo);
        if (!items.contains(itemNo) || stock >= setting.value(k.minimum).toString().toDouble())
            continue;
        shortages.append({setting, items.value(itemNo), stock});
    }
    std::sort(shortages.begin(), shortages.end(), [&k](const Shortage &a, const Shortage &b) {
        return a.setting.value(k.settingKey).toString() < b.setting.value(k.settingKey).toString();
    });
    return shortages;
}

void addShortages(const Kind &k, StandinContext &ctx, const QVariantMap &ship, QList<QJsonObject> &rows)
{
    for (const Shortage &s : shortagesOf(k, ctx, ship.value(QStringLiteral("shipNo")).toString())) {
        QJsonObject row = settingRow(k, *ctx.services.store, s.setting, s.item, ship);
        row.insert(QStringLiteral("stockQuantity"), s.stock);
        rows.append(row);
    }
}

StandinResult stockAlarm(const Kind &k, StandinContext &ctx)
{
    const QVariantMap ship = shipOf(ctx, ctx.param(QStringLiteral("shipNo")).trimmed());
    if (ship.isEmpty())
        return answer(ctx, {});
    QList<QJsonObject> rows;
    addShortages(k, ctx, ship, rows);
    return answer(ctx, rows);
}

// The shortages of every ship of the company (the work station's list).
StandinResult companyStockAlarm(const Kind &k, StandinContext &ctx)
{
    QList<QVariantMap> ships =
        rowsWhere(*ctx.services.store, QStringLiteral("org_ship"), {{QStringLiteral("companyNo"), ctx.session.companyNo}});
    std::sort(ships.begin(), ships.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("shipNo")).toString() < b.value(QStringLiteral("shipNo")).toString();
    });
    QList<QJsonObject> rows;
    for (const QVariantMap &ship : std::as_const(ships))
        addShortages(k, ctx, ship, rows);
    return answer(ctx, rows);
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
    const QDateTime now = QDateTime::fromSecsSinceEpoch(ctx.services.now());
    const QString department = shipDepartment(ctx, shipNode(ctx, shipNo));
    QVariantMap sheet;
    const QString apsNo = store.nextKey(k.sheets);
    sheet.insert(QStringLiteral("apsNo"), apsNo);
    sheet.insert(kCompany, ctx.session.companyNo);
    sheet.insert(QStringLiteral("apsStatCd"), kNew);
    sheet.insert(QStringLiteral("apsStatName"),
                 store.selectOne(QStringLiteral("prt_aps_status"), QStringLiteral("apsStatCd"), kNew)
                     .value(QStringLiteral("apsStatName")));
    sheet.insert(QStringLiteral("apsCd"),
                 QString(k.codePrefix + department + QLatin1Char('-') + now.toString(QStringLiteral("yyyyMMddhhmmss"))));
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
    const QString shipName = ship.value(ctx.chinese() ? QStringLiteral("shipNameCn") : QStringLiteral("shipNameEn")).toString();
    sheet.insert(QStringLiteral("apsReason"),
                 StandinMessages::text(QStringLiteral("Stock below the minimum on board %1"), ctx.chinese())
                     .arg(shipName.isEmpty() ? ship.value(QStringLiteral("shipNameEn")).toString() : shipName));
    sheet.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    sheet.insert(QStringLiteral("oprTime"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    sheet.insert(kStockShip, shipNo);
    if (!store.transaction())
        return refuse(k, QStringLiteral("store"), QStringLiteral("The record could not be saved."));
    bool stored = store.insert(k.sheets, sheet);
    for (const Shortage &s : shortages) {
        const QString quantity =
            StandinListing::decimalText(s.setting.value(k.wanted).toString().toDouble() - s.stock);
        const QString unit = s.item.value(QStringLiteral("unitNo")).toString();
        const QVariantMap line{
            {QStringLiteral("asdNo"), store.nextKey(k.lines)}, {QStringLiteral("apsNo"), apsNo},
            {k.itemColumn, s.setting.value(k.itemColumn)},     {QStringLiteral("asdPrtQty"), quantity},
            {QStringLiteral("approvePrtQty"), quantity},       {QStringLiteral("asdQtyUnit"), unit},
            {QStringLiteral("approveQtyUnit"), unit},          {kCompany, ctx.session.companyNo}};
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

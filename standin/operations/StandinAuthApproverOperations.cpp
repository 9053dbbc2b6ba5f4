/*
 * Shows, names and takes away the users who approve records of the organisation's units, one kind
 * of record at a time. Each request builds the list of kinds afresh from the declared transitions
 * and routes, then finds its node and kind in it. A row is addressed by an "approverKey" of
 * approver table, colon and unit: rowOf composes it, place and takeAway split it, so a change of
 * its form touches all three. The unit comes from unitKey, for showing and for naming alike, so
 * that what one operation writes the others find. takeAway works from the key alone, since the
 * unit's node may be gone.
 */
#include "StandinAuthApproverOperations.h"

#include "StandinAuth.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinResourceNames.h"
#include "StandinStore.h"
#include "StandinTransitions.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString kNodes = QStringLiteral("org_info");
const QString kUsers = QStringLiteral("auth_user");

// One kind of record whose approvers are named by unit.
struct Kind
{
    // Borrowed, not owned. It is null in a default-built Kind, so a Kind filled by place() may be
    // used only after place() has answered true.
    const StandinTransitionSpec *spec = nullptr;
    QString table;        // the approvers: unit -> user
    QString title;        // what is decided on, in the client's language ("Spare-part applications")
    QStringList rights;   // a user deciding on such a record holds one of them
    // Empty where the units are nodes; isEntity then answers false and the node's own number is
    // the key.
    QString entityTable;  // the records' own unit where it is no node of the tree (a ship)
};

// Raises the first character only: "spare-part bills" becomes "Spare-part bills". Messages that
// use the title in mid-sentence lower it again.
QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// One Kind for each transition that looks for its approver by unit, in the order unitAssignments
// gives them; approvers() shows its rows in that order.
QList<Kind> kinds(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    QList<Kind> out;
    for (const StandinTransitionSpec *spec : StandinTransitions::unitAssignments(ctx.services)) {
        Kind kind;
        kind.spec = spec;
        kind.table = spec->assignLookup.table;
        // Null when the workflow's table is not declared; the title then stays empty and the
        // workflow's noun below stands in for it.
        const StandinTable *records = store.table(spec->workflow->table);
        if (records) {
            // The Chinese title is taken only when the client asks for Chinese and the table has
            // one; otherwise the general title serves both languages.
            kind.title = capitalised(ctx.chinese() && !records->titleChn.isEmpty() ? records->titleChn
                                                                                    : records->title);
            // A record naming a ship (not a node) is decided on by the ship's approver first.
            if (!spec->assignUpEntity.isEmpty() && !spec->assignByVia &&
                spec->assign.kind == StandinSource::Row)
                kind.entityTable = records->references.value(spec->assign.argument);
        }
        if (kind.title.isEmpty())
            kind.title = spec->workflow->noun;
        // The rights are gathered from the routes themselves: a route counts when its transition
        // has its holder set and belongs to a workflow of the same name. A route without a
        // transition is passed over by the null test.
        for (const StandinRoute &route : ctx.services.modules->routes()) {
            const StandinTransitionSpec *decision = route.transition.get();
            if (decision && decision->holder && decision->workflow->name == spec->workflow->name)
                kind.rights << route.rights;
        }
        // Several decisions of one workflow may ask for the same right, and nameOne prints this
        // list to the user, so each is kept once.
        kind.rights.removeDuplicates();
        out.append(kind);
    }
    return out;
}

// The node of the session's company, by its number.
QVariantMap nodeOf(StandinContext &ctx, const QString &stdNo)
{
    if (stdNo.trimmed().isEmpty())
        return {};
    StandinStore::Query query;
    query.table = kNodes;
    // The company is part of the search, so a node of another company is answered like one that
    // does not exist.
    query.equals = {{QStringLiteral("stdNo"), stdNo.trimmed()}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    query.limit = 1;
    // value(0) of an empty list is an empty map, which the callers test with isEmpty().
    return ctx.services.store->select(query).value(0);
}

// Whether the node stands for a record of the kind's own units (a ship's node for bills).
bool isEntity(StandinContext &ctx, const Kind &kind, const QVariantMap &node)
{
    if (kind.entityTable.isEmpty())
        return false;
    const QString entity = node.value(kind.spec->assignUpEntity).toString();
    const StandinTable *table = ctx.services.store->table(kind.entityTable);
    // Having an entity number is not enough: the record must exist in the entity table. A node
    // naming ship "S1" with no such ship row is treated as a plain node.
    return !entity.isEmpty() && table && !ctx.services.store->selectOne(kind.entityTable, table->key, entity).isEmpty();
}

// The unit under which the kind's approvers name the node: its ship's number for a ship's node where
// the records name ships, else the node's own number.
QString unitKey(StandinContext &ctx, const Kind &kind, const QVariantMap &node)
{
    // Example: a node "D7" standing for ship "S1" has the key "S1" for a kind whose records name
    // ships, and "D7" for the other kinds.
    return isEntity(ctx, kind, node) ? node.value(kind.spec->assignUpEntity).toString()
                                     : node.value(QStringLiteral("stdNo")).toString();
}

QVariantMap userOf(StandinContext &ctx, const QString &userNo)
{
    // An empty number is usual here: rowOf passes one on when nobody is named at the unit, and
    // gets blank names back.
    if (userNo.isEmpty())
        return {};
    StandinStore::Query query;
    query.table = kUsers;
    query.equals = {{QStringLiteral("userNo"), userNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    query.limit = 1;
    return ctx.services.store->select(query).value(0);
}

// The name of the node an approver is named at (a ship's number names its node).
QString unitName(StandinContext &ctx, const QString &unit)
{
    if (unit.isEmpty())
        return QString();
    // The node's own number is tried before the entity number, so a value that fits both is read
    // as a node's.
    for (const QString &column : {QStringLiteral("stdNo"), QStringLiteral("orgEntityNo")}) {
        StandinStore::Query query;
        query.table = kNodes;
        query.equals = {{column, unit}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
        query.limit = 1;
        const QVariantMap node = ctx.services.store->select(query).value(0);
        if (!node.isEmpty())
            return node.value(QStringLiteral("stdName")).toString();
    }
    // With no node found the number itself is shown, so the column still tells where the approver
    // is named.
    return unit;
}

QJsonObject rowOf(StandinContext &ctx, const Kind &kind, const QVariantMap &node)
{
    const QString key = unitKey(ctx, kind, node);
    // A unit without an approver gives an empty row, hence an empty user number and an empty user:
    // the three "named" fields are then blank while the decider's may be filled.
    const QVariantMap named = userOf(
        ctx, ctx.services.store->selectOne(kind.table, kind.spec->assignLookup.key, key)
                 .value(kind.spec->assignLookup.value)
                 .toString());
    // Who decides may be named at another unit than this one, so it is asked of the transitions'
    // own search rather than read from the row above. The last argument tells whether the key is
    // an entity's number or a node's.
    const StandinTransitions::Approver decider =
        StandinTransitions::approverFrom(ctx, *kind.spec, key, isEntity(ctx, kind, node));
    const QVariantMap deciding = userOf(ctx, decider.user);
    return QJsonObject{{QStringLiteral("approverKey"), QString(kind.table + QLatin1Char(':') + key)},
            {QStringLiteral("approverKind"), kind.table},
            {QStringLiteral("kindName"), kind.title},
            {QStringLiteral("stdNo"), node.value(QStringLiteral("stdNo")).toString()},
            {QStringLiteral("unitKey"), key},
            {QStringLiteral("unitName"), node.value(QStringLiteral("stdName")).toString()},
            {QStringLiteral("userNo"), named.value(QStringLiteral("userNo")).toString()},
            {QStringLiteral("empName"), named.value(QStringLiteral("empName")).toString()},
            {QStringLiteral("loginName"), named.value(QStringLiteral("loginName")).toString()},
            {QStringLiteral("deciderNo"), decider.user},
            {QStringLiteral("deciderName"), deciding.value(QStringLiteral("empName")).toString()},
            {QStringLiteral("deciderUnitName"), unitName(ctx, decider.unit)}};
}

StandinResult listed(const QJsonArray &rows)
{
    StandinResult result;
    result.data = rows;
    return result;
}

// One answer for a malformed key, an unknown table and a unit of another company, so the reply
// does not tell them apart.
StandinResult notFound()
{
    return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                  QStringLiteral("No such place of an approver in your company."));
}

// The kind and node an "approverKey" names ("<approver table>:<unit>"), within the session's company.
bool place(StandinContext &ctx, const QList<Kind> &all, Kind *kind, QVariantMap *node)
{
    const QString key = ctx.param(QStringLiteral("approverKey")).trimmed();
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    // Refuses a key without a colon (index -1) and one that starts with it (index 0, no table
    // name).
    if (colon <= 0)
        return false;
    const QString table = key.left(colon);
    const QString unit = key.mid(colon + 1);
    // The first kind with this table settles the matter: if its unit does not fit, the answer is
    // false without a look at later kinds.
    for (const Kind &k : all) {
        if (k.table != table)
            continue;
        QVariantMap found = nodeOf(ctx, unit);
        // The unit may be a ship's number, which nodeOf does not know; the node is then sought by
        // its entity column.
        if (found.isEmpty() && !k.entityTable.isEmpty()) {
            StandinStore::Query query;
            query.table = kNodes;
            query.equals = {{k.spec->assignUpEntity, unit}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
            query.limit = 1;
            found = ctx.services.store->select(query).value(0);
        }
        // The unit must be the very key unitKey gives for the node found. If "D7" stands for ship
        // "S1" and the kind names ships, "D7" is refused and "S1" accepted, so a place has one key
        // and its approver is not saved under a second one. It also turns away an empty unit that
        // matched a node without an entity.
        if (found.isEmpty() || unitKey(ctx, k, found) != unit)
            return false;
        *kind = k;
        *node = found;
        // The two outputs are written only on this path; after false they are as the caller left
        // them.
        return true;
    }
    return false;
}

// "stdNo": the node's row of every kind.
StandinResult approvers(StandinContext &ctx)
{
    const QVariantMap node = nodeOf(ctx, ctx.param(QStringLiteral("stdNo")));
    QJsonArray rows;
    // An unknown node gives an empty list, not a failure.
    if (!node.isEmpty()) {
        for (const Kind &kind : kinds(ctx))
            rows.append(rowOf(ctx, kind, node));
    }
    return listed(rows);
}

// "approverKey": the one row.
StandinResult approver(StandinContext &ctx)
{
    Kind kind;
    QVariantMap node;
    if (!place(ctx, kinds(ctx), &kind, &node))
        return notFound();
    return listed({rowOf(ctx, kind, node)});
}

// "approverKey": the company's users who may decide on the kind's records (every user of the
// company without one), by name.
StandinResult candidates(StandinContext &ctx)
{
    Kind kind;
    QVariantMap node;
    // The outcome is kept instead of refused: without a place, kind has no rights to test and the
    // loop below skips that test.
    const bool placed = place(ctx, kinds(ctx), &kind, &node);
    StandinStore::Query query;
    query.table = kUsers;
    query.equals = {{QStringLiteral("companyNo"), ctx.session.companyNo}};
    QList<QVariantMap> users;
    for (const QVariantMap &user : ctx.services.store->select(query)) {
        // Compared with the exact texts "1" and "0", so a user whose columns are empty counts as
        // open and enabled.
        if (user.value(QStringLiteral("closed")).toString() == QLatin1String("1") ||
            user.value(QStringLiteral("enabled")).toString() == QLatin1String("0"))
            continue;
        if (placed && !StandinAuth::holds(ctx.services, user.value(QStringLiteral("userNo")).toString(), kind.rights))
            continue;
        users.append(user);
    }
    // Plain QString comparison goes by character code, not by the language's own order; capitals
    // come before small letters.
    std::sort(users.begin(), users.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(QStringLiteral("empName")).toString() < b.value(QStringLiteral("empName")).toString();
    });
    QJsonArray rows;
    for (const QVariantMap &user : std::as_const(users))
        rows.append(QJsonObject{{QStringLiteral("userNo"), user.value(QStringLiteral("userNo")).toString()},
                                {QStringLiteral("empName"), user.value(QStringLiteral("empName")).toString()},
                                {QStringLiteral("loginName"), user.value(QStringLiteral("loginName")).toString()}});
    return listed(rows);
}

// "approverKey", "userNo": the user is named there, in place of whoever was.
StandinResult nameOne(StandinContext &ctx)
{
    Kind kind;
    QVariantMap node;
    if (!place(ctx, kinds(ctx), &kind, &node))
        return notFound();
    const QString userNo = ctx.param(QStringLiteral("userNo")).trimmed();
    if (userNo.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-field-required"),
                                      QStringLiteral("Please choose the approver."));
    const QVariantMap user = userOf(ctx, userNo);
    // A closed account is answered like an unknown one; a locked one gets its own message below,
    // since it can be unlocked and its name is known by then.
    if (user.isEmpty() || user.value(QStringLiteral("closed")).toString() == QLatin1String("1"))
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The approver is no user of your company."));
    const QString userName = user.value(QStringLiteral("empName")).toString();
    if (user.value(QStringLiteral("enabled")).toString() == QLatin1String("0"))
        return StandinResult::failure(QStringLiteral("tiv-auth-approver-locked"),
                                      QStringLiteral("%1 is locked: a locked user decides on nothing.").arg(userName));
    // An approver who may not decide would hold what nobody decides on.
    if (!StandinAuth::holds(ctx.services, userNo, kind.rights))
        return StandinResult::failure(
            QStringLiteral("tiv-auth-approver-noRight"),
            QStringLiteral("%1 may not decide on %2: give him the right %3 first.")
                .arg(userName, kind.title.toLower(),
                     StandinResourceNames::rights(*ctx.services.modules, kind.rights, ctx.chinese())));
    StandinStore &store = *ctx.services.store;
    const QString unit = unitKey(ctx, kind, node);
    const QString keyColumn = kind.spec->assignLookup.key;
    const QString userColumn = kind.spec->assignLookup.value;
    // Keeps one row per unit: the first naming inserts, a later one overwrites the user. The
    // update must touch exactly one row; 0 or 2 is reported as a failed save.
    const bool saved = store.selectOne(kind.table, keyColumn, unit).isEmpty()
                           ? store.insert(kind.table, {{keyColumn, unit}, {userColumn, userNo}})
                           : store.update(kind.table, {{keyColumn, unit}}, {{userColumn, userNo}}) == 1;
    if (!saved)
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The record could not be saved."));
    return {};
}

// Whether the unit is a node, or a ship, of another company than the session's.
bool anotherCompanys(StandinContext &ctx, const QString &unit)
{
    StandinStore &store = *ctx.services.store;
    // A number may be a node's, the entity number of a node, or a ship's without any node, so all
    // three columns are searched.
    for (const auto &[table, column] : {std::pair<QString, QString>{kNodes, QStringLiteral("stdNo")},
                                        std::pair<QString, QString>{kNodes, QStringLiteral("orgEntityNo")},
                                        std::pair<QString, QString>{QStringLiteral("org_ship"), QStringLiteral("shipNo")}}) {
        StandinStore::Query query;
        query.table = table;
        // No company in the search, unlike elsewhere in these operations: the rows of other
        // companies are what is looked for. One such row is enough, even if the session's company
        // has the same number.
        query.equals = {{column, unit}};
        for (const QVariantMap &row : store.select(query)) {
            if (row.value(QStringLiteral("companyNo")).toString() != ctx.session.companyNo)
                return true;
        }
    }
    return false;
}

// "approverKey": nobody is named there any more; what is submitted from there goes to the approver
// above it. An approver named at no unit of any company (his unit gone) may go too.
StandinResult takeAway(StandinContext &ctx)
{
    const QString key = ctx.param(QStringLiteral("approverKey")).trimmed();
    // Everything after the first colon, the same split as in place(). A key without a colon gives
    // an empty unit and is refused below.
    const QString unit = key.section(QLatin1Char(':'), 1);
    const QList<Kind> all = kinds(ctx);
    const auto kind = std::find_if(all.cbegin(), all.cend(),
                                   [&](const Kind &k) { return k.table == key.section(QLatin1Char(':'), 0, 0); });
    // The test for the end comes first, as kind is dereferenced from here on.
    if (kind == all.cend() || unit.isEmpty() || anotherCompanys(ctx, unit))
        return notFound();
    StandinStore &store = *ctx.services.store;
    // Tested apart from the removal, so that an unnamed unit gets its own message and not that of
    // a failed save.
    if (store.selectOne(kind->table, kind->spec->assignLookup.key, unit).isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("Nobody is named here to decide on %1.").arg(kind->title.toLower()));
    if (store.remove(kind->table, {{kind->spec->assignLookup.key, unit}}) != 1)
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The record could not be saved."));
    return {};
}

} // namespace

void StandinAuthApproverOperations::registerOperations(StandinOperations &operations)
{
    // Operations that only select are registered with addReader, the two that write with add; keep
    // to this when a reader starts to write.
    operations.addReader("auth.approvers", approvers);
    operations.addReader("auth.approver", approver);
    operations.addReader("auth.approverUsers", candidates);
    operations.add("auth.nameApprover", nameOne);
    operations.add("auth.removeApprover", takeAway);
}

#include "StandinAuthResourceOperations.h"

#include "StandinListing.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinResourceNames.h"
#include "StandinRights.h"
#include "StandinStore.h"
#include "YVStandinSettings.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QJsonArray>

namespace {

using namespace StandinListing;

const QString kNodes = QStringLiteral("auth_ui_resource");
const QString kGrants = QStringLiteral("auth_role_grant");
const QString kRoles = QStringLiteral("auth_role");
const QStringList kRoots{QStringLiteral("100000"), QStringLiteral("200000"), QStringLiteral("300000")};
// The store's note of the declarations its trees were last made from.
const QString kTreesState = QStringLiteral("resourceTrees");
// The trees and the demo companies the demo companies' grants were last made for.
const QString kDemoCompaniesState = QStringLiteral("demoCompanyGrants");

struct Node
{
    Node(const QString &code, const QString &parentCode, const QString &name, bool leaf,
         const QString &number = QString())
        : code(code)
        , parentCode(parentCode)
        , name(name)
        , leaf(leaf)
        , number(number)
    {}
    QString code;
    QString parentCode;
    QString name;
    bool leaf = true;
    // A number the node must have (a report's, by which the client finds its address); empty: the
    // next free one.
    QString number;
};

// The number of a company's grant of a node.
QString companyGrantNo(const QString &companyNo, const QString &stdNo)
{
    return QStringLiteral("CU") + companyNo + QLatin1Char('.') + stdNo;
}

// The nodes each root should hold, parents before their children.
QList<Node> wantedNodes(const StandinModules &modules, const QString &root)
{
    QList<Node> nodes;
    const QString rootCode = QStringLiteral("ROOT:") + root;
    if (root == QLatin1String("100000") || root == QLatin1String("300000")) {
        const bool reports = root == QLatin1String("300000");
        nodes.append({rootCode, QString(), reports ? QStringLiteral("Reports") : QStringLiteral("Menus"), false});
        for (const StandinMenu &m : modules.menus()) {
            // Reports are the report module's entries; every other menu is a menu.
            if ((m.name == QLatin1String("M_RPT")) != reports)
                continue;
            const QString menuCode = QStringLiteral("MENU:") + m.name;
            nodes.append({menuCode, rootCode, m.caption, false});
            for (const StandinMenuAction &a : m.actions) {
                if (!modules.isSystemRight(a.name))
                    nodes.append({a.name, menuCode, a.caption, true});
            }
        }
        if (reports) {
            QHash<QString, QString> folderCode;
            for (const StandinReport &r : modules.reports()) {
                if (r.folder)
                    folderCode.insert(r.number, r.name);
                nodes.append({r.name, r.folder ? rootCode : folderCode.value(r.parent), r.caption, !r.folder,
                              r.number});
            }
        }
    } else {
        nodes.append({rootCode, QString(), QStringLiteral("Actions"), false});
        for (auto it = modules.windows().cbegin(); it != modules.windows().cend(); ++it) {
            const QString windowCode = QStringLiteral("WINDOW:") + it.key();
            nodes.append({windowCode, rootCode, it.key(), false});
            // A lent action is a node of its own window's only: granted, it is that window's.
            for (const QString &action : modules.ownActions(it.key())) {
                if (!modules.isSystemRight(action))
                    nodes.append({action, windowCode, action, true});
            }
        }
    }
    return nodes;
}

// Gives a node another number; its children, and the companies' grants of it (with the marks of
// the demo companies' grants given once), follow.
bool moveNode(StandinStore &store, const QVariantMap &node, const QString &number,
              QHash<QString, QString> *numberOf)
{
    const QString old = node.value("stdNo").toString();
    if (store.update(kNodes, {{QStringLiteral("stdNo"), old}}, {{QStringLiteral("stdNo"), number}}) != 1 ||
        store.update(kNodes, {{QStringLiteral("stdParent"), old}}, {{QStringLiteral("stdParent"), number}}) <
            0)
        return false;
    const QString companyGrants = QStringLiteral("auth_company_ui_resource");
    if (store.table(companyGrants)) {
        StandinStore::Query query;
        query.table = companyGrants;
        query.equals = {{QStringLiteral("stdNo"), old}};
        for (const QVariantMap &grant : store.select(query)) {
            const QString companyNo = grant.value("companyNo").toString();
            if (store.update(companyGrants,
                             {{QStringLiteral("companyUiNo"), grant.value("companyUiNo").toString()}},
                             {{QStringLiteral("companyUiNo"), companyGrantNo(companyNo, number)},
                              {QStringLiteral("stdNo"), number}}) != 1)
                return false;
        }
        const QString oldTail = QLatin1Char('\t') + old;
        for (const QString &key : store.seededKeys(companyGrants)) {
            if (key.endsWith(oldTail))
                store.moveSeeded(companyGrants, key, key.chopped(old.size()) + number);
        }
    }
    const QString code = node.value("stdCode").toString();
    if (numberOf->value(code) == old)
        numberOf->insert(code, number);
    return true;
}

// What the trees are made from: every node each root should hold, in its order.
QString treesFingerprint(const StandinModules &modules)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &root : kRoots) {
        for (const Node &n : wantedNodes(modules, root)) {
            const QStringList fields{root, n.code, n.parentCode, n.name, n.leaf ? QStringLiteral("1") : QString(),
                                     n.number};
            hash.addData(fields.join(QLatin1Char('\t')).append(QLatin1Char('\n')).toUtf8());
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

// A leaf no module declares there any more (an action now lent to its window, not its own) goes,
// with the companies' grants of it; the marks of the demo companies' grants of its number go aside,
// so a node numbered so later is given like any new one.
bool dropStaleLeaves(StandinStore &store, const QString &root, const QList<Node> &wanted)
{
    QSet<QString> places;
    for (const Node &n : wanted)
        places.insert(n.parentCode + QLatin1Char('\t') + n.code);
    StandinStore::Query query;
    query.table = kNodes;
    query.equals = {{QStringLiteral("stdRootNo"), root}, {QStringLiteral("stdLeaf"), QStringLiteral("1")}};
    const QString companyGrants = QStringLiteral("auth_company_ui_resource");
    for (const QVariantMap &row : store.select(query)) {
        if (places.contains(row.value("stdDesc").toString()))
            continue;
        const QString stdNo = row.value("stdNo").toString();
        // The companies' grants of it go with it (the module file's declaration).
        if (store.remove(kNodes, {{QStringLiteral("stdNo"), stdNo}}) != 1)
            return false;
        if (!store.table(companyGrants))
            continue;
        const QString tail = QLatin1Char('\t') + stdNo;
        for (const QString &key : store.seededKeys(companyGrants)) {
            if (key.endsWith(tail))
                store.moveSeeded(companyGrants, key, key + QStringLiteral("\tdropped"));
        }
    }
    return true;
}

// Gives every wanted node of the root a row, numbered as declared or after the root's highest number.
bool syncRoot(StandinServices &services, const QString &root)
{
    StandinStore &store = *services.store;
    if (!store.table(kNodes))
        return true;
    StandinStore::Query query;
    query.table = kNodes;
    query.equals = {{QStringLiteral("stdRootNo"), root}};
    QSet<QString> places;
    QHash<QString, QString> numberOf; // code of a parent node -> its number (codes of parents are unique)
    qint64 highest = root.toLongLong();
    for (const QVariantMap &row : store.select(query)) {
        places.insert(row.value("stdDesc").toString());
        numberOf.insert(row.value("stdCode").toString(), row.value("stdNo").toString());
        highest = qMax(highest, row.value("stdNo").toString().toLongLong());
    }
    const QList<Node> wanted = wantedNodes(*services.modules, root);
    for (const Node &n : wanted)
        highest = qMax(highest, n.number.toLongLong());
    int index = 0;
    for (const Node &n : wanted) {
        ++index;
        // A node's place is its parent's code and its own: the same action under two windows is
        // two nodes.
        const QString place = n.parentCode + QLatin1Char('\t') + n.code;
        if (places.contains(place))
            continue;
        const bool isRoot = n.parentCode.isEmpty();
        const QString number = isRoot ? root : (n.number.isEmpty() ? QString::number(++highest) : n.number);
        // A node numbered before its number was declared for another gives way to it.
        const QVariantMap holder = store.selectOne(kNodes, QStringLiteral("stdNo"), number);
        if (!isRoot && !holder.isEmpty() && !moveNode(store, holder, QString::number(++highest), &numberOf))
            return false;
        QVariantMap row{{QStringLiteral("stdNo"), number},
                        {QStringLiteral("stdCode"), n.code},
                        {QStringLiteral("stdType"), n.leaf ? QStringLiteral("leaf") : QStringLiteral("group")},
                        {QStringLiteral("stdParent"), isRoot ? QString() : numberOf.value(n.parentCode)},
                        {QStringLiteral("stdRootNo"), root},
                        {QStringLiteral("stdName"), n.name},
                        {QStringLiteral("stdNameEn"), n.name},
                        {QStringLiteral("stdLeaf"), n.leaf ? QStringLiteral("1") : QStringLiteral("0")},
                        {QStringLiteral("stdLevel"), isRoot ? QStringLiteral("0")
                                                            : (n.leaf ? QStringLiteral("2") : QStringLiteral("1"))},
                        {QStringLiteral("stdIndex"), QString::number(index)},
                        {QStringLiteral("stdDesc"), place},
                        {QStringLiteral("uiResourceName"), n.code},
                        {QStringLiteral("uiResourceCaption"), n.name},
                        {QStringLiteral("uiResourceType"), n.leaf ? QStringLiteral("item") : QStringLiteral("group")}};
        if (!store.insert(kNodes, row))
            return false;
        places.insert(place);
        numberOf.insert(n.code, number);
    }
    return dropStaleLeaves(store, root, wanted);
}

QString rootOf(const StandinContext &ctx)
{
    const QString fixed = ctx.route.fixed.value(QStringLiteral("stdRootNo"));
    const QString root = fixed.isEmpty() ? ctx.param(QStringLiteral("stdRootNo")).trimmed() : fixed;
    return kRoots.contains(root) ? root : QString();
}

QList<QVariantMap> rootRows(StandinContext &ctx, const QString &root)
{
    StandinStore::Query query;
    query.table = kNodes;
    query.equals = {{QStringLiteral("stdRootNo"), root}};
    QList<QVariantMap> rows = ctx.services.store->select(query);
    std::sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value("stdNo").toString().toLongLong() < b.value("stdNo").toString().toLongLong();
    });
    return rows;
}

// A node as the editors show it: named in the client's language (its English name stays under
// "stdNameEn").
QJsonObject nodeJson(const StandinContext &ctx, const QVariantMap &row)
{
    QJsonObject o;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        o.insert(it.key(), it.value().toString());
    o.remove(QStringLiteral("stdDesc"));
    const QString chinese = ctx.chinese() ? StandinResourceNames::chinese(*ctx.services.modules, row) : QString();
    if (!chinese.isEmpty()) {
        o.insert(QStringLiteral("stdName"), chinese);
        o.insert(QStringLiteral("uiResourceCaption"), chinese);
    }
    return o;
}

// The root's tree, for the editors' check trees.
StandinResult uiTree(StandinContext &ctx)
{
    const QString root = rootOf(ctx);
    if (root.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-auth-resource-root"), QStringLiteral("No such resource tree."));
    QJsonArray out;
    for (const QVariantMap &row : rootRows(ctx, root))
        out.append(nodeJson(ctx, row));
    StandinResult result;
    result.data = out;
    return result;
}

QVariantMap companyRole(const StandinContext &ctx, const QString &roleNo)
{
    if (roleNo.isEmpty())
        return {};
    StandinStore::Query query;
    query.table = kRoles;
    query.equals = {{QStringLiteral("roleNo"), roleNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    const QList<QVariantMap> rows = ctx.services.store->select(query);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// The role's grants that are nodes of the root: one row per node, with the grant's number as the
// link's (a grant other trees hold, or no tree, is not this root's and is not answered).
StandinResult roleResources(StandinContext &ctx)
{
    const QString root = rootOf(ctx);
    const QString roleNo = ctx.param(QStringLiteral("roleNo"));
    QList<QVariantMap> rows;
    if (!root.isEmpty() && !companyRole(ctx, roleNo).isEmpty()) {
        QMultiHash<QString, QVariantMap> nodesByCode;
        for (const QVariantMap &node : rootRows(ctx, root))
            nodesByCode.insert(node.value("stdCode").toString(), node);
        StandinStore::Query query;
        query.table = kGrants;
        query.equals = {{QStringLiteral("roleNo"), roleNo}};
        for (const QVariantMap &grant : ctx.services.store->select(query)) {
            for (QVariantMap node : nodesByCode.values(grant.value("resourceName").toString())) {
                node.insert(QStringLiteral("roleUiNo"), grant.value("grantNo"));
                node.insert(QStringLiteral("roleNo"), roleNo);
                rows.append(node);
            }
        }
        std::sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
            return a.value("stdNo").toString().toLongLong() < b.value("stdNo").toString().toLongLong();
        });
    }
    StandinResult result;
    QJsonArray out;
    for (const QVariantMap &row : StandinListing::paged(ctx, result, rows))
        out.append(nodeJson(ctx, row));
    result.data = out;
    return result;
}

StandinResult roleResourceAdd(StandinContext &ctx)
{
    const QString roleNo = ctx.param(QStringLiteral("TDto.roleNo"));
    const QString stdNo = ctx.param(QStringLiteral("TDto.stdNo"));
    StandinStore &store = *ctx.services.store;
    const QVariantMap node = store.selectOne(kNodes, QStringLiteral("stdNo"), stdNo);
    if (companyRole(ctx, roleNo).isEmpty() || node.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-auth-grant-unknown"),
                                      QStringLiteral("The role or the resource does not exist."));
    // Each editor grants the nodes of its own tree only; its root too, which the editor ticks above
    // every ticked node and which gives nothing.
    if (node.value("stdRootNo").toString() != rootOf(ctx))
        return StandinResult::failure(QStringLiteral("tiv-auth-grant-unknown"),
                                      QStringLiteral("The resource is not one of this tree."));
    const QString name = node.value("stdCode").toString();
    // A system right is never a node; a stale node of one grants nothing either.
    if (ctx.services.modules->isSystemRight(name))
        return StandinResult::failure(QStringLiteral("tiv-auth-grant-system"),
                                      QStringLiteral("This right is given by the system only."));
    // Nobody gives more than he holds.
    if (!ctx.services.rights->holdsName(ctx.services.rights->of(ctx.session.userNo), name))
        return StandinResult::failure(QStringLiteral("tiv-auth-grant-notHeld"),
                                      QStringLiteral("You may not give a right you do not hold yourself."));
    StandinStore::Query query;
    query.table = kGrants;
    query.equals = {{QStringLiteral("roleNo"), roleNo}, {QStringLiteral("resourceName"), name}};
    if (!store.select(query).isEmpty())
        return {};
    if (!store.insert(kGrants, {{QStringLiteral("grantNo"), store.nextKey(kGrants)},
                                {QStringLiteral("roleNo"), roleNo},
                                {QStringLiteral("resourceName"), name}}))
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The grant could not be saved."));
    return {};
}

StandinResult roleResourceDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap grant = store.selectOne(kGrants, QStringLiteral("grantNo"), ctx.param(QStringLiteral("roleUiNo")));
    if (grant.isEmpty() || companyRole(ctx, grant.value("roleNo").toString()).isEmpty())
        return notFound(QStringLiteral("The role's resource does not exist."));
    // Each editor removes grants of its own tree only.
    bool ofThisTree = false;
    const QString root = rootOf(ctx);
    for (const QVariantMap &node : root.isEmpty() ? QList<QVariantMap>() : rootRows(ctx, root))
        ofThisTree = ofThisTree || node.value("stdCode") == grant.value("resourceName");
    if (!ofThisTree)
        return notFound(QStringLiteral("The role's resource is not one of this tree."));
    // Nobody takes away more than he holds.
    if (!ctx.services.rights->holdsName(ctx.services.rights->of(ctx.session.userNo),
                                        grant.value("resourceName").toString()))
        return StandinResult::failure(QStringLiteral("tiv-auth-grant-notHeld"),
                                      QStringLiteral("You may not take away a right you do not hold yourself."));
    if (store.remove(kGrants, {{QStringLiteral("grantNo"), grant.value("grantNo").toString()}}) != 1)
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The grant could not be removed."));
    return {};
}

// --- Resources a company may use (kept and listed; the system grants them) ---

const QString kCompanyGrants = QStringLiteral("auth_company_ui_resource");

// A company's grant of a node has one number: the company and the node.
StandinResult companyResources(StandinContext &ctx)
{
    const QString root = rootOf(ctx);
    const QString companyNo = ctx.param(QStringLiteral("companyNo"));
    QJsonArray out;
    if (!root.isEmpty() && !companyNo.isEmpty()) {
        QHash<QString, QVariantMap> nodes;
        for (const QVariantMap &node : rootRows(ctx, root))
            nodes.insert(node.value("stdNo").toString(), node);
        StandinStore::Query query;
        query.table = kCompanyGrants;
        query.equals = {{QStringLiteral("companyNo"), companyNo}};
        for (const QVariantMap &grant : ctx.services.store->select(query)) {
            const QString stdNo = grant.value("stdNo").toString();
            if (!nodes.contains(stdNo))
                continue;
            QJsonObject o = nodeJson(ctx, nodes.value(stdNo));
            o.insert(QStringLiteral("companyUiNo"), grant.value("companyUiNo").toString());
            o.insert(QStringLiteral("companyNo"), companyNo);
            out.append(o);
        }
    }
    StandinResult result;
    result.data = out;
    return result;
}

// Each tree's company grants are changed with the Config of that tree only: the refusal, or an
// empty result.
StandinResult treeConfig(StandinContext &ctx, const QVariantMap &node)
{
    static const QHash<QString, QString> configOf{
        {QStringLiteral("100000"), QStringLiteral("SYS_COMPANYRESOURCE_LIST_CONFIGMENU")},
        {QStringLiteral("200000"), QStringLiteral("SYS_COMPANYRESOURCE_LIST_CONFIGACTION")},
        {QStringLiteral("300000"), QStringLiteral("SYS_COMPANYRESOURCE_LIST_CONFIGREPORT")}};
    const QString right = configOf.value(node.value("stdRootNo").toString());
    if (!right.isEmpty() && ctx.services.rights->holds(ctx.session.userNo, {right}))
        return {};
    return StandinResult::failure(
        QStringLiteral("tiv-standin-right-missing"),
        QStringLiteral("You may not do this: it needs the right %1.")
            .arg(StandinResourceNames::rights(*ctx.services.modules, {right}, ctx.chinese())));
}

StandinResult companyResourceAdd(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString companyNo = ctx.param(QStringLiteral("TDto.companyNo"));
    const QString stdNo = ctx.param(QStringLiteral("TDto.stdNo"));
    const QVariantMap node =
        stdNo.isEmpty() ? QVariantMap() : store.selectOne(kNodes, QStringLiteral("stdNo"), stdNo);
    if (companyNo.isEmpty() ||
        store.selectOne(QStringLiteral("org_company"), QStringLiteral("companyNo"), companyNo).isEmpty() ||
        node.isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-auth-grant-unknown"),
                                      QStringLiteral("The company or the resource does not exist."));
    const StandinResult refusal = treeConfig(ctx, node);
    if (!refusal.ok)
        return refusal;
    StandinStore::Query query;
    query.table = kCompanyGrants;
    query.equals = {{QStringLiteral("companyNo"), companyNo}, {QStringLiteral("stdNo"), stdNo}};
    if (!store.select(query).isEmpty())
        return {};
    if (!store.insert(kCompanyGrants, {{QStringLiteral("companyUiNo"), companyGrantNo(companyNo, stdNo)},
                                       {QStringLiteral("companyNo"), companyNo},
                                       {QStringLiteral("stdNo"), stdNo}}))
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The grant could not be saved."));
    ctx.services.rights->companyChanged(companyNo);
    return {};
}

StandinResult companyResourceDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString number = ctx.param(QStringLiteral("companyUiNo"));
    const QVariantMap grant = number.isEmpty()
                                  ? QVariantMap()
                                  : store.selectOne(kCompanyGrants, QStringLiteral("companyUiNo"), number);
    if (grant.isEmpty())
        return notFound(QStringLiteral("The company's resource does not exist."));
    const StandinResult refusal =
        treeConfig(ctx, store.selectOne(kNodes, QStringLiteral("stdNo"), grant.value("stdNo").toString()));
    if (!refusal.ok)
        return refusal;
    if (store.remove(kCompanyGrants, {{QStringLiteral("companyUiNo"), number}}) != 1)
        return notFound(QStringLiteral("The company's resource does not exist."));
    ctx.services.rights->companyChanged(grant.value("companyNo").toString());
    return {};
}

// The nodes a grant of a whole menu or window code stands for: its group node, its leaves and the
// root above them; empty for any other name.
QStringList nodesOf(const StandinModules &modules, const QString &name)
{
    for (const StandinMenu &m : modules.menus()) {
        if (m.name != name)
            continue;
        QStringList nodes{QStringLiteral("ROOT:") + (m.name == QLatin1String("M_RPT")
                                                         ? QStringLiteral("300000")
                                                         : QStringLiteral("100000")),
                          QStringLiteral("MENU:") + m.name};
        for (const StandinMenuAction &a : m.actions) {
            if (!modules.isSystemRight(a.name))
                nodes << a.name;
        }
        return nodes;
    }
    if (!modules.windows().contains(name))
        return {};
    QStringList nodes{QStringLiteral("ROOT:200000"), QStringLiteral("WINDOW:") + name};
    for (const QString &action : modules.ownActions(name)) {
        if (!modules.isSystemRight(action))
            nodes << action;
    }
    return nodes;
}

} // namespace

bool StandinAuthResourceOperations::expandRoleGrants(StandinServices &services)
{
    StandinStore &store = *services.store;
    if (!store.table(kGrants))
        return true;
    // Only a grant of a menu or a window code stands for nodes: the others are not read.
    QStringList wholes = services.modules->windows().keys();
    for (const StandinMenu &m : services.modules->menus())
        wholes << m.name;
    StandinStore::Query whole;
    whole.table = kGrants;
    whole.among = {{QStringLiteral("resourceName"), wholes}};
    if (!store.transaction())
        return false;
    for (const QVariantMap &grant : store.select(whole)) {
        const QStringList nodes = nodesOf(*services.modules, grant.value("resourceName").toString());
        if (nodes.isEmpty())
            continue;
        const QString roleNo = grant.value("roleNo").toString();
        for (const QString &node : nodes) {
            StandinStore::Query held;
            held.table = kGrants;
            held.equals = {{QStringLiteral("roleNo"), roleNo}, {QStringLiteral("resourceName"), node}};
            if (store.select(held).isEmpty() &&
                !store.insert(kGrants, {{QStringLiteral("grantNo"), store.nextKey(kGrants)},
                                        {QStringLiteral("roleNo"), roleNo},
                                        {QStringLiteral("resourceName"), node}})) {
                store.rollback();
                return false;
            }
        }
        if (store.remove(kGrants, {{QStringLiteral("grantNo"), grant.value("grantNo").toString()}}) < 0) {
            store.rollback();
            return false;
        }
    }
    return store.commit();
}

bool StandinAuthResourceOperations::grantDemoCompanies(StandinServices &services,
                                                       const QStringList &companies)
{
    StandinStore &store = *services.store;
    if (!store.table(kNodes) || !store.table(kCompanyGrants) || companies.isEmpty())
        return true;
    // Every grant made here is marked, and only syncTrees writes the nodes: for the same trees and
    // companies there is nothing to add, and a start reads none of the nodes.
    const QString made = store.state(kTreesState) + QLatin1Char('\n') + companies.join(QLatin1Char('\t'));
    if (store.state(kDemoCompaniesState) == made)
        return true;
    StandinStore::Query all;
    all.table = kNodes;
    const QList<QVariantMap> nodes = store.select(all);
    const QSet<QString> seeded = store.seededKeys(kCompanyGrants);
    if (!store.transaction())
        return false;
    for (const QString &companyNo : companies) {
        StandinStore::Query given;
        given.table = kCompanyGrants;
        given.equals = {{QStringLiteral("companyNo"), companyNo}};
        QSet<QString> held;
        for (const QVariantMap &grant : store.select(given))
            held.insert(grant.value("stdNo").toString());
        for (const QVariantMap &node : nodes) {
            const QString stdNo = node.value("stdNo").toString();
            const QString key = companyNo + QLatin1Char('\t') + stdNo;
            if (held.contains(stdNo) || seeded.contains(key))
                continue;
            if (!store.insert(kCompanyGrants,
                              {{QStringLiteral("companyUiNo"), companyGrantNo(companyNo, stdNo)},
                               {QStringLiteral("companyNo"), companyNo},
                               {QStringLiteral("stdNo"), stdNo}})) {
                store.rollback();
                return false;
            }
            store.markSeeded(kCompanyGrants, key);
        }
    }
    if (!store.setState(kDemoCompaniesState, made)) {
        store.rollback();
        return false;
    }
    return store.commit();
}

bool StandinAuthResourceOperations::syncTrees(StandinServices &services)
{
    // Nothing but this writes the nodes: a store whose trees were made from these very declarations
    // holds them already, and a start then reads none of them.
    const QString fingerprint = treesFingerprint(*services.modules);
    if (services.store->state(kTreesState) == fingerprint)
        return true;
    // One transaction: a store's first start writes a thousand nodes.
    if (!services.store->transaction())
        return false;
    for (const QString &root : kRoots) {
        if (!syncRoot(services, root)) {
            services.store->rollback();
            return false;
        }
    }
    if (!services.store->setState(kTreesState, fingerprint)) {
        services.store->rollback();
        return false;
    }
    return services.store->commit();
}

namespace {

// At every start: the trees, the grants of whole menus and windows as nodes, and every node for the
// demo companies (the demo company may use everything; a company the wizard makes, what it is
// given).
bool prepareTrees(StandinServices &services, QString *reason)
{
    if (!StandinAuthResourceOperations::syncTrees(services) ||
        !StandinAuthResourceOperations::expandRoleGrants(services)) {
        *reason =
            QStringLiteral("the resource trees could not be stored: %1").arg(services.store->lastError());
        return false;
    }
    if (!services.settings->seedDemo)
        return true;
    QStringList demoCompanies;
    for (const StandinSeedRows &rows : services.modules->seedRows()) {
        for (const QJsonValue &row : rows.rows) {
            if (rows.table == QLatin1String("org_company"))
                demoCompanies << row.toObject().value("companyNo").toString();
        }
    }
    if (!StandinAuthResourceOperations::grantDemoCompanies(services, demoCompanies)) {
        *reason = QStringLiteral("the demo company's resources could not be stored: %1")
                      .arg(services.store->lastError());
        return false;
    }
    return true;
}

} // namespace

void StandinAuthResourceOperations::registerOperations(StandinOperations &operations)
{
    operations.addPreparation(prepareTrees);
    operations.addReader("auth.uiTree", uiTree);
    operations.addReader("auth.roleResources", roleResources);
    operations.add("auth.roleResourceAdd", roleResourceAdd);
    operations.add("auth.roleResourceDelete", roleResourceDelete);
    operations.addReader("auth.companyResources", companyResources);
    operations.add("auth.companyResourceAdd", companyResourceAdd);
    operations.add("auth.companyResourceDelete", companyResourceDelete);
}

/*
 * Works out what a user may do from his roles and answers the checks built on it. compute()
 * gathers a user's grants from the tables, of() keeps them until one of those tables changes and
 * adds what his company may use, and the holds functions decide on that result. System rights
 * follow a rule of their own: they count only when granted by name to a role, whatever the company
 * or an "every right" role says. The later functions guard the giving and taking of roles, and
 * takeAway undoes a change that would leave nobody able to give rights back.
 */
#include "StandinRights.h"

#include "StandinModules.h"
#include "StandinStore.h"

namespace {

// These strings must stay above kRightsTables, which copies them when it is built: objects of one
// source file are initialised in the order they stand.
const QString kUsers = QStringLiteral("auth_user");
const QString kUserRoles = QStringLiteral("auth_user_role");
const QString kRoles = QStringLiteral("auth_role");
const QString kGrants = QStringLiteral("auth_role_grant");
const QString kRoleAuths = QStringLiteral("auth_role_auth");
const QString kAuthorities = QStringLiteral("auth_authority");
const QString kAuthResources = QStringLiteral("auth_authority_resource");
const QString kResources = QStringLiteral("auth_resource");
// This table and the next are left out of kRightsTables on purpose of the caches: companyNames
// follows each by its own change counter, so a company's grants can change without every user's
// grants being computed again.
const QString kNodes = QStringLiteral("auth_ui_resource");
const QString kCompanyGrants = QStringLiteral("auth_company_ui_resource");

// The tables the grants of a user's roles are made of.
const QStringList kRightsTables{kUsers,     kUserRoles,   kRoles,         kGrants,
                                kRoleAuths, kAuthorities, kAuthResources, kResources};

// A table the store does not have gives no rows, so its absence reads as "nothing granted". An
// empty list of conditions selects the whole table.
QList<QVariantMap> rowsWhere(StandinStore &store, const QString &table,
                             const QList<QPair<QString, QString>> &equals)
{
    if (!store.table(table))
        return {};
    StandinStore::Query query;
    query.table = table;
    query.equals = equals;
    return store.select(query);
}

// Nodes that only group others in the trees; holdsName lets them pass, since they are no right in
// themselves.
bool isGroupNode(const QString &name)
{
    return name.startsWith(QLatin1String("ROOT:")) || name.startsWith(QLatin1String("MENU:")) ||
           name.startsWith(QLatin1String("WINDOW:"));
}

} // namespace

StandinRights::StandinRights(StandinStore &store, const StandinModules &modules)
    : m_store(store)
    , m_modules(modules)
{}

// One number stands for the state of all the tables: a counter that goes up raises the sum. A
// table that compute() newly reads must be added to kRightsTables, or its changes would leave old
// grants in the cache.
quint64 StandinRights::stamp() const
{
    quint64 sum = 0;
    for (const QString &table : kRightsTables)
        sum += m_store.changes(table);
    return sum;
}

StandinRights::Grants StandinRights::of(const QString &userNo)
{
    const quint64 now = stamp();
    // One change in any of the tables drops the grants of all users, as a role or authority may be
    // shared by many of them.
    if (now != m_stamp) {
        m_cache.clear();
        m_stamp = now;
    }
    auto it = m_cache.constFind(userNo);
    if (it == m_cache.constEnd())
        it = m_cache.insert(userNo, compute(userNo));
    // The company's names go into the copy and not into the cache, so the cached entry cannot hold
    // an outdated set of them.
    Grants g = it.value();
    g.company = companyNames(g.companyNo);
    return g;
}

void StandinRights::forget()
{
    // What was read inside a transaction that was undone counts no more; the change counters do
    // not go back with it.
    m_cache.clear();
    // The node codes are marked as outdated by a stamp no counter is expected to reach, which
    // makes the next companyNames read them again.
    m_companies.clear();
    m_nodesStamp = ~quint64(0);
}

// To be called once the change is counted. With the stamp at 7 and the counter at 8, that one
// change is this company's: the stamp moves to 8 and the other companies stay cached. With the
// counter at 9 something else changed too, the stamp stays at 7, and the next companyNames clears
// them all.
void StandinRights::companyChanged(const QString &companyNo)
{
    // Only this company's entry goes; an unannounced change still forgets them all.
    if (m_companiesStamp == m_store.changes(kCompanyGrants) - 1)
        m_companiesStamp = m_store.changes(kCompanyGrants);
    m_companies.remove(companyNo);
}

// A role counts only within its own company: a company administrator's "every right" is that
// company's, never another's; a role of no company counts for nobody.
StandinRights::Grants StandinRights::compute(const QString &userNo)
{
    Grants g;
    const QVariantMap user = m_store.selectOne(kUsers, QStringLiteral("userNo"), userNo);
    const QString companyNo = user.value(QStringLiteral("companyNo")).toString();
    // An unknown user, or one without a company, gets empty grants, and his companyNo stays empty
    // too.
    if (user.isEmpty() || companyNo.isEmpty())
        return g;
    for (const QVariantMap &link : rowsWhere(m_store, kUserRoles, {{QStringLiteral("userNo"), userNo}})) {
        const QString roleNo = link.value(QStringLiteral("roleNo")).toString();
        const QVariantMap role = m_store.selectOne(kRoles, QStringLiteral("roleNo"), roleNo);
        if (role.isEmpty() || role.value(QStringLiteral("companyNo")).toString() != companyNo)
            continue;
        // Kept as a flag and not as a list of names; holdsAction still limits it to what the
        // company may use and does not let it open system rights.
        if (role.value(QStringLiteral("allRights")).toString() == QLatin1String("1"))
            g.all = true;
        for (const QVariantMap &grant : rowsWhere(m_store, kGrants, {{QStringLiteral("roleNo"), roleNo}}))
            g.names.insert(grant.value(QStringLiteral("resourceName")).toString());
        // The role's authorities of the same company bring the names their resources hold.
        for (const QVariantMap &ra : rowsWhere(m_store, kRoleAuths, {{QStringLiteral("roleNo"), roleNo}})) {
            const QString authNo = ra.value(QStringLiteral("authNo")).toString();
            // A missing authority has no company and so fails this test as well.
            if (m_store.selectOne(kAuthorities, QStringLiteral("authNo"), authNo)
                    .value(QStringLiteral("companyNo")) != companyNo)
                continue;
            for (const QVariantMap &ar :
                 rowsWhere(m_store, kAuthResources, {{QStringLiteral("authNo"), authNo}})) {
                const QString name =
                    m_store.selectOne(kResources, QStringLiteral("resNo"), ar.value("resNo").toString())
                        .value(QStringLiteral("resContent"))
                        .toString();
                // Kept apart from names, because system rights are looked up in names alone;
                // dropping them here as well means an authority cannot bring one in.
                if (!name.isEmpty() && !m_modules.isSystemRight(name))
                    g.byAuthority.insert(name);
            }
        }
    }
    g.companyNo = companyNo;
    return g;
}

// What the company may use at all: the nodes granted to it in the company resource window. All the
// company's users share it, and a company holds every node of the trees.
QSet<QString> StandinRights::companyNames(const QString &companyNo)
{
    // Cleared as a whole when the counter moved without companyChanged having accounted for it.
    if (m_companiesStamp != m_store.changes(kCompanyGrants)) {
        m_companies.clear();
        m_companiesStamp = m_store.changes(kCompanyGrants);
    }
    auto it = m_companies.constFind(companyNo);
    if (it != m_companies.constEnd())
        return it.value();
    // The map from a node's number to its code is shared by all companies and read again only when
    // a company's names must be built.
    if (m_nodesStamp != m_store.changes(kNodes)) {
        m_nodeCodes.clear();
        for (const QVariantMap &node : rowsWhere(m_store, kNodes, {}))
            m_nodeCodes.insert(node.value(QStringLiteral("stdNo")).toString(),
                               node.value(QStringLiteral("stdCode")).toString());
        m_nodesStamp = m_store.changes(kNodes);
    }
    QSet<QString> names;
    for (const QVariantMap &grant :
         rowsWhere(m_store, kCompanyGrants, {{QStringLiteral("companyNo"), companyNo}}))
        names.insert(m_nodeCodes.value(grant.value(QStringLiteral("stdNo")).toString()));
    // A grant whose node is unknown, or has no code, put an empty name into the set; it must not
    // count as a right.
    names.remove(QString());
    m_companies.insert(companyNo, names);
    return names;
}

// One of the rights is enough, and an empty list gives false. "session" anywhere in the list is
// met before the user is looked up at all, so it asks for no grants.
bool StandinRights::holds(const QString &userNo, const QStringList &rights)
{
    for (const QString &right : rights) {
        if (right == QLatin1String("session"))
            return true;
    }
    const Grants g = of(userNo);
    for (const QString &right : rights) {
        if (m_modules.windows().contains(right) ? holdsWindow(g, right) : holdsAction(g, right))
            return true;
    }
    return false;
}

// The order of the tests is the rule. A system right is settled by its own grant; for the rest the
// company's limit comes before the user's grants, so even "every right" does not reach an action
// the company lacks. Last, a grant of a window covers the actions that windowsOf places in it.
bool StandinRights::holdsAction(const Grants &g, const QString &action) const
{
    if (m_modules.isSystemRight(action))
        return g.names.contains(action);
    if (!g.company.contains(action))
        return false;
    if (g.all || g.names.contains(action) || g.byAuthority.contains(action))
        return true;
    for (const QString &code : m_modules.windowsOf(action)) {
        if (g.names.contains(code) || g.byAuthority.contains(code))
            return true;
    }
    return false;
}

// A window is open to whoever holds at least one of its own actions, printing excepted: a right to
// print alone does not open it. A window without own actions is held by nobody.
bool StandinRights::holdsWindow(const Grants &g, const QString &code) const
{
    // Actions lent to the window open the reads of their own window, not this one's.
    for (const QString &action : m_modules.ownActions(code)) {
        if (!StandinModules::isPrint(action) && holdsAction(g, action))
            return true;
    }
    return false;
}

bool StandinRights::seesMenuEntry(const Grants &g, const StandinMenu &menu,
                                  const StandinMenuAction &entry) const
{
    // The same order as in holdsAction, but here a grant of the whole menu also shows the entry,
    // provided the company has the entry itself.
    if (m_modules.isSystemRight(entry.name))
        return g.names.contains(entry.name);
    if (!g.company.contains(entry.name))
        return false;
    return g.all || g.names.contains(menu.name) || g.names.contains(entry.name) ||
           g.byAuthority.contains(menu.name) || g.byAuthority.contains(entry.name);
}

// Asks whether the user holds everything the name would give, so that he can pass it on. This is
// stricter than holdsWindow: there one action is enough, here every own action of the window is
// needed, those for printing included.
bool StandinRights::holdsName(const Grants &g, const QString &name) const
{
    if (name.isEmpty() || isGroupNode(name))
        return true;
    if (m_modules.isSystemRight(name))
        return g.names.contains(name);
    if (m_modules.windows().contains(name)) {
        for (const QString &action : m_modules.ownActions(name)) {
            if (!holdsAction(g, action))
                return false;
        }
        return true;
    }
    // Windows, actions and reports are settled before the menus, so the loop below sees only names
    // that are none of these. There a menu's name needs each of its entries, and an entry's name
    // needs it in each menu that lists it.
    if (!m_modules.windowsOf(name).isEmpty())
        return holdsAction(g, name);
    // A report is held like an action; its folder gives nothing.
    for (const StandinReport &report : m_modules.reports()) {
        if (report.name == name)
            return report.folder || holdsAction(g, name);
    }
    for (const StandinMenu &menu : m_modules.menus()) {
        const bool wholeMenu = menu.name == name;
        for (const StandinMenuAction &entry : menu.actions) {
            if ((wholeMenu || entry.name == name) && !seesMenuEntry(g, menu, entry))
                return false;
        }
    }
    return true;
}

bool StandinRights::holdsEverySystemRight(const Grants &g) const
{
    for (const QString &name : m_modules.systemRights()) {
        if (!g.names.contains(name))
            return false;
    }
    return true;
}

// The names a role carries, read afresh and without the company tests of compute(), so mayGiveRole
// may ask for more than the role gives at present. An authority's missing resource adds an empty
// name, which holdsName accepts.
QStringList StandinRights::roleNames(const QString &roleNo)
{
    QStringList names;
    for (const QVariantMap &grant : rowsWhere(m_store, kGrants, {{QStringLiteral("roleNo"), roleNo}}))
        names << grant.value(QStringLiteral("resourceName")).toString();
    for (const QVariantMap &ra : rowsWhere(m_store, kRoleAuths, {{QStringLiteral("roleNo"), roleNo}})) {
        for (const QVariantMap &ar : rowsWhere(m_store, kAuthResources,
                                               {{QStringLiteral("authNo"), ra.value("authNo").toString()}})) {
            const QString name =
                m_store.selectOne(kResources, QStringLiteral("resNo"), ar.value("resNo").toString())
                    .value(QStringLiteral("resContent"))
                    .toString();
            // An authority never gives a system right: naming one gives nothing.
            if (!m_modules.isSystemRight(name))
                names << name;
        }
    }
    return names;
}

bool StandinRights::mayGiveRole(const Grants &g, const QString &roleNo)
{
    const QVariantMap role = m_store.selectOne(kRoles, QStringLiteral("roleNo"), roleNo);
    // Only a holder of "every right" may pass it on; a long list of single rights does not add up
    // to it.
    if (role.value(QStringLiteral("allRights")).toString() == QLatin1String("1") && !g.all)
        return false;
    for (const QString &name : roleNames(roleNo)) {
        // For a system right the giver needs all of them, not just the one named: with A and B as
        // system rights, a holder of A alone may not give a role that contains A.
        if (m_modules.isSystemRight(name) ? !holdsEverySystemRight(g) : !holdsName(g, name))
            return false;
    }
    return true;
}

bool StandinRights::companyHasAdministrator(const QString &companyNo)
{
    for (const QVariantMap &role :
         rowsWhere(m_store, kRoles, {{QStringLiteral("companyNo"), companyNo}, {QStringLiteral("allRights"), "1"}})) {
        for (const QVariantMap &link :
             rowsWhere(m_store, kUserRoles, {{QStringLiteral("roleNo"), role.value("roleNo").toString()}})) {
            const QVariantMap user =
                m_store.selectOne(kUsers, QStringLiteral("userNo"), link.value("userNo").toString());
            // The user must belong to the role's company, as compute() ignores the role otherwise.
            // Only "0" means disabled; an empty value counts as enabled.
            if (user.value("companyNo").toString() == companyNo && user.value("enabled").toString() != "0")
                return true;
        }
    }
    return false;
}

bool StandinRights::someoneHoldsEverySystemRight()
{
    // With no system rights defined there is nothing to lose, and takeAway's check always passes.
    if (m_modules.systemRights().isEmpty())
        return true;
    // Only grants of the names themselves give system rights: the roles granted one of them.
    const QString some = *m_modules.systemRights().cbegin();
    for (const QVariantMap &grant : rowsWhere(m_store, kGrants, {{QStringLiteral("resourceName"), some}})) {
        for (const QVariantMap &link :
             rowsWhere(m_store, kUserRoles, {{QStringLiteral("roleNo"), grant.value("roleNo").toString()}})) {
            const QString userNo = link.value("userNo").toString();
            // Whoever holds them all also holds the one picked above, so its grants lead to every
            // candidate; the full check then runs on his grants, joined from all his roles.
            if (m_store.selectOne(kUsers, QStringLiteral("userNo"), userNo).value("enabled").toString() != "0" &&
                holdsEverySystemRight(of(userNo)))
                return true;
        }
    }
    return false;
}

StandinResult StandinRights::takeAway(const QString &companyNo, const std::function<StandinResult()> &change)
{
    // The state before is needed for the comparison: a company that had no administrator, or a
    // system without a full holder, must not have every change refused for that.
    const bool administered = companyHasAdministrator(companyNo);
    const bool systemHeld = someoneHoldsEverySystemRight();
    if (!m_store.transaction())
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The record could not be saved."));
    // Runs inside the transaction, and the checks after it read the changed tables before anything
    // is final. If the last administrator loses his role here, administered is true, the second
    // look finds none, and the result turns into a failure.
    StandinResult result = change();
    if (result.ok && administered && !companyHasAdministrator(companyNo))
        result = StandinResult::failure(
            QStringLiteral("tiv-auth-grant-lastAdministrator"),
            QStringLiteral("This would leave the company without an administrator: nobody could give "
                           "the rights back."));
    else if (result.ok && systemHeld && !someoneHoldsEverySystemRight())
        result = StandinResult::failure(
            QStringLiteral("tiv-auth-grant-lastSystemHolder"),
            QStringLiteral("This would leave nobody holding every system right: nobody could give "
                           "them back."));
    if (!result.ok) {
        // Undoing the change is not enough: the checks may have cached grants read from the
        // changed rows, and since the counters stay where they are, the stamp would still fit
        // them.
        m_store.rollback();
        forget();
        return result;
    }
    if (!m_store.commit()) {
        m_store.rollback();
        forget();
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The record could not be saved."));
    }
    return result;
}

// The user must be able to give each role the other one has; another user without roles passes.
bool StandinRights::holdsAllOf(const Grants &g, const QString &otherUserNo)
{
    for (const QVariantMap &link :
         rowsWhere(m_store, kUserRoles, {{QStringLiteral("userNo"), otherUserNo}})) {
        if (!mayGiveRole(g, link.value(QStringLiteral("roleNo")).toString()))
            return false;
    }
    return true;
}

/*
 * Links users to roles, roles to authorities, authorities to resources and users to departments,
 * lists those links, and deletes roles and authorities. An addition tests that what it links
 * exists, that the giver holds what he gives where rights are concerned, and that the link is new,
 * then inserts it under a fresh key. A deletion finds the row by its own key, judges its company
 * by the user, role or authority it belongs to, and expects exactly one row removed. Removals that
 * take a role from users go through StandinRights::takeAway. The lists share answerLinks, which
 * completes each row with the names a link table does not hold.
 */
#include "StandinAuthGrantOperations.h"

#include "StandinAuth.h"
#include "StandinListing.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinRights.h"
#include "StandinStore.h"

#include <QJsonArray>

namespace {

using namespace StandinListing;

const QString kUsers = QStringLiteral("auth_user");
const QString kRoles = QStringLiteral("auth_role");
// A link row has a number of its own beside the two it joins; the deletions below name the link by
// that number.
const QString kUserRoles = QStringLiteral("auth_user_role");
const QString kAuthorities = QStringLiteral("auth_authority");
const QString kRoleAuths = QStringLiteral("auth_role_auth");
const QString kUserDepts = QStringLiteral("auth_user_dept");
const QString kOrg = QStringLiteral("org_info");

// The code is only the ending: "own" is sent as "tiv-auth-grant-own".
StandinResult refused(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-auth-grant-") + code, message);
}

StandinResult saveFailed()
{
    return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                  QStringLiteral("The grant could not be saved."));
}

// A row must match all the pairs; an empty list of pairs selects the whole table, as resources()
// does.
QList<QVariantMap> rowsWhere(StandinStore &store, const QString &table, const QList<QPair<QString, QString>> &equals)
{
    StandinStore::Query query;
    query.table = table;
    query.equals = equals;
    return store.select(query);
}

// The first match, or an empty map. Callers use it for a single row's key or as a test of
// existence, where it does not matter which row comes first.
QVariantMap oneWhere(StandinStore &store, const QString &table, const QList<QPair<QString, QString>> &equals)
{
    const QList<QVariantMap> rows = rowsWhere(store, table, equals);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// Nobody gives more than he holds.
StandinResult notHeld()
{
    return refused(QStringLiteral("notHeld"),
                   QStringLiteral("You may not give a right you do not hold yourself."));
}

// Nor takes away more: else one action of a rights window would strip the administrator.
StandinResult notHeldToTake()
{
    return refused(QStringLiteral("notHeld"),
                   QStringLiteral("You may not take away a right you do not hold yourself."));
}

// A role goes only to users of the giver's company, and only from a giver who holds all it gives;
// it is taken from a user, or deleted, on the same terms.
StandinResult mayGiveRole(const StandinContext &ctx, const QString &roleNo, bool taking = false)
{
    StandinRights &rights = *ctx.services.rights;
    const StandinRights::Grants giver = rights.of(ctx.session.userNo);
    // This alone decides. What follows runs only for a refusal, and picks its wording.
    if (rights.mayGiveRole(giver, roleNo))
        return {};
    // One system right among the role's names is enough for the message about system rights;
    // without one the refusal speaks of rights not held.
    for (const QString &name : rights.roleNames(roleNo)) {
        if (ctx.services.modules->isSystemRight(name))
            return refused(QStringLiteral("systemRight"),
                           taking ? QStringLiteral("Only a holder of every system right may take away a "
                                                   "role with a system right.")
                                  : QStringLiteral("Only a holder of every system right may give a role "
                                                   "with a system right."));
    }
    return refused(QStringLiteral("notHeld"),
                   taking ? QStringLiteral("You may not take away a role with rights you do not hold yourself.")
                          : QStringLiteral("You may not give a role with rights you do not hold yourself."));
}

// Every name the authority's resources hold (authorities never give a system right).
// The name a resource holds, which the user holds whole (a system right it names gives nothing).
bool holdsResource(const StandinContext &ctx, const QString &resNo)
{
    // A resource's number leads to its name, and it is the name that is compared with the rights
    // of the session's user.
    const QString name = ctx.services.store->selectOne(QStringLiteral("auth_resource"), QStringLiteral("resNo"), resNo)
                             .value(QStringLiteral("resContent"))
                             .toString();
    StandinRights &rights = *ctx.services.rights;
    return ctx.services.modules->isSystemRight(name) || rights.holdsName(rights.of(ctx.session.userNo), name);
}

bool holdsAuthority(const StandinContext &ctx, const QString &authNo)
{
    // Ends at the first resource not held: with resources A and B and a user holding only A, the
    // answer is false. An authority that groups nothing is held by everybody, as there is nothing
    // to fail on.
    for (const QVariantMap &link : rowsWhere(*ctx.services.store, QStringLiteral("auth_authority_resource"),
                                             {{QStringLiteral("authNo"), authNo}})) {
        if (!holdsResource(ctx, link.value("resNo").toString()))
            return false;
    }
    return true;
}

// A record of one of the company's tables (roles, authorities, departments) by its key.
QVariantMap companyRow(const StandinContext &ctx, const QString &table, const QString &keyColumn,
                       const QString &key)
{
    if (key.isEmpty())
        return {};
    // Serves both as a lookup and as a test of ownership: an empty map means that the row is
    // absent or belongs to another company, and callers answer both alike.
    return oneWhere(*ctx.services.store, table,
                    {{keyColumn, key}, {QStringLiteral("companyNo"), ctx.session.companyNo}});
}

// Rows of a link table answered page by page like a list route, each completed by `complete`.
StandinResult answerLinks(const StandinContext &ctx, const QString &table, QList<QVariantMap> rows,
                          const std::function<void(QJsonObject &)> &complete)
{
    const StandinTable *declared = ctx.services.store->table(table);
    if (!declared)
        return notFound(QStringLiteral("No such table."));
    // The list is cut to its page first, so the lookups made by `complete` run only for the rows
    // that are sent.
    StandinResult result = answerList(ctx, *declared, rows);
    QJsonArray out;
    // toObject() gives a copy, so the completed objects are collected in a new array that replaces
    // the old data; the rest of the result stays as answerList made it.
    for (const QJsonValue &v : result.data.toArray()) {
        QJsonObject o = v.toObject();
        complete(o);
        out.append(o);
    }
    result.data = out;
    return result;
}

// --- Roles of users ---

StandinResult userRoles(StandinContext &ctx)
{
    const QString loginName = ctx.param(QStringLiteral("loginName"));
    const QVariantMap user = StandinAuth::companyUser(ctx, loginName);
    QList<QVariantMap> rows;
    // An unknown login name, or one of another company, leaves the rows empty and is answered with
    // an empty list.
    if (!user.isEmpty())
        rows = rowsWhere(*ctx.services.store, kUserRoles, {{QStringLiteral("userNo"), user.value("userNo").toString()}});
    return answerLinks(ctx, kUserRoles, rows, [&ctx, loginName](QJsonObject &o) {
        // The role is sought within the company; if it is not there, the row is still shown, with
        // blank names.
        const QVariantMap role = companyRow(ctx, kRoles, QStringLiteral("roleNo"), o.value("roleNo").toString());
        // The client knows the link's number as "empRoleNo"; userRoleDelete reads it back under
        // that name.
        o.insert(QStringLiteral("empRoleNo"), o.value("userRoleNo"));
        o.insert(QStringLiteral("loginName"), loginName);
        o.insert(QStringLiteral("roleName"), role.value("roleName").toString());
        o.insert(QStringLiteral("roleNameEn"), role.value("roleNameEn").toString());
        // The client is given the login name in place of the internal user number.
        o.remove(QStringLiteral("userNo"));
    });
}

StandinResult userRoleAdd(StandinContext &ctx)
{
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("TDto.loginName")));
    const QString roleNo = ctx.param(QStringLiteral("TDto.roleNo"));
    // Existence and company come before the question of rights, so mayGiveRole is asked only about
    // a role of this company.
    if (user.isEmpty() || companyRow(ctx, kRoles, QStringLiteral("roleNo"), roleNo).isEmpty())
        return refused(QStringLiteral("unknown"), QStringLiteral("The user or the role does not exist."));
    const StandinResult refusal = mayGiveRole(ctx, roleNo);
    if (!refusal.ok)
        return refusal;
    StandinStore &store = *ctx.services.store;
    const QString userNo = user.value("userNo").toString();
    if (!oneWhere(store, kUserRoles, {{QStringLiteral("userNo"), userNo}, {QStringLiteral("roleNo"), roleNo}}).isEmpty())
        return {}; // granted already: nothing to add
    // The link's key is drawn from the store only now, after the tests, so refused and repeated
    // requests do not ask for one.
    if (!store.insert(kUserRoles, {{QStringLiteral("userRoleNo"), store.nextKey(kUserRoles)},
                                   {QStringLiteral("userNo"), userNo},
                                   {QStringLiteral("roleNo"), roleNo}}))
        return saveFailed();
    return {};
}

StandinResult userRoleDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap link =
        oneWhere(store, kUserRoles, {{QStringLiteral("userRoleNo"), ctx.param(QStringLiteral("empRoleNo"))}});
    // The link may be empty here; the user is then looked up by an empty number, and the test
    // below refuses on the empty link whatever was found.
    const QVariantMap user = store.selectOne(kUsers, QStringLiteral("userNo"), link.value("userNo").toString());
    // A user-role link is read without a company, so it is the company of its user that decides
    // whether this session may touch it.
    if (link.isEmpty() || user.value("companyNo").toString() != ctx.session.companyNo)
        return notFound(QStringLiteral("The user's role does not exist."));
    // Taking every right from the account the request comes from would leave nobody to give it back.
    const QString roleNo = link.value("roleNo").toString();
    const QVariantMap role = store.selectOne(kRoles, QStringLiteral("roleNo"), roleNo);
    // Only a role with all rights is protected on one's own account; other roles may be given up.
    // roleDelete is stricter and refuses any role the user holds.
    if (user.value("userNo").toString() == ctx.session.userNo && role.value("allRights").toString() == QLatin1String("1"))
        return refused(QStringLiteral("own"), QStringLiteral("You cannot take every right from your own account."));
    // The terms are those of giving; `true` changes only the wording of the refusal.
    const StandinResult refusal = mayGiveRole(ctx, roleNo, true);
    if (!refusal.ok)
        return refusal;
    // The removal is handed over as a function instead of being done directly, so that
    // StandinRights has control around it. The function answers an empty result for success and a
    // failure unless exactly one link went; other removals that cost users their rights belong
    // inside the same call.
    return ctx.services.rights->takeAway(ctx.session.companyNo, [&] {
        return store.remove(kUserRoles, {{QStringLiteral("userRoleNo"), link.value("userRoleNo").toString()}}) == 1
                   ? StandinResult()
                   : saveFailed();
    });
}

// --- Roles ---

StandinResult roleDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString roleNo = ctx.param(QStringLiteral("roleNo"));
    if (companyRow(ctx, kRoles, QStringLiteral("roleNo"), roleNo).isEmpty())
        return notFound(QStringLiteral("The role does not exist."));
    // Any link between the session's user and this role stops the deletion, whatever the role
    // gives.
    if (!oneWhere(store, kUserRoles, {{QStringLiteral("userNo"), ctx.session.userNo}, {QStringLiteral("roleNo"), roleNo}})
             .isEmpty())
        return refused(QStringLiteral("own"), QStringLiteral("You cannot delete a role you hold yourself."));
    const StandinResult refusal = mayGiveRole(ctx, roleNo, true);
    if (!refusal.ok)
        return refusal;
    // Deleting the role takes it from all who hold it, so it goes through takeAway just like the
    // removal of a single link.
    return ctx.services.rights->takeAway(ctx.session.companyNo, [&] {
        // What hangs on the role goes with it (the module file's declarations), so a later role of
        // the same number inherits nothing.
        if (store.remove(kRoles, {{QStringLiteral("roleNo"), roleNo}}) != 1)
            return saveFailed();
        return StandinResult();
    });
}

// --- Authorities of roles ---

StandinResult roleAuthLinks(StandinContext &ctx)
{
    const QString roleNo = ctx.param(QStringLiteral("roleNo"));
    QList<QVariantMap> rows;
    // A role outside the company gives an empty list, so its links are not shown.
    if (!companyRow(ctx, kRoles, QStringLiteral("roleNo"), roleNo).isEmpty())
        rows = rowsWhere(*ctx.services.store, kRoleAuths, {{QStringLiteral("roleNo"), roleNo}});
    // The link row holds only the authority's number; its names and memo are fetched for each row
    // of the page.
    return answerLinks(ctx, kRoleAuths, rows, [&ctx](QJsonObject &o) {
        const QVariantMap auth =
            companyRow(ctx, kAuthorities, QStringLiteral("authNo"), o.value("authNo").toString());
        o.insert(QStringLiteral("authName"), auth.value("authName").toString());
        o.insert(QStringLiteral("authNameEn"), auth.value("authNameEn").toString());
        o.insert(QStringLiteral("memo"), auth.value("memo").toString());
    });
}

StandinResult roleAuthAdd(StandinContext &ctx)
{
    const QString roleNo = ctx.param(QStringLiteral("TDto.roleNo"));
    const QString authNo = ctx.param(QStringLiteral("TDto.authNo"));
    // Both ends must be the company's own: the link row stores just the two numbers, and nothing
    // in it would later show a mismatch.
    if (companyRow(ctx, kRoles, QStringLiteral("roleNo"), roleNo).isEmpty() ||
        companyRow(ctx, kAuthorities, QStringLiteral("authNo"), authNo).isEmpty())
        return refused(QStringLiteral("unknown"), QStringLiteral("The role or the authority does not exist."));
    // The whole authority is tested, not a part of it, since the role's users receive all the
    // resources it groups.
    if (!holdsAuthority(ctx, authNo))
        return notHeld();
    StandinStore &store = *ctx.services.store;
    // Asking twice is a success without a second row, so a repeated request does no harm and one
    // deletion is enough to undo it.
    if (!oneWhere(store, kRoleAuths, {{QStringLiteral("roleNo"), roleNo}, {QStringLiteral("authNo"), authNo}}).isEmpty())
        return {};
    if (!store.insert(kRoleAuths, {{QStringLiteral("roleAuthNo"), store.nextKey(kRoleAuths)},
                                   {QStringLiteral("roleNo"), roleNo},
                                   {QStringLiteral("authNo"), authNo}}))
        return saveFailed();
    return {};
}

StandinResult roleAuthDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap link =
        oneWhere(store, kRoleAuths, {{QStringLiteral("roleAuthNo"), ctx.param(QStringLiteral("roleAuthNo"))}});
    // The link is judged by its role's company. The empty link is tested first, so the role's
    // number is read only from a row that exists.
    if (link.isEmpty() || companyRow(ctx, kRoles, QStringLiteral("roleNo"), link.value("roleNo").toString()).isEmpty())
        return notFound(QStringLiteral("The role's authority does not exist."));
    // The same test as for adding: whoever could not have given this authority may not withdraw it
    // either.
    if (!holdsAuthority(ctx, link.value("authNo").toString()))
        return notHeldToTake();
    if (store.remove(kRoleAuths, {{QStringLiteral("roleAuthNo"), link.value("roleAuthNo").toString()}}) != 1)
        return saveFailed();
    return {};
}

// --- Departments whose data users see ---

StandinResult userDepts(StandinContext &ctx)
{
    const QString loginName = ctx.param(QStringLiteral("loginName"));
    const QVariantMap user = StandinAuth::companyUser(ctx, loginName);
    QList<QVariantMap> rows;
    // The user is resolved within the company first; without one the list stays empty.
    if (!user.isEmpty())
        rows = rowsWhere(*ctx.services.store, kUserDepts, {{QStringLiteral("userNo"), user.value("userNo").toString()}});
    return answerLinks(ctx, kUserDepts, rows, [&ctx, loginName](QJsonObject &o) {
        // Departments are nodes of the organisation, found by "stdNo"; a node of another company
        // leaves the three texts blank.
        const QVariantMap dept = companyRow(ctx, kOrg, QStringLiteral("stdNo"), o.value("stdNo").toString());
        o.insert(QStringLiteral("loginName"), loginName);
        o.insert(QStringLiteral("stdName"), dept.value("stdName").toString());
        o.insert(QStringLiteral("stdNameEn"), dept.value("stdNameEn").toString());
        o.insert(QStringLiteral("stdDesc"), dept.value("stdDesc").toString());
        o.remove(QStringLiteral("userNo"));
    });
}

StandinResult userDeptAdd(StandinContext &ctx)
{
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("TDto.loginName")));
    const QString stdNo = ctx.param(QStringLiteral("TDto.stdNo"));
    // The user and the department are both resolved within the session's company, which keeps a
    // link from joining two companies.
    if (user.isEmpty() || companyRow(ctx, kOrg, QStringLiteral("stdNo"), stdNo).isEmpty())
        return refused(QStringLiteral("unknown"), QStringLiteral("The user or the department does not exist."));
    StandinStore &store = *ctx.services.store;
    const QString userNo = user.value("userNo").toString();
    // A department already linked is answered as a success and not inserted again.
    if (!oneWhere(store, kUserDepts, {{QStringLiteral("userNo"), userNo}, {QStringLiteral("stdNo"), stdNo}}).isEmpty())
        return {};
    if (!store.insert(kUserDepts, {{QStringLiteral("userDeptNo"), store.nextKey(kUserDepts)},
                                   {QStringLiteral("userNo"), userNo},
                                   {QStringLiteral("stdNo"), stdNo}}))
        return saveFailed();
    return {};
}

StandinResult userDeptDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap link =
        oneWhere(store, kUserDepts, {{QStringLiteral("userDeptNo"), ctx.param(QStringLiteral("userDeptNo"))}});
    const QVariantMap user = store.selectOne(kUsers, QStringLiteral("userNo"), link.value("userNo").toString());
    // As with roles, the link counts as the company's when its user does; the department itself is
    // not looked up.
    if (link.isEmpty() || user.value("companyNo").toString() != ctx.session.companyNo)
        return notFound(QStringLiteral("The user's department does not exist."));
    // The removal names the key read from the row, and anything but one removed row is reported as
    // a failure.
    if (store.remove(kUserDepts, {{QStringLiteral("userDeptNo"), link.value("userDeptNo").toString()}}) != 1)
        return saveFailed();
    return {};
}

// --- Authorities and the resources they group ---

const QString kResources = QStringLiteral("auth_resource");
// holdsResource and holdsAuthority above name the resource table and this one by literal text; a
// renamed table must be changed there too.
const QString kAuthResources = QStringLiteral("auth_authority_resource");

StandinResult authorityDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString authNo = ctx.param(QStringLiteral("authNo"));
    if (companyRow(ctx, kAuthorities, QStringLiteral("authNo"), authNo).isEmpty())
        return notFound(QStringLiteral("The authority does not exist."));
    // Must come before the removal: holdsAuthority reads the authority's links, and once they are
    // gone it would find nothing to object to.
    if (!holdsAuthority(ctx, authNo))
        return notHeldToTake();
    // Roles no longer hold it, and it groups nothing any more: its links go with it.
    if (store.remove(kAuthorities, {{QStringLiteral("authNo"), authNo}}) != 1)
        return saveFailed();
    return {};
}

// A resource as the lists show it, its type named in the client's language (and in English); a
// type without a name shows its code.
void completeResource(QJsonObject &o, const QVariantMap &resource, bool chinese)
{
    // Type code to its English and Chinese names, in that order; built once, on the first call.
    static const QMap<QString, QPair<QString, QString>> typeNames = {
        {QStringLiteral("WINDOW"), {QStringLiteral("Window"), QStringLiteral("窗口")}},
        {QStringLiteral("MENU"), {QStringLiteral("Menu"), QStringLiteral("菜单")}}};
    // Each field is written as a string, so one that the record lacks, or a record not found,
    // shows as empty text and not as a missing field.
    for (const QString &field : {QStringLiteral("resTypeCd"), QStringLiteral("resName"), QStringLiteral("resNameEn"),
                                 QStringLiteral("resContent"), QStringLiteral("resSort"), QStringLiteral("memo")})
        o.insert(field, resource.value(field).toString());
    const QString code = resource.value("resTypeCd").toString();
    // The fallback pair repeats the code: "MENU" gives "Menu" and "菜单", while a code "REPORT"
    // would show as "REPORT" in both languages.
    const auto name = typeNames.value(code, {code, code});
    o.insert(QStringLiteral("resTypeName"), chinese ? name.second : name.first);
    o.insert(QStringLiteral("resTypeNameEn"), name.first);
}

StandinResult authorityResources(StandinContext &ctx)
{
    const QString authNo = ctx.param(QStringLiteral("authNo"));
    QList<QVariantMap> rows;
    // The company is checked on the authority only. Resources are looked up below without a
    // company, as they are shared by all of them.
    if (!companyRow(ctx, kAuthorities, QStringLiteral("authNo"), authNo).isEmpty())
        rows = rowsWhere(*ctx.services.store, kAuthResources, {{QStringLiteral("authNo"), authNo}});
    return answerLinks(ctx, kAuthResources, rows, [&ctx](QJsonObject &o) {
        completeResource(o, ctx.services.store->selectOne(kResources, QStringLiteral("resNo"), o.value("resNo").toString()),
                         ctx.chinese());
    });
}

StandinResult resources(StandinContext &ctx)
{
    // Here the rows are the resources themselves, not links. Each is read again by its number so
    // that it gets the same completed fields as in authorityResources.
    return answerLinks(ctx, kResources, rowsWhere(*ctx.services.store, kResources, {}), [&ctx](QJsonObject &o) {
        completeResource(o, ctx.services.store->selectOne(kResources, QStringLiteral("resNo"), o.value("resNo").toString()),
                         ctx.chinese());
    });
}

StandinResult authorityResourceAdd(StandinContext &ctx)
{
    const QString authNo = ctx.param(QStringLiteral("TDto.authNo"));
    const QString resNo = ctx.param(QStringLiteral("TDto.resNo"));
    StandinStore &store = *ctx.services.store;
    // The authority must be the company's, the resource need only exist. The empty number is
    // turned away before the store is asked for it.
    if (companyRow(ctx, kAuthorities, QStringLiteral("authNo"), authNo).isEmpty() || resNo.isEmpty() ||
        store.selectOne(kResources, QStringLiteral("resNo"), resNo).isEmpty())
        return refused(QStringLiteral("unknown"), QStringLiteral("The authority or the resource does not exist."));
    // Only the resource being added is tested; what the authority already groups plays no part.
    if (!holdsResource(ctx, resNo))
        return notHeld();
    // A resource already in the authority is a success, and no second link is made.
    if (!oneWhere(store, kAuthResources, {{QStringLiteral("authNo"), authNo}, {QStringLiteral("resNo"), resNo}}).isEmpty())
        return {};
    if (!store.insert(kAuthResources, {{QStringLiteral("authResNo"), store.nextKey(kAuthResources)},
                                       {QStringLiteral("authNo"), authNo},
                                       {QStringLiteral("resNo"), resNo}}))
        return saveFailed();
    return {};
}

StandinResult authorityResourceDelete(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap link =
        oneWhere(store, kAuthResources, {{QStringLiteral("authResNo"), ctx.param(QStringLiteral("authResNo"))}});
    // The link belongs to the company through its authority, the resource having none to judge by.
    if (link.isEmpty() || companyRow(ctx, kAuthorities, QStringLiteral("authNo"), link.value("authNo").toString()).isEmpty())
        return notFound(QStringLiteral("The authority's resource does not exist."));
    // Taking one resource out asks only for that one, whereas authorityDelete asks for all that
    // the authority groups.
    if (!holdsResource(ctx, link.value("resNo").toString()))
        return notHeldToTake();
    if (store.remove(kAuthResources, {{QStringLiteral("authResNo"), link.value("authResNo").toString()}}) != 1)
        return saveFailed();
    return {};
}

} // namespace

void StandinAuthGrantOperations::registerOperations(StandinOperations &operations)
{
    // The lists are registered with addReader and whatever inserts or removes with add. The
    // handlers are local to this unit, so these names are the way to reach them.
    operations.addReader("auth.userRoles", userRoles);
    operations.add("auth.userRoleAdd", userRoleAdd);
    operations.add("auth.userRoleDelete", userRoleDelete);
    operations.add("auth.roleDelete", roleDelete);
    operations.addReader("auth.roleAuthLinks", roleAuthLinks);
    operations.add("auth.roleAuthAdd", roleAuthAdd);
    operations.add("auth.roleAuthDelete", roleAuthDelete);
    operations.addReader("auth.userDepts", userDepts);
    operations.add("auth.userDeptAdd", userDeptAdd);
    operations.add("auth.userDeptDelete", userDeptDelete);
    operations.add("auth.authorityDelete", authorityDelete);
    operations.addReader("auth.authorityResources", authorityResources);
    operations.addReader("auth.resources", resources);
    operations.add("auth.authorityResourceAdd", authorityResourceAdd);
    operations.add("auth.authorityResourceDelete", authorityResourceDelete);
}

#include "StandinSysOperations.h"

#include "StandinAuth.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinPassword.h"
#include "StandinRoutes.h"
#include "StandinStartRows.h"
#include "StandinStore.h"
#include "StandinTransitions.h"
#include "YVStandinSettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

const QString kCompanies = QStringLiteral("org_company");
const QString kUsers = QStringLiteral("auth_user");
const QString kRoles = QStringLiteral("auth_role");
const QString kUserRoles = QStringLiteral("auth_user_role");
const QString kNodes = QStringLiteral("org_info");
// The organisation type of a company's own node.
const QString kCompanyUnit = QStringLiteral("100001");
// The menu action of the wizard; a role needs it (or every right) to create companies.
const QString kInitCompanyRight = QStringLiteral("SYS_InitCompany");

// A new company's approvers: its administrator decides on what is submitted anywhere in its
// organisation, wherever a submission looks for its approver from its unit up to the root. Without
// one, nothing the company's users submit finds anybody to decide on it.
bool addRootApprovers(StandinServices &services, const QString &rootNo, const QString &userNo)
{
    for (const StandinTransitionSpec *spec : StandinTransitions::unitAssignments(services)) {
        if (!services.store->insert(spec->assignLookup.table,
                                    {{spec->assignLookup.key, rootNo}, {spec->assignLookup.value, userNo}}))
            return false;
    }
    return true;
}

StandinResult refuse(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-sys-initCompany-") + code, message);
}

// What rows naming the company `companyNo` are stored already (a company's rows left behind, say),
// as the client's language names them; empty where none is. A new company of that number would be
// given them.
QString rowsNaming(const StandinContext &ctx, const QString &companyNo)
{
    StandinStore &store = *ctx.services.store;
    for (const QString &name : store.tableNames()) {
        const StandinTable *t = store.table(name);
        if (!t || t->companyColumn.isEmpty() || !t->hasColumn(t->companyColumn))
            continue;
        // A company number is told apart from the others as its users read it ("c001" is "C001").
        for (const QString &number : QSet<QString>{companyNo, companyNo.toUpper(), companyNo.toLower()}) {
            StandinStore::Query query;
            query.table = name;
            query.equals = {{t->companyColumn, number}};
            query.limit = 1;
            if (store.select(query, QStringList{t->key}).isEmpty())
                continue;
            const QString title = ctx.chinese() ? t->titleChn : t->title;
            return title.isEmpty() ? name : title;
        }
    }
    return QString();
}

// "YVSysInitCompany_InitCompany": the company from the "TDto." fields with the root of its
// organisation, an administrator role of its own with every right, and the administrator ("loginName" =
// company number, "-", user name), who approves what its units submit, with the password stored only as a
// salted hash; with the rows a company starts with (StandinStartRows: its type and material trees,
// duties, base currency, budget items ...).
StandinResult initCompany(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    if (!StandinAuth::holds(ctx.services, ctx.session.userNo, kInitCompanyRight))
        return refuse(QStringLiteral("noRight"), QStringLiteral("You may not initialise companies."));

    const QString companyNo = ctx.param("TDto.companyNo").trimmed();
    const QString companyName = ctx.param("TDto.companyName").trimmed();
    const QString legalPerson = ctx.param("TDto.companyLegalPerson").trimmed();
    if (companyNo.isEmpty() || companyName.isEmpty() || legalPerson.isEmpty())
        return refuse(QStringLiteral("incomplete"),
                      QStringLiteral("The company number, name and legal person are required."));
    // Logins are split at the first "-" into company number and user name.
    if (companyNo.contains(QLatin1Char('-')))
        return refuse(QStringLiteral("badNumber"), QStringLiteral("A company number may not contain \"-\"."));
    // A company number is told apart from the others as its users read it ("c001" is "C001").
    const StandinTable *companies = store.table(kCompanies);
    if (!companies ||
        StandinRoutes::codeTaken(ctx, *companies, {}, QStringLiteral("companyNo"), companyNo, QString()))
        return refuse(QStringLiteral("exists"),
                      QStringLiteral("The company %1 exists already.").arg(companyNo));
    const QString stored = rowsNaming(ctx, companyNo);
    if (!stored.isEmpty())
        return refuse(QStringLiteral("numberInUse"),
                      QStringLiteral("Records of a company %1 are stored already (%2): choose another company "
                                     "number.")
                          .arg(companyNo, stored));

    const QString loginName = ctx.param("loginName");
    const QString prefix = companyNo + QLatin1Char('-');
    const QString userName =
        loginName.startsWith(prefix) ? loginName.mid(prefix.size()).trimmed() : QString();
    if (userName.isEmpty())
        return refuse(QStringLiteral("noLogin"),
                      QStringLiteral("The login name must be the company number, \"-\" and a user name."));
    // "C002-C002-admin" is a user name typed with the company number in front: its user could
    // log in only by typing the number twice.
    if (userName.startsWith(prefix))
        return refuse(QStringLiteral("doubledNumber"),
                      QStringLiteral("Type the user name alone: the login name gets the company number "
                                     "\"%1-\" in front of it.")
                          .arg(companyNo));
    const QString password = ctx.param("password");
    if (password.isEmpty())
        return refuse(QStringLiteral("noPassword"), QStringLiteral("The administrator needs a password."));
    StandinResult refusal;
    if (!StandinAuth::acceptablePassword(ctx.services, password, &refusal))
        return refuse(QStringLiteral("shortPassword"), refusal.message);

    // Hashing takes a while: off the event thread; the store is written back on it.
    const int rounds = ctx.services.settings->passwordIterations;
    ctx.background = [password, rounds] {
        return QVariant(StandinPassword::hash(password, rounds));
    };
    ctx.then = [companyNo, companyName, legalPerson, userName](StandinContext &ctx, const QVariant &hashed) {
        StandinStore &store = *ctx.services.store;
        const QString hash = hashed.toString();
        if (hash.isEmpty())
            return refuse(QStringLiteral("saveFailed"), QStringLiteral("The password could not be stored."));
        if (StandinRoutes::codeTaken(ctx, *store.table(kCompanies), {}, QStringLiteral("companyNo"),
                                     companyNo, QString()))
            return refuse(QStringLiteral("exists"),
                          QStringLiteral("The company %1 exists already.").arg(companyNo));
        const QString roleNo = store.nextKey(kRoles);
        const QString userNo = store.nextKey(kUsers);
        const QString rootNo = store.nextKey(kNodes);
        // The rows written are the new company's: they name its own rows, not the wizard user's.
        store.setCompany(companyNo);
        store.transaction();
        // The new company's administrator holds every right of that company, and no system right.
        const bool saved =
            store.insert(kCompanies, {{"companyNo", companyNo},
                                      {"companyName", companyName},
                                      {"companyNameShort", ctx.param("TDto.companyNameShort").trimmed()},
                                      {"companyLegalPerson", legalPerson},
                                      {"companyTel", ctx.param("TDto.companyTel").trimmed()},
                                      {"companyLocation", ctx.param("TDto.companyLocation").trimmed()},
                                      {"companyAddress", ctx.param("TDto.companyLocation").trimmed()},
                                      {"memo", ctx.param("TDto.memo").trimmed()}}) &&
            // The root of the company's organisation: every department, fleet and ship is added
            // under it, and every warehouse and employee under one of those.
            store.insert(kNodes, {{"stdNo", rootNo},
                                  {"stdCode", rootNo},
                                  {"stdName", companyName},
                                  {"stdNameEn", companyName},
                                  {"stdParent", QString()},
                                  {"stdType", "company"},
                                  {"stdLevel", "0"},
                                  {"stdIndex", "0"},
                                  {"stdRootNo", rootNo},
                                  {"orgTypeCd", kCompanyUnit},
                                  {"orgEntityNo", companyNo},
                                  {"companyNo", companyNo}}) &&
            store.insert(kRoles, {{"roleNo", roleNo},
                                  {"roleName", ctx.chinese() ? QStringLiteral("管理员")
                                                             : QStringLiteral("Administrator")},
                                  {"allRights", "1"},
                                  {"companyNo", companyNo}}) &&
            store.insert(kUsers, {{"userNo", userNo},
                                  {"companyNo", companyNo},
                                  {"loginName", userName},
                                  {"empName", userName},
                                  {"enabled", "1"},
                                  {"passwordHash", hash}}) &&
            store.insert(
                kUserRoles,
                {{"userRoleNo", store.nextKey(kUserRoles)}, {"userNo", userNo}, {"roleNo", roleNo}}) &&
            StandinStartRows::forCompany(ctx.services, companyNo) &&
            addRootApprovers(ctx.services, rootNo, userNo);
        // All or nothing, so a retry meets no half-made company.
        if (!saved || !store.commit()) {
            store.rollback();
            return refuse(QStringLiteral("saveFailed"), QStringLiteral("The company could not be saved."));
        }
        return StandinResult();
    };
    return {};
}

// "YVSysCmnUnitAdd_AddUnit": the unit as an add stores it. One given as its own standard ("TDto.ownStandard"
// "1": the first unit of a kind, which the user cannot name by a number the server has not given yet)
// is numbered first, and that number is its standard; its exchange must then be 1 (the units' rule).
StandinResult addUnit(StandinContext &ctx)
{
    const QString prefix = ctx.route.prefix;
    if (ctx.param(prefix + QStringLiteral("ownStandard")).trimmed() != QLatin1String("1"))
        return StandinRoutes::runAs(ctx, QStringLiteral("add"));
    StandinStore &store = *ctx.services.store;
    const StandinTable *units = store.table(ctx.route.table);
    const StandinResult failed = StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                                        QStringLiteral("The record could not be saved."));
    if (!units || !store.transaction())
        return failed;
    const QString unitNo = store.nextKey(units->name);
    StandinRequest request = ctx.request;
    request.params.insert(prefix + units->key, unitNo);
    request.params.insert(prefix + QStringLiteral("unitStd"), unitNo);
    StandinRoute route = ctx.route;
    route.kind = QStringLiteral("add");
    route.clientKey = true;
    StandinContext numbered(ctx.services, request, route);
    numbered.session = ctx.session;
    numbered.hasSession = ctx.hasSession;
    const StandinResult added = unitNo.isEmpty() ? failed : StandinRoutes::run(numbered);
    if (added.ok && store.commit())
        return added;
    store.rollback();
    return added.ok ? failed : added;
}

} // namespace

void StandinSysOperations::registerOperations(StandinOperations &operations)
{
    operations.add("sys.initCompany", initCompany);
    operations.add("sys.addUnit", addUnit);
}

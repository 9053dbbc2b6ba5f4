/*
 * Answers the requests that administer a company's login users. Handlers that act on one user find
 * it through StandinAuth::companyUser and refuse or answer "not found" before writing anything.
 * Adding a user and resetting a password work in two steps: the handler checks the request and
 * leaves the hashing in ctx.background, and ctx.then gets the hash, checks the store again and
 * writes. Deleting and locking run inside the rights object's takeAway and close the user's
 * sessions once that has succeeded. Users leave here as JSON through one function, which puts the
 * company prefix back on the login name and strips the password fields.
 */
#include "StandinAuthUserOperations.h"

#include "StandinAuth.h"
#include "StandinListing.h"
#include "StandinOrgScope.h"
#include "StandinOperations.h"
#include "StandinPassword.h"
#include "StandinRights.h"
#include "StandinRoutes.h"
#include "StandinSessions.h"
#include "StandinStore.h"
#include "StandinTransitions.h"

#include <QDate>
#include <QJsonArray>
#include <QSet>

namespace {

using namespace StandinListing;
using StandinOrgScope::answerRowsUnder;
using StandinOrgScope::rowsUnder;

const QString kUsers = QStringLiteral("auth_user");
const QString kLoginLog = QStringLiteral("auth_login_log");
const QString kEmployees = QStringLiteral("psn_employee");

// Puts the shared prefix before a short code, so "own" is answered as "tiv-auth-user-own". Codes
// without this prefix, such as the save failures, are built directly with StandinResult::failure.
StandinResult refused(const QString &code, const QString &message)
{
    return StandinResult::failure(QStringLiteral("tiv-auth-user-") + code, message);
}

// A user as the client reads it: the full login name, locked when not enabled, never a password.
QJsonObject presented(const StandinContext &ctx, QJsonObject user)
{
    // The table keeps the name without its company, so a stored "anna" of company "C1" is read as
    // "C1-anna". The object must hold the stored form when it comes in: presenting it twice would
    // double the prefix.
    user.insert(QStringLiteral("loginName"),
                QString(ctx.session.companyNo + QLatin1Char('-') + user.value(QStringLiteral("loginName")).toString()));
    // Only the exact text "0" counts as locked; a missing or empty "enabled" is shown as not
    // locked.
    user.insert(QStringLiteral("isLocked"),
                user.value(QStringLiteral("enabled")).toString() == QLatin1String("0") ? QStringLiteral("1")
                                                                                      : QStringLiteral("0"));
    // Both names are removed, since userAdd passes in the very row it has just inserted, with its
    // hash still in it.
    user.remove(QStringLiteral("password"));
    user.remove(QStringLiteral("passwordHash"));
    return user;
}

// Turns a stored row into the client's form. Without a user table the object still gets its
// "loginName" and "isLocked", made from empty values.
QJsonObject userJson(const StandinContext &ctx, const QVariantMap &row)
{
    const StandinTable *table = ctx.services.store->table(kUsers);
    return presented(ctx, table ? StandinRoutes::rowToJson(*table, row) : QJsonObject());
}

// Looks an employee up within the session's company only, so the number of another company's
// employee finds nothing. An empty number, a missing employee table and an unknown number all give
// an empty map, which callers report as an employee that does not exist.
QVariantMap findEmployee(const StandinContext &ctx, const QString &empNo)
{
    if (empNo.isEmpty() || !ctx.services.store->table(kEmployees))
        return {};
    StandinStore::Query query;
    query.table = kEmployees;
    query.equals = {{QStringLiteral("empNo"), empNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}};
    query.limit = 1;
    const QList<QVariantMap> rows = ctx.services.store->select(query);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// Empty text is accepted and means that no date is set. Otherwise only the first ten characters
// are read: "2024-05-31 00:00:00" passes as 2024-05-31, while "2024-02-30" fails because there is
// no such day. Callers store the same ten characters, so what was checked is what is kept.
bool validDate(const QString &text)
{
    return text.isEmpty() || QDate::fromString(text.left(10), Qt::ISODate).isValid();
}

StandinResult userList(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(kUsers);
    if (!table)
        return notFound(QStringLiteral("No user table."));
    // "queryType" is handed on with the department to rowsUnder, which picks the rows by their
    // "stdNo", the department userAdd and userEdit copy from the employee.
    QList<QVariantMap> rows = rowsUnder(ctx, QStringLiteral("stdNo"), ctx.param(QStringLiteral("stdNo")),
                                        ctx.param(QStringLiteral("queryType")));
    // Deleted users leave a closed record in this table. They are dropped before answerList runs,
    // so the list is built from live users only.
    rows.removeIf(StandinStore::isClosed);
    StandinResult result = answerList(ctx, *table, rows);
    QJsonArray users;
    // answerList gives plain table rows, so each is presented afterwards. Only the data is
    // replaced; whatever else the result carries stays as answerList set it.
    for (const QJsonValue &v : result.data.toArray())
        users.append(presented(ctx, v.toObject()));
    result.data = users;
    return result;
}

StandinResult userGet(StandinContext &ctx)
{
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("loginName")));
    if (user.isEmpty())
        return notFound(QStringLiteral("The user does not exist."));
    StandinResult result;
    // The single user is wrapped in an array, the same shape of data as userList gives.
    result.data = QJsonArray{userJson(ctx, user)};
    return result;
}

// A password a user can log in with: not blank (log-in names are trimmed, passwords never are, so
// blanks alone would be a password nobody means) and as long as the settings ask.
bool acceptable(const StandinContext &ctx, const QString &password, StandinResult *refusal)
{
    if (!password.isEmpty() && password.trimmed().isEmpty()) {
        *refusal = StandinResult::failure(QStringLiteral("tiv-auth-password-blank"),
                                          QStringLiteral("The new password consists of blanks only."));
        return false;
    }
    // An empty password passes the test for blanks above and is left for this call to judge, as is
    // the length.
    return StandinAuth::acceptablePassword(ctx.services, password, refusal);
}

// Checks everything that can be refused cheaply before the hash is started. The row is built
// without its key and hash, which the second step adds.
StandinResult userAdd(StandinContext &ctx)
{
    const QString prefix = ctx.session.companyNo + QLatin1Char('-');
    const QString loginName = ctx.param(QStringLiteral("TDto.loginName"));
    // The dash belongs to the prefix, so company "C1" does not accept "C12-bob". A bare "C1-" is
    // refused too, since no user name would be left.
    if (!loginName.startsWith(prefix) || loginName.size() == prefix.size())
        return refused(QStringLiteral("name"), QStringLiteral("The login name must be the company number, \"-\" "
                                                              "and a user name."));
    // Only the part after the prefix is stored: "C1-anna" gives "anna". Later dashes stay in the
    // name, so "C1-a-b" gives "a-b".
    const QString name = loginName.mid(prefix.size());
    // Log-in names are trimmed when a user logs in: a name with blanks around it could never log in.
    if (name.trimmed() != name || name.size() > 100)
        return refused(QStringLiteral("name"),
                       QStringLiteral("A user name has no blanks at its ends and at most 100 characters."));
    if (!StandinAuth::companyUser(ctx, loginName).isEmpty())
        return refused(QStringLiteral("exists"), QStringLiteral("A user of this name exists already."));
    const QVariantMap employee = findEmployee(ctx, ctx.param(QStringLiteral("TDto.empNo")));
    if (employee.isEmpty())
        return refused(QStringLiteral("employee"), QStringLiteral("The employee does not exist."));
    const QString date = ctx.param(QStringLiteral("TDto.validDate"));
    if (!validDate(date))
        return refused(QStringLiteral("date"), QStringLiteral("The valid date is no date."));
    const QString password = ctx.param(QStringLiteral("TDto.password"));
    StandinResult refusal;
    if (!acceptable(ctx, password, &refusal))
        return refusal;

    // Name and department are copied from the employee as they are now, and the client's
    // "isLocked" is turned round into "enabled": "1" becomes "0", and any other value, or none,
    // becomes "1".
    QVariantMap row{{QStringLiteral("companyNo"), ctx.session.companyNo},
                    {QStringLiteral("loginName"), name},
                    {QStringLiteral("empNo"), employee.value(QStringLiteral("empNo"))},
                    {QStringLiteral("empName"), employee.value(QStringLiteral("empName"))},
                    {QStringLiteral("stdNo"), employee.value(QStringLiteral("deptNo"))},
                    {QStringLiteral("enabled"),
                     ctx.param(QStringLiteral("TDto.isLocked")) == QLatin1String("1") ? QStringLiteral("0")
                                                                                       : QStringLiteral("1")},
                    {QStringLiteral("validDate"), date.left(10)},
                    {QStringLiteral("isAvailable"), ctx.param(QStringLiteral("TDto.isAvailable"))},
                    {QStringLiteral("memo"), ctx.param(QStringLiteral("TDto.memo"))}};
    const int rounds = ctx.services.settings->passwordIterations;
    // The lambda captures copies of the password and the round count and does not touch ctx or the
    // store, so the hashing depends on nothing that may change meanwhile.
    ctx.background = [password, rounds] { return QVariant(StandinPassword::hash(password, rounds)); };
    // Works on copies of the row and login name and on the ctx it is passed, not the outer one. It
    // is mutable because the key and the hash are added to its own copy of the row.
    ctx.then = [row, loginName](StandinContext &ctx, const QVariant &hash) mutable {
        StandinStore &store = *ctx.services.store;
        // Another add of the same name may have finished while the hash was made.
        if (!StandinAuth::companyUser(ctx, loginName).isEmpty())
            return refused(QStringLiteral("exists"), QStringLiteral("A user of this name exists already."));
        row.insert(QStringLiteral("userNo"), store.nextKey(kUsers));
        row.insert(QStringLiteral("passwordHash"), hash.toString());
        // An empty hash is treated as a failed save, so no user is ever inserted here without a
        // password hash.
        if (hash.toString().isEmpty() || !store.insert(kUsers, row))
            return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                          QStringLiteral("The user could not be saved."));
        StandinResult result;
        result.data = userJson(ctx, row);
        return result;
    };
    // This empty result is not the final word on the add: the new user, or a late refusal, is what
    // ctx.then returns.
    return {};
}

// Collects only the fields that change and writes them in one update, after every check has
// passed, so a refused date or employee leaves the user as it was.
StandinResult userEdit(StandinContext &ctx)
{
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("loginName")));
    if (user.isEmpty())
        return notFound(QStringLiteral("The user does not exist."));
    QVariantMap values;
    // Being given matters here, not being filled: an absent "validDate" keeps the old date, while
    // an empty one clears it. "memo" works the same way.
    if (ctx.hasParam(QStringLiteral("validDate"))) {
        const QString date = ctx.param(QStringLiteral("validDate"));
        if (!validDate(date))
            return refused(QStringLiteral("date"), QStringLiteral("The valid date is no date."));
        values.insert(QStringLiteral("validDate"), date.left(10));
    }
    if (ctx.hasParam(QStringLiteral("memo")))
        values.insert(QStringLiteral("memo"), ctx.param(QStringLiteral("memo")));
    const QString empNo = ctx.param(QStringLiteral("empNo"));
    // An empty or unchanged number leaves the employee alone. A new one replaces number, name and
    // department together, so the three always come from the same employee; the copies are not
    // refreshed when the number is the same.
    if (!empNo.isEmpty() && empNo != user.value(QStringLiteral("empNo")).toString()) {
        const QVariantMap employee = findEmployee(ctx, empNo);
        if (employee.isEmpty())
            return refused(QStringLiteral("employee"), QStringLiteral("The employee does not exist."));
        values.insert(QStringLiteral("empNo"), empNo);
        values.insert(QStringLiteral("empName"), employee.value(QStringLiteral("empName")));
        values.insert(QStringLiteral("stdNo"), employee.value(QStringLiteral("deptNo")));
    }
    // With nothing to change no update is run and the edit succeeds. Otherwise exactly one row
    // must have been updated.
    if (!values.isEmpty() &&
        ctx.services.store->update(kUsers, {{QStringLiteral("userNo"), user.value("userNo").toString()}}, values) != 1)
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The user could not be saved."));
    return {};
}

// Locking out or deleting the account the request comes from would leave nobody to undo it.
bool isOwnAccount(const StandinContext &ctx, const QVariantMap &user)
{
    return user.value(QStringLiteral("userNo")).toString() == ctx.session.userNo;
}

// A user's password, lock and account are changed only by one who holds every right the user
// holds: else whoever may reset passwords could log in as the administrator.
bool mayChange(const StandinContext &ctx, const QVariantMap &user)
{
    // The first argument is what the session's user holds, the second the number of the user to be
    // changed. Swapping the two sides would turn the rule round.
    StandinRights &rights = *ctx.services.rights;
    return rights.holdsAllOf(rights.of(ctx.session.userNo), user.value(QStringLiteral("userNo")).toString());
}

StandinResult stronger()
{
    return refused(QStringLiteral("stronger"),
                   QStringLiteral("You may not change a user who holds rights you do not hold."));
}

// Refuses one's own account first, then a user with more rights, and only then starts to change
// anything.
StandinResult userDelete(StandinContext &ctx)
{
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("loginName")));
    if (user.isEmpty())
        return notFound(QStringLiteral("The user does not exist."));
    if (isOwnAccount(ctx, user))
        return refused(QStringLiteral("own"), QStringLiteral("You cannot delete your own account."));
    if (!mayChange(ctx, user))
        return stronger();
    const QString userNo = user.value(QStringLiteral("userNo")).toString();
    StandinStore &store = *ctx.services.store;
    // The lambda captures by reference and its result decides the outcome, so each failure in it
    // must be returned, not just noted.
    const StandinResult result = ctx.services.rights->takeAway(ctx.session.companyNo, [&] {
        // What waits for his decision goes to another; his roles and departments go with him (the
        // module file's declarations), so a later user of the same number inherits nothing.
        const StandinResult handed = StandinTransitions::handOver(ctx, userNo);
        // Handing over comes before the removal: if it fails, the user's record has not been
        // touched.
        if (!handed.ok)
            return handed;
        // The records that keep him as history (the module files' "keep") name his number: a
        // closed record of it keeps his name for them, and nothing else of him.
        if (store.remove(kUsers, {{QStringLiteral("userNo"), userNo}}) != 1 ||
            !store.insert(kUsers, {{QStringLiteral("userNo"), userNo},
                                   {QStringLiteral("companyNo"), user.value(QStringLiteral("companyNo"))},
                                   {QStringLiteral("empName"), user.value(QStringLiteral("empName"))},
                                   {QStringLiteral("enabled"), QStringLiteral("0")},
                                   {QStringLiteral("closed"), QStringLiteral("1")}}))
            return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                          QStringLiteral("The user could not be deleted."));
        return StandinResult();
    });
    // Sessions are closed only after success; a delete that failed leaves the user logged in.
    if (result.ok)
        ctx.services.sessions->closeUser(userNo);
    return result;
}

// Serves both locking and unlocking. Only locking has the check for one's own account, the handing
// over and the closing of sessions; the comparison of rights applies to both, so a stronger user
// cannot be unlocked either.
StandinResult setLocked(StandinContext &ctx, bool locked)
{
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("loginName")));
    if (user.isEmpty())
        return notFound(QStringLiteral("The user does not exist."));
    if (locked && isOwnAccount(ctx, user))
        return refused(QStringLiteral("own"), QStringLiteral("You cannot lock your own account."));
    if (!mayChange(ctx, user))
        return stronger();
    const QString userNo = user.value(QStringLiteral("userNo")).toString();
    const StandinResult result = ctx.services.rights->takeAway(ctx.session.companyNo, [&] {
        // What waits for a locked user's decision goes to another.
        const StandinResult handed = locked ? StandinTransitions::handOver(ctx, userNo) : StandinResult();
        // When unlocking, the default result stands in for the hand-over and counts as success, so
        // control goes straight on to the update.
        if (!handed.ok)
            return handed;
        if (ctx.services.store->update(kUsers, {{QStringLiteral("userNo"), userNo}},
                                       {{QStringLiteral("enabled"), locked ? QStringLiteral("0") : QStringLiteral("1")}}) != 1)
            return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                          QStringLiteral("The user could not be saved."));
        return StandinResult();
    });
    // A locked user's open sessions end with the lock, not at their next log-in.
    if (result.ok && locked)
        ctx.services.sessions->closeUser(userNo);
    return result;
}

StandinResult userEnable(StandinContext &ctx)
{
    return setLocked(ctx, false);
}

StandinResult userDisable(StandinContext &ctx)
{
    return setLocked(ctx, true);
}

// Follows the two steps of userAdd, but ctx.then carries only the user's number and reads the
// record afresh, because the one found here may be out of date by the time the hash is ready.
StandinResult resetPassword(StandinContext &ctx)
{
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("loginName")));
    if (user.isEmpty())
        return notFound(QStringLiteral("The user does not exist."));
    if (!mayChange(ctx, user))
        return stronger();
    const QString password = ctx.param(QStringLiteral("password"));
    StandinResult refusal;
    if (!acceptable(ctx, password, &refusal))
        return refusal;
    const QString userNo = user.value(QStringLiteral("userNo")).toString();
    const int rounds = ctx.services.settings->passwordIterations;
    ctx.background = [password, rounds] { return QVariant(StandinPassword::hash(password, rounds)); };
    ctx.then = [userNo](StandinContext &ctx, const QVariant &hash) {
        // The user may have been deleted while the hash was made: his closed record takes no password.
        const QVariantMap now = ctx.services.store->selectOne(kUsers, QStringLiteral("userNo"), userNo);
        // A deleted user's closed record still has this number, so testing for an empty row alone
        // would let the update reach it.
        if (now.isEmpty() || StandinStore::isClosed(now))
            return notFound(QStringLiteral("The user does not exist."));
        if (hash.toString().isEmpty() ||
            ctx.services.store->update(kUsers, {{QStringLiteral("userNo"), userNo}},
                                       {{QStringLiteral("passwordHash"), hash.toString()}}) != 1)
            return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                          QStringLiteral("The password could not be saved."));
        return StandinResult();
    };
    return {};
}

// The logins of one user of the session's company, newest first.
StandinResult loginHistory(StandinContext &ctx)
{
    const StandinTable *table = ctx.services.store->table(kLoginLog);
    if (!table)
        return notFound(QStringLiteral("No login history."));
    // The login name is resolved within the session's company first and the log is then searched
    // by user number, which keeps other companies' logins out. An unknown user gets an empty list
    // here, not a "not found" as in userGet.
    const QVariantMap user = StandinAuth::companyUser(ctx, ctx.param(QStringLiteral("loginName")));
    if (user.isEmpty())
        return answerList(ctx, *table, {});
    StandinStore::Query query;
    query.table = kLoginLog;
    query.equals = {{QStringLiteral("userNo"), user.value(QStringLiteral("userNo")).toString()}};
    query.sort = requestedOrder(ctx, *table);
    // The rows are not in the result returned below: readList gets the query and this function,
    // which turns one row at a time into JSON.
    readList(ctx, query, [table](StandinContext &ctx, QVariantMap &row) {
        // The history keeps no password; the column some readers expect stays empty.
        row.remove(QStringLiteral("logPwd"));
        return tableRowJson(ctx, *table, row);
    });
    return StandinResult();
}

// The employees of a department of the session's company ("queryType" "1": and of the
// departments below it).
StandinResult employeeList(StandinContext &ctx)
{
    // The table comes from the route, not from a constant as for users and logins. It is looked up
    // only to answer plainly when there is none; answerRowsUnder is not given it.
    const StandinTable *table = ctx.services.store->table(ctx.route.table);
    if (!table)
        return notFound(QStringLiteral("No employee table."));
    return answerRowsUnder(ctx, QStringLiteral("deptNo"), ctx.param(QStringLiteral("deptNo")),
                           ctx.param(QStringLiteral("queryType")));
}

} // namespace

// Binds each operation name to its handler. Handlers that only read are added with addReader,
// those that change the store with add, so a handler that starts to write has to move to the other
// call.
void StandinAuthUserOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("auth.userList", userList);
    operations.addReader("auth.userGet", userGet);
    operations.add("auth.userAdd", userAdd);
    operations.add("auth.userEdit", userEdit);
    operations.add("auth.userDelete", userDelete);
    operations.add("auth.userEnable", userEnable);
    operations.add("auth.userDisable", userDisable);
    operations.add("auth.resetPassword", resetPassword);
    operations.addReader("auth.loginHistory", loginHistory);
    operations.addReader("psn.employeeList", employeeList);
    // The user a login name names, as the list shows it: its lock is the client's "isLocked".
    operations.addRecordReader("auth.user", [](const StandinContext &ctx, const QString &loginName) {
        // An unknown login name gives an empty map. A known one goes through userJson, so this
        // record too carries the full login name and no password.
        const QVariantMap user = StandinAuth::companyUser(ctx, loginName);
        return user.isEmpty() ? QVariantMap() : userJson(ctx, user).toVariantMap();
    });
}

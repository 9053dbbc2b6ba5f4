#include "StandinAuth.h"

#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinPassword.h"
#include "StandinRights.h"
#include "StandinSessions.h"
#include "StandinStore.h"
#include "StandinThrottle.h"
#include "YVStandinSettings.h"

#include <QDateTime>
#include <QTimeZone>
#include <QJsonArray>
#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString kUsers = QStringLiteral("auth_user");
const QString kUserRoles = QStringLiteral("auth_user_role");
const QString kRoles = QStringLiteral("auth_role");
const QString kGrants = QStringLiteral("auth_role_grant");
const QString kLoginLog = QStringLiteral("auth_login_log");
const QString kCompanies = QStringLiteral("org_company");
const QString kOrg = QStringLiteral("org_info");

QString timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

StandinResult refusedLogin()
{
    return StandinResult::failure(QStringLiteral("tiv-auth-login-failed"),
                                  QStringLiteral("The user name or the password is wrong."));
}

// The password is checked on a worker thread: hashing takes long enough that a flood of log-ins
// would otherwise hold every other user's request. The throttle counts the attempt first and gives
// it its turn; an attempt it refuses is answered like a wrong password, unchecked.
StandinResult login(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QString name = ctx.param("j_username").trimmed();
    const int dash = name.indexOf('-');
    const QString companyNo = dash < 0 ? QString() : name.left(dash);
    const QString userName = dash < 0 ? name : name.mid(dash + 1);
    const StandinThrottle::Ticket ticket =
        ctx.services.throttle->arrive(name, ctx.request.peer, ctx.services.now());
    if (ticket.refused)
        return refusedLogin();
    ctx.notBefore = ticket.turn;
    const QString password = ctx.param("j_password");
    const QString stored = StandinAuth::openUser(store, companyNo, userName).value("passwordHash").toString();
    const int rounds = ctx.services.settings->passwordIterations;
    ctx.background = [password, stored, rounds] {
        return QVariant(StandinPassword::verify(password, stored, rounds));
    };
    ctx.then = [ticket, companyNo, userName, stored](StandinContext &ctx, const QVariant &verified) {
        StandinStore &store = *ctx.services.store;
        const qint64 now = ctx.services.now();
        // Read again: the user may have been locked, deleted or given another password while the
        // attempt waited its turn.
        const QVariantMap user = StandinAuth::openUser(store, companyNo, userName);
        const bool accepted = !user.isEmpty() && verified.toBool() &&
                              user.value("passwordHash").toString() == stored &&
                              user.value("enabled").toString() != QLatin1String("0");
        ctx.services.throttle->checked(ticket, accepted, now);
        if (!accepted)
            return refusedLogin();
        // Said only to who gave the password: it tells that the account exists. Valid through its
        // last day, the server's.
        const QDate valid = QDate::fromString(user.value("validDate").toString().left(10), Qt::ISODate);
        if (valid.isValid() && valid < ctx.services.today())
            return StandinResult::failure(
                QStringLiteral("tiv-auth-login-expired"),
                QStringLiteral("This account was valid until %1: ask your administrator to extend it.")
                    .arg(valid.toString(Qt::ISODate)));

        StandinSession session;
        session.userNo = user.value("userNo").toString();
        session.companyNo = companyNo;
        session.userName = userName;
        session.loginName = companyNo + QLatin1Char('-') + userName;
        session.loginTime = timeText(ctx.services.time());
        session.loginIp = ctx.request.peer;
        session.chinese = ctx.chinese();
        ctx.newSessionId = ctx.services.sessions->open(session, now);
        if (ctx.newSessionId.isEmpty())
            return StandinResult::failure(QStringLiteral("tiv-auth-session-failed"),
                                          QStringLiteral("No session could be opened."));

        // The history keeps who logged in, when and from where; never the password. Its row is
        // the company's that logged in, whatever session the request carried before.
        store.setCompany(companyNo);
        store.insert(kLoginLog, {{"logNo", store.nextKey(kLoginLog)},
                                 {"userNo", session.userNo},
                                 {"loginName", session.loginName},
                                 {"logTime", session.loginTime},
                                 {"logIp", session.loginIp}});
        return StandinResult();
    };
    return {};
}

StandinResult userLoginInfo(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap user = store.selectOne(kUsers, "userNo", ctx.session.userNo);
    const QVariantMap company = store.selectOne(kCompanies, "companyNo", ctx.session.companyNo);
    const QVariantMap dept = store.selectOne(kOrg, "stdNo", user.value("stdNo").toString());
    QJsonObject info;
    info.insert("loginName", ctx.session.loginName);
    info.insert("loginTime", ctx.session.loginTime);
    info.insert("loginIp", ctx.session.loginIp);
    // The server's time with its offset from UTC, and its zone: the client takes its "today" and its
    // hours from them, across either side's daylight-saving changes (keys the record does not have,
    // which readers of the record pass over).
    const QDateTime time = ctx.services.time();
    info.insert("serverTime", time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs));
    info.insert("serverZone", QString::fromUtf8(time.timeZone().id()));
    info.insert("empNo", user.value("empNo").toString());
    info.insert("empName", user.value("empName").toString());
    info.insert("companyNo", ctx.session.companyNo);
    info.insert("companyName", company.value("companyName").toString());
    info.insert("companyNameEn", company.value("companyNameEn").toString());
    info.insert("stdNo", user.value("stdNo").toString());
    info.insert("stdName", dept.value("stdName").toString());
    StandinResult result;
    result.data = QJsonArray{info};
    return result;
}

StandinResult loginLog(StandinContext &ctx)
{
    // A user sees only the history of the session's own account, whatever name is asked for.
    StandinStore::Query query;
    query.table = kLoginLog;
    query.equals = {{"userNo", ctx.session.userNo}};
    query.sort = {{"logTime", true}};
    query.limit = 50;
    int total = 0;
    const QList<QVariantMap> rows = ctx.services.store->select(query, &total);
    QJsonArray out;
    for (const QVariantMap &row : rows) {
        out.append(QJsonObject{{"logNo", row.value("logNo").toString()},
                               {"loginName", row.value("loginName").toString()},
                               {"logTime", row.value("logTime").toString()},
                               {"logIp", row.value("logIp").toString()}});
    }
    StandinResult result;
    result.data = out;
    result.recordCount = total;
    return result;
}

StandinResult menu(StandinContext &ctx)
{
    StandinResult result;
    // The client names its interface language; Chinese captions where the modules give them.
    result.data =
        QJsonObject{{"configString", StandinAuth::menuXml(ctx.services, ctx.session, ctx.chinese())}};
    return result;
}

StandinResult rights(StandinContext &ctx)
{
    const QString code = ctx.param("uiResourceName");
    const StandinRights::Grants g = ctx.services.rights->of(ctx.session.userNo);
    const QStringList actions = ctx.services.modules->windows().value(code);
    QJsonArray out;
    int index = 0;
    // Exactly the actions the routes would let this user run. A window with reads of its own (held
    // with an action of its own that is no print) offers nothing to a user who may not read it: an
    // action lent to it runs those reads (a Refresh of its list) and a print prints what they
    // showed, so they would only send refused reads. (A window made of lent panes alone reads
    // through its lenders' rights.)
    const QStringList own = ctx.services.modules->ownActions(code);
    const bool readsOfItsOwn = std::any_of(own.cbegin(), own.cend(), [](const QString &a) {
        return !StandinModules::isPrint(a);
    });
    const bool offered = !readsOfItsOwn || ctx.services.rights->holdsWindow(g, code);
    for (const QString &a : actions) {
        if (!offered || !ctx.services.rights->holdsAction(g, a))
            continue;
        out.append(QJsonObject{{"stdNo", QString(code + QLatin1Char('.') + QString::number(++index))},
                               {"stdCode", a},
                               {"stdType", "action"},
                               {"stdParent", code},
                               {"stdName", a},
                               {"stdLeaf", "1"},
                               {"stdIndex", QString::number(index)},
                               {"uiResourceName", a},
                               {"uiResourceCaption", a},
                               {"uiResourceType", "action"}});
    }
    StandinResult result;
    result.data = out;
    return result;
}

StandinResult logout(StandinContext &ctx)
{
    ctx.endSession = true;
    return {};
}

StandinResult changePassword(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    if (ctx.param("loginName") != ctx.session.loginName)
        return StandinResult::failure(
            QStringLiteral("tiv-auth-password-otherUser"),
            QStringLiteral("Only the logged-in user's own password can be changed."));
    const QString password = ctx.param("password");
    StandinResult refusal;
    if (!StandinAuth::acceptablePassword(ctx.services, password, &refusal))
        return refusal;
    const QString oldPassword = ctx.param("passwordOld");
    const QString stored =
        store.selectOne(kUsers, "userNo", ctx.session.userNo).value("passwordHash").toString();
    // Checking the old password and hashing the new one both take a while: off the event thread.
    const int rounds = ctx.services.settings->passwordIterations;
    ctx.background = [oldPassword, stored, password, rounds] {
        if (!StandinPassword::verify(oldPassword, stored, rounds))
            return QVariant();
        return QVariant(StandinPassword::hash(password, rounds));
    };
    ctx.then = [](StandinContext &ctx, const QVariant &hash) {
        if (!hash.isValid())
            return StandinResult::failure(QStringLiteral("tiv-auth-password-oldWrong"),
                                          QStringLiteral("The old password is wrong."));
        if (hash.toString().isEmpty() || ctx.services.store->update(kUsers, {{"userNo", ctx.session.userNo}},
                                                                    {{"passwordHash", hash.toString()}}) != 1)
            return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                          QStringLiteral("The password could not be saved."));
        return StandinResult();
    };
    return {};
}

} // namespace

void StandinAuth::registerOperations(StandinOperations &operations)
{
    operations.add("auth.login", login);
    operations.addReader("auth.userLoginInfo", userLoginInfo);
    operations.addReader("auth.loginLog", loginLog);
    operations.addReader("auth.menu", menu);
    operations.addReader("auth.rights", rights);
    operations.add("auth.logout", logout);
    operations.add("auth.changePassword", changePassword);
}

bool StandinAuth::acceptablePassword(const StandinServices &services, const QString &password,
                                     StandinResult *refusal)
{
    if (password.isEmpty()) {
        *refusal = StandinResult::failure(QStringLiteral("tiv-auth-password-empty"),
                                          QStringLiteral("The new password is empty."));
        return false;
    }
    const int minimum = services.settings->minPasswordLength;
    if (password.size() < minimum) {
        *refusal = StandinResult::failure(
            QStringLiteral("tiv-auth-password-tooShort"),
            QStringLiteral("The new password must have at least %1 characters.").arg(minimum));
        return false;
    }
    return true;
}

namespace {

// The demo company's own "admin" and "officer": the users the module files' demo rows make. Users
// of the same name in other companies are those companies' own, whatever their name.
QString demoUserRole(const StandinServices &services, const QVariantMap &user)
{
    const QString name = user.value("loginName").toString();
    if (name != QLatin1String("admin") && name != QLatin1String("officer"))
        return {};
    for (const StandinSeedRows &rows : services.modules->seedRows()) {
        if (rows.table != kUsers)
            continue;
        for (const QJsonValue &v : rows.rows) {
            const QJsonObject o = v.toObject();
            if (o.value("userNo").toString() == user.value("userNo").toString() &&
                o.value("companyNo").toString() == user.value("companyNo").toString() &&
                o.value("loginName").toString() == name)
                return name;
        }
    }
    return {};
}

} // namespace

QVariantMap StandinAuth::openUser(StandinStore &store, const QString &companyNo, const QString &userName)
{
    if (userName.isEmpty() || !store.table(kUsers))
        return {};
    // A closed record is passed over by its mark, not by its blank login name alone: a store
    // seeded before may have given one back its old name.
    StandinStore::Query query;
    query.table = kUsers;
    query.equals = {{QStringLiteral("companyNo"), companyNo}, {QStringLiteral("loginName"), userName}};
    for (const QVariantMap &user : store.select(query)) {
        if (!StandinStore::isClosed(user))
            return user;
    }
    return {};
}

QVariantMap StandinAuth::companyUser(const StandinContext &ctx, const QString &loginName)
{
    const QString prefix = ctx.session.companyNo + QLatin1Char('-');
    if (ctx.session.companyNo.isEmpty() || !loginName.startsWith(prefix))
        return {};
    return openUser(*ctx.services.store, ctx.session.companyNo, loginName.mid(prefix.size()));
}

bool StandinAuth::ensurePasswords(StandinServices &services, QList<NewPassword> *set, QString *error)
{
    StandinStore &store = *services.store;
    if (!store.table(kUsers))
        return true;
    StandinStore::Query query;
    query.table = kUsers;
    for (const QVariantMap &user : store.select(query)) {
        if (StandinStore::isClosed(user))
            continue;
        const QString name = user.value("loginName").toString();
        const QString stored = user.value("passwordHash").toString();
        const QString demo = demoUserRole(services, user);
        QString wanted;
        if (demo == QLatin1String("admin"))
            wanted = services.settings->adminPassword;
        else if (demo == QLatin1String("officer"))
            wanted = services.settings->officerPassword;
        QString password;
        if (stored.isEmpty())
            password = wanted.isEmpty() ? StandinPassword::generate() : wanted;
        else if (!wanted.isEmpty() && !StandinPassword::verify(wanted, stored, services.settings->passwordIterations))
            password = wanted;
        if (password.isEmpty())
            continue;
        const QString loginName = user.value("companyNo").toString() + QLatin1Char('-') + name;
        // A password is announced only once it is stored: a printed one that fails would lock out.
        const QString hash = StandinPassword::hash(password, services.settings->passwordIterations);
        if (hash.isEmpty() || store.update(kUsers, {{"userNo", user.value("userNo").toString()}},
                                           {{"passwordHash", hash}}) != 1) {
            if (error)
                *error = QStringLiteral("the password of %1 could not be stored: %2")
                             .arg(loginName, store.lastError());
            return false;
        }
        set->append({loginName, wanted.isEmpty() ? password : QStringLiteral("(from the settings)")});
    }
    return true;
}

bool StandinAuth::holds(StandinServices &services, const QString &userNo, const QString &right)
{
    return services.rights->holds(userNo, QStringList{right});
}

bool StandinAuth::holds(StandinServices &services, const QString &userNo, const QStringList &rights)
{
    return services.rights->holds(userNo, rights);
}

QString StandinAuth::menuXml(StandinServices &services, const StandinSession &session, bool chinese)
{
    auto caption = [chinese](const QString &english, const QString &chn) {
        return chinese && !chn.isEmpty() ? chn : english;
    };
    const StandinRights::Grants g = services.rights->of(session.userNo);
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement("menu");
    w.writeAttribute("name", "YorvanMenu");
    w.writeAttribute("caption", "Yorvan");
    for (const StandinMenu &m : services.modules->menus()) {
        QList<const StandinMenuAction *> shown;
        for (const StandinMenuAction &a : m.actions) {
            if (services.rights->seesMenuEntry(g, m, a))
                shown.append(&a);
        }
        if (shown.isEmpty())
            continue;
        w.writeStartElement("item");
        w.writeAttribute("name", m.name);
        w.writeAttribute("caption", caption(m.caption, m.captionChn));
        for (const StandinMenuAction *a : shown) {
            w.writeStartElement("item");
            w.writeAttribute("name", a->name);
            w.writeAttribute("caption", caption(a->caption, a->captionChn));
            w.writeAttribute("type", "item");
            w.writeAttribute("action", a->name);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    return xml;
}

/*
 * Serves a client's requests over HTTP on the local machine, answering them from a store whose
 * tables and routes are declared in module files. Preparation opens the store, loads and checks
 * the modules, declares the tables, seeds demo rows and sets up passwords; starting does this
 * first and then listens. Each POST is matched to a route, has its session checked and runs as a
 * generic route or a registered operation, while GET serves stored files and a front page. The
 * handlers share the store, sessions, modules and files through one services structure.
 */
#include "YVStandinServer.h"

#include "StandinAuth.h"
#include "StandinConfigWriter.h"
#include "StandinFiles.h"
#include "StandinHttp.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinRoutes.h"
#include "StandinSessions.h"
#include "StandinStore.h"
#include "StandinUpdates.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

// The services structure points at this object's own members and its lambdas capture "this", so
// the object has to stay at one address. The server holds it by unique_ptr and does not copy or
// move it.
class YVStandinServer::Private
{
public:
    explicit Private(const YVStandinSettings &s)
        : settings(s)
    {
        services.store = &store;
        services.sessions = &sessions;
        services.modules = &modules;
        services.files = &files;
        services.settings = &settings;
        // The clock is looked up on each call, so one set later takes effect at once, also for
        // code that already holds the services.
        services.now = [this] {
            return clock().toSecsSinceEpoch();
        };
        services.baseUrl = [this] {
            return QStringLiteral("http://127.0.0.1:%1").arg(port ? port : settings.port);
        };
    }

    StandinResponse handle(const StandinRequest &request);
    StandinResponse download(const StandinRequest &request);
    bool isPublicFile(const QString &stored);
    bool seed(QString *error);

    YVStandinSettings settings;
    StandinStore store;
    StandinSessions sessions;
    StandinModules modules;
    StandinFiles files;
    StandinOperations operations;
    StandinServices services;
    std::function<QDateTime()> clock = [] {
        return QDateTime::currentDateTimeUtc();
    };
    // Declared after the store, sessions and files, so it is destroyed before them and no request
    // can reach members that are already gone.
    std::unique_ptr<StandinHttp> http;
    quint16 port = 0;
    // Set only at the very end of a successful preparation. It turns later calls into no-ops and
    // gates the publishing of updates.
    bool prepared = false;
    // Login name and password pairs reported during preparation, kept in memory for the caller to
    // fetch.
    QList<QPair<QString, QString>> newPasswords;
};

namespace {

// Failures normally travel with status 200 as well, and the client reads the outcome from the
// envelope. Only an unknown request passes another status, 404.
StandinResponse json(const QJsonObject &envelope, int status = 200)
{
    StandinResponse r;
    r.status = status;
    r.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    return r;
}

StandinResponse plain(int status, const QByteArray &text)
{
    StandinResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = text;
    return r;
}

// Without Max-Age the cookie lasts as long as the client's own session. Max-Age=0 makes the client
// drop it at once, which is how a logout clears it.
QByteArray cookie(const QByteArray &value, bool expire)
{
    QByteArray c = StandinSessions::cookieName() + '=' + value + "; Path=/; HttpOnly; SameSite=Strict";
    if (expire)
        c += "; Max-Age=0";
    return c;
}

} // namespace

// A file is public while a row of a table that declares "publicFiles" names it in that column,
// as its download address or as its stored path.
bool YVStandinServer::Private::isPublicFile(const QString &stored)
{
    // A path without the stored shape is turned down before any table is searched.
    if (!StandinFiles::isStoredPath(stored))
        return false;
    const QString id = stored.left(stored.indexOf('/'));
    for (const QString &name : store.tableNames()) {
        const StandinTable *table = store.table(name);
        if (table->publicFiles.isEmpty())
            continue;
        StandinStore::Query query;
        query.table = name;
        // This is only a coarse filter. For "ab12/x y.zip" it looks for "ab12", because a full
        // address may hold the name as "x%20y.zip" and would not match the whole path. The exact
        // comparison below decides.
        query.contains = {{table->publicFiles, id}};
        for (const QVariantMap &row : store.select(query)) {
            const QString value = row.value(table->publicFiles).toString();
            const QString path = value.contains(QLatin1String("://")) ? QUrl(value).path(QUrl::FullyDecoded)
                                                                      : QStringLiteral("/files/") + value;
            if (path == QStringLiteral("/files/") + stored)
                return true;
        }
    }
    return false;
}

StandinResponse YVStandinServer::Private::download(const StandinRequest &request)
{
    const QString stored = request.path.mid(QStringLiteral("/files/").size());
    // A live session may read any stored file, and the tables are searched only when there is
    // none. The session's details are not needed here, hence the null pointer.
    if (sessions.touch(request.sessionId, services.now(), nullptr) != StandinSessions::Live &&
        !isPublicFile(stored))
        return plain(403, "Log in first.\n");
    QByteArray data;
    if (!files.read(stored, &data))
        return plain(404, "No such file.\n");
    StandinResponse r;
    r.contentType = "application/octet-stream";
    r.body = data;
    return r;
}

StandinResponse YVStandinServer::Private::handle(const StandinRequest &request)
{
    // GET is settled before the route lookup, since files and the front page are not declared in
    // the modules.
    if (request.method == "GET" && request.path.startsWith(QLatin1String("/files/")))
        return download(request);
    if (request.method == "GET" && (request.path == QLatin1String("/") || request.path.isEmpty())) {
        StandinResponse r = plain(200, "<html><body><h1>Yorvan application-server stand-in</h1>"
                                       "<p>Serving the fleet technical-management client.</p></body></html>");
        r.contentType = "text/html; charset=utf-8";
        return r;
    }
    if (request.method != "POST")
        return plain(405, "Only POST requests are served here.\n");

    const StandinRoute *route = modules.route(request.group, request.service);
    if (!route) {
        qInfo("standin: %s/%s -> unknown request", qPrintable(request.group), qPrintable(request.service));
        return json(StandinResult::failure(QStringLiteral("tiv-standin-unknown-request"),
                                           QStringLiteral("The server does not know this request."))
                        .envelope(QString()),
                    404);
    }

    StandinContext ctx(services, request, *route);
    if (!route->isPublic) {
        // Fills the context's session, which operations use to find the caller's company. A
        // session replaced by another login gets its own error code, and other states that are not
        // live share the login code; the message is the same for both.
        const StandinSessions::State state = sessions.touch(request.sessionId, services.now(), &ctx.session);
        if (state != StandinSessions::Live) {
            const QString code = state == StandinSessions::Superseded
                                     ? QStringLiteral("tiv-auth-authSecurity-logined-failed")
                                     : QStringLiteral("tiv-auth-authSecurity-loginRequest-failed");
            qInfo("standin: %s/%s -> %s", qPrintable(request.group), qPrintable(request.service),
                  qPrintable(code));
            return json(StandinResult::failure(
                            code, QStringLiteral("Session timeout, or the user has already logged in "
                                                 "elsewhere."))
                            .envelope(QString()));
        }
        ctx.hasSession = true;
    } else if (sessions.touch(request.sessionId, services.now(), &ctx.session) == StandinSessions::Live) {
        ctx.hasSession = true;
    }

    StandinResult result;
    if (route->kind == QLatin1String("custom")) {
        // Preparation has already refused routes with unknown operations, so the failure here is
        // only a fallback.
        const StandinOperation *op = operations.find(route->operation);
        result = op ? (*op)(ctx)
                    : StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                             QStringLiteral("The request's operation is not available."));
    } else {
        result = StandinRoutes::run(ctx);
    }
    // Only the request's name and outcome are logged: parameters may hold passwords.
    qInfo("standin: %s/%s -> %s", qPrintable(request.group), qPrintable(request.service),
          result.ok ? "success" : qPrintable(result.errorCode));

    StandinResponse response = json(result.envelope(route->listKey));
    // Operations do not write headers themselves. They report a login or logout through the
    // context, and it becomes a cookie here. If both are set, the new session wins and the old one
    // is not closed at this point.
    if (!ctx.newSessionId.isEmpty()) {
        response.headers.append({"Set-Cookie", cookie(ctx.newSessionId, false)});
    } else if (ctx.endSession) {
        sessions.close(request.sessionId);
        response.headers.append({"Set-Cookie", cookie("", true)});
    }
    return response;
}

// Writes the demo rows and grants in one transaction, so a failure leaves none of them. The marker
// set after each group makes seeding skip it from then on, so that rows users have changed or
// deleted are not put back.
bool YVStandinServer::Private::seed(QString *error)
{
    store.transaction();
    for (const StandinSeedRows &rows : modules.seedRows()) {
        if (store.wasSeeded(rows.module, rows.table))
            continue;
        const StandinTable *table = store.table(rows.table);
        for (const QJsonValue &v : rows.rows) {
            QVariantMap values;
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                // An unknown column stops the whole seeding, so a misspelt name in a module file
                // is reported instead of being lost.
                if (!table->hasColumn(it.key())) {
                    store.rollback();
                    if (error)
                        *error = QStringLiteral("module %1: demo row of %2 has unknown column %3")
                                     .arg(rows.module, rows.table, it.key());
                    return false;
                }
                // Values are handed to the store as text: the number 5 becomes "5" and true
                // becomes "true".
                values.insert(it.key(), it.value().isString() ? it.value().toString()
                                                              : it.value().toVariant().toString());
            }
            // A row may bring its own key, which lets other demo rows refer to it. A key is
            // generated only when none is given.
            if (!values.contains(table->key))
                values.insert(table->key, store.nextKey(rows.table));
            if (!store.insert(rows.table, values)) {
                store.rollback();
                if (error)
                    *error = QStringLiteral("module %1: demo row of %2 not written: %3")
                                 .arg(rows.module, rows.table, store.lastError());
                return false;
            }
        }
        store.markSeeded(rows.module, rows.table);
    }
    // Demo grants become rows of the grant table, so the users-and-rights windows can change them.
    const QString grantTable = QStringLiteral("auth_role_grant");
    const StandinTable *grants = store.table(grantTable);
    for (const StandinGrant &g : modules.grants()) {
        // Grants are marked by module and role, not by table: role "7" gives the marker
        // "auth_role_grant#7". When no module declares the grant table, the grants are passed over
        // without an error.
        const QString marker = grantTable + QLatin1Char('#') + g.role;
        if (!grants || store.wasSeeded(g.module, marker))
            continue;
        for (const QString &name : g.names) {
            if (!store.insert(
                    grantTable,
                    {{"grantNo", store.nextKey(grantTable)}, {"roleNo", g.role}, {"resourceName", name}})) {
                store.rollback();
                if (error)
                    *error = QStringLiteral("module %1: demo grant %2 of %3 not written: %4")
                                 .arg(g.module, name, g.role, store.lastError());
                return false;
            }
        }
        store.markSeeded(g.module, marker);
    }
    return store.commit();
}

YVStandinServer::YVStandinServer(const YVStandinSettings &settings, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(settings))
{
    // Registered in the constructor because preparation checks the modules' custom routes against
    // this list.
    StandinOperations::registerBuiltins(d->operations);
    d->sessions.setLifetime(settings.sessionLifetime);
    d->sessions.setSingleLogin(settings.singleLogin);
}

YVStandinServer::~YVStandinServer() = default;

// When only the listening fails, the preparation stays valid, so a second call goes straight to
// listening again.
bool YVStandinServer::start(QString *error)
{
    if (!prepare(error))
        return false;
    d->http = std::make_unique<StandinHttp>([this](const StandinRequest &r) { return d->handle(r); });
    // Binding to the loopback address means that only programs on this machine can connect. A
    // result of 0 means failure, and the base address then falls back to the configured port.
    d->port = d->http->listen(QHostAddress::LocalHost, d->settings.port);
    if (d->port == 0) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(d->settings.port);
        return false;
    }
    return true;
}

// The order of the steps matters: modules are checked before their tables are declared, tables
// exist before rows are seeded, and passwords come last so that this step sees the seeded rows. It
// opens no port, so the store can be used without serving requests.
bool YVStandinServer::prepare(QString *error)
{
    if (d->prepared)
        return true;
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (d->settings.storePath.isEmpty())
        return fail(QStringLiteral("no store path is set"));
    // Without a setting, the files lie beside the store: "/data/s.db" gives "/data/standin-files".
    const QString filesDir =
        d->settings.filesDir.isEmpty()
            ? QFileInfo(d->settings.storePath).absoluteDir().filePath(QStringLiteral("standin-files"))
            : d->settings.filesDir;
    if (!QDir().mkpath(filesDir))
        return fail(QStringLiteral("cannot create the file store %1").arg(filesDir));
    d->files.setDirectory(filesDir);

    QString reason;
    if (!d->store.open(d->settings.storePath, &reason))
        return fail(QStringLiteral("cannot open the store: %1").arg(reason));
    const QString modulesDir =
        d->settings.modulesDir.isEmpty() ? YVStandinSettings::defaultModulesDir() : d->settings.modulesDir;
    // Several folders may be given, separated as in PATH; every *.json file in each is a module.
    for (const QString &dir : modulesDir.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!d->modules.loadDirectory(dir, &reason))
            return fail(QStringLiteral("module files: %1").arg(reason));
    }
    if (!d->modules.validate(&reason))
        return fail(QStringLiteral("module files: %1").arg(reason));
    // Checked at start, so that a wrong operation name in a module file shows up now and not at
    // the first request that needs it.
    for (const StandinRoute &r : d->modules.routes()) {
        if (r.kind == QLatin1String("custom") && !d->operations.find(r.operation))
            return fail(QStringLiteral("route %1/%2 names unknown operation %3")
                            .arg(r.group, r.service, r.operation));
    }
    for (const StandinTable &t : d->modules.tables()) {
        if (!d->store.declare(t))
            return fail(d->store.lastError());
    }
    if (d->settings.seedDemo && !d->seed(&reason))
        return fail(reason);
    QList<StandinAuth::NewPassword> passwords;
    if (!StandinAuth::ensurePasswords(d->services, &passwords, &reason))
        return fail(reason);
    for (const StandinAuth::NewPassword &p : passwords)
        d->newPasswords.append({p.loginName, p.password});
    d->prepared = true;
    return true;
}

quint16 YVStandinServer::port() const
{
    return d->port;
}

QString YVStandinServer::baseUrl() const
{
    return d->services.baseUrl();
}

// The function must not be empty, because calling an empty std::function throws, and it is called
// for each session check.
void YVStandinServer::setClock(std::function<QDateTime()> clock)
{
    d->clock = std::move(clock);
}

QList<QPair<QString, QString>> YVStandinServer::newPasswords() const
{
    return d->newPasswords;
}

// Reads the store and the modules, so preparation must have succeeded first. With no ship number,
// the configuration is for the first company the store returns, or has an empty company number if
// there is none.
bool YVStandinServer::writeClientConfig(const QString &installRoot, const QString &shipNo,
                                        QString *error) const
{
    StandinConfigWriter::Installation inst;
    StandinStore::Query companies;
    companies.table = QStringLiteral("org_company");
    companies.limit = 1;
    const QList<QVariantMap> rows = d->store.select(companies);
    inst.companyNo = rows.isEmpty() ? QString() : rows.first().value("companyNo").toString();
    inst.userName = QStringLiteral("admin");
    if (!shipNo.isEmpty()) {
        const QVariantMap ship =
            d->store.selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), shipNo);
        if (ship.isEmpty()) {
            if (error)
                *error = QStringLiteral("no ship %1 in the store").arg(shipNo);
            return false;
        }
        inst.shipNo = shipNo;
        inst.shipName = ship.value("shipNameCn").toString();
        // The ship's own company replaces the one picked above, which matters as soon as the store
        // holds several companies.
        inst.companyNo = ship.value("companyNo").toString();
    }
    return StandinConfigWriter(d->modules, d->settings).write(installRoot, baseUrl(), inst, error);
}

QByteArray YVStandinServer::requestMappingXml() const
{
    return StandinConfigWriter(d->modules, d->settings).requestMapping(baseUrl());
}

// The update rows keep full download addresses built from the port known at this moment. Publish
// after starting if the port in use may differ from the configured one.
bool YVStandinServer::publishUpdate(const QString &versionId, const QString &version,
                                    const QList<QPair<QString, QByteArray>> &files, QString *error)
{
    if (!d->prepared) {
        if (error)
            *error = QStringLiteral("the stand-in is not started");
        return false;
    }
    QList<StandinUpdates::File> list;
    for (const auto &f : files)
        list.append({f.first, f.second});
    return StandinUpdates::publish(d->services, versionId, version, list, error);
}

bool YVStandinServer::collectUpdateFiles(const QString &folder, QList<QPair<QString, QByteArray>> *files,
                                         QString *error)
{
    return StandinUpdates::collectFiles(folder, files, error);
}

QString YVStandinServer::updatePublicKey(QString *error) const
{
    return StandinUpdates::publicKey(d->settings, error);
}

// No filter or limit is set, so this asks for the whole table.
QList<QVariantMap> YVStandinServer::records(const QString &table) const
{
    StandinStore::Query query;
    query.table = table;
    return d->store.select(query);
}

QVariantMap YVStandinServer::record(const QString &table, const QString &key) const
{
    // The key column comes from the table's declaration. An undeclared table and a missing row
    // both give an empty map, so the caller cannot tell them apart.
    const StandinTable *t = d->store.table(table);
    return t ? d->store.selectOne(table, t->key, key) : QVariantMap();
}

#include "YVStandinServer.h"

#include "StandinLocks.h"

#include "StandinAuth.h"
#include "StandinConfigWriter.h"
#include "StandinDemoFiles.h"
#include "StandinDocuments.h"
#include "StandinFiles.h"
#include "StandinHttp.h"
#include "StandinMessages.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinRecords.h"
#include "StandinResourceNames.h"
#include "StandinRights.h"
#include "StandinRoutes.h"
#include "StandinSessions.h"
#include "StandinStore.h"
#include "StandinThrottle.h"
#include "StandinUpdates.h"

#include <QCborArray>
#include <QCborValue>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <optional>

class YVStandinServer::Private
{
public:
    Private(YVStandinServer *owner, const YVStandinSettings &s)
        : owner(owner)
        , settings(s)
    {
        // Hashing gets threads of its own, so a flood of log-ins waits there and nowhere else.
        hashing.setMaxThreadCount(qMax(2, QThread::idealThreadCount() / 2));
        // Documents too (report PDF files), and only a few at once: each holds a thread and its
        // pages' memory for a while.
        const StandinDocuments::Limits pdfs{settings.reportPdfThreads, settings.reportPdfsWaiting,
                                            settings.reportPdfsPerUser};
        documents = std::make_unique<StandinDocuments>(pdfs, owner);
        // And the answers of long reads, a user's one at a time.
        longReads.setMaxThreadCount(qMax(2, QThread::idealThreadCount() / 2));
        clockMs.start();
        services.throttle = &throttle;
        services.rights = &rights;
        services.store = &store;
        services.sessions = &sessions;
        services.modules = &modules;
        services.operations = &operations;
        services.files = &files;
        services.settings = &settings;
        services.now = [this] {
            return clock().toSecsSinceEpoch();
        };
        services.baseUrl = [this] {
            return QStringLiteral("http://127.0.0.1:%1").arg(port ? port : settings.port);
        };
    }

    ~Private()
    {
        // Work still on the threads finishes before anything it reports to goes away.
        hashing.waitForDone();
        documents.reset();
        longReads.waitForDone();
    }

    // A request in the hands of an operation, kept whole while its work runs elsewhere.
    struct Job
    {
        Job(StandinServices &services, const StandinRequest &r, const StandinRoute &route)
            : request(r)
            , ctx(services, request, route)
        {}
        StandinRequest request;
        StandinContext ctx;
    };

    void handle(const StandinRequest &request, const StandinHttp::Respond &respond);
    // The steps of handle(); each refusing step gives the answer it refuses with.
    std::optional<StandinResponse> serveOtherThanPost(const StandinRequest &request);
    const StandinRoute *routeOf(const StandinRequest &request, std::optional<StandinResponse> *refused);
    std::optional<StandinResponse> openSession(StandinContext &ctx);
    // The answer of a request whose session is not live (`state`).
    StandinResponse noSession(const StandinContext &ctx, StandinSessions::State state);
    std::optional<StandinResponse> checkRights(StandinContext &ctx);
    StandinResponse failureAnswer(const StandinContext &ctx, const QString &code, const QString &message);
    StandinResult run(StandinContext &ctx);
    StandinResult storeRefusal(const StandinContext &ctx, const StandinResult &result);
    void startBackground(const std::shared_ptr<Job> &job, const StandinHttp::Respond &respond);
    void startDueWork();
    void startDocument(const std::shared_ptr<Job> &job, const StandinHttp::Respond &respond);
    // The answer of an export refused, or given up for another user's, while the documents' places
    // are taken.
    static StandinResponse documentsBusy(const StandinContext &ctx);
    StandinResponse answer(StandinContext &ctx, const StandinResult &result);
    // A long read's turn (StandinContext::slice): queued behind the user's others, and behind
    // others' while `longReadsAtOnce` gather, sliced on this thread, its answer made on a thread of
    // `longReads`.
    struct Waiting;
    void startLongRead(const std::shared_ptr<Job> &job, const StandinHttp::Respond &respond);
    void startLongReads();
    bool stillWanted(const Waiting &w);
    // Its next slice; the first is read as the request comes, when no other read of the user's is
    // under way or waiting.
    void sliceLongRead(const QString &user, bool first);
    // What long reads hold: the room kept for each under way (longReadRoom), what waiting ones
    // have gathered and the answers waiting unsent.
    qint64 longReadBytes() const;
    // Whether another read (or the user's, its first slice read) may gather now: a place among
    // `longReadsAtOnce`, and room for its answer within `longReadBytes`.
    bool placeForLongRead(const QString &user) const;
    qint64 longReadRoom(qint64 gathered) const;
    bool roomForLongRead(const QString &user) const;
    void refuseLongRead(const Waiting &w);
    StandinResponse counted(StandinResponse response);
    void nextSlice(const QString &user);
    void sliceInTurn();
    void finishLongRead(const QString &user, const StandinResponse &response, const QString &outcome);
    StandinHttp::BodyPolicy bodyPolicy(const StandinRequest &head, qint64 length);
    StandinResponse download(const StandinRequest &request);
    void page(const StandinRequest &request, const StandinRoute &route, const StandinHttp::Respond &respond);
    bool isPublicFile(const QString &stored);
    // What the demo rows and grants of the module files are, in short: the store keeps the one it
    // was last seeded with.
    QString demoFingerprint() const;
    bool seed(QString *error);
    bool seedRow(const QString &table, const QString &key, const QVariantMap &values, QString *error);
    // The store keeps the rows the system needs, and those a workflow's delete rule keeps.
    void keepRows();
    // A needed row gone from the store (removed before it was kept) is written again from its demo row.
    bool restoreNeeded(QString *error);

    YVStandinServer *owner;
    YVStandinSettings settings;
    StandinStore store;
    StandinSessions sessions;
    StandinModules modules;
    StandinFiles files;
    StandinOperations operations;
    StandinRecords records;
    StandinThrottle throttle;
    StandinRights rights{store, modules};
    StandinServices services;
    std::function<QDateTime()> clock = [] {
        return QDateTime::currentDateTimeUtc();
    };
    // Uploads under way per user: how many, and the bytes they declared. Shared with the holds of
    // the requests, which may outlive a request's handling.
    struct UploadsUnderWay
    {
        QHash<QString, int> count;
        QHash<QString, qint64> bytes;
    };
    std::shared_ptr<UploadsUnderWay> uploads = std::make_shared<UploadsUnderWay>();
    // Downloads under way per user and per address, and those without a session per address and
    // in all, released as each is sent or dropped.
    struct DownloadsUnderWay
    {
        QHash<QString, int> byUser;
        QHash<QString, int> byAddress;
        QHash<QString, int> anonymousByAddress;
        int anonymous = 0;
    };
    std::shared_ptr<DownloadsUnderWay> downloads = std::make_shared<DownloadsUnderWay>();
    std::unique_ptr<StandinHttp> http;
    quint16 port = 0;
    bool prepared = false;
    QList<QPair<QString, QString>> newPasswords;
    QThreadPool hashing;
    // Pages whose document is being made or waits for a thread, shared among the users.
    std::unique_ptr<StandinDocuments> documents;
    // Requests whose slow part waits for its turn (log-ins paced by the throttle), with their
    // replies held meanwhile. The clock may be a test's, so the wait is looked at, not timed.
    struct Waiting
    {
        std::shared_ptr<Job> job;
        StandinHttp::Respond respond;
    };
    QList<Waiting> waiting;
    QTimer waitingTimer;
    // The users whose long read reads its next slice, in turn: one slice each time the server has
    // answered what waits, whoever's, so that however many read, others wait at most one slice.
    QList<QString> sliceTurns;
    QTimer sliceTimer;
    // Long reads per user: the one under way and those waiting their turn; and the users whose
    // next read waits for a place, in the order their turns came.
    QHash<QString, Waiting> longReading;
    QHash<QString, QList<Waiting>> longWaiting;
    QList<QString> longTurns;
    QThreadPool longReads;
    // Bytes of the long reads' answers made and not yet sent (on disk or in memory), released as
    // their connections let them go.
    struct Unsent
    {
        qint64 bytes = 0;
    };
    std::shared_ptr<Unsent> unsent = std::make_shared<Unsent>();
    // When each user's last long read was refused for want of room (clockMs).
    QHash<QString, qint64> longRefused;
    QElapsedTimer clockMs;
};

namespace {

// A long read refused for want of room is asked again after this (Retry-After); until then the
// same user's next ones are refused before anything is read.
constexpr qint64 kLongReadRetryMs = 2000;

// The share of the downloads without a session (StandinResponse::share).
const QByteArray kAnonymousShare = QByteArrayLiteral("anonymous");

// The store's note of the demo rows it holds (YVStandinServer::Private::demoFingerprint).
const QString kDemoState = QStringLiteral("demoRows");

StandinResponse json(const QJsonObject &envelope, int status = 200)
{
    StandinResponse r;
    r.status = status;
    r.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    return r;
}

StandinResponse refusal(const StandinRequest &request, int status, const QString &code, const QString &message)
{
    return json(StandinMessages::inLanguage(StandinResult::failure(code, message), StandinMessages::chinese(request))
                    .envelope(QString()),
                status);
}

void logPage(const StandinRequest &request, int status)
{
    qInfo("standin: GET %s/%s -> %d", qPrintable(request.group), qPrintable(request.service), status);
}

StandinResponse plain(int status, const QByteArray &text)
{
    StandinResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = text;
    return r;
}

// A sentence as plain text, in the language the request asks for.
StandinResponse plain(const StandinRequest &request, int status, const QString &text)
{
    return plain(status, StandinMessages::text(text, StandinMessages::chinese(request)).toUtf8() + '\n');
}

// A strong validator of a stored file: its random id, which no other file gets, with its size and
// time of writing, which change should it ever be written again.
QByteArray entityTag(const QString &stored, const QFileInfo &info)
{
    return '"' + stored.left(stored.indexOf('/')).toLatin1() + '-' + QByteArray::number(info.size(), 16) +
           '-' + QByteArray::number(info.lastModified().toMSecsSinceEpoch(), 16) + '"';
}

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
    if (!StandinFiles::isStoredPath(stored))
        return false;
    const QString id = stored.left(stored.indexOf('/'));
    for (const QString &name : store.tableNames()) {
        const StandinTable *table = store.table(name);
        if (table->publicFiles.isEmpty())
            continue;
        StandinStore::Query query;
        query.table = name;
        query.contains = {{table->publicFiles, id}};
        for (const QVariantMap &row : store.select(query)) {
            const QString value = row.value(table->publicFiles).toString();
            const QString path = value.contains(QLatin1String("://")) ? QUrl(value).path(QUrl::FullyDecoded)
                                                                      : QStringLiteral("/files/") + value;
            if (path != QStringLiteral("/files/") + stored)
                continue;
            // Listed is not enough: the version must have been published by a holder of the right.
            if (table->publicWhileTable.isEmpty() ||
                !store
                     .selectOne(table->publicWhileTable, table->publicWhileColumn,
                                row.value(table->publicWhileColumn).toString())
                     .isEmpty())
                return true;
        }
    }
    return false;
}

// A stored file goes to the company that stored it; the files of published update versions to
// anyone. It is streamed from disk, and each user and each address has only a few under way.
StandinResponse YVStandinServer::Private::download(const StandinRequest &request)
{
    const QString stored = request.path.mid(QStringLiteral("/files/").size());
    StandinSession session;
    const bool live = sessions.touch(request.sessionId, services.now(), &session) == StandinSessions::Live;
    // The shares are looked at first: they cost nothing, while telling a file that may be sent
    // searches the store, and many clients may ask at once.
    const QString user = live ? session.userNo : QString();
    const auto ownShareFull = [&] {
        return downloads->anonymousByAddress.value(request.peer) >= settings.anonymousDownloadsPerAddress;
    };
    const auto anonymousShareFull = [&] {
        return user.isEmpty() && (ownShareFull() || downloads->anonymous >= settings.anonymousDownloads);
    };
    const auto full = [&] {
        return (!user.isEmpty() && downloads->byUser.value(user) >= settings.downloadsPerUser) ||
               anonymousShareFull() ||
               downloads->byAddress.value(request.peer) >= settings.downloadsPerAddress;
    };
    // Downloads without a session that have overrun the time their size allows make room for
    // another of theirs (one of the same address when the address's share is what is full), so
    // that clients reading a little now and then cannot keep everyone else's updates out.
    if (full() &&
        !(anonymousShareFull() && isPublicFile(stored) &&
          http->closeOverdue(kAnonymousShare, ownShareFull() ? request.peer : QString()) && !full()))
        return plain(request, 429, QStringLiteral("Too many downloads at once; ask again when another has finished."));
    if (!isPublicFile(stored)) {
        if (!live)
            return plain(request, 403, QStringLiteral("Log in first."));
        // Another company's file is answered like one that does not exist.
        if (store.fileCompany(stored) != session.companyNo)
            return plain(request, 404, QStringLiteral("No such file."));
    }
    const QString path = files.pathOf(stored);
    if (path.isEmpty())
        return plain(request, 404, QStringLiteral("No such file."));
    // A download that was cut asks for the rest: one range, given only while the file is the one
    // its first part came from (If-Range with the tag), else the whole file.
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QByteArray tag = entityTag(stored, info);
    StandinResponse r;
    r.headers = {{"Accept-Ranges", "bytes"}, {"ETag", tag}};
    if (!request.range.isEmpty() && (request.ifRange.isEmpty() || request.ifRange == tag)) {
        switch (StandinHttp::parseRange(request.range, size, &r.fileOffset, &r.fileLength)) {
        case StandinHttp::RangeAsked::Unsatisfiable: {
            StandinResponse refused =
                plain(request, 416, QStringLiteral("The range asked for is not in the file."));
            refused.headers = {{"Content-Range", "bytes */" + QByteArray::number(size)}};
            return refused;
        }
        case StandinHttp::RangeAsked::Part:
            r.status = 206;
            r.headers.append({"Content-Range", "bytes " + QByteArray::number(r.fileOffset) + '-' +
                                                   QByteArray::number(r.fileOffset + r.fileLength - 1) + '/' +
                                                   QByteArray::number(size)});
            break;
        case StandinHttp::RangeAsked::Whole:
            break;
        }
    }
    ++downloads->byAddress[request.peer];
    if (!user.isEmpty()) {
        ++downloads->byUser[user];
    } else {
        ++downloads->anonymousByAddress[request.peer];
        ++downloads->anonymous;
    }
    std::shared_ptr<DownloadsUnderWay> counts = downloads;
    const QString peer = request.peer;
    r.contentType = "application/octet-stream";
    r.file = path;
    if (user.isEmpty())
        r.share = kAnonymousShare;
    r.hold = std::shared_ptr<void>(new char(0), [counts, user, peer](void *p) {
        delete static_cast<char *>(p);
        if (--counts->byAddress[peer] <= 0)
            counts->byAddress.remove(peer);
        if (!user.isEmpty() && --counts->byUser[user] <= 0)
            counts->byUser.remove(user);
        if (user.isEmpty()) {
            --counts->anonymous;
            if (--counts->anonymousByAddress[peer] <= 0)
                counts->anonymousByAddress.remove(peer);
        }
    });
    return r;
}

StandinHttp::BodyPolicy YVStandinServer::Private::bodyPolicy(const StandinRequest &head, qint64 length)
{
    StandinHttp::BodyPolicy policy;
    const QString user = sessions.liveUser(head.sessionId, services.now());
    // Whatever it asks for, a request of a user counts among his connections.
    policy.owner = user;
    if (head.method != "POST")
        return policy;
    // Only a logged-in user's upload may be large; everything else is a small form.
    policy.limit = settings.formBodyLimit;
    const StandinRoute *route = modules.route(head.group, head.service);
    policy.anonymous = user.isEmpty();
    policy.login = route && route->operation == QLatin1String("auth.login");
    if (!route || (route->kind != QLatin1String("upload") && !route->upload) || user.isEmpty())
        return policy;
    if (uploads->count.value(user) >= settings.uploadsPerUser) {
        policy.refuse = 429;
        policy.reason = plain(head, 429, QStringLiteral("Too many uploads at once; send this one when another has "
                                                        "finished."))
                            .body;
        return policy;
    }
    // The quota counts what the user stored and what his uploads under way may still store.
    const qint64 left = settings.uploadQuotaPerUser - store.fileBytes(user) - uploads->bytes.value(user);
    policy.limit = qMax<qint64>(0, qMin(settings.uploadBodyLimit, left));
    if (length > policy.limit) {
        if (length <= settings.uploadBodyLimit)
            policy.reason = plain(head, 413, QStringLiteral("The upload quota is used up.")).body;
        return policy;
    }
    ++uploads->count[user];
    uploads->bytes[user] += length;
    std::shared_ptr<UploadsUnderWay> counts = uploads;
    policy.hold = std::shared_ptr<void>(new char(0), [counts, user, length](void *p) {
        delete static_cast<char *>(p);
        if (--counts->count[user] <= 0)
            counts->count.remove(user);
        if ((counts->bytes[user] -= length) <= 0)
            counts->bytes.remove(user);
    });
    return policy;
}

// A page route answers a browser's GET (a web view of the client): it only reads, so it needs the
// session cookie and the route's right but not the client's own header. A page that makes a
// document (a report's PDF file) is answered once a document thread has made it, or refused while
// too many documents are under way.
void YVStandinServer::Private::page(const StandinRequest &request, const StandinRoute &route,
                                    const StandinHttp::Respond &respond)
{
    auto job = std::make_shared<Job>(services, request, route);
    StandinContext &ctx = job->ctx;
    const bool document = operations.makesDocument(route.operation);
    StandinResponse response;
    if (!route.isPublic &&
        sessions.touch(request.sessionId, services.now(), &ctx.session) != StandinSessions::Live) {
        response =
            StandinMessages::page(ctx.chinese(), 401, QStringLiteral("Session ended"),
                                  QStringLiteral("Your session has ended. Log in again to see this page."));
    } else if (!route.isPublic && !StandinAuth::holds(services, ctx.session.userNo, route.rights)) {
        response = StandinMessages::page(ctx.chinese(), 403, QStringLiteral("Not allowed"),
                                         QStringLiteral("You may not see this page: it needs the right %1.")
                                             .arg(StandinResourceNames::rights(modules, route.rights, ctx.chinese())));
    } else if (document && !documents->admits(ctx.session.userNo)) {
        // Refused before anything is read, so that a flood of them costs next to nothing; and one
        // user's exports take only a share of the places, so that they keep nobody else's out.
        response = documentsBusy(ctx);
    } else {
        ctx.hasSession = !ctx.session.userNo.isEmpty();
        const StandinPageOperation *op = operations.findPage(route.operation);
        // A page only reads, whatever its code does.
        store.setReadOnly(true);
        response = op ? (*op)(ctx)
                      : StandinMessages::page(ctx.chinese(), 500, QStringLiteral("Not available"),
                                              QStringLiteral("The page's operation is not available."));
        store.setReadOnly(false);
        if (document && ctx.background && ctx.thenPage)
            return startDocument(job, respond);
    }
    logPage(request, response.status);
    respond(response);
}

void YVStandinServer::Private::startDocument(const std::shared_ptr<Job> &job,
                                             const StandinHttp::Respond &respond)
{
    std::function<QVariant()> work = std::move(job->ctx.background);
    job->ctx.background = nullptr;
    // The request and its reply are handed back whole, so that they end on this thread.
    documents->add(
        job->ctx.session.userNo, std::move(work),
        [job, respond](const QVariant &made) {
            const StandinResponse response = job->ctx.thenPage(job->ctx, made);
            logPage(job->request, response.status);
            respond(response);
        },
        [job, respond] {
            const StandinResponse response = documentsBusy(job->ctx);
            logPage(job->request, response.status);
            respond(response);
        });
}

StandinResponse YVStandinServer::Private::documentsBusy(const StandinContext &ctx)
{
    StandinResponse response = StandinMessages::page(
        ctx.chinese(), 503, QStringLiteral("Busy"),
        QStringLiteral("Too many files are being made at once; ask again in a moment."));
    response.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("1")));
    return response;
}

// The handling of a request in its steps: what is no client's POST (a file, a page, the front
// page), whether the client sent it and the server knows it, the session, the rights, the run,
// and the answer (now, or once its slow part is done). A step that refuses answers at once.
void YVStandinServer::Private::handle(const StandinRequest &request, const StandinHttp::Respond &respond)
{
    if (request.method == "GET") {
        const StandinRoute *route = modules.route(request.group, request.service);
        if (route && route->kind == QLatin1String("page"))
            return page(request, *route, respond);
    }
    if (std::optional<StandinResponse> served = serveOtherThanPost(request))
        return respond(*served);
    std::optional<StandinResponse> refused;
    const StandinRoute *route = routeOf(request, &refused);
    if (!route)
        return respond(*refused);
    auto job = std::make_shared<Job>(services, request, *route);
    StandinContext &ctx = job->ctx;
    if ((refused = openSession(ctx)) || (refused = checkRights(ctx)))
        return respond(*refused);
    if (route->kind == QLatin1String("page"))
        return respond(plain(request, 405, QStringLiteral("This page is answered to GET requests only.")));
    const StandinResult result = run(ctx);
    if (result.ok && ctx.slice && ctx.away)
        return startLongRead(job, respond);
    if (!ctx.background || !ctx.then)
        return respond(answer(ctx, result));
    if (ctx.notBefore > services.now()) {
        waiting.append({job, respond});
        if (!waitingTimer.isActive())
            waitingTimer.start();
        return;
    }
    startBackground(job, respond);
}

std::optional<StandinResponse> YVStandinServer::Private::serveOtherThanPost(const StandinRequest &request)
{
    if (request.method == "GET" && request.path.startsWith(QLatin1String("/files/")))
        return download(request);
    if (request.method == "GET" && (request.path == QLatin1String("/") || request.path.isEmpty())) {
        StandinResponse r = plain(200, "<html><body><h1>Yorvan application-server stand-in</h1>"
                                       "<p>Serving the fleet technical-management client.</p></body></html>");
        r.contentType = "text/html; charset=utf-8";
        return r;
    }
    if (request.method != "POST")
        return plain(request, 405, QStringLiteral("Only POST requests are served here."));
    return std::nullopt;
}

const StandinRoute *YVStandinServer::Private::routeOf(const StandinRequest &request,
                                                      std::optional<StandinResponse> *refused)
{
    // A page of another site may make a browser post here with the user's cookie; it cannot add
    // the client's own header, and its Origin names its site.
    const QByteArray ownOrigin = services.baseUrl().toUtf8();
    if (!request.fromClient || (!request.origin.isEmpty() && request.origin != ownOrigin)) {
        qInfo("standin: %s/%s -> refused: not sent by the client", qPrintable(request.group),
              qPrintable(request.service));
        *refused = refusal(request, 403, QStringLiteral("tiv-standin-foreign-request"),
                           QStringLiteral("The request was not sent by the client."));
        return nullptr;
    }
    const StandinRoute *route = modules.route(request.group, request.service);
    if (!route) {
        qInfo("standin: %s/%s -> unknown request", qPrintable(request.group), qPrintable(request.service));
        *refused = refusal(request, 404, QStringLiteral("tiv-standin-unknown-request"),
                           QStringLiteral("The server does not know this request."));
    }
    return route;
}

std::optional<StandinResponse> YVStandinServer::Private::openSession(StandinContext &ctx)
{
    const StandinRequest &request = ctx.request;
    const StandinSessions::State state = sessions.touch(request.sessionId, services.now(), &ctx.session);
    // A public request takes the session it may have, and needs none.
    if (ctx.route.isPublic) {
        ctx.hasSession = state == StandinSessions::Live;
        return std::nullopt;
    }
    if (state != StandinSessions::Live)
        return noSession(ctx, state);
    ctx.hasSession = true;
    return std::nullopt;
}

StandinResponse YVStandinServer::Private::noSession(const StandinContext &ctx, StandinSessions::State state)
{
    const QString code = state == StandinSessions::Superseded
                             ? QStringLiteral("tiv-auth-authSecurity-logined-failed")
                             : QStringLiteral("tiv-auth-authSecurity-loginRequest-failed");
    qInfo("standin: %s/%s -> %s", qPrintable(ctx.request.group), qPrintable(ctx.request.service), qPrintable(code));
    return failureAnswer(ctx, code, QStringLiteral("Session timeout, or the user has already logged in elsewhere."));
}

std::optional<StandinResponse> YVStandinServer::Private::checkRights(StandinContext &ctx)
{
    // The client hides what a user may not do; the server refuses it.
    if (ctx.route.isPublic || StandinAuth::holds(services, ctx.session.userNo, ctx.route.rights))
        return std::nullopt;
    qInfo("standin: %s/%s -> no right %s", qPrintable(ctx.request.group), qPrintable(ctx.request.service),
          qPrintable(ctx.route.rights.join(QStringLiteral(" or "))));
    // The user reads the rights by their windows' and actions' names, in the user's language.
    const QString needed = StandinResourceNames::rights(modules, ctx.route.rights, ctx.chinese());
    return failureAnswer(ctx, QStringLiteral("tiv-standin-right-missing"),
                         QStringLiteral("You may not do this: it needs the right %1.").arg(needed));
}

StandinResponse YVStandinServer::Private::failureAnswer(const StandinContext &ctx, const QString &code,
                                                        const QString &message)
{
    return json(StandinMessages::inLanguage(StandinResult::failure(code, message), ctx.chinese())
                    .envelope(QString()));
}

StandinResult YVStandinServer::Private::run(StandinContext &ctx)
{
    const StandinRoute &route = ctx.route;
    StandinResult result;
    // What only reads cannot write, whatever its code does; what writes, writes for its company.
    store.setReadOnly(modules.reads(route));
    store.setCompany(ctx.hasSession ? ctx.session.companyNo : QString());
    // A route naming a table the store lacks would answer no rows as if there were none.
    if (!route.table.isEmpty() && !store.table(route.table)) {
        qWarning("standin: %s/%s names table %s, which the store lacks", qPrintable(route.group),
                 qPrintable(route.service), qPrintable(route.table));
        result = StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                        QStringLiteral("The request has no table."));
    } else if (route.lock) {
        // A locked record refuses the request before anything runs, whatever kind it is.
        result = StandinLocks::check(ctx, *route.lock);
    }
    if (!result.ok) {
        // Refused by its lock.
    } else if (route.kind == QLatin1String("custom")) {
        const StandinOperation *op = operations.find(route.operation);
        result = op ? (*op)(ctx)
                    : StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                             QStringLiteral("The request's operation is not available."));
    } else {
        result = StandinRoutes::run(ctx);
    }
    result = storeRefusal(ctx, result);
    store.setReadOnly(false);
    store.setCompany(QString());
    return result;
}

// A write the store refused for a reference naming no record of the company, or for a column of
// money, whatever road it took there (a declared route or an operation's own writes): a request one
// of whose writes was refused never answers success.
StandinResult YVStandinServer::Private::storeRefusal(const StandinContext &ctx, const StandinResult &result)
{
    // An operation that refused a remove itself has said more (how to free the record).
    if (!result.ok && result.errorCode == QLatin1String("tiv-standin-record-inUse"))
        return result;
    const StandinResult reference = StandinRoutes::refusedReference(ctx);
    if (!reference.ok)
        return reference;
    if (!result.ok && !store.badMoney().isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-money-invalid"), StandinTable::moneyRule());
    return result;
}

void YVStandinServer::Private::startDueWork()
{
    const qint64 now = services.now();
    QList<Waiting> due;
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->job->ctx.notBefore <= now) {
            due.append(*it);
            it = waiting.erase(it);
        } else {
            ++it;
        }
    }
    if (waiting.isEmpty())
        waitingTimer.stop();
    for (const Waiting &w : std::as_const(due))
        startBackground(w.job, w.respond);
}

void YVStandinServer::Private::startBackground(const std::shared_ptr<Job> &job,
                                               const StandinHttp::Respond &respond)
{
    // The slow part runs on a hashing thread; its result comes back to this thread.
    std::function<QVariant()> work = std::move(job->ctx.background);
    job->ctx.background = nullptr;
    YVStandinServer *target = owner;
    hashing.start([this, target, job, work, respond] {
        const QVariant value = work();
        QMetaObject::invokeMethod(
            target,
            [this, job, value, respond] {
                store.setCompany(job->ctx.hasSession ? job->ctx.session.companyNo : QString());
                const StandinResult done = storeRefusal(job->ctx, job->ctx.then(job->ctx, value));
                store.setCompany(QString());
                respond(answer(job->ctx, done));
            },
            Qt::QueuedConnection);
    });
}

namespace {

// The refusal of an answer of `size` bytes, larger than `answerLimit`; `outcome` is given its code.
StandinResponse tooLarge(qint64 size, qint64 answerLimit, bool chinese, QString *outcome)
{
    const StandinResult refused = StandinResult::failure(
        QStringLiteral("tiv-standin-answer-tooLarge"),
        QStringLiteral("The answer is too large to send (%1 MB, at most %2 MB); ask for fewer records at a time.")
            .arg(QString::number(size / 1048576.0, 'f', 1), QString::number(answerLimit / 1048576.0, 'f', 1)));
    *outcome = refused.errorCode;
    return json(StandinMessages::inLanguage(refused, chinese).envelope(QString()));
}

// The JSON answer of a result, in the client's language; `outcome` is given what is logged of it.
// Every answer waits, until the client takes it, on a connection of a client that may not read: a
// list larger than the bound is refused, for the client to ask for less at a time (the answer of a
// change that is done is sent whatever its size). Runs on any thread.
StandinResponse resultAnswer(const StandinResult &result, bool chinese, const QString &listKey, bool reads,
                             qint64 answerLimit, QString *outcome)
{
    StandinResponse response = json(StandinMessages::inLanguage(result, chinese).envelope(listKey));
    if (!result.listJson.isNull() && !listKey.isEmpty() && response.body.endsWith('}')) {
        // The rows' JSON, made as they were read, goes in as it is.
        response.body.chop(1);
        response.body += ",\"" + listKey.toUtf8() + "\":" + result.listJson + '}';
    }
    *outcome = result.ok ? QStringLiteral("success") : result.errorCode;
    if (response.body.size() > answerLimit && reads)
        return tooLarge(response.body.size(), answerLimit, chinese, outcome);
    return response;
}

} // namespace

void YVStandinServer::Private::startLongRead(const std::shared_ptr<Job> &job,
                                             const StandinHttp::Respond &respond)
{
    const QString user = job->ctx.session.userNo;
    if (longReading.contains(user) || longWaiting.contains(user)) {
        QList<Waiting> &queue = longWaiting[user];
        // Those whose client has gone make room: each that is left holds one of the user's
        // connections, so the user's waiting reads are never more than his share of them.
        queue.removeIf([this](const Waiting &w) { return !http->awaitsAnswer(w.job->request.connection); });
        if (queue.size() >= qMax(1, settings.connectionsPerUser))
            return respond(plain(job->request, 503,
                                 QStringLiteral("Too many of your requests are under way; ask again when one "
                                                "has been answered.")));
        queue.append({job, respond});
        return;
    }
    // One whose last read found no room a moment ago is refused before anything is read, so that
    // a client asking again and again without pause costs next to nothing; others have their first
    // slice read now, and most lists are whole in it.
    const auto refused = longRefused.constFind(user);
    if (refused != longRefused.constEnd() && clockMs.elapsed() - *refused < kLongReadRetryMs &&
        !roomForLongRead(QString()))
        return refuseLongRead({job, respond});
    longRefused.remove(user);
    longReading.insert(user, {job, respond});
    sliceLongRead(user, true);
}

qint64 YVStandinServer::Private::longReadBytes() const
{
    qint64 bytes = unsent->bytes;
    for (const Waiting &w : longReading)
        bytes += longReadRoom(w.job->ctx.gathered);
    // A read whose first slice came while others held every place waits with that slice.
    for (const QList<Waiting> &queue : longWaiting) {
        for (const Waiting &w : queue)
            bytes += w.job->ctx.gathered;
    }
    return bytes;
}

// A read under way may gather up to about answerLimit of its rows' JSON, and its answer is made
// from them before they go: room for twice that is kept for it.
qint64 YVStandinServer::Private::longReadRoom(qint64 gathered) const
{
    return 2 * qMax(gathered, settings.answerLimit);
}

bool YVStandinServer::Private::placeForLongRead(const QString &user) const
{
    const int others = int(longReading.size()) - (longReading.contains(user) ? 1 : 0);
    return others < qMax(1, settings.longReadsAtOnce);
}

bool YVStandinServer::Private::roomForLongRead(const QString &user) const
{
    const auto own = longReading.constFind(user);
    const qint64 kept = own == longReading.constEnd() ? 0 : longReadRoom(own->job->ctx.gathered);
    return longReadBytes() - kept + longReadRoom(0) <= settings.longReadBytes;
}

void YVStandinServer::Private::refuseLongRead(const Waiting &w)
{
    longRefused.insert(w.job->ctx.session.userNo, clockMs.elapsed());
    const StandinRequest &request = w.job->request;
    qInfo("standin: %s/%s -> busy: long reads hold their room", qPrintable(request.group),
          qPrintable(request.service));
    StandinResponse busy = plain(
        request, 503, QStringLiteral("Too many long lists are being answered at once; ask again shortly."));
    busy.headers.append({QByteArrayLiteral("Retry-After"), QByteArray::number(kLongReadRetryMs / 1000)});
    w.respond(busy);
}

// Starts the next read of the users whose turn it is, while fewer than `longReadsAtOnce` gather.
// One whose turn comes while the reads under way and the answers waiting unsent leave no room for
// another within `longReadBytes` is answered 503, for its client to ask again.
void YVStandinServer::Private::startLongReads()
{
    // Answering one may bring its connection's next request in at once (and here again): the
    // queues are looked up anew after each answer.
    while (!longTurns.isEmpty() && placeForLongRead(QString())) {
        const QString user = longTurns.takeFirst();
        while (!longReading.contains(user)) {
            const auto queue = longWaiting.find(user);
            if (queue == longWaiting.end())
                break;
            const Waiting next = queue->takeFirst();
            if (queue->isEmpty())
                longWaiting.erase(queue);
            // A client that has gone, or whose session has ended, is owed no slice.
            if (!stillWanted(next))
                continue;
            if (!roomForLongRead(QString())) {
                refuseLongRead(next);
                continue;
            }
            longReading.insert(user, next);
            nextSlice(user);
        }
        if (longWaiting.contains(user) && !longReading.contains(user) && !longTurns.contains(user))
            longTurns.append(user);
    }
}

// Whether a long read is still to be read and answered: its client waits, and its session lives
// (not ended, superseded, or closed by the user's locking or deletion; else it is answered as any
// request without a session is).
bool YVStandinServer::Private::stillWanted(const Waiting &w)
{
    const StandinRequest &request = w.job->request;
    if (!http->awaitsAnswer(request.connection)) {
        qInfo("standin: %s/%s -> dropped: the client has gone", qPrintable(request.group),
              qPrintable(request.service));
        return false;
    }
    // A public list (the updater's) is read without a session.
    if (w.job->ctx.route.isPublic)
        return true;
    const StandinSessions::State state = sessions.touch(request.sessionId, services.now(), nullptr);
    if (state == StandinSessions::Live)
        return true;
    w.respond(noSession(w.job->ctx, state));
    return false;
}

void YVStandinServer::Private::sliceLongRead(const QString &user, bool first)
{
    const auto under = longReading.constFind(user);
    if (under == longReading.constEnd())
        return;
    if (!stillWanted(*under))
        return finishLongRead(user, StandinResponse(), QString());
    const std::shared_ptr<Job> job = under->job;
    StandinContext &ctx = job->ctx;
    store.setReadOnly(!ctx.sliceWrites);
    store.setCompany(ctx.session.companyNo);
    const bool done = ctx.slice(ctx);
    store.setReadOnly(false);
    store.setCompany(QString());
    QString outcome;
    if (ctx.gathered > settings.answerLimit) {
        // Its answer would be refused anyway: nothing more is gathered for it.
        ctx.slice = nullptr;
        ctx.away = nullptr;
        const StandinResponse refused = tooLarge(ctx.gathered, settings.answerLimit, ctx.chinese(), &outcome);
        return finishLongRead(user, refused, outcome);
    }
    if (done && ctx.gathered <= settings.unsentAnswerLimit) {
        // A short list is answered at once, here: it costs less than handing it on.
        const StandinResult result = ctx.away();
        ctx.slice = nullptr;
        ctx.away = nullptr;
        const StandinResponse response =
            resultAnswer(result, ctx.chinese(), ctx.route.listKey, true, settings.answerLimit, &outcome);
        return finishLongRead(user, response, outcome);
    }
    if (first && !roomForLongRead(user)) {
        // The reads under way and the answers waiting unsent hold all the room: this one is not
        // read further, and its client asks again.
        refuseLongRead(longReading.take(user));
        return;
    }
    if (first && !placeForLongRead(user)) {
        // Others gather in every place: it waits its turn with what its first slice read.
        longWaiting[user].prepend(longReading.take(user));
        if (!longTurns.contains(user))
            longTurns.append(user);
        return;
    }
    if (!done) {
        // Whatever else waits is answered before the next slice.
        nextSlice(user);
        return;
    }
    std::function<StandinResult()> away = std::move(ctx.away);
    ctx.away = nullptr;
    ctx.slice = nullptr;
    const bool chinese = ctx.chinese();
    const QString listKey = ctx.route.listKey;
    const qint64 limit = settings.answerLimit;
    // The answer is written to disk there too, when it is too large to wait in memory.
    const qint64 inMemory = settings.unsentAnswerLimit;
    const QString spool = QDir(files.directory()).filePath(QStringLiteral(".incoming"));
    YVStandinServer *target = owner;
    longReads.start([this, target, user, away, chinese, listKey, limit, inMemory, spool] {
        QString outcome;
        StandinResult result = away();
        // Rows already written as JSON go to disk behind the envelope's text, not copied into it.
        QByteArray list;
        if (result.listJson.size() > inMemory)
            std::swap(list, result.listJson);
        StandinResponse response =
            resultAnswer(result, chinese, list.isNull() ? listKey : QString(), true, limit, &outcome);
        if (!list.isNull() && result.ok && response.body.endsWith('}')) {
            response.body.chop(1);
            response.body += ",\"" + listKey.toUtf8() + "\":";
            if (response.body.size() + list.size() + 1 > limit) {
                response = tooLarge(response.body.size() + list.size() + 1, limit, chinese, &outcome);
                list.clear();
            }
        } else {
            list.clear();
        }
        if (response.body.size() + list.size() > inMemory) {
            QDir().mkpath(spool);
            auto file = std::make_shared<QTemporaryFile>(QDir(spool).filePath(QStringLiteral("answer-XXXXXX")));
            // It ends on the server's thread, with the answer's connection.
            file->moveToThread(target->thread());
            const QByteArray tail = list.isEmpty() ? QByteArray() : QByteArray("}");
            if (file->open() && file->write(response.body) == response.body.size() &&
                file->write(list) == list.size() && file->write(tail) == tail.size() && file->flush()) {
                response.file = file->fileName();
                response.hold = file;
                response.body.clear();
            } else if (!list.isEmpty()) {
                response.body += list + tail;
            }
        }
        QMetaObject::invokeMethod(
            target, [this, user, response, outcome] { finishLongRead(user, counted(response), outcome); },
            Qt::QueuedConnection);
    });
}

void YVStandinServer::Private::nextSlice(const QString &user)
{
    sliceTurns.append(user);
    if (!sliceTimer.isActive())
        sliceTimer.start();
}

void YVStandinServer::Private::sliceInTurn()
{
    if (!sliceTurns.isEmpty())
        sliceLongRead(sliceTurns.takeFirst(), false);
    if (!sliceTurns.isEmpty() && !sliceTimer.isActive())
        sliceTimer.start();
}

// The answer of a long read, counted among what waits unsent until its connection lets it go (sent,
// or closed), and then room for the reads waiting.
StandinResponse YVStandinServer::Private::counted(StandinResponse response)
{
    const qint64 size = response.file.isEmpty() ? response.body.size() : QFileInfo(response.file).size();
    unsent->bytes += size;
    std::shared_ptr<void> file = std::move(response.hold);
    std::shared_ptr<Unsent> waiting = unsent;
    YVStandinServer *target = owner;
    response.hold = std::shared_ptr<void>(new char(0), [this, file, waiting, size, target](void *p) {
        delete static_cast<char *>(p);
        waiting->bytes -= size;
        QMetaObject::invokeMethod(
            target, [this] { startLongReads(); }, Qt::QueuedConnection);
    });
    return response;
}

void YVStandinServer::Private::finishLongRead(const QString &user, const StandinResponse &response,
                                              const QString &outcome)
{
    const Waiting done = longReading.take(user);
    if (done.job && !outcome.isEmpty() && stillWanted(done)) {
        const StandinRequest &request = done.job->request;
        qInfo("standin: %s/%s -> %s", qPrintable(request.group), qPrintable(request.service),
              qPrintable(outcome));
        done.respond(response);
    }
    // The user's next read waits behind those of the others whose turn came meanwhile.
    if (longWaiting.contains(user) && !longTurns.contains(user))
        longTurns.append(user);
    startLongReads();
}

StandinResponse YVStandinServer::Private::answer(StandinContext &ctx, const StandinResult &result)
{
    QString outcome;
    StandinResponse response = resultAnswer(result, ctx.chinese(), ctx.route.listKey, modules.reads(ctx.route),
                                            settings.answerLimit, &outcome);
    // Only the request's name and outcome are logged: parameters may hold passwords.
    qInfo("standin: %s/%s -> %s", qPrintable(ctx.request.group), qPrintable(ctx.request.service),
          qPrintable(outcome));
    if (!ctx.newSessionId.isEmpty()) {
        response.headers.append({"Set-Cookie", cookie(ctx.newSessionId, false)});
    } else if (ctx.endSession) {
        sessions.close(ctx.request.sessionId);
        response.headers.append({"Set-Cookie", cookie("", true)});
    }
    return response;
}

// Demo rows are written by key, once each: a row added to a module file reaches an existing store
// at the next start, and a demo row the users changed or deleted stays as they left it. Only a
// column that the store holds no value for (one added since) takes the file's value; a closed
// record (a deleted user's) takes none, or the demo row would give him his login name back.
bool YVStandinServer::Private::seedRow(const QString &table, const QString &key, const QVariantMap &values,
                                       QString *error)
{
    const StandinTable *t = store.table(table);
    const bool seen = store.wasSeeded(table, key);
    // A demo row is the demo company's: a code another company keeps for itself is not it.
    QList<QPair<QString, QString>> where{{t->key, key}};
    if (t->keyPerCompany)
        where.append({t->companyColumn, values.value(t->companyColumn).toString()});
    StandinStore::Query query{table, where, {}, {}, 0, 1, {}, {}};
    const QList<QVariantMap> found = store.select(query);
    const QVariantMap existing = found.value(0);
    if (existing.isEmpty()) {
        if (seen)
            return true;
        if (!store.insert(table, values)) {
            *error = store.lastError();
            return false;
        }
    } else if (!StandinStore::isClosed(existing)) {
        QVariantMap missing;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (existing.value(it.key()).isNull())
                missing.insert(it.key(), it.value());
        }
        if (!missing.isEmpty() && store.update(table, where, missing) < 0) {
            *error = store.lastError();
            return false;
        }
    }
    if (!seen)
        store.markSeeded(table, key);
    return true;
}

void YVStandinServer::Private::keepRows()
{
    const auto &needed = modules.needed();
    for (auto it = needed.cbegin(); it != needed.cend(); ++it)
        store.setNeeded(it.key(), it.value());
    for (const auto &w : modules.workflows()) {
        if (w->deleteStatuses.isEmpty() || !store.table(w->table))
            continue;
        store.setKeeper(w->table, [this, w](const QVariantMap &row) {
            const StandinTable *t = store.table(w->table);
            StandinStore::Kept kept;
            const QVariantMap stored = store.selectOne(w->table, t->key, row.value(t->key).toString());
            kept.message = StandinLocks::deleteRefusal(services, *w, stored, &kept.code);
            kept.noun = w->noun;
            return kept;
        });
    }
}

bool YVStandinServer::Private::restoreNeeded(QString *error)
{
    const auto &needed = modules.needed();
    for (const StandinSeedRows &rows : modules.seedRows()) {
        const StandinTable *table = store.table(rows.table);
        if (!table || !needed.contains(rows.table))
            continue;
        for (const QJsonValue &v : rows.rows) {
            const QJsonObject o = v.toObject();
            const QString key = o.value(table->key).toString();
            if (!needed.value(rows.table).contains(key) ||
                !store.selectOne(rows.table, table->key, key).isEmpty())
                continue;
            QVariantMap values;
            for (auto it = o.begin(); it != o.end(); ++it)
                values.insert(it.key(), it.value().isString() ? it.value().toString()
                                                              : it.value().toVariant().toString());
            if (!store.insert(rows.table, values)) {
                *error = QStringLiteral("module %1: needed row %2 of %3 not written: %4")
                             .arg(rows.module, key, rows.table, store.lastError());
                return false;
            }
        }
    }
    return true;
}

QString YVStandinServer::Private::demoFingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const StandinSeedRows &rows : modules.seedRows()) {
        const StandinTable *table = store.table(rows.table);
        hash.addData(QStringLiteral("rows\t%1\t%2\t%3\t%4\t%5\n")
                         .arg(rows.module, rows.table, table ? table->key : QString(),
                              table ? table->companyColumn : QString())
                         .arg(table && table->keyPerCompany)
                         .toUtf8());
        // The rows as CBOR: the same values give the same bytes, at a fraction of the cost of text.
        hash.addData(QCborArray::fromJsonArray(rows.rows).toCborValue().toCbor());
    }
    for (const StandinGrant &g : modules.grants())
        hash.addData(
            QStringLiteral("grant\t%1\t%2\t%3\n").arg(g.module, g.role, g.names.join(u'\t')).toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

bool YVStandinServer::Private::seed(QString *error)
{
    auto failed = [this, error](const QString &text) {
        store.rollback();
        if (error)
            *error = text;
        return false;
    };
    // A store that holds the demo rows of these very module files is not seeded again: a start then
    // only reads what it needs.
    const QString fingerprint = demoFingerprint();
    if (store.state(kDemoState) == fingerprint)
        return true;
    store.transaction();
    QString reason;
    for (const StandinSeedRows &rows : modules.seedRows()) {
        const StandinTable *table = store.table(rows.table);
        for (const QJsonValue &v : rows.rows) {
            QVariantMap values;
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (!table->hasColumn(it.key()))
                    return failed(QStringLiteral("module %1: demo row of %2 has unknown column %3")
                                      .arg(rows.module, rows.table, it.key()));
                values.insert(it.key(), it.value().isString() ? it.value().toString()
                                                              : it.value().toVariant().toString());
            }
            const QString key = values.value(table->key).toString();
            if (key.isEmpty())
                return failed(QStringLiteral("module %1: demo row of %2 has no key %3")
                                  .arg(rows.module, rows.table, table->key));
            if (!seedRow(rows.table, key, values, &reason))
                return failed(QStringLiteral("module %1: demo row %2 of %3 not written: %4")
                                  .arg(rows.module, key, rows.table, reason));
        }
    }
    // Demo grants become rows of the grant table, so the users-and-rights windows can change them;
    // a grant's key is its role and name.
    const QString grantTable = QStringLiteral("auth_role_grant");
    if (!store.table(grantTable))
        return store.setState(kDemoState, fingerprint) ? store.commit() : failed(store.lastError());
    for (const StandinGrant &g : modules.grants()) {
        for (const QString &name : g.names) {
            const QString key = g.role + QLatin1Char('\t') + name;
            if (store.wasSeeded(grantTable, key))
                continue;
            StandinStore::Query query;
            query.table = grantTable;
            query.equals = {{"roleNo", g.role}, {"resourceName", name}};
            query.limit = 1;
            if (store.select(query).isEmpty() &&
                !store.insert(
                    grantTable,
                    {{"grantNo", store.nextKey(grantTable)}, {"roleNo", g.role}, {"resourceName", name}}))
                return failed(QStringLiteral("module %1: demo grant %2 of %3 not written: %4")
                                  .arg(g.module, name, g.role, store.lastError()));
            store.markSeeded(grantTable, key);
        }
    }
    if (!store.setState(kDemoState, fingerprint))
        return failed(store.lastError());
    return store.commit();
}

YVStandinServer::YVStandinServer(const YVStandinSettings &settings, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this, settings))
{
    StandinOperations::registerBuiltins(d->operations);
    d->sliceTimer.setInterval(0);
    d->sliceTimer.setSingleShot(true);
    connect(&d->sliceTimer, &QTimer::timeout, this, [this] { d->sliceInTurn(); });
    d->waitingTimer.setInterval(100);
    connect(&d->waitingTimer, &QTimer::timeout, this, [this] { d->startDueWork(); });
    d->throttle.configure(settings.loginFreeFailures, settings.loginAddressFreeFailures,
                          settings.loginMaxDelay);
    d->sessions.setLifetime(settings.sessionLifetime);
    d->sessions.setSingleLogin(settings.singleLogin);
}

YVStandinServer::~YVStandinServer() = default;

bool YVStandinServer::start(QString *error)
{
    if (!prepare(error))
        return false;
    StandinHttp::Limits limits;
    limits.idleMs = d->settings.requestIdleTimeoutMs;
    limits.requestMs = d->settings.requestTimeoutMs;
    limits.keepAliveMs = d->settings.keepAliveTimeoutMs;
    limits.maxConnections = d->settings.maxConnections;
    limits.loginConnections = d->settings.loginConnections;
    limits.userConnections = d->settings.connectionsPerUser;
    limits.sendIdleMs = d->settings.downloadIdleTimeoutMs;
    limits.unsentBytes = d->settings.unsentAnswerLimit;
    limits.shareSendMs = d->settings.anonymousDownloadMs;
    limits.sendStallMs = d->settings.downloadStallMs;
    limits.sendMinRate = d->settings.downloadMinRate;
    limits.bodyMinRate = d->settings.requestMinRate;
    // Upload bodies are written beside the file store, where they end up, and so are answers too
    // large to wait in memory; what a stopped run left there is thrown away.
    limits.spoolDir = QDir(d->files.directory()).filePath(QStringLiteral(".incoming"));
    QDir(limits.spoolDir).removeRecursively();
    d->http = std::make_unique<StandinHttp>(
        [this](const StandinRequest &r, const StandinHttp::Respond &respond) { d->handle(r, respond); },
        [this](const StandinRequest &head, qint64 length) { return d->bodyPolicy(head, length); }, limits);
    d->port = d->http->listen(QHostAddress::LocalHost, d->settings.port);
    if (d->port == 0) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(d->settings.port);
        return false;
    }
    return true;
}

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
    const QString recordsDir =
        d->settings.recordsDir.isEmpty() ? YVStandinSettings::defaultRecordsDir() : d->settings.recordsDir;
    for (const QString &dir : recordsDir.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!d->records.loadDirectory(dir, &reason))
            return fail(QStringLiteral("record tables: %1").arg(reason));
    }
    d->modules.setRecords(&d->records);
    const QString modulesDir =
        d->settings.modulesDir.isEmpty() ? YVStandinSettings::defaultModulesDir() : d->settings.modulesDir;
    // Several folders may be given, separated as in PATH; every *.json file in each is a module.
    for (const QString &dir : modulesDir.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!d->modules.loadDirectory(dir, &reason))
            return fail(QStringLiteral("module files: %1").arg(reason));
    }
    d->modules.setReadingOperations(d->operations.readers());
    if (!d->modules.validate(&reason))
        return fail(QStringLiteral("module files: %1").arg(reason));
    d->modules.markCompanyTables();
    d->modules.resolveWrites();
    if (!d->modules.checkReferences(&reason) || !d->modules.collectNeeded(&reason))
        return fail(QStringLiteral("module files: %1").arg(reason));
    for (const StandinRoute &r : d->modules.routes()) {
        if (r.kind == QLatin1String("custom") && !d->operations.find(r.operation))
            return fail(QStringLiteral("route %1/%2 names unknown operation %3")
                            .arg(r.group, r.service, r.operation));
        if (r.transition && !r.transition->check.isEmpty() && !d->operations.findCheck(r.transition->check))
            return fail(QStringLiteral("route %1/%2 names unknown check %3")
                            .arg(r.group, r.service, r.transition->check));
        if (r.lock && !r.lock->workflow->reader.isEmpty() &&
            !d->operations.findRecordReader(r.lock->workflow->reader))
            return fail(QStringLiteral("route %1/%2 locks by workflow %3, whose reader %4 is unknown")
                            .arg(r.group, r.service, r.lock->workflow->name, r.lock->workflow->reader));
        if (r.kind == QLatin1String("page") && !d->operations.findPage(r.operation))
            return fail(QStringLiteral("route %1/%2 names unknown page operation %3")
                            .arg(r.group, r.service, r.operation));
    }
    // One transaction: a new store's tables are made in one write.
    d->store.transaction();
    for (const StandinTable &t : d->modules.tables()) {
        if (!d->store.declare(t)) {
            const QString declareError = d->store.lastError();
            d->store.rollback();
            return fail(declareError);
        }
    }
    if (!d->store.commit())
        return fail(d->store.lastError());
    if (!d->store.keyWithinCompanies())
        return fail(d->store.lastError());
    d->keepRows();
    if (d->settings.seedDemo && (!d->seed(&reason) || !d->restoreNeeded(&reason)))
        return fail(reason);
    QList<StandinAuth::NewPassword> passwords;
    if (!StandinAuth::ensurePasswords(d->services, &passwords, &reason))
        return fail(reason);
    for (const StandinAuth::NewPassword &p : passwords)
        d->newPasswords.append({p.loginName, p.password});
    for (const StandinOperations::Preparation &prepareStore : d->operations.preparations()) {
        if (!prepareStore(d->services, &reason))
            return fail(reason);
    }
    // A demo file is the company's whose demo row names it, as an upload of its users would be.
    if (d->settings.seedDemo && !StandinDemoFiles::write(filesDir, &reason))
        return fail(reason);
    if (d->settings.seedDemo) {
        const QStringList paths = StandinDemoFiles::paths();
        for (const StandinSeedRows &rows : d->modules.seedRows()) {
            const StandinTable *table = d->store.table(rows.table);
            if (!table || table->companyColumn.isEmpty())
                continue;
            for (const QJsonValue &row : rows.rows) {
                const QJsonObject o = row.toObject();
                for (auto it = o.begin(); it != o.end(); ++it) {
                    const QString value = it.value().toString();
                    if (paths.contains(value) && d->store.fileCompany(value).isEmpty())
                        d->store.recordFile(value, QString(), o.value(table->companyColumn).toString(), 0);
                }
            }
        }
    }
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

void YVStandinServer::setClock(std::function<QDateTime()> clock)
{
    d->clock = std::move(clock);
}

int YVStandinServer::waitingRequests() const
{
    return d->waiting.size();
}

QList<QPair<QString, QString>> YVStandinServer::newPasswords() const
{
    return d->newPasswords;
}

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
        inst.companyNo = ship.value("companyNo").toString();
    }
    return StandinConfigWriter(d->modules, d->settings).write(installRoot, baseUrl(), inst, error);
}

QByteArray YVStandinServer::requestMappingXml() const
{
    return StandinConfigWriter(d->modules, d->settings).requestMapping(baseUrl());
}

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

QList<QVariantMap> YVStandinServer::records(const QString &table) const
{
    StandinStore::Query query;
    query.table = table;
    return d->store.select(query);
}

qint64 YVStandinServer::changeCount() const
{
    return d->store.totalChanges();
}

QVariantMap YVStandinServer::record(const QString &table, const QString &key) const
{
    const StandinTable *t = d->store.table(table);
    return t ? d->store.selectOne(table, t->key, key) : QVariantMap();
}

bool YVStandinServer::writeRecord(const QString &table, const QString &key, const QVariantMap &values)
{
    const StandinTable *t = d->store.table(table);
    return t && d->store.update(table, {{t->key, key}}, values) == 1;
}

bool YVStandinServer::insertRecord(const QString &table, const QVariantMap &values)
{
    return d->store.insert(table, values);
}

QStringList YVStandinServer::tables() const
{
    return d->store.tableNames();
}

QString YVStandinServer::tableKey(const QString &table) const
{
    const StandinTable *t = d->store.table(table);
    return t ? t->key : QString();
}

QVariantMap YVStandinServer::tableDeclaration(const QString &table) const
{
    const StandinTable *t = d->store.table(table);
    if (!t)
        return {};
    QStringList columns;
    for (const StandinColumn &c : t->columns)
        columns << c.name;
    QVariantMap references;
    for (auto it = t->references.cbegin(); it != t->references.cend(); ++it) {
        const QString column = t->referredColumns.value(it.key());
        references.insert(it.key(), column.isEmpty() ? it.value() : it.value() + QLatin1Char('.') + column);
    }
    QVariantMap referencesBy;
    for (auto it = t->referencesBy.cbegin(); it != t->referencesBy.cend(); ++it) {
        QVariantMap to;
        for (auto table = it->tables.cbegin(); table != it->tables.cend(); ++table) {
            const QString column = it->columns.value(table.key());
            to.insert(table.key(), column.isEmpty() ? table.value() : table.value() + QLatin1Char('.') + column);
        }
        referencesBy.insert(it.key(), QVariantMap{{"by", it->by}, {"to", to}, {"none", it->none}});
    }
    return {{"key", t->key},
            {"columns", columns},
            {"references", references},
            {"referencesBy", referencesBy},
            {"notReferences", t->notReferences},
            {"hidden", t->hidden},
            {"companyColumn", t->companyColumn},
            {"title", t->title},
            {"titleChn", t->titleChn},
            {"needed", QStringList(t->needed.keys())}};
}

namespace {
// What a route allows, for the contract with the client's locks: per right (empty: any) the
// statuses it acts in, and the rows it refuses by another column; a transition's moves are its
// locks (with the values of its "choose" parameter that take each).
QVariantList locksOf(const StandinRoute &r)
{
    QVariantList out;
    if (r.lock) {
        for (const StandinLock::Allowed &a : r.lock->allowed)
            out.append(QVariantMap{{"right", a.right},
                                   {"statuses", a.statuses},
                                   {"workflow", r.lock->workflow->name},
                                   {"status", r.lock->workflow->status},
                                   {"of", r.lock->of},
                                   {"ofTable", r.lock->table}});
    }
    if (r.transition) {
        for (const StandinMove &m : r.transition->moves) {
            QVariantList refuseWhen;
            for (const StandinMove::Refusal &refusal : m.refuseWhen)
                refuseWhen.append(QVariantMap{{"column", refusal.column}, {"equals", refusal.equals}});
            out.append(QVariantMap{{"right", m.right},
                                   {"statuses", m.from},
                                   {"workflow", r.transition->workflow->name},
                                   {"status", r.transition->workflow->status},
                                   {"choose", r.transition->choose},
                                   {"when", m.when},
                                   {"refuseWhen", refuseWhen}});
        }
    }
    return out;
}
} // namespace

namespace {
// The columns of a table that name other rows, and those choosing which table a column names.
QStringList referringColumns(const StandinTable &t)
{
    QStringList columns = t.references.keys();
    for (auto it = t.referencesBy.cbegin(); it != t.referencesBy.cend(); ++it)
        columns << it.key() << it->by;
    return columns;
}
} // namespace

QList<QVariantMap> YVStandinServer::routes() const
{
    QList<QVariantMap> out;
    for (const StandinRoute &r : d->modules.routes()) {
        QVariantMap session;
        for (auto it = r.session.cbegin(); it != r.session.cend(); ++it)
            session.insert(it.key(), it.value());
        const StandinTable *table = d->store.table(r.table);
        bool systemRight = false;
        for (const QString &right : r.rights)
            systemRight = systemRight || d->modules.isSystemRight(right);
        out.append({{"group", r.group},
                    {"key", table ? table->key : QString()},
                    {"systemRight", systemRight},
                    {"reads", d->modules.reads(r)},
                    {"references", table ? referringColumns(*table) : QStringList()},
                    {"money", table ? table->money : QStringList()},
                    {"service", r.service},
                    {"kind", r.kind},
                    {"table", r.table},
                    {"right", r.rights.value(0)},
                    {"rights", r.rights},
                    {"public", r.isPublic},
                    {"listKey", r.listKey},
                    {"prefix", r.prefix},
                    {"keyParam", r.keyParam},
                    {"clientKey", r.clientKey},
                    {"operation", r.operation},
                    {"upload", r.upload},
                    {"belongsTo", r.belongsTo},
                    {"fixed", QStringList(r.fixed.keys())},
                    {"writes", r.writes},
                    {"session", session},
                    {"locks", locksOf(r)}});
    }
    return out;
}

QMap<QString, QStringList> YVStandinServer::windows() const
{
    return d->modules.windows();
}

QString YVStandinServer::rightName(const QString &right, bool chinese) const
{
    return StandinResourceNames::rights(d->modules, {right}, chinese);
}

bool YVStandinServer::restoreAdministrator(const QString &loginName, QStringList *done, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    StandinStore &store = d->store;
    const int dash = loginName.indexOf(QLatin1Char('-'));
    // A deleted user's closed record is never found.
    const QVariantMap found =
        dash > 0 ? StandinAuth::openUser(store, loginName.left(dash), loginName.mid(dash + 1)) : QVariantMap();
    if (found.isEmpty())
        return fail(QStringLiteral("no user %1 in the store").arg(loginName));
    const QString userNo = found.value("userNo").toString();
    const QString companyNo = found.value("companyNo").toString();
    StandinStore::Query roles;
    roles.table = QStringLiteral("auth_role");
    roles.equals = {{QStringLiteral("companyNo"), companyNo}, {QStringLiteral("allRights"), QStringLiteral("1")}};
    roles.sort = {{QStringLiteral("roleNo"), false}};
    const QList<QVariantMap> every = store.select(roles);
    const bool systemHeld = d->rights.someoneHoldsEverySystemRight();
    if (!store.transaction())
        return fail(store.lastError());
    bool ok = true;
    QString roleNo = every.isEmpty() ? QString() : every.first().value("roleNo").toString();
    if (roleNo.isEmpty()) {
        roleNo = store.nextKey(QStringLiteral("auth_role"));
        ok = store.insert(QStringLiteral("auth_role"), {{QStringLiteral("roleNo"), roleNo},
                                                        {QStringLiteral("roleName"), QStringLiteral("Administrator")},
                                                        {QStringLiteral("allRights"), QStringLiteral("1")},
                                                        {QStringLiteral("companyNo"), companyNo}});
        done->append(QStringLiteral("made the role %1 of every right of %2").arg(roleNo, companyNo));
    }
    StandinStore::Query link;
    link.table = QStringLiteral("auth_user_role");
    link.equals = {{QStringLiteral("userNo"), userNo}, {QStringLiteral("roleNo"), roleNo}};
    if (ok && store.select(link).isEmpty()) {
        ok = store.insert(QStringLiteral("auth_user_role"),
                          {{QStringLiteral("userRoleNo"), store.nextKey(QStringLiteral("auth_user_role"))},
                           {QStringLiteral("userNo"), userNo},
                           {QStringLiteral("roleNo"), roleNo}});
        done->append(QStringLiteral("gave %1 the role %2").arg(loginName, roleNo));
    }
    if (ok && found.value("enabled").toString() == QLatin1String("0")) {
        ok = store.update(QStringLiteral("auth_user"), {{QStringLiteral("userNo"), userNo}},
                          {{QStringLiteral("enabled"), QStringLiteral("1")}}) == 1;
        done->append(QStringLiteral("unlocked %1").arg(loginName));
    }
    if (ok && !systemHeld) {
        for (const QString &name : d->modules.systemRights()) {
            StandinStore::Query grant;
            grant.table = QStringLiteral("auth_role_grant");
            grant.equals = {{QStringLiteral("roleNo"), roleNo}, {QStringLiteral("resourceName"), name}};
            if (ok && store.select(grant).isEmpty())
                ok = store.insert(QStringLiteral("auth_role_grant"),
                                  {{QStringLiteral("grantNo"), store.nextKey(QStringLiteral("auth_role_grant"))},
                                   {QStringLiteral("roleNo"), roleNo},
                                   {QStringLiteral("resourceName"), name}});
        }
        done->append(QStringLiteral("gave the role %1 every system right").arg(roleNo));
    }
    if (!ok || !store.commit()) {
        const QString reason = store.lastError();
        store.rollback();
        return fail(reason);
    }
    if (done->isEmpty())
        done->append(QStringLiteral("%1 holds every right already").arg(loginName));
    return true;
}

QMap<QString, QStringList> YVStandinServer::lentActions() const
{
    QMap<QString, QStringList> lent;
    for (auto it = d->modules.windows().cbegin(); it != d->modules.windows().cend(); ++it) {
        for (const QString &action : it.value()) {
            if (d->modules.isLent(it.key(), action))
                lent[it.key()] << action;
        }
    }
    return lent;
}

#include "StandinPipeline.h"

#include "StandinAuth.h"
#include "StandinCheckpointer.h"
#include "StandinDocuments.h"
#include "StandinFiles.h"
#include "StandinJob.h"
#include "StandinListing.h"
#include "StandinLocks.h"
#include "StandinLongReads.h"
#include "StandinMessages.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinResourceNames.h"
#include "StandinRoutes.h"
#include "StandinSessions.h"
#include "StandinStore.h"
#include "StandinStream.h"
#include "StandinTransfers.h"
#include "YVStandinSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QUuid>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The share of the downloads without a session (StandinResponse::share).
const QByteArray kAnonymousShare = QByteArrayLiteral("anonymous");

// Rows the first slice of a list reads, on the list's own turn: a list that has more is a long read,
// whose answer goes out as it is read, each further slice a turn among the long reads.
const int kFirstSliceRows = 1000;

// How long the writer waits, between two of its turns, for the write-ahead log to begin again once it
// has grown past its limit: never for a read (the readers are held until those under way are done,
// restartLog), at most this long for a copy of the log under way beside (StandinCheckpointer).
const int kLogRestartWaitMs = 100;
// Past this many times its limit, the log keeps the writer too from its next turn until the reads
// under way are done and it has begun again: its file stays within about this many times the limit
// and a turn of the writer, however long the reads beside take (a machine short of processors).
const int kLogLimitsAhead = 4;
// While less than this of a long list waits unsent for its client, its next slice is read at once;
// above it, only once the client has taken what was sent.
const qint64 kStreamAhead = 1024 * 1024;

// How long after the last long list of a burst ended what they held is given back.
const int kTrimAfterMs = 200;

// The files table the upload quota counts.
const QString kFileUse = QStringLiteral("standin_file_use");

// The route of what has none of its own (a download, the front page).
const StandinRoute kNoRoute;

QString routeKey(const StandinRoute &route)
{
    return route.group + QLatin1Char('/') + route.service;
}

StandinResponse json(const QJsonObject &envelope, int status = 200)
{
    StandinResponse r;
    r.status = status;
    r.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    return r;
}

StandinResponse refusal(const StandinRequest &request, int status, const QString &code,
                        const QString &message)
{
    return json(
        StandinMessages::inLanguage(StandinResult::failure(code, message), StandinMessages::chinese(request))
            .envelope(QString()),
        status);
}

StandinResponse failureAnswer(const StandinContext &ctx, const QString &code, const QString &message)
{
    return json(StandinMessages::inLanguage(StandinResult::failure(code, message), ctx.chinese())
                    .envelope(QString()));
}

// The answer of a request whose session is not live (any more): `outcome` is given its code.
StandinResponse sessionEnded(const StandinContext &ctx, StandinSessions::State state, QString *outcome)
{
    *outcome = state == StandinSessions::Superseded
                   ? QStringLiteral("tiv-auth-authSecurity-logined-failed")
                   : QStringLiteral("tiv-auth-authSecurity-loginRequest-failed");
    return failureAnswer(ctx, *outcome,
                         QStringLiteral("Session timeout, or the user has already logged in elsewhere."));
}

// A page asked for without a live session (any more).
StandinResponse pageSessionEnded(const StandinContext &ctx)
{
    return StandinMessages::page(ctx.chinese(), 401, QStringLiteral("Session ended"),
                                 QStringLiteral("Your session has ended. Log in again to see this page."));
}

void logPage(const StandinRequest &request, int status)
{
    qInfo("standin: GET %s/%s -> %d", qPrintable(request.group), qPrintable(request.service), status);
}

void logAnswer(const StandinRequest &request, const QString &outcome)
{
    // Only the request's name and outcome are logged: parameters may hold passwords.
    qInfo("standin: %s/%s -> %s", qPrintable(request.group), qPrintable(request.service),
          qPrintable(outcome));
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

// A refusal for want of room or a turn, with the pause after which to ask again.
StandinResponse busy(const StandinRequest &request, const QString &text, const QByteArray &retryAfter = "1")
{
    StandinResponse r = plain(request, 503, text);
    r.headers.append({QByteArrayLiteral("Retry-After"), retryAfter});
    return r;
}

StandinResponse documentsBusy(const StandinContext &ctx)
{
    StandinResponse response = StandinMessages::page(
        ctx.chinese(), 503, QStringLiteral("Busy"),
        QStringLiteral("Too many files are being made at once; ask again in a moment."));
    response.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("1")));
    return response;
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

// The refusal of an answer of `size` bytes, larger than `answerLimit`.
StandinResult tooLargeResult(qint64 size, qint64 answerLimit)
{
    return StandinResult::failure(
        QStringLiteral("tiv-standin-answer-tooLarge"),
        QStringLiteral(
            "The answer is too large to send (%1 MB, at most %2 MB); ask for fewer records at a time.")
            .arg(QString::number(size / 1048576.0, 'f', 1),
                 QString::number(answerLimit / 1048576.0, 'f', 1)));
}

// The same as an answer; `outcome` is given its code.
StandinResponse tooLarge(qint64 size, qint64 answerLimit, bool chinese, QString *outcome)
{
    const StandinResult refused = tooLargeResult(size, answerLimit);
    *outcome = refused.errorCode;
    return json(StandinMessages::inLanguage(refused, chinese).envelope(QString()));
}

// The JSON answer of a result, in the client's language; `outcome` is given what is logged of it.
// A list is sent whatever its size (one past a slice of rows is sent as it is read); a record read
// larger than the bound is refused (the answer of a change that is done is sent whatever its size).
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
    const bool list = !result.listJson.isNull() || result.hasPage;
    if (response.body.size() > answerLimit && reads && !list)
        return tooLarge(response.body.size(), answerLimit, chinese, outcome);
    return response;
}

// A file is public while a row of a table that declares "publicFiles" names it in that column,
// as its download address or as its stored path.
bool isPublicFile(StandinStore &store, const QString &stored)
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

// A write the store refused for a reference naming no record of the company, or for a column of
// money or of quantities, whatever road it took there (a declared route or an operation's own
// writes): a request one of whose writes was refused never answers success. Nor does one whose
// read summed amounts past the largest (its statement failed, whatever the operation made of it).
StandinResult storeRefusal(const StandinContext &ctx, const StandinResult &result)
{
    // An operation that refused a remove itself has said more (how to free the record).
    if (!result.ok && result.errorCode == QLatin1String("tiv-standin-record-inUse"))
        return result;
    const StandinResult reference = StandinRoutes::refusedReference(ctx);
    if (!reference.ok)
        return reference;
    if (!result.ok && !ctx.services.store->badMoney().isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-money-invalid"), StandinTable::moneyRule());
    if (!result.ok && !ctx.services.store->badQuantity().isEmpty())
        return StandinResult::failure(QStringLiteral("tiv-standin-quantity-invalid"),
                                      StandinTable::quantityRule());
    if (ctx.services.store->sumPastBound())
        return StandinResult::failure(QStringLiteral("tiv-standin-sum-tooLarge"), StandinTable::sumRule());
    if (!result.ok && !ctx.services.store->brokenRule().ok)
        return ctx.services.store->brokenRule();
    return result;
}

// What a write whose transaction could not be stored answers (its disk full, an I/O error): nothing
// of it was kept.
StandinResult storeFailed()
{
    return StandinResult::failure(
        QStringLiteral("tiv-standin-store-failed"),
        QStringLiteral("The server could not store this (its disk may be full, or its store could not be "
                       "written): nothing of it was saved. Ask the server's administrator, then try again."));
}

// Ends the transactions of a worker's connection, the outermost last: whether all were stored.
bool endTransactions(StandinStore &store)
{
    bool stored = true;
    while (store.inTransaction())
        stored = store.commit() && stored;
    return stored;
}

// Rows a long write's slice puts back at a time when it is taken back (as many times as a slice's time
// allows).
const int kRestoreRows = 250;

} // namespace

StandinPipeline::StandinPipeline(const Setup &setup, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
    , m_settings(*setup.services.settings)
    , m_queue(1)
{
    // Hashing gets threads of its own, so a flood of log-ins waits there and nowhere else.
    m_hashing.setMaxThreadCount(qMax(2, QThread::idealThreadCount() / 2));
    m_transfers = std::make_unique<StandinTransfers>(m_settings);
    m_pacedTimer.setInterval(100);
    connect(&m_pacedTimer, &QTimer::timeout, this, [this] { startDueWork(); });
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(m_settings.walIdleMs);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { emptyLogWhenIdle(); });
    m_trimTimer.setSingleShot(true);
    m_trimTimer.setInterval(kTrimAfterMs);
    connect(&m_trimTimer, &QTimer::timeout, this, [] {
#ifdef __GLIBC__
        // Off this thread: giving back a few hundred megabytes takes a while.
        QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
    });
}

StandinPipeline::~StandinPipeline()
{
    // The store may be asked from this thread again (the server's own end of its work).
    m_setup.store->forbidThread(nullptr);
    // Work still on the threads finishes before anything it reports to goes away.
    m_hashing.waitForDone();
    // Connections still taking long lists may end after this: they ask nothing more of it.
    for (const Job &job : std::as_const(m_streams))
        job->stream->setWanted(nullptr);
    m_workers.reset();
    m_checkpointer.reset();
    m_documents.reset();
}

bool StandinPipeline::start(QString *error)
{
    const int readers = qMax(1, m_settings.readers);
    // A user's requests hold all readers but one: another user's always finds one soon.
    m_queue = StandinQueue(qMax(1, readers - 1));
    m_longReads =
        std::make_unique<StandinLongReads>(qBound(1, m_settings.longReadsAtOnce, qMax(1, readers - 1)));
    m_documents = std::make_unique<StandinDocuments>(
        StandinDocuments::Limits{m_settings.reportPdfThreads, m_settings.reportPdfsWaiting,
                                 m_settings.reportPdfsPerUser, m_settings.beforeReportPdf},
        this);
    m_transfers->setStoredBytes(m_setup.store->fileBytesByUser());
    m_logRestartAbove = m_settings.walLimit;
    StandinStore *source = m_setup.store;
    // What the start wrote (demo rows, a store made before) goes into the store, and the log
    // begins empty.
    const qint64 walLimit = m_settings.walLimit;
    source->setLogLimit(walLimit);
    source->truncateLog();
    // The log is copied into the store beside the requests, on a connection of its own.
    m_checkpointer = std::make_unique<StandinCheckpointer>(*source);
    if (!m_checkpointer->start(error)) {
        m_checkpointer.reset();
        return false;
    }
    const Setup setup = m_setup;
    m_workers = std::make_unique<StandinWorkers>(readers, [source, setup, walLimit](StandinPlace &place,
                                                                                    QString *error) {
        place.services = setup.services;
        if (!place.store.openLike(*source, !place.writes, error) ||
            (place.writes && (!place.store.setLogLimit(walLimit) || !place.store.setCommitsCopyLog(false))))
            return false;
        place.services.store = &place.store;
        StandinStore *rightsStore = &place.store;
        if (!place.writes) {
            // A reader's transaction sees the store as it was when its request began; the rights are
            // read outside it, so that a grant taken away meanwhile counts at once.
            place.rightsStore = std::make_unique<StandinStore>();
            if (!place.rightsStore->openLike(*source, true, error))
                return false;
            rightsStore = place.rightsStore.get();
        }
        place.rights = std::make_unique<StandinRights>(*rightsStore, *setup.services.modules);
        place.services.rights = place.rights.get();
        if (place.writes)
            setup.keepRows(place.store, place.services);
        return true;
    });
    if (!m_workers->start(error)) {
        m_workers.reset();
        return false;
    }
    m_setup.store->forbidThread(QThread::currentThread());
    return true;
}

void StandinPipeline::setHttp(StandinHttp *http)
{
    m_http = http;
}

bool StandinPipeline::onWriter(const StandinWorkers::Task &task)
{
    bool stored = false;
    m_workers->runOnWriter([&task, &stored](StandinPlace &place) {
        place.store.transaction();
        task(place);
        stored = endTransactions(place.store);
        if (!stored)
            qWarning("standin: the server's own change could not be stored: %s",
                     qPrintable(place.store.lastError()));
    });
    return stored;
}

void StandinPipeline::onWriterLater(StandinWorkers::Task task, std::function<void()> notStored)
{
    QPointer<StandinPipeline> self(this);
    m_workers->runOnWriterLater(
        [self, task = std::move(task), notStored = std::move(notStored)](StandinPlace &place) {
            place.store.transaction();
            task(place);
            if (endTransactions(place.store))
                return;
            qWarning("standin: the server's own change could not be stored: %s",
                     qPrintable(place.store.lastError()));
            if (self && notStored)
                QMetaObject::invokeMethod(self, notStored, Qt::QueuedConnection);
        });
}

// ---- The server's thread: a request taken in ----

StandinHttp::BodyPolicy StandinPipeline::bodyPolicy(const StandinRequest &head, qint64 length)
{
    StandinHttp::BodyPolicy policy;
    bool sessionChinese = false;
    const QString user = m_setup.services.sessions->liveUser(head.sessionId, m_setup.services.now(), &sessionChinese);
    // Refused before it is read, it is told so in its user's language: the one it asks in, as every
    // answer of the pipeline is, else the one its user logged in in.
    policy.chinese = user.isEmpty() || StandinMessages::namesLanguage(head) ? StandinMessages::chinese(head)
                                                                            : sessionChinese;
    // Whatever it asks for, a request of a user counts among his connections, and one without a
    // session among its address's.
    policy.share = user.isEmpty() ? QLatin1Char('@') + head.peer : user;
    policy.owner = policy.share;
    if (head.method != "POST")
        return policy;
    // Only a logged-in user's upload may be large; everything else is a small form.
    policy.limit = m_settings.formBodyLimit;
    const StandinRoute *route = m_setup.services.modules->route(head.group, head.service);
    policy.anonymous = user.isEmpty();
    policy.login = route && route->operation == QLatin1String("auth.login");
    if (route && (route->kind == QLatin1String("upload") || route->upload) && !user.isEmpty())
        m_transfers->limitUpload(length, user, &policy);
    return policy;
}

// What is no client's POST (a file, a page, the front page) is served its own way; a POST comes
// from the client and names a route the server knows, with a session when it needs one. A step
// that refuses answers at once.
void StandinPipeline::take(const StandinRequest &request, const StandinHttp::Respond &respond)
{
    if (request.method == "GET") {
        const StandinRoute *route = m_setup.services.modules->route(request.group, request.service);
        if (route && route->kind == QLatin1String("page"))
            return takePage(request, *route, respond);
        if (request.path.startsWith(QLatin1String("/files/")))
            return takeDownload(request, respond);
        if (request.path == QLatin1String("/") || request.path.isEmpty()) {
            StandinResponse r =
                plain(200, "<html><body><h1>Yorvan application-server stand-in</h1>"
                           "<p>Serving the fleet technical-management client.</p></body></html>");
            r.contentType = "text/html; charset=utf-8";
            return respond(r);
        }
    }
    if (request.method != "POST")
        return respond(plain(request, 405, QStringLiteral("Only POST requests are served here.")));
    const StandinRoute *route = nullptr;
    if (std::optional<StandinResponse> refused = refusedPost(request, &route))
        return respond(*refused);
    const Job job = makeJob(request, *route, respond);
    StandinContext &ctx = job->ctx;
    const StandinSessions::State state =
        m_setup.services.sessions->touch(request.sessionId, m_setup.services.now(), &ctx.session);
    ctx.hasSession = state == StandinSessions::Live;
    // A public request takes the session it may have, and needs none.
    if (!ctx.hasSession && !route->isPublic) {
        QString code;
        const StandinResponse refused = sessionEnded(ctx, state, &code);
        logAnswer(request, code);
        return respond(refused);
    }
    if (ctx.hasSession)
        job->user = ctx.session.userNo;
    enqueue(job);
}

std::optional<StandinResponse> StandinPipeline::refusedPost(const StandinRequest &request,
                                                            const StandinRoute **route)
{
    // A page of another site may make a browser post here with the user's cookie; it cannot add
    // the client's own header, and its Origin names its site.
    const QByteArray ownOrigin = m_setup.services.baseUrl().toUtf8();
    if (!request.fromClient || (!request.origin.isEmpty() && request.origin != ownOrigin)) {
        logAnswer(request, QStringLiteral("refused: not sent by the client"));
        return refusal(request, 403, QStringLiteral("tiv-standin-foreign-request"),
                       QStringLiteral("The request was not sent by the client."));
    }
    *route = m_setup.services.modules->route(request.group, request.service);
    if (!*route) {
        logAnswer(request, QStringLiteral("unknown request"));
        return refusal(request, 404, QStringLiteral("tiv-standin-unknown-request"),
                       QStringLiteral("The server does not know this request."));
    }
    return std::nullopt;
}

StandinPipeline::Job StandinPipeline::makeJob(const StandinRequest &request, const StandinRoute &route,
                                              const StandinHttp::Respond &respond)
{
    const Job job = std::make_shared<StandinJob>(request, route, m_setup.services, respond);
    job->user = QLatin1Char('@') + request.peer;
    job->writes = !route.group.isEmpty() && !m_setup.services.modules->reads(route);
    job->login = route.operation == QLatin1String("auth.login");
    job->longLane =
        !job->writes && m_longRoutes.contains(routeKey(route)) && !StandinListing::pageAsked(job->ctx);
    return job;
}

// A page route answers a browser's GET (a web view of the client): it only reads, so it needs the
// session cookie and the route's right but not the client's own header. A page that makes a
// document (a report's PDF file) takes a place among the documents first: at once, in its turn, or
// refused when its user holds his share already.
void StandinPipeline::takePage(const StandinRequest &request, const StandinRoute &route,
                               const StandinHttp::Respond &respond)
{
    const Job job = makeJob(request, route, respond);
    job->stage = StandinJob::Stage::Page;
    StandinContext &ctx = job->ctx;
    if (m_setup.services.sessions->touch(request.sessionId, m_setup.services.now(), &ctx.session) ==
        StandinSessions::Live)
        job->user = ctx.session.userNo;
    else if (!route.isPublic) {
        logPage(request, 401);
        return respond(pageSessionEnded(ctx));
    }
    ctx.hasSession = !ctx.session.userNo.isEmpty();
    job->document = m_setup.services.operations->makesDocument(route.operation);
    if (!job->document)
        return enqueue(job);
    // Refused before anything is read, so that a flood of them costs next to nothing; and one
    // user's exports take only a share of the places, so that they keep nobody else's out.
    const bool asked = m_documents->ask(
        job->user,
        [this, job](StandinDocuments::Ticket ticket) {
            job->ticket = ticket;
            enqueue(job);
        },
        [job] {
            logPage(job->request, 503);
            job->respond(documentsBusy(job->ctx));
        });
    if (!asked) {
        logPage(request, 503);
        respond(documentsBusy(ctx));
    }
}

// A stored file goes to the company that stored it; the files of published update versions to
// anyone. Each user and each address has only a few under way: those shares are judged first, as
// they cost nothing, while telling a file that may be sent reads the store (on a reader).
void StandinPipeline::takeDownload(const StandinRequest &request, const StandinHttp::Respond &respond)
{
    const Job job = makeJob(request, kNoRoute, respond);
    job->stage = StandinJob::Stage::Download;
    StandinContext &ctx = job->ctx;
    ctx.hasSession = m_setup.services.sessions->touch(request.sessionId, m_setup.services.now(),
                                                      &ctx.session) == StandinSessions::Live;
    const QString user = ctx.hasSession ? ctx.session.userNo : QString();
    if (ctx.hasSession)
        job->user = user;
    // Downloads without a session that overran their time may make room for another of theirs: only
    // then is it worth reading the store before refusing.
    if (m_transfers->downloadsFull(user, request.peer) && !m_transfers->anonymousFull(user, request.peer))
        return respond(
            plain(request, 429,
                  QStringLiteral("Too many downloads at once; ask again when another has finished.")));
    enqueue(job);
}

void StandinPipeline::enqueue(const Job &job)
{
    job->order = ++m_order;
    m_queue.push(job);
    dispatch();
}

// Whether a request is still to be run: its client waits (else it is dropped, nothing more made for
// it).
bool StandinPipeline::stillWanted(const Job &job)
{
    if (m_http && m_http->awaitsAnswer(job->request.connection))
        return true;
    logAnswer(job->request, QStringLiteral("dropped: the client has gone"));
    if (job->document)
        m_documents->cancel(job->ticket);
    return false;
}

// Hands each free worker the next request whose turn it is: to the readers first the long reads
// given their turn, then the oldest read of the user whose last turn on a reader came longest ago;
// to the writer the oldest log-in, else the oldest write of the user whose last turn on it came
// longest ago (StandinQueue).
void StandinPipeline::dispatch()
{
    if (!m_workers)
        return;
    // While the log is to begin again, no read begins: those under way end their slices.
    for (int reader = 0; reader < m_workers->readers() && m_logRestart == LogRestart::None; ++reader) {
        while (m_workers->idle(reader)) {
            Job job;
            if (!m_longReady.empty()) {
                job = m_longReady.front();
                m_longReady.pop_front();
                if (job->stream->gone()) {
                    m_longReads->finished(job->user);
                    endStream(job);
                    startLongReads();
                    continue;
                }
            } else if (!(job = m_queue.take(false))) {
                break;
            } else if (!stillWanted(job) || refusedAtTurn(job)) {
                continue;
            }
            runOn(reader, job);
        }
    }
    while (m_workers->idle(m_workers->writer()) && !restartLog() &&
           !(m_logRestart == LogRestart::Wanted && m_logBytes > kLogLimitsAhead * m_settings.walLimit)) {
        const Job job = m_queue.take(true);
        if (!job)
            break;
        // A long write whose client has gone takes its turns still: it is taken back, a slice a turn.
        if (job->stage == StandinJob::Stage::Slice || (stillWanted(job) && !refusedAtTurn(job)))
            runOn(m_workers->writer(), job);
    }
}

// A request whose session ended while it waited (its user logged out, was locked or deleted, timed
// out or logged in again elsewhere) is refused when its turn comes, as one that came without a
// session, and nothing of it runs; one that needs no session, or whose work has begun (a long
// write's next slice, a log-in's own work), goes on. A download goes on as one without a session:
// only a public file is sent then. (Rights are checked on the worker as its work begins.)
bool StandinPipeline::refusedAtTurn(const Job &job)
{
    StandinContext &ctx = job->ctx;
    if (!ctx.hasSession || ctx.route.isPublic || job->begun())
        return false;
    const StandinSessions::State state =
        m_setup.services.sessions->touch(job->request.sessionId, m_setup.services.now(), nullptr);
    if (state == StandinSessions::Live)
        return false;
    if (job->stage == StandinJob::Stage::Download) {
        ctx.hasSession = false;
        return false;
    }
    if (job->document)
        m_documents->cancel(job->ticket);
    if (job->stage == StandinJob::Stage::Page) {
        logPage(job->request, 401);
        job->respond(pageSessionEnded(ctx));
        return true;
    }
    QString code;
    const StandinResponse refused = sessionEnded(ctx, state, &code);
    logAnswer(job->request, code);
    job->respond(refused);
    return true;
}

void StandinPipeline::runOn(int worker, const Job &job)
{
    // A long read's slice has its place among the long reads (StandinLongReads), not among its
    // user's requests.
    if (job->stage != StandinJob::Stage::LongRead)
        m_queue.started(job->user, job->writes, job->longLane);
    m_workers->run(worker, [this, job, worker](StandinPlace &place) {
        work(*job, place);
        QMetaObject::invokeMethod(
            this, [this, job, worker] { finished(job, worker); }, Qt::QueuedConnection);
    });
}

bool StandinPipeline::giveWay(const QString &share)
{
    // A long read whose answer has begun goes on: only a request not begun gives way.
    Job job = m_queue.yieldNewest(share);
    if (!job)
        return false;
    if (job->document)
        m_documents->cancel(job->ticket);
    logAnswer(job->request, QStringLiteral("busy: gave its place to another user's request"));
    StandinResponse r = busy(job->request, QStringLiteral("The server is busy; ask again shortly."));
    r.close = true;
    job->respond(r);
    return true;
}

// ---- A worker: the request's work, within one transaction of the worker's connection ----

void StandinPipeline::work(StandinJob &job, StandinPlace &place)
{
    job.services = place.services;
    StandinStore &store = place.store;
    // A write runs within its transaction or not at all: one begun outside it would be stored
    // statement by statement, and half of it might stay.
    if (!store.transaction() && place.writes) {
        notStored(job, store.lastError());
        if (job.answers)
            makeAnswer(job);
        return;
    }
    switch (job.stage) {
    case StandinJob::Stage::Run:
        runRoute(job);
        break;
    case StandinJob::Stage::Page:
        runPage(job);
        break;
    case StandinJob::Stage::Download:
        findFile(job);
        break;
    case StandinJob::Stage::Then:
        finishBackground(job);
        break;
    case StandinJob::Stage::LongRead:
        readSlice(job);
        break;
    case StandinJob::Stage::Slice:
        writeSlice(job);
        break;
    }
    // What an operation left open ends with the request; only then is its answer made, so that a
    // change answered as done is one the store kept.
    const bool stored = endTransactions(store);
    store.keepRemovedFor(QString());
    store.setReadOnly(false);
    store.setCompany(QString());
    if (place.writes && !stored)
        notStored(job, store.lastError());
    // A file stored for a request refused, or not stored, that no row records is not kept.
    if (place.writes && (!stored || (job.answers && !job.result.ok))) {
        for (const QString &file : std::exchange(job.ctx.savedFiles, {})) {
            if (store.fileCompany(file).isEmpty())
                job.ctx.services.files->remove(file);
        }
    }
    if (job.answers)
        makeAnswer(job);
    if (place.writes) {
        m_checkpointer->request();
        publishStoredBytes(place);
        job.logBytes = store.logBytes();
    }
}

// The bytes each user keeps in the file store, counted again once an upload or a delete changed
// them, for the upload quota judged on the server's thread.
void StandinPipeline::publishStoredBytes(StandinPlace &place)
{
    const quint64 changes = place.store.changes(kFileUse);
    if (changes == m_storedBytesChanges)
        return;
    m_storedBytesChanges = changes;
    const QHash<QString, qint64> bytes = place.store.fileBytesByUser();
    QMetaObject::invokeMethod(
        this, [this, bytes] { m_transfers->setStoredBytes(bytes); }, Qt::QueuedConnection);
}

// The client hides what a user may not do; the server refuses it. The rights are read outside the
// request's transaction, so that a grant taken away counts at once.
bool StandinPipeline::rightsRefused(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    if (ctx.route.isPublic || StandinAuth::holds(ctx.services, ctx.session.userNo, ctx.route.rights))
        return false;
    // The user reads the rights by their windows' and actions' names, in the user's language.
    const QString needed =
        StandinResourceNames::rights(*ctx.services.modules, ctx.route.rights, ctx.chinese());
    job.outcome = QStringLiteral("no right %1").arg(ctx.route.rights.join(QStringLiteral(" or ")));
    job.response = failureAnswer(ctx, QStringLiteral("tiv-standin-right-missing"),
                                 QStringLiteral("You may not do this: it needs the right %1.").arg(needed));
    job.next = StandinJob::Next::Answer;
    return true;
}

void StandinPipeline::runRoute(StandinJob &job)
{
    if (rightsRefused(job))
        return;
    StandinContext &ctx = job.ctx;
    if (ctx.route.kind == QLatin1String("page")) {
        job.response = plain(job.request, 405, QStringLiteral("This page is answered to GET requests only."));
        job.outcome = QStringLiteral("405");
        job.next = StandinJob::Next::Answer;
        return;
    }
    const StandinResult result = run(ctx);
    if (result.ok && ctx.slice && ctx.away) {
        if (ctx.sliceWrites)
            return writeSlice(job);
        // Most lists are whole in their first slice, answered at once; a longer one is sent as it
        // is read, its first slice now, each further one a turn among the long reads.
        StandinStore &store = *ctx.services.store;
        store.setReadOnly(true);
        store.setCompany(ctx.session.companyNo);
        ctx.sliceRows = kFirstSliceRows;
        const bool done = ctx.slice(ctx);
        ctx.sliceRows = 0;
        if (done || !ctx.listed || ctx.route.listKey.isEmpty())
            return answer(job, listResult(ctx));
        job.piece = "{\"" + ctx.route.listKey.toUtf8() + "\":[" + ctx.listOut;
        ctx.listOut.clear();
        job.pieceEnds = false;
        job.next = StandinJob::Next::Stream;
        return;
    }
    if (ctx.background && ctx.then) {
        job.next = StandinJob::Next::Background;
        return;
    }
    answer(job, result);
}

StandinResult StandinPipeline::run(StandinContext &ctx)
{
    StandinStore &store = *ctx.services.store;
    const StandinRoute &route = ctx.route;
    StandinResult result;
    // What only reads cannot write, whatever its code does; what writes, writes for its company.
    store.setReadOnly(ctx.services.modules->reads(route));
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
        const StandinOperation *op = ctx.services.operations->find(route.operation);
        result = op ? (*op)(ctx)
                    : StandinResult::failure(QStringLiteral("tiv-standin-route-broken"),
                                             QStringLiteral("The request's operation is not available."));
    } else {
        result = StandinRoutes::run(ctx);
    }
    return storeRefusal(ctx, result);
}

void StandinPipeline::answer(StandinJob &job, const StandinResult &result)
{
    job.result = result;
    job.answers = true;
    job.next = StandinJob::Next::Answer;
}

// A write whose transaction was not stored: refused as such in the user's language, and logged. A long
// write is taken back first (its earlier slices were stored); one whose taking back was not stored
// either leaves the rest to the next start, which puts back what it removed.
void StandinPipeline::notStored(StandinJob &job, const QString &reason)
{
    StandinContext &ctx = job.ctx;
    qWarning("standin: %s/%s could not be stored: %s", qPrintable(job.request.group),
             qPrintable(job.request.service), qPrintable(reason));
    if (!job.keptFor.isEmpty() && !job.undoing) {
        job.undoing = true;
        job.undone = storeFailed();
        job.answers = false;
        job.stage = StandinJob::Stage::Slice;
        job.next = StandinJob::Next::Slice;
        return;
    }
    if (job.undoing)
        qWarning("standin: %s/%s is left part-way; the next start puts back what it removed",
                 qPrintable(job.request.group), qPrintable(job.request.service));
    // A session its log-in opened is not given: the log-in was not stored.
    if (!ctx.newSessionId.isEmpty()) {
        ctx.services.sessions->close(ctx.newSessionId);
        ctx.newSessionId.clear();
    }
    ctx.endSession = false;
    if (job.dropped) {
        job.answers = false;
        job.next = StandinJob::Next::Answer;
        return;
    }
    answer(job, storeFailed());
}

// The answer of the result, in the client's language, once its transaction is stored.
void StandinPipeline::makeAnswer(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    const StandinResult &result = job.result;
    job.answers = false;
    job.response = resultAnswer(result, ctx.chinese(), ctx.route.listKey,
                                ctx.services.modules->reads(ctx.route), m_settings.answerLimit, &job.outcome);
    if (!ctx.newSessionId.isEmpty()) {
        job.response.headers.append({"Set-Cookie", cookie(ctx.newSessionId, false)});
    } else if (ctx.endSession) {
        ctx.services.sessions->close(ctx.request.sessionId);
        job.response.headers.append({"Set-Cookie", cookie("", true)});
    }
    job.next = StandinJob::Next::Answer;
}

void StandinPipeline::finishBackground(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    ctx.services.store->setCompany(ctx.hasSession ? ctx.session.companyNo : QString());
    answer(job, storeRefusal(ctx, ctx.then(ctx, job.made)));
}

// The rows a list's slices wrote, in its answer: the whole of a list answered at once.
StandinResult StandinPipeline::listResult(StandinContext &ctx)
{
    StandinResult result = ctx.away();
    if (ctx.listed && result.ok) {
        result.listJson = '[' + ctx.listOut + ']';
        ctx.listOut.clear();
    }
    return result;
}

// What ends a long list's answer, after its rows: its envelope (the page record of all its rows, or
// the refusal that stopped it), in the client's language.
QByteArray StandinPipeline::listEnd(StandinJob &job, const StandinResult &result)
{
    const QByteArray envelope =
        QJsonDocument(StandinMessages::inLanguage(result, job.ctx.chinese()).envelope(QString()))
            .toJson(QJsonDocument::Compact);
    job.outcome = result.ok ? QStringLiteral("success") : result.errorCode;
    return "]," + envelope.mid(1);
}

// The next slice of a long list, on this reader, a transaction of its own: its next rows, of those
// its first read fixed. Before it, the answer ends with a refusal when the user's session has ended or his
// right to the list was taken away meanwhile.
void StandinPipeline::readSlice(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    job.next = StandinJob::Next::Stream;
    if (!ctx.route.isPublic) {
        const StandinSessions::State state =
            ctx.services.sessions->touch(job.request.sessionId, ctx.services.now(), nullptr);
        if (state != StandinSessions::Live) {
            job.piece = listEnd(
                job, StandinResult::failure(
                         state == StandinSessions::Superseded
                             ? QStringLiteral("tiv-auth-authSecurity-logined-failed")
                             : QStringLiteral("tiv-auth-authSecurity-loginRequest-failed"),
                         QStringLiteral("Session timeout, or the user has already logged in elsewhere.")));
            job.pieceEnds = true;
            return;
        }
        if (!StandinAuth::holds(ctx.services, ctx.session.userNo, ctx.route.rights)) {
            const QString needed =
                StandinResourceNames::rights(*ctx.services.modules, ctx.route.rights, ctx.chinese());
            job.piece =
                listEnd(job, StandinResult::failure(
                                 QStringLiteral("tiv-standin-right-missing"),
                                 QStringLiteral("You may not do this: it needs the right %1.").arg(needed)));
            job.outcome = QStringLiteral("no right %1").arg(ctx.route.rights.join(QStringLiteral(" or ")));
            job.pieceEnds = true;
            return;
        }
    }
    StandinStore &store = *ctx.services.store;
    store.setReadOnly(true);
    store.setCompany(ctx.session.companyNo);
    bool done = ctx.slice(ctx);
    job.piece = std::move(ctx.listOut);
    ctx.listOut.clear();
    const StandinResult refused = storeRefusal(ctx, StandinResult());
    done = done || !refused.ok;
    job.pieceEnds = done;
    if (done) {
        job.piece += listEnd(job, refused.ok ? ctx.away() : refused);
        ctx.slice = nullptr;
        ctx.away = nullptr;
    }
#ifdef __GLIBC__
    // Each reader has an arena of its own, which would keep what a slice made after it is gone:
    // what is free goes back to the system, so that the readers together hold what the slices under
    // way need, not what each once needed.
    malloc_trim(0);
#endif
}

// One slice of a long write (a long run of rows removed, a generation run's orders made), a
// transaction of its own; the writer serves others' writes between two slices. The write is one unit
// all the same: the rows it removes are kept aside until it is done, and once its client has gone, or
// it ends in a failure, it is taken back instead, a slice a turn (undoSlice).
void StandinPipeline::writeSlice(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    StandinStore &store = *ctx.services.store;
    store.setReadOnly(false);
    store.setCompany(ctx.session.companyNo);
    if (job.keptFor.isEmpty())
        job.keptFor = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!job.undoing && job.stage == StandinJob::Stage::Slice && job.request.clientGone()) {
        job.undoing = true;
        job.dropped = true;
    }
    ctx.sliceClock.start();
    if (job.undoing)
        return undoSlice(job);
    store.keepRemovedFor(job.keptFor);
    const bool done = ctx.slice(ctx);
    job.stage = StandinJob::Stage::Slice;
    job.next = StandinJob::Next::Slice;
    if (ctx.gathered > m_settings.answerLimit) {
        job.undoing = true;
        job.undone = tooLargeResult(ctx.gathered, m_settings.answerLimit);
        return;
    }
    if (!done)
        return;
    const StandinResult result = ctx.away();
    if (!result.ok) {
        job.undoing = true;
        job.undone = result;
        return;
    }
    // Done: what it kept aside goes, in the transaction of its last slice.
    store.forgetKept(job.keptFor);
    answer(job, result);
}

// A slice of taking back a long write: first what it made (its abandon, until that says it is done),
// then the rows it removed, put back a bounded number a turn. Once all is back, it answers what
// stopped it (nothing when its client has gone).
void StandinPipeline::undoSlice(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    StandinStore &store = *ctx.services.store;
    store.keepRemovedFor(QString());
    job.stage = StandinJob::Stage::Slice;
    job.next = StandinJob::Next::Slice;
    if (ctx.abandon) {
        if (!ctx.abandon(ctx))
            return;
        ctx.abandon = nullptr;
    }
    int restored = 0;
    do {
        restored = store.restoreKept(job.keptFor, kRestoreRows);
    } while (restored > 0 && ctx.sliceTimeLeft());
    if (restored != 0)
        return;
    store.forgetKept(job.keptFor);
    if (job.dropped) {
        job.next = StandinJob::Next::Answer;
        return;
    }
    answer(job, job.undone);
}

void StandinPipeline::runPage(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    job.next = StandinJob::Next::Answer;
    if (!ctx.route.isPublic && !StandinAuth::holds(ctx.services, ctx.session.userNo, ctx.route.rights)) {
        job.response = StandinMessages::page(
            ctx.chinese(), 403, QStringLiteral("Not allowed"),
            QStringLiteral("You may not see this page: it needs the right %1.")
                .arg(StandinResourceNames::rights(*ctx.services.modules, ctx.route.rights, ctx.chinese())));
        return;
    }
    const StandinPageOperation *op = ctx.services.operations->findPage(ctx.route.operation);
    // A page only reads, whatever its code does.
    ctx.services.store->setReadOnly(true);
    job.response = op ? (*op)(ctx)
                      : StandinMessages::page(ctx.chinese(), 500, QStringLiteral("Not available"),
                                              QStringLiteral("The page's operation is not available."));
    if (job.document && ctx.background && ctx.thenPage)
        job.next = StandinJob::Next::Document;
}

void StandinPipeline::findFile(StandinJob &job)
{
    StandinContext &ctx = job.ctx;
    StandinStore &store = *ctx.services.store;
    store.setReadOnly(true);
    job.file = job.request.path.mid(QStringLiteral("/files/").size());
    job.publicFile = isPublicFile(store, job.file);
    job.fileCompany = job.publicFile ? QString() : store.fileCompany(job.file);
    job.next = StandinJob::Next::Download;
}

// ---- The server's thread again: what the worker made ----

void StandinPipeline::finished(const Job &job, int worker)
{
    m_workers->done(worker);
    const bool slice = job->stage == StandinJob::Stage::LongRead;
    if (slice)
        m_longReads->finished(job->user);
    switch (job->next) {
    case StandinJob::Next::Answer:
        if (job->document)
            m_documents->cancel(job->ticket);
        deliver(job);
        break;
    case StandinJob::Next::Background:
        background(job);
        break;
    case StandinJob::Next::Stream:
        sendPiece(job);
        break;
    case StandinJob::Next::Slice:
        // Whatever else waits for the writer comes before the next slice.
        enqueue(job);
        break;
    case StandinJob::Next::Document:
        makeDocument(job);
        break;
    case StandinJob::Next::Download:
        sendDownload(job);
        break;
    }
    // Only now, so that a long write's next slice waits as one of a user just served, behind
    // everyone else's writes.
    if (!slice)
        m_queue.ended(job->user, job->writes, job->longLane);
    if (job->writes) {
        m_logBytes = job->logBytes;
        if (m_logBytes > m_logRestartAbove && m_logRestart == LogRestart::None)
            m_logRestart = LogRestart::Wanted;
    }
    // A list read ahead asks for its turn before the next slices are given theirs.
    if (slice)
        startLongReads();
    dispatch();
    m_idleTimer.start();
}

// The write-ahead log grown past its limit begins again at its start, between two turns of the
// writer, once no read sees a state in it: the readers are held meanwhile (reads renew their state at
// each slice, so those under way are done soon), and the writer waits for none of them. Whether the
// writer was handed it (it is busy until that is done).
bool StandinPipeline::restartLog()
{
    if (m_logRestart != LogRestart::Wanted)
        return false;
    for (int reader = 0; reader < m_workers->readers(); ++reader) {
        if (!m_workers->idle(reader))
            return false;
    }
    m_logRestart = LogRestart::Running;
    const int writer = m_workers->writer();
    m_workers->run(writer, [this, writer](StandinPlace &place) {
        place.store.restartLogIfLarge(kLogRestartWaitMs);
        const qint64 above = place.store.logRestartAbove();
        QMetaObject::invokeMethod(
            this,
            [this, writer, above] {
                m_workers->done(writer);
                m_logRestartAbove = above;
                m_logRestart = LogRestart::None;
                dispatch();
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Once nothing has been asked for a while, the writer copies the whole log into the store and
// empties its file: what the last busy spell wrote is given back.
void StandinPipeline::emptyLogWhenIdle()
{
    if (!m_queue.isEmpty() || !m_longReady.empty())
        return;
    for (int worker = 0; worker <= m_workers->writer(); ++worker) {
        if (!m_workers->idle(worker))
            return;
    }
    const int writer = m_workers->writer();
    m_workers->run(writer, [this, writer](StandinPlace &place) {
        // A copy of the log under way beside keeps it from being emptied now: it is tried again.
        const bool emptied = place.store.logBytes() == 0 || place.store.truncateLog();
        QMetaObject::invokeMethod(
            this,
            [this, writer, emptied] {
                m_workers->done(writer);
                if (!emptied)
                    m_idleTimer.start();
                dispatch();
            },
            Qt::QueuedConnection);
    });
}

void StandinPipeline::deliver(const Job &job)
{
    // A read dropped because its client has gone owes nobody an answer.
    if (job->dropped) {
        logAnswer(job->request, QStringLiteral("dropped: the client has gone"));
        return;
    }
    if (job->stage == StandinJob::Stage::Page) {
        logPage(job->request, job->response.status);
    } else {
        logAnswer(job->request, job->outcome);
    }
    job->respond(job->response);
}

// What a slice of a long list made goes to its connection; the first begins the answer, which the
// connection then takes as its client does, asking for each next slice once it has taken the last.
void StandinPipeline::sendPiece(const Job &job)
{
    const bool first = !job->stream;
    if (first) {
        m_longRoutes.insert(routeKey(job->ctx.route));
        if (!stillWanted(job))
            return;
        job->stream = std::make_shared<StandinStream>();
        m_streams.insert(job.get(), job);
    }
    job->stage = StandinJob::Stage::Run;
    // The slice asked for has come: the next one is asked for at most once from here on, by the
    // connection or read ahead, until it comes in turn.
    job->sliceAsked = false;
    if (job->stream->gone())
        return endStream(job);
    // Once put, a piece may be taken at once and the next slice asked for: that slice is read on a
    // reader while this goes on, writing into the job. What this slice made is read before.
    QByteArray piece;
    std::swap(piece, job->piece);
    const bool ends = job->pieceEnds;
    if (ends) {
        // The last piece asks for nothing more once taken.
        m_streams.remove(job.get());
        logAnswer(job->request, job->outcome);
        trimSoon();
    }
    job->stream->put(piece);
    if (ends) {
        job->stream->end();
    } else if (!first && !job->sliceAsked && job->stream->unsent() < kStreamAhead) {
        // The client keeps up: its next slice is read while this one goes.
        job->stream->readAhead();
        job->sliceAsked = true;
        m_longReads->ask(job);
    }
    if (!first)
        return;
    // Asked for more once the connection has taken this: the next slice waits for its turn then
    // (none is asked for while a slice is under way or waits).
    StandinJob *key = job.get();
    job->stream->setWanted([this, key] {
        const Job waiting = m_streams.value(key);
        if (!waiting)
            return;
        if (waiting->stream->gone())
            return endStream(waiting);
        if (waiting->sliceAsked)
            return;
        waiting->sliceAsked = true;
        m_longReads->ask(waiting);
        startLongReads();
    });
    StandinResponse response;
    response.stream = job->stream;
    job->respond(response);
}

// A long list whose client went: nothing more is read for it.
void StandinPipeline::endStream(const Job &job)
{
    if (!m_streams.remove(job.get()))
        return;
    m_longReads->removeIf([&job](const Job &waiting) { return waiting == job; });
    logAnswer(job->request, QStringLiteral("dropped: the client has gone"));
    trimSoon();
}

void StandinPipeline::trimSoon()
{
    if (!m_trimTimer.isActive())
        m_trimTimer.start();
}

void StandinPipeline::startLongReads()
{
    std::deque<Job> start;
    m_longReads->take(&start);
    for (const Job &job : start) {
        job->stage = StandinJob::Stage::LongRead;
        m_longReady.push_back(job);
    }
    if (!start.empty())
        dispatch();
}

// The slow part runs on a hashing thread, no earlier than its turn; its result comes back to this
// thread, and what finishes it takes the writer's next turn (a log-in's before other writes).
void StandinPipeline::background(const Job &job)
{
    if (job->ctx.notBefore > m_setup.services.now()) {
        m_paced.push_back(job);
        if (!m_pacedTimer.isActive())
            m_pacedTimer.start();
        return;
    }
    std::function<QVariant()> slow = std::move(job->ctx.background);
    job->ctx.background = nullptr;
    QPointer<StandinPipeline> self(this);
    m_hashing.start([self, job, slow] {
        const QVariant made = slow();
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self,
            [self, job, made] {
                job->made = made;
                job->stage = StandinJob::Stage::Then;
                job->writes = true;
                self->enqueue(job);
            },
            Qt::QueuedConnection);
    });
}

void StandinPipeline::startDueWork()
{
    const qint64 now = m_setup.services.now();
    std::deque<Job> due;
    for (auto it = m_paced.begin(); it != m_paced.end();) {
        if ((*it)->ctx.notBefore <= now) {
            due.push_back(*it);
            it = m_paced.erase(it);
        } else {
            ++it;
        }
    }
    if (m_paced.empty())
        m_pacedTimer.stop();
    for (const Job &job : due)
        background(job);
}

void StandinPipeline::makeDocument(const Job &job)
{
    std::function<QVariant()> work = std::move(job->ctx.background);
    job->ctx.background = nullptr;
    // The request and its reply are handed back whole, so that they end on this thread.
    m_documents->add(job->ticket, std::move(work), [job](const QVariant &made) {
        const StandinResponse response = job->ctx.thenPage(job->ctx, made);
        logPage(job->request, response.status);
        job->respond(response);
    });
}

void StandinPipeline::sendDownload(const Job &job)
{
    const StandinRequest &request = job->request;
    const QString user = job->ctx.hasSession ? job->ctx.session.userNo : QString();
    const QString &stored = job->file;
    // Downloads without a session that have overrun the time their size allows make room for
    // another of theirs (one of the same address when the address's share is what is full), so
    // that clients reading a little now and then cannot keep everyone else's updates out.
    if (m_transfers->downloadsFull(user, request.peer) &&
        !(m_transfers->anonymousFull(user, request.peer) && job->publicFile &&
          m_http->closeOverdue(kAnonymousShare, m_transfers->anonymousFull(user, request.peer, true)
                                                    ? request.peer
                                                    : QString()) &&
          !m_transfers->downloadsFull(user, request.peer)))
        return job->respond(
            plain(request, 429,
                  QStringLiteral("Too many downloads at once; ask again when another has finished.")));
    if (!job->publicFile) {
        if (!job->ctx.hasSession)
            return job->respond(plain(request, 403, QStringLiteral("Log in first.")));
        // Another company's file is answered like one that does not exist.
        if (job->fileCompany != job->ctx.session.companyNo)
            return job->respond(plain(request, 404, QStringLiteral("No such file.")));
    }
    const QString path = m_setup.services.files->pathOf(stored);
    if (path.isEmpty())
        return job->respond(plain(request, 404, QStringLiteral("No such file.")));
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
            return job->respond(refused);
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
    r.contentType = "application/octet-stream";
    r.file = path;
    if (user.isEmpty())
        r.share = kAnonymousShare;
    r.hold = m_transfers->startDownload(user, request.peer);
    job->respond(r);
}

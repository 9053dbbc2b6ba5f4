/*
 * Runs a local HTTP server over a store and holds its parts together in Private. prepare() loads
 * the module files, declares their tables, mends and seeds the store and does the day's work;
 * start() calls it first, then listens and hands the store to the pipeline's workers. From then on
 * the record methods reach rows through withStore(), which takes a turn on the writer, while
 * routes and table declarations are read from what was loaded. The steps of prepare() depend on
 * their order, as later ones use what earlier ones loaded, checked or wrote. Clock and time zone
 * are shared between threads under clockMutex.
 */
#include "YVStandinServer.h"

#include "StandinLocks.h"

#include "StandinAuth.h"
#include "StandinConfigWriter.h"
#include "StandinDemoFiles.h"
#include "StandinFiles.h"
#include "StandinHttp.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinPipeline.h"
#include "StandinRecords.h"
#include "StandinResourceNames.h"
#include "StandinRights.h"
#include "StandinSessions.h"
#include "StandinStartRows.h"
#include "StandinStore.h"
#include "StandinThrottle.h"
#include "StandinUnits.h"
#include "StandinUpdates.h"

#include <QCborArray>
#include <QCborValue>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QMutex>
#include <QTimeZone>
#include <QTimer>

#include <limits>

#include <algorithm>

class YVStandinServer::Private
{
public:
    Private(YVStandinServer *owner, const YVStandinSettings &s)
        : owner(owner)
        , settings(s)
    {
        // The services hold pointers to the members of this object. A copy, such as the one
        // start() gives the pipeline, still leads here and is of use only as long as this object
        // lives.
        services.throttle = &throttle;
        services.rights = &rights;
        services.store = &store;
        services.sessions = &sessions;
        services.modules = &modules;
        services.operations = &operations;
        services.files = &files;
        services.settings = &settings;
        // Workers may ask for the time while setClock() or setTimeZone() replaces the clock or the
        // zone, hence the lock. The clock function runs with the mutex held, so it must not ask
        // these services for the time itself: the mutex is not recursive and the thread would wait
        // for itself.
        services.now = [this] {
            QMutexLocker lock(&clockMutex);
            return clock().toSecsSinceEpoch();
        };
        services.time = [this] {
            QMutexLocker lock(&clockMutex);
            return clock().toTimeZone(zone);
        };
        // A day's work is done once the date has changed: looked at every minute, so that a server
        // running past midnight does it within a minute, whatever the clock did meanwhile.
        dailyTimer.setInterval(60 * 1000);
        QObject::connect(&dailyTimer, &QTimer::timeout, owner, [this] { runDailies(false); });
        // The port is 0 until start() listens, and the configured port stands in for it. With 8080
        // configured the address ends in :8080 before the start, and afterwards in whatever number
        // listen() returned.
        services.baseUrl = [this] {
            return QStringLiteral("http://127.0.0.1:%1").arg(port ? port : settings.port);
        };
    }

    ~Private()
    {
        // The workers finish what they run before what they use goes away.
        http.reset();
        // Second, because the callbacks given to http hold a plain pointer to the pipeline and
        // must be gone before it is.
        pipeline.reset();
    }

    // What the demo rows and grants of the module files are, in short: the store keeps the one it
    // was last seeded with.
    QString demoFingerprint() const;
    bool seed(QString *error);
    bool seedRow(const QString &table, const QString &key, const QVariantMap &values, QString *error);
    // The store keeps the rows the system needs; a writing connection also those a workflow's
    // delete rule keeps.
    void keepRows();
    static void keepByWorkflows(StandinStore &store, StandinServices &services);
    // A needed row gone from the store (removed before it was kept) is written again from its demo
    // row, as are the demo rows of a group it holds none of.
    bool restoreNeeded(QString *error);
    // Runs `task` with the store: on the writer once the server serves (the event thread may not
    // touch the store then), else here.
    // Runs the task on the store (the writer's connection once the server serves), within a
    // transaction once it serves: whether what it wrote was stored.
    bool withStore(const std::function<void(StandinStore &, StandinServices &)> &task);
    // The work of the operations that depends on the date (StandinOperations::addDaily), when the
    // server's date is another than at its last run: done before it returns, or (`waits` false,
    // from the server's thread, which may not wait for the writer's turn) queued on the writer.
    void runDailies(bool waits = true);

    YVStandinServer *owner;
    YVStandinSettings settings;
    StandinStore store;
    StandinSessions sessions;
    StandinModules modules;
    StandinFiles files;
    StandinOperations operations;
    StandinRecords records;
    StandinThrottle throttle;
    // Declared after store and modules, which it is made from: members are built in the order they
    // stand here and destroyed in the reverse order.
    StandinRights rights{store, modules};
    StandinServices services;
    QMutex clockMutex;
    std::function<QDateTime()> clock = [] {
        return QDateTime::currentDateTimeUtc();
    };
    QTimeZone zone = QTimeZone::systemTimeZone();
    QTimer dailyTimer;
    QDate dailyDate; // the date the daily work was last done for
    std::unique_ptr<StandinPipeline> pipeline;
    std::unique_ptr<StandinHttp> http;
    // Stays 0 until listening succeeds; a failed listen() leaves 0 here as well.
    quint16 port = 0;
    bool prepared = false;
    // Login name and password pairs that ensurePasswords() reported during prepare(), kept for
    // newPasswords() to hand out.
    QList<QPair<QString, QString>> newPasswords;
};

namespace {
// The store's note of the demo rows it holds (YVStandinServer::Private::demoFingerprint).
const QString kDemoState = QStringLiteral("demoRows");
} // namespace

// Once the server serves, the task gets the writer's store and services, so it must work with its
// arguments and not with the members of this object. Before that it runs at once on the caller's
// thread, without a transaction, and the result is true whatever the task did. A caller that needs
// to know whether its own write worked keeps that in a captured variable, as writeRecord() does.
bool YVStandinServer::Private::withStore(const std::function<void(StandinStore &, StandinServices &)> &task)
{
    if (pipeline && pipeline->serving())
        return pipeline->onWriter([&task](StandinPlace &place) { task(place.store, place.services); });
    task(store, services);
    return true;
}

// Without the check of prepared, a clock or zone set before prepare() would start the work on a
// store whose tables are not declared yet. prepare() makes up for it with a call of its own at its
// end.
void YVStandinServer::Private::runDailies(bool waits)
{
    const QDate today = services.today();
    if (!prepared || today == dailyDate)
        return;
    // Noted before the work is done, so that the timer's next look does not queue the same day
    // again while the writer is still busy. An invalid date put back later means the day is still
    // to be done, as it equals no real date.
    dailyDate = today;
    // The date is copied and the services come as an argument, because the queued form runs after
    // this call has returned, with the writer's services.
    const auto work = [today](StandinServices &services) {
        // An operation that fails is logged and the following ones still run. Its failure does not
        // clear dailyDate; that happens when the store could not keep the work as a whole.
        for (const StandinOperations::Daily &daily : services.operations->dailies()) {
            if (!daily(services, today))
                qWarning("YVStandinServer: the work of the day %s failed.",
                         qUtf8Printable(today.toString(Qt::ISODate)));
        }
    };
    // Work of the day the store could not keep is done again at the next look.
    if (!waits && pipeline && pipeline->serving())
        return pipeline->onWriterLater([work](StandinPlace &place) { work(place.services); },
                                       [this, today] {
                                           // The date may have moved on while the work waited. If
                                           // the work of the 3rd fails after the 4th was noted,
                                           // the 4th must stay, or its work would be done twice.
                                           if (dailyDate == today)
                                               dailyDate = QDate();
                                       });
    if (!withStore([&work](StandinStore &, StandinServices &services) { work(services); }))
        dailyDate = QDate();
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
    // Where keys count per company, the search names the company too. A row with the same key in
    // another company is then not found, and the demo row is inserted beside it, not merged into
    // it.
    if (t->keyPerCompany)
        where.append({t->companyColumn, values.value(t->companyColumn).toString()});
    StandinStore::Query query{table, where, {}, {}, 0, 1, {}, {}, {}, {}, {}};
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
        // Only a null counts as missing. QVariantMap::value() also gives a null for a column the
        // row lacks altogether, so both cases are filled and a value a user has set is never
        // overwritten.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (existing.value(it.key()).isNull())
                missing.insert(it.key(), it.value());
        }
        // A negative result is the failure here; an update that touched no row is not treated as
        // one.
        if (!missing.isEmpty() && store.update(table, where, missing) < 0) {
            *error = store.lastError();
            return false;
        }
    }
    // Also marks a row that was already there without a mark. Otherwise, if the users deleted it
    // later, the next seeding would take it for a new demo row and write it again.
    if (!seen)
        store.markSeeded(table, key);
    return true;
}

// Sets the rules on this object's own store. prepare() calls it after collectNeeded() and before
// anything is seeded, so that the seeding and the preparations already write under these rules.
void YVStandinServer::Private::keepRows()
{
    const auto &needed = modules.needed();
    for (auto it = needed.cbegin(); it != needed.cend(); ++it)
        store.setNeeded(it.key(), it.value());
    keepByWorkflows(store, services);
}

// Static, with the store and the services as arguments, so that it can be applied to other
// connections: start() hands it to the pipeline as setup.keepRows. The keepers set here hold
// references to both arguments, so both must live as long as the store may call a keeper.
void YVStandinServer::Private::keepByWorkflows(StandinStore &store, StandinServices &services)
{
    // Units of time and the counts in them stay whole, whichever road a write takes.
    store.setWriteRule(StandinUnits::writeRule(store));
    for (const auto &w : services.modules->workflows()) {
        // A workflow without delete statuses puts no limit on deleting, and one whose table this
        // store does not know has nothing to guard.
        if (w->deleteStatuses.isEmpty() || !store.table(w->table))
            continue;
        store.setKeeper(w->table, [&store, &services, w](const QVariantMap &row) {
            const StandinTable *t = store.table(w->table);
            StandinStore::Kept kept;
            // The row is read again by its key, so the refusal is judged by what the store holds.
            // The row passed in needs to carry nothing but that key.
            const QVariantMap stored = store.selectOne(w->table, t->key, row.value(t->key).toString());
            kept.message = StandinLocks::deleteRefusal(services, *w, stored, &kept.code);
            kept.noun = w->noun;
            return kept;
        });
    }
}

// Works in two passes: the first finds the groups that no stored row belongs to, the second walks
// the demo rows and writes those that are absent and are either needed or part of such a group.
// Unlike seedRow() it does not ask wasSeeded(), so a needed row comes back even though it was
// seeded once and deleted since.
bool YVStandinServer::Private::restoreNeeded(QString *error)
{
    const auto &needed = modules.needed();
    // The groups a store holds no row of (emptied before their last row was kept).
    QMap<QString, QList<const StandinGroup *>> emptied;
    for (const QString &name : store.tableNames()) {
        const StandinTable *table = store.table(name);
        for (const StandinGroup &group : table->groups) {
            StandinStore::Query all;
            all.table = name;
            // Only the group's column is read, as nothing else decides membership. In an empty
            // table there is no row to test, none_of is true, and each of its groups counts as
            // emptied.
            const QList<QVariantMap> rows = store.select(all, QStringList{group.column});
            if (std::none_of(rows.cbegin(), rows.cend(), [&](const QVariantMap &row) {
                    return group.holds(row.value(group.column).toString());
                }))
                emptied[name].append(&group);
        }
    }
    for (const StandinSeedRows &rows : modules.seedRows()) {
        const StandinTable *table = store.table(rows.table);
        if (!table || (!needed.contains(rows.table) && !emptied.contains(rows.table)))
            continue;
        for (const QJsonValue &v : rows.rows) {
            const QJsonObject o = v.toObject();
            const QString key = o.value(table->key).toString();
            // The emptied groups were settled before the first insert. So all demo rows of such a
            // group return; a test against the store at this point would stop after the first one.
            const QList<const StandinGroup *> groups = emptied.value(rows.table);
            const bool ofEmptied = std::any_of(groups.cbegin(), groups.cend(), [&](const StandinGroup *g) {
                return g->holds(o.value(g->column).toString());
            });
            // A row whose key is present is left exactly as it is, whatever its other columns
            // hold. This also makes the method harmless to repeat: a second run finds the rows and
            // writes nothing.
            if ((!needed.value(rows.table).contains(key) && !ofEmptied) ||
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

// Takes in each table's key, company column and per-company flag along with the rows, because
// seedRow() finds rows by them. A change in any of these gives another hash, and the demo rows are
// gone through again at the next start.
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

// Rows, grants and the new fingerprint are written in one transaction. Either the store holds them
// all together with the note, or the failure path rolls back and the next start, finding the old
// note, tries again from the beginning.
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
    // One changed row in a module file brings all rows and grants through here again. The marks
    // asked for by wasSeeded() keep that from undoing what users changed or deleted since.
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
                // All values go to the store as text: a JSON string as it is, others through their
                // variant, so the number 5 becomes "5" and true becomes "true". restoreNeeded()
                // converts the same way, so a restored row matches a seeded one.
                values.insert(it.key(), it.value().isString() ? it.value().toString()
                                                              : it.value().toVariant().toString());
            }
            const QString key = values.value(table->key).toString();
            // The key is what finds the row and what its seeded mark is kept under, so a row
            // without one could be neither looked up nor remembered.
            if (key.isEmpty())
                return failed(QStringLiteral("module %1: demo row of %2 has no key %3")
                                  .arg(rows.module, rows.table, table->key));
            if (!seedRow(rows.table, key, values, &reason))
                return failed(QStringLiteral("module %1: demo row %2 of %3 not written: %4")
                                  .arg(rows.module, key, rows.table, reason));
        }
    }
    // Demo grants become rows of the grant table, so the users-and-rights windows can change them;
    // a grant's key is its role and name. A demo role the users deleted stays deleted: it is given
    // nothing more.
    const QString grantTable = QStringLiteral("auth_role_grant");
    // With no grant table among the modules the work ends here. The fingerprint must still be
    // noted and the transaction committed, or the rows above would be lost and seeded again at
    // each start.
    if (!store.table(grantTable))
        return store.setState(kDemoState, fingerprint) ? store.commit() : failed(store.lastError());
    for (const StandinGrant &g : modules.grants()) {
        const QString roles = QStringLiteral("auth_role");
        if (store.table(roles) && store.selectOne(roles, QStringLiteral("roleNo"), g.role).isEmpty())
            continue;
        for (const QString &name : g.names) {
            // The mark is kept for the pair, not for the grant's number, which nextKey() draws
            // afresh. Role R1 and name "ships" give "R1", a tab and "ships".
            const QString key = g.role + QLatin1Char('\t') + name;
            // A grant that was given once and taken away by the users since is not given again.
            if (store.wasSeeded(grantTable, key))
                continue;
            StandinStore::Query query;
            query.table = grantTable;
            query.equals = {{"roleNo", g.role}, {"resourceName", name}};
            query.limit = 1;
            // If the users gave the same grant themselves, no second row is written, but the pair
            // is still marked below, so that taking it away later lasts.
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
    // Must be done before prepare(), which looks up the operations, checks and readers that the
    // module files name among those registered here.
    StandinOperations::registerBuiltins(d->operations);
    d->throttle.configure(settings.loginFreeFailures, settings.loginAddressFreeFailures,
                          settings.loginMaxDelay);
    d->sessions.setLifetime(settings.sessionLifetime);
    d->sessions.setSingleLogin(settings.singleLogin);
}

// Stands here because Private is complete in this file only; the unique_ptr could not delete it
// where just its name is known.
YVStandinServer::~YVStandinServer() = default;

// Listening comes before the workers are started, so a port already in use ends the start while
// the store still belongs to this thread. When false is returned, the store may already be
// prepared; the flag in prepare() keeps a second call from doing that again.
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
    StandinPipeline::Setup setup;
    setup.services = d->services;
    setup.store = &d->store;
    setup.keepRows = &Private::keepByWorkflows;
    d->pipeline = std::make_unique<StandinPipeline>(setup, this);
    // The callbacks capture this plain pointer, not the unique_ptr. It stays valid for them
    // because ~Private() removes http before the pipeline.
    StandinPipeline *pipeline = d->pipeline.get();
    d->http = std::make_unique<StandinHttp>(
        [pipeline](const StandinRequest &r, const StandinHttp::Respond &respond) {
            pipeline->take(r, respond);
        },
        [pipeline](const StandinRequest &head, qint64 length) { return pipeline->bodyPolicy(head, length); },
        limits);
    d->http->setGiveWay([pipeline](const QString &share) { return pipeline->giveWay(share); });
    // The two need each other: http got its callbacks when it was made, and the pipeline can be
    // told of http only now. This is done before listen(), so no request can reach a pipeline that
    // does not know where to answer.
    d->pipeline->setHttp(d->http.get());
    d->port = d->http->listen(QHostAddress::LocalHost, d->settings.port);
    if (d->port == 0) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(d->settings.port);
        return false;
    }
    // From here on the store is the workers': this thread only reads requests and writes answers.
    return d->pipeline->start(error);
}

// Reads and checks the record and module files before the first table is declared, so a faulty
// file is refused before it can shape the store. The work is done once; after a failure prepared
// stays false and the next call goes through the steps from the top.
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
    // Without a folder of its own the file store lies beside the store: a store at /data/demo.db
    // puts the files in /data/standin-files.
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
    // The record tables come before the module files, since the modules are handed them by
    // setRecords() and are then loaded. Empty parts of the list are skipped, so a trailing
    // separator does no harm.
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
    d->modules.keepChineseNames();
    if (!d->modules.validate(&reason))
        return fail(QStringLiteral("module files: %1").arg(reason));
    // These two work on modules that validate() has accepted, and come before the reference checks
    // below and before the tables are declared from the result.
    d->modules.markCompanyTables();
    d->modules.resolveWrites();
    if (!d->modules.checkReferences(&reason) || !d->modules.collectNeeded(&reason) ||
        !d->modules.checkStartRows(&reason))
        return fail(QStringLiteral("module files: %1").arg(reason));
    // Names written in the module files are looked up here among the registered operations. A
    // misspelt one thus stops the start with its route named, and does not wait for the first
    // request that uses it.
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
            // Fetched before the rollback, which is a store call of its own and could replace the
            // message.
            const QString declareError = d->store.lastError();
            d->store.rollback();
            return fail(declareError);
        }
    }
    if (!d->store.commit())
        return fail(d->store.lastError());
    if (!d->store.keyWithinCompanies())
        return fail(d->store.lastError());
    // A long piece of work the server stopped making part-way (killed, its disk full) gets back what
    // it removed; what it made, its operation takes back among the preparations below.
    for (const QString &work : d->store.keptWorks()) {
        // Each work has its own transaction: its rows come back and its record goes in the same
        // commit. If the server stops in between, the work is still listed and the next start
        // restores it from the beginning.
        d->store.transaction();
        const int restored = d->store.restoreKept(work, std::numeric_limits<int>::max());
        if (restored < 0 || !d->store.forgetKept(work) || !d->store.commit()) {
            const QString keptError = d->store.lastError();
            d->store.rollback();
            return fail(QStringLiteral("the rows an unfinished work removed could not be put back: %1")
                            .arg(keptError));
        }
        qInfo("standin: %d rows an unfinished piece of work removed were put back", restored);
    }
    d->keepRows();
    // seed() alone would not bring back a needed row that was seeded and then deleted, and it
    // returns early when the fingerprint matches. restoreNeeded() therefore runs after it every
    // time.
    if (d->settings.seedDemo && (!d->seed(&reason) || !d->restoreNeeded(&reason)))
        return fail(reason);
    QList<StandinAuth::NewPassword> passwords;
    // After the seeding, so that users who came with the demo rows are covered as well.
    if (!StandinAuth::ensurePasswords(d->services, &passwords, &reason))
        return fail(reason);
    for (const StandinAuth::NewPassword &p : passwords)
        d->newPasswords.append({p.loginName, p.password});
    for (const StandinOperations::Preparation &prepareStore : d->operations.preparations()) {
        if (!prepareStore(d->services, &reason))
            return fail(reason);
    }
    if (!StandinStartRows::fillMissing(d->services, &reason))
        return fail(reason);
    // A demo file is the company's whose demo row names it, as an upload of its users would be.
    if (d->settings.seedDemo && !StandinDemoFiles::write(filesDir, &reason))
        return fail(reason);
    // Links each demo file to the company of a demo row that names it. Every value of a row is
    // compared with the known paths, so the columns holding file paths need not be listed
    // anywhere. A path that already has a company keeps it: if two rows name one file, the first
    // row that gives a company decides.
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
    // Set before runDailies(), which returns at once while this is false. The pipeline does not
    // exist yet at this point, so the day's work runs right here and is done before the timer
    // starts.
    d->prepared = true;
    d->runDailies();
    d->dailyTimer.start();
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

// The lock ends before runDailies() is called, because that asks the services for the date and
// would wait for the same mutex. The day's work is waited for: a caller who moves the clock past
// midnight finds it done when this returns.
void YVStandinServer::setClock(std::function<QDateTime()> clock)
{
    {
        QMutexLocker lock(&d->clockMutex);
        d->clock = std::move(clock);
    }
    d->runDailies();
}

// A new zone can change the date without the clock moving: 23:30 in UTC is already 07:30 of the
// next day in a zone eight hours ahead. So the day's work is looked at here too.
void YVStandinServer::setTimeZone(const QTimeZone &zone)
{
    {
        QMutexLocker lock(&d->clockMutex);
        d->zone = zone;
    }
    d->runDailies();
}

// There is no pipeline before start(), hence no request that could wait.
int YVStandinServer::waitingRequests() const
{
    return d->pipeline ? d->pipeline->waitingRequests() : 0;
}

int YVStandinServer::refusedStoreCalls()
{
    return StandinStore::forbiddenCalls();
}

QList<QPair<QString, QString>> YVStandinServer::newPasswords() const
{
    return d->newPasswords;
}

// The company is settled in one of three ways. A ship brings its own, whatever companyNo says;
// without a ship the named company must exist; with neither, the first company the store returns
// is taken, and a store without companies gives an empty number.
bool YVStandinServer::writeClientConfig(const QString &installRoot, const QString &shipNo, QString *error,
                                        const QString &companyNo) const
{
    StandinConfigWriter::Installation inst;
    StandinStore::Query companies;
    companies.table = QStringLiteral("org_company");
    companies.limit = 1;
    if (!companyNo.isEmpty())
        companies.equals = {{QStringLiteral("companyNo"), companyNo}};
    QList<QVariantMap> rows;
    QVariantMap ship;
    // Both reads happen in one task, so they share one turn on the writer. The rows are copied out
    // and judged afterwards on the calling thread, where the error can be reported.
    d->withStore([&](StandinStore &store, StandinServices &) {
        rows = store.select(companies);
        if (!shipNo.isEmpty())
            ship = store.selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), shipNo);
    });
    inst.companyNo = rows.isEmpty() ? QString() : rows.first().value("companyNo").toString();
    // A company that is not found is an error only when no ship is given, since a ship's company
    // replaces this one below.
    if (shipNo.isEmpty() && !companyNo.isEmpty() && rows.isEmpty()) {
        if (error)
            *error = QStringLiteral("no company %1 in the store (Init Company makes one)").arg(companyNo);
        return false;
    }
    inst.userName = QStringLiteral("admin");
    if (!shipNo.isEmpty()) {
        if (ship.isEmpty()) {
            if (error)
                *error = QStringLiteral("no ship %1 in the store").arg(shipNo);
            return false;
        }
        inst.shipNo = shipNo;
        inst.shipName = ship.value("shipNameCn").toString();
        inst.companyNo = ship.value("companyNo").toString();
    }
    // The address is the one baseUrl() gives at this moment. Written before start(), the
    // configuration carries the configured port, so it fits only if the server then listens on
    // that one.
    return StandinConfigWriter(d->modules, d->settings).write(installRoot, baseUrl(), inst, error);
}

QByteArray YVStandinServer::requestMappingXml() const
{
    return StandinConfigWriter(d->modules, d->settings).requestMapping(baseUrl());
}

// Needs prepare() to have run, because publishing writes to tables that are declared there. The
// check also spares a caller a less clear message from the store.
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
    // Two results are kept apart: published is what publish() itself reports, stored whether the
    // writer's transaction was kept. Only both together mean the version is out. The message below
    // is set just for the second case, so that it does not cover the reason publish() gave for the
    // first.
    bool published = false;
    const bool stored = d->withStore([&](StandinStore &, StandinServices &services) {
        published = StandinUpdates::publish(services, versionId, version, list, error);
    });
    if (published && !stored && error)
        *error = QStringLiteral("the version could not be stored");
    return published && stored;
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

// The query has no conditions and no limit, so the whole table is copied into memory, and once the
// server serves the writer does nothing else meanwhile.
QList<QVariantMap> YVStandinServer::records(const QString &table) const
{
    StandinStore::Query query;
    query.table = table;
    QList<QVariantMap> rows;
    d->withStore([&](StandinStore &store, StandinServices &) { rows = store.select(query); });
    return rows;
}

// A result of -1 means the task did not run, which sets it apart from a store with no changes yet.
qint64 YVStandinServer::changeCount() const
{
    // Only the writer writes once the server serves: its own count is every request's.
    qint64 count = -1;
    d->withStore([&](StandinStore &store, StandinServices &) { count = store.totalChanges(); });
    return count;
}

quint64 YVStandinServer::tableChanges(const QString &table) const
{
    return d->store.changes(table);
}

quint64 YVStandinServer::rowsRead() const
{
    return d->store.rowsRead();
}

// The declaration is taken from this object's store even while the workers serve, since that reads
// no rows; only the row itself is fetched through withStore(). An unknown table gives an empty
// map, as does a key without a row.
QVariantMap YVStandinServer::record(const QString &table, const QString &key) const
{
    const StandinTable *t = d->store.table(table);
    QVariantMap row;
    if (t)
        d->withStore(
            [&](StandinStore &store, StandinServices &) { row = store.selectOne(table, t->key, key); });
    return row;
}

// True means that exactly one row was updated and the change was kept. A key that matches no row
// gives false although nothing failed, and so does an unknown table.
bool YVStandinServer::writeRecord(const QString &table, const QString &key, const QVariantMap &values)
{
    const StandinTable *t = d->store.table(table);
    bool written = false;
    if (t && !d->withStore([&](StandinStore &store, StandinServices &) {
            written = store.update(table, {{t->key, key}}, values) == 1;
        }))
        return false;
    return written;
}

// The call must stay on the left of the && : it is what sets inserted, which is read only after
// the task has run and its transaction was kept.
bool YVStandinServer::insertRecord(const QString &table, const QVariantMap &values)
{
    bool inserted = false;
    return d->withStore([&](StandinStore &store, StandinServices &) {
        inserted = store.insert(table, values);
    }) && inserted;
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

// Turns the declaration into plain maps and lists, so that a caller needs none of the store's
// types. It reads no rows and takes no turn on the writer. An unknown table gives an empty map.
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
        // A reference is written as the table alone, or with the column when one is declared. A
        // reference to org_ship stays "org_ship", and with the referred column "code" it becomes
        // "org_ship.code".
        const QString column = t->referredColumns.value(it.key());
        references.insert(it.key(), column.isEmpty() ? it.value() : it.value() + QLatin1Char('.') + column);
    }
    QVariantMap referencesBy;
    for (auto it = t->referencesBy.cbegin(); it != t->referencesBy.cend(); ++it) {
        QVariantMap to;
        // Here the name table is the iterator and hides the parameter. Its key is a value of the
        // column named by it->by and its value the table meant in that case, so "to" holds one
        // entry for each case, written like the plain references above.
        for (auto table = it->tables.cbegin(); table != it->tables.cend(); ++table) {
            const QString column = it->columns.value(table.key());
            to.insert(table.key(),
                      column.isEmpty() ? table.value() : table.value() + QLatin1Char('.') + column);
        }
        referencesBy.insert(it.key(), QVariantMap{{"by", it->by}, {"to", to}, {"none", it->none}});
    }
    QVariantList groups;
    for (const StandinGroup &g : t->groups)
        groups.append(
            QVariantMap{{"name", g.name}, {"column", g.column}, {"prefix", g.prefix}, {"value", g.value}});
    QVariantMap timeCounts;
    for (auto it = t->timeCounts.cbegin(); it != t->timeCounts.cend(); ++it)
        timeCounts.insert(it.key(), it.value());
    QVariantMap quantityUnits;
    for (auto it = t->quantityUnits.cbegin(); it != t->quantityUnits.cend(); ++it)
        quantityUnits.insert(it.key(), it.value());
    QVariantMap onDelete;
    for (auto it = t->onDelete.cbegin(); it != t->onDelete.cend(); ++it)
        onDelete.insert(it.key(), it.value());
    return {{"key", t->key},
            {"onDelete", onDelete},
            {"columns", columns},
            {"timeCounts", timeCounts},
            {"quantities", t->quantities},
            {"quantityUnits", quantityUnits},
            {"quantityOf", t->quantityOf},
            {"goesWith", QStringList(t->goesWith.keys())},
            {"money", t->money},
            {"references", references},
            {"referencesBy", referencesBy},
            {"notReferences", t->notReferences},
            {"hidden", t->hidden},
            {"companyColumn", t->companyColumn},
            {"title", t->title},
            {"titleChn", t->titleChn},
            {"madeIn", t->madeIn},
            {"needed", QStringList(t->needed.keys())},
            {"groups", groups},
            {"notGroups", QStringList(t->notGroups.keys())}};
}

namespace {
// What a route allows, for the contract with the client's locks: per right (empty: any) the
// statuses it acts in, and the rows it refuses by another column; a transition's moves are its
// locks (with the values of its "choose" parameter that take each).
QVariantList locksOf(const StandinRoute &r)
{
    QVariantList out;
    // Locks and moves share the entries right, statuses, workflow and status, so a reader can
    // treat them alike. Entries of a lock can be told by "of" and "ofTable", those of a move by
    // "choose", "when" and "refuseWhen". A route may add both kinds; one with neither gives an
    // empty list.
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
    // Each such reference adds two columns, the referring one and the one that decides its table.
    // A deciding column shared by two references is therefore listed twice.
    for (auto it = t.referencesBy.cbegin(); it != t.referencesBy.cend(); ++it)
        columns << it.key() << it->by;
    return columns;
}
} // namespace

QMap<QString, QVariantMap> YVStandinServer::workflows() const
{
    QMap<QString, QVariantMap> out;
    const auto &all = d->modules.workflows();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        out.insert(it.key(), {{"table", (*it)->table},
                              {"key", (*it)->key},
                              {"status", (*it)->status},
                              {"history", (*it)->historyTable}});
    return out;
}

// Gives one map for each route, joining what the route says with what its table declares. It works
// from the loaded modules and declarations and reads no rows, so it takes no turn on the writer.
QList<QVariantMap> YVStandinServer::routes() const
{
    QList<QVariantMap> out;
    for (const StandinRoute &r : d->modules.routes()) {
        QVariantMap session;
        for (auto it = r.session.cbegin(); it != r.session.cend(); ++it)
            session.insert(it.key(), it.value());
        // Null for a route whose table the store does not know, such as one that names none. The
        // entries taken from the table are then empty but still present, so a reader finds the
        // same names in each map.
        const StandinTable *table = d->store.table(r.table);
        bool systemRight = false;
        // One system right among the route's rights is enough to set the flag. The entry "right"
        // below is the first of the list, or empty when there is none, while "rights" holds them
        // all.
        for (const QString &right : r.rights)
            systemRight = systemRight || d->modules.isSystemRight(right);
        out.append({{"group", r.group},
                    {"key", table ? table->key : QString()},
                    {"systemRight", systemRight},
                    {"reads", d->modules.reads(r)},
                    {"references", table ? referringColumns(*table) : QStringList()},
                    {"money", table ? table->money : QStringList()},
                    {"quantities", table ? table->quantities : QStringList()},
                    {"timeCounts", table ? QStringList(table->timeCounts.keys()) : QStringList()},
                    {"required", table ? table->required : QStringList()},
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
                    {"filters", r.filters},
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

// Gives a user an enabled login and a role of all rights in his company, creating what is absent
// and leaving the rest. It works on this object's store directly and not through withStore(), so
// it belongs before start(), after which the store is the workers'. Unlike error, done must not be
// null, and it should be passed empty.
bool YVStandinServer::restoreAdministrator(const QString &loginName, QStringList *done, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    StandinStore &store = d->store;
    // The name is split at the first dash only: "C01-anna-b" is looked up with "C01" and "anna-b".
    // A name with no dash, or with nothing before it, ends as not found without asking the store.
    const int dash = loginName.indexOf(QLatin1Char('-'));
    // A deleted user's closed record is never found.
    const QVariantMap found =
        dash > 0 ? StandinAuth::openUser(store, loginName.left(dash), loginName.mid(dash + 1))
                 : QVariantMap();
    if (found.isEmpty())
        return fail(QStringLiteral("no user %1 in the store").arg(loginName));
    const QString userNo = found.value("userNo").toString();
    const QString companyNo = found.value("companyNo").toString();
    StandinStore::Query roles;
    roles.table = QStringLiteral("auth_role");
    roles.equals = {{QStringLiteral("companyNo"), companyNo},
                    {QStringLiteral("allRights"), QStringLiteral("1")}};
    // Sorted so that, where a company has several such roles, repeated runs settle on the same one
    // and do not give the user a further role each time.
    roles.sort = {{QStringLiteral("roleNo"), false}};
    const QList<QVariantMap> every = store.select(roles);
    // Asked before anything is written, so the answer describes the store as it was found and not
    // the roles and links added below.
    const bool systemHeld = d->rights.someoneHoldsEverySystemRight();
    if (!store.transaction())
        return fail(store.lastError());
    // After the first failure this stays false, the steps below are skipped and the transaction is
    // rolled back. The lines in done may then tell of changes that were undone, so they count only
    // when the method returns true.
    bool ok = true;
    QString roleNo = every.isEmpty() ? QString() : every.first().value("roleNo").toString();
    if (roleNo.isEmpty()) {
        roleNo = store.nextKey(QStringLiteral("auth_role"));
        ok = store.insert(QStringLiteral("auth_role"),
                          {{QStringLiteral("roleNo"), roleNo},
                           {QStringLiteral("roleName"), QStringLiteral("Administrator")},
                           {QStringLiteral("allRights"), QStringLiteral("1")},
                           {QStringLiteral("companyNo"), companyNo}});
        done->append(QStringLiteral("made the role %1 of every right of %2").arg(roleNo, companyNo));
    }
    StandinStore::Query link;
    link.table = QStringLiteral("auth_user_role");
    link.equals = {{QStringLiteral("userNo"), userNo}, {QStringLiteral("roleNo"), roleNo}};
    // The link is added only if it is absent, so running this twice does not give the user the
    // same role twice.
    if (ok && store.select(link).isEmpty()) {
        ok = store.insert(QStringLiteral("auth_user_role"),
                          {{QStringLiteral("userRoleNo"), store.nextKey(QStringLiteral("auth_user_role"))},
                           {QStringLiteral("userNo"), userNo},
                           {QStringLiteral("roleNo"), roleNo}});
        done->append(QStringLiteral("gave %1 the role %2").arg(loginName, roleNo));
    }
    // Only the value "0" counts as locked. A user whose column is empty or holds something else is
    // left alone and nothing is reported.
    if (ok && found.value("enabled").toString() == QLatin1String("0")) {
        ok = store.update(QStringLiteral("auth_user"), {{QStringLiteral("userNo"), userNo}},
                          {{QStringLiteral("enabled"), QStringLiteral("1")}}) == 1;
        done->append(QStringLiteral("unlocked %1").arg(loginName));
    }
    // System rights are granted by name, one row for each, even though the role already has
    // allRights set. This is done only if nobody held them all before, so the role does not gain
    // them where such a holder exists.
    if (ok && !systemHeld) {
        for (const QString &name : d->modules.systemRights()) {
            StandinStore::Query grant;
            grant.table = QStringLiteral("auth_role_grant");
            grant.equals = {{QStringLiteral("roleNo"), roleNo}, {QStringLiteral("resourceName"), name}};
            if (ok && store.select(grant).isEmpty())
                ok = store.insert(
                    QStringLiteral("auth_role_grant"),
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
    // An empty list here means that each step found its goal already met, so the commit above had
    // nothing to store.
    if (done->isEmpty())
        done->append(QStringLiteral("%1 holds every right already").arg(loginName));
    return true;
}

// A window gets an entry when its first lent action is found, as the map's [] creates it then.
// Windows that lend nothing do not appear at all.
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

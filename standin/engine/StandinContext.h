#ifndef STANDINCONTEXT_H
#define STANDINCONTEXT_H

#include "StandinTypes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QVariant>

class StandinStore;
class StandinSessions;
class StandinModules;
class StandinFiles;
class StandinThrottle;
class StandinRights;
class StandinOperations;
struct YVStandinSettings;

// What the server lends every operation: each worker's own copy points at its connection to the
// store and its rights; the rest is shared by all (the sessions and the throttle guard themselves).
struct StandinServices
{
    StandinStore *store = nullptr;
    StandinSessions *sessions = nullptr;
    StandinModules *modules = nullptr;
    StandinFiles *files = nullptr;
    StandinThrottle *throttle = nullptr;
    StandinRights *rights = nullptr;
    const StandinOperations *operations = nullptr;
    const YVStandinSettings *settings = nullptr;
    std::function<qint64()> now;      // seconds since the epoch on the server's clock
    // The server's clock in the server's zone. Its date is "today" for the server and, given to the
    // client at log-in, for the client too: every date check and default date on either side.
    std::function<QDateTime()> time;
    QDate today() const { return time().date(); }
    std::function<QString()> baseUrl; // "http://127.0.0.1:<port>"
};

// One request on its way through an operation.
class StandinContext
{
public:
    StandinContext(StandinServices &services, const StandinRequest &request, const StandinRoute &route)
        : services(services)
        , request(request)
        , route(route)
    {}

    QString param(const QString &name) const { return request.params.value(name); }
    // The client asked for Chinese: its interface language, or the menu's "language" parameter.
    bool chinese() const;
    bool hasParam(const QString &name) const { return request.params.contains(name); }

    StandinServices &services;
    const StandinRequest &request;
    const StandinRoute &route;
    StandinSession session;
    bool hasSession = false;

    // The files the request stored in the file store (StandinFiles::save): those no row of the store
    // records once it is refused, or not stored, are removed again.
    QStringList savedFiles;

    // Set by operations that open or end a session; the server writes the cookie.
    QByteArray newSessionId;
    bool endSession = false;

    // Work that would hold a worker long without the store (password hashing, a report's PDF file).
    // An operation sets `background` to what runs on a thread of its own (it takes copies and never
    // touches the store or the services) and `then` to what finishes with its result on the
    // writer's next turn; the answer is then's, and the operation's own return value is not used.
    std::function<QVariant()> background;
    std::function<StandinResult(StandinContext &, const QVariant &)> then;
    // A page operation's `then`: what answers its page once `background` is done. Its work runs on
    // threads of its own, a bounded number at once, so that it keeps no log-in waiting.
    std::function<StandinResponse(StandinContext &, const QVariant &)> thenPage;
    // The background work starts no earlier than this (server seconds); the request waits, its
    // reply held, until then. 0: at once.
    qint64 notBefore = 0;
    // A list of thousands of rows, read a slice at a time so that what it holds stays bounded: the
    // worker calls `slice` again and again, each time for a bounded piece, until it gives true, then
    // `away` makes the result from what the slices gathered. A list longer than its first slice is
    // a long read: its answer goes out as it is read, each further slice a turn among the long reads
    // (a transaction of its own, on a reader), taken once its client has taken the slice before. A
    // user's long reads take one turn at a time, users in turn, only a few at once in all. One whose
    // client has gone reads no further slice; one whose session has ended or whose user's right to
    // it was taken away ends its answer with that refusal.
    std::function<bool(StandinContext &)> slice;
    std::function<StandinResult()> away;
    // The slices write (each a bounded transaction of its own, a turn of the writer, removing a
    // long run of rows, say); else the store is read-only while they run.
    bool sliceWrites = false;
    // A slice that writes works for about kWriteSliceMs, a small batch of rows at a time, then gives
    // the writer back to the others waiting for it (whatever the machine's pace, a save waits for a
    // few such turns at most): it goes on to the next batch while sliceTimeLeft(). The server starts
    // the clock as each slice begins; at least one batch is done each turn.
    static constexpr int kWriteSliceMs = 50;
    QElapsedTimer sliceClock;
    bool sliceTimeLeft() const { return !sliceClock.isValid() || sliceClock.elapsed() < kWriteSliceMs; }
    // What a list's slices wrote (StandinListing::readList): the JSON of its rows, separated by
    // commas, which the server takes away as they come (a long list's go to its connection a slice at
    // a time, the next slice read once the client has taken the last), and how many rows they were.
    // `away` then gives the answer's envelope (its page record); the rows are these.
    bool listed = false;
    QByteArray listOut;
    qint64 listRows = 0;
    // The rows a list's lookups read, by table, key column and value: a list of thousands of rows
    // naming a few hundred others reads each of them once (StandinRoutes::applyLookups).
    mutable QHash<QString, QVariantMap> lookedUp;
    // About the bytes of the answer's JSON the slices have gathered so far (each slice adds its
    // own): a read past the server's answer limit is refused before it gathers more.
    qint64 gathered = 0;
    // Rows a slice reads (0: StandinListing::kSliceRows). The first, which tells a short list from
    // a long one, reads few.
    int sliceRows = 0;
    // Slices that write are one unit all the same: once their client has gone, or the write ends in
    // a failure or a slice could not be stored, it is taken back, a slice a turn: `abandon` takes back
    // what the slices made (a generation run's orders), called again and again until it gives true,
    // then the rows they removed, kept aside meanwhile, are put back (StandinStore::keepRemovedFor).
    std::function<bool(StandinContext &)> abandon;
};

#endif

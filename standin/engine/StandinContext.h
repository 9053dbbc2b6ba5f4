#ifndef STANDINCONTEXT_H
#define STANDINCONTEXT_H

#include "StandinTypes.h"

#include <QVariant>

class StandinStore;
class StandinSessions;
class StandinModules;
class StandinFiles;
class StandinThrottle;
class StandinRights;
class StandinOperations;
struct YVStandinSettings;

// What the server lends every operation.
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

    // Set by operations that open or end a session; the server writes the cookie.
    QByteArray newSessionId;
    bool endSession = false;

    // Work that must not hold the event thread (password hashing, a report's PDF file). An
    // operation sets `background` to what runs on a worker thread (it takes copies and never
    // touches the store or the services) and `then` to what finishes on the event thread with its
    // result; the answer is then's, and the operation's own return value is not used.
    std::function<QVariant()> background;
    std::function<StandinResult(StandinContext &, const QVariant &)> then;
    // A page operation's `then`: what answers its page once `background` is done. Its work runs on
    // threads of its own, a bounded number at once, so that it keeps no log-in waiting.
    std::function<StandinResponse(StandinContext &, const QVariant &)> thenPage;
    // The background work starts no earlier than this (server seconds); the request waits, its
    // reply held, until then. 0: at once.
    qint64 notBefore = 0;
    // A long read (a list of thousands of rows) that would hold the event thread for seconds: the
    // server calls `slice` on the event thread again and again, each time for a bounded piece (the
    // store at hand, read-only), answering everyone else in between, until it gives true; then
    // `away` makes the result on a worker thread from what the slices gathered (never touching the
    // store), and the answer's JSON is made there too. A user's long reads run one at a time, his
    // others waiting their turn on their connections, and only a few gather at once in all. One
    // whose client has gone is dropped before its next slice, its answer never made; one whose
    // session has ended reads no further slice and is answered as without a session.
    std::function<bool(StandinContext &)> slice;
    std::function<StandinResult()> away;
    // The slices write (each a bounded transaction of its own, removing a long run of rows, say);
    // else the store is read-only while they run.
    bool sliceWrites = false;
    // About the bytes of the answer's JSON the slices have gathered so far (each slice adds its
    // own): a read past the server's answer limit is refused before it gathers more.
    qint64 gathered = 0;
    // Rows a slice reads (0: StandinListing::kSliceRows). The first, which tells a short list from
    // a long one, reads few.
    int sliceRows = 0;
};

#endif

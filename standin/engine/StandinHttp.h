#ifndef STANDINHTTP_H
#define STANDINHTTP_H

#include "StandinTypes.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

// The HTTP side, on a plain TCP server so that the limits hold before anything is buffered. Each
// connection holds a bounded amount both ways: only what the request under way still lacks is read
// from its socket (whose own buffer is bounded), nothing more while the handler has a request or its
// answers wait unsent, so a client that sends more than it reads is held back by TCP; an answer too
// large to wait in memory goes out from a temporary file, a piece at a time as the client takes it,
// like a file. The head of a request is bounded, its declared body size is checked against the
// handler's limit before a byte of the body is read, an upload's body goes to a file on disk as it
// arrives, and a request that stalls or takes too long is dropped.
//
// When every connection is taken, a newcomer takes the place of one that does nothing for its
// client: first one that has sent nothing at all, then a request or answer that has stopped or
// trickles, then one idle between requests, last the request (a head, a log-in or one without a
// live session) that has been arriving longest. Never a request the handler has, an answer the
// client keeps taking, nor a request of a live session arriving at a fair rate; those others than
// log-ins hold at most all but a few connections (Limits::loginConnections), so that a log-in always
// finds room, and those of one user at most a share of them (Limits::userConnections); when they
// are all held, a request of a user holding fewer takes the place of the slowest body still
// arriving of the user holding the most, or else of that user's newest request still waiting for
// the handler's worker (GiveWay), or else of his slowest answer being taken (giveWayTo), so that a
// few accounts cannot keep the others out by each holding his share, however slowly they read.
// Requests without a session count as one user per address; as every local client shares its
// address, a newcomer of an address whose share is full takes the place of the slowest of its
// requests. A file answer of a share that is overdue may be closed for another of its share
// (closeOverdue).
class StandinHttp : public QObject
{
public:
    struct Limits
    {
        qint64 headBytes = 64 * 1024;
        int idleMs = 10000;       // a started request that sends nothing for this long is dropped
        int requestMs = 60000;    // a request must arrive whole within this
        int keepAliveMs = 120000; // an idle connection between requests is closed after this
        int maxConnections = 256;
        // Connections kept for log-ins (at most an eighth of maxConnections): other requests hold at
        // most the rest at once, and one more is answered 503 at once.
        int loginConnections = 16;
        // Connections the requests of one user (other than log-ins) hold at once, arriving, handled
        // or answered: one more is answered 503 at once, so that no account holds the places of
        // the others, whatever pace its bodies come at.
        int userConnections = 16;
        int sendIdleMs = 60000; // an answer the client takes nothing of for this long is dropped
        // Bytes of a connection's answers waiting unsent at which its next request is not read
        // until the client has taken some: what one connection holds stays bounded. A larger answer
        // waits on disk (in spoolDir), not in memory.
        qint64 unsentBytes = 256 * 1024;
        // An answer the client has taken nothing of for this long may be closed to make room for a
        // new connection.
        int sendStallMs = 5000;
        // A newcomer that finds every connection busy waits this long for one to make room, then
        // is answered 503.
        int waitForRoomMs = 2000;
        // Bytes a second below which a request still arriving (once it has come for a moment) may be
        // closed to make room for a newcomer: a trickle holds a connection for nothing.
        qint64 bodyMinRate = 1024;
        // Bytes a second a file answer of a share keeps up at least: one that has fallen behind this
        // pace (after sendStallMs), or whose client has taken nothing for sendStallMs, is overdue and
        // may be closed for another of its share (closeOverdue).
        qint64 sendMinRate = 16 * 1024;
        // Among the file answers of a share to one address, one is overdue after this long however
        // it keeps up, so that the address's places go round among its clients (0: never).
        int shareSendMs = 0;
        // Where upload bodies and answers too large for memory are written (empty: the temporary
        // folder).
        QString spoolDir;
    };
    using Respond = std::function<void(const StandinResponse &)>;
    using Handler = std::function<void(const StandinRequest &, Respond)>;
    // What a request may send, decided from its head (path, content type, cookie) and the length it
    // declares, before a byte of its body is read.
    struct BodyPolicy
    {
        qint64 limit = 0;           // the largest body taken; a longer one is answered 413
        int refuse = 0;             // an HTTP status to answer at once instead (0: none)
        QString reason;             // the sentence of that answer (or of a 413), in English
        // The language the request's refusals are said in: the one it asks in, else its session's
        // (unset: the request's).
        std::optional<bool> chinese;
        std::shared_ptr<void> hold; // kept while the request is under way (see StandinRequest::hold)
        // The request has no live session: once every connection is taken, its body still arriving
        // may make room for a newcomer, the oldest first.
        bool anonymous = false;
        // The request is a log-in: it may take the connections kept for log-ins, and, as one without
        // a session, make room for a newcomer once it has come for a while.
        bool login = false;
        // Whose requests hold at most Limits::userConnections: the user of the request's live
        // session, or "@" and the address for a request without one (empty: no bound).
        QString owner;
        // Whose share of the places it takes when they run out: the user, or "@" and the address
        // for a request without a session; empty for a log-in, which has places of its own.
        QString share;
    };
    using BodyLimit = std::function<BodyPolicy(const StandinRequest &head, qint64 contentLength)>;
    // Asks the handler to answer one of the share's requests that still wait for their turn (503,
    // closing its connection), so that a newcomer of a share holding fewer places gets in; false
    // when the share has none waiting.
    using GiveWay = std::function<bool(const QString &share)>;

    StandinHttp(Handler handler, BodyLimit bodyLimit, const Limits &limits, QObject *parent = nullptr);
    void setGiveWay(GiveWay giveWay) { m_giveWay = std::move(giveWay); }
    ~StandinHttp() override;

    // The port listened on, or 0 when listening failed.
    quint16 listen(const QHostAddress &address, quint16 port);

    // The request header the client's data engine puts on every request; a page in a browser
    // cannot send it to another origin without the server's consent, which this server never gives.
    static QByteArray clientHeader() { return QByteArrayLiteral("X-Yorvan-Client"); }

    static QMap<QString, QString> parseForm(const QByteArray &body);
    // Finds the one file part of a multipart body (on disk or in memory, read a piece at a time): its
    // file name and the byte range of its content.
    static bool parseMultipart(const QByteArray &contentType, QIODevice *body, QString *fileName,
                               qint64 *offset, qint64 *size);
    static QByteArray cookieValue(const QByteArray &cookieHeader, const QByteArray &name);
    // What a Range header asks of a body of `size` bytes: one range "bytes=N-" or "bytes=N-M" (its
    // first byte and length, the end cut to the body's), one that begins past the body's end, or
    // anything else (several ranges among it), which is answered with the whole body.
    enum class RangeAsked { Whole, Part, Unsatisfiable };
    static RangeAsked parseRange(const QByteArray &header, qint64 size, qint64 *first, qint64 *length);

    // Closes the most overdue file answer of the share (StandinResponse::share), to the peer when
    // one is given (then one that has run shareSendMs is overdue too), so that its place among the
    // share's downloads is free; false when none is overdue.
    bool closeOverdue(const QByteArray &share, const QString &peer = QString());

    // Whether the request handed over on this connection (StandinRequest::connection) still waits
    // for its answer: false once its client has gone, so that nothing more is made for it.
    bool awaitsAnswer(quint64 connection) const;
    // Drops the connection (a client that has let its answer wait too long for others' room).
    void drop(quint64 connection);

private:
    struct Connection;
    // How readily a connection gives its place to a newcomer (evictable()), the first most readily.
    enum class Expendable { No, Arriving, Idle, Stopped, Silent };

    void accept();
    // Lets in the newcomers waiting for a place, in the order they came, while there is room or a
    // connection can make it.
    void admitWaiting();
    // Closes the most expendable connection for a newcomer; false when none may go.
    bool makeRoom();
    // Whether a connection that may not go now may soon (then newcomers wait a little).
    bool roomSoon() const;
    void admit(QTcpSocket *socket);
    void turnAway(QTcpSocket *socket);
    void read(Connection *c);
    // Works through what the connection has sent, reading from its socket only what the request
    // under way lacks, until a request is with the handler, an answer is being sent or waits for
    // the client, or nothing more has come.
    void process(Connection *c);
    bool take(Connection *c);
    // One step of the request under way from what is buffered: its head, a piece of its body, or
    // the whole request handed over; false when it needs more bytes (or was refused).
    bool step(Connection *c);
    bool parseHead(Connection *c, const QByteArray &head);
    void finishRequest(Connection *c, QByteArray body);
    void write(Connection *c, const StandinResponse &response, bool close);
    // Writes the next pieces of the file being sent while the socket holds little; at the end, the
    // connection takes its next request (or closes).
    void sendMore(Connection *c);
    // The answer under way has been written whole: the connection closes, or takes its next request.
    void answerSent(Connection *c);
    // Writes what the answer made as it goes has ready, a chunk a piece, while the socket holds
    // little; asks for the next piece once all is on its way; at the end, as sendMore.
    void sendStream(Connection *c);
    // Whether an answer made as it goes waits for its next piece, all before it taken: the server
    // owes the client, not the client the server.
    bool streamWaits(const Connection *c) const;
    // Whether so much of the connection's answers waits unsent that its next request waits too.
    bool backedUp(const Connection *c) const;
    // Whether an answer of the connection is still on its way to the client.
    bool answering(const Connection *c) const;
    // Whether a request of the connection is arriving or with the handler, or its answer on its way.
    bool busy(const Connection *c) const;
    // Takes up what the client sent meanwhile, once an answer is given, a file sent or the unsent
    // answers have gone down.
    void resume(Connection *c);
    // Answers the connection's request with the status and the sentence, in the language of its user
    // (Connection::chinese), and closes it: every refusal of this layer is said so.
    void refuse(Connection *c, int status, const QString &english);
    void drop(Connection *c);
    void sweep();
    Expendable expendable(const Connection *c) const;
    // The connection that may be closed for a newcomer (the most expendable, the one that has done
    // nothing longest first); null when none may.
    Connection *evictable() const;
    enum class Yield { Body, Answer };
    // The body still arriving, or the answer being taken, whose place a newcomer's request of
    // `share` takes when the places run out: the slowest of the share holding the most, when it
    // holds at least two more than `share`, or with `within` the slowest of `share` itself; an
    // answer only once its pace can be told. Null when none may give way.
    Connection *yielding(const Connection *newcomer, const QString &share, Yield kind, bool within) const;
    // Has a request of another share (the one holding the most, at least two more than `share`), or
    // with `within` of the newcomer's own, give its place: the slowest body still arriving, else the
    // newest request waiting for its turn, else the slowest answer being taken (its connection
    // closed). False when none does.
    bool giveWayTo(const Connection *newcomer, const QString &share, bool within);
    // The places each share holds now (requests arriving, handled or answered; log-ins aside).
    QHash<QString, int> heldByShare(const Connection *newcomer) const;
    // Has the share holding the most (at least two more than `share`) give way one of its requests
    // waiting for their turn; false when none does.
    bool yieldWaiting(const Connection *newcomer, const QString &share);
    // A request still arriving slower than the limits' rate, judged once it has come for a moment.
    bool trickles(const Connection *c) const;
    // Bytes a second a request keeps coming at, after its first piece.
    qint64 pace(const Connection *c) const;
    // How long the client has had something of its answer to take, and the bytes a second it has
    // taken over that time.
    qint64 clientMs(const Connection *c) const;
    qint64 answerPace(const Connection *c) const;
    // How long a request may send nothing and still count as arriving.
    qint64 stalledMs() const;
    // How long the connection has done nothing: neither sent nor taken.
    qint64 idleMs(const Connection *c) const;
    // How far a file answer of a share is past its time (positive: overdue).
    qint64 overdueMs(const Connection *c, bool sameAddress) const;

    Handler m_handler;
    BodyLimit m_bodyLimit;
    GiveWay m_giveWay;
    Limits m_limits;
    QTcpServer *m_server = nullptr;
    QTimer m_sweep;
    QList<Connection *> m_connections;
    // Newcomers accepted by the system and not let in yet, with how long they have waited.
    QList<QPair<QTcpSocket *, QElapsedTimer>> m_waiting;
    QTimer m_admit;
    quint64 m_nextId = 1;
};

#endif

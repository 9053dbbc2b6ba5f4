#ifndef STANDINHTTP_H
#define STANDINHTTP_H

#include "StandinTypes.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QTcpServer;
class QTcpSocket;

// The HTTP side, on a plain TCP server so that the limits hold before anything is buffered: the
// head of a request is bounded, its declared body size is checked against the handler's limit
// before a byte of the body is read, a multipart body (an upload) goes to a file on disk as it
// arrives and is never held in memory, a request that stalls or takes too long is dropped, and
// when every connection is taken an idle or stalled one makes room, or a body that trickles or
// comes from an address holding more than its share, and as a last resort the oldest body without
// a live session, so that a log-in always finds room; never a request of a live session arriving
// at a fair rate, nor a file the client keeps taking. Each complete request becomes a
// StandinRequest (form fields, cookie, uploaded file); the handler answers it now or later. A
// connection's next request is read only while little of its answers waits unsent, so a client
// that sends requests and reads none holds a bounded amount, and is closed once it has taken
// nothing for a while. A file sent as an answer goes out a piece at a time as the client takes it,
// so a client that reads slowly or not at all holds a piece, never the file; one that takes longer
// than its size allows (or its share's time) may be closed for another of its share (closeOverdue).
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
        int sendIdleMs = 60000; // an answer the client takes nothing of for this long is dropped
        // Bytes of a connection's answers waiting unsent at which its next request is not read
        // until the client has taken some: what one connection holds stays bounded.
        qint64 unsentBytes = 256 * 1024;
        // A file answer whose connection holds unsent bytes the client has taken nothing of for
        // this long may be closed to make room for a new connection.
        int sendStallMs = 5000;
        // A newcomer that finds every connection busy waits this long for one to make room, then
        // is answered 503.
        int waitForRoomMs = 2000;
        // Bytes a second below which a request body still arriving (once it has come for a moment)
        // may be closed to make room for a newcomer: a trickle holds a connection for nothing.
        qint64 bodyMinRate = 1024;
        // Connections of one address beyond which its request bodies still arriving may be closed to
        // make room for a newcomer, however fast they come.
        int connectionsPerAddress = 32;
        // Bytes a second a file answer may take at least: one not sent within sendStallMs and the
        // time its size takes at this rate is overdue, and may be closed for another of its share
        // (closeOverdue).
        qint64 sendMinRate = 64 * 1024;
        // A file answer of a share is overdue after at most this long, whatever its size, so that
        // the share's places go round among its clients (0: only its size's time counts).
        int shareSendMs = 0;
        QString spoolDir; // where upload bodies are written as they arrive (empty: the temporary folder)
    };
    using Respond = std::function<void(const StandinResponse &)>;
    using Handler = std::function<void(const StandinRequest &, Respond)>;
    // What a request may send, decided from its head (path, content type, cookie) and the length it
    // declares, before a byte of its body is read.
    struct BodyPolicy
    {
        qint64 limit = 0;           // the largest body taken; a longer one is answered 413
        int refuse = 0;             // an HTTP status to answer at once instead (0: none)
        QByteArray reason;          // the text of that answer
        std::shared_ptr<void> hold; // kept while the request is under way (see StandinRequest::hold)
        // The request has no live session: once every connection is taken, its body still arriving
        // may make room for a newcomer, the oldest first.
        bool anonymous = false;
    };
    using BodyLimit = std::function<BodyPolicy(const StandinRequest &head, qint64 contentLength)>;

    StandinHttp(Handler handler, BodyLimit bodyLimit, const Limits &limits, QObject *parent = nullptr);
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

    // Closes the most overdue file answer of the share (StandinResponse::share), to the peer when
    // one is given, so that its place among the share's downloads is free; false when none is
    // overdue.
    bool closeOverdue(const QByteArray &share, const QString &peer = QString());

private:
    struct Connection;

    void accept();
    // Lets in the newcomers waiting for a place, in the order they came, while there is room or a
    // connection can make it.
    void admitWaiting(bool arriving);
    void admit(QTcpSocket *socket);
    void turnAway(QTcpSocket *socket);
    void read(Connection *c);
    void process(Connection *c);
    bool parseHead(Connection *c, const QByteArray &head);
    void finishRequest(Connection *c, QByteArray body);
    void write(Connection *c, const StandinResponse &response, bool close);
    // Writes the next pieces of the file being sent while the socket holds little; at the end, the
    // connection takes its next request (or closes).
    void sendMore(Connection *c);
    // Whether so much of the connection's answers waits unsent that its next request waits too.
    bool backedUp(const Connection *c) const;
    // Takes up what the client sent meanwhile, once an answer is given, a file sent or the unsent
    // answers have gone down.
    void resume(Connection *c);
    void refuse(Connection *c, int status, const QByteArray &text);
    void drop(Connection *c);
    void sweep();
    // The connection that may be closed for a new one: idle ones first, then requests whose head or
    // body has stopped coming, bodies that trickle or come from an address holding more than its
    // share of the connections, answers the client has stopped taking, and last the oldest body
    // without a live session; null when every connection is busy with a request still arriving
    // (of a live session, or just begun), an answer being made or taken.
    // bodies: a request body that has paused may be closed too.
    Connection *evictable(bool bodies) const;
    // A request body still arriving slower than the limits' rate, judged once it has come for
    // `after` ms (the window a request may pause, for a body to be closed).
    bool trickles(const Connection *c, qint64 after) const;
    // How long a request may send nothing and still count as arriving.
    qint64 stalledMs() const;

    Handler m_handler;
    BodyLimit m_bodyLimit;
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

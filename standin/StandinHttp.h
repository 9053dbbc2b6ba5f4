#ifndef STANDINHTTP_H
#define STANDINHTTP_H

#include "StandinTypes.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpServer;
class QTcpSocket;

// The HTTP side, on a plain TCP server so that the limits hold before anything is buffered: the
// head of a request is bounded, its declared body size is checked against the handler's limit
// before a byte of the body is read, a request that stalls or takes too long is dropped, and
// when every connection is taken the stalest idle one makes room. Each complete request becomes a
// StandinRequest (form fields, cookie, uploaded file); the handler answers it now or later.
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
    };
    using Respond = std::function<void(const StandinResponse &)>;
    using Handler = std::function<void(const StandinRequest &, Respond)>;
    // The largest body a request may carry, decided from its head (path, content type, cookie).
    using BodyLimit = std::function<qint64(const StandinRequest &)>;

    StandinHttp(Handler handler, BodyLimit bodyLimit, const Limits &limits, QObject *parent = nullptr);
    ~StandinHttp() override;

    // The port listened on, or 0 when listening failed.
    quint16 listen(const QHostAddress &address, quint16 port);

    // The request header the client's data engine puts on every request; a page in a browser
    // cannot send it to another origin without the server's consent, which this server never gives.
    static QByteArray clientHeader() { return QByteArrayLiteral("X-Yorvan-Client"); }

    static QMap<QString, QString> parseForm(const QByteArray &body);
    static bool parseMultipart(const QByteArray &contentType, const QByteArray &body, QString *fileName,
                               QByteArray *data);
    static QByteArray cookieValue(const QByteArray &cookieHeader, const QByteArray &name);

private:
    struct Connection;

    void accept();
    void read(Connection *c);
    void process(Connection *c);
    bool parseHead(Connection *c, const QByteArray &head);
    void finishRequest(Connection *c, QByteArray body);
    void write(Connection *c, const StandinResponse &response, bool close);
    void refuse(Connection *c, int status, const QByteArray &text);
    void drop(Connection *c);
    void sweep();

    Handler m_handler;
    BodyLimit m_bodyLimit;
    Limits m_limits;
    QTcpServer *m_server = nullptr;
    QTimer m_sweep;
    QList<Connection *> m_connections;
    quint64 m_nextId = 1;
};

#endif

#ifndef YVTESTHTTPSERVER_H
#define YVTESTHTTPSERVER_H

#include "YVTestWait.h"
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// One request as it reached the server, byte for byte.
struct YVTestRequest
{
    QByteArray method;
    QByteArray target;                            // as sent: path and query
    QByteArray path;                              // the target without its query
    QByteArray query;                             // what follows "?", without it
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent
    QByteArray body;
    QByteArray raw; // the whole request: request line, headers, body

    // The first header of that name (letter case ignored); empty when absent.
    QByteArray header(const QByteArray &name) const;
};

// A canned answer.
struct YVTestReply
{
    int status = 200;
    QByteArray reason; // empty: the usual phrase for the status
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool hold = false; // keep the request unanswered until releaseHeld()
    bool drop = false; // close the connection without answering
    // Only the head (with the whole body's length) and this many bytes of the body are sent (-1:
    // all), then the connection is closed, or left open with nothing more sent when stall is set.
    int cutAfter = -1;
    bool stall = false;

    static YVTestReply json(const QByteArray &body, int status = 200);
    // The body compressed as a server sends it: windowBits 31 gzip, 15 a zlib stream ("deflate"),
    // -15 bare deflate.
    static QByteArray compressed(const QByteArray &body, int windowBits);
    static YVTestReply redirect(const QByteArray &location, int status = 302);
    YVTestReply &withHeader(const QByteArray &name, const QByteArray &value);
};
Q_DECLARE_METATYPE(YVTestReply)
Q_DECLARE_METATYPE(YVTestRequest)

// A small HTTP/1.1 server on 127.0.0.1 for tests: records every request and answers with replies
// queued per path, then a handler, then a default reply (404 with an empty body unless set).
class YVTestHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit YVTestHttpServer(QObject *parent = nullptr);
    ~YVTestHttpServer() override;

    // Listens on 127.0.0.1 on a port the system chooses.
    bool start();
    // http://127.0.0.1:<port> followed by pathAndQuery (which should start with "/").
    QUrl url(const QString &pathAndQuery = QString()) const;
    QString urlString(const QString &pathAndQuery = QString()) const;

    // Answers the next request for path (without query) with reply; several queue up in order.
    void enqueue(const QByteArray &path, const YVTestReply &reply);
    // Called for requests without a queued reply.
    void setHandler(std::function<YVTestReply(const YVTestRequest &)> handler);
    void setDefaultReply(const YVTestReply &reply);

    QList<YVTestRequest> requests() const;
    YVTestRequest lastRequest() const;
    int requestCount() const;
    void clearRequests();

    // Requests held by a reply with hold set; releaseHeld answers them now.
    int heldCount() const;
    void releaseHeld();

    // Runs the event loop until count requests have arrived in all, or the time is up.
    bool waitForRequests(int count, int timeoutMs = YVTestWaitMs);

signals:
    void requestReceived(const YVTestRequest &request);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readFrom(QTcpSocket *socket);
    YVTestReply replyFor(const YVTestRequest &request);
    static void write(QTcpSocket *socket, const YVTestReply &reply);

    QHash<QByteArray, QQueue<YVTestReply>> m_queued;
    std::function<YVTestReply(const YVTestRequest &)> m_handler;
    YVTestReply m_defaultReply;
    QList<YVTestRequest> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPair<QPointer<QTcpSocket>, YVTestReply>> m_held;
};

#endif

#ifndef YVQHTTPACCESS_H
#define YVQHTTPACCESS_H

#include "yvqdataengine_global.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>

class QAbstractSocket;
class QUrl;
class YVQHttpReply;

// The data engine's network access. Plain and encrypted HTTP/1.1 GETs and POSTs are answered by
// YVQHttpReply, which reads the network on the caller's thread and never further ahead than the
// reply's read buffer allows, so a bound on a reply's size holds whatever the server sends (an
// endless chunked answer included). Every other request is left to Qt.
// At most MaxPerOrigin connections are open to one server, as with Qt's own access; a request
// that finds them all busy waits for one, in the order the requests were made. A connection whose
// reply is complete is kept for the next request.
class YVQDATAENGINE_EXPORT YVQHttpAccess : public QNetworkAccessManager
{
public:
    explicit YVQHttpAccess(QObject *parent = nullptr);
    ~YVQHttpAccess() override;

    static constexpr int MaxPerOrigin = 6;

    // A connection to the reply's server for it to use: an idle one (the one opened first, as Qt
    // hands out its first channel first), else a new unconnected one while fewer than
    // MaxPerOrigin are open; else null, and the reply waits behind those already waiting until a
    // connection is handed over to it (YVQHttpReply::useConnection).
    // fresh: only a new connection will do (a kept one has just failed the reply).
    QAbstractSocket *acquire(YVQHttpReply *reply, bool fresh, bool *isNew);
    // Gives back the reply's connection. Kept when keep is true and it is still open with nothing
    // unread: handed to the first waiting reply, or else idle for the next request. Otherwise
    // closed, and the first waiting reply gets a new connection in its place. Either is done from
    // the event loop, never inside the releasing reply's call.
    void release(YVQHttpReply *reply, QAbstractSocket *socket, bool keep);
    // Takes a waiting reply off its server's queue.
    void withdraw(YVQHttpReply *reply);
    // Closes every idle connection, so that the next request opens one with the current settings.
    void clearIdleConnections();
    int idleCount() const;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    struct Origin
    {
        // Idle connections, the one opened first in front.
        QList<QAbstractSocket *> idle;
        // Kept connections given back and not yet handed on.
        QList<QAbstractSocket *> handing;
        // Connections open, idle or in use.
        int open = 0;
        QList<QPointer<YVQHttpReply>> waiting;
    };

    static QString originOf(const QUrl &url);
    QAbstractSocket *openConnection(const QUrl &url, Origin &origin);
    void close(Origin &origin, QAbstractSocket *socket);
    void forget(QAbstractSocket *socket);
    // Hands the connection given back (null: one closed) on from the event loop.
    void serveLater(const QString &key, QAbstractSocket *socket);
    void handOver(const QString &key, QAbstractSocket *socket);
    // Gives the connection (null: a new one, while fewer than MaxPerOrigin are open) to the first
    // waiting reply; false when none is served.
    bool serveWaiting(Origin &origin, QAbstractSocket *socket);

    QHash<QString, Origin> m_origins;
    qint64 m_opened = 0;
};

#endif

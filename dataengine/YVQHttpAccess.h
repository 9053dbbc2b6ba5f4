#ifndef YVQHTTPACCESS_H
#define YVQHTTPACCESS_H

#include "yvqdataengine_global.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>

class QAbstractSocket;
class QUrl;

// The data engine's network access. Plain and encrypted HTTP/1.1 GETs and POSTs are answered by
// YVQHttpReply, which reads the network on the caller's thread and never further ahead than the
// reply's read buffer allows, so a bound on a reply's size holds whatever the server sends (an
// endless chunked answer included). Every other request is left to Qt.
// Connections a reply has finished with are kept open for the next request to the same origin.
class YVQDATAENGINE_EXPORT YVQHttpAccess : public QNetworkAccessManager
{
public:
    explicit YVQHttpAccess(QObject *parent = nullptr);
    ~YVQHttpAccess() override;

    // At most this many idle connections are kept for one origin.
    static constexpr int MaxIdlePerOrigin = 6;

    // An open idle connection to the URL's origin, handed over to the caller, or null. The
    // connection opened first is handed out first, as Qt hands out its first channel first: a
    // server that polls its connections in the order they came serves requests sent one after
    // the other in that order.
    QAbstractSocket *takeIdle(const QUrl &url);
    // Numbers a new connection, for the order in which idle ones are handed out.
    static void numberConnection(QAbstractSocket *socket);
    // Keeps a connection whose last reply is complete for the next request to the URL's origin;
    // a connection that cannot be kept is closed and deleted.
    void keepIdle(const QUrl &url, QAbstractSocket *socket);
    // Closes every idle connection, so that the next request opens one with the current settings.
    void clearIdleConnections();
    int idleCount() const;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    static QString origin(const QUrl &url);
    void forget(QAbstractSocket *socket);

    // Idle connections per origin, the one opened first in front.
    QHash<QString, QList<QAbstractSocket *>> m_idle;
};

#endif

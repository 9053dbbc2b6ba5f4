#include "YVQHttpAccess.h"

#include "YVQHttpReply.h"

#include <QIODevice>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace {
// The order in which connections were opened, kept on each.
const char *const kOpened = "yvOpened";
} // namespace

YVQHttpAccess::YVQHttpAccess(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

YVQHttpAccess::~YVQHttpAccess()
{
    // Replies give their connections back as they go: they go while the queues are still here
    // (Qt's own destructor would delete them only after these members).
    qDeleteAll(findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly));
    clearIdleConnections();
}

QNetworkReply *YVQHttpAccess::createRequest(Operation op, const QNetworkRequest &request,
                                            QIODevice *outgoingData)
{
    const QString scheme = request.url().scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!web || (op != GetOperation && op != PostOperation))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    // The engine's bodies are held in memory already (a form, or an upload built whole).
    const QByteArray body = outgoingData ? outgoingData->readAll() : QByteArray();
    return new YVQHttpReply(this, op, request, body);
}

QString YVQHttpAccess::originOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == QLatin1String("https") ? 443 : 80);
    return scheme + QLatin1String("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

QAbstractSocket *YVQHttpAccess::acquire(YVQHttpReply *reply, bool fresh, bool *isNew)
{
    Origin &origin = m_origins[originOf(reply->url())];
    *isNew = false;
    // Nobody goes before a request that has waited longer.
    if (!origin.waiting.isEmpty()) {
        if (!origin.waiting.contains(reply))
            origin.waiting.append(reply);
        return nullptr;
    }
    while (!fresh && !origin.idle.isEmpty()) {
        QAbstractSocket *socket = origin.idle.takeFirst();
        disconnect(socket, nullptr, this, nullptr);
        // A connection the server has closed, or that holds bytes nobody asked for, is not reused.
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
            return socket;
        close(origin, socket);
    }
    // A reply that needs a new connection makes room by closing an idle one.
    if (origin.open >= MaxPerOrigin && !origin.idle.isEmpty()) {
        QAbstractSocket *socket = origin.idle.takeFirst();
        disconnect(socket, nullptr, this, nullptr);
        close(origin, socket);
    }
    if (origin.open >= MaxPerOrigin) {
        origin.waiting.append(reply);
        return nullptr;
    }
    *isNew = true;
    return openConnection(reply->url(), origin);
}

QAbstractSocket *YVQHttpAccess::openConnection(const QUrl &url, Origin &origin)
{
    QAbstractSocket *socket = nullptr;
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        socket = new QSslSocket;
    else
        socket = new QTcpSocket;
    socket->setProperty(kOpened, ++m_opened);
    ++origin.open;
    return socket;
}

void YVQHttpAccess::release(YVQHttpReply *reply, QAbstractSocket *socket, bool keep)
{
    const QString key = originOf(reply->url());
    Origin &origin = m_origins[key];
    socket->setParent(this);
    if (!keep || socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0) {
        close(origin, socket);
        serveLater(key, nullptr);
        return;
    }
    origin.handing.append(socket);
    serveLater(key, socket);
}

void YVQHttpAccess::serveLater(const QString &key, QAbstractSocket *socket)
{
    // From the event loop: the reply giving the connection back may be inside a handler of its
    // own, and the next one starts clean of it.
    const QPointer<QAbstractSocket> kept(socket);
    QMetaObject::invokeMethod(
        this,
        [this, key, kept, closed = socket == nullptr]() {
            if (closed || kept)
                handOver(key, kept);
        },
        Qt::QueuedConnection);
}

void YVQHttpAccess::handOver(const QString &key, QAbstractSocket *socket)
{
    Origin &origin = m_origins[key];
    if (!socket) {
        serveWaiting(origin, nullptr);
        return;
    }
    if (!origin.handing.removeOne(socket))
        return; // closed meanwhile
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0) {
        close(origin, socket);
        serveWaiting(origin, nullptr);
        return;
    }
    if (serveWaiting(origin, socket))
        return;
    const qint64 opened = socket->property(kOpened).toLongLong();
    auto at = origin.idle.begin();
    while (at != origin.idle.end() && (*at)->property(kOpened).toLongLong() < opened)
        ++at;
    origin.idle.insert(at, socket);
    // An idle connection the server closes, or writes to unasked, is dropped at once.
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket]() { forget(socket); });
    connect(socket, &QAbstractSocket::readyRead, this, [this, socket]() { forget(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket]() { forget(socket); });
}

void YVQHttpAccess::withdraw(YVQHttpReply *reply)
{
    for (Origin &origin : m_origins)
        origin.waiting.removeAll(reply);
}

bool YVQHttpAccess::serveWaiting(Origin &origin, QAbstractSocket *socket)
{
    // A new connection only in place of one closed; the slot may have been taken meanwhile.
    if (!socket && origin.open >= MaxPerOrigin)
        return false;
    while (!origin.waiting.isEmpty()) {
        const QPointer<YVQHttpReply> next = origin.waiting.takeFirst();
        if (!next || next->isFinished())
            continue;
        // A request sent again goes on a new connection.
        if (socket && next->m_retried) {
            close(origin, socket);
            socket = nullptr;
        }
        // Handed over at once, so that no request made meanwhile takes the connection first.
        next->useConnection(socket ? socket : openConnection(next->url(), origin), socket == nullptr);
        return true;
    }
    return false;
}

void YVQHttpAccess::close(Origin &origin, QAbstractSocket *socket)
{
    socket->abort();
    socket->setParent(nullptr);
    socket->deleteLater();
    origin.open = qMax(0, origin.open - 1);
}

void YVQHttpAccess::forget(QAbstractSocket *socket)
{
    for (auto it = m_origins.begin(); it != m_origins.end(); ++it) {
        if (it.value().idle.removeOne(socket)) {
            disconnect(socket, nullptr, this, nullptr);
            close(it.value(), socket);
            serveLater(it.key(), nullptr);
            return;
        }
    }
}

void YVQHttpAccess::clearIdleConnections()
{
    for (auto it = m_origins.begin(); it != m_origins.end(); ++it) {
        Origin &origin = it.value();
        const QList<QAbstractSocket *> idle = std::exchange(origin.idle, {}) + std::exchange(origin.handing, {});
        for (QAbstractSocket *socket : idle) {
            disconnect(socket, nullptr, this, nullptr);
            close(origin, socket);
        }
        if (!idle.isEmpty())
            serveLater(it.key(), nullptr);
    }
}

int YVQHttpAccess::idleCount() const
{
    int count = 0;
    for (const Origin &origin : m_origins)
        count += int(origin.idle.size());
    return count;
}

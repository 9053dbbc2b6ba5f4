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
    Origin &origin = m_origins[originOf(reply->url())];
    if (!keep || socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0) {
        close(origin, socket);
        serveWaiting(origin, nullptr);
        return;
    }
    if (serveWaiting(origin, socket))
        return;
    socket->setParent(this);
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
    while (!origin.waiting.isEmpty()) {
        const QPointer<YVQHttpReply> next = origin.waiting.takeFirst();
        if (!next || next->isFinished())
            continue;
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
    for (Origin &origin : m_origins) {
        if (origin.idle.removeOne(socket)) {
            disconnect(socket, nullptr, this, nullptr);
            close(origin, socket);
            serveWaiting(origin, nullptr);
            return;
        }
    }
}

void YVQHttpAccess::clearIdleConnections()
{
    for (Origin &origin : m_origins) {
        const QList<QAbstractSocket *> idle = std::exchange(origin.idle, {});
        for (QAbstractSocket *socket : idle) {
            disconnect(socket, nullptr, this, nullptr);
            close(origin, socket);
        }
    }
}

int YVQHttpAccess::idleCount() const
{
    int count = 0;
    for (const Origin &origin : m_origins)
        count += int(origin.idle.size());
    return count;
}

#include "YVQHttpAccess.h"

#include "YVQHttpReply.h"

#include <QAbstractSocket>
#include <QIODevice>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

YVQHttpAccess::YVQHttpAccess(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

YVQHttpAccess::~YVQHttpAccess()
{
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

QString YVQHttpAccess::origin(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == QLatin1String("https") ? 443 : 80);
    return scheme + QLatin1String("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

namespace {
const char *const kOpened = "yvOpened";
} // namespace

void YVQHttpAccess::numberConnection(QAbstractSocket *socket)
{
    static qint64 opened = 0;
    socket->setProperty(kOpened, ++opened);
}

QAbstractSocket *YVQHttpAccess::takeIdle(const QUrl &url)
{
    QList<QAbstractSocket *> &idle = m_idle[origin(url)];
    while (!idle.isEmpty()) {
        QAbstractSocket *socket = idle.takeFirst();
        disconnect(socket, nullptr, this, nullptr);
        // A connection the server has closed, or that holds bytes nobody asked for, is not reused.
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
            return socket;
        socket->abort();
        socket->deleteLater();
    }
    return nullptr;
}

void YVQHttpAccess::keepIdle(const QUrl &url, QAbstractSocket *socket)
{
    QList<QAbstractSocket *> &idle = m_idle[origin(url)];
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0 ||
        idle.size() >= MaxIdlePerOrigin) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setParent(this);
    const qint64 opened = socket->property(kOpened).toLongLong();
    auto at = idle.begin();
    while (at != idle.end() && (*at)->property(kOpened).toLongLong() < opened)
        ++at;
    idle.insert(at, socket);
    // An idle connection the server closes, or writes to unasked, is dropped at once.
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket]() { forget(socket); });
    connect(socket, &QAbstractSocket::readyRead, this, [this, socket]() { forget(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket]() { forget(socket); });
}

void YVQHttpAccess::forget(QAbstractSocket *socket)
{
    for (QList<QAbstractSocket *> &idle : m_idle) {
        if (idle.removeOne(socket)) {
            disconnect(socket, nullptr, this, nullptr);
            socket->abort();
            socket->deleteLater();
            return;
        }
    }
}

void YVQHttpAccess::clearIdleConnections()
{
    const QHash<QString, QList<QAbstractSocket *>> idle = std::exchange(m_idle, {});
    for (const QList<QAbstractSocket *> &sockets : idle) {
        for (QAbstractSocket *socket : sockets) {
            disconnect(socket, nullptr, this, nullptr);
            socket->abort();
            socket->deleteLater();
        }
    }
}

int YVQHttpAccess::idleCount() const
{
    int count = 0;
    for (const QList<QAbstractSocket *> &sockets : m_idle)
        count += int(sockets.size());
    return count;
}

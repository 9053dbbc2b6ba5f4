#include "YVQInstanceChannel.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace {
const QByteArray kAsk = QByteArrayLiteral("forward\n");
const QByteArray kDone = QByteArrayLiteral("done\n");
} // namespace

YVQInstanceChannel::YVQInstanceChannel(QObject *parent)
    : QObject(parent)
{
}

YVQInstanceChannel::~YVQInstanceChannel() = default;

QString YVQInstanceChannel::socketPath(const QString &lockPath)
{
    QString path = lockPath;
    if (path.endsWith(QLatin1String(".lock")))
        path.chop(5);
    return path + QStringLiteral(".socket");
}

bool YVQInstanceChannel::listen(const QString &lockPath)
{
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the lock owns the socket's name: one left by a client that died is stale.
    const QString path = socketPath(lockPath);
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        qWarning("YVQInstanceChannel: cannot listen at %s: %s", qUtf8Printable(path),
                 qUtf8Printable(m_server->errorString()));
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &YVQInstanceChannel::accept);
    return true;
}

void YVQInstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
        // What came with the connection is read now: no second readyRead is promised for it.
        serve(socket);
    }
}

void YVQInstanceChannel::serve(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        // Nothing but the one question is ever sent; more than its length is no question.
        if (socket->bytesAvailable() > kAsk.size())
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kAsk.size() + 1);
    if (line != kAsk) {
        socket->abort();
        return;
    }
    // The window may open a box or run a loop of its own while coming forward.
    QPointer<QLocalSocket> guard(socket);
    emit forwardAsked();
    if (!guard)
        return;
    guard->write(kDone);
    guard->flush();
    guard->disconnectFromServer();
}

bool YVQInstanceChannel::askForward(const QString &lockPath, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] { return qMax(0, waitMs - int(clock.elapsed())); };
    QLocalSocket socket;
    socket.connectToServer(socketPath(lockPath));
    if (!socket.waitForConnected(left()))
        return false;
    socket.write(kAsk);
    if (!socket.waitForBytesWritten(left()))
        return false;
    while (!socket.canReadLine()) {
        if (left() == 0 || !socket.waitForReadyRead(left()))
            return false;
    }
    return socket.readLine(kDone.size() + 1) == kDone;
}

/*
 * Runs wholly in the Qt event loop, without a thread of its own, so a test must let the loop turn
 * before requests can arrive. Bytes gather in a buffer per socket until a whole request is there;
 * the request is then recorded, given a reply, and answered, held or dropped. Held replies wait in
 * a list with a guarded pointer to their socket, since the client may be gone before releaseHeld()
 * writes them.
 */
#include "YVTestHttpServer.h"

#include <zlib.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

namespace {

QByteArray reasonFor(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

QByteArray YVTestRequest::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QByteArray YVTestReply::compressed(const QByteArray &body, int windowBits)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound() gives an upper limit for the compressed size, so a single deflate() with
    // Z_FINISH has room to end the stream. Any result but Z_STREAM_END yields an empty array, as a
    // failed deflateInit2() does.
    QByteArray out(int(deflateBound(&stream, uLong(body.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

YVTestReply YVTestReply::json(const QByteArray &body, int status)
{
    YVTestReply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json;charset=UTF-8")));
    return reply;
}

YVTestReply YVTestReply::redirect(const QByteArray &location, int status)
{
    YVTestReply reply;
    reply.status = status;
    reply.headers.append(qMakePair(QByteArray("Location"), location));
    return reply;
}

YVTestReply &YVTestReply::withHeader(const QByteArray &name, const QByteArray &value)
{
    // Appends without replacing, so a name given twice is sent twice.
    headers.append(qMakePair(name, value));
    return *this;
}

YVTestHttpServer::YVTestHttpServer(QObject *parent)
    : QTcpServer(parent)
{
    m_defaultReply.status = 404;
}

YVTestHttpServer::~YVTestHttpServer() = default;

bool YVTestHttpServer::start()
{
    return listen(QHostAddress(QHostAddress::LocalHost), 0);
}

QUrl YVTestHttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(urlString(pathAndQuery));
}

QString YVTestHttpServer::urlString(const QString &pathAndQuery) const
{
    // serverPort() is 0 until the server listens, so take URLs only after start() has succeeded.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(pathAndQuery);
}

void YVTestHttpServer::enqueue(const QByteArray &path, const YVTestReply &reply)
{
    m_queued[path].enqueue(reply);
}

void YVTestHttpServer::setHandler(std::function<YVTestReply(const YVTestRequest &)> handler)
{
    m_handler = std::move(handler);
}

void YVTestHttpServer::setDefaultReply(const YVTestReply &reply)
{
    m_defaultReply = reply;
}

QList<YVTestRequest> YVTestHttpServer::requests() const
{
    return m_requests;
}

YVTestRequest YVTestHttpServer::lastRequest() const
{
    return m_requests.isEmpty() ? YVTestRequest() : m_requests.last();
}

int YVTestHttpServer::requestCount() const
{
    return m_requests.size();
}

void YVTestHttpServer::clearRequests()
{
    m_requests.clear();
}

int YVTestHttpServer::heldCount() const
{
    return m_held.size();
}

void YVTestHttpServer::releaseHeld()
{
    // The list is copied and emptied first, so nothing that happens during the writes can disturb
    // the walk.
    const auto held = m_held;
    m_held.clear();
    for (const auto &entry : held) {
        // The pointer is null once the socket has been deleted after a disconnect; its reply is
        // then discarded.
        if (entry.first) {
            YVTestReply reply = entry.second;
            reply.hold = false;
            write(entry.first, reply);
        }
    }
}

bool YVTestHttpServer::waitForRequests(int count, int timeoutMs)
{
    // The count is a total since the start or the last clearRequests(), not a number of further
    // requests: with 2 recorded, waiting for 3 ends at the next one.
    QDeadlineTimer deadline(timeoutMs);
    while (m_requests.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return m_requests.size() >= count;
}

void YVTestHttpServer::incomingConnection(qintptr socketDescriptor)
{
    // The socket is not queued for nextPendingConnection(): it stays a child of the server and is
    // deleted after it disconnects, together with its buffer.
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
}

void YVTestHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // TCP may split a request or bring several at once. An incomplete one stays in the buffer for
    // the next readyRead, and the loop takes out whole ones until none is left.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        YVTestRequest request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // Splitting at the line feed leaves a carriage return at the end, which trimmed() removes.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        const int question = request.target.indexOf('?');
        request.path = question < 0 ? request.target : request.target.left(question);
        request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
        qsizetype length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
            const int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon);
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With headerEnd 50 and a length of 10 the request
        // takes 64 bytes; with only 60 there, it is parsed again from the start when more arrive.
        const qsizetype total = headerEnd + 4 + length;
        if (buffer.size() < total)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        request.raw = buffer.left(total);
        buffer.remove(0, total);

        m_requests.append(request);
        // The reply is chosen before the signal goes out, so one queued by a directly connected
        // slot serves a later request. The request is already recorded when a handler runs.
        const YVTestReply reply = replyFor(request);
        emit requestReceived(request);
        if (reply.drop) {
            // abort() emits disconnected at once, which removes the entry that buffer refers to,
            // so the loop must end here.
            socket->abort();
            return;
        }
        if (reply.hold)
            m_held.append({QPointer<QTcpSocket>(socket), reply});
        else
            write(socket, reply);
    }
}

YVTestReply YVTestHttpServer::replyFor(const YVTestRequest &request)
{
    auto queued = m_queued.find(request.path);
    // A used-up queue stays in the hash, so an empty one must fall through to the handler.
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->dequeue();
    if (m_handler)
        return m_handler(request);
    return m_defaultReply;
}

void YVTestHttpServer::write(QTcpSocket *socket, const YVTestReply &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                     (reply.reason.isEmpty() ? reasonFor(reply.status) : reply.reason) + "\r\n";
    bool close = false;
    for (const auto &header : reply.headers) {
        out += header.first + ": " + header.second + "\r\n";
        if (header.first.compare("Connection", Qt::CaseInsensitive) == 0 &&
            header.second.compare("close", Qt::CaseInsensitive) == 0)
            close = true;
    }
    // The length is that of the whole body even when it is cut. With 100 bytes and cutAfter 10,
    // the head promises 100 and 10 follow, so the client sees the body break off, or waits for the
    // other 90 under stall.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    out += reply.cutAfter < 0 ? reply.body : reply.body.left(reply.cutAfter);
    socket->write(out);
    // disconnectFromHost() closes only after the bytes waiting in the socket have been written, so
    // the reply still goes out.
    if (close || (reply.cutAfter >= 0 && !reply.stall))
        socket->disconnectFromHost();
}

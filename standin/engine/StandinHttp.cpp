#include "StandinHttp.h"

#include "StandinSessions.h"

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QUrl>

struct StandinHttp::Connection
{
    quint64 id = 0;
    QTcpSocket *socket = nullptr;
    QString peer; // the address it comes from
    QByteArray buffer;
    bool inBody = false; // the head is read, the body is coming
    QElapsedTimer bodyStarted; // valid while the body is coming
    qint64 contentLength = 0;
    // An upload's body goes to this file as it arrives; `spooled` bytes of it are there.
    std::shared_ptr<QTemporaryFile> spool;
    qint64 spooled = 0;
    std::shared_ptr<void> hold;
    bool anonymous = false;  // the request under way has no live session (BodyPolicy::anonymous)
    bool closeAfter = false; // the client asked to close, or the request was refused
    bool waiting = false;    // the handler has the request and has not answered yet
    bool processing = false;
    bool closing = false;
    bool fresh = true; // nothing has been read from it yet (it may not have been looked at)
    bool paused = false; // its requests wait until the client takes some of its answers
    // A file answer under way: what is left of it, and whether the connection closes after it.
    std::unique_ptr<QFile> sending;
    qint64 sendLeft = 0;
    bool closeAfterSend = false;
    std::shared_ptr<void> sendHold;
    // Its share of downloads, and the time it may take: begun when the answer began.
    QByteArray sendShare;
    QElapsedTimer sendStarted;
    qint64 sendWithinMs = 0;
    StandinRequest request;
    QElapsedTimer lastActivity;
    QElapsedTimer started; // valid while a request is under way
};

namespace {

// What Qt may buffer of an upload's body before it is written out: the socket is read no further
// until this is on disk, so a fast sender waits for the disk instead of filling memory.
const qint64 kSpoolChunk = 256 * 1024;

// A file answer is read this much at a time, and the next piece is read only when the socket holds
// less than this: a connection holds at most about two pieces of it in memory.
const qint64 kSendPiece = 64 * 1024;

// Searching a body a piece at a time: each piece overlaps the one before by the needle's length.
const qint64 kSearchPiece = 256 * 1024;

// The first position at or after `from` where the needle starts, or -1.
qint64 find(QIODevice *device, const QByteArray &needle, qint64 from)
{
    const qint64 size = device->size();
    for (qint64 at = from; at < size; at += kSearchPiece) {
        if (!device->seek(at))
            return -1;
        const QByteArray piece = device->read(kSearchPiece + needle.size() - 1);
        const qsizetype hit = piece.indexOf(needle);
        if (hit >= 0)
            return at + hit;
        if (piece.size() < needle.size())
            return -1;
    }
    return -1;
}

// The last position where the needle starts, or -1: one pass, however often the needle occurs.
qint64 findLast(QIODevice *device, const QByteArray &needle)
{
    qint64 last = -1;
    const qint64 size = device->size();
    for (qint64 at = 0; at < size; at += kSearchPiece) {
        if (!device->seek(at))
            return -1;
        const qsizetype hit = device->read(kSearchPiece + needle.size() - 1).lastIndexOf(needle);
        if (hit >= 0)
            last = at + hit;
    }
    return last;
}

QString decodeComponent(QByteArray part)
{
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    case 507:
        return "Insufficient Storage";
    default:
        return "Error";
    }
}

} // namespace

StandinHttp::StandinHttp(Handler handler, BodyLimit bodyLimit, const Limits &limits, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_bodyLimit(std::move(bodyLimit))
    , m_limits(limits)
{
    const int shortest = qMin(m_limits.idleMs, qMin(m_limits.requestMs, m_limits.keepAliveMs));
    m_sweep.setInterval(qBound(20, shortest / 4, 1000));
    connect(&m_sweep, &QTimer::timeout, this, &StandinHttp::sweep);
    m_admit.setSingleShot(true);
    m_admit.setInterval(20);
    connect(&m_admit, &QTimer::timeout, this, [this] { admitWaiting(false); });
}

StandinHttp::~StandinHttp()
{
    for (const auto &waiting : std::as_const(m_waiting))
        delete waiting.first;
    for (Connection *c : std::as_const(m_connections)) {
        c->socket->disconnect(this);
        c->socket->abort();
        delete c->socket;
        delete c;
    }
}

quint16 StandinHttp::listen(const QHostAddress &address, quint16 port)
{
    m_server = new QTcpServer(this);
    // Connections that come at once wait in the system's queue until taken; one that finds the
    // queue full is tried again by its client only a second or more later. Waiting there costs
    // little, and those taken beyond the limit make room or are refused at once.
    m_server->setListenBacklogSize(qMax(m_server->listenBacklogSize(), 4 * m_limits.maxConnections));
    if (!m_server->listen(address, port))
        return 0;
    connect(m_server, &QTcpServer::newConnection, this, &StandinHttp::accept);
    m_sweep.start();
    return m_server->serverPort();
}

QMap<QString, QString> StandinHttp::parseForm(const QByteArray &body)
{
    QMap<QString, QString> params;
    const QList<QByteArray> pairs = body.split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        const QString key = decodeComponent(eq < 0 ? pair : pair.left(eq));
        const QString value = eq < 0 ? QString() : decodeComponent(pair.mid(eq + 1));
        if (!key.isEmpty())
            params.insert(key, value);
    }
    return params;
}

bool StandinHttp::parseMultipart(const QByteArray &contentType, QIODevice *body, QString *fileName,
                                 qint64 *offset, qint64 *size)
{
    const int b = contentType.indexOf("boundary=");
    if (b < 0 || !body->seek(0))
        return false;
    QByteArray boundary = contentType.mid(b + 9).trimmed();
    const int semi = boundary.indexOf(';');
    if (semi >= 0)
        boundary.truncate(semi);
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() > 1)
        boundary = boundary.mid(1, boundary.size() - 2);
    if (boundary.isEmpty())
        return false;
    const QByteArray delimiter = "--" + boundary;
    const QByteArray nextDelimiter = "\r\n" + delimiter;

    // The parts before the file and the file's own headers are small: they lie in the body's start.
    const QByteArray start = body->read(64 * 1024);
    qsizetype pos = start.indexOf(delimiter);
    while (pos >= 0) {
        qsizetype partStart = pos + delimiter.size();
        if (start.mid(partStart, 2) == "--")
            return false; // closing delimiter: no file part was found
        if (start.mid(partStart, 2) == "\r\n")
            partStart += 2;
        const qsizetype headerEnd = start.indexOf("\r\n\r\n", partStart);
        if (headerEnd < 0)
            return false;
        const QByteArray headers = start.mid(partStart, headerEnd - partStart);
        const int fn = headers.indexOf("filename=\"");
        if (fn >= 0) {
            const int end = headers.indexOf('"', fn + 10);
            if (end < 0)
                return false;
            *fileName = QString::fromUtf8(headers.mid(fn + 10, end - fn - 10));
            const qint64 dataStart = headerEnd + 4;
            const qint64 next = find(body, nextDelimiter, dataStart);
            if (next < 0)
                return false;
            // The client's boundary is fixed, so a file may contain it; its one file part ends at
            // the closing delimiter, the last one in the body.
            qint64 dataEnd = findLast(body, nextDelimiter + "--");
            if (dataEnd < dataStart || find(body, nextDelimiter, dataEnd + 2) >= 0)
                dataEnd = next;
            *offset = dataStart;
            *size = dataEnd - dataStart;
            return true;
        }
        const qsizetype next = start.indexOf(nextDelimiter, headerEnd + 4);
        if (next < 0)
            return false;
        pos = next + 2;
    }
    return false;
}

QByteArray StandinHttp::cookieValue(const QByteArray &cookieHeader, const QByteArray &name)
{
    const QList<QByteArray> cookies = cookieHeader.split(';');
    for (const QByteArray &c : cookies) {
        const QByteArray t = c.trimmed();
        if (t.startsWith(QByteArray(name + '=')))
            return t.mid(name.size() + 1);
    }
    return {};
}

bool StandinHttp::closeOverdue(const QByteArray &share, const QString &peer)
{
    Connection *most = nullptr;
    qint64 mostOver = 0;
    for (Connection *c : std::as_const(m_connections)) {
        if (c->closing || !c->sending || c->sendShare != share || (!peer.isEmpty() && c->peer != peer))
            continue;
        const qint64 over = c->sendStarted.elapsed() - c->sendWithinMs;
        if (over > mostOver) {
            most = c;
            mostOver = over;
        }
    }
    if (most)
        drop(most);
    return most != nullptr;
}

void StandinHttp::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // What a waiting newcomer sends is held, bounded, until it is let in.
        socket->setReadBufferSize(m_limits.headBytes);
        if (m_waiting.size() >= m_limits.maxConnections) {
            turnAway(socket);
            continue;
        }
        QElapsedTimer since;
        since.start();
        m_waiting.append({socket, since});
    }
    admitWaiting(true);
}

void StandinHttp::turnAway(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void StandinHttp::admitWaiting(bool arriving)
{
    bool looked = false;
    while (!m_waiting.isEmpty()) {
        int open = 0;
        for (Connection *c : std::as_const(m_connections))
            open += c->closing ? 0 : 1;
        // Every connection taken: one that does nothing makes room, so held-open connections cannot
        // keep a real user out; a request still arriving is never cut off for a newcomer, who
        // waits a little for a place (connections just come send their requests, and most are
        // soon answered) and is turned away after that, to come again.
        if (open >= m_limits.maxConnections) {
            if (!looked) {
                // A connection may have sent what has not been read yet; read it now, so that its
                // state is judged and not guessed.
                looked = true;
                QList<QTcpSocket *> unread;
                for (Connection *c : std::as_const(m_connections)) {
                    if (c->fresh && !c->closing)
                        unread.append(c->socket);
                }
                for (QTcpSocket *s : std::as_const(unread))
                    s->waitForReadyRead(0);
            }
            // A request body that pauses is cut only for a newcomer just come, as ever: one that
            // waits is let in only in place of a connection that does nothing, or of a body that
            // trickles or whose address holds more than its share.
            Connection *victim = evictable(arriving);
            if (!victim) {
                // Worth waiting only while connections just come may soon be done with, or bodies
                // that have come slowly so far may soon be judged to trickle, or bodies without a
                // session that have just begun may soon make room.
                const qint64 early = stalledMs() / 4;
                const bool soon = std::any_of(
                    m_connections.cbegin(), m_connections.cend(), [this, early](const Connection *c) {
                        return !c->closing && (c->fresh || trickles(c, early) || (c->inBody && c->anonymous));
                    });
                if (!soon) {
                    while (!m_waiting.isEmpty())
                        turnAway(m_waiting.takeFirst().first);
                }
                break;
            }
            drop(victim);
        }
        QTcpSocket *socket = m_waiting.takeFirst().first;
        if (socket->state() == QAbstractSocket::ConnectedState)
            admit(socket);
        else
            socket->deleteLater();
    }
    while (!m_waiting.isEmpty() && m_waiting.first().second.elapsed() >= m_limits.waitForRoomMs)
        turnAway(m_waiting.takeFirst().first);
    if (!m_waiting.isEmpty() && !m_admit.isActive())
        m_admit.start();
}

void StandinHttp::admit(QTcpSocket *socket)
{
    auto *c = new Connection;
    c->id = m_nextId++;
    c->socket = socket;
    c->peer = socket->peerAddress().toString();
    c->lastActivity.start();
    // Qt buffers what the peer sends; while a request is with the handler nothing more is taken.
    socket->setReadBufferSize(m_limits.headBytes);
    m_connections.append(c);
    const quint64 id = c->id;
    connect(socket, &QTcpSocket::readyRead, this, [this, id] {
        for (Connection *c : std::as_const(m_connections)) {
            if (c->id == id)
                return read(c);
        }
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, id] {
        for (Connection *c : std::as_const(m_connections)) {
            if (c->id != id)
                continue;
            if (c->sending)
                return sendMore(c);
            if (!c->paused)
                return;
            // The client takes its answers: that is what keeps the connection alive meanwhile.
            c->lastActivity.start();
            if (!backedUp(c)) {
                c->paused = false;
                resume(c);
            }
            return;
        }
    });
    // Queued: a socket may report its end from inside a write, while its connection is in use.
    connect(
        socket, &QTcpSocket::disconnected, this,
        [this, id] {
            for (int i = 0; i < m_connections.size(); ++i) {
                if (m_connections.at(i)->id == id) {
                    Connection *c = m_connections.takeAt(i);
                    c->socket->deleteLater();
                    delete c;
                    return;
                }
            }
        },
        Qt::QueuedConnection);
    read(c);
}

qint64 StandinHttp::stalledMs() const
{
    // A request counts as arriving while its bytes keep coming; one silent this long has stalled.
    return qMax(1, qMin(1000, m_limits.idleMs / 2));
}

bool StandinHttp::trickles(const Connection *c, qint64 after) const
{
    const qint64 elapsed = c->bodyStarted.elapsed();
    const qint64 received = c->spooled + c->buffer.size();
    return c->inBody && elapsed >= after && received * 1000 < m_limits.bodyMinRate * elapsed;
}

StandinHttp::Connection *StandinHttp::evictable(bool bodies) const
{
    const qint64 stalled = stalledMs();
    QHash<QString, int> perAddress;
    for (const Connection *c : std::as_const(m_connections))
        perAddress[c->peer] += c->closing ? 0 : 1;
    Connection *best = nullptr;
    int bestRank = 0;
    qint64 bestAge = 0;
    for (Connection *c : std::as_const(m_connections)) {
        if (c->closing || c->waiting)
            continue;
        int rank = 0;
        qint64 age = c->lastActivity.elapsed();
        if (c->sending || c->paused) {
            // An answer the client has stopped taking, its connection's buffer full (the time
            // counts from the last bytes it took).
            if (c->socket->bytesToWrite() == 0 || age < m_limits.sendStallMs)
                continue;
            rank = 2;
        } else if (c->fresh && age < stalled)
            continue; // just come, and nothing sent yet
        else if (!c->inBody && c->buffer.isEmpty())
            rank = 4; // idle between requests
        else if (!c->inBody)
            rank = 3; // a head that has not come whole
        else if (trickles(c, stalled) || perAddress.value(c->peer) > m_limits.connectionsPerAddress)
            rank = 2; // a body that trickles, or one of an address holding more than its share
        else if (bodies && age >= stalled)
            rank = 2; // a body that stopped coming
        else if (c->anonymous && c->bodyStarted.elapsed() >= stalled) {
            // Without a session, from however many addresses, bodies at a fair rate could hold
            // every connection and keep each log-in out: the one that has come longest goes.
            rank = 1;
            age = c->bodyStarted.elapsed();
        } else
            continue;
        if (rank > bestRank || (rank == bestRank && age > bestAge)) {
            best = c;
            bestRank = rank;
            bestAge = age;
        }
    }
    return best;
}

void StandinHttp::read(Connection *c)
{
    if (c->closing) {
        c->socket->skip(c->socket->bytesAvailable());
        return;
    }
    if (c->waiting || c->sending || c->paused)
        return;
    const QByteArray data = c->socket->readAll();
    if (data.isEmpty())
        return;
    c->fresh = false;
    c->lastActivity.start();
    if (!c->started.isValid())
        c->started.start();
    c->buffer += data;
    process(c);
}

void StandinHttp::process(Connection *c)
{
    c->processing = true;
    while (!c->waiting && !c->closing && !c->sending) {
        // A client that sends request after request and reads no answer is not served faster
        // than it reads: the rest waits in its buffers, and ours hold what is unread.
        if (backedUp(c)) {
            c->paused = true;
            break;
        }
        if (!c->inBody) {
            const int end = c->buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                if (c->buffer.size() > m_limits.headBytes)
                    refuse(c, 431, "The request head is too large.\n");
                break;
            }
            if (end > m_limits.headBytes) {
                refuse(c, 431, "The request head is too large.\n");
                break;
            }
            const QByteArray head = c->buffer.left(end);
            c->buffer.remove(0, end + 4);
            if (!parseHead(c, head))
                break;
            c->inBody = true;
            c->bodyStarted.start();
            // An upload is written out a piece at a time; a form may need more room than a head.
            c->socket->setReadBufferSize(c->spool ? kSpoolChunk
                                                  : qMax<qint64>(m_limits.headBytes, c->contentLength));
        }
        if (c->spool) {
            const qint64 take = qMin<qint64>(c->contentLength - c->spooled, c->buffer.size());
            if (take > 0 && c->spool->write(c->buffer.constData(), take) != take) {
                refuse(c, 507, "The upload could not be stored.\n");
                break;
            }
            c->spooled += take;
            c->buffer.remove(0, take);
            if (c->spooled < c->contentLength)
                break;
        } else if (c->buffer.size() < c->contentLength) {
            break;
        }
        QByteArray body = c->spool ? QByteArray() : c->buffer.left(c->contentLength);
        c->buffer.remove(0, body.size());
        c->inBody = false;
        c->socket->setReadBufferSize(m_limits.headBytes);
        finishRequest(c, std::move(body));
    }
    c->processing = false;
    // A request that waits for the client to read is not arriving: its time starts afresh.
    if (!c->waiting && !c->closing && !c->sending && (c->buffer.isEmpty() || c->paused))
        c->started.invalidate();
}

bool StandinHttp::parseHead(Connection *c, const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
        refuse(c, 400, "Malformed request.\n");
        return false;
    }
    StandinRequest r;
    const QByteArray method = requestLine.at(0);
    r.method = method == "GET" || method == "POST" ? method : QByteArray("OTHER");
    const QUrl url = QUrl::fromEncoded(requestLine.at(1));
    r.path = url.path();
    const QStringList parts = r.path.split('/', Qt::SkipEmptyParts);
    if (parts.size() >= 2) {
        r.group = parts.at(0);
        r.service = parts.at(1);
    }
    r.peer = c->socket->peerAddress().toString();
    // Parameters travel in the query (uploads, downloads) and in the form body (posts).
    r.params = parseForm(url.query(QUrl::FullyEncoded).toUtf8());

    bool http10 = requestLine.at(2) == "HTTP/1.0";
    c->closeAfter = http10;
    c->contentLength = 0;
    bool expectContinue = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            refuse(c, 400, "Malformed header.\n");
            return false;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            c->contentLength = value.toLongLong(&ok);
            if (!ok || c->contentLength < 0) {
                refuse(c, 400, "Bad content length.\n");
                return false;
            }
        } else if (name == "transfer-encoding") {
            // The client always states the length; a body of unknown size is not taken.
            refuse(c, 411, "A body needs a content length.\n");
            return false;
        } else if (name == "cookie") {
            const QByteArray id = cookieValue(value, StandinSessions::cookieName());
            if (!id.isEmpty())
                r.sessionId = id;
        } else if (name == "content-type") {
            r.contentType = value;
        } else if (name == "origin") {
            r.origin = value;
        } else if (name == "accept-language") {
            r.language = value;
        } else if (name == clientHeader().toLower()) {
            r.fromClient = !value.isEmpty();
        } else if (name == "connection") {
            const QByteArray v = value.toLower();
            if (v.contains("close"))
                c->closeAfter = true;
            else if (v.contains("keep-alive"))
                c->closeAfter = false;
        } else if (name == "expect") {
            expectContinue = value.toLower() == "100-continue";
        }
    }
    // The body is judged before any of it is read.
    BodyPolicy policy = m_bodyLimit ? m_bodyLimit(r, c->contentLength) : BodyPolicy();
    if (policy.refuse != 0) {
        refuse(c, policy.refuse, policy.reason);
        return false;
    }
    if (c->contentLength > policy.limit) {
        refuse(c, 413, policy.reason.isEmpty() ? QByteArray("The request is too large.\n") : policy.reason);
        return false;
    }
    c->hold = std::move(policy.hold);
    c->anonymous = policy.anonymous;
    c->spool.reset();
    c->spooled = 0;
    if (r.contentType.startsWith("multipart/form-data") && c->contentLength > 0) {
        const QString folder = m_limits.spoolDir.isEmpty() ? QDir::tempPath() : m_limits.spoolDir;
        QDir().mkpath(folder);
        auto spool = std::make_shared<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("upload-XXXXXX")));
        if (!spool->open()) {
            refuse(c, 507, "The upload could not be stored.\n");
            return false;
        }
        c->spool = std::move(spool);
    }
    if (expectContinue && c->contentLength > 0)
        c->socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    c->request = std::move(r);
    return true;
}

void StandinHttp::finishRequest(Connection *c, QByteArray body)
{
    StandinRequest r = std::move(c->request);
    c->request = StandinRequest();
    r.hold = std::move(c->hold);
    if (c->spool) {
        c->spool->flush();
        r.hasUpload =
            parseMultipart(r.contentType, c->spool.get(), &r.uploadName, &r.uploadOffset, &r.uploadSize);
        r.uploadBody = std::move(c->spool);
        c->spooled = 0;
    } else if (r.method == "POST") {
        const QMap<QString, QString> form = parseForm(body);
        for (auto it = form.cbegin(); it != form.cend(); ++it)
            r.params.insert(it.key(), it.value());
    }
    body.clear();
    c->waiting = true;
    const quint64 id = c->id;
    QPointer<StandinHttp> self(this);
    m_handler(r, [self, id](const StandinResponse &response) {
        if (!self)
            return;
        for (Connection *c : std::as_const(self->m_connections)) {
            if (c->id != id)
                continue;
            if (!c->waiting || c->closing)
                return;
            c->waiting = false;
            c->lastActivity.start();
            self->write(c, response, c->closeAfter);
            // An answer given later picks up what the client sent meanwhile (a file, once sent).
            self->resume(c);
            return;
        }
    });
}

void StandinHttp::write(Connection *c, const StandinResponse &response, bool close)
{
    std::unique_ptr<QFile> file;
    if (!response.file.isEmpty()) {
        file = std::make_unique<QFile>(response.file);
        if (!file->open(QIODevice::ReadOnly)) {
            StandinResponse missing;
            missing.status = 404;
            missing.contentType = "text/plain; charset=utf-8";
            missing.body = "No such file.\n";
            return write(c, missing, close);
        }
    }
    const qint64 length = file ? file->size() : response.body.size();
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &h : response.headers)
        out += h.first + ": " + h.second + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    c->socket->write(out);
    if (file) {
        c->sending = std::move(file);
        c->sendLeft = length;
        c->closeAfterSend = close;
        c->sendHold = response.hold;
        c->sendShare = response.share;
        c->sendStarted.start();
        c->sendWithinMs = m_limits.sendStallMs + length * 1000 / qMax<qint64>(1, m_limits.sendMinRate);
        if (!c->sendShare.isEmpty() && m_limits.shareSendMs > 0)
            c->sendWithinMs = qMin<qint64>(c->sendWithinMs, m_limits.shareSendMs);
        return sendMore(c);
    }
    c->socket->write(response.body);
    if (close) {
        c->closing = true;
        c->socket->disconnectFromHost();
    }
}

void StandinHttp::sendMore(Connection *c)
{
    if (c->closing)
        return;
    c->lastActivity.start();
    while (c->sendLeft > 0 && c->socket->bytesToWrite() < kSendPiece) {
        const QByteArray piece = c->sending->read(qMin(kSendPiece, c->sendLeft));
        if (piece.isEmpty()) {
            // The file ended early: the answer cannot be whole, so the connection goes.
            return drop(c);
        }
        c->socket->write(piece);
        c->sendLeft -= piece.size();
    }
    if (c->sendLeft > 0)
        return;
    c->sending.reset();
    c->sendHold.reset();
    if (c->closeAfterSend) {
        c->closing = true;
        c->socket->disconnectFromHost();
        return;
    }
    // Whatever the client sent meanwhile is its next request.
    resume(c);
}

bool StandinHttp::backedUp(const Connection *c) const
{
    return c->socket->bytesToWrite() >= qMax<qint64>(1, m_limits.unsentBytes);
}

void StandinHttp::resume(Connection *c)
{
    if (c->processing || c->closing || c->waiting || c->sending || c->paused)
        return;
    if (c->socket->bytesAvailable() > 0)
        read(c);
    else if (!c->buffer.isEmpty())
        process(c);
    else if (!c->inBody)
        c->started.invalidate();
}

void StandinHttp::refuse(Connection *c, int status, const QByteArray &text)
{
    StandinResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = text;
    c->buffer.clear();
    c->spool.reset();
    c->hold.reset();
    write(c, r, true);
}

void StandinHttp::drop(Connection *c)
{
    c->closing = true;
    c->buffer.clear();
    c->spool.reset();
    c->hold.reset();
    c->sending.reset();
    c->sendHold.reset();
    c->socket->abort();
}

void StandinHttp::sweep()
{
    for (Connection *c : std::as_const(m_connections)) {
        if (c->closing || c->waiting)
            continue;
        // A client that takes nothing of an answer for this long holds its connection for nothing.
        if (c->sending || c->paused) {
            if (c->lastActivity.elapsed() > m_limits.sendIdleMs)
                drop(c);
            continue;
        }
        const bool underWay = c->inBody || !c->buffer.isEmpty();
        if (underWay) {
            // A request that stalls, or trickles in for too long, holds a connection for nothing.
            if (c->lastActivity.elapsed() > m_limits.idleMs ||
                (c->started.isValid() && c->started.elapsed() > m_limits.requestMs))
                drop(c);
        } else if (c->lastActivity.elapsed() > m_limits.keepAliveMs) {
            drop(c);
        }
    }
}

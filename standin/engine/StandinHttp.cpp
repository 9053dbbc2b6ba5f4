#include "StandinHttp.h"

#include "StandinMessages.h"
#include "StandinSessions.h"
#include "StandinStream.h"

#include <algorithm>
#include <atomic>
#include <limits>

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
    // What has been read of the request under way: never more than its head (with a head's worth
    // beyond it) or its form body.
    QByteArray buffer;
    bool inBody = false; // the head is read, the body is coming
    qint64 contentLength = 0;
    // An upload's body goes to this file as it arrives; `spooled` bytes of it are there.
    std::shared_ptr<QTemporaryFile> spool;
    qint64 spooled = 0;
    // An upload that could not be stored (the disk is full) is read to its end and dropped, then
    // refused: a client still sending its body would take an answer given before as a reset
    // connection, and never read it.
    bool dropping = false;
    std::shared_ptr<void> hold;
    bool anonymous = false; // the request under way has no live session (BodyPolicy::anonymous)
    bool login = false;     // the request under way, or last answered, is a log-in (BodyPolicy::login)
    QString owner;          // the user of the request under way, or last answered (BodyPolicy::owner)
    QString share;          // whose share of the places it takes (BodyPolicy::share)
    // The language its refusals are said in: its user's (BodyPolicy::chinese: what its request asks
    // for, else his session's), else what its request under way, or the last one, asks for.
    bool chinese = false;
    // Set once the request handed over will never be answered here (its client gone): work for it
    // on another thread stops.
    std::shared_ptr<std::atomic<bool>> gone;
    quint64 handed = 0;      // requests handed over so far: an answer is for the last one only
    bool closeAfter = false; // the client asked to close, or the request was refused
    bool waiting = false;    // the handler has the request and has not answered yet
    bool processing = false;
    bool closing = false;
    bool fresh = true;   // nothing has been read from it yet
    bool paused = false; // its requests wait until the client takes some of its answers
    // A file answer under way (a stored file, or an answer too large for memory): its size, what is
    // left of it, and whether the connection closes after it.
    std::unique_ptr<QFile> sending;
    qint64 sendSize = 0;
    qint64 sendLeft = 0;
    bool closeAfterSend = false;
    std::shared_ptr<void> sendHold;
    // An answer sent as it is made (StandinResponse::stream), else null.
    std::shared_ptr<StandinStream> stream;
    // Its share of downloads, and when the answer began.
    QByteArray sendShare;
    QElapsedTimer sendStarted;
    // The answer under way, of any kind: when it began, the bytes the client has taken of it, and
    // how long of that time the server owed the client its next piece (an answer made as it goes
    // waiting for its next slice), which says nothing of the client's pace.
    QElapsedTimer answerStarted;
    qint64 answerTaken = 0;
    qint64 owedMs = 0;
    QElapsedTimer owedSince; // valid while the server owes it the next piece
    StandinRequest request;
    QElapsedTimer lastActivity; // the client last sent something (or came)
    QElapsedTimer lastTaken;    // the client last took something of an answer (invalid before one)
    QElapsedTimer started;      // valid while a request is arriving
    qint64 arrived = 0;         // bytes of it read so far
    // Its pace is told from what came after the first piece read of it (then `paceFrom` bytes had
    // come, `paceMs` after it began): a head sent at once says nothing of how fast the rest comes.
    qint64 paceFrom = -1;
    qint64 paceMs = 0;
};

namespace {

// What Qt may buffer of an upload's body before it is written out: the socket is read no further
// until this is on disk, so a fast sender waits for the disk instead of filling memory. Otherwise a
// socket buffers a head's worth (Limits::headBytes).
const qint64 kSpoolChunk = 256 * 1024;

// What the system may buffer for a connection each way (it counts this twice for its own needs).
const qint64 kSystemBuffer = 64 * 1024;

// A file answer is read this much at a time, and the next piece is read only when the socket holds
// less than this: a connection holds at most about two pieces of it in memory.
const qint64 kSendPiece = 64 * 1024;

// Searching a body a piece at a time: each piece overlaps the one before by the needle's length.
const qint64 kSearchPiece = 256 * 1024;

// Seconds a request refused for want of a place is told to wait before it is sent again.
const QByteArray kRetryAfter = QByteArrayLiteral("1");

// A sentence the server says of a request, as a plain text in the language asked for.
QByteArray sentence(const QString &english, bool chinese)
{
    return StandinMessages::text(english, chinese).toUtf8() + '\n';
}

// A temporary file's name pattern in the spool folder (made when missing).
QString spoolFile(const QString &spoolDir, const char *kind)
{
    const QString folder = spoolDir.isEmpty() ? QDir::tempPath() : spoolDir;
    QDir().mkpath(folder);
    return QDir(folder).filePath(QLatin1String(kind) + QStringLiteral("-XXXXXX"));
}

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
    case 206:
        return "Partial Content";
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
    case 416:
        return "Range Not Satisfiable";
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
    connect(&m_admit, &QTimer::timeout, this, &StandinHttp::admitWaiting);
}

StandinHttp::~StandinHttp()
{
    for (const auto &waiting : std::as_const(m_waiting))
        delete waiting.first;
    for (Connection *c : std::as_const(m_connections)) {
        if (c->gone)
            c->gone->store(true);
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

StandinHttp::RangeAsked StandinHttp::parseRange(const QByteArray &header, qint64 size, qint64 *first,
                                                qint64 *length)
{
    const qsizetype equals = header.indexOf('=');
    if (equals < 0 || header.left(equals).trimmed().toLower() != "bytes")
        return RangeAsked::Whole;
    const QByteArray range = header.mid(equals + 1).trimmed();
    const qsizetype dash = range.indexOf('-');
    // Several ranges, or the last bytes alone, get the whole body.
    if (range.contains(',') || dash <= 0)
        return RangeAsked::Whole;
    const auto number = [](const QByteArray &digits, qint64 *value) {
        bool ok = false;
        *value = digits.toLongLong(&ok);
        return ok && std::all_of(digits.cbegin(), digits.cend(), [](char d) { return d >= '0' && d <= '9'; });
    };
    qint64 from = 0;
    qint64 to = 0;
    const QByteArray last = range.mid(dash + 1);
    if (!number(range.left(dash), &from) || (!last.isEmpty() && (!number(last, &to) || to < from)))
        return RangeAsked::Whole;
    if (from >= size)
        return RangeAsked::Unsatisfiable;
    *first = from;
    *length = (last.isEmpty() ? size - 1 : qMin(to, size - 1)) - from + 1;
    return RangeAsked::Part;
}

bool StandinHttp::awaitsAnswer(quint64 connection) const
{
    return std::any_of(m_connections.cbegin(), m_connections.cend(), [connection](const Connection *c) {
        return c->id == connection && c->waiting && !c->closing &&
               c->socket->state() == QAbstractSocket::ConnectedState;
    });
}

bool StandinHttp::closeOverdue(const QByteArray &share, const QString &peer)
{
    Connection *most = nullptr;
    qint64 mostOver = 0;
    for (Connection *c : std::as_const(m_connections)) {
        if (c->closing || !c->sending || c->sendShare != share || (!peer.isEmpty() && c->peer != peer))
            continue;
        const qint64 over = overdueMs(c, !peer.isEmpty());
        if (over > mostOver) {
            most = c;
            mostOver = over;
        }
    }
    if (most)
        drop(most);
    return most != nullptr;
}

qint64 StandinHttp::overdueMs(const Connection *c, bool sameAddress) const
{
    // Judged by what the client has taken: one that takes nothing, or less than the least rate,
    // holds a place of the share for nothing; one that keeps up keeps it, however long it runs.
    const qint64 elapsed = c->sendStarted.elapsed();
    const qint64 taken = c->sendSize - c->sendLeft - c->socket->bytesToWrite();
    qint64 over = qMax(c->lastTaken.elapsed() - m_limits.sendStallMs,
                       elapsed - m_limits.sendStallMs - taken * 1000 / qMax<qint64>(1, m_limits.sendMinRate));
    // Every local client comes from 127.0.0.1: the places of an address go round among its clients.
    if (sameAddress && m_limits.shareSendMs > 0)
        over = qMax(over, elapsed - m_limits.shareSendMs);
    return over;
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
    admitWaiting();
}

void StandinHttp::turnAway(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nRetry-After: " + kRetryAfter +
                  "\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void StandinHttp::admitWaiting()
{
    while (!m_waiting.isEmpty()) {
        QTcpSocket *socket = m_waiting.first().first;
        if (socket->state() != QAbstractSocket::ConnectedState) {
            m_waiting.removeFirst();
            socket->deleteLater();
            continue;
        }
        const qsizetype open = std::count_if(m_connections.cbegin(), m_connections.cend(),
                                             [](const Connection *c) { return !c->closing; });
        if (open >= m_limits.maxConnections && !makeRoom()) {
            // Worth waiting a little only while a request still arriving may soon make room; the
            // newcomers are turned away after that, to come again.
            if (!roomSoon()) {
                while (!m_waiting.isEmpty())
                    turnAway(m_waiting.takeFirst().first);
            }
            break;
        }
        m_waiting.removeFirst();
        admit(socket);
    }
    while (!m_waiting.isEmpty() && m_waiting.first().second.elapsed() >= m_limits.waitForRoomMs)
        turnAway(m_waiting.takeFirst().first);
    if (!m_waiting.isEmpty() && !m_admit.isActive())
        m_admit.start();
}

bool StandinHttp::makeRoom()
{
    while (Connection *victim = evictable()) {
        const Expendable kind = expendable(victim);
        if (kind == Expendable::Silent || kind == Expendable::Idle) {
            // What it has sent by now is read first: a connection that has sent a request is neither.
            victim->socket->waitForReadyRead(0);
            read(victim);
            if (expendable(victim) != kind)
                continue;
        }
        drop(victim);
        return true;
    }
    return false;
}

void StandinHttp::admit(QTcpSocket *socket)
{
    auto *c = new Connection;
    c->id = m_nextId++;
    c->socket = socket;
    c->peer = socket->peerAddress().toString();
    c->lastActivity.start();
    socket->setReadBufferSize(m_limits.headBytes);
    // What the system buffers for it either way is bounded too: left to itself it grows to
    // megabytes for a client that sends much and reads little.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(kSystemBuffer));
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, int(kSystemBuffer));
    m_connections.append(c);
    const quint64 id = c->id;
    connect(socket, &QTcpSocket::readyRead, this, [this, id] {
        for (Connection *c : std::as_const(m_connections)) {
            if (c->id == id)
                return read(c);
        }
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, id](qint64 bytes) {
        for (Connection *c : std::as_const(m_connections)) {
            if (c->id != id)
                continue;
            // The client takes its answers: that is what keeps the connection alive meanwhile.
            c->lastTaken.start();
            c->answerTaken += bytes;
            if (c->sending || c->stream)
                return sendMore(c);
            if (c->paused && !backedUp(c)) {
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
                    if (c->gone)
                        c->gone->store(true);
                    if (c->stream)
                        c->stream->abandon();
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

bool StandinHttp::trickles(const Connection *c) const
{
    if (!c->started.isValid())
        return false;
    const qint64 elapsed = c->started.elapsed();
    return elapsed >= stalledMs() && c->arrived * 1000 < m_limits.bodyMinRate * elapsed;
}

qint64 StandinHttp::pace(const Connection *c) const
{
    if (!c->started.isValid() || c->paceFrom < 0)
        return 0;
    return (c->arrived - c->paceFrom) * 1000 / qMax<qint64>(1, c->started.elapsed() - c->paceMs);
}

bool StandinHttp::roomSoon() const
{
    // A head, a log-in or a request without a session makes room once it has come a while; a request
    // that has come slowly so far may soon be judged to trickle.
    const qint64 early = stalledMs() / 4;
    return std::any_of(m_connections.cbegin(), m_connections.cend(), [this, early](const Connection *c) {
        if (c->closing || c->waiting || answering(c) || !c->started.isValid())
            return false;
        const qint64 elapsed = c->started.elapsed();
        return !c->inBody || c->anonymous || c->login ||
               (elapsed >= early && c->arrived * 1000 < m_limits.bodyMinRate * elapsed);
    });
}

bool StandinHttp::answering(const Connection *c) const
{
    return c->sending || c->stream || c->socket->bytesToWrite() > 0;
}

bool StandinHttp::streamWaits(const Connection *c) const
{
    return c->stream && c->socket->bytesToWrite() == 0 && c->stream->waiting() == 0 && !c->stream->ended();
}

bool StandinHttp::busy(const Connection *c) const
{
    return c->inBody || c->waiting || answering(c);
}

qint64 StandinHttp::idleMs(const Connection *c) const
{
    const qint64 sent = c->lastActivity.elapsed();
    return c->lastTaken.isValid() ? qMin(sent, c->lastTaken.elapsed()) : sent;
}

StandinHttp::Expendable StandinHttp::expendable(const Connection *c) const
{
    if (c->closing || c->waiting || streamWaits(c))
        return Expendable::No;
    // An answer on its way is kept while the client takes it.
    if (answering(c))
        return c->lastTaken.elapsed() >= m_limits.sendStallMs ? Expendable::Stopped : Expendable::No;
    if (c->fresh)
        return Expendable::Silent;
    if (!c->inBody && c->buffer.isEmpty() && !c->started.isValid())
        return Expendable::Idle;
    const qint64 stalled = stalledMs();
    if (c->lastActivity.elapsed() >= stalled || trickles(c))
        return Expendable::Stopped;
    // Arriving at a fair rate: only a request of a live session other than a log-in holds its
    // place (those hold at most all but the places kept for log-ins); a head, whose session is not
    // known yet, a log-in and a request without a session make room once they have come a while,
    // so that bodies from however many addresses cannot keep a log-in out.
    if ((!c->inBody || c->anonymous || c->login) && c->started.isValid() && c->started.elapsed() >= stalled)
        return Expendable::Arriving;
    return Expendable::No;
}

QHash<QString, int> StandinHttp::heldByShare(const Connection *newcomer) const
{
    QHash<QString, int> held;
    for (const Connection *o : std::as_const(m_connections)) {
        if (o != newcomer && !o->closing && !o->login && !o->share.isEmpty() && busy(o))
            ++held[o->share];
    }
    return held;
}

bool StandinHttp::yieldWaiting(const Connection *newcomer, const QString &share)
{
    if (!m_giveWay)
        return false;
    const QHash<QString, int> held = heldByShare(newcomer);
    QList<QPair<int, QString>> others;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (it.key() != share && it.value() >= held.value(share) + 2)
            others.append({it.value(), it.key()});
    }
    std::sort(others.begin(), others.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    return std::any_of(others.cbegin(), others.cend(), [this](const auto &o) { return m_giveWay(o.second); });
}

qint64 StandinHttp::clientMs(const Connection *c) const
{
    if (!c->answerStarted.isValid())
        return 0;
    const qint64 owed = c->owedMs + (c->owedSince.isValid() ? c->owedSince.elapsed() : 0);
    return qMax<qint64>(0, c->answerStarted.elapsed() - owed);
}

qint64 StandinHttp::answerPace(const Connection *c) const
{
    return c->answerTaken * 1000 / qMax<qint64>(1, clientMs(c));
}

StandinHttp::Connection *StandinHttp::yielding(const Connection *newcomer, const QString &share, Yield kind,
                                               bool within) const
{
    // The places each share's requests hold now, arriving, handled or answered.
    const QHash<QString, int> held = heldByShare(newcomer);
    // From another share only from one that, after the swap, still holds at least as many as the
    // newcomer's does: between users one place apart, a swap would only turn them round.
    Connection *best = nullptr;
    int bestHeld = held.value(share) + 1;
    qint64 bestPace = 0;
    for (Connection *o : std::as_const(m_connections)) {
        if (o == newcomer || o->closing || o->login || o->share.isEmpty() || o->waiting ||
            (within ? o->share != share : o->share == share))
            continue;
        qint64 p = 0;
        if (kind == Yield::Body) {
            // A body still arriving: never a request being handled or an answer the client takes.
            if (!o->inBody || answering(o))
                continue;
            p = pace(o);
        } else {
            // An answer whose pace can be told: the time its client had something to take.
            if (!answering(o) || clientMs(o) < stalledMs())
                continue;
            p = answerPace(o);
        }
        const int theirs = within ? bestHeld : held.value(o->share);
        if (within ? !best || p < bestPace
                   : theirs > bestHeld || (best && theirs == bestHeld && p < bestPace)) {
            best = o;
            bestHeld = theirs;
            bestPace = p;
        }
    }
    return best;
}

bool StandinHttp::giveWayTo(const Connection *newcomer, const QString &share, bool within)
{
    if (share.isEmpty())
        return false;
    if (Connection *body = yielding(newcomer, share, Yield::Body, within)) {
        refuse(body, 503, QStringLiteral("The server is busy; ask again shortly."));
        return true;
    }
    if (within ? m_giveWay && m_giveWay(share) : yieldWaiting(newcomer, share))
        return true;
    // An answer already begun cannot be refused any more: its connection is closed.
    if (Connection *answer = yielding(newcomer, share, Yield::Answer, within)) {
        drop(answer);
        return true;
    }
    return false;
}

StandinHttp::Connection *StandinHttp::evictable() const
{
    Connection *best = nullptr;
    Expendable bestKind = Expendable::No;
    qint64 bestAge = std::numeric_limits<qint64>::min();
    for (Connection *c : std::as_const(m_connections)) {
        const Expendable kind = expendable(c);
        if (kind == Expendable::No)
            continue;
        // How long it has done nothing for its client (or, arriving, how long it has been coming).
        qint64 age = 0;
        switch (kind) {
        case Expendable::Silent:
            age = c->lastActivity.elapsed();
            break;
        case Expendable::Idle:
            age = idleMs(c);
            break;
        case Expendable::Stopped:
            // What has stopped goes before what still trickles, and of those the slowest first: a
            // flood that trickles cannot push out an honest request on a slow link.
            if (answering(c))
                age = c->lastTaken.elapsed();
            else if (c->lastActivity.elapsed() >= stalledMs())
                age = c->lastActivity.elapsed();
            else
                age = -1 - pace(c);
            break;
        case Expendable::Arriving:
            age = c->started.elapsed();
            break;
        case Expendable::No:
            break;
        }
        if (kind > bestKind || (kind == bestKind && age > bestAge)) {
            best = c;
            bestKind = kind;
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
    process(c);
}

void StandinHttp::process(Connection *c)
{
    if (c->processing)
        return;
    c->processing = true;
    while (!c->waiting && !c->closing && !c->sending && !c->stream) {
        // A client that sends request after request and reads no answer is not served faster
        // than it reads: the rest waits in its socket, and TCP holds back its sending.
        if (backedUp(c)) {
            c->paused = true;
            // A request that waits for the client to read is not arriving: its time starts afresh.
            c->started.invalidate();
            break;
        }
        if (!c->started.isValid() && (!c->buffer.isEmpty() || c->socket->bytesAvailable() > 0)) {
            c->started.start();
            c->arrived = c->buffer.size();
            c->paceFrom = -1;
        }
        if (!step(c) && !take(c))
            break;
    }
    c->processing = false;
}

bool StandinHttp::take(Connection *c)
{
    // The head with its end, the form body, or the next piece of an upload: never more.
    const qint64 wanted = !c->inBody                ? m_limits.headBytes + 4
                          : c->spool || c->dropping ? kSpoolChunk
                                                    : c->contentLength;
    const qint64 room = wanted - c->buffer.size();
    if (room <= 0 || c->socket->bytesAvailable() <= 0)
        return false;
    const QByteArray data = c->socket->read(room);
    if (data.isEmpty())
        return false;
    c->fresh = false;
    c->lastActivity.start();
    c->arrived += data.size();
    c->buffer += data;
    if (c->paceFrom < 0 && c->started.isValid()) {
        c->paceFrom = c->arrived;
        c->paceMs = c->started.elapsed();
    }
    return true;
}

bool StandinHttp::step(Connection *c)
{
    if (!c->inBody) {
        const qsizetype end = c->buffer.indexOf("\r\n\r\n");
        if (end > m_limits.headBytes || (end < 0 && c->buffer.size() > m_limits.headBytes)) {
            refuse(c, 431, QStringLiteral("The request head is too large."));
            return false;
        }
        if (end < 0)
            return false;
        const QByteArray head = c->buffer.left(end);
        c->buffer.remove(0, end + 4);
        if (!parseHead(c, head))
            return false;
        c->inBody = true;
        if (c->spool || c->dropping)
            c->socket->setReadBufferSize(kSpoolChunk);
        return true;
    }
    if (c->spool || c->dropping) {
        const qint64 take = qMin<qint64>(c->contentLength - c->spooled, c->buffer.size());
        if (!c->dropping && take > 0 && c->spool->write(c->buffer.constData(), take) != take) {
            c->dropping = true;
            c->spool.reset();
        }
        c->spooled += take;
        c->buffer.remove(0, take);
        if (c->spooled < c->contentLength)
            return false;
        if (c->dropping || !c->spool->flush()) {
            refuse(c, 507,
                   QStringLiteral("The server's disk is full: the upload could not be stored. Ask the "
                                  "server's administrator to free space, then send the file again."));
            return false;
        }
    } else if (c->buffer.size() < c->contentLength) {
        return false;
    }
    QByteArray body = c->spool ? QByteArray() : c->buffer.left(c->contentLength);
    c->buffer.remove(0, body.size());
    c->inBody = false;
    c->started.invalidate();
    c->socket->setReadBufferSize(m_limits.headBytes);
    finishRequest(c, std::move(body));
    return true;
}

bool StandinHttp::parseHead(Connection *c, const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
        refuse(c, 400, QStringLiteral("Malformed request."));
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

    // Its refusals are said in the language it asks for, one of its headers being wrong too.
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "accept-language")
            r.language = line.mid(colon + 1).trimmed();
    }
    c->chinese = StandinMessages::chinese(r);

    bool http10 = requestLine.at(2) == "HTTP/1.0";
    c->closeAfter = http10;
    c->contentLength = 0;
    bool expectContinue = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            refuse(c, 400, QStringLiteral("Malformed header."));
            return false;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            c->contentLength = value.toLongLong(&ok);
            if (!ok || c->contentLength < 0) {
                refuse(c, 400, QStringLiteral("Bad content length."));
                return false;
            }
        } else if (name == "transfer-encoding") {
            // The client always states the length; a body of unknown size is not taken.
            refuse(c, 411, QStringLiteral("A body needs a content length."));
            return false;
        } else if (name == "cookie") {
            const QByteArray id = cookieValue(value, StandinSessions::cookieName());
            if (!id.isEmpty())
                r.sessionId = id;
        } else if (name == "content-type") {
            r.contentType = value;
        } else if (name == "origin") {
            r.origin = value;
        } else if (name == "range") {
            r.range = value;
        } else if (name == "if-range") {
            r.ifRange = value;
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
    if (policy.chinese)
        c->chinese = *policy.chinese;
    if (policy.refuse != 0) {
        refuse(c, policy.refuse, policy.reason);
        return false;
    }
    if (c->contentLength > policy.limit) {
        refuse(c, 413, policy.reason.isEmpty() ? QStringLiteral("The request is too large.") : policy.reason);
        return false;
    }
    // Requests other than log-ins that may not make room for a newcomer hold at most all but the
    // places kept for log-ins, whoever sends them: a log-in always finds room.
    if (!policy.login) {
        const int kept = qBound(0, m_limits.loginConnections, m_limits.maxConnections / 8);
        const qsizetype others =
            std::count_if(m_connections.cbegin(), m_connections.cend(), [&](const Connection *o) {
                return o != c && !o->closing && !o->login && busy(o) && expendable(o) == Expendable::No;
            });
        // When they are all taken, a user holding fewer of them takes the place of the slowest
        // body still arriving of the user holding the most, else of his newest request waiting for
        // its turn, else of his slowest answer being taken: a few accounts cannot keep the others
        // out by holding their shares, whether their requests arrive at a fair pace, wait behind
        // their own or take their answers slowly.
        if (others >= m_limits.maxConnections - kept && !giveWayTo(c, policy.share, false)) {
            refuse(c, 503, QStringLiteral("The server is busy; ask again shortly."));
            return false;
        }
    }
    // And those of one user hold at most a share of the rest, whatever pace their bodies come at:
    // no account keeps the others out. Requests without a session count as one user of their
    // address; as every local client shares it, a newcomer of an address whose share is full takes
    // the place of the slowest of them rather than being refused.
    if (!policy.login && !policy.owner.isEmpty()) {
        const qsizetype held =
            std::count_if(m_connections.cbegin(), m_connections.cend(), [&](const Connection *o) {
                return o != c && !o->closing && o->owner == policy.owner && busy(o);
            });
        if (held >= qMax(1, m_limits.userConnections) &&
            !(policy.owner.startsWith(QLatin1Char('@')) && giveWayTo(c, policy.share, true))) {
            refuse(c, 503,
                   QStringLiteral(
                       "Too many of your requests are under way; ask again when one has been answered."));
            return false;
        }
    }
    c->hold = std::move(policy.hold);
    c->anonymous = policy.anonymous;
    c->login = policy.login;
    c->owner = policy.login ? QString() : policy.owner;
    c->share = policy.login ? QString() : policy.share;
    c->spool.reset();
    c->spooled = 0;
    c->dropping = false;
    if (r.contentType.startsWith("multipart/form-data") && c->contentLength > 0) {
        auto spool = std::make_shared<QTemporaryFile>(spoolFile(m_limits.spoolDir, "upload"));
        if (spool->open())
            c->spool = std::move(spool);
        else
            c->dropping = true;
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
    r.connection = c->id;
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
    c->gone = std::make_shared<std::atomic<bool>>(false);
    r.gone = c->gone;
    const quint64 id = c->id;
    const quint64 handed = ++c->handed;
    QPointer<StandinHttp> self(this);
    m_handler(r, [self, id, handed](const StandinResponse &response) {
        if (!self)
            return;
        for (Connection *c : std::as_const(self->m_connections)) {
            if (c->id != id)
                continue;
            // An answer given twice, or late for a request the connection has gone past, is dropped.
            if (!c->waiting || c->closing || c->handed != handed)
                return;
            c->waiting = false;
            c->gone.reset();
            c->lastActivity.start();
            self->write(c, response, c->closeAfter || response.close);
            // An answer given later picks up what the client sent meanwhile (a file, once sent).
            self->resume(c);
            return;
        }
    });
}

void StandinHttp::write(Connection *c, const StandinResponse &response, bool close)
{
    std::unique_ptr<QFile> file;
    qint64 length = response.body.size();
    if (!response.file.isEmpty()) {
        file = std::make_unique<QFile>(response.file);
        if (!file->open(QIODevice::ReadOnly) || !file->seek(response.fileOffset)) {
            StandinResponse missing;
            missing.status = 404;
            missing.contentType = "text/plain; charset=utf-8";
            missing.body = sentence(QStringLiteral("No such file."), c->chinese);
            return write(c, missing, close);
        }
        length = response.fileLength >= 0 ? response.fileLength : file->size() - response.fileOffset;
    } else if (response.body.size() > m_limits.unsentBytes) {
        // An answer too large to wait in memory until the client takes it waits on disk, and goes
        // out as a file does (from memory only when it cannot be written there).
        auto spill = std::make_unique<QTemporaryFile>(spoolFile(m_limits.spoolDir, "answer"));
        if (spill->open() && spill->write(response.body) == response.body.size() && spill->seek(0))
            file = std::move(spill);
    }
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    if (response.stream)
        out += "Transfer-Encoding: chunked\r\n";
    else
        out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &h : response.headers)
        out += h.first + ": " + h.second + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    c->socket->write(out);
    c->lastTaken.start();
    c->answerStarted.start();
    c->answerTaken = 0;
    c->owedMs = 0;
    c->owedSince.invalidate();
    if (response.stream) {
        c->stream = response.stream;
        c->closeAfterSend = close;
        c->sendHold = response.hold;
        const quint64 id = c->id;
        c->stream->setReady([this, id] {
            for (Connection *o : std::as_const(m_connections)) {
                if (o->id == id && o->stream)
                    return sendMore(o);
            }
        });
        c->stream->setHeld([this, id] {
            for (const Connection *o : std::as_const(m_connections)) {
                if (o->id == id)
                    return o->socket->bytesToWrite();
            }
            return qint64(0);
        });
        return sendMore(c);
    }
    if (file) {
        c->sending = std::move(file);
        c->sendSize = length;
        c->sendLeft = length;
        c->closeAfterSend = close;
        c->sendHold = response.hold;
        c->sendShare = response.share;
        c->sendStarted.start();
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
    if (c->stream)
        return sendStream(c);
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
    answerSent(c);
}

void StandinHttp::answerSent(Connection *c)
{
    c->sendHold.reset();
    if (c->closeAfterSend) {
        c->closing = true;
        c->socket->disconnectFromHost();
        return;
    }
    // Whatever the client sent meanwhile is its next request.
    resume(c);
}

void StandinHttp::sendStream(Connection *c)
{
    while (c->socket->bytesToWrite() < kSendPiece) {
        if (c->stream->waiting() > 0) {
            // Nothing was waiting for the client before this piece: its time to take it starts now.
            if (c->socket->bytesToWrite() == 0)
                c->lastTaken.start();
            if (c->owedSince.isValid()) {
                c->owedMs += c->owedSince.elapsed();
                c->owedSince.invalidate();
            }
            const QByteArray piece = c->stream->take();
            c->socket->write(QByteArray::number(piece.size(), 16) + "\r\n");
            c->socket->write(piece);
            c->socket->write("\r\n");
            continue;
        }
        if (!c->stream->ended()) {
            // Everything made so far is on its way: the next piece is made now, and until it comes
            // the server owes the client.
            if (!c->owedSince.isValid())
                c->owedSince.start();
            return c->stream->want();
        }
        c->socket->write("0\r\n\r\n");
        c->stream.reset();
        return answerSent(c);
    }
}

bool StandinHttp::backedUp(const Connection *c) const
{
    return c->socket->bytesToWrite() >= qMax<qint64>(1, m_limits.unsentBytes);
}

void StandinHttp::resume(Connection *c)
{
    if (c->closing || c->waiting || c->sending || c->stream || c->paused)
        return;
    process(c);
}

void StandinHttp::refuse(Connection *c, int status, const QString &english)
{
    StandinResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = sentence(english, c->chinese);
    if (status == 503)
        r.headers.append({"Retry-After", kRetryAfter});
    c->buffer.clear();
    c->spool.reset();
    c->dropping = false;
    c->hold.reset();
    write(c, r, true);
}

void StandinHttp::drop(quint64 connection)
{
    for (Connection *c : std::as_const(m_connections)) {
        if (c->id == connection && !c->closing)
            return drop(c);
    }
}

void StandinHttp::drop(Connection *c)
{
    if (c->gone)
        c->gone->store(true);
    c->closing = true;
    c->buffer.clear();
    c->spool.reset();
    c->hold.reset();
    c->sending.reset();
    c->sendHold.reset();
    if (c->stream) {
        c->stream->abandon();
        c->stream.reset();
    }
    c->socket->abort();
}

void StandinHttp::sweep()
{
    for (Connection *c : std::as_const(m_connections)) {
        // An answer whose next piece the server still makes waits for the server, not the client.
        if (c->closing || c->waiting || streamWaits(c))
            continue;
        // A client that takes nothing of an answer for this long holds its connection for nothing.
        if (answering(c) || c->paused) {
            if (c->lastTaken.elapsed() > m_limits.sendIdleMs)
                drop(c);
            continue;
        }
        const bool underWay = c->inBody || !c->buffer.isEmpty() || c->started.isValid();
        if (underWay) {
            // A request that stalls, or trickles in for too long, holds a connection for nothing.
            if (c->lastActivity.elapsed() > m_limits.idleMs ||
                (c->started.isValid() && c->started.elapsed() > m_limits.requestMs))
                drop(c);
        } else if (idleMs(c) > m_limits.keepAliveMs) {
            drop(c);
        }
    }
}

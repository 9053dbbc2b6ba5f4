#include "YVQHttpReply.h"

#include "YVQHttpAccess.h"

#include <QCoreApplication>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <cstring>
#include <utility>

#include <zlib.h>

namespace {

// What the socket itself may hold ahead of the reply: the rest waits in the system's buffers.
const qint64 kSocketBufferBytes = 64 * 1024;

// Chunk framing a body may come with beyond a head's worth: a byte sent in chunks of one takes
// five.
const qint64 kFramingPerBodyByte = 8;

// Qt's own mapping of an HTTP error status to a network error, so that callers see the same codes.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        return status > 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
    }
}

QNetworkReply::NetworkError errorOfSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

QString protocolText(const char *text)
{
    return QCoreApplication::translate("QNetworkReply", text);
}

bool sameName(const QByteArray &a, const char *b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasToken(const QByteArray &value, const char *token)
{
    const QList<QByteArray> tokens = value.split(',');
    for (const QByteArray &each : tokens) {
        if (sameName(each.trimmed(), token))
            return true;
    }
    return false;
}

bool hasLineBreak(const QByteArray &value)
{
    return value.contains('\r') || value.contains('\n') || value.contains('\0');
}

} // namespace

struct YVQHttpReply::Inflater
{
    z_stream stream{};
    // "deflate" is meant as a zlib stream, but some servers send it bare: told apart by the first
    // two bytes, which are held here until both have come, however the body was split.
    bool decided = false;
    QByteArray first;
    // Bytes taken from the connection and not yet inflated (the first two, once decided).
    QByteArray held;
    bool started = false;
    bool ended = false;
};

namespace {

// Whether a body coded "deflate" starting with these two bytes is a zlib (or gzip) stream rather
// than bare deflate.
bool hasStreamHeader(const QByteArray &first)
{
    const auto b0 = uchar(first.at(0));
    const auto b1 = uchar(first.at(1));
    if (b0 == 0x1f && b1 == 0x8b)
        return true;
    return (b0 & 0x0f) == Z_DEFLATED && (b0 >> 4) <= 7 && ((b0 << 8) | b1) % 31 == 0;
}

} // namespace

void YVQHttpReply::InflaterEnd::operator()(Inflater *inflater) const
{
    inflateEnd(&inflater->stream);
    delete inflater;
}

YVQHttpReply::YVQHttpReply(YVQHttpAccess *access, QNetworkAccessManager::Operation operation,
                           const QNetworkRequest &request, const QByteArray &body)
    : QNetworkReply(access)
    , m_access(access)
    , m_requestBody(body)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The manager connects to the reply once it is returned; nothing may be emitted before.
    QMetaObject::invokeMethod(this, [this]() { start(); }, Qt::QueuedConnection);
}

YVQHttpReply::~YVQHttpReply()
{
    if (m_access)
        m_access->withdraw(this);
    releaseSocket(false);
}

void YVQHttpReply::start()
{
    if (isFinished() || m_socket)
        return;
    if (!m_access) {
        fail(OperationCanceledError, protocolText("Operation canceled"));
        return;
    }
    bool isNew = false;
    if (QAbstractSocket *socket = m_access->acquire(this, m_retried, &isNew))
        useConnection(socket, isNew);
    // else every connection to the server is busy: the access hands one over when it is free
}

void YVQHttpReply::useConnection(QAbstractSocket *socket, bool isNew)
{
    m_reused = !isNew;
    attach(socket);
    if (m_reused) {
        sendRequest();
        // Whatever the connection holds already is read from the event loop.
        resumeLater();
        return;
    }
    auto *ssl = qobject_cast<QSslSocket *>(socket);
    const quint16 port = quint16(url().port(ssl ? 443 : 80));
    if (ssl) {
        ssl->setSslConfiguration(request().sslConfiguration());
        connect(ssl, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) { emit sslErrors(errors); });
        connect(ssl, &QSslSocket::encrypted, this, [this]() {
            setAttribute(QNetworkRequest::ConnectionEncryptedAttribute, true);
            sendRequest();
        });
        ssl->connectToHostEncrypted(url().host(), port);
    } else {
        connect(socket, &QAbstractSocket::connected, this, [this]() { sendRequest(); });
        socket->connectToHost(url().host(), port);
    }
}

void YVQHttpReply::attach(QAbstractSocket *socket)
{
    m_socket = socket;
    m_answerBytes = 0;
    m_framingBytes = 0;
    m_bodyWireBytes = 0;
    m_headBytes = 0;
    m_socketError.reset();
    socket->setParent(this);
    socket->setReadBufferSize(kSocketBufferBytes);
    // The socket's signals only note what happened and queue the work: the reply's own signals go
    // out from the event loop, never from inside a signal of the socket, which would not report
    // bytes again while a handler of the reply runs a nested event loop.
    connect(socket, &QAbstractSocket::readyRead, this, [this]() { resumeLater(); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            m_peerClosed = true;
        else if (!m_socketError)
            m_socketError = error;
        resumeLater();
    });
    connect(socket, &QAbstractSocket::disconnected, this, [this]() {
        m_peerClosed = true;
        resumeLater();
    });
    connect(socket, &QAbstractSocket::bytesWritten, this, [this](qint64 written) {
        m_sent += written;
        m_uploadReported = false;
        resumeLater();
    });
}

void YVQHttpReply::sendRequest()
{
    const QUrl target = url();
    QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (target.hasQuery())
        path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = target.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (target.port() != -1)
        host += ':' + QByteArray::number(target.port());

    const bool post = operation() == QNetworkAccessManager::PostOperation;
    QByteArray head = (post ? "POST " : "GET ") + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
    bool hasCookie = false;
    bool hasEncoding = false;
    const QList<QByteArray> names = request().rawHeaderList();
    for (const QByteArray &name : names) {
        if (sameName(name, "Host") || sameName(name, "Content-Length") || sameName(name, "Connection"))
            continue;
        hasCookie = hasCookie || sameName(name, "Cookie");
        hasEncoding = hasEncoding || sameName(name, "Accept-Encoding");
        head += name + ": " + request().rawHeader(name) + "\r\n";
    }
    // Answers may come compressed, as Qt's own access asks them: a ship's link is slow.
    if (!hasEncoding)
        head += "Accept-Encoding: gzip, deflate\r\n";
    QNetworkCookieJar *jar = m_access ? m_access->cookieJar() : nullptr;
    if (!hasCookie && jar) {
        const QList<QNetworkCookie> cookies = jar->cookiesForUrl(target);
        QByteArray line;
        for (const QNetworkCookie &cookie : cookies) {
            const QByteArray raw = cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
            if (hasLineBreak(raw))
                continue; // put in the jar by someone else: never sent as a header
            if (!line.isEmpty())
                line += "; ";
            line += raw;
        }
        if (!line.isEmpty())
            head += "Cookie: " + line + "\r\n";
    }
    if (post)
        head += "Content-Length: " + QByteArray::number(m_requestBody.size()) + "\r\n";
    head += "\r\n";

    m_stage = Stage::StatusLine;
    m_socket->write(head);
    m_sent = -head.size(); // the progress counts the body only
    if (!m_requestBody.isEmpty())
        m_socket->write(m_requestBody);
}

void YVQHttpReply::fill()
{
    // The socket's buffer is emptied whenever it is read at all: a socket whose bounded buffer is
    // left part full stops reading the network for good.
    if (m_raw.size() - m_rawStart >= kSocketBufferBytes || m_socket->bytesAvailable() == 0)
        return;
    if (m_rawStart > 0) {
        m_raw.remove(0, m_rawStart);
        m_rawStart = 0;
    }
    const QByteArray bytes = m_socket->readAll();
    m_answerBytes += bytes.size();
    m_raw += bytes;
}

bool YVQHttpReply::connectionDrained() const
{
    return m_peerClosed && m_rawStart == m_raw.size() && m_socket->bytesAvailable() == 0;
}

bool YVQHttpReply::takeLine(QByteArray *line)
{
    const qsizetype end = m_raw.indexOf('\n', m_rawStart);
    if (end < 0 || end - m_rawStart > MaxLineBytes) {
        if (m_raw.size() - m_rawStart > MaxLineBytes)
            fail(ProtocolFailure, protocolText("The server sent a line longer than the client reads."));
        else if (m_peerClosed && m_socket->bytesAvailable() == 0)
            endOfConnection();
        return false;
    }
    *line = m_raw.mid(m_rawStart, end - m_rawStart);
    m_rawStart = end + 1;
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

void YVQHttpReply::readSocket()
{
    // A handler of this reply's signals may run a nested event loop, in which this is queued again:
    // the call under way goes on reading once the handler returns, and anything left is read from
    // a queued call then.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    const QPointer<YVQHttpReply> self(this);
    m_reading = true;
    m_readAgain = false;
    if (!m_uploadReported && m_socket) {
        m_uploadReported = true;
        emit uploadProgress(qBound(qint64(0), m_sent, qint64(m_requestBody.size())), m_requestBody.size());
    }
    if (self && m_socketError && m_socket && !isFinished())
        socketFailed(*m_socketError);
    if (self && m_socket && !isFinished() && m_stage == Stage::Connecting && m_peerClosed)
        fail(RemoteHostClosedError, protocolText("Connection closed"));
    if (self)
        parse();
    if (!self)
        return;
    m_reading = false;
    if (m_readAgain)
        resumeLater();
}

void YVQHttpReply::parse()
{
    const QPointer<YVQHttpReply> self(this);
    while (self && m_socket && !isFinished() && m_stage != Stage::Connecting && m_stage != Stage::Done) {
        fill();
        if (m_stage == Stage::Body || m_stage == Stage::ChunkData) {
            const qint64 buffered = m_buffer.size() - m_bufferStart;
            const qint64 room = readBufferSize() > 0 ? readBufferSize() - buffered : kSocketBufferBytes;
            if (room <= 0)
                return; // taken up again when the reader takes some
            qint64 available = qint64(m_raw.size()) - m_rawStart;
            if (m_remaining >= 0)
                available = qMin(available, m_remaining);
            if (available <= 0 && m_remaining != 0) {
                if (!connectionDrained())
                    return;
                if (m_remaining > 0 || !m_inflater) {
                    endOfConnection();
                    return;
                }
                m_remaining = 0; // a body ended by the connection is all in: what is inflated is left
            }
            // With the stage's bytes all in (m_remaining 0), an inflater may still hold output.
            qint64 consumed = 0;
            qint64 produced = 0;
            if (m_inflater) {
                if (!inflateSome(available, room, &consumed, &produced))
                    return;
            } else {
                consumed = produced = qMin(room, available);
                keep(m_raw.constData() + m_rawStart, produced);
            }
            m_rawStart += consumed;
            m_bodyWireBytes += consumed;
            if (m_remaining > 0)
                m_remaining -= consumed;
            if (produced > 0) {
                m_received += produced;
                emit readyRead();
                if (!self || isFinished())
                    return;
                emit downloadProgress(m_received, m_total);
                if (!self || isFinished())
                    return;
            }
            const bool inflaterHolds = m_inflater && !m_inflater->ended && produced > 0;
            if (m_remaining == 0 && !inflaterHolds) {
                if (m_stage == Stage::Body)
                    bodyEnded();
                else
                    m_stage = Stage::ChunkEnd;
            } else if (produced == 0 && consumed == 0) {
                return; // nothing more can be undone until more comes
            }
            continue;
        }

        QByteArray line;
        if (!takeLine(&line))
            return;
        if (m_stage == Stage::ChunkSize || m_stage == Stage::ChunkEnd || m_stage == Stage::Trailers) {
            // The chunk framing (sizes, their extensions, trailers) is bounded by the body it
            // frames, so that a server cannot send without end what no reply limit counts.
            m_framingBytes += line.size() + 2;
            if (m_framingBytes > MaxHeadBytes + kFramingPerBodyByte * m_bodyWireBytes) {
                fail(ProtocolFailure, protocolText("The server's chunk framing is larger than the client reads."));
                return;
            }
        }
        switch (m_stage) {
        case Stage::StatusLine:
            statusLine(line);
            break;
        case Stage::Headers:
        case Stage::Trailers:
            headerLine(line);
            break;
        case Stage::ChunkSize: {
            const qsizetype extension = line.indexOf(';');
            const QByteArray size = (extension < 0 ? line : line.left(extension)).trimmed();
            bool ok = false;
            const qint64 bytes = size.toLongLong(&ok, 16);
            if (!ok || bytes < 0 || size.startsWith('-') || size.startsWith('+')) {
                fail(ProtocolFailure, protocolText("The server sent a chunk size that cannot be read."));
            } else if (bytes == 0) {
                m_stage = Stage::Trailers;
            } else {
                m_remaining = bytes;
                m_stage = Stage::ChunkData;
            }
            break;
        }
        case Stage::ChunkEnd:
            if (line.isEmpty())
                m_stage = Stage::ChunkSize;
            else
                fail(ProtocolFailure, protocolText("The server sent a chunk longer than it announced."));
            break;
        default:
            break;
        }
    }
}

void YVQHttpReply::statusLine(const QByteArray &line)
{
    m_headBytes += line.size();
    const int space = line.indexOf(' ');
    const QByteArray version = line.left(space);
    const QByteArray code = line.mid(space + 1, 3);
    bool ok = false;
    const int status = code.toInt(&ok);
    if (space < 0 || !version.startsWith("HTTP/") || !ok || code.size() != 3 || status < 100) {
        fail(ProtocolFailure, protocolText("The server's answer does not start with an HTTP status line."));
        return;
    }
    m_version = version;
    m_status = status;
    m_headers.clear();
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, line.mid(space + 5).trimmed());
    m_stage = Stage::Headers;
}

void YVQHttpReply::headerLine(const QByteArray &line)
{
    m_headBytes += line.size();
    if (m_headBytes > MaxHeadBytes) {
        fail(ProtocolFailure, protocolText("The server's headers are larger than the client reads."));
        return;
    }
    if (line.isEmpty()) {
        if (m_stage == Stage::Trailers)
            bodyEnded();
        else
            headEnded();
        return;
    }
    const int colon = line.indexOf(':');
    if (colon > 0 && m_stage == Stage::Headers)
        m_headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
}

void YVQHttpReply::headEnded()
{
    // An interim answer (100 Continue and the like) is followed by the real one.
    if (m_status < 200) {
        m_stage = Stage::StatusLine;
        return;
    }

    // Headers named more than once are given joined, as Qt gives them.
    QList<QByteArray> names;
    QList<QByteArray> values;
    QList<QNetworkCookie> cookies;
    QByteArray connection, transfer, length, location, coding;
    bool hasLength = false;
    for (const auto &header : qAsConst(m_headers)) {
        const QByteArray &name = header.first;
        const QByteArray &value = header.second;
        const bool cookie = sameName(name, "Set-Cookie");
        // A cookie holding a line break would be sent back as a header of the server's choosing.
        if (cookie && !hasLineBreak(value))
            cookies += QNetworkCookie::parseCookies(value);
        if (sameName(name, "Connection"))
            connection += ',' + value;
        else if (sameName(name, "Transfer-Encoding"))
            transfer += ',' + value;
        else if (sameName(name, "Location"))
            location = value;
        else if (sameName(name, "Content-Encoding"))
            coding = value.trimmed().toLower();
        else if (sameName(name, "Content-Length")) {
            if (hasLength && value != length) {
                fail(ProtocolFailure, protocolText("The server announced two different lengths."));
                return;
            }
            hasLength = true;
            length = value;
        }
        int at = -1;
        for (int i = 0; i < names.size() && at < 0; ++i) {
            if (sameName(names.at(i), name.constData()))
                at = i;
        }
        if (at < 0) {
            names.append(name);
            values.append(value);
        } else {
            values[at] += (cookie ? "\n" : ", ") + value;
        }
    }
    for (int i = 0; i < names.size(); ++i)
        setRawHeader(names.at(i), values.at(i));
    if (m_status >= 300 && m_status < 400 && !location.isEmpty())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));
    if (!cookies.isEmpty() && m_access && m_access->cookieJar())
        m_access->cookieJar()->setCookiesFromUrl(cookies, url());

    // A coding not asked for is handed on as it came, as Qt's access does.
    if (coding == "gzip" || coding == "x-gzip" || coding == "deflate") {
        m_inflater.reset(new Inflater);
        m_inflater->decided = coding != "deflate";
        // Either header (gzip or zlib) is taken, whatever the name said.
        if (m_inflater->decided && inflateInit2(&m_inflater->stream, MAX_WBITS + 32) != Z_OK) {
            fail(ProtocolFailure, protocolText("The server's compressed answer cannot be read."));
            return;
        }
    }
    m_keepAlive = m_version == "HTTP/1.1" ? !hasToken(connection, "close") : hasToken(connection, "keep-alive");
    if (m_status == 204 || m_status == 304 || operation() == QNetworkAccessManager::HeadOperation) {
        m_remaining = 0;
        m_total = 0;
        m_stage = Stage::Body;
    } else if (hasToken(transfer, "chunked")) {
        m_stage = Stage::ChunkSize;
    } else if (hasLength) {
        bool ok = false;
        m_total = length.toLongLong(&ok);
        if (!ok || m_total < 0 || length.startsWith('+')) {
            fail(ProtocolFailure, protocolText("The server announced a length that cannot be read."));
            return;
        }
        m_remaining = m_total;
        if (m_inflater)
            m_total = -1; // the length given is the compressed one
        m_stage = Stage::Body;
    } else {
        // Framed by the end of the connection, which therefore cannot serve another request.
        m_keepAlive = false;
        m_remaining = -1;
        m_stage = Stage::Body;
    }

    const QPointer<YVQHttpReply> self(this);
    emit metaDataChanged();
    if (self && !isFinished() && m_stage == Stage::Body && m_remaining == 0)
        bodyEnded();
}

bool YVQHttpReply::inflateSome(qint64 available, qint64 room, qint64 *consumed, qint64 *produced)
{
    Inflater &inflater = *m_inflater;
    *consumed = 0;
    *produced = 0;
    if (inflater.ended) {
        // Whatever follows the end of the compressed stream is not part of the answer.
        *consumed = available;
        return true;
    }
    if (!inflater.decided) {
        const qint64 take = qMin<qint64>(available, 2 - inflater.first.size());
        inflater.first.append(m_raw.constData() + m_rawStart, take);
        *consumed = take;
        inflater.started = inflater.started || take > 0;
        if (inflater.first.size() < 2)
            return true; // decided once the second byte is in
        inflater.decided = true;
        if (inflateInit2(&inflater.stream, hasStreamHeader(inflater.first) ? MAX_WBITS + 32 : -MAX_WBITS) != Z_OK) {
            fail(ProtocolFailure, protocolText("The server's compressed answer cannot be read."));
            return false;
        }
        inflater.held = inflater.first;
    }
    const char *raw = m_raw.constData() + m_rawStart + *consumed;
    const qint64 rawLeft = available - *consumed;
    if (rawLeft == 0 && !inflater.started)
        return true;

    QByteArray out(int(qMin(room, kSocketBufferBytes)), Qt::Uninitialized);
    z_stream &stream = inflater.stream;
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    int result = Z_OK;
    const auto pass = [&](const char *input, qint64 size) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input));
        stream.avail_in = uInt(qMin(size, kSocketBufferBytes));
        const uInt given = stream.avail_in;
        result = inflate(&stream, Z_NO_FLUSH);
        return qint64(given - stream.avail_in);
    };
    // The bytes held back go first, then what the connection holds.
    if (!inflater.held.isEmpty())
        inflater.held.remove(0, pass(inflater.held.constData(), inflater.held.size()));
    if (inflater.held.isEmpty() && (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out > 0)
        *consumed += pass(raw, rawLeft);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
        fail(ProtocolFailure, protocolText("The server's compressed answer cannot be read."));
        return false;
    }
    *produced = out.size() - stream.avail_out;
    inflater.started = true;
    inflater.ended = result == Z_STREAM_END;
    if (inflater.ended)
        inflater.held.clear();
    keep(out.constData(), *produced);
    return true;
}

void YVQHttpReply::keep(const char *bytes, qint64 size)
{
    // The buffer's room is doubled in place as it fills: appended to when full, a buffer is copied
    // whole into a new one each time, which for an answer of many megabytes holds the event loop.
    const qint64 needed = m_buffer.size() + size;
    if (needed > m_buffer.capacity())
        m_buffer.reserve(qMax(needed, 2 * qint64(m_buffer.capacity())));
    m_buffer.append(bytes, size);
}

void YVQHttpReply::bodyEnded()
{
    if (m_inflater && m_inflater->started && !m_inflater->ended) {
        fail(ProtocolFailure, protocolText("The server's compressed answer was cut short."));
        return;
    }
    m_stage = Stage::Done;
    // Bytes past the answer mean the connection is out of step: it is not used again.
    releaseSocket(m_keepAlive && m_rawStart == m_raw.size());
    const QPointer<YVQHttpReply> self(this);
    if (m_status >= 400) {
        const NetworkError code = errorOfStatus(m_status);
        setError(code, protocolText("Error transferring %1 - server replied: %2")
                           .arg(url().toString(),
                                QString::fromUtf8(attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray())));
        emit errorOccurred(code);
        if (!self)
            return;
    }
    setFinished(true);
    emit readChannelFinished();
    if (self)
        emit finished();
}

void YVQHttpReply::endOfConnection()
{
    if (m_stage == Stage::Body && m_remaining < 0) {
        bodyEnded();
        return;
    }
    // A kept connection the server closed before answering: the request goes once more on a new one.
    if (m_stage == Stage::StatusLine && mayResend()) {
        releaseSocket(false);
        m_retried = true;
        m_stage = Stage::Connecting;
        start();
        return;
    }
    fail(RemoteHostClosedError, protocolText("Connection closed"));
}

bool YVQHttpReply::mayResend() const
{
    // Only a kept connection the server closed before one byte of the answer came: the server may
    // close a connection it kept at any time, but once any byte came it has taken the request,
    // and a write sent again would be done twice.
    return m_reused && !m_retried && m_answerBytes == 0 && m_rawStart == m_raw.size() &&
           (!m_socket || m_socket->bytesAvailable() == 0);
}

void YVQHttpReply::socketFailed(QAbstractSocket::SocketError error)
{
    if (!m_socket || m_stage == Stage::Done)
        return;
    if (mayResend()) {
        m_peerClosed = true;
        endOfConnection();
        return;
    }
    fail(errorOfSocket(error), m_socket->errorString());
}

void YVQHttpReply::fail(NetworkError code, const QString &text)
{
    if (isFinished())
        return;
    m_stage = Stage::Done;
    if (m_access)
        m_access->withdraw(this);
    releaseSocket(false);
    const QPointer<YVQHttpReply> self(this);
    setError(code, text);
    emit errorOccurred(code);
    if (!self)
        return;
    setFinished(true);
    emit finished();
}

void YVQHttpReply::abort()
{
    if (isFinished())
        return;
    m_buffer.clear();
    m_bufferStart = 0;
    fail(OperationCanceledError, protocolText("Operation canceled"));
}

void YVQHttpReply::releaseSocket(bool keep)
{
    if (!m_socket)
        return;
    QAbstractSocket *socket = m_socket;
    m_socket = nullptr;
    m_peerClosed = false;
    m_raw.clear();
    m_rawStart = 0;
    disconnect(socket, nullptr, this, nullptr);
    if (m_access) {
        m_access->release(this, socket, keep);
    } else {
        socket->abort();
        socket->setParent(nullptr);
        socket->deleteLater();
    }
}

qint64 YVQHttpReply::bytesAvailable() const
{
    return m_buffer.size() - m_bufferStart + QNetworkReply::bytesAvailable();
}

QByteArray YVQHttpReply::takeAll()
{
    // Bytes the device itself buffered come before this reply's own.
    if (QNetworkReply::bytesAvailable() > 0 || m_buffer.size() == m_bufferStart)
        return readAll();
    QByteArray all = std::exchange(m_buffer, QByteArray());
    if (m_bufferStart > 0)
        all.remove(0, m_bufferStart);
    m_bufferStart = 0;
    resumeLater();
    return all;
}

qint64 YVQHttpReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, qint64(m_buffer.size()) - m_bufferStart);
    if (count <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, m_buffer.constData() + m_bufferStart, size_t(count));
    m_bufferStart += count;
    if (m_bufferStart == m_buffer.size()) {
        m_buffer.clear();
        m_bufferStart = 0;
    } else if (m_bufferStart > 1024 * 1024 && m_bufferStart * 2 > m_buffer.size()) {
        m_buffer.remove(0, m_bufferStart);
        m_bufferStart = 0;
    }
    resumeLater();
    return count;
}

void YVQHttpReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    resumeLater();
}

void YVQHttpReply::resumeLater()
{
    if (m_resumeQueued || !m_socket || isFinished())
        return;
    m_resumeQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            m_resumeQueued = false;
            readSocket();
        },
        Qt::QueuedConnection);
}

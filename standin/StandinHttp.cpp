/*
 * Turns an HTTP request into a StandinRequest, passes it to the handler and writes the handler's
 * response to the same socket. handleRequest gathers method, path, peer and session cookie, then
 * the query parameters, then the uploaded file or the posted form fields. The parsers keep no
 * state and split the raw bytes before they decode them. The handler runs synchronously, so its
 * response is complete before the status line is written.
 */
#include "StandinHttp.h"

#include "StandinSessions.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

QByteArray headerValue(const QHttpServerRequest &request, const QByteArray &name)
{
    const auto headers = request.headers();
    for (const auto &h : headers) {
        // Header names are compared without regard to case, as HTTP requires; the first match wins
        // and a missing header gives an empty value.
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

QString decodeComponent(QByteArray part)
{
    // Must come before percent decoding, or an encoded plus would turn into a blank too: "a+b%2Bc"
    // gives "a b+c".
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

} // namespace

StandinHttp::StandinHttp(Handler handler, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_handler(std::move(handler))
{}

QMap<QString, QString> StandinHttp::parseForm(const QByteArray &body)
{
    QMap<QString, QString> params;
    const QList<QByteArray> pairs = body.split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" separates: "a=b=c" gives a the value "b=c", and "a" alone gets a null
        // string. A repeated key keeps its last value.
        const int eq = pair.indexOf('=');
        const QString key = decodeComponent(eq < 0 ? pair : pair.left(eq));
        const QString value = eq < 0 ? QString() : decodeComponent(pair.mid(eq + 1));
        if (!key.isEmpty())
            params.insert(key, value);
    }
    return params;
}

// Steps from delimiter to delimiter until a part's headers hold a filename, and returns that
// part's name and bytes. Both outputs stay untouched when the answer is false.
bool StandinHttp::parseMultipart(const QByteArray &contentType, const QByteArray &body, QString *fileName,
                                 QByteArray *data)
{
    const int b = contentType.indexOf("boundary=");
    if (b < 0)
        return false;
    QByteArray boundary = contentType.mid(b + 9).trimmed();
    const int semi = boundary.indexOf(';');
    if (semi >= 0)
        boundary.truncate(semi);
    // The size test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() > 1)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;

    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        int partStart = pos + delimiter.size();
        if (body.mid(partStart, 2) == "--")
            return false; // closing delimiter: no file part was found
        if (body.mid(partStart, 2) == "\r\n")
            partStart += 2;
        const int headerEnd = body.indexOf("\r\n\r\n", partStart);
        if (headerEnd < 0)
            return false;
        const QByteArray headers = body.mid(partStart, headerEnd - partStart);
        // The search starts right after the blank line, so an empty file, whose delimiter follows
        // at once, is found with zero bytes.
        const int next = body.indexOf(QByteArray("\r\n" + delimiter), headerEnd + 4);
        if (next < 0)
            return false;
        const int fn = headers.indexOf("filename=\"");
        if (fn >= 0) {
            const int end = headers.indexOf('"', fn + 10);
            if (end < 0)
                return false;
            *fileName = QString::fromUtf8(headers.mid(fn + 10, end - fn - 10));
            // The client's boundary is fixed, so a file may contain it; its one file part ends
            // at the closing delimiter, the last one in the body.
            int dataEnd = body.lastIndexOf(QByteArray("\r\n" + delimiter + "--"));
            // Falls back to the next delimiter when no closing one lies behind the headers, or
            // when another delimiter follows it. With headerEnd 100 and dataEnd 110 the data
            // starts at 104 and has 6 bytes.
            if (dataEnd < headerEnd + 4 || body.indexOf(QByteArray("\r\n" + delimiter), dataEnd + 2) >= 0)
                dataEnd = next;
            *data = body.mid(headerEnd + 4, dataEnd - headerEnd - 4);
            return true;
        }
        // Skips the line break, so that pos stands on the delimiter itself, as the top of the loop
        // expects.
        pos = next + 2;
    }
    return false;
}

QByteArray StandinHttp::cookieValue(const QByteArray &cookieHeader, const QByteArray &name)
{
    const QList<QByteArray> cookies = cookieHeader.split(';');
    for (const QByteArray &c : cookies) {
        const QByteArray t = c.trimmed();
        // The "=" is part of the comparison, so looking for "sid" does not match "sid2=x".
        if (t.startsWith(QByteArray(name + '=')))
            return t.mid(name.size() + 1);
    }
    return {};
}

bool StandinHttp::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    StandinRequest r;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        r.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        r.method = "POST";
        break;
    default:
        r.method = "OTHER";
        break;
    }
    r.path = request.url().path();
    const QStringList parts = r.path.split('/', Qt::SkipEmptyParts);
    // "/a/b/c" gives group "a" and service "b"; a path with fewer than two parts leaves both
    // empty.
    if (parts.size() >= 2) {
        r.group = parts.at(0);
        r.service = parts.at(1);
    }
    r.peer = request.remoteAddress().toString();
    r.sessionId = cookieValue(headerValue(request, "Cookie"), StandinSessions::cookieName());

    // Parameters travel in the query (uploads, downloads) and in the form body (posts).
    const QByteArray query = request.url().query(QUrl::FullyEncoded).toUtf8();
    // The query is still fully encoded here, because parseForm splits first: a value holding "%26"
    // would otherwise break in two at the "&".
    r.params = parseForm(query);
    const QByteArray contentType = headerValue(request, "Content-Type");
    if (contentType.startsWith("multipart/form-data")) {
        r.hasUpload = parseMultipart(contentType, request.body(), &r.uploadName, &r.uploadData);
    } else if (r.method == "POST") {
        // Inserted after the query's parameters, so a form field replaces a query parameter of the
        // same name.
        const QMap<QString, QString> form = parseForm(request.body());
        for (auto it = form.cbegin(); it != form.cend(); ++it)
            r.params.insert(it.key(), it.value());
    }

    const StandinResponse response = m_handler(r);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    responder.writeHeader("Content-Type", response.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    for (const auto &h : response.headers)
        responder.writeHeader(h.first, h.second);
    responder.writeBody(response.body);
    // Tells the base class that the request has been answered, so it does not go on to
    // missingHandler.
    return true;
}

void StandinHttp::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(QHttpServerResponder::StatusCode::NotFound);
}

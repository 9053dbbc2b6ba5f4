#ifndef YVQHTTPREPLY_H
#define YVQHTTPREPLY_H

#include "yvqdataengine_global.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <memory>
#include <optional>

class YVQHttpAccess;

// One HTTP/1.1 exchange read on the thread that made it. Any handler of its signals may open a
// modal box, send a request or delete the reply: the connection's signals only queue the work,
// so the reply's own signals always go out from the event loop, and what the connection holds is
// read from a queued call after every handler returns. The body is taken from the connection
// only while the reply's read buffer has room (a read buffer size of 0 means no bound), so what
// the network delivers beyond that waits in the socket, bounded, until the reader takes some or
// aborts. Bodies framed by a length, by chunks or by the end of the connection are read, and a
// gzip or deflate coding is undone as they are (the bound counts the bytes undone); the
// status, headers and redirection target are given as Qt's own HTTP replies give them, network
// failures and HTTP errors carry Qt's error codes, and cookies are taken from and given to the
// manager's jar.
class YVQDATAENGINE_EXPORT YVQHttpReply : public QNetworkReply
{
public:
    YVQHttpReply(YVQHttpAccess *access, QNetworkAccessManager::Operation operation,
                 const QNetworkRequest &request, const QByteArray &body);
    ~YVQHttpReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    void setReadBufferSize(qint64 size) override;
    // Everything readAll() would give, the body held handed over whole rather than copied a
    // slice at a time (an answer of many megabytes costs no pause then).
    QByteArray takeAll();

    // A status or header line longer than this, or a head larger than MaxHeadBytes, fails the
    // reply as a protocol failure.
    static constexpr qint64 MaxLineBytes = 16 * 1024;
    static constexpr qint64 MaxHeadBytes = 256 * 1024;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    friend class YVQHttpAccess;

    enum class Stage { Connecting, StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

    // Sends the request on a connection of the access, or waits for one.
    void start();
    // Sends the request on this connection, new (not yet connected) or kept from an earlier reply.
    void useConnection(QAbstractSocket *socket, bool isNew);
    void attach(QAbstractSocket *socket);
    void sendRequest();
    // Reads and parses what the connection holds, giving the reply's signals; queued from the
    // socket's signals (resumeLater), never called inside them.
    void readSocket();
    void parse();
    // Moves what the socket holds into the raw buffer while that has room.
    void fill();
    // The server has closed and everything it sent has been parsed.
    bool connectionDrained() const;
    // Reads one line of the head or of the chunk framing; false when none is complete yet (or
    // the reply failed).
    bool takeLine(QByteArray *line);
    void statusLine(const QByteArray &line);
    void headerLine(const QByteArray &line);
    void headEnded();
    // Undoes the content coding of up to available body bytes into the read buffer, giving at most
    // room bytes; false when the coded body cannot be read (the reply has failed).
    bool inflateSome(qint64 available, qint64 room, qint64 *consumed, qint64 *produced);
    // Appends bytes of the answer to the buffer the reader takes them from.
    void keep(const char *bytes, qint64 size);
    void bodyEnded();
    void endOfConnection();
    // The request may go once more on a new connection: its kept connection ended before one
    // byte of the answer came.
    bool mayResend() const;
    void socketFailed(QAbstractSocket::SocketError error);
    void fail(NetworkError code, const QString &text);
    void releaseSocket(bool keep);
    void resumeLater();

    QPointer<YVQHttpAccess> m_access;
    QByteArray m_requestBody;
    QAbstractSocket *m_socket = nullptr;
    bool m_reused = false;
    bool m_retried = false;
    bool m_resumeQueued = false;
    // readSocket is under way (a handler of the reply's signals runs); asked again meanwhile.
    bool m_reading = false;
    bool m_readAgain = false;
    // The upload progress has been given for the bytes written so far.
    bool m_uploadReported = true;
    // A failure of the connection other than its end, handled from the event loop.
    std::optional<QAbstractSocket::SocketError> m_socketError;
    // Bytes of the answer read from the current connection.
    qint64 m_answerBytes = 0;
    // Bytes of chunk framing (size lines, extensions, trailers), and of the body as sent.
    qint64 m_framingBytes = 0;
    qint64 m_bodyWireBytes = 0;
    // The server has closed the connection; what it sent before is still read.
    bool m_peerClosed = false;

    Stage m_stage = Stage::Connecting;
    qint64 m_headBytes = 0;
    int m_status = 0;
    QByteArray m_version;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    bool m_keepAlive = false;
    // Bytes still to come of the body or of the current chunk; -1 until the connection ends.
    qint64 m_remaining = -1;
    qint64 m_total = -1;
    qint64 m_received = 0;
    qint64 m_sent = 0;

    // Bytes read from the socket and not yet parsed, from m_rawStart on.
    QByteArray m_raw;
    qsizetype m_rawStart = 0;
    // The body's content coding being undone; null when it has none.
    struct Inflater;
    struct InflaterEnd
    {
        void operator()(Inflater *inflater) const;
    };
    std::unique_ptr<Inflater, InflaterEnd> m_inflater;

    // Body bytes read from the connection and not yet taken by the reader, from m_bufferStart on.
    QByteArray m_buffer;
    qint64 m_bufferStart = 0;
};

#endif

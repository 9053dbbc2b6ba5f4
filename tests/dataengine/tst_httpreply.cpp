#include "YVQHttpAccess.h"
#include "YVQHttpReply.h"
#include "YVTestHttpServer.h"
#include "YVTestNestedLoops.h"
#include "YVTestWait.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

// A server that answers each request it reads with bytes the test chose, however wrong.
class RawPeer : public QObject
{
public:
    // The bytes written for the n-th request (from 0) and on which connection (from 0); an empty
    // answer aborts that connection.
    std::function<QByteArray(int request, int connection)> answer;
    // Closes the connection after each answer.
    bool closeAfter = false;
    // Closes the connection after the answer to this request (from 0), however short.
    int cutAfter = -1;
    // Answers nothing until this many requests have come, then all of them.
    int holdUntil = 0;
    int connections = 0;
    int requests = 0;
    // The path and the head of each request, in the order they came.
    QList<QByteArray> paths;
    QList<QByteArray> heads;

    RawPeer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                const int connection = connections++;
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, connection]() {
                    *buffer += socket->readAll();
                    for (;;) {
                        const int end = buffer->indexOf("\r\n\r\n");
                        if (end < 0)
                            return;
                        const QByteArray head = buffer->left(end).toLower();
                        const int at = head.indexOf("content-length:");
                        const qint64 length = at < 0 ? 0 : head.mid(at + 15).split('\r').value(0).trimmed().toLongLong();
                        if (buffer->size() < end + 4 + length)
                            return;
                        paths.append(head.split(' ').value(1));
                        heads.append(buffer->left(end + 2));
                        buffer->remove(0, end + 4 + length);
                        const int request = requests++;
                        const QByteArray bytes = answer(request, connection);
                        if (request == cutAfter) {
                            socket->write(bytes);
                            socket->disconnectFromHost();
                            return;
                        }
                        if (bytes.isEmpty()) {
                            socket->abort();
                            return;
                        }
                        if (requests < holdUntil) {
                            held.append({socket, bytes});
                            continue;
                        }
                        for (const auto &[waiting, heldBytes] : std::exchange(held, {})) {
                            if (waiting)
                                waiting->write(heldBytes);
                        }
                        socket->write(bytes);
                        if (closeAfter) {
                            socket->disconnectFromHost();
                            return;
                        }
                    }
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl url(const QString &path = QStringLiteral("/x")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }

    QTcpServer server;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> held;
};

QByteArray withLength(const QByteArray &body, const QByteArray &headers = QByteArray())
{
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

// Waits for the reply to finish.
bool finish(QNetworkReply *reply)
{
    if (reply->isFinished())
        return true;
    QSignalSpy spy(reply, &QNetworkReply::finished);
    return spy.wait(YVTestWaitMs);
}

} // namespace

class TestHttpReply : public QObject
{
    Q_OBJECT
private slots:
    void framings_data();
    void framings();
    void readingStopsAtTheReadBuffer();
    void connectionIsKeptAndReused();
    void closedKeptConnectionIsRetriedOnce();
    void connectionsToAServerAreBounded();
    void inflatedThroughASmallReadBuffer_data();
    void inflatedThroughASmallReadBuffer();
    void chunkFramingIsBounded_data();
    void chunkFramingIsBounded();
    void cookiesWithLineBreaksAreNeverSent_data();
    void cookiesWithLineBreaksAreNeverSent();
    void nestedLoopsInHandlersLoseNoAnswer();
    void cutAnswerIsNeverSentAgain_data();
    void cutAnswerIsNeverSentAgain();
};

// Every framing a server may use, and answers that break the protocol: the body read, or the error
// the reply ends with.
void TestHttpReply::framings_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("kept");

    const int none = QNetworkReply::NoError;
    const int protocol = QNetworkReply::ProtocolFailure;
    QTest::newRow("length") << withLength("hello") << false << none << QByteArray("hello") << true;
    QTest::newRow("chunks with extension and trailer")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "3;x=1\r\nhel\r\n2\r\nlo\r\n0\r\nX-Trailer: t\r\n\r\n")
        << false << none << QByteArray("hello") << true;
    QTest::newRow("ended by the connection") << QByteArray("HTTP/1.0 200 OK\r\n\r\nhello") << true << none
                                             << QByteArray("hello") << false;
    QTest::newRow("interim answer first")
        << ("HTTP/1.1 100 Continue\r\n\r\n" + withLength("hello")) << false << none << QByteArray("hello") << true;
    QTest::newRow("no body for 204") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << none
                                     << QByteArray() << true;
    QTest::newRow("HTTP error keeps Qt's code")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno") << false
        << int(QNetworkReply::ContentNotFoundError) << QByteArray("no") << true;
    QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello") << true
                               << int(QNetworkReply::RemoteHostClosedError) << QByteArray("hello") << false;
    QTest::newRow("chunks cut short")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n") << true
        << int(QNetworkReply::RemoteHostClosedError) << QByteArray("hello") << false;
    const QByteArray hello = "hello, compressed";
    QTest::newRow("gzip") << withLength(YVTestReply::compressed(hello, 31), "Content-Encoding: gzip\r\n") << false
                          << none << hello << true;
    QTest::newRow("deflate as zlib")
        << withLength(YVTestReply::compressed(hello, 15), "Content-Encoding: deflate\r\n") << false << none << hello
        << true;
    QTest::newRow("deflate bare")
        << withLength(YVTestReply::compressed(hello, -15), "Content-Encoding: deflate\r\n") << false << none << hello
        << true;
    const QByteArray gzipChunks = YVTestReply::compressed(hello, 31);
    QTest::newRow("gzip in chunks")
        << ("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
            QByteArray::number(5, 16) + "\r\n" + gzipChunks.left(5) + "\r\n" +
            QByteArray::number(gzipChunks.size() - 5, 16) + "\r\n" + gzipChunks.mid(5) + "\r\n0\r\n\r\n")
        << false << none << hello << true;
    QTest::newRow("gzip cut short")
        << withLength(YVTestReply::compressed(hello, 31).chopped(8), "Content-Encoding: gzip\r\n") << false << protocol
        << hello << false;
    QTest::newRow("not gzip") << withLength("plain words", "Content-Encoding: gzip\r\n") << false << protocol
                              << QByteArray() << false;
    QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n") << false << protocol << QByteArray() << false;
    QTest::newRow("unreadable chunk size")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n") << false << protocol
        << QByteArray() << false;
    QTest::newRow("negative chunk size")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\nhello\r\n0\r\n\r\n") << false
        << protocol << QByteArray() << false;
    QTest::newRow("chunk longer than announced")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhello\r\n0\r\n\r\n") << false
        << protocol << QByteArray("hel") << false;
    QTest::newRow("two lengths")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello!") << false
        << protocol << QByteArray() << false;
    QTest::newRow("endless header line")
        << ("HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(YVQHttpReply::MaxLineBytes * 2, 'a')) << false << protocol
        << QByteArray() << false;
    QByteArray manyHeaders = "HTTP/1.1 200 OK\r\n";
    while (manyHeaders.size() <= 2 * YVQHttpReply::MaxHeadBytes)
        manyHeaders += "X-Many: " + QByteArray(1000, 'm') + "\r\n";
    QTest::newRow("endless head") << manyHeaders << false << protocol << QByteArray() << false;

    // "deflate" as a zlib stream or bare, its first bytes split from the rest at every byte (by the
    // chunk framing, so that each piece reaches the inflater on its own): the kind is told apart
    // whatever came first.
    for (const int windowBits : {-15, 15}) {
        const QByteArray coded = YVTestReply::compressed(hello, windowBits);
        for (int at = 1; at < coded.size(); ++at) {
            QTest::addRow("%s deflate split at byte %d", windowBits < 0 ? "bare" : "zlib", at)
                << ("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n" +
                    QByteArray::number(at, 16) + "\r\n" + coded.left(at) + "\r\n" +
                    QByteArray::number(coded.size() - at, 16) + "\r\n" + coded.mid(at) + "\r\n0\r\n\r\n")
                << false << none << hello << true;
        }
    }
    QTest::newRow("deflate of one byte") << withLength("x", "Content-Encoding: deflate\r\n") << false << protocol
                                         << QByteArray() << false;
}

void TestHttpReply::framings()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfter);
    QFETCH(int, error);
    QFETCH(QByteArray, body);
    QFETCH(bool, kept);
    RawPeer peer;
    peer.closeAfter = closeAfter;
    peer.answer = [answer](int, int) { return answer; };
    YVQHttpAccess access;
    QNetworkReply *reply = access.get(QNetworkRequest(peer.url()));
    QVERIFY(finish(reply));
    QCOMPARE(int(reply->error()), error);
    // Taken whole after a first byte read: what readAll() would give.
    QCOMPARE(reply->read(1) + dynamic_cast<YVQHttpReply *>(reply)->takeAll(), body);
    QCOMPARE(reply->bytesAvailable(), 0);
    // Only a connection whose answer was read whole, and that the server leaves open, is kept.
    QTRY_COMPARE_WITH_TIMEOUT(access.idleCount(), kept ? 1 : 0, YVTestWaitMs);
}

// Nobody reads the reply: the network is read no further than the read buffer, and reading goes
// on as the reader takes. The server writes only what the client takes.
void TestHttpReply::readingStopsAtTheReadBuffer()
{
    QTcpServer endless;
    QVERIFY(endless.listen(QHostAddress::LocalHost));
    const QByteArray chunk = QByteArray::number(4096, 16) + "\r\n" + QByteArray(4096, 'x') + "\r\n";
    connect(&endless, &QTcpServer::newConnection, this, [&]() {
        QTcpSocket *socket = endless.nextPendingConnection();
        auto more = [socket, chunk]() {
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024)
                socket->write(chunk);
        };
        connect(socket, &QTcpSocket::readyRead, socket, [socket, more]() {
            if (socket->readAll().contains("\r\n\r\n")) {
                socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
                more();
            }
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
    });

    const qint64 bound = 32 * 1024;
    YVQHttpAccess access;
    QNetworkReply *reply = access.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(endless.serverPort()))));
    reply->setReadBufferSize(bound);
    qint64 received = 0;
    qint64 taken = 0;
    qint64 mostAhead = 0;
    connect(reply, &QNetworkReply::downloadProgress, this, [&](qint64 bytes, qint64) {
        received = bytes;
        mostAhead = qMax(mostAhead, received - taken);
    });
    QTRY_VERIFY_WITH_TIMEOUT(received >= bound, YVTestWaitMs);
    QCOMPARE(reply->bytesAvailable(), bound);
    for (int round = 0; round < 3; ++round) {
        taken += reply->readAll().size();
        QTRY_VERIFY_WITH_TIMEOUT(received - taken >= bound, YVTestWaitMs);
    }
    QCOMPARE(mostAhead, bound);
    QVERIFY(!reply->isFinished());
    reply->abort();
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
}

void TestHttpReply::connectionIsKeptAndReused()
{
    RawPeer peer;
    peer.answer = [](int request, int) { return withLength("answer " + QByteArray::number(request)); };
    YVQHttpAccess access;
    for (int i = 0; i < 3; ++i) {
        QNetworkReply *reply = access.post(QNetworkRequest(peer.url()), QByteArray("a=1&"));
        QVERIFY(finish(reply));
        QCOMPARE(reply->readAll(), "answer " + QByteArray::number(i));
        QTRY_COMPARE_WITH_TIMEOUT(access.idleCount(), 1, YVTestWaitMs);
        reply->deleteLater();
    }
    QCOMPARE(peer.connections, 1);
    // New settings: the next request opens a new connection.
    access.clearIdleConnections();
    QNetworkReply *reply = access.get(QNetworkRequest(peer.url()));
    QVERIFY(finish(reply));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(peer.connections, 2);
}

// A kept connection the server drops when the next request comes: the request goes once more on a
// new connection. A fresh connection dropped is a failure, not sent again.
void TestHttpReply::closedKeptConnectionIsRetriedOnce()
{
    RawPeer peer;
    peer.answer = [](int request, int connection) {
        if (request > 0 && connection == 0)
            return QByteArray(); // the kept connection is dropped
        if (request == 3)
            return QByteArray(); // and so is the last fresh one
        return withLength("answer " + QByteArray::number(request));
    };
    YVQHttpAccess access;
    QNetworkReply *first = access.get(QNetworkRequest(peer.url()));
    QVERIFY(finish(first));
    QCOMPARE(first->readAll(), QByteArray("answer 0"));
    QTRY_COMPARE_WITH_TIMEOUT(access.idleCount(), 1, YVTestWaitMs);

    QNetworkReply *second = access.post(QNetworkRequest(peer.url()), QByteArray("b=2&"));
    QVERIFY(finish(second));
    QCOMPARE(second->error(), QNetworkReply::NoError);
    QCOMPARE(second->readAll(), QByteArray("answer 2"));
    QCOMPARE(peer.requests, 3);
    QCOMPARE(peer.connections, 2);

    access.clearIdleConnections();
    QNetworkReply *third = access.get(QNetworkRequest(peer.url()));
    QVERIFY(finish(third));
    QCOMPARE(third->error(), QNetworkReply::RemoteHostClosedError);
    QCOMPARE(peer.requests, 4);
}

// Ten requests at once: six connections, and the other four requests wait for one and go out on
// it once it is free, in the order they were made.
void TestHttpReply::connectionsToAServerAreBounded()
{
    RawPeer peer;
    peer.holdUntil = YVQHttpAccess::MaxPerOrigin;
    peer.answer = [](int request, int) { return withLength("answer " + QByteArray::number(request)); };
    YVQHttpAccess access;
    QList<QNetworkReply *> replies;
    for (int i = 0; i < 10; ++i)
        replies.append(access.post(QNetworkRequest(peer.url(QStringLiteral("/r%1").arg(i))), QByteArray()));
    for (QNetworkReply *reply : replies) {
        QVERIFY(finish(reply));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
    }
    QCOMPARE(peer.requests, 10);
    QCOMPARE(peer.connections, YVQHttpAccess::MaxPerOrigin);
    QCOMPARE(peer.paths.mid(YVQHttpAccess::MaxPerOrigin), (QList<QByteArray>{"/r6", "/r7", "/r8", "/r9"}));
    QTRY_COMPARE_WITH_TIMEOUT(access.idleCount(), YVQHttpAccess::MaxPerOrigin, YVTestWaitMs);
}

// A body that inflates to far more than the read buffer comes out whole as the reader takes it,
// however the compressed bytes were framed: what the inflater still holds when the last of them
// is in is given out before the answer ends.
void TestHttpReply::inflatedThroughASmallReadBuffer_data()
{
    QTest::addColumn<QByteArray>("framing");
    QTest::addColumn<int>("windowBits");
    QTest::newRow("gzip by length") << QByteArray("length") << 31;
    QTest::newRow("gzip in chunks") << QByteArray("chunks") << 31;
    QTest::newRow("gzip to the connection's end") << QByteArray("close") << 31;
    // Bare deflate has no trailer after its last block.
    QTest::newRow("bare deflate by length") << QByteArray("length") << -15;
    QTest::newRow("bare deflate to the connection's end") << QByteArray("close") << -15;
}

void TestHttpReply::inflatedThroughASmallReadBuffer()
{
    QFETCH(QByteArray, framing);
    QFETCH(int, windowBits);
    QByteArray body;
    for (int i = 0; body.size() < 1024 * 1024; ++i)
        body += "line " + QByteArray::number(i % 97) + " of a long answer\n";
    const QByteArray coded = YVTestReply::compressed(body, windowBits);
    QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Encoding: " + QByteArray(windowBits < 0 ? "deflate" : "gzip") + "\r\n";
    if (framing == "length") {
        answer += "Content-Length: " + QByteArray::number(coded.size()) + "\r\n\r\n" + coded;
    } else if (framing == "chunks") {
        answer += "Transfer-Encoding: chunked\r\n\r\n";
        for (int at = 0; at < coded.size(); at += 1000) {
            const QByteArray piece = coded.mid(at, 1000);
            answer += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        answer += "0\r\n\r\n";
    } else {
        answer += "Connection: close\r\n\r\n" + coded;
    }
    RawPeer peer;
    peer.closeAfter = framing == "close";
    peer.answer = [answer](int, int) { return answer; };
    YVQHttpAccess access;
    QNetworkReply *reply = access.get(QNetworkRequest(peer.url()));
    reply->setReadBufferSize(4096);
    QByteArray read;
    connect(reply, &QNetworkReply::readyRead, this, [&]() { read += reply->readAll(); });
    QVERIFY(finish(reply));
    read += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(read.size(), body.size());
    QVERIFY(read == body);
}

// Chunk framing counts: tiny chunks are read, but size lines swollen with extensions, or trailers
// without end, fail the reply long before they cost what they could.
void TestHttpReply::chunkFramingIsBounded_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("bodyBytes");
    const QByteArray head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    QByteArray tiny = head;
    for (int i = 0; i < 100000; ++i)
        tiny += "1\r\nx\r\n";
    QTest::newRow("one-byte chunks") << tiny + "0\r\n\r\n" << int(QNetworkReply::NoError) << 100000;
    QByteArray flood = head;
    const QByteArray extension = ";ext=" + QByteArray(8000, 'e');
    while (flood.size() < 4 * 1024 * 1024)
        flood += "1" + extension + "\r\nx\r\n";
    QTest::newRow("extension flood") << flood + "0\r\n\r\n" << int(QNetworkReply::ProtocolFailure) << -1;
    QByteArray trailers = head + "1\r\nx\r\n0\r\n";
    while (trailers.size() < 4 * 1024 * 1024)
        trailers += "X-Trailer: " + QByteArray(8000, 't') + "\r\n";
    QTest::newRow("endless trailers") << trailers + "\r\n" << int(QNetworkReply::ProtocolFailure) << -1;
}

void TestHttpReply::chunkFramingIsBounded()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, error);
    QFETCH(int, bodyBytes);
    RawPeer peer;
    peer.answer = [answer](int, int) { return answer; };
    YVQHttpAccess access;
    QNetworkReply *reply = access.get(QNetworkRequest(peer.url()));
    qint64 read = 0;
    connect(reply, &QNetworkReply::readyRead, this, [&]() { read += reply->readAll().size(); });
    QVERIFY(finish(reply));
    read += reply->readAll().size();
    QCOMPARE(int(reply->error()), error);
    if (bodyBytes >= 0)
        QCOMPARE(read, bodyBytes);
    else
        QVERIFY2(read < 64 * 1024, qPrintable(QString::number(read)));
}

// A cookie whose name or value holds a line break would go back to the server as a header of its
// choosing: it is refused from the answer, and one put in the jar otherwise is never sent.
void TestHttpReply::cookiesWithLineBreaksAreNeverSent_data()
{
    QTest::addColumn<QByteArray>("setCookie");
    QTest::addColumn<QByteArray>("jarValue");
    QTest::addColumn<QByteArray>("sentBack");
    QTest::newRow("plain") << QByteArray("s=1") << QByteArray() << QByteArray("Cookie: s=1\r\n");
    QTest::newRow("CR in a value") << QByteArray("s=1\rX-Injected: 1") << QByteArray() << QByteArray();
    QTest::newRow("CR in a name") << QByteArray("s\rX-Injected: 1=1") << QByteArray() << QByteArray();
    QTest::newRow("CR LF in the jar") << QByteArray() << QByteArray("1\r\nX-Injected: 1") << QByteArray();
}

void TestHttpReply::cookiesWithLineBreaksAreNeverSent()
{
    QFETCH(QByteArray, setCookie);
    QFETCH(QByteArray, jarValue);
    QFETCH(QByteArray, sentBack);
    RawPeer peer;
    peer.answer = [setCookie](int request, int) {
        return withLength("ok", request == 0 && !setCookie.isEmpty() ? "Set-Cookie: " + setCookie + "\r\n" : QByteArray());
    };
    YVQHttpAccess access;
    if (!jarValue.isEmpty())
        access.cookieJar()->setCookiesFromUrl({QNetworkCookie("s", jarValue)}, peer.url());
    for (int i = 0; i < 2; ++i) {
        QNetworkReply *reply = access.get(QNetworkRequest(peer.url()));
        QVERIFY(finish(reply));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
    }
    QCOMPARE(peer.heads.size(), 2);
    const QByteArray second = peer.heads.at(1);
    QVERIFY2(!second.contains("X-Injected"), second.constData());
    // Every line of the head ends with CR LF, and holds no other CR.
    QCOMPARE(second.count('\r'), second.count('\n'));
    if (sentBack.isEmpty())
        QVERIFY2(!second.contains("Cookie:"), second.constData());
    else
        QVERIFY2(second.contains(sentBack), second.constData());
}

// Handlers of the replies run modal boxes (nested event loops) while other answers come on the
// connections they held, send requests and wait for them, make twenty at once while a box is
// open, and delete their replies: every answer arrives, once, and each request reached the
// server once.
void TestHttpReply::nestedLoopsInHandlersLoseNoAnswer()
{
    YVTestHttpServer server;
    QVERIFY(server.start());
    server.setHandler([](const YVTestRequest &request) {
        YVTestReply reply;
        reply.body = "answer to " + request.path;
        return reply;
    });
    YVQHttpAccess access;
    int sent = 0;
    const QString error = YVTestNestedLoops::run(
        20, 18,
        [&](int id) {
            return access.post(QNetworkRequest(server.url(QStringLiteral("/r%1").arg(id))),
                               "n=" + QByteArray::number(id));
        },
        [](int id, QNetworkReply *reply, const QByteArray &body) {
            if (reply->error() != QNetworkReply::NoError)
                return reply->errorString();
            return body == "answer to /r" + QByteArray::number(id) ? QString() : QString::fromUtf8(body);
        },
        &sent);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(server.requestCount(), sent);
}

// A kept connection cut after every possible number of bytes of the answer to a POST: only when
// not one byte came is the request sent again (once, on a new connection); otherwise it reached
// the server once and the reply fails, unless the answer was whole.
void TestHttpReply::cutAnswerIsNeverSentAgain_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("by length") << withLength("added");
    QTest::newRow("in chunks") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nadded\r\n0\r\n\r\n");
}

void TestHttpReply::cutAnswerIsNeverSentAgain()
{
    QFETCH(QByteArray, answer);
    for (int cut = 0; cut <= answer.size(); ++cut) {
        RawPeer peer;
        peer.cutAfter = 1;
        peer.answer = [&](int request, int) { return request == 0 ? withLength("first") : request == 1 ? answer.left(cut) : answer; };
        YVQHttpAccess access;
        QNetworkReply *first = access.get(QNetworkRequest(peer.url(QStringLiteral("/first"))));
        QVERIFY(finish(first));
        QTRY_COMPARE_WITH_TIMEOUT(access.idleCount(), 1, YVTestWaitMs);
        QNetworkReply *add = access.post(QNetworkRequest(peer.url(QStringLiteral("/add"))), QByteArray("name=x"));
        QVERIFY(finish(add));
        const int times = int(peer.paths.count("/add"));
        const QString where = QStringLiteral("cut after %1 byte(s): sent %2 time(s), %3").arg(cut).arg(times).arg(add->errorString());
        if (cut == 0) {
            QVERIFY2(times == 2 && add->error() == QNetworkReply::NoError && add->readAll() == "added", qPrintable(where));
        } else if (cut < answer.size()) {
            QVERIFY2(times == 1 && add->error() == QNetworkReply::RemoteHostClosedError, qPrintable(where));
        } else {
            QVERIFY2(times == 1 && add->error() == QNetworkReply::NoError && add->readAll() == "added", qPrintable(where));
        }
    }
}

QTEST_GUILESS_MAIN(TestHttpReply)
#include "tst_httpreply.moc"

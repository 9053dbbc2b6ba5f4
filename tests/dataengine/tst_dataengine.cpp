/*
 * Drives the request engine against a test HTTP server and checks both ends: what reaches the
 * server, and what the engine leaves in the signal object. A typical test queues replies by path
 * on server, sends through engine with a YVQSignalObject, waits for the object's notify, and then
 * reads its status, return record, page and data. The engine is one instance for the whole run, so
 * its limits and CA file outlive a test and are set back at the end of the tests that change them.
 * The server and the download folder are made anew by init() for every test row. Reply status 0
 * means answered, 1001 failed and 1002 waiting to be sent again by resendAll().
 */
#include "YVQDataEngine.h"
#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVTestHttpServer.h"
#include "YVTestWait.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using Params = QMap<QString, QString>;

namespace {

// Filled by captureLog() while that is installed. The tests that read it clear it first, so it
// holds the lines of their own request.
QStringList g_log;

// Qt takes a plain function here, which can carry no state of its own, hence the list outside it.
// While it is installed the messages are kept and not printed.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log.append(text);
}

// A complete answer with all three parts. Its rtn status "0" is text from the server and is
// separate from the object's own reply status. The list holds two empty records, so the data read
// from it is a list of two empty maps. detailedMessage is there to show that it is not taken over.
const QByteArray kEnvelope = R"({"rtn": {"status": "0", "errorCode": "", "message": "ok", "recordCount": "2",
 "detailedMessage": "from server"}, "page": {"pageCnt": "3", "curPage": "1", "pageSize": "10", "totalCnt": "25"},
 "list": [{}, {}]})";

} // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name. Qt Test calls
// init() and cleanup() around every row, so a row finds a new server and an empty download folder
// and depends on no row before it.
class TestDataEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signalObjectStartsEmpty();
    void signalObjectSetters();
    void formBody_data();
    void formBody();
    void listFormSendsEachMap();
    void requestLogMasksSecrets_data();
    void requestLogMasksSecrets();
    void uploadIsByteExact_data();
    void uploadIsByteExact();
    void uploadOfMissingFileSendsNothing();
    void downloadNaming_data();
    void downloadNaming();
    void downloadRefusesNames_data();
    void downloadRefusesNames();
    void downloadFailures();
    void replyRoads_data();
    void replyRoads();
    void replyWithoutPageKeepsPaging();
    void networkErrors_data();
    void networkErrors();
    void networkErrorClearsStaleTexts();
    void busyServerIsAskedAgain_data();
    void busyServerIsAskedAgain();
    void busyPausesStartAfreshWithEachRequest();
    void busyServerGetsTheRequestItRefused();
    void refusedPostIsNotSentAfterALaterOne_data();
    void refusedPostIsNotSentAfterALaterOne();
    void busyRetriesCountForEachRequest_data();
    void busyRetriesCountForEachRequest();
    void handlerWhileARetryWaits_data();
    void handlerWhileARetryWaits();
    void redirectsCountForEachRequest_data();
    void redirectsCountForEachRequest();
    void answerIsReadUnderItsOwnKey();
    void postAfterADownloadIsReadAsAPost();
    void refusedConnection();
    void redirects_data();
    void redirects();
    void redirectedDownloadStaysGet();
    void redirectToLocalFileIsRefused_data();
    void redirectToLocalFileIsRefused();
    void resendAfterSessionExpiry();
    void resendOfUploadPostsTheFileAgain();
    void releaseWhileInFlight();
    void deleteWhileInFlight();
    void unboundRequestReportsData();
    void cookiesTravel();
    void tlsSettings();
    void hostileReplies_data();
    void hostileReplies();
    void endlessChunkedReplyIsCut();
    void largeDownloadIsStreamedToItsFile();
    void tlsFailureIsRequestFailure();
    void tlsVerifiesPeerAgainstCaFile();

private:
    // Sends and waits for the object's notify; returns how many arrived.
    int sendAndWait(YVQSignalObject *object, const QString &path, const QString &key, const Params &params);
    // Sends on object an earlier request ("/earlier"), which the server holds, and a later one
    // ("/later") answered with later in turn; the earlier is answered once the later's first
    // refusal is read, while it waits to be sent again.
    void sendEarlierAndRefusedLater(YVQSignalObject *object, const YVTestReply &earlier,
                                    const QList<YVTestReply> &later);
    // How many requests for path reached the server.
    int requestsFor(const QByteArray &path) const;

    // Fetched once in initTestCase() and shared by all tests, with its cookies and settings. It is
    // not deleted here.
    YVQDataEngine *engine = nullptr;
    // Lives for one test row. URLs have to be asked of it each time, since they hold for this
    // server alone.
    YVTestHttpServer *server = nullptr;
    // The install root for the run. It is removed from the disk with the test object, and
    // everything downloaded goes with it.
    QTemporaryDir root;
};

// The environment variable is set before the engine is first asked for, so the engine finds the
// temporary folder as its install root and not a real installation. The second call checks that
// there is one engine for everybody.
void TestDataEngine::initTestCase()
{
    QVERIFY(root.isValid());
    qputenv("YV_INSTALL_ROOT", root.path().toUtf8());
    engine = YVQDataEngine::getYVQDataEngine();
    QCOMPARE(YVQDataEngine::getYVQDataEngine(), engine);
}

// Removes both a folder and a plain file of the download folder's name: downloadFailures() puts a
// file there, and if one stayed behind, mkpath() could not make the folder again. Starting empty
// matters because the names given to downloads depend on what the folder already holds.
void TestDataEngine::init()
{
    server = new YVTestHttpServer;
    QVERIFY(server->start());
    QDir(YVQDataEngine::downloadFolder()).removeRecursively();
    QFile::remove(YVQDataEngine::downloadFolder());
    QDir().mkpath(YVQDataEngine::downloadFolder());
}

// Qt Test calls this after a failed row as well, so a test that returned early leaves no server
// behind.
void TestDataEngine::cleanup()
{
    delete server;
    server = nullptr;
}

// Returns -1 when the engine would not send at all, 0 when no notify came in time, and normally 1.
// The wait ends with the first notify, so a request that is refused and sent again still counts 1
// here as long as the object is told once.
int TestDataEngine::sendAndWait(YVQSignalObject *object, const QString &path, const QString &key,
                                const Params &params)
{
    QSignalSpy spy(object, &YVQSignalObject::notify);
    if (!engine->send(object, server->urlString(path), key, params))
        return -1;
    spy.wait(YVTestWaitMs);
    return spy.count();
}

// The checks in here return from this helper alone, not from the test, so a caller has to ask
// QTest::currentTestFailed() before it goes on.
void TestDataEngine::sendEarlierAndRefusedLater(YVQSignalObject *object, const YVTestReply &earlier,
                                                const QList<YVTestReply> &later)
{
    // Holding the answer keeps the first request open until the test lets it go, which fixes the
    // order of events without any sleeping.
    YVTestReply held = earlier;
    held.hold = true;
    server->enqueue("/earlier", held);
    for (const YVTestReply &reply : later)
        server->enqueue("/later", reply);
    QVERIFY(engine->send(object, server->urlString("/earlier"), "list", Params{{"n", "earlier"}}));
    // The later request goes out once the earlier one is known to be at the server. Sent at the
    // same moment, they could arrive in either order.
    QTRY_COMPARE_WITH_TIMEOUT(server->heldCount(), 1, YVTestWaitMs);
    QNetworkReply *refused =
        engine->send(object, server->urlString("/later"), "list", Params{{"n", "later"}});
    QVERIFY(refused);
    // The refused reply goes once its request waits to be sent again.
    connect(refused, &QObject::destroyed, server, &YVTestHttpServer::releaseHeld);
}

// Counts attempts, not answers: a request refused once and sent again counts 2.
int TestDataEngine::requestsFor(const QByteArray &path) const
{
    const QList<YVTestRequest> all = server->requests();
    return int(
        std::count_if(all.cbegin(), all.cend(), [&path](const YVTestRequest &r) { return r.path == path; }));
}

// Replies a server should never send: too large to hold, or never coming. Each fails its request
// through the ordinary failure road, once, within a bounded time and memory.
void TestDataEngine::hostileReplies_data()
{
    // The test sets the cap to 100 KiB and the timeout to 500 ms, and the rows are chosen against
    // those: 300 KiB is three times the cap, and a held reply does not arrive until after the
    // failure has been checked.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("larger than the cap") << QByteArray(300 * 1024, 'x') << false << "reply too large"
                                         << "larger than" << false;
    // A few hundred bytes on the wire that would fill memory once inflated.
    QTest::newRow("compressed to below the cap") << QByteArray(64 * 1024 * 1024, 'x') << false
                                                 << "reply too large" << "larger than" << true;
    QTest::newRow("stalled server") << QByteArray() << true << "timeout"
                                    << "did not answer" << false;
}

void TestDataEngine::hostileReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, hold);
    QFETCH(QString, errorCode);
    QFETCH(QString, message);
    QFETCH(bool, gzip);
    // The limits belong to the shared engine, so the old values are kept here and put back at the
    // end.
    const qint64 cap = YVQDataEngine::maxReplyBytes();
    const int timeout = YVQDataEngine::requestTimeoutMs();
    YVQDataEngine::setMaxReplyBytes(100 * 1024);
    YVQDataEngine::setRequestTimeoutMs(500);
    YVTestReply reply = YVTestReply::json("{\"rtn\":{\"status\":\"success\"},\"list\":\"" + body + "\"}");
    if (gzip) {
        reply.body = YVTestReply::compressed(reply.body, 31);
        // Makes sure the row tests what it is meant to: the reply must be below the cap on the
        // wire. Deflate shrinks a run of one letter about 1000 to 1, so 64 MiB comes to some 65
        // KB, while the inflated text is more than 600 times the cap.
        QVERIFY(reply.body.size() < 100 * 1024);
        reply.withHeader("Content-Encoding", "gzip");
    }
    reply.hold = hold;
    server->enqueue("/hostile", reply);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(engine->send(object, server->urlString("/hostile"), "list", Params()));
    QVERIFY(spy.wait(YVTestWaitMs));
    // The failure has to come from the engine's own limit and well before the test's patience
    // ends. For the stalled server that is after about half a second.
    QVERIFY(timer.elapsed() < YVTestWaitMs);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusFailure));
    QCOMPARE(object->getRtn()->errorCode(), errorCode);
    QVERIFY2(object->getRtn()->message().contains(message), qPrintable(object->getRtn()->message()));
    // Nothing of the part that was read is handed over as data.
    QVERIFY(object->getReplyData().toString().isEmpty());
    // Sent once, not again after the failure.
    QCOMPARE(server->requestCount(), 1);
    // Let go after the request count was checked. The request has already failed, so this answer
    // no longer concerns it.
    server->releaseHeld();
    engine->releaseSignalObject(object);
    YVQDataEngine::setMaxReplyBytes(cap);
    YVQDataEngine::setRequestTimeoutMs(timeout);
}

// A server that sends chunks without end, never saying how long its answer is: the bytes received
// count against the cap, so the request fails soon after it and the server is left.
void TestDataEngine::endlessChunkedReplyIsCut()
{
    const qint64 cap = YVQDataEngine::maxReplyBytes();
    YVQDataEngine::setMaxReplyBytes(100 * 1024);
    QTcpServer endless;
    QVERIFY(endless.listen(QHostAddress::LocalHost));
    qint64 sent = 0;
    bool closed = false;
    // One chunk in HTTP's chunked form: the size in hexadecimal, "4000" for 16,384, a line end,
    // the bytes and another line end, 16,392 bytes in all. The closing chunk of size 0 is never
    // sent, so the client cannot tell where the answer ends.
    const QByteArray chunk = QByteArray::number(16 * 1024, 16) + "\r\n" + QByteArray(16 * 1024, 'x') + "\r\n";
    connect(&endless, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *socket = endless.nextPendingConnection();
        // The socket is captured by value because the variable is gone once this handler returns,
        // while the function is called again each time bytes have left. The counters are captured
        // by reference and belong to the test.
        auto more = [&, socket] {
            // Only what the client takes is sent on: the server never runs ahead of it.
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024) {
                // Stops once 64 KiB wait to be sent, which is four chunks (4 x 16,392 = 65,568),
                // and is taken up again by bytesWritten. Without that bound the loop would fill
                // memory and never return to the event loop.
                socket->write(chunk);
                sent += chunk.size();
            }
        };
        connect(socket, &QTcpSocket::readyRead, socket, [socket, more] {
            // The blank line ends the request's head. Answering before it would mean answering a
            // request that has not arrived yet.
            if (socket->readAll().contains("\r\n\r\n")) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Transfer-Encoding: chunked\r\n\r\n");
                more();
            }
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        connect(socket, &QTcpSocket::disconnected, socket, [&closed, socket] {
            closed = true;
            socket->deleteLater();
        });
    });
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->send(object, QStringLiteral("http://127.0.0.1:%1/endless").arg(endless.serverPort()), "list",
                         Params()));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusFailure));
    QCOMPARE(object->getRtn()->errorCode(), QStringLiteral("reply too large"));
    // The failure can be told before the server's side sees the connection close, so the closing
    // is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(closed, YVTestWaitMs);
    // The client stops reading at the cap and closes: what was sent past it is at most what the
    // sockets and the system's buffers on both sides hold (about 100 KiB here), never a stream.
    QVERIFY2(sent < YVQDataEngine::maxReplyBytes() + 8 * 1024 * 1024, qPrintable(QString::number(sent)));
    engine->releaseSignalObject(object);
    YVQDataEngine::setMaxReplyBytes(cap);
}

void TestDataEngine::largeDownloadIsStreamedToItsFile()
{
    // A download is not bound by the reply cap: it is written as it arrives.
    const qint64 cap = YVQDataEngine::maxReplyBytes();
    // The file below is 2 MiB, 32 times this cap, so a download measured against the cap would
    // fail.
    YVQDataEngine::setMaxReplyBytes(64 * 1024);
#ifdef Q_OS_UNIX
    // The usual mask, under which a private part file and a new file differ.
    const mode_t mask = ::umask(022);
#endif
    YVTestReply ok;
    ok.body = QByteArray(2 * 1024 * 1024, 'd');
    server->enqueue("/files/big.bin", ok);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->download(object, server->url("/files/big.bin")));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusSuccess));
    // The reply data of a download is the full path of the saved file, not its content.
    const QString saved = object->getReplyData().toString();
    QCOMPARE(QFileInfo(saved).fileName(), QString("big.bin"));
    QCOMPARE(QFileInfo(saved).size(), qint64(2 * 1024 * 1024));
    // No part file is left behind.
    QCOMPARE(QDir(YVQDataEngine::downloadFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"big.bin"});
    // It is readable as any new file of the user is, not kept private as its part file was.
    QFile fresh(YVQDataEngine::downloadFolder() + QStringLiteral("/fresh.bin"));
    // A file made the ordinary way shows which permissions the user's mask gives. Comparing with
    // it avoids writing down a mode that holds for one system. NewOnly makes the opening fail if
    // the name is already taken.
    QVERIFY(fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    const QFileDevice::Permissions usual = fresh.permissions();
    fresh.close();
    fresh.remove();
    QCOMPARE(QFile::permissions(saved), usual);
#ifdef Q_OS_UNIX
    ::umask(mask);
#endif
    engine->releaseSignalObject(object);
    YVQDataEngine::setMaxReplyBytes(cap);
}

// A new object can be read at once: return record and page exist from the start, so callers need
// no null check, and the reply data is an empty string and not an invalid variant. Its status is
// already 0, the same value as success, so the status alone does not tell whether an answer has
// come.
void TestDataEngine::signalObjectStartsEmpty()
{
    YVQSignalObject *object = engine->getSignalObject();
    // Without a parent nothing deletes the object by itself, which is why the tests hand it back
    // with releaseSignalObject().
    QVERIFY(object->parent() == nullptr);
    QCOMPARE(object->getReplyStatus(), 0);
    QCOMPARE(object->getRequestType(), YVQDeRequestPost);
    QVERIFY(object->getParamsMap()->isEmpty());
    QVERIFY(object->getReplyData().isValid());
    QCOMPARE(object->getReplyData(), QVariant(QString("")));
    QVERIFY(object->getRtn());
    QVERIFY(object->getPage());
    QCOMPARE(object->getRtn()->message(), QString());
    QCOMPARE(object->getPage()->pageCnt(), QString());
    // Asked for while the first is still in use, so the engine must not hand out the same object
    // twice.
    YVQSignalObject *another = engine->getSignalObject();
    QVERIFY(another != object);
    engine->releaseSignalObject(another);
    engine->releaseSignalObject(object);
}

void TestDataEngine::signalObjectSetters()
{
    YVQSignalObject object;
    object.getRtn()->setDetailedMessage("kept");
    // Sets four of the record's five texts. The detailed message is not among them and keeps what
    // it had.
    object.setRtn("failed", "E1", "bad", "4");
    QCOMPARE(object.getRtn()->status(), QString("failed"));
    QCOMPARE(object.getRtn()->errorCode(), QString("E1"));
    QCOMPARE(object.getRtn()->message(), QString("bad"));
    QCOMPARE(object.getRtn()->recordCount(), QString("4"));
    QCOMPARE(object.getRtn()->detailedMessage(), QString("kept"));
    object.setPage("3", "2", "10", "25");
    QCOMPARE(object.getPage()->pageCnt(), QString("3"));
    QCOMPARE(object.getPage()->curPage(), QString("2"));
    QCOMPARE(object.getPage()->pageSize(), QString("10"));
    QCOMPARE(object.getPage()->totalCnt(), QString("25"));

    object.setParamsMap({{"a", "1"}, {"b", "2"}});
    // Replaces the whole map and does not merge: afterwards "c" is the one key, and "a" and "b"
    // are gone.
    object.setParamsMap({{"c", "3"}});
    QCOMPARE(object.getParamsMap()->keys(), QStringList{"c"});
    object.setParamsMap({});
    QVERIFY(object.getParamsMap()->isEmpty());
    // The pointer leads to the object's own map, so a value put in here is part of the object at
    // once.
    object.getParamsMap()->insert("d", "4");
    QCOMPARE(object.getParamsMap()->value("d"), QString("4"));

    QCOMPARE(object.setReturnObjectString("list"), 0);
    QCOMPARE(object.getReturnObjectString(), QString("list"));
    // The numbers behind the request types are fixed here: 0 form post, 1 get, 2 download, 3
    // upload.
    object.setRequestTypeGet();
    QCOMPARE(int(object.getRequestType()), 1);
    object.setRequestTypeDownload();
    QCOMPARE(int(object.getRequestType()), 2);
    object.setRequestTypeUpload();
    QCOMPARE(int(object.getRequestType()), 3);
    object.setRequestTypeNormal();
    QCOMPARE(int(object.getRequestType()), 0);

    QSignalSpy spy(&object, &YVQSignalObject::notify);
    // The signal carries the object itself, which lets one handler serve several objects and still
    // know which was answered.
    object.notifyReplied();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<YVQSignalObject *>(), &object);

    // A type outside the four sends nothing.
    object.setRequestType(static_cast<YVQDeRequestType>(7));
    object.setUrl(server->urlString("/never"));
    object.reSend();
    // Waits the full 200 ms when nothing comes. A request sent by mistake would arrive within that
    // time.
    QVERIFY(!server->waitForRequests(1, 200));
}

// The form of the body: pairs in key order, each ended by "&", the last one included. A space
// becomes %20 and a real plus sign %2B, so {"b": "x y", "a": "1+1"} gives a=1%2B1&b=x%20y&.
void TestDataEngine::formBody_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("key order and encoding")
        << Params{{"b", "x y"}, {"a", "1+1"}} << QByteArray("a=1%2B1&b=x%20y&");
    // QMap orders its keys by character code, where "B" (66) comes before "a" (97).
    QTest::newRow("upper case first") << Params{{"a", "1"}, {"B", "2"}} << QByteArray("B=2&a=1&");
    // No parameters give an empty body, without even a lone "&".
    QTest::newRow("empty map") << Params{} << QByteArray("");
    QTest::newRow("unreserved kept") << Params{{"v", "-._~AZaz09"}} << QByteArray("v=-._~AZaz09&");
    QTest::newRow("separators escaped") << Params{{"v", "&="}} << QByteArray("v=%26%3D&");
    QTest::newRow("chinese as utf-8")
        << Params{{"name", QStringLiteral("船")}} << QByteArray("name=%E8%88%B9&");
    // A value is cut at its first NUL: "ab", NUL, "cd" goes out as "ab". The closing "&" still
    // follows, so the pairs after it would not be harmed.
    QTest::newRow("ends at nul") << Params{{"v", QString("ab") + QChar(0) + "cd"}} << QByteArray("v=ab&");
    // An empty value keeps its key, so the server can tell an empty field from one that was not
    // sent.
    QTest::newRow("empty value") << Params{{"curPage", "1"}, {"key", ""}} << QByteArray("curPage=1&key=&");
    QTest::newRow("slash and percent") << Params{{"p", "a/b%c"}} << QByteArray("p=a%2Fb%25c&");
}

// Checks the encoding by itself first and then on the wire, where the same bytes must arrive as a
// form post.
void TestDataEngine::formBody()
{
    QFETCH(Params, params);
    QFETCH(QByteArray, body);
    QCOMPARE(YVQDataEngine::formBody(params), body);

    server->enqueue("/sys/list", YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QCOMPARE(sendAndWait(object, "/sys/list", "list", params), 1);
    const YVTestRequest request = server->lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/sys/list"));
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The server takes state-changing requests only with the client's own header.
    QVERIFY(!request.header("X-Yorvan-Client").isEmpty());
    // The object remembers URL, parameters and reply key of what it was sent with. Sending it
    // again later rests on these.
    QCOMPARE(object->getUrl(), server->urlString("/sys/list"));
    QCOMPARE(*object->getParamsMap(), params);
    QCOMPARE(object->getReturnObjectString(), QString("list"));
    engine->releaseSignalObject(object);
}

// One send with a list of maps makes one request for each map, and each is answered with a notify
// of its own. The call returns the reply of the last request, which is also the one the object
// points to.
void TestDataEngine::listFormSendsEachMap()
{
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QNetworkReply *last = engine->send(object, server->urlString("/batch"), "list",
                                       QList<Params>{{{"n", "1"}}, {{"n", "2"}}, {{"n", "3"}}});
    QVERIFY(last);
    QCOMPARE(object->getNetworkReply(), last);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, YVTestWaitMs);
    QStringList bodies;
    for (const YVTestRequest &request : server->requests())
        bodies.append(QString::fromLatin1(request.body));
    // The requests run side by side and may reach the server in any order, so the bodies are
    // compared sorted.
    bodies.sort();
    QCOMPARE(bodies, (QStringList{"n=1&", "n=2&", "n=3&"}));
    // Nothing to send, or no object to send it for, gives a null reply and no notify: a caller
    // that waited for one would wait for ever.
    QVERIFY(!engine->send(object, server->urlString("/batch"), "list", QList<Params>{}));
    QVERIFY(!engine->send(nullptr, server->urlString("/batch"), "list", Params{}));
    engine->releaseSignalObject(object);
}

// The columns are the parameters, the text the log line must show, and a value it must not
// contain. Keys are recognised by a part of their name and in either case, as userPwd, PSWD and
// TDto.empIdcard show. Where a row has two secrets, the second is covered by the *** in the
// expected text.
void TestDataEngine::requestLogMasksSecrets_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("login") << Params{{"j_username", "001-admin"}, {"j_password", "s3cret"}}
                           << "j_password=***&j_username=001-admin&"
                           << "s3cret";
    QTest::newRow("password change") << Params{{"password", "newOne"}, {"passwordOld", "oldOne"}}
                                     << "password=***&passwordOld=***&"
                                     << "oldOne";
    QTest::newRow("pwd and psw") << Params{{"userPwd", "p1"}, {"PSWD", "p2"}, {"name", "p3"}}
                                 << "PSWD=***&name=p3&userPwd=***&"
                                 << "p1";
    QTest::newRow("record fields") << Params{{"TDto.empIdcard", "110105199001011234"}, {"pageNo", "2"}}
                                   << "TDto.empIdcard=***&pageNo=2&"
                                   << "110105199001011234";
}

void TestDataEngine::requestLogMasksSecrets()
{
    QFETCH(Params, params);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    // The object's name appears in the log line, and the start of that line is checked below.
    object->setObjectName("login");
    g_log.clear();
    // Installed around the sending alone and taken out before the first check, so that a failed
    // check is printed as usual.
    QtMessageHandler previous = qInstallMessageHandler(captureLog);
    QNetworkReply *reply = engine->send(object, server->urlString("/login"), "list", params);
    qInstallMessageHandler(previous);
    QVERIFY(reply);
    // value(0) gives an empty string when nothing was logged. The check below then fails, where
    // at(0) would crash.
    const QString line = g_log.value(0);
    QVERIFY2(line.startsWith(
                 "[DataEngine] request[<b><font color=black>login</font></b>]: <a  target=_blank href=\""),
             qPrintable(line));
    QVERIFY2(line.contains(shown), qPrintable(line));
    QVERIFY2(!line.contains(hidden), qPrintable(line));
    // Made after the sending, yet nothing is missed: the answer is handled in the event loop, and
    // that does not run until the wait.
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(spy.wait(YVTestWaitMs));
    // The server still gets the real value.
    QVERIFY(server->lastRequest().body == YVQDataEngine::formBody(params));
    engine->releaseSignalObject(object);
}

// An upload's parameters travel in the address, since the body is taken up by the file. They are
// written as in a form body, with the closing "&". Without parameters there is no question mark
// either.
void TestDataEngine::uploadIsByteExact_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("with parameters") << Params{{"id", "7"}, {"name", "a b"}}
                                     << QByteArray("/upload?id=7&name=a%20b&");
    QTest::newRow("without parameters") << Params{} << QByteArray("/upload");
}

void TestDataEngine::uploadIsByteExact()
{
    QFETCH(Params, params);
    QFETCH(QByteArray, target);
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.dwg");
    // Bytes that a conversion to text would spoil: a Windows line end, a NUL and a byte that is
    // not valid UTF-8. The NUL is appended by itself because a C string would end at it.
    QByteArray content("line1\r\nline2");
    content.append('\0');
    content.append("\xff tail");
    {
        // The block closes the file, which also writes it out, before the upload reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    server->enqueue("/upload", YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->upload(object, server->urlString("/upload"), "list", path, params));
    QVERIFY(spy.wait(YVTestWaitMs));
    const YVTestRequest request = server->lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, target);
    // The boundary is a fixed text, so the whole body can be compared byte for byte. In the body
    // each boundary line has two more dashes in front, and the last one two behind as well, as
    // multipart requires.
    QCOMPARE(request.header("Content-Type"),
             QByteArray("multipart/form-data; boundary=---------------------------7da1be3530afc"));
    QVERIFY(!request.header("X-Yorvan-Client").isEmpty());
    // Only the base name travels; the local folders stay private.
    const QByteArray expected = QByteArray("\r\n-----------------------------7da1be3530afc\r\n"
                                           "Content-Disposition: form-data; name=\"upload\"; "
                                           "filename=\"drawing.dwg\"\r\n"
                                           "Content-Type: application/octet-stream\r\n\r\n") +
                                content + "\r\n-----------------------------7da1be3530afc--\r\n";
    QCOMPARE(request.body, expected);
    QCOMPARE(object->getRequestType(), YVQDeRequestUpload);
    QCOMPARE(object->getUrl(), server->urlString("/upload"));
    // The local path is kept among the object's parameters under "__filename__", where a later
    // resend finds it. It is not sent: the address checked above does not contain it.
    Params stored = params;
    stored.insert("__filename__", path);
    QCOMPARE(*object->getParamsMap(), stored);
    QCOMPARE(object->getReplyStatus(), 0);
    engine->releaseSignalObject(object);
}

// When the file cannot be read the call returns null before it touches the object: type, reply key
// and parameters are those from before. No notify follows, so the caller has to look at the
// returned pointer.
void TestDataEngine::uploadOfMissingFileSendsNothing()
{
    YVQSignalObject *object = engine->getSignalObject();
    object->setReturnObjectString("before");
    QVERIFY(
        !engine->upload(object, server->urlString("/upload"), "list", "/no/such/file.txt", {{"id", "1"}}));
    QCOMPARE(object->getRequestType(), YVQDeRequestPost);
    QCOMPARE(object->getReturnObjectString(), QString("before"));
    QVERIFY(object->getParamsMap()->isEmpty());
    QVERIFY(!server->waitForRequests(1, 200));
    engine->releaseSignalObject(object);
}

// Each row downloads one address as many times as it has names, and each download must get the
// next name. The number goes before the last dot: archive.tar.gz is followed by archive.tar(1).gz.
void TestDataEngine::downloadNaming_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("extension") << "/files/report.pdf"
                               << QStringList{"report.pdf", "report(1).pdf", "report(2).pdf"};
    QTest::newRow("no extension") << "/files/manual" << QStringList{"manual", "manual(1)", "manual(2)"};
    QTest::newRow("two dots") << "/a.b/archive.tar.gz"
                              << QStringList{"archive.tar.gz", "archive.tar(1).gz", "archive.tar(2).gz"};
    // A dot at the very start begins no extension, so the number goes to the end: .profile(1), not
    // (1).profile.
    QTest::newRow("leading dot") << "/files/.profile" << QStringList{".profile", ".profile(1)"};
    QTest::newRow("escaped name") << "/files/ship%20list.xls"
                                  << QStringList{"ship list.xls", "ship list(1).xls"};
    QTest::newRow("query ignored") << "/get/plan.doc?id=3" << QStringList{"plan.doc", "plan(1).doc"};
    // The name is taken after decoding. "..%2F..%2Fevil.txt" becomes "../../evil.txt", and the
    // part after the last slash is what remains, so the file stays inside the download folder.
    QTest::newRow("encoded slashes") << "/x/..%2F..%2Fevil.txt" << QStringList{"evil.txt"};
}

void TestDataEngine::downloadNaming()
{
    QFETCH(QString, path);
    QFETCH(QStringList, names);
    const QString folder = YVQDataEngine::downloadFolder();
    QCOMPARE(folder, QDir::cleanPath(root.path() + "/data/tmp"));
    // The answer repeats the address asked for, which makes the content of a saved file tell which
    // request it came from.
    server->setHandler([](const YVTestRequest &request) {
        YVTestReply reply;
        reply.body = "content of " + request.target;
        return reply;
    });
    YVQSignalObject *object = engine->getSignalObject();
    for (const QString &name : names) {
        // Asked before the download, this gives the name the download will get: the first that is
        // still free. It is worked out from the files already there, so in the next round the
        // answer is the next number.
        QCOMPARE(YVQDataEngine::downloadFilePath(server->url(path)), folder + "/" + name);
        // A new spy in each round, so the count of 1 holds for this download alone.
        QSignalSpy spy(object, &YVQSignalObject::notify);
        QVERIFY(engine->download(object, server->url(path)));
        QCOMPARE(object->getRequestType(), YVQDeRequestDownload);
        QVERIFY(spy.wait(YVTestWaitMs));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(object->getReplyStatus(), 0);
        QCOMPARE(object->getReplyData().toString(), folder + "/" + name);
        QFile file(folder + "/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "content of " + server->lastRequest().target);
        QCOMPARE(server->lastRequest().method, QByteArray("GET"));
    }
    // Hidden files are listed too, for .profile and for any part file that was left. There must be
    // as many files as downloads, so none was overwritten.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), names.size());
    QCOMPARE(QDir(root.path()).entryList(QDir::Files).size(), 0);
    engine->releaseSignalObject(object);
}

// Addresses that leave no usable file name: an empty one after the last slash, or "." and "..",
// which are folders. The escaped forms must be recognised too, since %2E is a dot.
void TestDataEngine::downloadRefusesNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/files/";
    QTest::newRow("root") << "/";
    QTest::newRow("dot") << "/files/%2E";
    QTest::newRow("dot dot") << "/files/%2E%2E";
    QTest::newRow("encoded dot dot") << "/files/..%2F..%2F..";
}

// The request is sent all the same, and the refusal comes through notify as a failed reply. The
// caller therefore handles a bad name in the same place as any other failure. downloadFilePath()
// answers such an address with an empty string.
void TestDataEngine::downloadRefusesNames()
{
    QFETCH(QString, path);
    // The server does send content, so an empty folder afterwards shows that it was refused and
    // not that there was nothing to save.
    server->setDefaultReply(YVTestReply::json("data"));
    QCOMPARE(YVQDataEngine::downloadFilePath(server->url(path)), QString());
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->download(object, server->url(path)));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), 1001);
    QCOMPARE(object->getRtn()->errorCode(), QString("file name error"));
    QVERIFY(!object->getRtn()->message().isEmpty());
    QVERIFY(QDir(YVQDataEngine::downloadFolder()).isEmpty());
    QCOMPARE(QDir(root.path()).entryList(QDir::Files).size(), 0);
    engine->releaseSignalObject(object);
}

void TestDataEngine::downloadFailures()
{
    YVQSignalObject *object = engine->getSignalObject();
    // A status the network layer lets through but that is no 200 saves nothing.
    YVTestReply noContent;
    // 204 counts as success for the network layer, so no network error is raised. The engine must
    // look at the status itself, or it would save an empty file.
    noContent.status = 204;
    server->enqueue("/files/a.txt", noContent);
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->download(object, server->url("/files/a.txt")));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), 1001);
    QCOMPARE(object->getRtn()->errorCode(), QString("204"));
    QVERIFY(QDir(YVQDataEngine::downloadFolder()).isEmpty());

    // A file that cannot be written is a failure too.
    QDir(YVQDataEngine::downloadFolder()).removeRecursively();
    // A plain file now stands where the folder should be, so no file can be created under it.
    // Unlike taking away write permission, this also works when the tests run as an administrator.
    QFile blocker(YVQDataEngine::downloadFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    YVTestReply ok;
    ok.body = "bytes";
    server->enqueue("/files/a.txt", ok);
    // Set back by hand so that the 1001 checked below can come from the second download alone.
    object->setReplyStatus(0);
    QVERIFY(engine->download(object, server->url("/files/a.txt")));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), 1001);
    QCOMPARE(object->getRtn()->errorCode(), QString("file write error"));
    QVERIFY(object->getRtn()->message().contains("a.txt"));
    QFile::remove(YVQDataEngine::downloadFolder());
    engine->releaseSignalObject(object);
}

// One row for each way an answer can go once the network layer has accepted it. The page starts as
// "p" in all four texts and the data as "previous", so a row shows whether each was set, reset or
// left alone.
void TestDataEngine::replyRoads_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("replyStatus");
    QTest::addColumn<QStringList>("rtn");  // status, errorCode, message, recordCount
    QTest::addColumn<QStringList>("page"); // pageCnt, curPage, pageSize, totalCnt
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<bool>("warning");

    // What two empty JSON objects in the list become.
    const QVariantList twoMaps{QVariantMap(), QVariantMap()};
    // The return record for an answer without a usable rtn part. All such rows end in the same
    // texts, whatever was wrong with the body.
    const QStringList unknown{"", "unknow error", "unknow error", "0"};
    // A failed answer sets the paging to the first page of one, ten to a page and none in total,
    // in place of what an earlier answer left.
    const QStringList defaultPage{"1", "1", "10", "0"};
    QTest::newRow("success") << 200 << kEnvelope << "list" << 0 << QStringList{"0", "", "ok", "2"}
                             << QStringList{"3", "1", "10", "25"} << QVariant(twoMaps) << false;
    // The key decides which part of the answer becomes the data. When it is not there, the request
    // still succeeds with return record and page filled, and the data is an invalid variant.
    QTest::newRow("other key") << 200 << kEnvelope << "rows" << 0 << QStringList{"0", "", "ok", "2"}
                               << QStringList{"3", "1", "10", "25"} << QVariant() << false;
    // The body is read up to its first NUL. What follows here is not JSON, and reading on would
    // turn a good answer into a failed one.
    QByteArray withNul = kEnvelope;
    withNul.append('\0');
    withNul.append("trailing junk");
    QTest::newRow("cut at nul") << 200 << withNul << "list" << 0 << QStringList{"0", "", "ok", "2"}
                                << QStringList{"3", "1", "10", "25"} << QVariant(twoMaps) << false;
    // An empty body fails in the same way as a broken one but is not logged as incorrect JSON. The
    // previous data stays in the object, so a handler must look at the status before it uses the
    // data.
    QTest::newRow("empty body") << 200 << QByteArray() << "list" << 1001 << unknown << defaultPage
                                << QVariant("previous") << false;
    QTest::newRow("not json") << 200 << QByteArray("plain words") << "list" << 1001 << unknown << defaultPage
                              << QVariant("previous") << true;
    QTest::newRow("no rtn") << 200 << QByteArray(R"({"list": []})") << "list" << 1001 << unknown
                            << defaultPage << QVariant("previous") << false;
    QTest::newRow("null rtn") << 200 << QByteArray(R"({"rtn": null, "list": []})") << "list" << 1001
                              << unknown << defaultPage << QVariant("previous") << false;
    QTest::newRow("array on top") << 200 << QByteArray(R"([{"rtn": {}}])") << "list" << 1001 << unknown
                                  << defaultPage << QVariant("previous") << false;
    // The reply status tells whether an answer could be read, not whether the server did what was
    // asked. Here it is 0 although rtn says "failed", so callers have to check rtn as well. With
    // no page part, the old page stays.
    QTest::newRow("server failure is still delivered")
        << 200 << QByteArray(R"({"rtn": {"status": "failed", "errorCode": "E9", "message": "no rights"}})")
        << "list" << 0 << QStringList{"failed", "E9", "no rights", ""} << QStringList{"p", "p", "p", "p"}
        << QVariant() << false;
    // For a status other than 200 the number itself serves as error code and as message.
    QTest::newRow("204") << 204 << QByteArray() << "list" << 1001 << QStringList{"", "204", "204", "0"}
                         << defaultPage << QVariant("previous") << false;
    QTest::newRow("304 with envelope")
        << 304 << QByteArray() << "list" << 1001 << QStringList{"", "304", "304", "0"} << defaultPage
        << QVariant("previous") << false;
}

void TestDataEngine::replyRoads()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(QString, key);
    QFETCH(int, replyStatus);
    QFETCH(QStringList, rtn);
    QFETCH(QStringList, page);
    QFETCH(QVariant, data);
    QFETCH(bool, warning);

    YVTestReply reply = YVTestReply::json(body, httpStatus);
    server->enqueue("/road", reply);
    YVQSignalObject *object = engine->getSignalObject();
    // Old values of an earlier answer, each different from what any row expects a reset to give.
    object->setPage("p", "p", "p", "p");
    object->setReplyData(QString("previous"));
    object->getRtn()->setDetailedMessage("stale detail");
    g_log.clear();
    QtMessageHandler previous = qInstallMessageHandler(captureLog);
    const int notifications = sendAndWait(object, "/road", key, {});
    qInstallMessageHandler(previous);
    QCOMPARE(notifications, 1);
    QCOMPARE(object->getReplyStatus(), replyStatus);
    const YVQDtoRtn *r = object->getRtn();
    QCOMPARE((QStringList{r->status(), r->errorCode(), r->message(), r->recordCount()}), rtn);
    const YVQDtoPage *p = object->getPage();
    QCOMPARE((QStringList{p->pageCnt(), p->curPage(), p->pageSize(), p->totalCnt()}), page);
    // Compared as variants, so an invalid one (key missing) and an empty string would not be taken
    // for the same.
    QCOMPARE(object->getReplyData(), data);
    // The envelope's detailedMessage is not copied, and no stale detail stays behind.
    QCOMPARE(r->detailedMessage(), QString());
    QCOMPARE(g_log.contains("YVQDataEngine:: QJson data is not correct."), warning);
    QVERIFY(g_log.contains("[DataEngine] reply gotten[<b><font color=black></font></b>]"));
    engine->releaseSignalObject(object);
}

// A list that is not paged answers without a page part, and the paging then stays as it was. The
// data may be of any JSON type: here it is the number 5 and not a list.
void TestDataEngine::replyWithoutPageKeepsPaging()
{
    server->enqueue("/road", YVTestReply::json(R"({"rtn": {"status": "success"}, "list": 5})"));
    YVQSignalObject *object = engine->getSignalObject();
    object->setPage("9", "8", "7", "6");
    QCOMPARE(sendAndWait(object, "/road", "list", {}), 1);
    QCOMPARE(object->getPage()->pageCnt(), QString("9"));
    QCOMPARE(object->getPage()->totalCnt(), QString("6"));
    QCOMPARE(object->getReplyData().toInt(), 5);
    engine->releaseSignalObject(object);
}

// The error codes are Qt's numbers for network errors and not HTTP statuses: HTTP 404 gives 203,
// HTTP 401 gives 204, and the 401 in the row for HTTP 500 is Qt's internal server error. A message
// that begins with "*" has to be contained in the real one; the others must match exactly.
void TestDataEngine::networkErrors_data()
{
    QTest::addColumn<YVTestReply>("reply");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");

    YVTestReply dropped;
    dropped.drop = true;
    QTest::newRow("closed")
        << dropped << "2"
        << "Remote Host Closed"
        << "the remote server closed the connection prematurely, before the entire reply was "
           "received and processed";
    QTest::newRow("404") << YVTestReply::json("", 404) << "203"
                         << "Content Not Found"
                         << "the remote content was not found at the server (similar to HTTP error 404)";
    // The answer carries a complete envelope, yet it is not read: the network error decides, and
    // the user gets its text.
    QTest::newRow("401")
        << YVTestReply::json(kEnvelope, 401) << "204"
        << "Authentication Required"
        << "the remote server requires authentication to serve the content but the credentials "
           "provided were not accepted (if any)";
    QTest::newRow("403") << YVTestReply::json("", 403) << "201"
                         << "Content Access Denied"
                         << "the access to the remote content was denied (similar to HTTP error 401)";
    // A busy server is said to be so once: the message says what to do, no detail repeats it.
    QTest::newRow("503") << YVTestReply::json("", 503) << "403"
                         << "Server Busy: please try again in a moment."
                         << "";
    // 500 is no code of the table: the reply's own text stands in.
    QTest::newRow("500") << YVTestReply::json("", 500) << "401"
                         << "*Internal Server Error"
                         << "";
    // A refusal the server says why in, as a short plain text: its sentence is what the user reads.
    const auto plain = [](int status, const QByteArray &body) {
        // Builds a refusal with a plain text body. The content type is what marks it as a sentence
        // for the user and not a page.
        YVTestReply reply;
        reply.status = status;
        reply.body = body;
        reply.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
        return reply;
    };
    // Line breaks and the spaces around them are folded into one space and the last line break is
    // dropped, so the text fits a message box: "full:", new line, "the upload" becomes "full: the
    // upload".
    QTest::newRow("507 saying why") << plain(507, "The server's disk is full:\n the upload was not stored.\n")
                                    << "499"
                                    << "The server's disk is full: the upload was not stored."
                                    << "";
    QTest::newRow("503 saying why, in Chinese") << plain(503, "您正在处理的请求过多；请在其中一个得到答复后再试。\n")
                                                << "403"
                                                << "您正在处理的请求过多；请在其中一个得到答复后再试。"
                                                << "";
    // The server's sentence replaces the message alone. The detail still comes from the table of
    // errors, since 299 has an entry there and 499 has none.
    QTest::newRow("413 saying why") << plain(413, "The upload quota is used up.\n") << "299"
                                    << "The upload quota is used up."
                                    << "an unknown error related to the remote content was detected";
    // 2048 characters are more than is accepted as a sentence, so the reply's own short error text
    // is shown in its place.
    QTest::newRow("a text too long to be a sentence") << plain(507, QByteArray(2048, 'x')) << "499"
                                                      << "*server replied"
                                                      << "";
}

void TestDataEngine::networkErrors()
{
    QFETCH(YVTestReply, reply);
    QFETCH(QString, errorCode);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    server->setDefaultReply(reply); // also for the network layer's own retry of a dropped request
    YVQSignalObject *object = engine->getSignalObject();
    // Values of an earlier, successful answer. The checks below show which of them a network error
    // clears.
    object->setRtn("success", "old code", "old message", "3");
    object->setPage("2", "2", "2", "2");
    QCOMPARE(sendAndWait(object, "/err", "list", {}), 1);
    QCOMPARE(object->getReplyStatus(), 1001);
    QCOMPARE(object->getRtn()->errorCode(), errorCode);
    // A text made by Qt contains the address with its changing port, so it cannot be compared as a
    // whole.
    if (message.startsWith('*'))
        QVERIFY2(object->getRtn()->message().contains(message.mid(1)),
                 qPrintable(object->getRtn()->message()));
    else
        QCOMPARE(object->getRtn()->message(), message);
    QCOMPARE(object->getRtn()->detailedMessage(), detail);
    // The return record is the failed request's alone: an earlier answer's status and count go.
    QCOMPARE(object->getRtn()->status(), QString());
    QCOMPARE(object->getRtn()->recordCount(), QString());
    // A network error leaves the paging alone, unlike an answer that arrived but could not be
    // read, which resets it (see replyRoads_data()).
    QCOMPARE(object->getPage()->pageCnt(), QString("2"));
    engine->releaseSignalObject(object);
}

// A refused request is sent again at most three times: four refusals make four requests and a
// failure, two make three requests and an answer. Without a Retry-After header, or with one of 120
// seconds, the first refusal is final.
void TestDataEngine::busyServerIsAskedAgain_data()
{
    QTest::addColumn<QList<int>>("refusals"); // the statuses refused with before the envelope
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::addColumn<int>("requests"); // that reach the server
    QTest::addColumn<int>("replyStatus");
    QTest::newRow("busy once") << QList<int>{503} << QByteArray("0") << 2 << 0;
    QTest::newRow("too many of the user's") << QList<int>{429, 429} << QByteArray("0") << 3 << 0;
    QTest::newRow("busy past the retries") << QList<int>{503, 503, 503, 503} << QByteArray("0") << 4 << 1001;
    QTest::newRow("no pause given") << QList<int>{503} << QByteArray() << 1 << 1001;
    QTest::newRow("a pause too long") << QList<int>{503} << QByteArray("120") << 1 << 1001;
}

// A form post the server refuses for the moment, saying when to come back, is sent again then, a
// few times; without a pause, or with one too long, the user is told at once.
void TestDataEngine::busyServerIsAskedAgain()
{
    QFETCH(QList<int>, refusals);
    QFETCH(QByteArray, retryAfter);
    QFETCH(int, requests);
    QFETCH(int, replyStatus);
    // Queued replies are used up first and the default reply answers afterwards, so the good
    // answer comes after exactly the refusals of the row.
    for (int status : refusals) {
        YVTestReply busy = YVTestReply::json("", status);
        if (!retryAfter.isEmpty())
            busy.withHeader("Retry-After", retryAfter);
        server->enqueue("/busy", busy);
    }
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    // One notify, however many attempts were made: a refusal that will be followed by another
    // attempt is not told to the object's user.
    QCOMPARE(sendAndWait(object, "/busy", "list", {}), 1);
    QCOMPARE(object->getReplyStatus(), replyStatus);
    QCOMPARE(server->requests().size(), requests);
    engine->releaseSignalObject(object);
}

// An object sent again and again (a list's) gets its few pauses for each request, not for its life.
void TestDataEngine::busyPausesStartAfreshWithEachRequest()
{
    YVTestReply busy = YVTestReply::json("", 503);
    busy.withHeader("Retry-After", "0");
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    // Three refusals use up all the retries of one request. If the count belonged to the object,
    // the first refusal of the second round would already be final.
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 3; ++i)
            server->enqueue("/busy", busy);
        QCOMPARE(sendAndWait(object, "/busy", "list", {}), 1);
        QCOMPARE(object->getReplyStatus(), 0);
        // Three refused attempts and the answered one make four requests a round: 4 after the
        // first, 8 after the second.
        QCOMPARE(server->requests().size(), round * 4);
    }
    engine->releaseSignalObject(object);
}

// The request asked again is the one refused, and only while it is its object's latest: of two
// refused, the later is asked again; a redirect's follow-up is never asked again (the server
// handled the request that redirected it).
void TestDataEngine::busyServerGetsTheRequestItRefused()
{
    YVTestReply busy = YVTestReply::json("", 503);
    busy.withHeader("Retry-After", "0");
    // Two refusals for two requests, so each is refused once, whichever arrives first.
    server->enqueue("/busy", busy);
    server->enqueue("/busy", busy);
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->send(object, server->urlString("/busy"), "list", {{{"n", "first"}}, {{"n", "second"}}}));
    // The first request tells its refusal and the second its answer, which makes two notifies. On
    // the server there are three requests, because the second alone was sent twice.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(server->requests().size(), 3, YVTestWaitMs);
    QList<QByteArray> bodies;
    for (const YVTestRequest &request : server->requests())
        bodies << request.body;
    QCOMPARE(bodies.count("n=first&"), 1);
    QCOMPARE(bodies.count("n=second&"), 2);

    // The post is redirected, and the address it is sent on to refuses it with a pause of 0
    // seconds. Elsewhere that would bring a retry; here it is a failure at once, so just these two
    // requests join the three before: 5.
    server->enqueue("/moved", YVTestReply::redirect("/handled"));
    server->enqueue("/handled", busy);
    QCOMPARE(sendAndWait(object, "/moved", "list", {{"n", "third"}}), 1);
    QCOMPARE(object->getReplyStatus(), 1001);
    QCOMPARE(server->requests().size(), 5);
    engine->releaseSignalObject(object);
}

void TestDataEngine::refusedPostIsNotSentAfterALaterOne_data()
{
    // The later post is sent with the refused one, before its refusal comes; or once it has come,
    // while the refused one waits to be sent again.
    QTest::addColumn<bool>("together");
    // A pause of one second leaves time to send the later post while the first one waits. In the
    // other row both are already out, so no pause is needed.
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::newRow("later one sent while the refused one waits") << false << QByteArray("1");
    QTest::newRow("later one on its way when the refusal comes") << true << QByteArray("0");
}

// A form post the server refused for the moment is not sent again once its object has sent a later
// one: arriving after that one, it would save an older state over a newer. Its refusal is reported
// instead ("Server Busy"), and the later one is answered as usual.
void TestDataEngine::refusedPostIsNotSentAfterALaterOne()
{
    QFETCH(bool, together);
    QFETCH(QByteArray, retryAfter);
    YVTestReply busy = YVTestReply::json("", 503);
    busy.withHeader("Retry-After", retryAfter);
    // One refusal is queued, so the first post to arrive gets it, and whatever comes next gets the
    // good answer.
    server->enqueue("/save", busy);
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    // What each notify told: the reply status and the message.
    QList<QPair<int, QString>> told;
    connect(object, &YVQSignalObject::notify, this,
            [&told, object] { told << qMakePair(object->getReplyStatus(), object->getRtn()->message()); });
    const Params older{{"state", "older"}};
    const Params newer{{"state", "newer"}};
    if (together) {
        QVERIFY(engine->send(object, server->urlString("/save"), "list", QList<Params>{older, newer}));
    } else {
        // The pointer turns null when the engine deletes the reply, which it does once the refusal
        // has been read. This gives the test a moment to wait for although nothing has been told.
        const QPointer<QNetworkReply> refused =
            engine->send(object, server->urlString("/save"), "list", older);
        QVERIFY(refused);
        // The refusal has come: the post waits to be sent again, nothing told yet.
        QTRY_VERIFY_WITH_TIMEOUT(refused.isNull(), YVTestWaitMs);
        QVERIFY(told.isEmpty());
        QVERIFY(engine->send(object, server->urlString("/save"), "list", newer));
    }
    // Both posts report: one its refusal, the other its answer. Sending a newer post must not make
    // the older one vanish without a word, since its state was not saved.
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, YVTestWaitMs);
    QList<QByteArray> bodies;
    for (const YVTestRequest &request : server->requests())
        bodies << request.body;
    // Exactly two bodies, so the older state did not reach the server a second time.
    QCOMPARE(bodies, (QList<QByteArray>{"state=older&", "state=newer&"}));
    // The refusal says what to do.
    QVERIFY(std::any_of(told.cbegin(), told.cend(), [](const QPair<int, QString> &t) {
        return t.first == YVQSignalObject::StatusFailure && t.second.startsWith(QLatin1String("Server Busy: please try again"));
    }));
    QCOMPARE(
        std::count_if(told.cbegin(), told.cend(),
                      [](const QPair<int, QString> &t) { return t.first == YVQSignalObject::StatusSuccess; }),
        1);
    // Told in the order they were sent, when the refusal came first: the object ends with the later.
    if (!together)
        QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusSuccess));
    engine->releaseSignalObject(object);
}

namespace {

// A refusal with the pause given in seconds. It saves repeating the header in the tests that need
// several of them.
YVTestReply busyFor(const QByteArray &seconds)
{
    YVTestReply busy = YVTestReply::json("", 503);
    busy.withHeader("Retry-After", seconds);
    return busy;
}

// Its message "later" tells this answer apart from kEnvelope, whose message is "ok".
const QByteArray kLaterEnvelope = R"({"rtn": {"status": "success", "message": "later"}, "list": []})";

} // namespace

// The order of events is the same in each row: the later request is refused, then the earlier one
// is answered while the later waits out its second, and then the later is tried again.
void TestDataEngine::busyRetriesCountForEachRequest_data()
{
    QTest::addColumn<YVTestReply>("earlier");
    QTest::addColumn<QList<YVTestReply>>("later");
    // What each notify told: reply status, the return record's status, errorCode, message and
    // recordCount, and how many times the later request had reached the server by then.
    QTest::addColumn<QList<QStringList>>("told");

    // The last text is the count of later requests at that moment. It is 1 here, as the earlier
    // answer comes during the first pause.
    const QStringList earlierAnswered{"0", "0", "", "ok", "2", "1"};
    // Told at the fourth attempt, the first one and three retries. Status and record count are
    // empty: nothing of the earlier answer may show through.
    const QStringList laterRefused{"1001", "", "403", "Server Busy: please try again in a moment.", "", "4"};
    // The first pause is a full second so that the earlier answer falls within it. The others are
    // 0, which keeps the test short.
    const QList<YVTestReply> refusedPastItsRetries{busyFor("1"), busyFor("0"), busyFor("0"), busyFor("0")};
    QTest::newRow("earlier answered, later refused past its retries")
        << YVTestReply::json(kEnvelope) << refusedPastItsRetries
        << QList<QStringList>{earlierAnswered, laterRefused};
    QTest::newRow("earlier failed, later refused past its retries")
        << YVTestReply::json("", 404) << refusedPastItsRetries
        << QList<QStringList>{{"1001", "", "203", "Content Not Found", "", "1"}, laterRefused};
    QTest::newRow("earlier answered, later answered once asked again")
        << YVTestReply::json(kEnvelope) << QList<YVTestReply>{busyFor("1"), YVTestReply::json(kLaterEnvelope)}
        << QList<QStringList>{earlierAnswered, {"0", "success", "", "later", "", "2"}};
}

// A refused request is sent again at most MaxBusyRetries times, however its object's other
// requests are answered meanwhile; each notify tells one request's answer, whole.
void TestDataEngine::busyRetriesCountForEachRequest()
{
    QFETCH(YVTestReply, earlier);
    QFETCH(QList<YVTestReply>, later);
    QFETCH(QList<QStringList>, told);
    // Any further attempt is refused too, and counted.
    server->setDefaultReply(busyFor("0"));
    // Every notify is written down at once, because all requests of an object share its one return
    // record and the next answer overwrites it.
    YVQSignalObject *object = engine->getSignalObject();
    QList<QStringList> notified;
    connect(object, &YVQSignalObject::notify, this, [&](YVQSignalObject *o) {
        const YVQDtoRtn *r = o->getRtn();
        notified << QStringList{QString::number(o->getReplyStatus()),
                                r->status(),
                                r->errorCode(),
                                r->message(),
                                r->recordCount(),
                                QString::number(requestsFor("/later"))};
        if (r->errorCode() == "403")
            QCOMPARE(r->detailedMessage(), QString());
    });
    sendEarlierAndRefusedLater(object, earlier, later);
    // Without this the test would go on after a failed helper and wait for notifies that cannot
    // come.
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(notified.size(), told.size(), YVTestWaitMs);
    QCOMPARE(notified, told);
    // Counted again at the end, so that an attempt made after the last notify would show up.
    QCOMPARE(requestsFor("/later"), told.last().last().toInt());
    engine->releaseSignalObject(object);
}

// Each row names what the handler does and what may still follow from it. The last number is how
// many times the later request may have been sent in all: 2 when the retry takes place, 1 when it
// is dropped.
void TestDataEngine::handlerWhileARetryWaits_data()
{
    QTest::addColumn<QString>("handler");         // what the earlier answer's handler does
    QTest::addColumn<QList<QStringList>>("told"); // reply status, message, later's requests by then
    QTest::addColumn<int>("laterSent");

    // The handler runs while the later request has been sent once and waits for its retry.
    const QStringList earlierAnswered{"0", "ok", "1"};
    // The timer of the retry runs in any event loop, so the retry goes out and is answered while
    // the first handler has not yet returned.
    QTest::newRow("opens a nested event loop")
        << "nested loop" << QList<QStringList>{earlierAnswered, {"0", "later", "2"}} << 2;
    QTest::newRow("sends another request on the object")
        << "send" << QList<QStringList>{earlierAnswered, {"1001", "Server Busy: please try again in 1 second(s).", "1"}, {"0", "another", "1"}}
        << 1;
    // With the object gone there is nobody left to tell: the waiting retry is dropped and no
    // second notify comes.
    QTest::newRow("releases the object") << "release" << QList<QStringList>{earlierAnswered} << 1;
}

// The handler of an earlier answer may open a modal box, send again or release its object while a
// refused later request waits: the later is sent again only while it is its object's latest, of
// an object still alive, and never twice for one refusal.
void TestDataEngine::handlerWhileARetryWaits()
{
    QFETCH(QString, handler);
    QFETCH(QList<QStringList>, told);
    QFETCH(int, laterSent);
    server->enqueue("/another", YVTestReply::json(R"({"rtn": {"status": "success", "message": "another"}})"));
    YVQSignalObject *object = engine->getSignalObject();
    QList<QStringList> notified;
    // Points to the nested loop while it runs and is null otherwise. It lets the second notify,
    // which arrives inside that loop, end it.
    QEventLoop *box = nullptr;
    connect(object, &YVQSignalObject::notify, this, [&](YVQSignalObject *o) {
        notified << QStringList{QString::number(o->getReplyStatus()), o->getRtn()->message(),
                                QString::number(requestsFor("/later"))};
        if (box && notified.size() == told.size())
            box->quit();
        // The action belongs to the first notify alone. Without this a "send" would set off the
        // next one without end.
        if (notified.size() > 1)
            return;
        if (handler == "nested loop") {
            QEventLoop loop;
            box = &loop;
            // Ends the nested loop if the expected notify never comes, so the test fails and does
            // not hang.
            QTimer::singleShot(YVTestWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
            // The loop is about to go out of scope, and a later notify must not call quit() on it.
            box = nullptr;
        } else if (handler == "send") {
            // The new request becomes the object's latest, so the waiting one is given up and its
            // refusal is told: its message names the pause, "in 1 second(s)", where a pause of 0
            // reads "in a moment".
            QVERIFY(engine->send(o, server->urlString("/another"), "list", Params{}));
        } else {
            engine->releaseSignalObject(o);
        }
    });
    sendEarlierAndRefusedLater(object, YVTestReply::json(kEnvelope),
                               {busyFor("1"), YVTestReply::json(kLaterEnvelope)});
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(notified.size(), told.size(), YVTestWaitMs);
    QCOMPARE(notified, told);

    // A request refused for as long, later, is sent again after the later's pause has passed.
    YVQSignalObject *marker = engine->getSignalObject();
    // The marker is refused with the same pause of one second, but later. Once it has been sent
    // again and answered, the later request's pause is over too, and a wrong second attempt would
    // have been counted by now.
    server->enqueue("/marker", busyFor("1"));
    server->enqueue("/marker", YVTestReply::json(kEnvelope));
    QCOMPARE(sendAndWait(marker, "/marker", "list", {}), 1);
    QCOMPARE(requestsFor("/marker"), 2);
    QCOMPARE(requestsFor("/later"), laterSent);
    QCOMPARE(notified, told);
    engine->releaseSignalObject(marker);
    // In the "release" row the handler has already handed the object back, and that must not be
    // done twice.
    if (handler != "release")
        engine->releaseSignalObject(object);
}

void TestDataEngine::redirectsCountForEachRequest_data()
{
    // Each request's path names its hops: "/a/3" is redirected to "/a/2" and so on, "/a/0" answered.
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    // A path of the earlier request. When the server sees it, the later request is sent.
    QTest::addColumn<QByteArray>("laterSentAt");  // empty: with the earlier
    QTest::addColumn<QList<QStringList>>("told"); // reply status and message, sorted
    // Six hops in all, which is over the limit of five if they were counted together. Each request
    // has three of its own and must be answered.
    QTest::newRow("two requests redirected three times each")
        << "/a/3"
        << "/b/3" << QByteArray() << QList<QStringList>{{"0", "a"}, {"0", "b"}};
    // Five hops are followed, so six are one too many. The later request goes out when /a/3
    // arrives, after three hops. If it set a shared count back to 0, the earlier would reach /a/0
    // and wrongly succeed.
    QTest::newRow("a later request sent amid an earlier's six redirects")
        << "/a/6"
        << "/b/1" << QByteArray("/a/3")
        << QList<QStringList>{{"0", "b"}, {"1001", "The server redirected the request too many times."}};
}

// At most MaxRedirects hops are followed for each request: another request of its object neither
// spends them nor gives them back.
void TestDataEngine::redirectsCountForEachRequest()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QFETCH(QByteArray, laterSentAt);
    QFETCH(QList<QStringList>, told);
    // Splitting "/a/3" gives an empty text, "a" and "3", so part 1 names the request and part 2
    // the hops still to go. The final answer carries the name as its message.
    server->setHandler([](const YVTestRequest &request) {
        const QList<QByteArray> parts = request.path.split('/');
        const int hops = parts.value(2).toInt();
        if (hops > 0)
            return YVTestReply::redirect("/" + parts.value(1) + "/" + QByteArray::number(hops - 1));
        return YVTestReply::json(R"({"rtn": {"status": "success", "message": ")" + parts.value(1) + R"("}})");
    });
    YVQSignalObject *object = engine->getSignalObject();
    QList<QStringList> notified;
    connect(object, &YVQSignalObject::notify, this, [&](YVQSignalObject *o) {
        notified << QStringList{QString::number(o->getReplyStatus()), o->getRtn()->message()};
    });
    if (laterSentAt.isEmpty()) {
        QVERIFY(engine->send(object, server->urlString(later), "list", Params{}));
    } else {
        // Sent from within the server's signal, which puts the request at an exact point in the
        // chain without any waiting.
        connect(server, &YVTestHttpServer::requestReceived, this, [&](const YVTestRequest &request) {
            if (request.path == laterSentAt)
                QVERIFY(engine->send(object, server->urlString(later), "list", Params{}));
        });
    }
    QVERIFY(engine->send(object, server->urlString(earlier), "list", Params{}));
    QTRY_COMPARE_WITH_TIMEOUT(notified.size(), 2, YVTestWaitMs);
    // Which of the two is answered first is not fixed, so they are compared in sorted order.
    std::sort(notified.begin(), notified.end());
    QCOMPARE(notified, told);
    engine->releaseSignalObject(object);
}

// Two requests of one object under different reply keys: each answer's data is read under its
// own request's key, not under the key the object was sent with last.
void TestDataEngine::answerIsReadUnderItsOwnKey()
{
    server->enqueue("/first", YVTestReply::json(R"({"rtn": {"status": "success"}, "first": "a"})"));
    server->enqueue("/second", YVTestReply::json(R"({"rtn": {"status": "success"}, "second": "b"})"));
    YVQSignalObject *object = engine->getSignalObject();
    QStringList data;
    connect(object, &YVQSignalObject::notify, this,
            [&](YVQSignalObject *o) { data << o->getReplyData().toString(); });
    QVERIFY(engine->send(object, server->urlString("/first"), "first", Params{}));
    QVERIFY(engine->send(object, server->urlString("/second"), "second", Params{}));
    QTRY_COMPARE_WITH_TIMEOUT(data.size(), 2, YVTestWaitMs);
    data.sort();
    QCOMPARE(data, (QStringList{"a", "b"}));
    // The object itself keeps the last key, which is the one a resend would use.
    QCOMPARE(object->getReturnObjectString(), QString("second"));
    engine->releaseSignalObject(object);
}

// An object that downloaded and then posts: the post's answer is read as an envelope, not saved as
// a file, and the object is sent again as a post. The download's return holds nothing of the
// failed post before it.
void TestDataEngine::postAfterADownloadIsReadAsAPost()
{
    server->enqueue("/form", YVTestReply::json("", 404));
    YVTestReply file;
    file.body = "bytes";
    server->enqueue("/files/x.bin", file);
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QCOMPARE(sendAndWait(object, "/form", "list", {}), 1);
    QCOMPARE(object->getRtn()->message(), QString("Content Not Found"));

    QVERIFY(engine->download(object, server->url("/files/x.bin")));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), 0);
    QCOMPARE(object->getReplyData().toString(), YVQDataEngine::downloadFolder() + "/x.bin");
    const YVQDtoRtn *r = object->getRtn();
    // A download has no envelope, so all five texts must be empty. The failed post before it has
    // just filled some of them.
    QCOMPARE((QStringList{r->status(), r->errorCode(), r->message(), r->detailedMessage(), r->recordCount()}),
             QStringList(5, QString()));

    QCOMPARE(sendAndWait(object, "/form", "list", {{"n", "1"}}), 1);
    QCOMPARE(object->getReplyStatus(), 0);
    QCOMPARE(object->getReplyData(), QVariant(QVariantList{QVariantMap(), QVariantMap()}));
    QCOMPARE(object->getRtn()->message(), QString("ok"));
    // Still the one file from the download: the post's answer did not end up on the disk.
    QCOMPARE(QDir(YVQDataEngine::downloadFolder()).entryList(QDir::Files), QStringList{"x.bin"});

    // Marks the object for resendAll(), as an expired session would. The request repeated must be
    // the last one, the post with n=1, and not the download.
    object->setReplyStatus(YVQSignalObject::StatusResend);
    server->clearRequests();
    engine->resendAll();
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(server->lastRequest().method, QByteArray("POST"));
    QCOMPARE(server->lastRequest().target, QByteArray("/form"));
    QCOMPARE(server->lastRequest().body, QByteArray("n=1&"));
    QCOMPARE(object->getReplyStatus(), 0);
    QCOMPARE(object->getReplyData().toList().size(), 2);
    engine->releaseSignalObject(object);
}

// 404 has a text in the engine's table and 500 has none. The second failure must therefore replace
// the texts actively, or the user would read "Content Not Found" for a server error.
void TestDataEngine::networkErrorClearsStaleTexts()
{
    server->enqueue("/err", YVTestReply::json("", 404));
    server->enqueue("/err", YVTestReply::json("", 500));
    YVQSignalObject *object = engine->getSignalObject();
    QCOMPARE(sendAndWait(object, "/err", "list", {}), 1);
    QCOMPARE(object->getRtn()->message(), QString("Content Not Found"));
    QCOMPARE(sendAndWait(object, "/err", "list", {}), 1);
    QCOMPARE(object->getRtn()->errorCode(), QString("401"));
    QVERIFY(object->getRtn()->message() != QString("Content Not Found"));
    QCOMPARE(object->getRtn()->detailedMessage(), QString());
    engine->releaseSignalObject(object);
}

void TestDataEngine::refusedConnection()
{
    // Port 0 lets the system choose a free port. After closing, nobody listens there, so the
    // connection is refused at once and without waiting for a timeout.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->send(object, QString("http://127.0.0.1:%1/sys/x").arg(port), "list", Params{}));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(object->getRtn()->errorCode(), QString("1"));
    QCOMPARE(object->getRtn()->message(), QString("Connection Refused"));
    QCOMPARE(object->getRtn()->detailedMessage(),
             QString("the remote server refused the connection (the server is not accepting requests)"));
    QCOMPARE(object->getReplyStatus(), 1001);
    engine->releaseSignalObject(object);
}

// Each location is the answer to the request before it, and finalTarget is the last address that
// reaches the server. "ABS" is replaced by the server's address, which is not known until it runs.
void TestDataEngine::redirects_data()
{
    QTest::addColumn<QList<QByteArray>>("locations");
    QTest::addColumn<int>("replyStatus");
    QTest::addColumn<QByteArray>("finalTarget");
    // Resolved against the address that redirected: "next" from /a/start leads to /a/next, not to
    // /next.
    QTest::newRow("relative") << QList<QByteArray>{"next"} << 0 << QByteArray("/a/next");
    QTest::newRow("root relative") << QList<QByteArray>{"/b/c"} << 0 << QByteArray("/b/c");
    QTest::newRow("absolute") << QList<QByteArray>{"ABS/abs/x"} << 0 << QByteArray("/abs/x");
    QTest::newRow("five hops") << QList<QByteArray>{"/1", "/2", "/3", "/4", "/5"} << 0 << QByteArray("/5");
    // The fifth hop leads to /5, which answers with the sixth redirect. That one is not followed,
    // so /5 stays the last address and the request fails.
    QTest::newRow("six hops fail") << QList<QByteArray>{"/1", "/2", "/3", "/4", "/5", "/6"} << 1001
                                   << QByteArray("/5");
    // An empty location stands for a 302 without a Location header, which names no place to go on
    // to.
    QTest::newRow("no target fails") << QList<QByteArray>{""} << 1001 << QByteArray("/a/start");
}

void TestDataEngine::redirects()
{
    QFETCH(QList<QByteArray>, locations);
    QFETCH(int, replyStatus);
    QFETCH(QByteArray, finalTarget);
    QByteArray from = "/a/start";
    for (QByteArray location : locations) {
        location.replace("ABS", server->urlString().toUtf8());
        // The reply for the next hop has to be queued under the path the client will really ask
        // for, so the location is resolved here as the client resolves it.
        const QByteArray resolved = QUrl(server->urlString(QString::fromUtf8(from)))
                                        .resolved(QUrl(QString::fromUtf8(location)))
                                        .path()
                                        .toUtf8();
        server->enqueue(from,
                        location.isEmpty() ? YVTestReply::json("", 302) : YVTestReply::redirect(location));
        from = resolved;
    }
    // The good answer waits at the end of the chain. In the rows that fail it is never fetched.
    server->enqueue(from, YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QCOMPARE(sendAndWait(object, "/a/start", "list", {{"k", "v"}}), 1);
    // Gives surplus requests 200 ms to appear. Five hops make six requests with the first one, and
    // six locations make no more than that, since the sixth is not followed.
    QVERIFY(
        !QTest::qWaitFor([&]() { return server->requestCount() > qMin<int>(locations.size(), 5) + 1; }, 200));
    QCOMPARE(object->getReplyStatus(), replyStatus);
    QCOMPARE(server->lastRequest().target, finalTarget);
    if (replyStatus == 0) {
        QCOMPARE(server->lastRequest().method, QByteArray("POST"));
        // The follow-up stays a post but carries no form body: the parameters go to the first
        // address alone.
        QCOMPARE(server->lastRequest().body, QByteArray());
        QCOMPARE(object->getRtn()->message(), QString("ok"));
    } else {
        // The HTTP status of the redirect that was not followed serves as the error code.
        QCOMPARE(object->getRtn()->errorCode(), QString("302"));
    }
    // What the caller sent stays as it was.
    QCOMPARE(object->getUrl(), server->urlString("/a/start"));
    QCOMPARE(object->getParamsMap()->value("k"), QString("v"));
    QCOMPARE(server->requests().first().body, QByteArray("k=v&"));
    engine->releaseSignalObject(object);
}

void TestDataEngine::redirectedDownloadStaysGet()
{
    server->enqueue("/dl/old.txt", YVTestReply::redirect("/dl/new.txt"));
    YVTestReply file;
    file.body = "moved content";
    server->enqueue("/dl/new.txt", file);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->download(object, server->url("/dl/old.txt")));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(spy.count(), 1);
    // A redirected form post goes on as a post, while a redirected download goes on as a get.
    QCOMPARE(server->lastRequest().method, QByteArray("GET"));
    QCOMPARE(object->getReplyStatus(), 0);
    // The file is named after the address that delivered it, not after the one asked for.
    QCOMPARE(object->getReplyData().toString(), YVQDataEngine::downloadFolder() + "/new.txt");
    engine->releaseSignalObject(object);
}

void TestDataEngine::redirectToLocalFileIsRefused_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("download") << true;
    QTest::newRow("form post") << false;
}

void TestDataEngine::redirectToLocalFileIsRefused()
{
    QFETCH(bool, download);
    // A server's redirect must not make the client read (and save) a file of the user's machine.
    const QString secret = root.filePath(QStringLiteral("secret.txt"));
    QFile file(secret);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("local secret");
    file.close();
    // The location is a file address of a file that really exists. If it were followed, the
    // content could be read, so the failure below does not come from a missing file.
    server->enqueue("/dl/report.txt", YVTestReply::redirect(QUrl::fromLocalFile(secret).toEncoded()));
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    if (download)
        QVERIFY(engine->download(object, server->url("/dl/report.txt")));
    else
        QVERIFY(engine->send(object, server->urlString("/dl/report.txt"), "list", Params()));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(object->getReplyStatus(), 1001);
    QCOMPARE(object->getRtn()->errorCode(), QString("302"));
    // Nothing was copied into the download folder under the file's own name either.
    QVERIFY(!QFile::exists(YVQDataEngine::downloadFolder() + "/secret.txt"));
    engine->releaseSignalObject(object);
}

// Three objects for three cases: one waits to be sent again, one was answered and needs nothing,
// and one was marked but released before the resend. The first alone may go out.
void TestDataEngine::resendAfterSessionExpiry()
{
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *waiting = engine->getSignalObject();
    YVQSignalObject *done = engine->getSignalObject();
    YVQSignalObject *released = engine->getSignalObject();
    QSignalSpy waitingSpy(waiting, &YVQSignalObject::notify);
    QSignalSpy doneSpy(done, &YVQSignalObject::notify);
    // The waiting object sent two requests through the list form: it still goes out once.
    QVERIFY(engine->send(waiting, server->urlString("/equ/list"), "list",
                         QList<Params>{{{"page", "1"}}, {{"page", "2"}}}));
    QVERIFY(engine->send(done, server->urlString("/equ/other"), "list", Params{{"x", "1"}}));
    QVERIFY(engine->send(released, server->urlString("/equ/gone"), "list", Params{{"y", "1"}}));
    QVERIFY(server->waitForRequests(4));
    // All answers have to be in before a status is set by hand, or a late answer would overwrite
    // the 1002.
    QTRY_COMPARE_WITH_TIMEOUT(waitingSpy.count(), 2, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(doneSpy.count(), 1, YVTestWaitMs);
    waiting->setReplyStatus(1002);
    released->setReplyStatus(1002);
    // Still marked as waiting when it is handed back. resendAll() must not send for an object
    // nobody holds any more.
    engine->releaseSignalObject(released);
    server->clearRequests();

    engine->resendAll();
    QVERIFY(waitingSpy.wait(YVTestWaitMs));
    // Waits in vain for a second request, which shows that one went out and no more.
    QVERIFY(!server->waitForRequests(2, 300));
    QCOMPARE(server->requestCount(), 1);
    QCOMPARE(server->lastRequest().target, QByteArray("/equ/list"));
    // The object keeps the last of the two maps, so that is what is sent again.
    QCOMPARE(server->lastRequest().body, QByteArray("page=2&"));
    // The answer has taken the object out of the waiting state. The second resendAll() below finds
    // nothing to do for that reason.
    QCOMPARE(waiting->getReplyStatus(), 0);

    // Nothing waits any more: nothing goes out.
    server->clearRequests();
    engine->resendAll();
    QVERIFY(!server->waitForRequests(1, 200));
    engine->releaseSignalObject(waiting);
    engine->releaseSignalObject(done);
}

// A resend follows the object's request type: an upload posts the file with the same address and
// body, and a download fetches again.
void TestDataEngine::resendOfUploadPostsTheFileAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.xls");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cells");
    }
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->upload(object, server->urlString("/up"), "list", path, {{"id", "7"}}));
    QVERIFY(spy.wait(YVTestWaitMs));
    const YVTestRequest first = server->lastRequest();
    object->setReplyStatus(1002);
    server->clearRequests();
    engine->resendAll();
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(server->requestCount(), 1);
    QCOMPARE(server->lastRequest().target, first.target);
    // The boundary does not change between requests, so the two bodies can be compared as they
    // are.
    QCOMPARE(server->lastRequest().body, first.body);
    // After the resend the path and the other parameters are still there, so the object could be
    // sent a third time.
    QCOMPARE(object->getParamsMap()->value("__filename__"), path);
    QCOMPARE(object->getParamsMap()->value("id"), QString("7"));

    // A re-sent download is fetched again the same way.
    YVTestReply file;
    file.body = "again";
    server->setDefaultReply(file);
    QVERIFY(engine->download(object, server->url("/files/x.bin")));
    QVERIFY(spy.wait(YVTestWaitMs));
    object->setReplyStatus(1002);
    engine->resendAll();
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(server->lastRequest().method, QByteArray("GET"));
    // The first x.bin is still in the folder, so the second fetch gets the next free name and does
    // not overwrite it.
    QCOMPARE(object->getReplyData().toString(), YVQDataEngine::downloadFolder() + "/x(1).bin");
    engine->releaseSignalObject(object);
}

// The object is handed back while two of its requests are open. Their answers must not reach the
// handler of the former user, but they still come out of the engine's own dataArrived, with the
// raw bytes.
void TestDataEngine::releaseWhileInFlight()
{
    YVTestReply held = YVTestReply::json(kEnvelope);
    held.hold = true;
    server->setDefaultReply(held);
    YVQSignalObject *object = engine->getSignalObject();
    bool reached = false;
    connect(object, &YVQSignalObject::notify, this, [&]() { reached = true; });
    QVERIFY(
        engine->send(object, server->urlString("/slow"), "list", QList<Params>{{{"n", "1"}}, {{"n", "2"}}}));
    // Both requests are known to be at the server before the object goes, so the release really
    // falls between question and answer.
    QTRY_COMPARE_WITH_TIMEOUT(server->heldCount(), 2, YVTestWaitMs);
    engine->releaseSignalObject(object);
    // Set up before the held answers are let go, so neither of them can be missed.
    QSignalSpy arrived(engine, &YVQDataEngine::dataArrived);
    server->releaseHeld();
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 2, YVTestWaitMs);
    QVERIFY(!reached);
    QCOMPARE(arrived.at(0).at(0).toByteArray(), kEnvelope);
}

// The object is deleted directly this time, without the engine being told. The engine must notice
// that it is gone when the answer comes and must not write to it.
void TestDataEngine::deleteWhileInFlight()
{
    YVTestReply held = YVTestReply::json(kEnvelope);
    held.hold = true;
    server->setDefaultReply(held);
    auto *object = new YVQSignalObject;
    QVERIFY(engine->send(object, server->urlString("/slow"), "list", Params{}));
    QTRY_COMPARE_WITH_TIMEOUT(server->heldCount(), 1, YVTestWaitMs);
    delete object;
    QSignalSpy arrived(engine, &YVQDataEngine::dataArrived);
    server->releaseHeld();
    QVERIFY(arrived.wait(YVTestWaitMs));

    // A handler may release its object inside notify.
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *selfReleasing = engine->getSignalObject();
    bool handled = false;
    connect(selfReleasing, &YVQSignalObject::notify, this, [&](YVQSignalObject *o) {
        handled = true;
        // After this call the object may not be used by the engine either, although the engine is
        // still inside the notify it sent.
        engine->releaseSignalObject(o);
    });
    QVERIFY(engine->send(selfReleasing, server->urlString("/fast"), "list", Params{}));
    QTRY_VERIFY_WITH_TIMEOUT(handled, YVTestWaitMs);
}

// A request with no object has nowhere to put status or data, so the answer is available through
// dataArrived alone and comes as raw bytes, without being read as an envelope. It goes out as a
// post with an empty body.
void TestDataEngine::unboundRequestReportsData()
{
    server->enqueue("/ping", YVTestReply::json("pong"));
    QSignalSpy arrived(engine, &YVQDataEngine::dataArrived);
    QVERIFY(engine->send(server->url("/ping")));
    QVERIFY(arrived.wait(YVTestWaitMs));
    QCOMPARE(arrived.at(0).at(0).toByteArray(), QByteArray("pong"));
    QCOMPARE(server->lastRequest().method, QByteArray("POST"));
    QCOMPARE(server->lastRequest().body, QByteArray());
}

// The cookie set by the first answer must go with the next request, as the server's session
// depends on it. Name and value are sent back; the Path part stays with the client and decides for
// which addresses the cookie holds.
void TestDataEngine::cookiesTravel()
{
    server->enqueue("/j_security_check",
                    YVTestReply::json(kEnvelope).withHeader("Set-Cookie", "JSESSIONID=abc123; Path=/"));
    server->setDefaultReply(YVTestReply::json(kEnvelope));
    YVQSignalObject *object = engine->getSignalObject();
    QCOMPARE(sendAndWait(object, "/j_security_check", "list", {{"j_username", "001-admin"}}), 1);
    QCOMPARE(sendAndWait(object, "/sys/next", "list", {}), 1);
    QCOMPARE(server->lastRequest().header("Cookie"), QByteArray("JSESSIONID=abc123"));
    // Cookies are matched by host and path and not by port, and the jar lives as long as the
    // engine. The cookie therefore stays there for later requests to the same host.
    QCOMPARE(engine->getNetWorkCookieJar()->cookiesForUrl(server->url("/sys")).size(), 1);
    engine->releaseSignalObject(object);
}

// The defaults are checked first: the server's certificate is verified, the protocol is TLS 1.2 or
// later, and no extra CA file is set.
void TestDataEngine::tlsSettings()
{
    const QSslConfiguration configuration = engine->sslConfiguration();
    QCOMPARE(configuration.peerVerifyMode(), QSslSocket::VerifyPeer);
    QCOMPARE(configuration.protocol(), QSsl::TlsV1_2OrLater);
    QCOMPARE(engine->caCertificateFile(), QString());
    // The extra file adds to the system's certificates. After a file without any, the number must
    // be the same: neither more nor, through a failed load, none.
    const int systemCount = QSslConfiguration::systemCaCertificates().size();

    QTemporaryDir dir;
    // A file that holds no certificate adds none and does not break the settings.
    const QString bogus = dir.filePath("none.pem");
    QFile file(bogus);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a certificate");
    file.close();
    engine->setCaCertificateFile(bogus);
    QCOMPARE(engine->caCertificateFile(), bogus);
    QCOMPARE(engine->sslConfiguration().caCertificates().size(), systemCount);
    // A bad file must not switch off the verification.
    QCOMPARE(engine->sslConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
    // The setting belongs to the shared engine, and the later TLS tests expect to start without a
    // CA file.
    engine->setCaCertificateFile(QString());
}

void TestDataEngine::tlsFailureIsRequestFailure()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend");
    // A peer that answers a TLS hello with plain text.
    QTcpServer plain;
    QVERIFY(plain.listen(QHostAddress::LocalHost, 0));
    // The client's first bytes are a TLS hello. They are read and thrown away, and the answer to
    // them is no TLS record, so the handshake fails before any request is sent.
    connect(&plain, &QTcpServer::newConnection, this, [&plain]() {
        QTcpSocket *socket = plain.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
        });
    });
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->send(object, QString("https://127.0.0.1:%1/login").arg(plain.serverPort()), "list",
                         Params{}));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), 1001);
    // Qt's number for a failed TLS handshake. It goes the same way as any other network error,
    // through notify with status 1001.
    QCOMPARE(object->getRtn()->errorCode(), QString("6"));
    QCOMPARE(object->getRtn()->message(), QString("Ssl Handshake Failed"));
    engine->releaseSignalObject(object);
}

// Sends the same request twice to the same server, first without and then with its certificate in
// the CA file. What changes between them is that one setting, so the setting must be what makes
// the second succeed.
void TestDataEngine::tlsVerifiesPeerAgainstCaFile()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend");
    // A self-signed certificate for 127.0.0.1 made for this test only.
    const QString data = qEnvironmentVariable("YV_TEST_SOURCE_DIR") + QStringLiteral("/dataengine/data/");
    const QString certPath = data + QStringLiteral("test-server.pem");
    QFile keyFile(data + QStringLiteral("test-server.key"));
    QVERIFY2(keyFile.open(QIODevice::ReadOnly), qPrintable(keyFile.fileName()));
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certPath);
    // fromPath() gives an empty list for a missing file. Without this check first() below would be
    // called on it.
    QCOMPARE(certificates.size(), 1);

    // A TLS server whose certificate no system CA signed.
    QSslServer tls;
    QSslConfiguration serverConfiguration = QSslConfiguration::defaultConfiguration();
    serverConfiguration.setLocalCertificate(certificates.first());
    serverConfiguration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    // The server does not ask the client for a certificate. The client's check of the server is
    // what is tested.
    serverConfiguration.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setSslConfiguration(serverConfiguration);
    QVERIFY(tls.listen(QHostAddress::LocalHost, 0));
    connect(&tls, &QSslServer::pendingConnectionAvailable, this, [&tls]() {
        // One signal may stand for several connections that are ready, so all of them are taken.
        while (QTcpSocket *socket = tls.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                // The first bytes may hold only a part of the request's head, so the answer waits
                // for the blank line that ends it.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                // The length tells the client where the answer ends, since this server leaves the
                // connection open.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kEnvelope.size()) +
                              "\r\n\r\n" + kEnvelope);
            });
        }
    });
    const QString url = QString("https://127.0.0.1:%1/sys/list").arg(tls.serverPort());

    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    QVERIFY(engine->send(object, url, "list", Params{}));
    QVERIFY(spy.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), 1001);
    // Refused for the certificate: it is signed by itself, and no CA the client knows vouches for
    // it.
    QCOMPARE(object->getRtn()->errorCode(), QString("6"));

    // Trusting the server's certificate through the CA file setting lets the request through.
    engine->setCaCertificateFile(certPath);
    QVERIFY(engine->send(object, url, "list", Params{}));
    QVERIFY(spy.wait(YVTestWaitMs));
    // Set back before the result is checked, since a failed check leaves the test at once and
    // would leave the certificate trusted for the rest of the run.
    engine->setCaCertificateFile(QString());
    QVERIFY2(object->getReplyStatus() == 0,
             qPrintable(object->getRtn()->errorCode() + " " + object->getRtn()->message()));
    QCOMPARE(object->getRtn()->message(), QString("ok"));
    engine->releaseSignalObject(object);
}

// Runs the tests under a QCoreApplication: they need an event loop for the network but no display.
QTEST_GUILESS_MAIN(TestDataEngine)
#include "tst_dataengine.moc"

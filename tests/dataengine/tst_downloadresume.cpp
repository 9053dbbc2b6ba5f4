// A download that breaks off resumes where it stopped when the server allows ranges: one notify,
// one file byte for byte, progress over the whole file, nothing else left in the download folder;
// a resume answered with the whole file starts again; attempts that bring nothing end in the
// ordinary failure, and a caller who aborts or goes away stops them.
#include "YVQDataEngine.h"
#include "YVQDownloadReply.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVTestHttpServer.h"
#include "YVTestWait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// How the server answers one request for the file: the file (the part asked for), of which only
// `cut` bytes are sent before the connection closes (or, with stall, goes silent); or, when status
// is set, a refusal with it.
struct Turn
{
    int cut = -1;
    bool stall = false;
    int status = 0;
    QByteArray retryAfter;
};

Turn cut(int bytes, bool stall = false)
{
    return Turn{bytes, stall, 0, {}};
}

Turn refusal(int status, const QByteArray &retryAfter = {})
{
    return Turn{-1, false, status, retryAfter};
}

const Turn kWhole;
const QByteArray kTag = "\"f1-100000\"";

QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// A server that allows ranges: the rest asked for (206) when the request names this very file by
// its tag, else the whole file (200).
YVTestReply fileAnswer(const YVTestRequest &request, const QByteArray &content, const QByteArray &tag)
{
    YVTestReply reply;
    reply.headers = {{"Accept-Ranges", "bytes"}, {"ETag", tag}};
    const QByteArray range = request.header("Range");
    if (range.startsWith("bytes=") && range.endsWith('-') && request.header("If-Range") == tag) {
        const qint64 first = range.mid(6, range.size() - 7).toLongLong();
        reply.status = 206;
        reply.headers.append({"Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                   QByteArray::number(content.size() - 1) + '/' +
                                                   QByteArray::number(content.size())});
        reply.body = content.mid(first);
    } else {
        reply.body = content;
    }
    return reply;
}

QStringList downloadFolderEntries()
{
    return QDir(YVQDataEngine::downloadFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Turn)
Q_DECLARE_METATYPE(QList<Turn>)

class TestDownloadResume : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resumesWhereItStopped_data();
    void resumesWhereItStopped();
    void resumeAnsweredWithTheWholeFileStartsAgain();
    void notResumedWithoutAValidator_data();
    void notResumedWithoutAValidator();
    void brokenResumeFails_data();
    void brokenResumeFails();
    void givesUpAfterFruitlessAttempts_data();
    void givesUpAfterFruitlessAttempts();
    void callerWhoLeavesStopsTheAttempts_data();
    void callerWhoLeavesStopsTheAttempts();

private:
    // Answers the n-th request with the n-th turn (the last one again after the end).
    void serve(const QList<Turn> &turns, const QByteArray &content);

    YVQDataEngine *engine = nullptr;
    std::unique_ptr<YVTestHttpServer> server;
    QTemporaryDir root;
    const QByteArray content = randomBytes(1024 * 1024, 7);
};

void TestDownloadResume::initTestCase()
{
    QVERIFY(root.isValid());
    qputenv("YV_INSTALL_ROOT", root.path().toUtf8());
    engine = YVQDataEngine::getYVQDataEngine();
    YVQDownloadReply::setFirstPauseMs(1);
}

void TestDownloadResume::init()
{
    server = std::make_unique<YVTestHttpServer>();
    QVERIFY(server->start());
    QDir(YVQDataEngine::downloadFolder()).removeRecursively();
    QDir().mkpath(YVQDataEngine::downloadFolder());
}

void TestDownloadResume::cleanup()
{
    server.reset();
}

void TestDownloadResume::serve(const QList<Turn> &turns, const QByteArray &body)
{
    auto served = std::make_shared<int>(0);
    server->setHandler([turns, body, served](const YVTestRequest &request) {
        const Turn turn = turns.at(qMin(*served, int(turns.size()) - 1));
        ++*served;
        if (turn.status != 0) {
            YVTestReply refused;
            refused.status = turn.status;
            refused.body = "busy";
            if (!turn.retryAfter.isEmpty())
                refused.headers.append({"Retry-After", turn.retryAfter});
            return refused;
        }
        YVTestReply reply = fileAnswer(request, body, kTag);
        reply.cutAfter = turn.cut;
        reply.stall = turn.stall;
        return reply;
    });
}

void TestDownloadResume::resumesWhereItStopped_data()
{
    QTest::addColumn<QList<Turn>>("turns");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("connection closed") << QList<Turn>{cut(300000), kWhole} << 0;
    // Each cut brings the file further, so there are more than the fruitless attempts allowed.
    QList<Turn> many;
    for (int i = 0; i <= YVQDownloadReply::MaxFruitlessAttempts + 2; ++i)
        many << cut(1000);
    QTest::newRow("closed again and again") << (many << kWhole) << 0;
    QTest::newRow("nothing more within the time-out") << QList<Turn>{cut(300000, true), kWhole} << 300;
    QTest::newRow("the rest refused for a moment")
        << QList<Turn>{cut(300000), refusal(429, "0"), refusal(503), kWhole} << 0;
}

void TestDownloadResume::resumesWhereItStopped()
{
    QFETCH(QList<Turn>, turns);
    QFETCH(int, timeoutMs);
    const int timeout = YVQDataEngine::requestTimeoutMs();
    if (timeoutMs > 0)
        YVQDataEngine::setRequestTimeoutMs(timeoutMs);
    serve(turns, content);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QNetworkReply *reply = engine->download(object, server->url("/files/update.bin"));
    QVERIFY(reply);
    QSignalSpy progress(reply, &QNetworkReply::downloadProgress);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(notified.wait(YVTestWaitMs));
    YVQDataEngine::setRequestTimeoutMs(timeout);

    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusSuccess));
    const QString saved = object->getReplyData().toString();
    QCOMPARE(fileContent(saved) == content, true);
    QCOMPARE(downloadFolderEntries(), QStringList{"update.bin"});
    QCOMPARE(finished.count(), 1);
    QVERIFY(!notified.wait(100));
    QCOMPARE(notified.count(), 1);

    // Each request after the first asks for the rest of this file, from what had come.
    const QList<YVTestRequest> requests = server->requests();
    QCOMPARE(requests.size(), turns.size());
    qint64 written = 0;
    for (int i = 0; i < requests.size(); ++i) {
        const QByteArray range = i == 0 ? QByteArray() : "bytes=" + QByteArray::number(written) + '-';
        QCOMPARE(requests.at(i).header("Range"), range);
        QCOMPARE(requests.at(i).header("If-Range"), i == 0 ? QByteArray() : kTag);
        if (turns.at(i).status == 0)
            written += turns.at(i).cut < 0 ? content.size() - written : turns.at(i).cut;
    }
    // The progress counts the whole file and never goes back.
    QVERIFY(!progress.isEmpty());
    qint64 last = 0;
    for (const QList<QVariant> &report : progress) {
        QVERIFY(report.at(0).toLongLong() >= last);
        QCOMPARE(report.at(1).toLongLong(), qint64(content.size()));
        last = report.at(0).toLongLong();
    }
    QCOMPARE(last, qint64(content.size()));
    engine->releaseSignalObject(object);
}

// The file changed while the download waited: the answer to the resume is the whole new file,
// which is what is saved.
void TestDownloadResume::resumeAnsweredWithTheWholeFileStartsAgain()
{
    const QByteArray changed = randomBytes(700000, 8);
    auto served = std::make_shared<int>(0);
    server->setHandler([this, changed, served](const YVTestRequest &request) {
        if ((*served)++ > 0)
            return fileAnswer(request, changed, "\"f2-700000\"");
        YVTestReply first = fileAnswer(request, content, kTag);
        first.cutAfter = 500000;
        return first;
    });
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QNetworkReply *reply = engine->download(object, server->url("/files/update.bin"));
    QSignalSpy progress(reply, &QNetworkReply::downloadProgress);
    QVERIFY(notified.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusSuccess));
    QCOMPARE(fileContent(object->getReplyData().toString()) == changed, true);
    QCOMPARE(downloadFolderEntries(), QStringList{"update.bin"});
    QCOMPARE(server->requestCount(), 2);
    QCOMPARE(server->lastRequest().header("If-Range"), kTag);
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(changed.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(changed.size()));
    engine->releaseSignalObject(object);
}

void TestDownloadResume::notResumedWithoutAValidator_data()
{
    QTest::addColumn<QList<QPair<QByteArray, QByteArray>>>("headers");
    QTest::addColumn<int>("cutAfter");
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    QTest::newRow("no ranges") << Headers{{"ETag", kTag}} << 300000;
    QTest::newRow("ranges refused") << Headers{{"Accept-Ranges", "none"}, {"ETag", kTag}} << 300000;
    QTest::newRow("no tag") << Headers{{"Accept-Ranges", "bytes"}} << 300000;
    QTest::newRow("weak tag") << Headers{{"Accept-Ranges", "bytes"}, {"ETag", "W/" + kTag}} << 300000;
    QTest::newRow("coded body") << Headers{{"Accept-Ranges", "bytes"},
                                           {"ETag", kTag},
                                           {"Content-Encoding", "gzip"}}
                                << 300000;
    QTest::newRow("cut before a byte came") << Headers{{"Accept-Ranges", "bytes"}, {"ETag", kTag}} << 0;
}

// Without a way to know that a second answer continues the first, a download that breaks off
// fails as it always did, and leaves nothing behind.
void TestDownloadResume::notResumedWithoutAValidator()
{
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    QFETCH(Headers, headers);
    QFETCH(int, cutAfter);
    YVTestReply reply;
    reply.headers = headers;
    const bool coded = std::any_of(headers.cbegin(), headers.cend(),
                                   [](const auto &header) { return header.first == "Content-Encoding"; });
    reply.body = coded ? YVTestReply::compressed(content, 31) : content;
    reply.cutAfter = cutAfter;
    server->setDefaultReply(reply);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QVERIFY(engine->download(object, server->url("/files/update.bin")));
    QVERIFY(notified.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusFailure));
    QVERIFY(!object->getRtn()->errorCode().isEmpty());
    QCOMPARE(server->requestCount(), 1);
    QCOMPARE(downloadFolderEntries(), QStringList());
    engine->releaseSignalObject(object);
}

void TestDownloadResume::brokenResumeFails_data()
{
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errorCode");
    // Bytes the body brings past the rest of the file.
    QTest::addColumn<int>("extra");
    const QByteArray rest = "/" + QByteArray::number(1024 * 1024);
    const QByteArray restOfFile = "bytes 300000-1048575" + rest;
    QTest::newRow("another piece") << "bytes 1000-1048575" + rest << kTag << 206 << "399" << 0;
    QTest::newRow("a piece further on") << "bytes 310000-1048575" + rest << kTag << 206 << "399" << 0;
    QTest::newRow("another file's piece") << restOfFile << QByteArray("\"other\"") << 206 << "399" << 0;
    QTest::newRow("no tag") << restOfFile << QByteArray() << 206 << "399" << 0;
    QTest::newRow("a weak tag") << restOfFile << "W/" + kTag << 206 << "399" << 0;
    QTest::newRow("another file size") << QByteArray("bytes 300000-1048575/2000000") << kTag << 206 << "399" << 0;
    QTest::newRow("a piece past the end") << "bytes 300000-1048600" + rest << kTag << 206 << "399" << 0;
    QTest::newRow("a piece past the end, size untold")
        << QByteArray("bytes 300000-1048600/*") << kTag << 206 << "399" << 0;
    QTest::newRow("a piece backwards") << "bytes 300000-299999" + rest << kTag << 206 << "399" << 0;
    QTest::newRow("a body past its piece") << QByteArray("bytes 300000-399999") + rest << kTag << 206 << "399" << 0;
    QTest::newRow("a body past the file") << restOfFile << kTag << 206 << "399" << 100;
    QTest::newRow("no range given") << QByteArray() << kTag << 206 << "399" << 0;
    QTest::newRow("range not satisfiable")
        << "bytes */" + QByteArray::number(1024 * 1024) << kTag << 416 << "299" << 0;
}

// An answer to a resume that does not continue the part file with bytes of the same file, within
// the file, fails the download: no file is put together from pieces of different files, and no
// byte of it stays.
void TestDownloadResume::brokenResumeFails()
{
    QFETCH(QByteArray, contentRange);
    QFETCH(QByteArray, tag);
    QFETCH(int, status);
    QFETCH(QString, errorCode);
    QFETCH(int, extra);
    YVTestReply first = fileAnswer(YVTestRequest(), content, kTag);
    first.cutAfter = 300000;
    server->enqueue("/files/update.bin", first);
    YVTestReply second;
    second.status = status;
    second.headers = {{"Accept-Ranges", "bytes"}};
    if (!tag.isEmpty())
        second.headers.append({"ETag", tag});
    if (!contentRange.isEmpty())
        second.headers.append({"Content-Range", contentRange});
    second.body = status == 206 ? content.mid(300000) + randomBytes(extra, 9) : QByteArray();
    server->enqueue("/files/update.bin", second);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QVERIFY(engine->download(object, server->url("/files/update.bin")));
    QVERIFY(notified.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusFailure));
    QCOMPARE(object->getRtn()->errorCode(), errorCode);
    QCOMPARE(server->requestCount(), 2);
    QCOMPARE(downloadFolderEntries(), QStringList());
    QVERIFY(!notified.wait(100));
    engine->releaseSignalObject(object);
}

void TestDownloadResume::givesUpAfterFruitlessAttempts_data()
{
    QTest::addColumn<Turn>("fruitless");
    QTest::addColumn<QString>("errorCode");
    QTest::newRow("refused") << refusal(429) << "299";
    QTest::newRow("unavailable") << refusal(503) << "403";
    QTest::newRow("closed before a byte") << cut(0) << "2";
}

// After a cut, every attempt brings nothing: after the bound the download fails as its last
// attempt did, and the part file goes.
void TestDownloadResume::givesUpAfterFruitlessAttempts()
{
    QFETCH(Turn, fruitless);
    QFETCH(QString, errorCode);
    serve({cut(300000), fruitless}, content);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QVERIFY(engine->download(object, server->url("/files/update.bin")));
    QVERIFY(notified.wait(YVTestWaitMs));
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusFailure));
    QCOMPARE(object->getRtn()->errorCode(), errorCode);
    QCOMPARE(server->requestCount(), 1 + YVQDownloadReply::MaxFruitlessAttempts);
    QCOMPARE(downloadFolderEntries(), QStringList());
    QVERIFY(!server->waitForRequests(2 + YVQDownloadReply::MaxFruitlessAttempts, 300));
    engine->releaseSignalObject(object);
}

void TestDownloadResume::callerWhoLeavesStopsTheAttempts_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("whileWaiting"); // else while the file arrives
    QTest::newRow("aborted while waiting") << "abort" << true;
    QTest::newRow("released while waiting") << "release" << true;
    QTest::newRow("deleted while waiting") << "delete" << true;
    QTest::newRow("aborted while arriving") << "abort" << false;
    QTest::newRow("released while arriving") << "release" << false;
}

// A caller who aborts the download, or gives its object back, is asked nothing more for it: no
// request follows, and the part file goes.
void TestDownloadResume::callerWhoLeavesStopsTheAttempts()
{
    QFETCH(QString, how);
    QFETCH(bool, whileWaiting);
    // Long enough for the caller to act first, short enough that a request would follow below.
    YVQDownloadReply::setFirstPauseMs(300);
    // A file that stops arriving ends at the time-out, as it always did.
    const int timeout = YVQDataEngine::requestTimeoutMs();
    YVQDataEngine::setRequestTimeoutMs(300);
    serve({cut(300000, !whileWaiting), kWhole}, content);
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy notified(object, &YVQSignalObject::notify);
    QNetworkReply *reply = engine->download(object, server->url("/files/update.bin"));
    QVERIFY(reply);
    QSignalSpy progress(reply, &QNetworkReply::downloadProgress);
    // The exchanges are the engine's manager's replies: once the first has ended, the download waits.
    QSignalSpy exchanges(reply->parent(), SIGNAL(finished(QNetworkReply *)));
    if (whileWaiting)
        QVERIFY(exchanges.wait(YVTestWaitMs));
    else
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() == 300000,
                                 YVTestWaitMs);
    if (how == "abort")
        reply->abort();
    else if (how == "release")
        engine->releaseSignalObject(object);
    else
        delete object;
    QTRY_COMPARE_WITH_TIMEOUT(downloadFolderEntries(), QStringList(), YVTestWaitMs);
    QVERIFY(!server->waitForRequests(2, 1000));
    YVQDownloadReply::setFirstPauseMs(1);
    YVQDataEngine::setRequestTimeoutMs(timeout);
    if (how != "abort") {
        // The download ended as one nobody waits for: never through the object going away.
        QCOMPARE(notified.count(), 0);
        return;
    }
    QCOMPARE(notified.count(), 1);
    QCOMPARE(object->getRtn()->errorCode(), QString("5"));
    engine->releaseSignalObject(object);
}

QTEST_GUILESS_MAIN(TestDownloadResume)
#include "tst_downloadresume.moc"

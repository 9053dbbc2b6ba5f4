// Downloads keep bounded memory when the network is faster than the program: a server on a thread
// of its own sends without end while the client's own thread is busy elsewhere, and may get only a
// little ahead of it. The whole download afterwards arrives whole on disk.
#include "YVQDataEngine.h"
#include "YVQSignalObject.h"
#include "YVTestMemory.h"
#include "YVTestWait.h"

#include <QFile>
#include <QNetworkReply>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

const qint64 kMiB = 1024 * 1024;

// Serves one GET with a body of `size` bytes on a thread of its own, as fast as the peer takes it.
// `stalled` is released once the peer has taken nothing for a while (or everything is sent);
// `accepted` is then what it took.
class StreamServer : public QThread
{
public:
    explicit StreamServer(qint64 size)
        : m_size(size)
    {}
    quint16 port = 0;
    QSemaphore listening;
    QSemaphore stalled;
    std::atomic<qint64> accepted{0};

protected:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        listening.release();
        if (!server.waitForNewConnection(YVTestWaitMs))
            return stalled.release();
        QTcpSocket *socket = server.nextPendingConnection();
        QByteArray head;
        while (!head.contains("\r\n\r\n") && socket->waitForReadyRead(YVTestWaitMs))
            head += socket->readAll();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(m_size) + "\r\n\r\n");
        const QByteArray piece(256 * 1024, 'y');
        qint64 written = 0;
        int silent = 0;
        bool told = false;
        while (socket->state() == QAbstractSocket::ConnectedState) {
            while (written < m_size && socket->bytesToWrite() < 2 * piece.size()) {
                const QByteArray part = piece.left(int(qMin<qint64>(piece.size(), m_size - written)));
                socket->write(part);
                written += part.size();
            }
            if (socket->bytesToWrite() == 0 && written == m_size)
                break;
            // Nothing taken for three rounds: the peer has stopped reading.
            silent = socket->waitForBytesWritten(150) ? 0 : silent + 1;
            accepted = written - socket->bytesToWrite();
            if (silent >= 3 && !told) {
                told = true;
                stalled.release();
            }
        }
        accepted = written - socket->bytesToWrite();
        if (!told)
            stalled.release();
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(YVTestWaitMs);
    }

private:
    qint64 m_size;
};

} // namespace

class TestDownloadBuffer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void busyProgramHoldsTheNetworkBack();

private:
    QTemporaryDir m_root;
};

void TestDownloadBuffer::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("YV_INSTALL_ROOT", m_root.path().toLocal8Bit());
}

void TestDownloadBuffer::busyProgramHoldsTheNetworkBack()
{
    const qint64 size = 256 * kMiB;
    StreamServer server(size);
    server.start();
    QVERIFY(server.listening.tryAcquire(1, YVTestWaitMs));

    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy done(object, &YVQSignalObject::notify);
    QNetworkReply *reply =
        engine->download(object, QUrl(QStringLiteral("http://127.0.0.1:%1/big.bin").arg(server.port)));
    QVERIFY(reply);
    QSignalSpy arriving(reply, &QNetworkReply::downloadProgress);
    QVERIFY(arriving.wait(YVTestWaitMs));

    // This thread is busy now and reads nothing: the network may get only a little ahead of it.
    yvTestResetPeakResident();
    const qint64 residentBefore = yvTestPeakResident();
    QVERIFY(server.stalled.tryAcquire(1, YVTestWaitMs * 4));
    const qint64 ahead = server.accepted;
    const qint64 grown = yvTestPeakResident() - residentBefore;
    qInfo("sent ahead of the busy program: %lld MiB of %lld; memory grown by %lld MiB", ahead / kMiB,
          size / kMiB, grown / kMiB);
    // What the sender gets ahead includes the loopback's socket buffers, which the kernel sizes by
    // load (46 to 106 MiB seen on two busy cores); the program's own memory is the real bound.
    QVERIFY2(ahead < 160 * kMiB, qPrintable(QString::number(ahead)));
    QVERIFY2(grown < 48 * kMiB, qPrintable(QString::number(grown)));

    // Once the program reads again the download goes on, and is saved whole.
    QVERIFY(done.wait(YVTestWaitMs * 4));
    QCOMPARE(object->getReplyStatus(), int(YVQSignalObject::StatusSuccess));
    QCOMPARE(QFileInfo(object->getReplyData().toString()).size(), size);
    qInfo("peak growth over the whole download: %lld MiB", (yvTestPeakResident() - residentBefore) / kMiB);
    QVERIFY(QFile::remove(object->getReplyData().toString()));
    engine->releaseSignalObject(object);
    server.wait();
}

QTEST_GUILESS_MAIN(TestDownloadBuffer)
#include "tst_downloadbuffer.moc"

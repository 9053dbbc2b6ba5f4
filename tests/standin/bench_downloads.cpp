// Run by hand (not a test): the memory of the stand-in program while many clients download one
// large file. It starts YorvanStandin with a store of its own, publishes a file of the size asked
// for as an update (downloadable without a session), lets the clients ask for it and read nothing
// for a while, then read it to the end, and reports the stand-in's peak resident size while they
// download. Publishing reads each file once at start-up; that start-up peak is reported apart, and
// the peak is counted anew from there (Linux's clear_refs), since it is not what downloads cost.
//
//   bench_downloads [clients=40] [MiB=60] [YorvanStandin program]
#include "YVTestMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <memory>
#include <vector>

namespace {

QTextStream out(stdout);

void waitFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The download address of the published file, through the updater's public list.
QByteArray filePath(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    const QByteArray body = "version=9.9";
    socket.write("POST /sys/YVUpdate_ChangeFileList HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
                 "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    while (socket.waitForReadyRead(5000))
        reply += socket.readAll();
    const QJsonObject answer =
        QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
    const QString url = answer.value("changeFileList").toArray().first().toObject().value("downLoadPath").toString();
    return QUrl(url).path(QUrl::FullyEncoded).toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int clients = args.value(1, "40").toInt();
    const qint64 mib = args.value(2, "60").toLongLong();
    const QString program =
        args.value(3, QDir(app.applicationDirPath()).filePath(QStringLiteral("../tree/bin/YorvanStandin")));

    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("publish/bin"));
    {
        QFile file(dir.filePath("publish/bin/big.bin"));
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        const QByteArray mebibyte(1024 * 1024, 'b');
        for (qint64 i = 0; i < mib; ++i)
            file.write(mebibyte);
    }
    QFile ini(dir.filePath("standin.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return 2;
    ini.write(QStringLiteral("[standin]\ndownloadsPerUser=%1\ndownloadsPerAddress=%1\nmaxConnections=%2\n")
                  .arg(clients)
                  .arg(clients + 16)
                  .toUtf8());
    ini.close();

    const quint16 port = freePort();
    QProcess standin;
    standin.setProcessChannelMode(QProcess::MergedChannels);
    standin.start(program, {"--port", QString::number(port), "--store", dir.filePath("store.sqlite"), "--settings",
                            ini.fileName(), "--no-demo", "--publish-update", dir.filePath("publish"),
                            "--update-version-id", "B1", "--update-version", "9.9"});
    QByteArray log;
    QElapsedTimer started;
    started.start();
    while (!log.contains("serving") && started.elapsed() < 60000 && standin.state() != QProcess::NotRunning) {
        standin.waitForReadyRead(500);
        log += standin.readAll();
    }
    if (!log.contains("serving")) {
        out << "The stand-in did not start:\n" << log << Qt::endl;
        return 2;
    }
    const qint64 pid = standin.processId();
    const QByteArray path = filePath(port);
    if (path.isEmpty()) {
        out << "The published file was not listed." << Qt::endl;
        return 2;
    }
    const qint64 startup = yvTestStatusBytes(pid, "VmHWM");
    if (!yvTestResetPeak(pid)) {
        out << "The stand-in's peak memory could not be started anew (/proc/<pid>/clear_refs)." << Qt::endl;
        return 2;
    }
    const qint64 idle = yvTestStatusBytes(pid, "VmRSS");

    // Every client asks, then reads nothing for a while: the stand-in must not hold what it cannot
    // send.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    std::vector<qint64> received(size_t(clients), 0);
    for (int i = 0; i < clients; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->setReadBufferSize(64 * 1024);
        socket->connectToHost(QHostAddress::LocalHost, port);
        socket->write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        sockets.push_back(std::move(socket));
    }
    waitFor(3000);
    const qint64 unread = yvTestStatusBytes(pid, "VmHWM");

    // Then each reads its file to the end.
    for (size_t i = 0; i < sockets.size(); ++i) {
        QObject::connect(sockets[i].get(), &QTcpSocket::readyRead, sockets[i].get(),
                         [&received, i, s = sockets[i].get()] { received[i] += s->readAll().size(); });
        received[i] += sockets[i]->readAll().size();
    }
    QElapsedTimer reading;
    reading.start();
    auto done = [&] {
        for (const auto &s : sockets) {
            if (s->state() != QAbstractSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    while (!done() && reading.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 peak = yvTestStatusBytes(pid, "VmHWM");
    qint64 whole = 0;
    for (qint64 r : received)
        whole += r >= mib * 1024 * 1024 ? 1 : 0;
    standin.terminate();
    standin.waitForFinished(5000);

    const qint64 limit = 100 * 1000 * 1000;
    out << clients << " clients, a file of " << mib << " MiB: stand-in peak " << startup / (1024 * 1024)
        << " MiB at start-up (publishing), resident " << idle / (1024 * 1024) << " MiB idle, peak " << unread / (1024 * 1024) << " MiB while nobody read, peak " << peak / (1024 * 1024)
        << " MiB after all read (" << reading.elapsed() << " ms); " << whole << " of " << clients
        << " files came whole" << Qt::endl;
    const bool kept = peak < limit && whole == clients;
    out << (kept ? "within" : "OVER") << " the limit of 100 MB" << Qt::endl;
    return kept ? 0 : 1;
}

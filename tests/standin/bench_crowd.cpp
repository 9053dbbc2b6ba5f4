// Run by hand (not a test): the memory of the stand-in program while many connections from nine
// local addresses (127.0.0.2 to 127.0.0.10) send list requests one after another and read no
// answer. It starts YorvanStandin with a demo store of its own (whose one user may hold every
// connection, so that each is measured), logs in (for the runs with a session), opens the
// connections, and samples the stand-in's resident size every second; at the end a log-in on a
// connection of its own must still be answered. "bodies" sends each request with a form body as
// large as one may be (1 MiB), so that every connection holds what its bound allows.
//
//   bench_crowd [connections=250] [seconds=60] [session|none|bodies] [YorvanStandin program]
#include "YVTestMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <vector>

namespace {

QTextStream out(stdout);
const QByteArray kPassword = "Bench-admin-1";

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

// A log-in on a connection of its own: the session cookie's header (empty when none came), and the
// time the answer took.
QByteArray login(quint16 port, qint64 *ms)
{
    QElapsedTimer clock;
    clock.start();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const QByteArray body = "j_username=C001-admin&j_password=" + kPassword;
    socket.write("POST /auth/YVTIVlogin_Login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yorvan-Client: 1\r\n"
                 "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    while (socket.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 60000) {
        socket.waitForReadyRead(100);
        reply += socket.readAll();
    }
    *ms = clock.elapsed();
    const qsizetype at = reply.indexOf("YVSESSION=");
    if (!reply.contains("\"success\"") || at < 0)
        return {};
    return "Cookie: " + reply.mid(at, reply.indexOf(';', at) - at) + "\r\n";
}

// A client that sends list requests without end as its connection takes them and reads nothing.
class Pipeline
{
public:
    Pipeline(int index, quint16 port, const QByteArray &cookie, qint64 body)
    {
        const QByteArray request = "POST /sys/YVSysDictList_GetDictInfoList HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                   "X-Yorvan-Client: 1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                   "Content-Length: " +
                                   QByteArray::number(body) + "\r\n" + cookie + "\r\n" + QByteArray(body, 'a');
        m_requests = body > 0 ? request : request.repeated(64);
        socket.setReadBufferSize(4096);
        socket.bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + index % 9)));
        QObject::connect(&socket, &QTcpSocket::connected, &socket, [this] { feed(); });
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [this] { feed(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    void feed()
    {
        while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 64 * 1024) {
            socket.write(m_requests);
            sent += m_requests.size();
        }
    }

    QTcpSocket socket;
    qint64 sent = 0;

private:
    QByteArray m_requests;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int connections = args.value(1, "250").toInt();
    const int seconds = args.value(2, "60").toInt();
    const QString mode = args.value(3, "session");
    const bool withSession = mode != QLatin1String("none");
    const qint64 body = mode == QLatin1String("bodies") ? 1024 * 1024 : 0;
    const QString program =
        args.value(4, QDir(app.applicationDirPath()).filePath(QStringLiteral("../tree/bin/YorvanStandin")));

    QTemporaryDir dir;
    const quint16 port = freePort();
    QProcess standin;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("YV_STANDIN_ADMIN_PASSWORD", QString::fromLatin1(kPassword));
    standin.setProcessEnvironment(env);
    standin.setProcessChannelMode(QProcess::MergedChannels);
    QFile ini(dir.filePath("bench.ini"));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[standin]\nconnectionsPerUser=256\n") < 0)
        return 2;
    ini.close();
    standin.start(program, {"--port", QString::number(port), "--store", dir.filePath("store.sqlite"),
                            "--settings", ini.fileName()});
    QByteArray log;
    QElapsedTimer started;
    started.start();
    while (!log.contains("serving") && started.elapsed() < 120000 &&
           standin.state() != QProcess::NotRunning) {
        standin.waitForReadyRead(500);
        log += standin.readAll();
    }
    if (!log.contains("serving")) {
        out << "The stand-in did not start:\n" << log << Qt::endl;
        return 2;
    }
    // Its request log is not what is measured.
    QObject::connect(&standin, &QProcess::readyRead, &standin, [&standin] { standin.readAll(); });
    const qint64 pid = standin.processId();
    qint64 ms = 0;
    const QByteArray cookie = withSession ? login(port, &ms) : QByteArray();
    if (withSession && cookie.isEmpty()) {
        out << "The log-in failed." << Qt::endl;
        return 2;
    }
    const qint64 idle = yvTestStatusBytes(pid, "VmRSS");

    std::vector<std::unique_ptr<Pipeline>> pipelines;
    for (int i = 0; i < connections; ++i)
        pipelines.push_back(std::make_unique<Pipeline>(i, port, cookie, body));
    qint64 highest = idle;
    QString samples;
    for (int s = 1; s <= seconds && standin.state() == QProcess::Running; ++s) {
        waitFor(1000);
        const qint64 rss = yvTestStatusBytes(pid, "VmRSS");
        highest = qMax(highest, rss);
        if (s % 10 == 0 || s == seconds)
            samples += QStringLiteral(" %1 s: %2 MiB;").arg(s).arg(rss / (1024 * 1024));
    }
    const bool alive = standin.state() == QProcess::Running;
    qint64 sent = 0;
    for (const auto &p : pipelines)
        sent += p->sent;
    const QByteArray after = alive ? login(port, &ms) : QByteArray();
    const qint64 peak = yvTestStatusBytes(pid, "VmHWM");
    standin.terminate();
    standin.waitForFinished(5000);

    const qint64 limit = 400 * 1000 * 1000;
    out << connections << " connections " << (withSession ? "with" : "without") << " a session"
        << (body > 0 ? ", each request with a body of 1 MiB" : "") << ", reading nothing, " << seconds << " s: resident " << idle / (1024 * 1024)
        << " MiB before," << samples << " highest sampled " << highest / (1024 * 1024) << " MiB, peak "
        << peak / (1024 * 1024) << " MiB; the clients handed their sockets " << sent / (1024 * 1024)
        << " MiB; " << (alive ? "alive" : "ENDED")
        << (after.isEmpty() && alive ? ", a log-in afterwards FAILED" : "")
        << (!after.isEmpty() ? QStringLiteral(", a log-in afterwards answered in %1 ms").arg(ms) : QString())
        << Qt::endl;
    const bool kept = alive && !after.isEmpty() && peak < limit;
    out << (kept ? "within" : "OVER") << " 400 MB" << Qt::endl;
    return kept ? 0 : 1;
}

/*
 * Routes Qt's messages into one log file of limited size and copies some to standard error.
 * install() settles the paths, the limit and the present size in the shared LogState, and only
 * then gives handler() to Qt. From there each message passes through handler(), which picks its
 * prefix, prints it if wanted, renames a full log and appends the text, keeping the byte count
 * under the mutex.
 */
#include "YVQDebugLog.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>

namespace {

struct LogState
{
    QByteArray path;
    QByteArray previousPath;
    long long maxBytes = 0;
    long long written = 0;
    bool debugToTerminal = false;
    // Guards the byte count together with the rename and the append, since Qt calls the handler on
    // whichever thread raised the message.
    std::mutex mutex;
};

LogState &state()
{
    // Made on first use, so it does not depend on the order in which static objects of different
    // source files are built.
    static LogState s;
    return s;
}

long long fileSize(const char *path)
{
    struct stat st;
    // A log that does not exist yet counts as 0 bytes.
    return ::stat(path, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

// Plain C I/O: the handler must not raise Qt messages of its own.
void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    const char *prefix = "Debug";
    bool terminal = true;
    switch (type) {
    case QtDebugMsg:
        prefix = "Debug";
        terminal = state().debugToTerminal;
        break;
    case QtInfoMsg:
        prefix = "Info";
        terminal = state().debugToTerminal;
        break;
    case QtWarningMsg:
        prefix = "Warning";
        break;
    case QtCriticalMsg:
        prefix = "Critical";
        break;
    case QtFatalMsg:
        prefix = "Fatal";
        break;
    }
    if (terminal) {
        std::fprintf(stderr, "%s: %s\n", prefix, text.constData());
        std::fflush(stderr);
    }
    LogState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Tested before writing, so a log may pass the limit by its last message: with a limit of 100
    // and 90 written, a text of 20 bytes makes 112, and the next message starts a new log.
    if (s.written >= s.maxBytes) {
        std::rename(s.path.constData(), s.previousPath.constData());
        s.written = 0;
    }
    // Opened afresh for each message, so after a rename this creates the new log. If it cannot be
    // opened, the text is left out of the log and the count stays as it is.
    if (FILE *f = std::fopen(s.path.constData(), "ab")) {
        std::fwrite(text.constData(), 1, size_t(text.size()), f);
        std::fwrite("\r\n", 1, 2, f);
        s.written += text.size() + 2;
        // Closed before a fatal message aborts: abort() flushes no buffers, and the last words
        // would be lost.
        std::fclose(f);
    }
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

QString YVQDebugLog::logFilePath()
{
    // Computed before the application object exists, so the root is found without it.
    const QString fromEnv = qEnvironmentVariable("YV_INSTALL_ROOT");
    QString root;
    if (!fromEnv.isEmpty())
        root = QDir(fromEnv).absolutePath();
    else
        root = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath() +
               QStringLiteral("/..");
    // A program at /opt/app/bin/prog gives /opt/app/bin/.. as root, which cleanPath turns into
    // /opt/app/bin/debug.log.
    return QDir::cleanPath(root + QStringLiteral("/bin/debug.log"));
}

qint64 YVQDebugLog::maxBytes()
{
    bool ok = false;
    const qint64 fromEnv = qEnvironmentVariable("YV_DEBUG_LOG_MAX_BYTES").toLongLong(&ok);
    // An unset variable, a text such as "8M", zero and negative numbers all end in the default of
    // 8388608 bytes.
    return ok && fromEnv > 0 ? fromEnv : qint64(8) * 1024 * 1024;
}

void YVQDebugLog::install()
{
    LogState &s = state();
    s.path = QFile::encodeName(logFilePath());
    s.previousPath = s.path + ".1";
    s.maxBytes = maxBytes();
    // Counting goes on from what earlier runs left, so the limit holds across restarts.
    s.written = fileSize(s.path.constData());
    const QByteArray terminal = qgetenv("YV_DEBUG_TERMINAL");
    // Only an empty value or exactly "0" keeps it off; "false" would turn it on.
    s.debugToTerminal = !terminal.isEmpty() && terminal != "0";
    qInstallMessageHandler(handler);
}

#include "YVQDebugLog.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray &logPath()
{
    static QByteArray path;
    return path;
}

// Plain C I/O: the handler must not raise Qt messages of its own.
void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    const char *prefix = "Debug";
    switch (type) {
    case QtDebugMsg:
        prefix = "Debug";
        break;
    case QtInfoMsg:
        prefix = "Info";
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
    std::fprintf(stderr, "%s: %s\n", prefix, text.constData());
    std::fflush(stderr);
    if (FILE *f = std::fopen(logPath().constData(), "ab")) {
        std::fwrite(text.constData(), 1, size_t(text.size()), f);
        std::fwrite("\r\n", 1, 2, f);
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
    return QDir::cleanPath(root + QStringLiteral("/bin/debug.log"));
}

void YVQDebugLog::install()
{
    logPath() = QFile::encodeName(logFilePath());
    qInstallMessageHandler(handler);
}

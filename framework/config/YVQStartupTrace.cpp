#include "YVQStartupTrace.h"

#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

double toMs(const timeval &t)
{
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

// When the process started, in milliseconds of the boot-time clock; 0 where the system does not say.
double processStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The program's name (field 2) may hold blanks and parentheses: count from its closing one.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Field 22, the start time in clock ticks, is the 20th after the name.
    if (fields.size() < 20)
        return 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? fields.at(19).toDouble() * 1000.0 / double(ticks) : 0;
}

double bootClockMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

} // namespace

bool YVQStartupTrace::enabled()
{
    static const bool on = qEnvironmentVariableIntValue("YV_STARTUP_TRACE") == 1;
    return on;
}

void YVQStartupTrace::mark(const char *what)
{
    if (!enabled())
        return;
    static const double start = processStartMs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    qDebug("YVQStartupTrace: %.0f ms, %.0f ms cpu: %s", start > 0 ? bootClockMs() - start : 0.0,
           toMs(usage.ru_utime) + toMs(usage.ru_stime), what);
}

void YVQStartupTrace::mark(const QString &what)
{
    if (enabled())
        mark(qUtf8Printable(what));
}

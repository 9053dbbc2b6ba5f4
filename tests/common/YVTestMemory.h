#ifndef YVTESTMEMORY_H
#define YVTESTMEMORY_H

#include <QFile>

// The peak resident size of this process since the last reset, in bytes (Linux; -1 elsewhere).
inline qint64 yvTestPeakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Starts the peak resident size anew from the present size.
inline void yvTestResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

#endif

#ifndef YVTESTMEMORY_H
#define YVTESTMEMORY_H

#include <QByteArray>
#include <QFile>
#include <QString>

// A size line of a process's status ("VmHWM", the peak resident size since the last reset;
// "VmRSS", the resident size), in bytes (Linux; -1 elsewhere). pid 0: this process.
inline qint64 yvTestStatusBytes(qint64 pid, const QByteArray &key)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = key + QByteArray(":");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Starts a process's peak resident size anew from its present size; false where it cannot.
inline bool yvTestResetPeak(qint64 pid)
{
    QFile clear(pid ? QStringLiteral("/proc/%1/clear_refs").arg(pid) : QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The peak resident size of this process since the last reset, in bytes.
inline qint64 yvTestPeakResident()
{
    return yvTestStatusBytes(0, "VmHWM");
}

// Starts this process's peak resident size anew from the present size.
inline void yvTestResetPeakResident()
{
    yvTestResetPeak(0);
}

#endif

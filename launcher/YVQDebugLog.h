#ifndef YVQDEBUGLOG_H
#define YVQDEBUGLOG_H

#include <QString>

// The process-wide message handler. Every message is appended, bare and ended by "\r\n", to the
// debug log <installation root>/bin/debug.log. When the log passes its size limit it is renamed to
// debug.log.1 (replacing the one before) and a new log begins, so the log never grows without end.
// Warnings, critical and fatal messages also go to standard error ("Warning: <text>" ...); debug
// and info messages go there only when the environment variable YV_DEBUG_TERMINAL is set to a
// value other than 0. A fatal message aborts the process.
class YVQDebugLog
{
public:
    // <installation root>/bin/debug.log.
    static QString logFilePath();
    // The size at which the log is rotated: YV_DEBUG_LOG_MAX_BYTES when set to a positive number,
    // else 8 MiB.
    static qint64 maxBytes();
    static void install();
};

#endif

#ifndef YVQDEBUGLOG_H
#define YVQDEBUGLOG_H

#include <QString>

// The process-wide message handler: every debug, info, warning, critical and fatal message goes to
// standard error ("Debug: <text>" ...) and is appended, bare and ended by "\r\n", to the debug log.
// A fatal message aborts the process.
class YVQDebugLog
{
public:
    // <installation root>/bin/debug.log.
    static QString logFilePath();
    static void install();
};

#endif

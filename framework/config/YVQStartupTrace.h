#ifndef YVQSTARTUPTRACE_H
#define YVQSTARTUPTRACE_H

#include "yvqtcore_global.h"

#include <QString>

// A timed trace of the start-up and the log-in, for finding where they spend their time. Off
// unless the environment variable YV_STARTUP_TRACE is 1; then every mark goes to the debug log as
//   YVQStartupTrace: <wall> ms, <cpu> ms cpu: <what>
// the wall-clock milliseconds since the process started (the system counts a process's start in
// hundredths of a second) and the processor time all its threads have used so far.
// tools/bench-startup.sh reads these lines.
class YVQTCORE_EXPORT YVQStartupTrace
{
public:
    static bool enabled();
    static void mark(const char *what);
    static void mark(const QString &what);
};

#endif

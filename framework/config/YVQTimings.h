#ifndef YVQTIMINGS_H
#define YVQTIMINGS_H

#include "yvqtcore_global.h"

// The start-up pauses and long timers of the framework, in one place so that tests can shorten them.
// Each value may be given in milliseconds by an environment variable (read on first use) or set
// directly by a test running in the same process.
//   startupPause        YV_STARTUP_PAUSE_MS    splash shown before the login window (1000)
//   instanceStartDelay  YV_INSTANCE_DELAY_MS   start of the instance program after a login (20000)
class YVQTCORE_EXPORT YVQTimings
{
public:
    static int startupPauseMs();
    static int instanceStartDelayMs();
    static void setStartupPauseMs(int ms);
    static void setInstanceStartDelayMs(int ms);
};

#endif

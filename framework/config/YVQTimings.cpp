/*
 * Holds the framework's waiting times, each read from the environment at first use and then open
 * to change by a setter.
 */
#include "YVQTimings.h"

#include <QtGlobal>

namespace {

int fromEnv(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    // 0 is accepted as no wait; a negative, non-numeric or unset value gives the fallback.
    return ok && v >= 0 ? v : fallback;
}

int &startupPause()
{
    static int ms = fromEnv("YV_STARTUP_PAUSE_MS", 1000);
    return ms;
}

int &instanceDelay()
{
    static int ms = fromEnv("YV_INSTANCE_DELAY_MS", 20000);
    return ms;
}

} // namespace

int YVQTimings::startupPauseMs()
{
    return startupPause();
}

int YVQTimings::instanceStartDelayMs()
{
    return instanceDelay();
}

void YVQTimings::setStartupPauseMs(int ms)
{
    startupPause() = qMax(0, ms);
}

void YVQTimings::setInstanceStartDelayMs(int ms)
{
    instanceDelay() = qMax(0, ms);
}

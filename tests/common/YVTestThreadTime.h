#ifndef YVTESTTHREADTIME_H
#define YVTESTTHREADTIME_H

#include <QtGlobal>

#include <ctime>

// The processor time of the calling thread, in ms: where a benchmark's in-process stand-in answers,
// the time its work took, which a busy machine slows much less than the time on the clock.
inline qint64 yvTestThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

#endif

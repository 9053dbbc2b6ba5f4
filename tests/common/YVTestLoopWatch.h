#ifndef YVTESTLOOPWATCH_H
#define YVTESTLOOPWATCH_H

#include "YVTestMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdio>

// For benchmarks: the longest time between two turns of the event loop while it runs (the longest
// the window could not answer), with a timer that fires whenever the loop comes round.
class YVTestLoopWatch : public QObject
{
public:
    YVTestLoopWatch()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            note(now);
            m_last = now;
        });
        m_clock.start();
    }
    void start()
    {
        m_longest = 0;
        m_last = m_clock.nsecsElapsed();
        m_began = m_last;
        m_timer.start();
    }
    // Prints the step's longest block and time, and the resident size after it.
    void report(const char *step)
    {
        const qint64 now = m_clock.nsecsElapsed();
        note(now);
        m_timer.stop();
        // When the longest block began, on the system's monotonic clock (as a profiler's samples
        // are stamped with perf record -k CLOCK_MONOTONIC), to find what the loop was doing.
        std::printf("%-44s longest block %6lld ms, in all %6lld ms (block from %.3f s), resident %lld MB\n",
                    step, m_longest / 1000000, (now - m_began) / 1000000,
                    (m_clock.msecsSinceReference() + m_longestFrom / 1000000) / 1000.0,
                    yvTestStatusBytes(0, "VmRSS") / (1024 * 1024));
        std::fflush(stdout);
    }
    qint64 longestMs() const { return m_longest / 1000000; }

    // Lets the loop come round for a while (a user's pause between two moves).
    static void serve(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private:
    void note(qint64 now)
    {
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_longestFrom = m_last;
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_began = 0;
    qint64 m_longest = 0;
    qint64 m_longestFrom = 0;
};

#endif

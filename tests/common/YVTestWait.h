#ifndef YVTESTWAIT_H
#define YVTESTWAIT_H

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// How long a test waits for something that should happen soon (a reply, a window, a signal, a
// process start). Generous because a loaded two-core machine running several test programs at
// once can stall a process for seconds; every wait ends as soon as its condition holds, so a
// passing test never pays for it.
constexpr int YVTestWaitMs = 30000;

// Runs the event loop until the condition holds (true) or the time is up (false). Unlike QTRY_*,
// which sleeps between its looks, it never stops serving events: a test that waits for thousands
// of answers of a stand-in in its own process, whose workers hand back each answer as an event,
// waits only for them.
inline bool yvTestWaitFor(const std::function<bool()> &condition, int timeoutMs = YVTestWaitMs)
{
    if (condition())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    look.start();
    loop.exec();
    return condition();
}

// QTRY_VERIFY_WITH_TIMEOUT's like, waiting as yvTestWaitFor does.
#define YV_TRY_VERIFY(expr, timeoutMs) QVERIFY2(yvTestWaitFor([&] { return bool(expr); }, timeoutMs), #expr)
#define YV_TRY_COMPARE(actual, expected, timeoutMs)                                                          \
    do {                                                                                                     \
        yvTestWaitFor([&] { return (actual) == (expected); }, timeoutMs);                                    \
        QCOMPARE(actual, expected);                                                                          \
    } while (false)

#endif

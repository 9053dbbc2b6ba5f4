#ifndef YVTESTCLOCK_H
#define YVTESTCLOCK_H

#include <QDateTime>

// The tests' clock: the day the demo's rows belong to (their work orders planned in November and
// December 2026, their certificates, checks and voyages), running on with the time that passes. What
// a test expects of overdue plans, alarms counted from today and "Month" lists so holds on whatever
// day the suite runs, while sessions still age, time-outs run out and throttles let go. The stand-in
// of YVTestStandin and YVTestEnv and the client of YVTestEnv (YVQClock, and through it the widgets)
// run by it, unless a test sets a clock of its own.
namespace YVTestClock {

// The demo's day, as the tests' clock shows it when it starts: 17 December 2026, 10:00 in this
// computer's zone.
QDateTime demoStart();
// The tests' clock now: the demo's day and the time since the program first looked at it (UTC).
QDateTime now();
// Its date in this computer's zone: the stand-in's and the client's today, unless a test sets another.
QDate today();

} // namespace YVTestClock

#endif

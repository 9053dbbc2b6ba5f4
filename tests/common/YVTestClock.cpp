/*
 * Adds the milliseconds of one timer, started by the first reading, to a fixed local start and
 * returns UTC.
 */
#include "YVTestClock.h"

#include <QElapsedTimer>

QDateTime YVTestClock::demoStart()
{
    return QDateTime(QDate(2026, 12, 17), QTime(10, 0));
}

QDateTime YVTestClock::now()
{
    static const QElapsedTimer running = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return demoStart().addMSecs(running.elapsed()).toUTC();
}

QDate YVTestClock::today()
{
    return now().toLocalTime().date();
}

#include "YVQWidgetClock.h"

#include <QMutex>

namespace {

struct Source
{
    QMutex mutex;
    std::function<QDateTime()> clock;
};

// Made on first use: the framework gives its clock while libraries are loaded.
Source &theSource()
{
    static Source s;
    return s;
}

} // namespace

QDateTime YVQWidgetClock::now()
{
    std::function<QDateTime()> clock;
    {
        Source &s = theSource();
        QMutexLocker lock(&s.mutex);
        clock = s.clock;
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

void YVQWidgetClock::setSource(std::function<QDateTime()> clock)
{
    Source &s = theSource();
    QMutexLocker lock(&s.mutex);
    s.clock = std::move(clock);
}

#include "YVQClock.h"

namespace {
QDateTime &fixedTime()
{
    static QDateTime time;
    return time;
}
} // namespace

QDateTime YVQClock::now()
{
    return fixedTime().isValid() ? fixedTime() : QDateTime::currentDateTime();
}

QDate YVQClock::today()
{
    return now().date();
}

void YVQClock::setNow(const QDateTime &time)
{
    fixedTime() = time;
}

QString YVQClock::documentNumber(const QString &prefix)
{
    return prefix + now().toString(QStringLiteral("yyyyMMddhhmmss"));
}

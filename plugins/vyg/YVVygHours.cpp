#include "YVVygHours.h"

#include <QtGlobal>

QString YVVygHours::between(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return QString();
    const qint64 seconds = qAbs(from.secsTo(to));
    // The hours are kept in single precision and rounded in double: 18 seconds (0.005 hours) then
    // fall just below the half and give 0.
    const float hours = float(seconds / 3600.0);
    const int hundredths = int(double(hours) * 100.0 + 0.5);
    const float value = float(hundredths / 100.0);
    return QString::number(value, 'g', 6);
}

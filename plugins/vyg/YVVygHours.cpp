#include "YVVygHours.h"

#include <QtGlobal>

QString YVVygHours::between(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return QString();
    const qint64 seconds = qAbs(from.secsTo(to));
    // Single precision on purpose: 18 seconds (0.005 hours) fall just below the half and give 0.
    const float hours = float(seconds) / 3600.0f;
    const int hundredths = int(hours * 100.0f + 0.5f);
    const float value = float(hundredths) / 100.0f;
    return QString::number(value, 'g', 6);
}

#ifndef YVVYGHOURS_H
#define YVVYGHOURS_H

#include <QDateTime>
#include <QString>

// The hours between two date-times as the voyage forms show them (sailing time, a stay at
// anchor): the whole seconds between them either way round, in hours rounded to hundredths, with
// at most six significant digits (5400 seconds "1.5", 90 seconds "0.03"). Empty when either time
// is unknown.
namespace YVVygHours {
QString between(const QDateTime &from, const QDateTime &to);
} // namespace YVVygHours

#endif

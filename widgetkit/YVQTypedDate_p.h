#ifndef YVQTYPEDDATE_P_H
#define YVQTYPEDDATE_P_H

#include <QDateTime>
#include <QLocale>
#include <QString>

// What a user types into a date or date-time field, read as he means it: a date in the order year,
// month, day with any of "-", "/" and "." between (or none: "20260320"), or as his locale writes a
// date with the year in full ("3/20/2026" in English, "2026/3/20" in Chinese); from its start, a year
// alone ("2026") or a year and a month ("2026-03", "202603") over the date the field held. A
// date-time field takes a time after the date ("14:05", "14:05:30", an hour alone); without one it
// keeps the time it held. Anything else is read as nothing.
class YVQTypedDate
{
public:
    // The date-time typed over `base`, or an invalid one for a text that is no date (or no time).
    static QDateTime read(const QString &text, const QDateTime &base, bool withTime,
                          const QLocale &locale = QLocale());
    // How a date is typed, as examples for a refusal: year-month-day, and as the locale writes it.
    static QString isoExample(const QDate &date);
    static QString localeExample(const QDate &date, const QLocale &locale = QLocale());
};

#endif

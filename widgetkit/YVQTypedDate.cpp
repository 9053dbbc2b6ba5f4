/*
 * Turns typed text into a date-time, filling what was not typed from the value the field held.
 * read() splits the text at spaces into a date and an optional time, hands them to readDate() and
 * readTime(), and gives an invalid result if either fails. The two example functions write dates
 * in forms that readDate() accepts.
 */
#include "YVQTypedDate_p.h"

#include <QRegularExpression>

namespace {

// A day of the month that holds it, else its month's last.
QDate dayIn(int year, int month, int day)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return QDate();
    return QDate(year, month, qMin(day, first.daysInMonth()));
}

// The locale's own way of writing a date, with the year in full.
QString localeFormat(const QLocale &locale)
{
    // Serves reading and localeExample() alike, so the example shown is a form that can be typed:
    // "M/d/yy" becomes "M/d/yyyy".
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// Tries full year-first dates, then the locale's form, then the beginnings of a date. The first
// pattern that matches decides: "2026-13-01" has the full form and comes back invalid without a
// further try.
QDate readDate(const QString &text, const QDate &base, const QLocale &locale)
{
    static const QRegularExpression whole(QStringLiteral("^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    static const QRegularExpression year(QStringLiteral("^(\\d{4})[-/.]?$"));
    static const QRegularExpression yearMonth(QStringLiteral("^(\\d{4})(?:[-/.](\\d{1,2})[-/.]?|(\\d{2}))$"));
    QRegularExpressionMatch m = whole.match(text);
    if (!m.hasMatch())
        m = digits.match(text);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QDate written = locale.toDate(text, localeFormat(locale));
    if (written.isValid())
        return written;
    // A year or a year and month need a held date to supply the rest.
    if (!base.isValid())
        return QDate();
    m = year.match(text);
    if (m.hasMatch())
        return dayIn(m.captured(1).toInt(), base.month(), base.day());
    m = yearMonth.match(text);
    if (m.hasMatch()) {
        // The month is in group 2 after a separator ("2026-3") and in group 3 without one
        // ("202603"). A held day 31 typed over with "2026-02" becomes 28 through dayIn().
        const QString month = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
        return dayIn(m.captured(1).toInt(), month.toInt(), base.day());
    }
    return QDate();
}

QTime readTime(const QString &text)
{
    static const QRegularExpression time(QStringLiteral("^(\\d{1,2})(?::(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = time.match(text);
    if (!m.hasMatch())
        return QTime();
    // Groups left out are empty and count as 0, so "14" is 14:00:00; "25" gives an invalid time.
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

} // namespace

QDateTime YVQTypedDate::read(const QString &text, const QDateTime &base, bool withTime, const QLocale &locale)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2 || (parts.size() == 2 && !withTime))
        return QDateTime();
    const QDate date = readDate(parts.first(), base.date(), locale);
    const QTime time = parts.size() == 2 ? readTime(parts.last()) : base.time();
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // Copied from base, so that the time zone or UTC setting of the held value stays.
    QDateTime typed = base;
    typed.setDate(date);
    typed.setTime(time);
    return typed;
}

QString YVQTypedDate::isoExample(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString YVQTypedDate::localeExample(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, localeFormat(locale));
}

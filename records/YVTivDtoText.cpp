#include "YVTivDtoText.h"

#include "YVTivDateCut.h"

#include <QDate>

namespace {

// The number in the characters [from, from + count) of text; 0 when they hold no number.
int numberAt(const QString &text, int from, int count)
{
    bool ok = false;
    const int value = QStringView(text).mid(from, count).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString YVTivDtoText::dateCut(const QString &text)
{
    return yvTivDateCut(text);
}

QString YVTivDtoText::isoDate(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const int year = numberAt(text, 0, 4);
    const int month = numberAt(text, 5, 2);
    const int day = numberAt(text, 8, 2);
    if (year == 0 || month == 0 || day == 0)
        return QString();
    const QDate date(year, month, day);
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

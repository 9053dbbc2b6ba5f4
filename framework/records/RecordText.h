#ifndef RECORDTEXT_H
#define RECORDTEXT_H

#include <QString>

// Some replies send plain dates with a midnight time of day; those getters show the date alone.
inline QString recordCutMidnight(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1String(" 00:00:00"));
    return at < 0 ? text : text.left(at);
}

#endif

#ifndef YVTIVDATECUT_H
#define YVTIVDATECUT_H

#include <QString>

// The text cut before the first " 00:00:00" (the server sends plain dates with a midnight time);
// text without it comes back whole. Header-only so that every library whose record classes cut
// their dates shares this one rule without exporting it: the record library and the framework's
// private record classes both compile it in, hidden.
inline QString yvTivDateCut(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1String(" 00:00:00"));
    return at < 0 ? text : text.left(at);
}

#endif

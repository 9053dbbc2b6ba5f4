#ifndef YVQUTF8LIMIT_H
#define YVQUTF8LIMIT_H

#include "yvqtgui_global.h"

#include <QString>

// The byte limit of the edit widgets: texts travel to the server in UTF-8, whose columns are sized
// in bytes, not characters.
class YVQTGUI_EXPORT YVQUtf8Limit
{
public:
    // The longest beginning of text whose UTF-8 encoding takes at most maxBytes bytes. The cut falls
    // between whole characters (a surrogate pair is one character), so nothing is replaced.
    static QString cut(const QString &text, int maxBytes);
    static bool fits(const QString &text, int maxBytes);
    // What an edit that turned before into after may keep: after whole while it takes at most
    // maxBytes bytes, or no more than before took; else the text it put in (between the beginning
    // and the end before and after share) cut so that the whole fits, and what stood there before
    // kept, however long. *end: where the kept part of what was put in ends.
    static QString fitEdit(const QString &before, const QString &after, int maxBytes, qsizetype *end);
};

#endif

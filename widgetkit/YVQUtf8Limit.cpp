/*
 * Measures and cuts texts by the bytes of their UTF-8 form. cut() walks forward character by
 * character; fitEdit() finds what an edit put in and uses cut() on that part alone, leaving the
 * text around it as it was.
 */
#include "YVQUtf8Limit.h"

// For example "é" takes 2 bytes, "€" 3 and an emoji beyond U+FFFF 4.
static int utf8Length(char32_t ucs)
{
    if (ucs < 0x80)
        return 1;
    if (ucs < 0x800)
        return 2;
    if (ucs < 0x10000)
        return 3;
    return 4;
}

QString YVQUtf8Limit::cut(const QString &text, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        char32_t ucs = text.at(i).unicode();
        qsizetype units = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ucs = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        } else if (text.at(i).isSurrogate()) {
            ucs = 0xFFFD; // a lone surrogate is written as a replacement character
        }
        const int len = utf8Length(ucs);
        // Stops at the first character that does not fit, even if a shorter one follows: "a€€" cut
        // to 5 bytes is "a€", 4 bytes.
        if (bytes + len > maxBytes)
            break;
        bytes += len;
        i += units;
    }
    return text.left(i);
}

bool YVQUtf8Limit::fits(const QString &text, int maxBytes)
{
    return text.toUtf8().size() <= maxBytes;
}

QString YVQUtf8Limit::fitEdit(const QString &before, const QString &after, int maxBytes, qsizetype *end)
{
    // A text already over the limit may stay as long as it was, but not grow.
    const int allowed = qMax(maxBytes, int(before.toUtf8().size()));
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // Bounded by what the prefix left over, or repeated letters would be counted twice: from "aa"
    // to "aaa" the prefix is 2 and the suffix 0.
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    // Never between the halves of a surrogate pair.
    if (prefix > 0 && after.at(prefix - 1).isHighSurrogate())
        --prefix;
    if (suffix > 0 && after.at(after.size() - suffix).isLowSurrogate())
        --suffix;
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    if (fits(after, allowed)) {
        *end = after.size() - suffix;
        return after;
    }
    // "abcd" edited to "abXYZcd" with a limit of 6 has head "ab" and tail "cd", so 2 bytes of
    // room: the result is "abXYcd" and *end is 4.
    const int room = allowed - int(head.toUtf8().size() + tail.toUtf8().size());
    const QString kept = cut(after.mid(prefix, after.size() - prefix - suffix), room);
    *end = prefix + kept.size();
    return head + kept + tail;
}

#pragma once

// The string literals of a C++ source, for tests that hold the code to a rule (every message has
// its Chinese text, every row the code names is needed). Comments are left out.
#include <QList>
#include <QString>

// A string literal of a source: where it starts, and its text with the escapes undone. Literals
// that only white space parts are one literal, as for the compiler.
struct Literal
{
    int line = 0;
    QString text;
    QString statement; // the code of its statement before it (literals and comments blanked)
};

inline QList<Literal> literalsOf(const QString &source)
{
    // The code with comments and literals blanked, so that what a comment or literal holds never
    // ends a statement.
    QString code = source;
    QList<QPair<int, QString>> found; // start, text
    QList<int> ends;
    for (int i = 0; i < source.size();) {
        const QChar c = source.at(i);
        if (source.mid(i, 2) == QLatin1String("//")) {
            const int end = source.indexOf(QLatin1Char('\n'), i);
            const int stop = end < 0 ? source.size() : end;
            for (int k = i; k < stop; ++k)
                code[k] = QLatin1Char(' ');
            i = stop;
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            const int end = source.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? source.size() : end + 2;
            for (int k = i; k < stop; ++k)
                code[k] = source.at(k) == QLatin1Char('\n') ? QLatin1Char('\n') : QLatin1Char(' ');
            i = stop;
        } else if (c == QLatin1Char('\'')) {
            int k = i + 1;
            while (k < source.size() && source.at(k) != QLatin1Char('\''))
                k += source.at(k) == QLatin1Char('\\') ? 2 : 1;
            for (int b = i; b <= k && b < source.size(); ++b)
                code[b] = QLatin1Char(' ');
            i = k + 1;
        } else if (c == QLatin1Char('"')) {
            QString text;
            int k = i + 1;
            while (k < source.size() && source.at(k) != QLatin1Char('"')) {
                if (source.at(k) == QLatin1Char('\\') && k + 1 < source.size()) {
                    const QChar e = source.at(k + 1);
                    text += e == QLatin1Char('n') ? QChar('\n') : e == QLatin1Char('t') ? QChar('\t') : e;
                    k += 2;
                } else {
                    text += source.at(k++);
                }
            }
            for (int b = i; b <= k && b < source.size(); ++b)
                code[b] = QLatin1Char(' ');
            found.append({i, text});
            ends.append(k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    QList<Literal> out;
    for (int n = 0; n < found.size(); ++n) {
        const int start = found.at(n).first;
        QString text = found.at(n).second;
        while (n + 1 < found.size() &&
               code.mid(ends.at(n), found.at(n + 1).first - ends.at(n)).trimmed().isEmpty())
            text += found.at(++n).second;
        int from = start;
        while (from > 0 && !QStringLiteral(";{}").contains(code.at(from - 1)))
            --from;
        out.append(
            {int(source.left(start).count(QLatin1Char('\n'))) + 1, text, code.mid(from, start - from)});
    }
    return out;
}

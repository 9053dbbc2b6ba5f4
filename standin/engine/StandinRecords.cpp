/*
 * Reads record tables from text into a map by record name, from which record() hands out columns
 * and key. loadDirectory finds the files and gives each one's text to loadText, which goes line by
 * line with the record last opened as its only context. Loading adds to what is already there, and
 * the first error ends it, leaving the tables read so far in the map.
 */
#include "StandinRecords.h"

#include <QDirIterator>
#include <QFile>

namespace {

// Lets a caller store the reason and return false in one statement; a null error pointer only
// drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool StandinRecords::loadDirectory(const QString &dir, QString *error)
{
    QDirIterator it(dir, {QStringLiteral("*.records")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // The order counts: a record named in two files keeps what the later path says, so sorting
    // makes the result independent of the folder's listing order.
    files.sort();
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("cannot read %1").arg(path));
        if (!loadText(QString::fromUtf8(f.readAll()), path, error))
            return false;
    }
    return true;
}

// Only what a table needs is read: "record <Name>", its "fields" lines (a field's type decides
// between text and number) and its "key". The record generator checks the rest of the format.
bool StandinRecords::loadText(const QString &text, const QString &origin, QString *error)
{
    static const QStringList numberTypes = {"int", "double", "float", "qint64"};
    Record *current = nullptr;
    int lineNo = 0;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Words are parted by any run of white space.
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        const QString keyword = words.first();
        if (keyword == QLatin1String("record")) {
            if (words.size() != 2)
                return fail(error, QStringLiteral("%1:%2: a record needs one name").arg(origin).arg(lineNo));
            // A name seen before is emptied first, so its old fields do not mix with the new ones.
            current = &m_records[words.at(1)];
            *current = Record();
        } else if (!current) {
            return fail(
                error, QStringLiteral("%1:%2: \"%3\" outside a record").arg(origin).arg(lineNo).arg(keyword));
        } else if (keyword == QLatin1String("fields")) {
            for (int i = 1; i < words.size(); ++i) {
                const QStringList parts = words.at(i).split(QLatin1Char(':'));
                StandinColumn column;
                column.name = parts.first();
                column.type = QStringLiteral("text");
                // Any part after the name may give the type: "weight:double" becomes a number
                // column, a plain "remark" stays text.
                for (int p = 1; p < parts.size(); ++p) {
                    if (numberTypes.contains(parts.at(p)))
                        column.type = QStringLiteral("number");
                }
                current->columns.append(column);
            }
        } else if (keyword == QLatin1String("key") && words.size() > 1) {
            current->key = words.at(1);
        }
    }
    return true;
}

const StandinRecords::Record *StandinRecords::record(const QString &name) const
{
    auto it = m_records.constFind(name);
    return it == m_records.constEnd() ? nullptr : &it.value();
}

/*
 * Turns a client's file name into a checked one and keeps each upload in a folder of its own under
 * the store directory. Both save() overloads end in the same piecewise copy, whose result is the
 * key for later calls. read() and remove() reach the disk through pathOf(), which tests the key's
 * form before building a path from it. Until a directory is set, saving and lookups fail.
 */
#include "StandinFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <openssl/rand.h>

QString StandinFiles::safeName(const QString &clientPath)
{
    // The client sends its full local path; only the last segment names the file.
    QString name = clientPath;
    // Either separator may come last, and a missing one counts as -1: "C:\docs\a.txt" gives
    // max(-1, 7), leaving "a.txt".
    const int cut = qMax(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    if (cut >= 0)
        name = name.mid(cut + 1);
    QString out;
    for (const QChar c : name)
        out.append(c.isLetterOrNumber() || c == '.' || c == '-' || c == '_' || c == ' ' ? c : QChar('_'));
    out = out.trimmed();
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String("..") || out.startsWith('.'))
        return {};
    return out.left(120);
}

QString StandinFiles::save(const QString &clientPath, const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return save(clientPath, &buffer, 0, data.size());
}

QString StandinFiles::save(const QString &clientPath, QIODevice *source, qint64 offset, qint64 size)
{
    const QString name = safeName(clientPath);
    // Checked before anything is created, so a bad name or range leaves no folder behind.
    if (name.isEmpty() || m_dir.isEmpty() || offset < 0 || size < 0 || !source->seek(offset))
        return {};
    unsigned char raw[12];
    if (RAND_bytes(raw, sizeof raw) != 1)
        return {};
    // Twelve bytes become 24 lowercase hex digits, the form isStoredPath() demands.
    const QString id =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), sizeof raw).toHex());
    const QString folder = QDir(m_dir).filePath(id);
    if (!QDir().mkpath(folder))
        return {};
    // The data goes to a temporary file that takes the final name only at commit(); an early
    // return discards it.
    QSaveFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (qint64 left = size; left > 0;) {
        // 600 KiB is copied as 256, 256 and 88 when reads come back full. A source that ends
        // before `size` bytes gives an empty piece and fails the save.
        const QByteArray piece = source->read(qMin<qint64>(left, 256 * 1024));
        if (piece.isEmpty() || file.write(piece) != piece.size())
            return {};
        left -= piece.size();
    }
    if (!file.commit())
        return {};
    return id + QLatin1Char('/') + name;
}

bool StandinFiles::isStoredPath(const QString &storedPath)
{
    static const QRegularExpression idPattern(QStringLiteral("^[0-9a-f]{24}$"));
    const int slash = storedPath.indexOf('/');
    if (slash < 0)
        return false;
    // "<id>/" names the folder of a file, never a file: safeName() of an empty name is empty too.
    const QString name = storedPath.mid(slash + 1);
    // Comparing with safeName() refuses further separators: "../x" would become "x", which
    // differs.
    return !name.isEmpty() && idPattern.match(storedPath.left(slash)).hasMatch() && safeName(name) == name;
}

QString StandinFiles::pathOf(const QString &storedPath) const
{
    if (m_dir.isEmpty() || !isStoredPath(storedPath))
        return {};
    const QString path = QDir(m_dir).filePath(storedPath);
    return QFileInfo(path).isFile() ? path : QString();
}

bool StandinFiles::remove(const QString &storedPath) const
{
    const QString path = pathOf(storedPath);
    if (path.isEmpty() || !QFile::remove(path))
        return false;
    // The folder is the file's own (its random id): it goes when empty.
    QDir(m_dir).rmdir(QFileInfo(storedPath).path());
    return true;
}

bool StandinFiles::read(const QString &storedPath, QByteArray *data) const
{
    // On failure `data` is left as it was.
    const QString path = pathOf(storedPath);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    return true;
}
